// The elementary plate panels of the strakes: the existing cells of each
// strake's extent, shared across seams, in bottom-row-first order.

#include "BhaFixtures.h"
#include "CCells.h"
#include "CEpp.h"
#include "MHyperShared.h"

#include <gtest/gtest.h>

// The tests share their compilation with their neighbours: a namespace of
// their own keeps these using-directives here.
namespace CEppTests {

using namespace BhaFixtures;
using namespace Septrule;

namespace {
using Cells = std::vector<std::pair<int, int>>;

// The cells (i, j) of the strake's EPPs, in order.
Cells cellsOf(const BhaStrakeResult& strake)
{
  Cells cells;
  for (std::size_t e = 1; e < strake.Epp.size(); ++e)
    cells.emplace_back(strake.Epp[e].CellY, strake.Epp[e].CellZ);
  EXPECT_EQ(strake.NbEpp, static_cast<int>(cells.size()));
  return cells;
}

BhaResults run(const BhaRecord& bha)
{
  BhaResults results;
  CCells::ComputeAllCells(bha, results);
  CEpp::ComputeAllEpp(bha, results);
  return results;
}

// A rectangle 10 wide, 8 high with a vertical stiffener at y 4 and the
// given bands.
BulkheadRecord plate(std::vector<StrakeBandRecord> bands)
{
  BulkheadRecord b = bulkhead({{0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}});
  append(b.Stiffeners, stiffener(4.0f));
  for (const StrakeBandRecord& band : bands)
    append(b.Bands, band);
  return b;
}
} // namespace

TEST(CEpp, TheRunsStrakeHasFourPanelsBottomRowFirst)
{
  const BhaResults results = run(oneBulkheadArrangement());
  ASSERT_EQ(results.Bulkheads.size(), 2u);
  const std::vector<BhaStrakeResult>& strakes = results.Bulkheads[1].Strakes;
  ASSERT_EQ(strakes.size(), 2u);
  EXPECT_EQ(strakes[1].Band, 1);
  EXPECT_EQ(strakes[1].StrakeNo, 1);
  EXPECT_EQ(cellsOf(strakes[1]), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(strakes[1].CurEpp, 0);
}

TEST(CEpp, StrakesShareTheCellsOfTheirSeams)
{
  {
    // The seam at y 5 lies inside the cell from 4 to 10.
    const BhaResults results = run(arrangement({plate({band(8.0f, {{5.0f, 12.0f}, {10.0f, 12.0f}})})}));
    const std::vector<BhaStrakeResult>& strakes = results.Bulkheads[1].Strakes;
    EXPECT_EQ(cellsOf(strakes[1]), (Cells{{1, 1}, {2, 1}}));
    EXPECT_EQ(cellsOf(strakes[2]), (Cells{{2, 1}}));
  }
  {
    // The seam on the stiffener's line: the cell left of it is shared.
    const BhaResults results = run(arrangement({plate({band(8.0f, {{4.0f, 12.0f}, {10.0f, 12.0f}})})}));
    const std::vector<BhaStrakeResult>& strakes = results.Bulkheads[1].Strakes;
    EXPECT_EQ(cellsOf(strakes[1]), (Cells{{1, 1}}));
    EXPECT_EQ(cellsOf(strakes[2]), (Cells{{1, 1}, {2, 1}}));
  }
}

TEST(CEpp, StrakesAreIndexedByNumberThroughTheBands)
{
  BulkheadRecord b = plate({band(3.0f, {{10.0f, 12.0f}}), band(8.0f, {{4.0f, 11.0f}, {10.0f, 10.0f}})});
  append(b.Members, member(3.0f, 0));
  const BhaResults results = run(arrangement({b}));
  const std::vector<BhaStrakeResult>& strakes = results.Bulkheads[1].Strakes;
  ASSERT_EQ(strakes.size(), 4u);
  EXPECT_EQ(strakes[1].Band, 1);
  EXPECT_EQ(strakes[3].Band, 2);
  EXPECT_EQ(strakes[3].StrakeNo, 2);
  // The band seam on the member's line: the row below it is shared.
  EXPECT_EQ(cellsOf(strakes[1]), (Cells{{1, 1}, {2, 1}}));
  EXPECT_EQ(cellsOf(strakes[2]), (Cells{{1, 1}, {1, 2}}));
  EXPECT_EQ(cellsOf(strakes[3]), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(CEpp::StrakeCount(arrangement({b}).Bulkheads[1]), 3);
}

TEST(CEpp, CellsWithoutPlatingAreNoPanels)
{
  // The hopper leaves the rectangle y 5..6, z 0..1 without plating.
  BulkheadRecord b = bulkhead({{0, 0}, {4, 0}, {6, 2}, {6, 6}, {0, 6}, {0, 0}});
  append(b.Members, member(1.0f, 0));
  append(b.Stiffeners, stiffener(2.0f));
  append(b.Stiffeners, stiffener(5.0f));
  append(b.Bands, band(1.0f, {{6.0f, 12.0f}}));
  append(b.Bands, band(6.0f, {{6.0f, 12.0f}}));
  const BhaResults results = run(arrangement({b}));
  const std::vector<BhaStrakeResult>& strakes = results.Bulkheads[1].Strakes;
  EXPECT_EQ(cellsOf(strakes[1]), (Cells{{1, 1}, {2, 1}}));
  EXPECT_EQ(cellsOf(strakes[2]), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(CEpp, ComputeAllEppStartsTheResultsAfresh)
{
  MHyperShared::ResetMainWindow();
  const BhaRecord bha = arrangement({oneBulkhead(), plate({})});
  BhaResults results;
  CCells::ComputeAllCells(bha, results);
  results.Bulkheads.resize(6);
  results.Bulkheads[1].Stiffeners.resize(3);
  CEpp::ComputeAllEpp(bha, results);
  ASSERT_EQ(results.Bulkheads.size(), 3u);
  EXPECT_TRUE(results.Bulkheads[1].Stiffeners.empty()) << "earlier contents dropped";
  EXPECT_EQ(results.Bulkheads[2].Strakes.size(), 2u) << "the geometry's one band of one strake";
  EXPECT_EQ(MHyperShared::mainWindow().Status.rfind("Compute Epp on bulkhead 2", 0), 0u) << MHyperShared::mainWindow().Status;
}

TEST(CEpp, BrokenArrangementsGiveEmptyListsAndNoCrash)
{
  BulkheadRecord none;
  append(none.Bands, band(5.0f, {{3.0f, 12.0f}}));
  BhaRecord bha = arrangement({none});
  BhaResults results;
  CEpp::ComputeAllEpp(bha, results); // no cells computed at all
  ASSERT_EQ(results.Bulkheads.size(), 2u);
  ASSERT_EQ(results.Bulkheads[1].Strakes.size(), 2u);
  EXPECT_EQ(results.Bulkheads[1].Strakes[1].NbEpp, 0);
  CCells::ComputeAllCells(bha, results);
  CEpp::ComputeAllEpp(bha, results);
  EXPECT_EQ(results.Bulkheads[1].Strakes[1].NbEpp, 0);
  // Strakes never numbered (no geometry run): no strake results.
  bha.Bulkheads[1].Bands[1].Strakes[1].Number = 0;
  CEpp::ComputeAllEpp(bha, results);
  EXPECT_EQ(results.Bulkheads[1].Strakes.size(), 1u);
}

} // namespace CEppTests
