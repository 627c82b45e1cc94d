/*
 * Drives the title block dialog without a user. Its boxes are built from a TitleBlockEdit, filled
 * from the same edit, changed by the test and read back into it. ReadTitleBlockDialog returns true
 * and updates the edit after Ok, and returns false and leaves the texts alone after Cancel.
 */
#include "KernelFormsFixtures.h"
#include "TitleBlockDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
TitleBlockEdit sampleEdit()
{
  TitleBlockEdit edit;
  edit.Caption = "Print Drawing";
  edit.Texts = {"Axis - Strakes", "KespRule2000 v1.0", "15/12/2026", "Vandrel Trader", "Midship", "Fr. 129", "x = 108.5 m"};
  edit.Elements.Strakes = SuiteTrue;
  edit.Elements.Axis = SuiteTrue;
  return edit;
}
} // namespace

TEST(TitleBlockDialog, ShowsTheTextsAndBoxesAndReadsTheEditsBackOnOk)
{
  ensureApplication();
  // These tests do not use the kernel fixture, so the program-wide state is reset by hand.
  SuiteProgram::state() = {};
  TitleBlockEdit edit = sampleEdit();
  FM_Cartouche dialog(Tracing::TitleBlockBoxes(edit));
  Tracing::FillTitleBlockDialog(dialog, edit);
  EXPECT_EQ(dialog.windowTitle(), "Print Drawing");
  ASSERT_EQ(dialog.OP_View.size(), 14u);
  EXPECT_EQ(dialog.OP_View[6]->text(), "Strakes");
  EXPECT_TRUE(dialog.OP_View[6]->isChecked());
  EXPECT_TRUE(dialog.OP_View[4]->isChecked());
  EXPECT_FALSE(dialog.OP_View[3]->isChecked());
  // The text boxes are numbered one higher than the texts: TX_Print[4] shows and returns Texts[3].
  EXPECT_EQ(dialog.TX_Print[4]->text(), "Vandrel Trader");

  dialog.TX_Print[4]->setText("Typed ship");
  dialog.OP_View[3]->click(); // stiffeners on
  dialog.OP_Preview->setChecked(true);
  dialog.BT_Ok->click();
  ASSERT_TRUE(Tracing::ReadTitleBlockDialog(dialog, edit));
  EXPECT_EQ(edit.Texts[3], "Typed ship");
  EXPECT_NE(edit.Elements.Stiffeners, 0);
  EXPECT_NE(edit.Elements.Strakes, 0);
  EXPECT_TRUE(edit.Preview);
  EXPECT_FALSE(edit.NormalScale);
}

TEST(TitleBlockDialog, CancelLeavesTheEdit)
{
  ensureApplication();
  TitleBlockEdit edit = sampleEdit();
  FM_Cartouche dialog(Tracing::TitleBlockBoxes(edit));
  Tracing::FillTitleBlockDialog(dialog, edit);
  dialog.TX_Print[4]->setText("Typed ship");
  // The typed text is still in the box at this point, so only the way the dialog was closed keeps
  // it out of the edit.
  dialog.BT_Cancel->click();
  EXPECT_FALSE(Tracing::ReadTitleBlockDialog(dialog, edit));
  EXPECT_EQ(edit.Texts[3], "Vandrel Trader");
}
