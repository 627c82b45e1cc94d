#pragma once
// The cells of a bulkhead: its plating cut by the grid of its primary
// members and its ordinary stiffeners (or corrugation lines), each piece with
// its load point, breadth and height.

#include "BhaRecord.h"
#include "BhaResultRecord.h"

#include <vector>

namespace Septrule::CCells {

// Kinds of lines ordinary members add to the grid.
inline constexpr int GridOfStiffeners = 0;
inline constexpr int GridOfCorrugations = 2;
inline constexpr int GridOfBulkheadType = -1; // the bulkhead's type decides

// The grid of every bulkhead of the arrangement into results.Cells (1..n).
void ComputeAllCells(const BhaRecord& bha, BhaResults& results);
// The grid of one bulkhead; kind 0 or 1 the ordinary stiffeners, 2 the
// corrugation lines, any other none; GridOfBulkheadType takes the
// bulkhead's type.
void ComputeBulkheadCells(const BulkheadRecord& bulkhead, BhaCellGrid& grid, int kind = GridOfBulkheadType);

} // namespace Septrule::CCells
