// The compartment resonance dialog: the effective sizes it opens with, the
// free-surface table (add, delete, default), the refused keystrokes, and
// Ok and Cancel with and without changes.

#include "BhaTestHost.h"
#include "CompartmentEditing.h"
#include "FM_ResKesp.h"
#include "TypedCells.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Each test sets up a compartment in the host, opens the dialog on it, and then compares two
// records: the dialog's own copy, read by dialog->compartment(), and the host's, read by the
// fixture's compartment(). Clicks and keystrokes change only the copy; Ok carries it to the host
// under an undo label. The setup has to come before open(), because the copy is taken there.
// Levels, the current row and the rows named in messages count from 1, with element 0 of Levels as
// a placeholder, while the grid itself counts from 0.
class ResonanceTest : public ::testing::Test, protected BhaTestHost
{
protected:
  ResonanceTest()
  {
    CompartmentRecord& c = compartment();
    c.Name = "Ballast tank";
    // Elements 1 and 3 are the length and breadth. The effective ones, elements 2 and 4, are left
    // unset here, so the dialog has to fill them with 12 and 6.
    c.VcoG[1] = 12.0f;
    c.VcoG[3] = 6.0f;
    // The default levels are worked out from this 10: they run up to 9.5, just below it.
    c.VcoG[10] = 10.0f;
  }
  // Returned by reference into the host's data, so a test can prepare the record before open() and
  // see afterwards what Ok stored.
  CompartmentRecord& compartment() { return bha.Bulkheads[1].Compartments[1]; }
  // The dialog is built but not shown. Tests that look at visibility or type with the keyboard
  // call show() themselves.
  std::unique_ptr<FM_ResKesp> open() { return std::make_unique<FM_ResKesp>(BhaCompartmentEditing(host)); }
  // A click on the add (0) or delete (1) button of the toolbar.
  static void press(FM_ResKesp& dialog, int button)
  {
    // The buttons are found by object name, so the toolbar has to keep naming them Btn_0 and
    // Btn_1.
    dialog.SS_AddDel->findChild<QToolButton*>(QString("Btn_%1").arg(button))->click();
  }
  static std::vector<float> levels(const CompartmentRecord& c)
  {
    // Starts at 1 to skip the placeholder, so entry i of the result is grid row i. An empty Levels
    // gives an empty list.
    std::vector<float> list;
    for (std::size_t r = 1; r < c.Levels.size(); ++r)
      list.push_back(c.Levels[r].Level);
    return list;
  }
};

TEST_F(ResonanceTest, ZeroEffectiveSizesOpenAsTheLengthAndBreadth)
{
  // Only the effective breadth is given. It has to survive as 5.5 and not become the breadth 6,
  // while the unset length becomes 12.
  compartment().VcoG[4] = 5.5f;
  const auto dialog = open();
  EXPECT_FLOAT_EQ(dialog->compartment().VcoG[2], 12.0f);
  EXPECT_FLOAT_EQ(dialog->compartment().VcoG[4], 5.5f);
  EXPECT_EQ(dialog->FTX_el->text(), "12.0");
  EXPECT_EQ(dialog->windowTitle(), "Resonance");
  // The compartment has no free surface yet, and row 0 stands for no current row.
  EXPECT_EQ(dialog->currentRow(), 0);
}

TEST_F(ResonanceTest, WithoutCurrentCompartmentTheFirstBecomesCurrent)
{
  // 0 stands for no current compartment. Opening the dialog writes 1 back to the host, not just to
  // the dialog.
  currentCompartment = 0;
  const auto dialog = open();
  EXPECT_EQ(currentCompartment, 1);
  EXPECT_EQ(dialog->compartment().Name, "Ballast tank");
}

TEST_F(ResonanceTest, DefaultOnTenMetresGivesTheStandardLevels)
{
  const auto dialog = open();
  dialog->BT_default->click();
  // Whole metres up to 9, then a last level at 9.5 instead of the full height 10.
  const std::vector<float> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9.5f};
  const std::vector<float> got = levels(dialog->compartment());
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], 1e-4) << "row " << i + 1;
  // Each checked default row takes its surface from the compartment's sizes, here 12 by 6.
  EXPECT_FLOAT_EQ(dialog->compartment().Levels[3].FreeLength, 12.0f);
  EXPECT_FLOAT_EQ(dialog->compartment().Levels[3].FreeBreadth, 6.0f);
  EXPECT_EQ(dialog->SS_Res->rowCount(), 10);
  EXPECT_EQ(dialog->SS_Res->item(9, 0)->text(), "9.5");
  EXPECT_EQ(dialog->windowTitle(), "Resonance *");
  // A second click appends ten more rows and does not replace the first ten, so the same levels
  // stand twice.
  dialog->BT_default->click();
  EXPECT_EQ(dialog->SS_Res->rowCount(), 20);
  EXPECT_EQ(levels(dialog->compartment()).size(), 20u);
}

