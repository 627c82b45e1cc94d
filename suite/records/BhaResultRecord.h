#pragma once
// The results of the bulkhead calculation that the library draws over a
// bulkhead arrangement: per bulkhead the cell grid of its plating and, per
// strake, the result of each cell. Lists follow SectionRecord.h: element 0
// unused, items 1..n.

#include "SectionRecord.h"

#include <cstdint>
#include <vector>

// A cell of a bulkhead's grid: whether it is shown and its outline.
struct BhaCellPolygon
{
  std::int16_t Shown = SuiteFalse;
  std::vector<CorrugationPoint> Contour; // 1..n

  bool operator==(const BhaCellPolygon&) const = default;
};

// The cell grid of one bulkhead. The cell of column c and row r is polygon
// (r - 1) x column count + c.
struct BhaCellGrid
{
  std::vector<float> Columns; // 1..n; n is the column count
  float Further = 0.0f;
  std::vector<BhaCellPolygon> Polygons; // 1..n

  bool operator==(const BhaCellGrid&) const = default;
};

struct BhaCellResult
{
  std::int16_t Column = 0, Row = 0;
  float Value = 0.0f;

  bool operator==(const BhaCellResult&) const = default;
};

// The cells of one strake, found by the strake's number.
struct BhaStrakeCells
{
  std::int16_t CurCell = 0;
  std::vector<BhaCellResult> Cells; // 1..n

  bool operator==(const BhaStrakeCells&) const = default;
};

struct BhaBulkheadCells
{
  std::vector<BhaStrakeCells> Strakes; // 1..n, by strake number

  bool operator==(const BhaBulkheadCells&) const = default;
};

struct BhaResults
{
  std::vector<BhaCellGrid> Grids;       // 1..n, one per bulkhead
  std::vector<BhaBulkheadCells> Cells;  // 1..n, one per bulkhead

  bool operator==(const BhaResults&) const = default;
};
