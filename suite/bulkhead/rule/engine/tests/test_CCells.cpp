// The cell grid of a bulkhead: its lines, the plating of each rectangle, the
// load point and dimensions of a cell, half outlines, sloping plating and
// the web correction of corrugated bulkheads.

#include "BhaFixtures.h"
#include "CCells.h"
#include "MHyperShared.h"

#include <cmath>
#include <gtest/gtest.h>

// The tests share their compilation with their neighbours: a namespace of
// their own keeps these using-directives here.
namespace CCellsTests {

using namespace BhaFixtures;
using namespace Septrule;

namespace {
// Gives a plain vector, so EXPECT_EQ compares the lines exactly and in order, without a tolerance.
std::vector<float> levels(std::initializer_list<float> values)
{
  return std::vector<float>(values);
}

// Grids bulkhead 1 of the arrangement, whatever else it holds. Without a kind it takes the lines
// that belong to the bulkhead's own type; tests pass another kind to see which lines drop out.
BhaCellGrid gridOf(const BhaRecord& bha, int kind = CCells::GridOfBulkheadType)
{
  BhaCellGrid grid;
  CCells::ComputeBulkheadCells(bha.Bulkheads[1], grid, kind);
  return grid;
}

// A hold with a hopper: flat bottom to y 4, sloping up to (6, 2), side up to
// 6; vertical stiffeners at y 2 and 5, a horizontal member at z 1.
BulkheadRecord hopper()
{
  // The slope from (4, 0) to (6, 2) passes through (5, 1), exactly where the stiffener at y 5
  // meets the member at z 1. That grid crossing therefore lies on the outline itself, which makes
  // one cell a mere corner contact. Repeating the first node at the end closes the outline.
  BulkheadRecord b = bulkhead({{0, 0}, {4, 0}, {6, 2}, {6, 6}, {0, 6}, {0, 0}});
  append(b.Members, member(1.0f, 0));
  append(b.Stiffeners, stiffener(2.0f));
  append(b.Stiffeners, stiffener(5.0f));
  return b;
}

// A corrugated bulkhead 10 wide and 6 high, vertical corrugations of
// spacing 2, flange 0.5, depth 0.4 from the given start.
BulkheadRecord corrugated(float start)
{
  // Spacing less flange is 1.5, so from the start the lines step alternately by 1.5 and 0.5. No
  // stiffeners are added, so any inner line in y comes from the corrugations.
  BulkheadRecord b = bulkhead({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
  b.Type = Corrugated;
  b.CorrStart = start;
  b.CorrS1 = 2.0f;
  b.CorrA = 0.5f;
  b.CorrD = 0.4f;
  return b;
}
} // namespace

// A new line is measured against the lines already kept. 3.0009 and 2.9991 are dropped as repeats
// of 3, so 3.0011 is compared with 3 and not with 3.0009, and is far enough away to stay.
TEST(CCells, AddLevelKeepsOneLineWithin0001)
{
  std::vector<float> list;
  CCells::AddLevel(list, 3.0f);
  CCells::AddLevel(list, 3.0009f);
  CCells::AddLevel(list, 2.9991f);
  EXPECT_EQ(list, levels({3.0f}));
  CCells::AddLevel(list, 3.0011f);
  CCells::AddLevel(list, 1.0f);
  EXPECT_EQ(list, levels({3.0f, 3.0011f, 1.0f})) << "appended at the end, unsorted";
}

TEST(CCells, TheRunsBulkheadGivesFourRectangularCells)
{
  const BhaCellGrid grid = gridOf(oneBulkheadArrangement());
  EXPECT_EQ(grid.LevelsY, levels({0.0f, 0.4f, 0.8f}));
  EXPECT_EQ(grid.LevelsZ, levels({20.0f, 23.0f, 26.0f}));
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      // Cell (i, j) lies between lines i - 1 and i in y and j - 1 and j in z, so the numbering
      // starts at 1 although the line lists start at 0.
      ASSERT_TRUE(grid.hasCell(i, j));
      const BhaCell& cell = grid.cell(i, j);
      EXPECT_TRUE(cell.Exists);
      // Slot 0 of a contour is a filler and the points start at 1, so four corners make a size of
      // 5.
      EXPECT_EQ(cell.Contour.size(), 5u) << "four corners";
      EXPECT_NEAR(cell.Breadth, 0.4f, 1e-5f);
      EXPECT_NEAR(cell.Height, 3.0f, 1e-5f);
      EXPECT_FLOAT_EQ(cell.RefZ, j == 1 ? 20.0f : 23.0f) << "the lowest point";
      EXPECT_FLOAT_EQ(cell.RefY, i == 1 ? 0.0f : 0.4f) << "the lowest point nearest the centre line";
    }
}

TEST(CCells, GridLinesOutsideThePlatingOrRepeatedAreLeftOut)
{
  BulkheadRecord b = bulkhead({{0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}});
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 1.0f;
  // With the stool's top at 1 the plating runs from 1 to 8. So 0.5 and 9 fall outside, 1 and 8
  // repeat the edges, and 4.0005 is within 0.001 of 4; one inner line remains.
  for (const float z : {0.5f, 1.0f, 4.0f, 4.0005f, 8.0f, 9.0f})
    append(b.Members, member(z, 0));
  for (const float y : {-1.0f, 0.0f, 3.0f, 10.0f, 11.0f})
    append(b.Stiffeners, stiffener(y));
  append(b.Members, member(6.0f, 7)); // no orientation: ignored
  const BhaCellGrid grid = gridOf(arrangement({b}));
  EXPECT_EQ(grid.LevelsY, levels({0.0f, 3.0f, 10.0f}));
  EXPECT_EQ(grid.LevelsZ, levels({1.0f, 4.0f, 8.0f})) << "the stool's top is the plating's bottom";
  const BhaCellGrid plain = gridOf(arrangement({b}), 5);
  EXPECT_EQ(plain.LevelsY, levels({0.0f, 10.0f})) << "a kind without ordinary lines";
}

TEST(CCells, HalfOutlineFirstColumnStraddlesTheCentreLine)
{
  // The first node is not repeated, so the ends stay apart on y 0 and the outline counts as half a
  // bulkhead. The two flags are asserted first because the mirrored first column depends on them.
  BulkheadRecord b = bulkhead({{0, 0}, {5, 0}, {5, 4}, {0, 4}});
  append(b.Stiffeners, stiffener(2.0f));
  const BhaRecord bha = arrangement({b}, 0);
  ASSERT_NE(bha.Bulkheads[1].ClosedOnCL, SuiteFalse);
  ASSERT_EQ(bha.Bulkheads[1].EndsCoincide, SuiteFalse);
  const BhaCellGrid grid = gridOf(bha);
  EXPECT_EQ(grid.LevelsY, levels({0.0f, 2.0f, 5.0f})) << "LevelsY(0) back on the centre line";
  const BhaCell& first = grid.cell(1, 1);
  EXPECT_NEAR(first.Breadth, 4.0f, 1e-5f) << "the whole panel from -2 to 2";
  EXPECT_FLOAT_EQ(first.RefY, 0.0f);
  // The contour keeps the mirrored edge at y -2 although the first grid line is reported as 0.
  // Code that needs the true extent of such a cell must read the contour and not the line list.
  // The search starts at 1 to skip the filler point.
  float yMin = 1e9f;
  for (std::size_t k = 1; k < first.Contour.size(); ++k)
    yMin = std::min(yMin, first.Contour[k].Y);
  EXPECT_NEAR(yMin, -2.0f, 1e-5f);
  EXPECT_NEAR(grid.cell(2, 1).Breadth, 3.0f, 1e-5f);

  // A member on the centre line: the first column starts there.
  append(b.Members, member(0.0f, 1));
  // The lines are the same as before, but the plating is now divided on the centre line, so the
  // breadth is 2 and no longer 4. The line list alone cannot tell the two cases apart.
  const BhaCellGrid onLine = gridOf(arrangement({b}, 0));
  EXPECT_EQ(onLine.LevelsY, levels({0.0f, 2.0f, 5.0f}));
  EXPECT_NEAR(onLine.cell(1, 1).Breadth, 2.0f, 1e-5f);
}

TEST(CCells, SlopingCellHasItsLowestPointAndLongestChord)
{
  const BhaCellGrid grid = gridOf(arrangement({hopper()}));
  EXPECT_EQ(grid.LevelsY, levels({0.0f, 2.0f, 5.0f, 6.0f}));
  EXPECT_EQ(grid.LevelsZ, levels({0.0f, 1.0f, 6.0f}));
  const BhaCell& slope = grid.cell(2, 1); // y 2..5, z 0..1: bottom to y 4, then the hopper
  ASSERT_TRUE(slope.Exists);
  EXPECT_EQ(slope.Contour.size(), 5u) << "four points: (2,0) (4,0) (5,1) (2,1)";
  EXPECT_FLOAT_EQ(slope.RefZ, 0.0f);
  EXPECT_FLOAT_EQ(slope.RefY, 2.0f);
  // The bottom chord runs from y 2 to 4 and the top one from 2 to 5. The breadth is the longest
  // chord, 3, and not a mean or the length along the bottom.
  EXPECT_NEAR(slope.Breadth, 3.0f, 1e-5f) << "the chord at the cell's top";
  EXPECT_NEAR(slope.Height, 1.0f, 1e-5f);
  EXPECT_FALSE(grid.cell(3, 1).Exists) << "y 5..6, z 0..1 lies under the hopper: only a corner touches it";
  const BhaCell& side = grid.cell(3, 2); // y 5..6, z 1..6: a trapezium on the hopper
  ASSERT_TRUE(side.Exists);
  EXPECT_EQ(side.Contour.size(), 5u);
  EXPECT_FLOAT_EQ(side.RefZ, 1.0f);
  EXPECT_FLOAT_EQ(side.RefY, 5.0f);
  EXPECT_NEAR(side.Breadth, 1.0f, 1e-5f);
  // The left edge runs from z 1 to 6 and the right one from 2 to 6, so the longest vertical chord
  // is 5.
  EXPECT_NEAR(side.Height, 5.0f, 1e-5f);
}

TEST(CCells, CorrugationWebsGetTheirSlopeByParity)
{
  const float c = 2.0f - 0.5f;
  // Ratio of the sloping length to its projection: with c 1.5 and depth 0.4 it is about 1.035,
  // which turns a breadth of 0.5 into about 0.517.
  const float factor = std::sqrt(0.4f * 0.4f + c * c) / c;
  {
    const BhaRecord bha = arrangement({corrugated(0.0f)});
    const BhaCellGrid grid = gridOf(bha);
    // Asserted, not just expected, because the cell numbers below mean nothing if a line is
    // missing or added.
    ASSERT_EQ(grid.LevelsY, levels({0.0f, 1.5f, 2.0f, 3.5f, 4.0f, 5.5f, 6.0f, 7.5f, 8.0f, 9.5f, 10.0f}));
    EXPECT_NEAR(grid.cell(1, 1).Breadth, 1.5f, 1e-5f) << "odd interval, start 0: plain";
    EXPECT_NEAR(grid.cell(2, 1).Breadth, 0.5f * factor, 1e-5f) << "even interval";
    EXPECT_NEAR(grid.cell(3, 1).Breadth, 1.5f, 1e-5f);
    EXPECT_NEAR(grid.cell(4, 1).Breadth, 0.5f * factor, 1e-5f);
    EXPECT_NEAR(grid.cell(2, 1).Height, 6.0f, 1e-5f) << "vertical corrugations leave the height";
    const BhaCellGrid plain = gridOf(bha, CCells::GridOfStiffeners);
    EXPECT_EQ(plain.LevelsY, levels({0.0f, 10.0f})) << "kind 0: the (no) stiffeners, no correction";
    EXPECT_NEAR(plain.cell(1, 1).Breadth, 10.0f, 1e-5f);
  }
  {
    const BhaCellGrid grid = gridOf(arrangement({corrugated(0.5f)}));
    ASSERT_EQ(grid.LevelsY, levels({0.0f, 0.5f, 2.0f, 2.5f, 4.0f, 4.5f, 6.0f, 6.5f, 8.0f, 8.5f, 10.0f}));
    EXPECT_NEAR(grid.cell(1, 1).Breadth, 0.5f, 1e-5f) << "before the first line";
    EXPECT_NEAR(grid.cell(2, 1).Breadth, 1.5f * factor, 1e-5f) << "odd interval, start not 0";
    EXPECT_NEAR(grid.cell(3, 1).Breadth, 0.5f, 1e-5f);
  }
}

TEST(CCells, ComputeAllCellsGridsEveryBulkhead)
{
  MHyperShared::ResetMainWindow();
  BhaRecord bha = arrangement({oneBulkhead(), hopper()});
  BhaResults results;
  // Seven entries stand for the leftovers of an earlier run. The result must shrink to the filler
  // slot and two bulkheads.
  results.Cells.resize(7);
  CCells::ComputeAllCells(bha, results);
  ASSERT_EQ(results.Cells.size(), 3u);
  EXPECT_EQ(results.Cells[1], gridOf(bha));
  EXPECT_EQ(results.Cells[2].LevelsY, levels({0.0f, 2.0f, 5.0f, 6.0f}));
  // rfind with position 0 tests for a prefix, so text after the bulkhead's number is free. The
  // status is shared by the whole program, hence the reset at the start, and it ends on the last
  // bulkhead gridded.
  EXPECT_EQ(MHyperShared::mainWindow().Status.rfind("Compute cells on bulkhead 2", 0), 0u) << MHyperShared::mainWindow().Status;
}

TEST(CCells, BrokenOutlinesGiveNoCellsAndNoCrash)
{
  // A bulkhead without nodes but with a stiffener: a line is asked for where there is no plating.
  // The loops also pass if the grid has no cells at all.
  BulkheadRecord none;
  none.Name = "empty";
  append(none.Stiffeners, stiffener(1.0f));
  BulkheadRecord open = bulkhead({{0, 0}, {4, 0}, {4, 3}});
  append(open.Stiffeners, stiffener(2.0f));
  const BhaRecord bha = arrangement({none, open});
  BhaCellGrid grid;
  CCells::ComputeBulkheadCells(bha.Bulkheads[1], grid);
  for (int i = 1; i <= grid.upperY(); ++i)
    for (int j = 1; j <= grid.upperZ(); ++j)
      EXPECT_FALSE(grid.cell(i, j).Exists);
  // An open outline is walked as if its last node met its first.
  CCells::ComputeBulkheadCells(bha.Bulkheads[2], grid);
  // The closing edge runs from (4, 3) back to (0, 0), so the plating is a triangle. Its height
  // grows to 3 at y 4, which is the longest chord of the second column.
  ASSERT_EQ(grid.LevelsY, levels({0.0f, 2.0f, 4.0f}));
  EXPECT_TRUE(grid.cell(1, 1).Exists);
  EXPECT_NEAR(grid.cell(2, 1).Height, 3.0f, 1e-5f);
  // The first point is the filler. A triangle only 0.0005 high does not count as a cell, while the
  // one below, on the same base but 1 high, does.
  EXPECT_FALSE(CCells::IsRealCell({CorrugationPoint{}, {0, 0, 0}, {2, 0, 0}, {1, 0.0005f, 0}})) << "flat";
  EXPECT_FALSE(CCells::IsRealCell({}));
  EXPECT_TRUE(CCells::IsRealCell({CorrugationPoint{}, {0, 0, 0}, {2, 0, 0}, {1, 1, 0}}));
}

} // namespace CCellsTests