TEST_F(ResonanceTest, DeletingTheOnlyRowLeavesNoCurrentRow)
{
  // The leading {} is the placeholder, so this is one surface, shown in grid row 0 and counted as
  // row 1.
  compartment().Levels = {{}, {2.0f, 3.0f, 4.0f}};
  const auto dialog = open();
  EXPECT_EQ(dialog->currentRow(), 1);
  // The answers are used in order, one for each question: the first press is declined, the second
  // accepted.
  prompts.answers = {WinPrompts::Answer::No, WinPrompts::Answer::Yes};
  press(*dialog, 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Are you sure to erase item 1 ?");
  EXPECT_EQ(dialog->SS_Res->rowCount(), 1) << "No leaves the row";
  press(*dialog, 1);
  EXPECT_EQ(dialog->SS_Res->rowCount(), 0);
  EXPECT_EQ(dialog->currentRow(), 0);
  // With the last surface gone the placeholder goes too: Levels is empty, not of size 1.
  EXPECT_TRUE(dialog->compartment().Levels.empty());
  press(*dialog, 1);
  EXPECT_EQ(prompts.messages.size(), 2u) << "no row, no question";
}

TEST_F(ResonanceTest, DeletingTheLastOfSeveralRowsMovesTheCurrentRowUp)
{
  compartment().Levels = {{}, {1.0f, 0, 0}, {2.0f, 0, 0}, {3.0f, 0, 0}};
  const auto dialog = open();
  // Grid row 2 is the dialog's row 3, the last one. Once it is deleted there is no row 3, so the
  // current row has to fall back to 2.
  dialog->SS_Res->setCurrentCell(2, 1);
  EXPECT_EQ(dialog->currentRow(), 3);
  prompts.answers = {WinPrompts::Answer::Yes};
  press(*dialog, 1);
  EXPECT_EQ(levels(dialog->compartment()), (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(dialog->currentRow(), 2);
}

TEST_F(ResonanceTest, AddAppendsAZeroRowAndMakesItCurrent)
{
  compartment().Levels = {{}, {1.0f, 2.0f, 3.0f}};
  const auto dialog = open();
  press(*dialog, 0);
  EXPECT_EQ(dialog->SS_Res->rowCount(), 2);
  // Row 2 here and row 1 in the grid are the same new row, counted from 1 and from 0.
  EXPECT_EQ(dialog->currentRow(), 2);
  EXPECT_EQ(dialog->SS_Res->currentRow(), 1);
  EXPECT_EQ(dialog->SS_Res->currentColumn(), 0);
  EXPECT_FLOAT_EQ(dialog->compartment().Levels[2].Level, 0.0f);
}

TEST_F(ResonanceTest, ACellEditIsReadBackAndALetterIsRefused)
{
  compartment().Levels = {{}, {1.0f, 2.0f, 3.0f}};
  const auto dialog = open();
  dialog->show();
  // Setting the item's text goes round the cell editor, so this checks only that a changed item
  // reaches the copy.
  dialog->SS_Res->item(0, 1)->setText("7.25");
  EXPECT_FLOAT_EQ(dialog->compartment().Levels[1].FreeLength, 7.25f);
  EXPECT_TRUE(dialog->changed());

  // Hides the fixture's prompts for the rest of the test, so the counts below start at zero and
  // cover just the typed texts.
  WinPrompts::ScriptedPrompts prompts;
  const QString length = dialog->FTX_el->text();
  dialog->FTX_el->setFocus();
  dialog->FTX_el->selectAll();
  // The text begins with a digit, so a lenient conversion would yield 8. Nothing may be taken from
  // it, and the old 12.0 has to come back.
  QTest::keyClicks(dialog->FTX_el, "8x.5");
  QTest::keyClick(dialog->FTX_el, Qt::Key_Return);
  EXPECT_EQ(dialog->FTX_el->text(), length) << "the text is refused where entered";
  EXPECT_FLOAT_EQ(dialog->compartment().VcoG[2], 12.0f);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Effective length: \"8x.5\" is not a number.\rThe box keeps 12.0.");
  // Emptying the box is its own case: it must raise a message and keep 6, where reading the blank
  // as 0 would lose the breadth.
  dialog->FTX_eb->setFocus();
  dialog->FTX_eb->selectAll();
  QTest::keyClick(dialog->FTX_eb, Qt::Key_Backspace);
  QTest::keyClick(dialog->FTX_eb, Qt::Key_Return);
  EXPECT_FLOAT_EQ(dialog->compartment().VcoG[4], 6.0f) << "an emptied field is not 0";
  EXPECT_EQ(prompts.messages.size(), 2u);
  // 0 is a proper number, so it passes the first check and fails on the bounds. That is why its
  // message gives the range.
  dialog->FTX_eb->selectAll();
  QTest::keyClicks(dialog->FTX_eb, "0");
  QTest::keyClick(dialog->FTX_eb, Qt::Key_Return);
  EXPECT_FLOAT_EQ(dialog->compartment().VcoG[4], 6.0f) << "an effective breadth is greater than 0";
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[2].text,
            "Effective breadth: \"0\" is out of bounds: the value must be greater than 0 and at most 1000000.\rThe box keeps 6.0.");
  // After two refusals the same box still has to accept a good value.
  dialog->FTX_eb->selectAll();
  QTest::keyClicks(dialog->FTX_eb, "5.5");
  QTest::keyClick(dialog->FTX_eb, Qt::Key_Return);
  EXPECT_FLOAT_EQ(dialog->compartment().VcoG[4], 5.5f);

}

// A cell takes a number as every box does: "0,8" is not 8, a letter is not
// dropped; the refusal names the column and the row, and the cell and the
// table keep their value. What is a number is entered, shown as a number.
TEST_F(ResonanceTest, ACellTextThatIsNotANumberIsRefusedWithItsColumnAndRow)
{
  compartment().Levels = {{}, {1.0f, 2.0f, 3.0f}, {5.0f, 6.0f, 0.8f}};
  const auto dialog = open();
  dialog->show();
  // Keyboard focus goes only to a widget of the active window, so the dialog is made active before
  // anything is typed.
  QApplication::setActiveWindow(dialog.get());
  WinPrompts::ScriptedPrompts prompts;
  // Types into a cell as a user would: focus the grid, open the cell's editor, replace its text
  // and press Return. The row and column count from 0.
  const auto typeInCell = [&](int row, int column, const QString& text) {
    dialog->SS_Res->setFocus();
    dialog->SS_Res->setCurrentCell(row, column);
    dialog->SS_Res->editItem(dialog->SS_Res->item(row, column));
    // The editor exists only while a cell is being edited, and is found by its object name.
    // Without one the failure is recorded and the typing is skipped.
    auto* editor = dialog->SS_Res->findChild<QLineEdit*>("SS_Res_Editor");
    if (editor == nullptr) {
      ADD_FAILURE() << "no cell editor";
      return;
    }
    // The editor opens with the old value, so selecting it makes the typed text replace it and not
    // join it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The closed editor goes, so that the next edit finds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  struct Case
  {
    int row, column;
    const char* typed;
    const char* message;
  };
  // The first two texts are no numbers; the last two are numbers outside the bounds and get the
  // other message. Columns 0, 1 and 2 are level, length and breadth, so {1, 2, "a4"} is reported
  // as "Breadth, row 2" and the cell keeps the 0.8 of Levels[2].
  const Case refused[] = {
      {0, 0, "0,8", "Level, row 1: \"0,8\" is not a number.\rThe cell keeps 1.0."},
      {1, 2, "a4", "Breadth, row 2: \"a4\" is not a number.\rThe cell keeps 0.8."},
      {1, 1, "-3", "Length, row 2: \"-3\" is out of bounds: the value must be greater than 0.\rThe cell keeps 6.0."},
      {1, 2, "0", "Breadth, row 2: \"0\" is out of bounds: the value must be greater than 0.\rThe cell keeps 0.8."},
  };
  // A copy by value, so it still holds the opening levels after the loop.
  const CompartmentRecord before = dialog->compartment();
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    // Cleared for each case, so that a count of one means this text raised exactly one message.
    prompts.messages.clear();
    const QString kept = dialog->SS_Res->item(c.row, c.column)->text();
    typeInCell(c.row, c.column, c.typed);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, c.message);
    EXPECT_EQ(dialog->SS_Res->item(c.row, c.column)->text(), kept);
  }
  EXPECT_EQ(dialog->compartment().Levels, before.Levels);
  EXPECT_FALSE(dialog->changed()) << "nothing was taken";

  prompts.messages.clear();
  // The counterpart of "0,8": with a point the text is a number, and it replaces the level 5 of
  // row 2.
  typeInCell(1, 0, "0.8");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FLOAT_EQ(dialog->compartment().Levels[2].Level, 0.8f);
  EXPECT_TRUE(dialog->changed());
}

