// The compartment load dialog and the compartment geometry dialog: what
// each shows of the compartment, how the options enable and hide fields,
// the refused texts, and Ok (with its undo point) against Cancel.

#include "BhaTestHost.h"
#include "CompartmentEditing.h"
#include "FM_LcmKesp.h"
#include "FM_LemKesp.h"
#include "WinPrompts.h"
#include "ZqInput.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Drives the load dialog and the geometry dialog over one compartment of the host's arrangement. A
// dialog is built from BhaCompartmentEditing(host) and edits its own copy, read through
// dialog.compartment(), while the fixture's compartment() reads the stored record. Ok carries the
// copy to the record and leaves an undo label; Cancel drops it. Tests therefore set the record and
// the mode flags first, open the dialog, act on its widgets, and compare the record with a
// snapshot taken earlier. Refused input is read back from the scripted prompts.
class CompartmentDialogTest : public ::testing::Test, protected BhaTestHost
{
protected:
  CompartmentDialogTest()
  {
    // Each seeded value follows from its index, so a displayed text tells which element it came
    // from: Vload[5] is 5, Vload2[8] is 18 and VcoG[7] is 3.5. Index 0 is not seeded, as the loops
    // start at 1.
    CompartmentRecord& c = compartment();
    c.Name = "Hold 5";
    for (int i = 1; i <= 10; ++i) {
      c.Vload[static_cast<std::size_t>(i)] = float(i);
      c.Vload2[static_cast<std::size_t>(i)] = 10.0f + float(i);
    }
    for (int i = 1; i <= 19; ++i)
      c.VcoG[static_cast<std::size_t>(i)] = 0.5f * float(i);
  }
  // Returns the live record, so a test that needs the state from before an edit must copy it into
  // a CompartmentRecord, not keep a reference.
  CompartmentRecord& compartment() { return bha.Bulkheads[1].Compartments[1]; }
  // Typed over the field's text; entered with Enter when `enter` says so,
  // otherwise when a button is pressed.
  static void type(ZqInput& field, const char* keys, bool enter = false)
  {
    field.setFocus();
    // Without the selection the keys would be added to the text already shown instead of replacing
    // it.
    field.selectAll();
    QTest::keyClicks(&field, keys);
    if (enter)
      QTest::keyClick(&field, Qt::Key_Return);
  }

  // Keeps the messages in the order they were raised; tests that expect several read them by
  // index.
  WinPrompts::ScriptedPrompts prompts;
};

TEST_F(CompartmentDialogTest, NotLoadedShowsSevenEmptyDisabledFields)
{
  compartment().VloaT = 0;
  FM_LcmKesp dialog(BhaCompartmentEditing(host));
  EXPECT_EQ(dialog.windowTitle(), "Compartment 'Hold 5' Load");
  EXPECT_TRUE(dialog.OP_Type[0]->isChecked());
  EXPECT_EQ(dialog.OP_Type[1]->text(), "Ballast");
  // The load fields are counted from 1, like the Vload elements they show.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_TRUE(dialog.FTX_m[static_cast<std::size_t>(i)]->text().isEmpty()) << i;
    EXPECT_FALSE(dialog.FTX_m[static_cast<std::size_t>(i)]->isEnabled()) << i;
  }
  // The type alone hid the values: Vload still holds them, so choosing type 1 fills the fields
  // again. The number of decimals depends on the field: 1 shows as 1.000, 5 as 5.00 and 7 as 7.0.
  dialog.OP_Type[1]->click();
  EXPECT_EQ(dialog.compartment().VloaT, 1);
  EXPECT_EQ(dialog.FTX_m[1]->text(), "1.000");
  EXPECT_EQ(dialog.FTX_m[5]->text(), "5.00");
  EXPECT_EQ(dialog.FTX_m[7]->text(), "7.0");
  EXPECT_TRUE(dialog.FTX_m[3]->isEnabled());
}

TEST_F(CompartmentDialogTest, OutsideKvbModeTheAlternateLoadIsLeftAlone)
{
  compartment().VloaT = 4;
  holdShip = true;
  const CompartmentRecord before = compartment();
  FM_LcmKesp dialog(BhaCompartmentEditing(host));
  EXPECT_TRUE(dialog.FR_Alternate->isHidden());
  EXPECT_TRUE(dialog.LB_Note->isHidden());
  EXPECT_FALSE(dialog.FR_Hold->isHidden()) << "a hold ship carrying bulk shows its hold data";
  EXPECT_EQ(dialog.FR_Hold->title(), "Load Data");
  // No Enter here, so Ok itself has to take over the text still being typed.
  type(*dialog.FTX_m[5], "1234.5");
  dialog.BT_ok->click();
  EXPECT_FLOAT_EQ(compartment().Vload[5], 1234.5f);
  // Outside KVB mode Ok must not copy the load values into Vload2, as it does for elements 1 to 7
  // in KVB mode.
  EXPECT_EQ(compartment().Vload2, before.Vload2);
  EXPECT_EQ(compartment().LoadFlag6, before.LoadFlag6);
  EXPECT_EQ(undoLabels, (std::vector<std::string>{"compartment loading change"}));
}

