/*
 * Drives the main data dialog with simulated typing and clicks, then compares the arrangement
 * record behind it with what was entered. SetUp imports section 2, writes known main data over it
 * and counts undo menu refreshes. A test then builds the dialog, which takes its values from the
 * record at that moment, so changes to the record or the program state have to come before the
 * dialog is constructed. Accepted input is checked in the record and in the undo copy; refused or
 * cancelled input must leave the record equal to a copy taken beforehand.
 */
#include "DLL_GrKesp.h"
#include "FM_MainData.h"
#include "MHyperShared.h"
#include "SeptinFixture.h"
#include "ZqInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class MainDataTest : public SeptinFixture
{
protected:
  // The base set-up and the import run first, so the values assigned below end up on top of
  // whatever the import put into the record.
  void SetUp() override
  {
    SeptinFixture::SetUp();
    importSection(2);
    BhaRecord& b = bha();
    b.Name = "Hold 3 bulkheads";
    b.ID = "{0A1B2C3D-0000-1111-2222-333344445555}";
    b.X = 101.375f;
    b.SymFlag = 0;
    // Values that a rounded display would change.
    b.StoolVol = 123.4567f;
    b.ForeHopBreadth = 4.12345f;
    b.ForeHopTop = 6.5f;
    b.AftHopBreadth = 4.25f;
    b.AftHopTop = 6.98765f;
    // Counted from one, while the list counts from zero: 2 is shown as list index 1, "As Built".
    b.StateType = 2;
    b.StateIndex = 7;
    // An accepted Ok is expected to raise this count to one; Cancel has to leave it at zero.
    BhaProgram::window().RefreshUndoMenu = [this] { ++undoMenuRefreshed; };
  }

  // Selecting everything first makes the first key replace the old text. With an empty text no key
  // is sent and the old content stays, so a box must be emptied with the Delete key instead.
  static void typeInto(QLineEdit* box, const QString& text)
  {
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // In Qt, setCurrentIndex does not send activated, which is kept for a choice by the user.
  // Emitting it by hand makes the call look like a real choice to code connected to that signal.
  static void choose(QComboBox* list, int index)
  {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  int undoMenuRefreshed = 0;
};

TEST_F(MainDataTest, ShowsTheArrangementsMainData)
{
  // The blanks at both ends must be gone in the box, while the single blanks between the words
  // stay.
  bha().Name = "  Hold 3 bulkheads   ";
  FM_MainData dialog;
  EXPECT_EQ(dialog.windowTitle(), "Main Bulkhead Arrangement Data");
  EXPECT_EQ(dialog.FTX_Ident->text(), "Hold 3 bulkheads");
  EXPECT_EQ(dialog.FTX_Ident->maxLength(), 26);
  // The box returns a double and the record holds a float, so the value is narrowed before the
  // comparison.
  EXPECT_FLOAT_EQ(static_cast<float>(dialog.FTX_m->value()), 101.375f);
  EXPECT_EQ(dialog.LB_Sym->text().toStdString(), DLL_GrKesp::GetResString(3755));
  ASSERT_EQ(dialog.CB_Sym->count(), 3);
  for (int n = 0; n < 3; ++n)
    EXPECT_EQ(dialog.CB_Sym->itemText(n).toStdString(), MHyperShared::SymmetryText(n));
  EXPECT_EQ(dialog.CB_Sym->currentIndex(), 0);
  ASSERT_EQ(dialog.CB_State->count(), 3);
  EXPECT_EQ(dialog.CB_State->itemText(2), "Survey");
  EXPECT_EQ(dialog.CB_State->currentText(), "As Built");
  EXPECT_EQ(dialog.TX_State->value(), 7.0);
  // The five hold boxes follow a fixed order: stool volume, fore breadth, fore top, aft breadth,
  // aft top. Index 4 is therefore AftHopTop.
  EXPECT_FLOAT_EQ(static_cast<float>(dialog.FTX_Hold[0]->value()), 123.4567f);
  EXPECT_FLOAT_EQ(static_cast<float>(dialog.FTX_Hold[1]->value()), 4.12345f);
  EXPECT_FLOAT_EQ(static_cast<float>(dialog.FTX_Hold[4]->value()), 6.98765f);
  // The example ship is a bulk carrier.
  EXPECT_TRUE(dialog.TAB_Prop->isTabEnabled(FM_MainData::TabHold));
  EXPECT_TRUE(dialog.CB_State->isEnabled());
  // isHidden asks for the label's own flag. The dialog is not shown here, so isVisible would be
  // false for the label in either case.
  EXPECT_TRUE(dialog.LB_Solandix->isHidden());
  EXPECT_FALSE(BhaProgram::busy());
}

TEST_F(MainDataTest, OkWithoutChangeTakesAnUndoStepAndRecomputes)
{
  BhaProgram::State& state = BhaProgram::state();
  // Geometry is marked valid beforehand, so a recomputation made only for invalid geometry would
  // leave the stale box value in place and fail the check below.
  state.GeometryValid = true;
  const BhaRecord before = bha();
  // A stale computed value: only a recomputation puts it right.
  const float zMin = bha().Bulkheads[1].Box[2];
  bha().Bulkheads[1].Box[2] = zMin + 50.0f;

  FM_MainData dialog;
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(state.UndoLabel, "Main data changes");
  EXPECT_EQ(undoMenuRefreshed, 1);
  EXPECT_TRUE(state.ChangedSinceSaved);
  EXPECT_TRUE(state.GeometryValid);
  EXPECT_FLOAT_EQ(bha().Bulkheads[1].Box[2], zMin);
  // Nothing of the main data moved, not even by a display's rounding.
  EXPECT_EQ(bha().Name, before.Name);
  EXPECT_EQ(bha().ID, before.ID);
  EXPECT_EQ(bha().X, before.X);
  EXPECT_EQ(bha().StoolVol, before.StoolVol);
  EXPECT_EQ(bha().ForeHopBreadth, before.ForeHopBreadth);
  EXPECT_EQ(bha().ForeHopTop, before.ForeHopTop);
  EXPECT_EQ(bha().AftHopBreadth, before.AftHopBreadth);
  EXPECT_EQ(bha().AftHopTop, before.AftHopTop);
  EXPECT_EQ(bha().StateType, before.StateType);
  EXPECT_EQ(bha().StateIndex, before.StateIndex);
  EXPECT_EQ(bha().SymFlag, before.SymFlag);
  // The undo copy is the arrangement before Ok.
  EXPECT_EQ(state.UndoBha.Bulkheads[1].Box[2], zMin + 50.0f);
}

TEST_F(MainDataTest, StateTypeShownAndStored)
{
  struct Case
  {
    std::int32_t stored;
    int shownIndex;
    std::int32_t savedOnOk;
  };
  // Values above the list are held at its last entry, and values below one select nothing. So 5
  // shows index 2 and is saved as 2 + 1 = 3, while -2 shows index -1 and is saved as -1 + 1 = 0.
  const Case cases[] = {{5, 2, 3}, {3, 2, 3}, {1, 0, 1}, {0, -1, 0}, {-2, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    bha().StateType = c.stored;
    // Built anew for each case, because the dialog picks up the stored value on construction.
    FM_MainData dialog;
    EXPECT_EQ(dialog.CB_State->currentIndex(), c.shownIndex);
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    EXPECT_EQ(bha().StateType, c.savedOnOk);
  }
}

TEST_F(MainDataTest, OkStoresWhatWasEntered)
{
  BhaProgram::state().GeometryValid = true;
  FM_MainData dialog;
  dialog.show();
  typeInto(dialog.FTX_Ident, "   Aft hold  ");
  typeInto(dialog.FTX_m, "88.75");
  choose(dialog.CB_Sym, 1);
  // The page is brought to the front before its boxes are typed into, as a user would have to do.
  dialog.TAB_Prop->setCurrentIndex(FM_MainData::TabHold);
  typeInto(dialog.FTX_Hold[0], "210");
  typeInto(dialog.FTX_Hold[1], "3.5");
  typeInto(dialog.FTX_Hold[2], "5.25");
  typeInto(dialog.FTX_Hold[3], "3.75");
  typeInto(dialog.FTX_Hold[4], "5.5");
  dialog.TAB_Prop->setCurrentIndex(FM_MainData::TabState);
  choose(dialog.CB_State, 2);
  typeInto(dialog.TX_State, "12");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);

  EXPECT_EQ(bha().Name, "Aft hold");
  EXPECT_FLOAT_EQ(bha().X, 88.75f);
  // The symmetry is stored as the list index itself, without the offset of one that the state type
  // has.
  EXPECT_EQ(bha().SymFlag, 1);
  EXPECT_FLOAT_EQ(bha().StoolVol, 210.0f);
  EXPECT_FLOAT_EQ(bha().ForeHopBreadth, 3.5f);
  EXPECT_FLOAT_EQ(bha().ForeHopTop, 5.25f);
  EXPECT_FLOAT_EQ(bha().AftHopBreadth, 3.75f);
  EXPECT_FLOAT_EQ(bha().AftHopTop, 5.5f);
  EXPECT_EQ(bha().StateType, 3);
  EXPECT_EQ(bha().StateIndex, 12);
  // The identifier has no part in the editing and must survive an Ok that changes everything
  // around it.
  EXPECT_EQ(bha().ID, "{0A1B2C3D-0000-1111-2222-333344445555}");
  // The undo copy holds the main data before the change.
  EXPECT_EQ(BhaProgram::state().UndoBha.Name, "Hold 3 bulkheads");
  EXPECT_EQ(BhaProgram::state().UndoBha.SymFlag, 0);
}

TEST_F(MainDataTest, IdentificationTakesAtMost26TypedCharacters)
{
  FM_MainData dialog;
  // Thirty characters are typed; the limit of 26 lets the letters in and drops the four digits.
  typeInto(dialog.FTX_Ident, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  EXPECT_EQ(dialog.FTX_Ident->text(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(bha().Name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

// A name longer than the typing limit, as an import from a section gives
// it, is shown and kept whole; typing does not lengthen it further.
TEST_F(MainDataTest, ALongerNameReadIsKeptWhole)
{
  // This name has 34 characters. QLineEdit cuts a text set by code at its maximum length, so a
  // fixed limit of 26 would show and then store only "Bulkhead from Frame 129, h".
  const std::string imported = "Bulkhead from Frame 129, hold No.5";
  bha().Name = imported;
  FM_MainData dialog;
  EXPECT_EQ(dialog.FTX_Ident->text().toStdString(), imported);
  dialog.FTX_Ident->setFocus();
  // Moves the cursor to the end without selecting, so the typed letters would be appended and not
  // replace the name.
  dialog.FTX_Ident->end(false);
  QTest::keyClicks(dialog.FTX_Ident, "XYZ");
  EXPECT_EQ(dialog.FTX_Ident->text().toStdString(), imported);
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(bha().Name, imported);
}

TEST_F(MainDataTest, AnEmptyIdentificationGivesAnEmptyName)
{
  std::string caption;
  // The lambda writes to a local string, so the string has to outlive the calls made during this
  // test.
  BhaProgram::window().SetCaption = [&caption](const std::string& text) { caption = text; };
  FM_MainData dialog;
  typeInto(dialog.FTX_Ident, "   ");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(bha().Name, "");
  // With an empty name the caption has no dash and name part. The asterisk appears after Ok has
  // marked the arrangement as changed.
  EXPECT_EQ(caption, "VANDREL HULL Bha Input *");
}

TEST_F(MainDataTest, CancelChangesNothing)
{
  // One copy serves both rounds, since the first round must leave the arrangement exactly as it
  // was.
  const BhaRecord before = bha();
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "Cancel" : "closed");
    FM_MainData dialog;
    dialog.show();
    typeInto(dialog.FTX_Ident, "Other");
    typeInto(dialog.FTX_m, "12");
    choose(dialog.CB_Sym, 2);
    choose(dialog.CB_State, 0);
    if (byButton)
      QTest::mouseClick(dialog.BT_Cancel, Qt::LeftButton);
    else
      dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(bha(), before);
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
    EXPECT_EQ(undoMenuRefreshed, 0);
  }
}

TEST_F(MainDataTest, ANameTheDatabaseCannotHoldIsRefused)
{
  const BhaRecord before = bha();
  FM_MainData dialog;
  dialog.show();
  // Another page is put in front on purpose, so that the jump back to the page with the faulty
  // name can be seen.
  dialog.TAB_Prop->setCurrentIndex(FM_MainData::TabState);
  typeInto(dialog.FTX_Ident, "*draft");
  typeInto(dialog.TX_State, "9");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);

  EXPECT_TRUE(dialog.isVisible());
  // An assertion that ends the test, because the next line reads the first message and needs it to
  // exist.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find("*draft"), std::string::npos) << prompts.messages[0].text;
  EXPECT_EQ(dialog.TAB_Prop->currentIndex(), FM_MainData::TabMain);
  // The refusal comes before anything is stored: the valid 9 typed into the state box must not
  // have reached the record either.
  EXPECT_EQ(bha(), before);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());

  // Put right, the same dialog stores everything.
  typeInto(dialog.FTX_Ident, "draft");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  EXPECT_EQ(bha().Name, "draft");
  // The 9 typed before the refusal was still in its box and is stored by the second Ok.
  EXPECT_EQ(bha().StateIndex, 9);
}

TEST_F(MainDataTest, ABoxThatHoldsNoNumberIsRefused)
{
  struct Case
  {
    const char* box;
    const char* typed;
    FM_MainData::Tab tab;
    const char* shownAgain;
  };
  // Besides letters, an empty box, a decimal comma and a trailing letter are refused; 40000 is a
  // number, yet the state box does not take it. The last column is the stored value that must
  // reappear, with its full digits.
  const Case cases[] = {{"FTX_m", "abc", FM_MainData::TabMain, "101.375"},
                        {"FTX_m", "", FM_MainData::TabMain, "101.375"},
                        {"FTX_Hold_1", "4,5", FM_MainData::TabHold, "4.12345"},
                        {"FTX_Hold_0", "12x", FM_MainData::TabHold, "123.4567"},
                        {"TX_State", "40000", FM_MainData::TabState, "7"}};
  const BhaRecord before = bha();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
    FM_MainData dialog;
    dialog.show();
    // The lookup goes by object name and type and gives null when either does not match, hence the
    // assertion before the box is used.
    auto* box = dialog.findChild<ZqInput*>(c.box);
    ASSERT_NE(box, nullptr);
    dialog.TAB_Prop->setCurrentIndex(c.tab);
    box->selectAll();
    // Empties the box explicitly, since the case with an empty text sends no further key.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, c.typed);
    // Leaves the page of the faulty box, so that Ok has to bring it back to the front.
    dialog.TAB_Prop->setCurrentIndex(c.tab == FM_MainData::TabMain ? FM_MainData::TabState : FM_MainData::TabMain);
    QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box->text(), c.shownAgain);
    EXPECT_EQ(dialog.TAB_Prop->currentIndex(), c.tab);
    EXPECT_EQ(bha(), before);
    EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
  }
}

TEST_F(MainDataTest, SolandixStateCannotBeChangedAndIsStoredAsShown)
{
  BhaProgram::state().SolandixMode = true;
  bha().StateType = 6;
  FM_MainData dialog;
  EXPECT_FALSE(dialog.CB_State->isEnabled());
  EXPECT_FALSE(dialog.TX_State->isEnabled());
  EXPECT_FALSE(dialog.LB_Solandix->isHidden());
  EXPECT_EQ(dialog.LB_Solandix->text(), "(SolanDIX State)");
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  // The stored 6 is shown as the last list entry, index 2, and Ok writes back 2 + 1 = 3 even
  // though the list is disabled.
  EXPECT_EQ(bha().StateType, 3);
  EXPECT_EQ(bha().StateIndex, 7);
}

TEST_F(MainDataTest, HoldDataOfAShipWithoutHoldsAreKept)
{
  // Turns the example ship into one without holds. It has to happen before the dialog is built,
  // which decides then whether the hold page is enabled.
  BhaProgram::state().Bsd.SdN[1] = 2;
  const BhaRecord before = bha();
  FM_MainData dialog;
  EXPECT_FALSE(dialog.TAB_Prop->isTabEnabled(FM_MainData::TabHold));
  QTest::mouseClick(dialog.BT_Ok, Qt::LeftButton);
  // A disabled page must not clear or round its values: Ok has to leave all five as they were.
  EXPECT_EQ(bha().StoolVol, before.StoolVol);
  EXPECT_EQ(bha().ForeHopBreadth, before.ForeHopBreadth);
  EXPECT_EQ(bha().ForeHopTop, before.ForeHopTop);
  EXPECT_EQ(bha().AftHopBreadth, before.AftHopBreadth);
  EXPECT_EQ(bha().AftHopTop, before.AftHopTop);
}

TEST_F(MainDataTest, EnterInAHoldBoxMovesOn)
{
  FM_MainData dialog;
  dialog.show();
  // QApplication::focusWidget only reports a widget of the active window, so the dialog is
  // activated before the focus is set and checked.
  dialog.activateWindow();
  dialog.TAB_Prop->setCurrentIndex(FM_MainData::TabHold);
  dialog.FTX_Hold[1]->setFocus();
  // A QDialog normally answers Return by pressing its default button. The box has to take the key
  // itself, or the dialog would be accepted in the middle of the input.
  QTest::keyClick(dialog.FTX_Hold[1], Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(QApplication::focusWidget(), dialog.FTX_Hold[1]);
  EXPECT_TRUE(BhaProgram::state().UndoLabel.empty());
}