// The one table of bad texts, typed into a level and a breadth: refused
// with the column and the row, the compartment's copy unchanged.
TEST_F(ResonanceTest, EveryBadTextIsRefusedAndTheLevelKept)
{
  compartment().Levels = {{}, {1.0f, 2.0f, 3.0f}, {5.0f, 6.0f, 0.8f}};
  const auto dialog = open();
  dialog->show();
  // The lambda reads the dialog's copy afresh at each call. It has to name the same value as the
  // cell: grid row 1, column 0 is Levels[2].Level, and below, row 0, column 2 is
  // Levels[1].FreeBreadth.
  TypedCells::CheckRefusals(*dialog->SS_Res, 1, 0, [&] { return dialog->compartment().Levels[2].Level; }, prompts);
  TypedCells::CheckRefusals(*dialog->SS_Res, 0, 2, [&] { return dialog->compartment().Levels[1].FreeBreadth; }, prompts);
  EXPECT_FALSE(dialog->changed());
}

// After Add the grid has the keys: what is typed next fills the new row's
// level, and Return opens the cell instead of pressing Ok.
TEST_F(ResonanceTest, AfterAddTheKeysGoToTheNewRow)
{
  compartment().Levels = {{}, {1.0f, 2.0f, 3.0f}};
  const auto dialog = open();
  dialog->show();
  // hasFocus() below is true only in the active window.
  QApplication::setActiveWindow(dialog.get());
  press(*dialog, 0);
  EXPECT_TRUE(dialog->SS_Res->hasFocus());
  // This Return goes to the grid and opens the cell; the one after "4.5" goes to the editor and
  // enters the value. Neither may close the dialog.
  QTest::keyClick(dialog->SS_Res, Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible()) << "Return on the grid pressed Ok";
  QLineEdit* editor = TypedCells::OpenEditor(*dialog->SS_Res);
  ASSERT_NE(editor, nullptr) << "Return did not open the new row's cell";
  QTest::keyClicks(editor, "4.5");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(prompts.messages.empty()) << (prompts.messages.empty() ? "" : prompts.messages[0].text);
  EXPECT_FLOAT_EQ(dialog->compartment().Levels[2].Level, 4.5f);
  EXPECT_TRUE(dialog->isVisible());
}

