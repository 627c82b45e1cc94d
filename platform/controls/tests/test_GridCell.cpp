#include "GridCell.h"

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
    double number;
    const char* said; // the warning after "X (m), row 3: "
  };
  CellBounds nodeNumber = CellBounds::wholeNumber(0, 32767);
  CellBounds optional = CellBounds::anySign();
  optional.orEmpty();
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
      {"  ", optional, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const GridCell::Verdict verdict = GridCell::judge(c.typed, c.bounds, "X (m)", 3, "7.25");
    EXPECT_EQ(verdict.taken, c.taken) << verdict.refusal;
    if (c.taken) {
      EXPECT_TRUE(verdict.refusal.empty());
      if (std::string(c.typed).find_first_not_of(' ') != std::string::npos) {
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
  grid.setItemDelegate(new GridCellDelegate(
      [](const QModelIndex& index) { return index.column() == 0 ? CellBounds::anySign() : CellBounds::notNegative(); }, &grid,
      [](double number) { return QString::number(number, 'f', 2); }));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      grid.setItem(r, c, new QTableWidgetItem("1.00"));
  grid.show();
  int changes = 0;
  QObject::connect(&grid, &QTableWidget::cellChanged, [&changes] { ++changes; });
  TypedCells::CheckRefusals(grid, 1, 0, [&grid] { return grid.item(1, 0)->text().toDouble(); }, prompts);
  TypedCells::CheckRefusals(grid, 0, 1, [&grid] { return grid.item(0, 1)->text().toDouble(); }, prompts);
  EXPECT_EQ(changes, 0);

  ASSERT_TRUE(TypedCells::TypeInto(grid, 0, 1, "-2"));
  EXPECT_NE(prompts.messages.back().text.find("must be at least 0"), std::string::npos);
  EXPECT_EQ(grid.item(0, 1)->text(), "1.00");

  const std::size_t said = prompts.messages.size();
  ASSERT_TRUE(TypedCells::TypeInto(grid, 1, 0, "-1.5"));
  EXPECT_EQ(grid.item(1, 0)->text(), "-1.50");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(prompts.messages.size(), said);
}
