#include "TWS_NodeIndex.h"

#include "SM_GeomYZ.h"
#include "TWS_Node.h"
#include "TWS_Section.h"

#include <cmath>

namespace {
// Two points are one node closer than the square root of the coincidence
// distance, squared, that FindNode compares with. Cells twice that wide put
// two such points in the same or neighbouring cells with room to spare for
// the rounding of the cell numbers.
const double cellWidth = 2.0 * std::sqrt(SM_GeomYZ::Coincidence_Epsilon);
// Cells are counted in 64-bit integers: far beyond a ship, a coordinate is
// left to the one-by-one search.
constexpr double largestCellNumber = 1e15;

bool coincident(const TWS_Node& node, const SM_GeomYZ_Point& point)
{
  return node.GetPointRef().distance_sqr(point) < SM_GeomYZ::Coincidence_Epsilon;
}
} // namespace

TWS_NodeIndex::TWS_NodeIndex(TWS_Section& section)
{
  for (TWS_Node& node : section.Get_NodeList())
    add(node);
}

bool TWS_NodeIndex::cellOf(const SM_GeomYZ_Point& point, Cell& cell)
{
  const double y = std::floor(point.Y() / cellWidth);
  const double z = std::floor(point.Z() / cellWidth);
  if (!(std::fabs(y) < largestCellNumber && std::fabs(z) < largestCellNumber))
    return false;
  cell = {static_cast<std::int64_t>(y), static_cast<std::int64_t>(z)};
  return true;
}

void TWS_NodeIndex::add(TWS_Node& node)
{
  const Entry entry{myCount++, &node};
  Cell cell;
  if (cellOf(node.GetPointRef(), cell))
    myCells[cell].push_back(entry);
  else
    myOutside.push_back(entry);
}

TWS_Node* TWS_NodeIndex::find(const SM_GeomYZ_Point& point) const
{
  const Entry* first = nullptr;
  auto consider = [&](const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
      if ((first == nullptr || e.order < first->order) && coincident(*e.node, point))
        first = &e;
  };
  Cell cell;
  if (cellOf(point, cell)) {
    for (std::int64_t dy = -1; dy <= 1; ++dy)
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        const auto it = myCells.find({cell.first + dy, cell.second + dz});
        if (it != myCells.end())
          consider(it->second);
      }
  } else {
    // A point no cell holds may still be within reach of one that has a
    // cell only by rounding; look at every node.
    for (const auto& [c, entries] : myCells)
      consider(entries);
  }
  consider(myOutside);
  return first == nullptr ? nullptr : first->node;
}
