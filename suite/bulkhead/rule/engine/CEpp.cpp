/*
 * Lists for each strake of a bulkhead the grid cells found in its extent, as column and row
 * numbers. ComputeAllEpp resets the bulkhead results and hands each bulkhead with its grid to
 * ComputeBulkheadEpp, which turns band tops and strake limits into row and column ranges from
 * which CollectStrakeEpp picks the existing cells. The cell grids must be there first, and the
 * strake's Band and StrakeNo set here are what later steps use to find the strake again.
 */
#include "CEpp.h"

#include "MHyperShared.h"

#include <algorithm>
#include <string>

namespace Septrule::CEpp {
namespace {
constexpr float Tolerance = 0.001f;

// A list that is empty and one that holds only its unused element 0 both give 0, so loops from 1
// skip them.
int lastOf(const auto& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}
} // namespace
} // namespace Septrule::CEpp

void Septrule::CEpp::ComputeAllEpp(const BhaRecord& bha, BhaResults& results)
{
  const int count = lastOf(bha.Bulkheads);
  results.Bulkheads.assign(static_cast<std::size_t>(count) + 1, BhaBulkheadResult{});
  const BhaCellGrid noGrid;
  for (int b = 1; b <= count; ++b) {
    MHyperShared::SetStatusText("Compute Epp on bulkhead " + std::to_string(b));
    const BhaCellGrid& grid = b <= lastOf(results.Cells) ? results.Cells[static_cast<std::size_t>(b)] : noGrid;
    ComputeBulkheadEpp(bha.Bulkheads[static_cast<std::size_t>(b)], results.Bulkheads[static_cast<std::size_t>(b)], grid);
  }
}

int Septrule::CEpp::StrakeCount(const BulkheadRecord& bulkhead)
{
  const int bands = lastOf(bulkhead.Bands);
  if (bands < 1)
    return 0;
  const StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(bands)];
  const int strakes = lastOf(band.Strakes);
  // The last number sizes the result list, so it has to be the highest of the bulkhead; a negative
  // one counts as 0.
  return strakes < 1 ? 0 : std::max<int>(band.Strakes[static_cast<std::size_t>(strakes)].Number, 0);
}

void Septrule::CEpp::ComputeBulkheadEpp(const BulkheadRecord& bulkhead, BhaBulkheadResult& bulkheadResult, const BhaCellGrid& grid)
{
  const int count = StrakeCount(bulkhead);
  bulkheadResult.Strakes.assign(static_cast<std::size_t>(count) + 1, BhaStrakeResult{});
  const int upperY = grid.upperY(), upperZ = grid.upperZ();
  // Index searches stop at the last grid line: a band top or strake limit
  // beyond it (a geometry not recomputed) takes the last row or column.
  const auto level = [](const std::vector<float>& levels, int k) { return levels[static_cast<std::size_t>(k)]; };
  int zFirst = 1, zLast = 1;
  for (int b = 1; b <= lastOf(bulkhead.Bands); ++b) {
    const StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(b)];
    while (zLast < upperZ && band.z > level(grid.LevelsZ, zLast) + Tolerance)
      ++zLast;
    int j0 = 0;
    // Skips the grid lines before the bulkhead's edge: with lines at 0, 1 and 2 and an edge at 1,
    // j0 is 1 and the first column is 2.
    while (j0 < upperY && level(grid.LevelsY, j0) < bulkhead.Box[1] - Tolerance)
      ++j0;
    int yFirst = j0 + 1, yLast = j0 + 1;
    for (int s = 1; s <= lastOf(band.Strakes); ++s) {
      const BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(s)];
      const int n = strake.Number;
      while (yLast < upperY && strake.y > level(grid.LevelsY, yLast) + Tolerance)
        ++yLast;
      // A number outside 1..count has no place in the results; its strake is passed over, but its
      // limit still moves the columns on.
      if (n >= 1 && n <= count) {
        BhaStrakeResult& result = bulkheadResult.Strakes[static_cast<std::size_t>(n)];
        result.Band = static_cast<std::int16_t>(b);
        result.StrakeNo = static_cast<std::int16_t>(s);
        CollectStrakeEpp(result, grid, yFirst, yLast, zFirst, zLast);
      }
      yFirst = yLast;
    }
    zFirst = zLast;
  }
}

void Septrule::CEpp::CollectStrakeEpp(BhaStrakeResult& strakeResult, const BhaCellGrid& grid, int yFirst, int yLast, int zFirst, int zLast)
{
  strakeResult.Epp.assign(1, BhaEppResult{});
  for (int j = zFirst; j <= zLast; ++j)
    for (int i = yFirst; i <= yLast; ++i)
      if (grid.hasCell(i, j) && grid.cell(i, j).Exists) {
        BhaEppResult epp;
        epp.CellY = static_cast<std::int16_t>(i);
        epp.CellZ = static_cast<std::int16_t>(j);
        strakeResult.Epp.push_back(epp);
      }
  strakeResult.NbEpp = static_cast<std::int16_t>(strakeResult.Epp.size() - 1);
}
