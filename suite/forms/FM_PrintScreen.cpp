#include "FM_PrintScreen.h"

#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "SuiteProgram.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

FM_PrintScreen::FM_PrintScreen(const QStringList& buttonCaptions, QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName("FM_PrintScreen");
  setWindowTitle(tr("Print"));
  myPrint = new PictureBoxControl(this);
  myPrint->setObjectName("PIC_Print");
  myPrint->setMinimumSize(420, 594); // an A4 page at 0.7 mm a pixel
  // The store keeps texts and pages the callers measure and copy; it is
  // not shown.
  myStore = new PictureBoxControl(this);
  myStore->setObjectName("PIC_Store");
  myStore->resize(420, 594);
  myStore->hide();
  myPicture2 = new PictureBoxControl(this);
  myPicture2->setObjectName("Picture2");
  myPicture2->resize(420, 594);
  myPicture2->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < buttonCaptions.size(); ++i) {
    auto* button = new QPushButton(buttonCaptions[i], this);
    button->setObjectName(QStringLiteral("BT_Print_%1").arg(i));
    connect(button, &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
    buttons->addWidget(button);
    myButtons.push_back(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(myPrint, 1);
  layout->addLayout(buttons);

  adjustSize();
  Outils::SetTopMost(*this);
  Outils::CenterForm(*this);
}

QPushButton& FM_PrintScreen::BT_Print(int index) const
{
  if (index < 0 || index >= buttonCount())
    throw std::out_of_range("BT_Print(" + std::to_string(index) + ") does not exist");
  return *myButtons[static_cast<std::size_t>(index)];
}

// The caller waits, events running, while the busy flag stays set.
void FM_PrintScreen::buttonClicked(int index)
{
  SuiteProgram::state().Busy = 0;
  myTag = QString::number(index);
}
