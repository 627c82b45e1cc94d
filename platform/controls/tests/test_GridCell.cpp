/*
 * Checks how a text typed into a grid cell is judged, refused or stored. The first test hands
 * texts straight to GridCell::judge and compares the verdicts; the second types into a
 * QTableWidget whose delegate applies bounds by column; the third leaves an editor open and has it
 * entered from outside, as a command would. The two widget tests create the application first and
 * the scripted prompts before any typing, because refusals are read back from prompts.messages.
 */
#include "GridCell.h"
#include "ZqInput.h"

#include "OffscreenApplication.h"
#include "TypedCells.h"
#include "WinPrompts.h"

#include <QTableWidget>
#include <gtest/gtest.h>

TEST(GridCell, JudgesTheWholeTextAgainstTheCellsBounds)
{
  struct Case
  {
    const char* typed;
    CellBounds bounds;
    bool taken;
    // Compared only for a taken text that is not blank; refused rows carry 0 as filler.
    double number;
    const char* said; // the warning after "X (m), row 3: "
  };
  // 2.5 fails here for its fraction and 40000 for passing 32767, which is worded as what the cell
  // can hold, not as "out of bounds".
  CellBounds nodeNumber = CellBounds::wholeNumber(0, 32767);
  CellBounds optional = CellBounds::anySign();
  // Changes this object in place, so only the table's last row accepts a blank text; the "" row
  // has plain anySign() and is refused.
  optional.orEmpty();
  // The limits are those of a float, whatever a double could hold: 1e39 fits a double and 1e400
  // does not, yet both get the same warning. At the small end 1e-50 and 1e-400 are likewise
  // refused alike, while 0.00e-999 is taken because all its digits are 0.
  const Case cases[] = {
      {" -1.5 ", CellBounds::anySign(), true, -1.5, ""},
      {"2E3", CellBounds::notNegative(), true, 2000.0, ""},
      {"3a5", CellBounds::anySign(), false, 0, "\"3a5\" is not a number."},
      {"-1,5", CellBounds::anySign(), false, 0, "\"-1,5\" is not a number."},
      {"ab", CellBounds::anySign(), false, 0, "\"ab\" is not a number."},
      {"1e400", CellBounds::anySign(), false, 0, "\"1e400\" is larger than the cell can hold (3.402823E+38)."},
      {"-1e400", CellBounds::anySign(), false, 0, "\"-1e400\" is smaller than the cell can hold (-3.402823E+38)."},
      {"1e39", CellBounds::anySign(), false, 0, "\"1e39\" is larger than the cell can hold (3.402823E+38)."},
      {"-1.5", CellBounds::notNegative(), false, 0, "\"-1.5\" is out of bounds: the value must be at least 0."},
      {"0", CellBounds::positive(), false, 0, "\"0\" is out of bounds: the value must be greater than 0."},
      {"2.5", nodeNumber, false, 0, "\"2.5\" is not a whole number."},
      {"40000", nodeNumber, false, 0, "\"40000\" is larger than the cell can hold (32767)."},
      {"", CellBounds::anySign(), false, 0, "the cell is empty; it needs a number."},
      // Judged as stored in single precision: never stored as 0.
      {"1e-50", CellBounds::positive(), false, 0, "\"1e-50\" is too small: the cell holds no number nearer 0 than 1.401298E-45."},
      {"1e-50", CellBounds::anySign(), false, 0, "\"1e-50\" is too small: the cell holds no number nearer 0 than 1.401298E-45."},
      {"1e-400", CellBounds::positive(), false, 0, "\"1e-400\" is too small: the cell holds no number nearer 0 than 1.401298E-45."},
      {"-0.0001e-397", CellBounds::anySign(), false, 0, "\"-0.0001e-397\" is too small: the cell holds no number nearer 0 than 1.401298E-45."},
      {"0.00e-999", CellBounds::anySign(), true, 0, ""},
      {"1e-30", CellBounds::positive(), true, 1e-30, ""},
      {"0.5", CellBounds::above(0, 1), true, 0.5, ""},
      {"0", CellBounds::above(0, 1), false, 0, "\"0\" is out of bounds: the value must be greater than 0 and at most 1."},
      {"1.5", CellBounds::above(0, 1), false, 0, "\"1.5\" is out of bounds: the value must be greater than 0 and at most 1."},
      {"  ", optional, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The last argument is the text the cell holds now; it comes back in the closing sentence of a
    // refusal. The row is given as it is shown: 3 reads "row 3".
    const GridCell::Verdict verdict = GridCell::judge(c.typed, c.bounds, "X (m)", 3, "7.25");
    EXPECT_EQ(verdict.taken, c.taken) << verdict.refusal;
    if (c.taken) {
      EXPECT_TRUE(verdict.refusal.empty());
      // An accepted blank must give no number at all, which differs from 0: "0.00e-999" yields the
      // number 0, "  " yields none.
      if (std::string(c.typed).find_first_not_of(' ') != std::string::npos) {
        // ASSERT, because the next line dereferences the optional; a failure here ends the whole
        // test, not just this case.
        ASSERT_TRUE(verdict.number);
        EXPECT_DOUBLE_EQ(*verdict.number, c.number);
      } else {
        EXPECT_FALSE(verdict.number);
      }
    } else {
      EXPECT_FALSE(verdict.number);
      EXPECT_EQ(verdict.refusal, std::string("X (m), row 3: ") + c.said + "\rThe cell keeps 7.25.");
    }
  }
  // Default bounds count as undeclared but still judge: "x" is refused below. The empty kept text
  // there changes the ending from "keeps" to "stays empty".
  EXPECT_FALSE(CellBounds{}.declared);
  EXPECT_TRUE(CellBounds::anySign().declared);
  EXPECT_EQ(GridCell::judge("x", CellBounds{}, "Area", 1, "").refusal, "Area, row 1: \"x\" is not a number.\rThe cell stays empty.");
}

// Typed as the engineer types into a grid: the bad texts warn and leave the
// cell as it was; a good number is written as the grid shows numbers.
TEST(GridCell, TheDelegateRefusesThroughKeysAndWritesWhatItTakes)
{
  ensureApplication();
  WinPrompts::ScriptedPrompts prompts;
  QTableWidget grid(2, 2);
  grid.setHorizontalHeaderLabels({"X (m)", "Thickness (mm)"});
  // The first function picks the bounds by column, so a negative number is good in column 0 and
  // refused in column 1. The last one makes the stored text, which is why -1.5 ends up as "-1.50".
  grid.setItemDelegate(new GridCellDelegate(
      [](const QModelIndex& index) { return index.column() == 0 ? CellBounds::anySign() : CellBounds::notNegative(); }, &grid,
      [](double number) { return QString::number(number, 'f', 2); }));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      grid.setItem(r, c, new QTableWidgetItem("1.00"));
  grid.show();
  int changes = 0;
  // Connected only after the cells are filled, since setItem also fires cellChanged; the count
  // then covers typing alone.
  QObject::connect(&grid, &QTableWidget::cellChanged, [&changes] { ++changes; });
  TypedCells::CheckRefusals(grid, 1, 0, [&grid] { return grid.item(1, 0)->text().toDouble(); }, prompts);
  TypedCells::CheckRefusals(grid, 0, 1, [&grid] { return grid.item(0, 1)->text().toDouble(); }, prompts);
  EXPECT_EQ(changes, 0);

  ASSERT_TRUE(TypedCells::TypeInto(grid, 0, 1, "-2"));
  EXPECT_NE(prompts.messages.back().text.find("must be at least 0"), std::string::npos);
  EXPECT_EQ(grid.item(0, 1)->text(), "1.00");

  // Counted after the refusals, so that the good entry can be shown to add no warning.
  const std::size_t said = prompts.messages.size();
  ASSERT_TRUE(TypedCells::TypeInto(grid, 1, 0, "-1.5"));
  EXPECT_EQ(grid.item(1, 0)->text(), "-1.50");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(prompts.messages.size(), said);
}

// A command reading the window enters the cell still being edited: a taken
// text is in the grid before the command reads it, a refused one stops it
// with the cell keeping its value.
TEST(GridCell, ACommandEntersTheCellStillBeingEdited)
{
  ensureApplication();
  WinPrompts::ScriptedPrompts prompts;
  QWidget window;
  auto* grid = new QTableWidget(1, 2, &window);
  grid->setHorizontalHeaderLabels({"Name", "Yield stress"});
  auto* cells = new GridCellDelegate([](const QModelIndex&) { return CellBounds::positive(); }, grid);
  // Column 0 keeps Qt's own delegate, which lets the last part check an editor that
  // GridCellDelegate did not make. The view does not own the delegate; its parent, the grid,
  // deletes it.
  grid->setItemDelegateForColumn(1, cells);
  grid->setItem(0, 0, new QTableWidgetItem("Steel"));
  grid->setItem(0, 1, new QTableWidgetItem("355"));
  window.show();
  EXPECT_TRUE(cells->ruleDeclared(grid->model()->index(0, 1)));

  // Opens the editor with F2, replaces its text and leaves it open, with no Enter and no focus
  // change. A failed ASSERT inside leaves only this lambda, not the test.
  const auto typeWithoutEnding = [&](int column, const char* text) {
    QApplication::setActiveWindow(&window);
    grid->setFocus(Qt::MouseFocusReason);
    grid->setCurrentCell(0, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = TypedCells::OpenEditor(*grid);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
  };
  typeWithoutEnding(1, "360");
  EXPECT_EQ(grid->item(0, 1)->text(), "355");
  // The call made for ZqInput boxes reaches the grid's open editor too, and closes it.
  EXPECT_TRUE(ZqInput::commitAll(window));
  EXPECT_EQ(grid->item(0, 1)->text(), "360");
  EXPECT_EQ(TypedCells::OpenEditor(*grid), nullptr);
  EXPECT_TRUE(prompts.messages.empty());

  typeWithoutEnding(1, "1e-50");
  EXPECT_FALSE(GridCell::enterEditing(window));
  EXPECT_EQ(grid->item(0, 1)->text(), "360");
  ASSERT_EQ(prompts.messages.size(), 1u);
  // rfind with position 0 matches only at the start, so this tests how the warning begins.
  EXPECT_EQ(prompts.messages[0].text.rfind("Yield stress, row 1: \"1e-50\" is too small", 0), 0u) << prompts.messages[0].text;
  EXPECT_EQ(TypedCells::OpenEditor(*grid), nullptr);

  // A text cell is entered too.
  typeWithoutEnding(0, "Mild steel");
  EXPECT_TRUE(GridCell::enterEditing(window));
  EXPECT_EQ(grid->item(0, 0)->text(), "Mild steel");
  EXPECT_EQ(prompts.messages.size(), 1u);
}
