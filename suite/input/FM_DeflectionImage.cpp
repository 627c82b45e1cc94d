/*
 * Builds a small modal dialog around one fixed deflection picture with a single Ok button. Nothing
 * is returned to the caller; the free function at the end creates the window, runs it and discards
 * it.
 */
#include "FM_DeflectionImage.h"

#include "FM_Main.h"
#include "FM_Pic.h"
#include "KespInState.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FM_DeflectionImage::FM_DeflectionImage(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_DeflectionImage");
  setWindowTitle("Bending stresses from relative deflections");
  auto* layout = new QVBoxLayout(this);
  Picture1 = new PictureBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->setPicture({FM_Pic::Set::Deflection, 0});
  // Larger than the picture's own size, so that its labels read easily.
  Picture1->setMinimumSize(FM_Pic::NaturalSize(Picture1->picture()) * 3 / 2);
  layout->addWidget(Picture1, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  BT_Ok = new QPushButton("&Ok", this);
  BT_Ok->setObjectName("BT_Ok");
  BT_Ok->setDefault(true);
  row->addWidget(BT_Ok);
  layout->addLayout(row);
  connect(BT_Ok, &QPushButton::clicked, this, [this] {
    hide();
    accept();
  });
}

void ShowDeflectionImage(QWidget* parent)
{
  // The dialog is a local object, so it and its child widgets are destroyed on return, once the
  // modal run is over.
  FM_DeflectionImage window(parent ? parent : static_cast<QWidget*>(Kespin::windows().main));
  Kespin::showModal(window);
}
