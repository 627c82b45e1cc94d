/*
 * Collects two offsets and two options and stays alive after it hides, so the boxes can still be
 * read once it is answered. Ok goes through only when every typed number is accepted. Cancel and
 * Escape share one path, which sets the mark that okClicked clears.
 */
#include "FM_PanelTransform.h"

#include "DialogButtons.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

FM_PanelTransform::FM_PanelTransform(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_PanelTransform");
  setProperty("Tag", QString());
  auto* layout = new QVBoxLayout(this);

  Frame1 = new QGroupBox("Offset (m)", this);
  Frame1->setObjectName("Frame1");
  auto* offsets = new QGridLayout(Frame1);
  const char* const labels[2] = {"&Y :", "&Z :"};
  for (int i = 0; i < 2; ++i) {
    ZqInput*& box = FTX_m[static_cast<std::size_t>(i)];
    box = new ZqInput(Frame1);
    box->setObjectName(QString("FTX_m_%1").arg(i));
    box->setFormat("0.000");
    // An offset moves the panel either way.
    box->setBounds(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    box->setValue(0.0);
    auto* label = new QLabel(labels[i], Frame1);
    label->setBuddy(box);
    offsets->addWidget(label, i, 0);
    offsets->addWidget(box, i, 1);
  }
  layout->addWidget(Frame1);

  OP_Miror = new QCheckBox("Z axis &Mirror", this);
  OP_Miror->setObjectName("OP_Miror");
  OP_RemoveInter = new QCheckBox("&Remove intersection information", this);
  OP_RemoveInter->setObjectName("OP_RemoveInter");
  layout->addWidget(OP_Miror);
  layout->addWidget(OP_RemoveInter);

  // BT_Ok and BT_Cancel hold no button until this call fills them in, so the connects below must
  // come after it.
  layout->addLayout(DialogButtons::OkCancelRow(*this, BT_Ok, BT_Cancel, DialogButtons::Enter::Ok));

  connect(BT_Ok, &QPushButton::clicked, this, &FM_PanelTransform::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_PanelTransform::cancelClicked);
  connect(OP_Miror, &QCheckBox::clicked, this, &FM_PanelTransform::mirrorClicked);
}

void FM_PanelTransform::okClicked()
{
  // A number still being typed counts; a refused one keeps the dialog open.
  if (!ZqInput::commitAll(*this))
    return;
  // Clears a "Cancel" left by an earlier showing of the same dialog.
  setProperty("Tag", QString());
  hide();
}

void FM_PanelTransform::cancelClicked()
{
  setProperty("Tag", "Cancel");
  hide();
}

void FM_PanelTransform::reject()
{
  // The base reject() is not called, so the Tag tells the outcome and not the QDialog result code.
  cancelClicked();
}

// Unticking leaves the offsets alone, and offsets typed after ticking stay.
void FM_PanelTransform::mirrorClicked()
{
  // A mirrored panel keeps its place: the offsets start again from 0.
  if (OP_Miror->isChecked())
    for (ZqInput* box : FTX_m)
      box->setValue(0.0);
}
