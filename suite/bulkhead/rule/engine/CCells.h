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

// The steps of a grid, in the order ComputeBulkheadCells runs them.

// Appends the value unless the list holds one within 0.001.
void AddLevel(std::vector<float>& list, float value);
// The plating of every rectangle of the grid, and whether it is a cell.
void BuildCellContours(BhaCellGrid& grid, const BulkheadRecord& bulkhead);
// Dimensions and load point (the lowest point, the nearest to the centre
// line among equals) of every existing cell.
void ComputeLoadPoints(BhaCellGrid& grid);
// The longest horizontal run of plating through a vertex of the cell
// (Breadth) and the longest vertical one (Height).
void ComputeCellDimensions(BhaCellGrid& grid, int i, int j);
// A polygon with points whose extent is not zero in y nor in z.
bool IsRealCell(const std::vector<CorrugationPoint>& polygon);
// On a corrugated bulkhead (kind 2) the cells on the webs of the
// corrugations measure along the web: their breadth (vertical
// corrugations) or height (horizontal ones) is enlarged by the web's slope.
void CorrectCorrugationCells(BhaCellGrid& grid, const BulkheadRecord& bulkhead, int kind);

} // namespace Septrule::CCells