TEST_F(CompartmentDialogTest, InKvbModeTheAlternateFieldsFollowTheBox)
{
  // Set before the dialog is built, because the visible frames and the title are checked right
  // after construction.
  SuiteProgram::state().KvbMode = true;
  compartment().VloaT = 4;
  holdShip = true;
  FM_LcmKesp dialog(BhaCompartmentEditing(host));
  EXPECT_FALSE(dialog.FR_Alternate->isHidden());
  EXPECT_EQ(dialog.FR_Hold->title(), "Homogeneous");
  EXPECT_FALSE(dialog.Check1->isChecked());
  // Vload2[8] already holds 18, but the field stays empty until the box is ticked.
  EXPECT_TRUE(dialog.FTX_m[8]->text().isEmpty());
  EXPECT_FALSE(dialog.FTX_m[9]->isEnabled());
  dialog.Check1->click();
  EXPECT_EQ(dialog.FTX_m[8]->text(), "18.00");
  EXPECT_TRUE(dialog.FTX_m[10]->isEnabled());
  type(*dialog.FTX_m[9], "2.5");
  dialog.BT_ok->click();
  EXPECT_FLOAT_EQ(compartment().Vload2[9], 2.5f);
  // The seeded 11 has been replaced by Vload[1], which is 1.
  EXPECT_FLOAT_EQ(compartment().Vload2[1], 1.0f) << "KVB values 1 to 7 repeat the load values";
  EXPECT_EQ(compartment().LoadFlag6, SuiteTrue);
}

TEST_F(CompartmentDialogTest, ALetterInALoadFieldIsRefusedAndCancelChangesNothing)
{
  compartment().VloaT = 1;
  const CompartmentRecord before = compartment();
  FM_LcmKesp dialog(BhaCompartmentEditing(host));
  // Enter makes the field check its text at once; the refused text gives way to Vload[3], shown as
  // 3.000.
  type(*dialog.FTX_m[3], "1x.q02", true);
  EXPECT_EQ(dialog.FTX_m[3]->text(), "3.000");
  // Fatal, because the next line reads the first message.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Density liquid: \"1x.q02\" is not a number.\rThe box keeps 3.000.");
  // A readable number can still be refused, this time by the bounds; its message comes second in
  // the list.
  type(*dialog.FTX_m[4], "-2", true);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text,
            "Setting pressure: \"-2\" is out of bounds: the value must lie between 0 and 1E+09.\rThe box keeps 4.000.");
  // Both typed texts were refused, so this change of type gives Cancel an edit to discard.
  dialog.OP_Type[2]->click();
  dialog.BT_cancel->click();
  EXPECT_EQ(compartment(), before);
  EXPECT_TRUE(undoLabels.empty());
}

TEST_F(CompartmentDialogTest, ComputedCentresAreReadOnly)
{
  compartment().UseCalcYZ = SuiteTrue;
  FM_LemKesp dialog(BhaCompartmentEditing(host));
  for (int i = 6; i <= 9; ++i)
    EXPECT_FALSE(dialog.FTX_vcog[static_cast<std::size_t>(i)]->isEnabled()) << i;
  // Field 5 lies just outside the computed range 6 to 9 and must stay open to typing.
  EXPECT_TRUE(dialog.FTX_vcog[5]->isEnabled());
  // Opening with the flag already set shows the stored 3.5; nothing is recomputed until the box is
  // clicked.
  EXPECT_EQ(dialog.FTX_vcog[7]->text(), "3.5");
  EXPECT_EQ(dialog.OP_UseCalcRoll->text(), "Rule values for Highest point / total acceleration");
  EXPECT_EQ(dialog.PAN_Roll->title(), "Highest point / total acceleration");
}

TEST_F(CompartmentDialogTest, TickingComputedValuesRecomputesThem)
{
  FM_LemKesp dialog(BhaCompartmentEditing(host));
  EXPECT_TRUE(dialog.FTX_vcog[6]->isEnabled());
  dialog.OP_UseCalcYZ->click();
  // Before the click the copy held the seeded 3.0 here and 4.5 in element 9, so 106 and 109 can
  // only come from the recomputation.
  EXPECT_FLOAT_EQ(dialog.compartment().VcoG[6], 106.0f);
  EXPECT_EQ(dialog.FTX_vcog[9]->text(), "109.0");
  EXPECT_FALSE(dialog.FTX_vcog[6]->isEnabled());
}

