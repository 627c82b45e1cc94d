// The explanation of the relative deflection ranges that the fatigue
// form's "De&tails..." buttons show.
#include "DialogButtons.h"
#include "FM_Fat.h"
#include "FM_Pic.h"
#include "KespInState.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

void FatigueDetails::ShowDeflectionImage(QWidget* parent)
{
  QDialog dialog(parent);
  dialog.setObjectName("FM_DeflectionImage");
  dialog.setWindowTitle("Bending stresses from relative deflections");
  auto* layout = new QVBoxLayout(&dialog);
  auto* picture = new PictureBox(&dialog);
  picture->setObjectName("Picture1");
  picture->setPicture({FM_Pic::Set::Deflection, 0});
  picture->setMinimumSize(353, 171);
  layout->addWidget(picture, 1);
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  layout->addLayout(DialogButtons::OkCancelRow(dialog, ok, cancel, DialogButtons::Enter::Ok));
  // The window only explains: Ok closes it.
  cancel->hide();
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  Kespin::showModal(dialog);
}