// Add then Ok would store a free surface of level, length and breadth 0:
// Ok refuses, names the row and makes it current; once filled it is stored.
TEST_F(ResonanceTest, OkRefusesARowThatHoldsNoValue)
{
  compartment().Levels = {{}, {1.0f, 2.0f, 3.0f}};
  const CompartmentRecord before = compartment();
  const auto dialog = open();
  dialog->show();
  press(*dialog, 0);
  // Moves off the new row, so that finding grid row 1 current after Ok proves that Ok went there.
  dialog->SS_Res->setCurrentCell(0, 0);
  dialog->BT_ok->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(compartment(), before);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Free surfaces, row 2: the row holds no value.\rType its level, length and breadth, or delete it.");
  EXPECT_EQ(dialog->SS_Res->currentRow(), 1);
  EXPECT_TRUE(undoLabels.empty());

  // A level alone is no free surface either: its length and breadth are
  // asked for.
  ASSERT_TRUE(TypedCells::TypeInto(*dialog->SS_Res, 1, 0, "2.5"));
  // Drops the first refusal, so that the next count covers this Ok alone.
  prompts.messages.clear();
  dialog->BT_ok->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(compartment(), before);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "Length, row 2: a free surface's length must be greater than 0.\rType its length, or delete the row.");
  // Length and breadth are the last values the row lacks. The Ok that follows stores it, and
  // Levels then has three elements: the placeholder and two surfaces.
  ASSERT_TRUE(TypedCells::TypeInto(*dialog->SS_Res, 1, 1, "4"));
  ASSERT_TRUE(TypedCells::TypeInto(*dialog->SS_Res, 1, 2, "5"));
  dialog->BT_ok->click();
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_EQ(compartment().Levels.size(), 3u);
  EXPECT_FLOAT_EQ(compartment().Levels[2].Level, 2.5f);
}

