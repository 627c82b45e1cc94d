/*
 * Cuts a bulkhead's outline into the cells of a grid and measures each one. ComputeBulkheadCells
 * gathers y and z levels from the box, the primary members and the stiffeners or corrugation
 * lines, sorts them, and then runs the steps on the shared grid. Their order matters: contours
 * need the final levels, load points and dimensions need the contours, and the corrugation
 * correction scales dimensions already found. Records and polygons count from 1 with element 0
 * unused, while levels count from 0, so column i lies between levels i - 1 and i.
 */
#include "CCells.h"

#include "BhaMethod.h"
#include "MHyperShared.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Septrule::CCells {
namespace {
// The one length below which two levels are the same, a cell is too thin to exist and a
// corrugation offset counts as zero.
constexpr float Tolerance = 0.001f;
// The coordinate that is held or bounded: ByY clips between two y values or cuts along a line of
// constant y, ByZ does the same for z.
constexpr std::int32_t ByY = 1, ByZ = 2;

// The highest index of a list that counts from 1. An empty list and one with only the unused
// element 0 both give 0, so loops from 1 do not run.
int lastOf(const auto& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// Both ends belong to the range, so a member exactly on the edge of the box is accepted and
// AddLevel then drops it as a duplicate.
bool within(float value, float low, float high)
{
  return value >= low && value <= high;
}

// Closed but with ends that do not meet: the outline runs from the centre
// line to the centre line, its mirror image being the other half.
bool isHalfOutline(const BulkheadRecord& bulkhead)
{
  return bulkhead.ClosedOnCL != SuiteFalse && bulkhead.EndsCoincide == SuiteFalse;
}

// A sign of -1 mirrors the node about the centre line, which supplies the other half of a half
// outline.
CorrugationPoint nodePoint(const NodeRecord& node, float sign = 1.0f)
{
  return {sign * node.y, node.z, 0.0f};
}
} // namespace
} // namespace Septrule::CCells

void Septrule::CCells::ComputeAllCells(const BhaRecord& bha, BhaResults& results)
{
  const int count = lastOf(bha.Bulkheads);
  // One more than the number of bulkheads, so that the grid of bulkhead b sits at index b.
  results.Cells.assign(static_cast<std::size_t>(count) + 1, BhaCellGrid{});
  for (int b = 1; b <= count; ++b) {
    MHyperShared::SetStatusText("Compute cells on bulkhead " + std::to_string(b));
    ComputeBulkheadCells(bha.Bulkheads[static_cast<std::size_t>(b)], results.Cells[static_cast<std::size_t>(b)]);
  }
}

void Septrule::CCells::AddLevel(std::vector<float>& list, float value)
{
  // The first value stays and a near one is dropped: with 2.0 in the list, 2.0005 is not added.
  // That prevents columns or rows of almost no width. The list is left unsorted.
  for (const float level : list)
    if (std::fabs(level - value) < Tolerance)
      return;
  list.push_back(value);
}