TEST_F(CompartmentDialogTest, RuleHighestPointsHideTheirPanelAndShortenTheDialog)
{
  FM_LemKesp dialog(BhaCompartmentEditing(host));
  // The dialog has to be on show, since a child of a hidden window never reports itself visible.
  dialog.show();
  const int tall = dialog.height();
  EXPECT_TRUE(dialog.PAN_Roll->isVisible());
  dialog.OP_UseCalcRoll->click();
  EXPECT_FALSE(dialog.PAN_Roll->isVisible());
  EXPECT_LT(dialog.height(), tall);
  EXPECT_EQ(dialog.compartment().UseCalcRoll, SuiteTrue);
}

TEST_F(CompartmentDialogTest, EditsReachTheCompartmentOnlyOnOk)
{
  const CompartmentRecord before = compartment();
  {
    FM_LemKesp dialog(BhaCompartmentEditing(host));
    // Field 11 accepts a negative value, unlike the length, breadth and height.
    type(*dialog.FTX_vcog[11], "-4.5", true);
    EXPECT_FLOAT_EQ(dialog.compartment().VcoG[11], -4.5f);
    type(*dialog.FTX_vcog[1], "2a0", true);
    EXPECT_EQ(dialog.FTX_vcog[1]->text(), "0.5");
    EXPECT_FLOAT_EQ(dialog.compartment().VcoG[1], 0.5f);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Length: \"2a0\" is not a number.\rThe box keeps 0.5.");
    dialog.BT_cancel->click();
  }
  // The accepted -4.5 was in the dialog's copy only, so Cancel loses it together with the copy.
  EXPECT_EQ(compartment(), before);
  FM_LemKesp dialog(BhaCompartmentEditing(host));
  type(*dialog.FTX_vcog[1], "20");
  dialog.BT_ok->click();
  EXPECT_FLOAT_EQ(compartment().VcoG[1], 20.0f);
  EXPECT_EQ(undoLabels, (std::vector<std::string>{"compartment dimensions change"}));
}

// A length, a breadth or a height is greater than 0: a typed 0 or negative
// one is refused with the field named, and Ok does not save a dimension
// left at 0.
TEST_F(CompartmentDialogTest, ADimensionMustBeGreaterThanZero)
{
  struct Case
  {
    std::size_t field;
    const char* typed;
    const char* name;
  };
  // The three dimensions are elements 1, 3 and 10, seeded with 0.5, 1.5 and 5; each must survive
  // its refused text.
  const Case cases[] = {{1, "0", "Length"}, {3, "-2.5", "Breadth"}, {10, "-5", "Height"}};
  const CompartmentRecord before = compartment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case so that the count of 1 below belongs to this case alone.
    prompts.messages.clear();
    FM_LemKesp dialog(BhaCompartmentEditing(host));
    const float kept = dialog.compartment().VcoG[c.field];
    type(*dialog.FTX_vcog[c.field], c.typed, true);
    EXPECT_FLOAT_EQ(dialog.compartment().VcoG[c.field], kept);
    ASSERT_EQ(prompts.messages.size(), 1u);
    // A result of 0 from rfind with start position 0 means the message begins with this text;
    // whatever follows is not compared.
    EXPECT_EQ(prompts.messages[0].text.rfind(std::string(c.name) + ": \"" + c.typed + "\" is out of bounds: the value must be greater than 0", 0), 0u)
        << prompts.messages[0].text;
    dialog.BT_ok->click();
    EXPECT_EQ(compartment(), before) << "nothing else was changed: Ok writes the dimensions kept";
  }
  // Ok leaves an undo label even when the record ends up equal, so three cases give three labels.
  EXPECT_EQ(undoLabels.size(), 3u);

  // A new compartment's dimensions are 0: Ok asks for them, names the
  // first, and writes nothing.
  undoLabels.clear();
  // Put straight into the record, because the field itself would refuse a typed 0.
  compartment().VcoG[10] = 0.0f;
  const CompartmentRecord zero = compartment();
  prompts.messages.clear();
  FM_LemKesp dialog(BhaCompartmentEditing(host));
  dialog.BT_ok->click();
  EXPECT_EQ(compartment(), zero);
  EXPECT_TRUE(undoLabels.empty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The message quotes the field's own text and has no closing sentence about a kept value, as
  // there is no valid one to go back to.
  EXPECT_EQ(prompts.messages[0].text, "Height: \"0.0\" is out of bounds: the value must be greater than 0.");
  // The same dialog is still usable after the refused Ok, and a valid height lets the next Ok
  // through.
  type(*dialog.FTX_vcog[10], "8.5");
  dialog.BT_ok->click();
  EXPECT_FLOAT_EQ(compartment().VcoG[10], 8.5f);
  EXPECT_EQ(undoLabels.size(), 1u);
}
} // namespace
