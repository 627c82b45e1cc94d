/*
 * Offers a list of system colours, shows the present colour of the current row and leaves the
 * answer in the Tag property. The list row is itself the colour index, so listClicked and
 * okClicked use it without conversion. The caller reads the answer through tag() once the dialog
 * has closed.
 */
#include "FM_SysColor.h"

#include "FM_Colors.h"
#include "OutilsForms.h"
#include "WinSysColors.h"

#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

FM_SysColor::FM_SysColor(QWidget* parent) : QDialog(parent)
{
  setObjectName("FM_SysColor");
  setWindowTitle("System Colors");
  // Set from the start because Escape closes the dialog without passing through cancelClicked.
  setProperty("Tag", "Cancel");

  auto* grid = new QGridLayout(this);
  LI_Sys = new QListWidget(this);
  LI_Sys->setObjectName("LI_Sys");
  // Listed by their system colour index.
  static const char* const names[Count] = {
      "Scroll bar",       "Desktop",         "Active bar back.", "Inactive bar back.", "Menu bar",
      "Window back.",     "Window frame",    "Menu text",        "Window text",        "Active bar text",
      "Active border",    "Inactive border", "App. workspace",   "Selection back.",    "Selected text",
      "3D objects",       "3D shadow",       "Disabled text",    "Button text",        "Inactive bar text",
      "Button highLight", "3D dark shadow",  "3D light shadow",  "ToolTip text",       "ToolTip back"};
  // Entries go in by array order, which makes the row equal to the index; sorting the list would
  // break that.
  for (const char* name : names)
    LI_Sys->addItem(name);
  grid->addWidget(LI_Sys, 0, 0, 3, 1);

  SH_Col = new QFrame(this);
  SH_Col->setObjectName("SH_Col");
  SH_Col->setFrameShape(QFrame::Box);
  SH_Col->setMinimumSize(48, 48);
  SH_Col->setAutoFillBackground(true);
  grid->addWidget(SH_Col, 0, 1);
  BT_Ok = new QPushButton("OK", this);
  BT_Ok->setObjectName("BT_Ok");
  BT_Ok->setDefault(true);
  grid->addWidget(BT_Ok, 1, 1);
  BT_Cancel = new QPushButton("&Cancel", this);
  BT_Cancel->setObjectName("BT_Cancel");
  grid->addWidget(BT_Cancel, 2, 1, Qt::AlignTop);

  // Connected once the list and the sample exist, as listClicked paints SH_Col.
  connect(LI_Sys, &QListWidget::currentRowChanged, this, &FM_SysColor::listClicked);
  connect(BT_Ok, &QPushButton::clicked, this, &FM_SysColor::okClicked);
  connect(BT_Cancel, &QPushButton::clicked, this, &FM_SysColor::cancelClicked);
  adjustSize();
  Outils::CenterForm(*this);
}

QString FM_SysColor::tag() const
{
  return property("Tag").toString();
}

void FM_SysColor::listClicked()
{
  // Without a current row this is -1, and the sample keeps its colour.
  const int index = LI_Sys->currentRow();
  if (index >= 0)
    ColourSample(*SH_Col, WinSysColors::GetSysColor(index));
}

void FM_SysColor::okClicked()
{
  // Without a selection the index would be -1, which as a system colour
  // code has all 32 bits set: no colour at all.
  const int index = LI_Sys->currentItem() && LI_Sys->currentItem()->isSelected() ? LI_Sys->currentRow() : -1;
  // The third entry, row 2, answers "2". The answer is stored before accept so that it is ready
  // when the dialog returns.
  setProperty("Tag", index >= 0 ? QString::number(index) : QString("Cancel"));
  accept();
}

void FM_SysColor::cancelClicked()
{
  setProperty("Tag", "Cancel");
  reject();
}