void Septrule::CCells::ComputeBulkheadCells(const BulkheadRecord& bulkhead, BhaCellGrid& grid, int kind)
{
  // The type is resolved here, once; CorrectCorrugationCells gets the resolved kind and would do
  // nothing for GridOfBulkheadType.
  if (kind == GridOfBulkheadType)
    kind = bulkhead.Type;
  grid = BhaCellGrid{};
  // An active stool replaces the box's lower or upper limit, so the grid covers only the plating
  // between the stools. The box holds y and z minima at 1 and 2, maxima at 4 and 5.
  const float zLow = bulkhead.Stool1On != SuiteFalse ? bulkhead.Stool1Z : bulkhead.Box[2];
  const float zHigh = bulkhead.Stool2On != SuiteFalse ? bulkhead.Stool2Z : bulkhead.Box[5];
  const float yMin = bulkhead.Box[1], yMax = bulkhead.Box[4];

  AddLevel(grid.LevelsY, yMin);
  AddLevel(grid.LevelsY, yMax);
  AddLevel(grid.LevelsZ, zLow);
  AddLevel(grid.LevelsZ, zHigh);

  // Whether no member or line lies on the centre line: a half outline's
  // first column then straddles it.
  bool centreLineFree = true;
  for (int m = 1; m <= lastOf(bulkhead.Members); ++m) {
    const PrimaryMemberRecord& member = bulkhead.Members[static_cast<std::size_t>(m)];
    // HV 1 marks a vertical member, which gives a y level, and HV 0 a horizontal one, which gives
    // a z level; other values add nothing.
    if (member.HV == 1) {
      // Tested before the range check, so a centre line member counts even if the box does not
      // reach it.
      if (member.Pos == 0.0f)
        centreLineFree = false;
      if (within(member.Pos, yMin, yMax))
        AddLevel(grid.LevelsY, member.Pos);
    } else if (member.HV == 0) {
      if (within(member.Pos, zLow, zHigh))
        AddLevel(grid.LevelsZ, member.Pos);
    }
  }

  std::vector<float> lines;
  // Kinds 0 and 1 use the stiffeners, 2 the corrugation lines; with any other kind only the box
  // and the primary members divide the plating.
  if (kind == 0 || kind == 1) {
    for (int s = 1; s <= lastOf(bulkhead.Stiffeners); ++s)
      lines.push_back(bulkhead.Stiffeners[static_cast<std::size_t>(s)].Pos);
  } else if (kind == 2) {
    for (int c = 1; c <= lastOf(bulkhead.Corrugations); ++c)
      lines.push_back(bulkhead.Corrugations[static_cast<std::size_t>(c)].Y);
  }
  for (const float position : lines) {
    // The direction is the bulkhead's, shared by all its lines, unlike the primary members, which
    // each have their own.
    if (bulkhead.HV == 1) {
      if (position == 0.0f)
        centreLineFree = false;
      if (within(position, yMin, yMax))
        AddLevel(grid.LevelsY, position);
    } else if (bulkhead.HV == 0) {
      if (within(position, zLow, zHigh))
        AddLevel(grid.LevelsZ, position);
    }
  }

  // The steps below take neighbouring levels as the two sides of a column or row, so both lists
  // must ascend.
  std::sort(grid.LevelsY.begin(), grid.LevelsY.end());
  std::sort(grid.LevelsZ.begin(), grid.LevelsZ.end());

  const bool half = isHalfOutline(bulkhead);
  // With levels 0, 0.8 and 1.6 the first becomes -0.8, and column 1 spans the whole 1.6 wide panel
  // across the centre line rather than half of it. A member or line at y = 0 really divides the
  // panel, so the level then stays.
  if (half && centreLineFree && grid.upperY() >= 1)
    grid.LevelsY[0] = -grid.LevelsY[1];

  // Has to wait until no more levels are added, since the cells are addressed by them from here
  // on.
  grid.dimensionCells();
  BuildCellContours(grid, bulkhead);
  ComputeLoadPoints(grid);
  CorrectCorrugationCells(grid, bulkhead, kind);

  // Later steps see the grid on the half bulkhead; the first column keeps
  // the contour and dimensions of the whole straddling panel.
  if (half && !grid.LevelsY.empty())
    grid.LevelsY[0] = 0.0f;
}

// Clips in two stages: the outline to the column between two y levels, then that strip to each row
// between two z levels. The strip is thus built once per column and reused for all its rows.
void Septrule::CCells::BuildCellContours(BhaCellGrid& grid, const BulkheadRecord& bulkhead)
{
  const int n = lastOf(bulkhead.Outline);
  const bool half = isHalfOutline(bulkhead);
  const auto node = [&bulkhead](int k) -> const NodeRecord& { return bulkhead.Outline[static_cast<std::size_t>(k)]; };
  for (int i = 1; i <= grid.upperY(); ++i) {
    const float left = grid.LevelsY[static_cast<std::size_t>(i) - 1], right = grid.LevelsY[static_cast<std::size_t>(i)];
    BhaMethod::Polygon strip;
    // Goes along the nodes from 1 to n, then back along their mirror images from n to 1. With
    // three nodes the segments are 1-2, 2-3, 3'-2', 2'-1'; the ends on the centre line meet their
    // own images and need no segment.
    if (half) {
      for (int k = 2; k <= n; ++k)
        BhaMethod::ClipSegmentToStrip(strip, left, right, nodePoint(node(k - 1)), nodePoint(node(k)), ByY);
      for (int k = n - 1; k >= 1; --k)
        BhaMethod::ClipSegmentToStrip(strip, left, right, nodePoint(node(k + 1), -1.0f), nodePoint(node(k), -1.0f), ByY);
    } else {
      // The extra step k = n + 1 runs from the last node back to the first and closes the outline.
      for (int k = 2; k <= n + 1; ++k)
        BhaMethod::ClipSegmentToStrip(strip, left, right, nodePoint(node(k - 1)), nodePoint(node(k == n + 1 ? 1 : k)), ByY);
    }
    const int m = lastOf(strip);
    for (int j = 1; j <= grid.upperZ(); ++j) {
      BhaCell& cell = grid.cell(i, j);
      cell.Contour.clear();
      const float bottom = grid.LevelsZ[static_cast<std::size_t>(j) - 1], top = grid.LevelsZ[static_cast<std::size_t>(j)];
      // The strip is closed the same way, from point m back to point 1. If the outline misses the
      // column, m is 0, the contour stays empty and the cell does not exist.
      for (int k = 2; k <= m + 1; ++k)
        BhaMethod::ClipSegmentToStrip(cell.Contour, bottom, top, strip[static_cast<std::size_t>(k) - 1],
                                      strip[static_cast<std::size_t>(k == m + 1 ? 1 : k)], ByZ);
      cell.Exists = IsRealCell(cell.Contour);
    }
  }
}