TEST_F(ResonanceTest, RisksAndSmoothnessFollowTheClicks)
{
  // Button 0 of each smoothness pair stands for SuiteTrue and button 1 for SuiteFalse. LoadFlag4
  // is set and LoadFlag5 is not, so the dialog opens on buttons 0 and 1.
  compartment().LoadFlag4 = SuiteTrue;
  const auto dialog = open();
  EXPECT_TRUE(dialog->OP_LongiSmooth[0]->isChecked());
  EXPECT_TRUE(dialog->OP_TransSmooth[1]->isChecked());
  // The risk button's index is also the index in LoadFlag.
  dialog->OP_Risk[2]->click();
  dialog->OP_LongiSmooth[1]->click();
  dialog->OP_TransSmooth[0]->click();
  EXPECT_EQ(dialog->compartment().LoadFlag[2], SuiteTrue);
  EXPECT_EQ(dialog->compartment().LoadFlag4, SuiteFalse);
  EXPECT_EQ(dialog->compartment().LoadFlag5, SuiteTrue);
  dialog->BT_ok->click();
  EXPECT_EQ(compartment().LoadFlag[2], SuiteTrue);
  // Three clicks and one Ok make a single undo step.
  EXPECT_EQ(undoLabels, (std::vector<std::string>{"Compartment resonance changes"}));
}

TEST_F(ResonanceTest, OkWithoutChangeWritesNothing)
{
  // On opening, the copy gets the effective sizes 12 and 6, so it already differs from this
  // record. Those filled values must not count as a change.
  const CompartmentRecord before = compartment();
  const auto dialog = open();
  dialog->BT_ok->click();
  EXPECT_EQ(compartment(), before) << "not even the effective sizes it opened with";
  EXPECT_TRUE(undoLabels.empty());
}

TEST_F(ResonanceTest, CancelWithChangesAsksFirst)
{
  const CompartmentRecord before = compartment();
  const auto dialog = open();
  dialog->show();
  dialog->BT_default->click();
  // The first Cancel is answered No and the second Yes; only the second may close the dialog and
  // drop the default rows.
  prompts.answers = {WinPrompts::Answer::No, WinPrompts::Answer::Yes};
  dialog->BT_cancel->click();
  EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
  EXPECT_EQ(prompts.messages.back().text, "Cancel changes ?");
  dialog->BT_cancel->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(compartment(), before);
  EXPECT_TRUE(undoLabels.empty());
}
} // namespace

TEST_F(ResonanceTest, TheRiskNoteIsShownWholeOnItsTab)
{
  const auto dialog = open();
  auto* tabs = dialog->findChild<QTabWidget*>("SSTab1");
  ASSERT_NE(tabs, nullptr);
  QLabel* note = dialog->findChild<QLabel*>("LB_RiskNote");
  ASSERT_NE(note, nullptr);
  // As the dialog opens, and narrower, where the note takes more lines.
  for (const int width : {0, 360}) {
    // Width 0 means the size the dialog opens with. The second pass narrows the dialog while it is
    // already shown, so the note has to be laid out again.
    if (width > 0)
      dialog->resize(width, dialog->height());
    dialog->show();
    // The note sits on the second tab, and is visible only while that tab is the current one.
    tabs->setCurrentIndex(1);
    // One layout change can post another, so several rounds of events run before the heights are
    // read.
    for (int i = 0; i < 4; ++i)
      QApplication::processEvents();
    ASSERT_TRUE(note->isVisible());
    // heightForWidth gives the height the wrapped text needs at the present width; a smaller label
    // would cut lines off.
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "at width " << dialog->width();
    if (width > 0) {
      // One and a half line heights lie between one line and two: at 16 pixels a line the limit is
      // 24, which one line stays under and two lines pass.
      EXPECT_GT(note->height(), 3 * note->fontMetrics().height() / 2) << "on two lines or more at width " << dialog->width();
    }
  }
}