// Judges by the extents of the polygon in y and z, not by its area, and so drops the slivers left
// where the outline only touches a rectangle.
bool Septrule::CCells::IsRealCell(const std::vector<CorrugationPoint>& polygon)
{
  const int n = lastOf(polygon);
  if (n < 1)
    return false;
  float yMin = polygon[1].Y, yMax = polygon[1].Y, zMin = polygon[1].Z, zMax = polygon[1].Z;
  for (int k = 2; k <= n; ++k) {
    const CorrugationPoint& p = polygon[static_cast<std::size_t>(k)];
    yMin = std::min(yMin, p.Y);
    yMax = std::max(yMax, p.Y);
    zMin = std::min(zMin, p.Z);
    zMax = std::max(zMax, p.Z);
  }
  return !(std::fabs(zMax - zMin) < Tolerance || std::fabs(yMax - yMin) < Tolerance);
}

void Septrule::CCells::ComputeLoadPoints(BhaCellGrid& grid)
{
  for (int i = 1; i <= grid.upperY(); ++i)
    for (int j = 1; j <= grid.upperZ(); ++j) {
      BhaCell& cell = grid.cell(i, j);
      // Existing cells have at least one contour point, which is what makes the reads of
      // Contour[1] below valid.
      if (!cell.Exists)
        continue;
      ComputeCellDimensions(grid, i, j);
      // Takes distances from the centre line, so points on the mirrored side compare like their
      // images.
      cell.RefY = std::fabs(cell.Contour[1].Y);
      cell.RefZ = cell.Contour[1].Z;
      for (int k = 2; k <= lastOf(cell.Contour); ++k) {
        const CorrugationPoint& p = cell.Contour[static_cast<std::size_t>(k)];
        // At equal height the point nearer the centre line wins: (3, 5), (2, 5) and (4, 6) give
        // RefZ 5 and RefY 2. A lower point replaces both values, whatever its distance.
        if (p.Z == cell.RefZ) {
          cell.RefY = std::min(cell.RefY, std::fabs(p.Y));
        } else if (p.Z < cell.RefZ) {
          cell.RefZ = p.Z;
          cell.RefY = std::fabs(p.Y);
        }
      }
    }
}

namespace Septrule::CCells {
namespace {
// The longest run of plating along the lines through the contour's points:
// kind 2 horizontal lines (runs in y), kind 1 vertical ones (runs in z). The
// search stops once a run spans the grid interval.
float longestRun(const BhaMethod::Polygon& contour, std::int32_t kind, float interval)
{
  float longest = 0.0f;
  std::vector<float> cuts;
  for (int k = 1; k <= lastOf(contour); ++k) {
    const CorrugationPoint& point = contour[static_cast<std::size_t>(k)];
    const float level = kind == ByZ ? point.Z : point.Y;
    // The distance between the outer cuts is the most any run on this line can reach, so a line
    // that cannot beat the longest run is skipped.
    if (!BhaMethod::CutPolygon(contour, level, kind, cuts) || cuts.back() - cuts.front() <= longest)
      continue;
    float start = cuts[0];
    for (std::size_t p = 1; p < cuts.size(); ++p) {
      // The middle of each pair of cuts tells plating from a gap. Cuts at 0, 2, 3 and 5 with a gap
      // from 2 to 3 give runs of 2 and 2; without the gap the start stays at 0 and the run grows
      // to 5.
      const float middle = 0.5f * (cuts[p - 1] + cuts[p]);
      const bool inside =
          kind == ByZ ? BhaMethod::IsPointInOrOnPolygon(contour, middle, level) : BhaMethod::IsPointInOrOnPolygon(contour, level, middle);
      if (inside)
        longest = std::max(longest, cuts[p] - start);
      else
        start = cuts[p];
    }
    // The contour was clipped to this interval, so no later line can give a longer run.
    if (std::fabs(longest - interval) < Tolerance)
      break;
  }
  return longest;
}
} // namespace
} // namespace Septrule::CCells

void Septrule::CCells::ComputeCellDimensions(BhaCellGrid& grid, int i, int j)
{
  BhaCell& cell = grid.cell(i, j);
  const float dY = grid.LevelsY[static_cast<std::size_t>(i)] - grid.LevelsY[static_cast<std::size_t>(i) - 1];
  const float dZ = grid.LevelsZ[static_cast<std::size_t>(j)] - grid.LevelsZ[static_cast<std::size_t>(j) - 1];
  // A breadth is measured along lines of constant z, hence ByZ with the y interval; the height
  // takes the opposite pair.
  cell.Breadth = longestRun(cell.Contour, ByZ, dY);
  cell.Height = longestRun(cell.Contour, ByY, dZ);
}

void Septrule::CCells::CorrectCorrugationCells(BhaCellGrid& grid, const BulkheadRecord& bulkhead, int kind)
{
  if (kind != 2)
    return;
  const bool vertical = bulkhead.HV == 1;
  if (!vertical && bulkhead.HV != 0)
    return;
  // The run of the web across the corrugation, seen in the bulkhead's plane, with CorrD as its
  // depth.
  const float c = bulkhead.CorrS1 - bulkhead.CorrA;
  // Without a web run across the corrugation the slope is undefined: the
  // cells keep their plane dimensions rather than an infinite factor.
  if (std::fabs(c) < Tolerance)
    return;
  // Ratio of the web's true length to its projection: a depth of 0.4 over a run of 0.3 gives 0.5 /
  // 0.3, so a cell 0.3 wide becomes 0.5.
  const float factor = std::sqrt(bulkhead.CorrD * bulkhead.CorrD + c * c) / std::fabs(c);
  // Webs are every second interval between lines. With CorrStart at zero they are the even ones,
  // otherwise the odd ones.
  const int parity = std::fabs(bulkhead.CorrStart) < Tolerance ? 0 : 1;
  const int lines = lastOf(bulkhead.Corrugations);
  for (int i = 1; i <= grid.upperY(); ++i)
    for (int j = 1; j <= grid.upperZ(); ++j) {
      BhaCell& cell = grid.cell(i, j);
      if (!cell.Exists)
        continue;
      const std::vector<CorrugationPoint>& contour = cell.Contour;
      // A midpoint of the contour inside the cell and off the lines' own
      // direction tells which corrugation interval the cell lies in; a cell
      // without one is placed by its first point.
      float test = vertical ? contour[1].Y : contour[1].Z;
      for (int k = 2; k <= lastOf(contour); ++k) {
        const CorrugationPoint& a = contour[1];
        const CorrugationPoint& b = contour[static_cast<std::size_t>(k)];
        const float spread = vertical ? std::fabs(a.Y - b.Y) : std::fabs(a.Z - b.Z);
        const float y = 0.5f * (a.Y + b.Y), z = 0.5f * (a.Z + b.Z);
        if (spread >= Tolerance && BhaMethod::IsPointInOrOnPolygon(contour, y, z)) {
          test = vertical ? y : z;
          break;
        }
      }
      for (int k = 1; k < lines; ++k) {
        const float a = bulkhead.Corrugations[static_cast<std::size_t>(k)].Y;
        const float b = bulkhead.Corrugations[static_cast<std::size_t>(k) + 1].Y;
        // A test value on a line lies in both neighbouring intervals, and the parity then picks
        // the web. Minimum and maximum allow lines listed in either direction, and leaving the
        // loop applies the factor only once.
        if (within(test, std::min(a, b), std::max(a, b)) && k % 2 == parity) {
          if (vertical)
            cell.Breadth *= factor;
          else
            cell.Height *= factor;
          break;
        }
      }
    }
}
