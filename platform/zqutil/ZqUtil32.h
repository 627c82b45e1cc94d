#pragma once
// ZqUtil32, the maker's utility library, as the section suite calls it.
// Reals are singles, coordinates and tolerances in metres; truths are bool.
//
// Angles are in radians from the +Y axis towards +Z, in [0, 2 pi). An arc
// runs from its first point to its second around a centre on the left of the
// chord for a positive radius (counter-clockwise) and on the right for a
// negative one; it is never more than half a circle.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZqUtil32 {
// Plane geometry.
float Distance(float y1, float z1, float y2, float z2);
bool IsSamePoint(float y1, float z1, float y2, float z2, float tol);
// The point (y, z) lies within `tol` of the segment a-b.
bool IsPointInSegment(float ya, float za, float yb, float zb, float y, float z, float tol);
bool InSegment(float ya, float za, float yb, float zb, float y, float z, float tol);
// The segments a-b and c-d cross or touch, each taken `tol` longer at both
// ends; segments in line never cross.
bool SegmentIntersection(float ya, float za, float yb, float zb, float yc, float zc, float yd, float zd, float tol);
// The same, writing the crossing of the two lines to (y, z) when they meet;
// (y, z) are left as they were otherwise.
bool SegmentIntersection(float ya, float za, float yb, float zb, float yc, float zc, float yd, float zd, float& y, float& z, float tol);
bool IsPointInArc(float yc, float zc, float y1, float z1, float y2, float z2, float r, float y, float z, float tol);
float AngleInCircle(float yc, float zc, float y, float z);
// Length of the arc of radius |r| between two angles (the shorter way).
float ArcLength(float a1, float a2, float r);
// Centre and end angles of the arc from point 1 to point 2 of signed radius
// r; false when there is none (coincident points, radius below half the
// chord).
bool ComputeArc(float y1, float z1, float y2, float z2, float r, float& yc, float& zc, float& a1, float& a2);
// The circle of radius |r| tangent to the lines a-t and t-b in the corner
// at t: centre, tangent point on a-t (1) and on t-b (2), their angles; false
// when the lines are in line or fold back on each other.
bool ComputeRound(float ya, float za, float yt, float zt, float yb, float zb, float r, float& yc, float& zc, float& y1, float& z1,
                  float& y2, float& z2, float& a1, float& a2);
// Where the segment (or the arc) crosses Y = y (kind 1, giving z) or Z = z
// (kind 2, giving y); true when the crossing lies on the piece. A segment
// lying on the line takes its first point's other coordinate. The segment
// cut takes any kind other than 1 as the level Z = z; the arc cut knows
// kinds 1 and 2 only.
bool SegmentCut(float y1, float z1, float y2, float z2, int kind, float& y, float& z, float tol);
bool ArcCut(float yc, float zc, float y1, float z1, float y2, float z2, float r, int kind, float& y, float& z, float tol);
// The line a.Y + b.Z + c = 0 through two points, (a, b) a unit vector; all
// three 0 for coincident points.
void GeneralLine(float y1, float z1, float y2, float z2, float& a, float& b, float& c);
// Foot of the perpendicular from (y, z) on the line.
void OrthoPoint(float a, float b, float c, float y, float z, float& yo, float& zo);

// Arrays: the suite's dynamic arrays are vectors indexed from 0, not
// dimensioned while empty. The records keep element 0 unused and count their
// items from 1, so the upper bound is also their item count.
template <class T> int ZqUBound(const std::vector<T>& array)
{
  return array.empty() ? 0 : static_cast<int>(array.size()) - 1;
}
// A two-dimensional array is a vector of rows. Dimension 1 is the rows'
// upper bound, dimension 2 the upper bound of the longest row (a row left
// empty, like the unused row 0, does not shorten it); 0 for an array without
// elements and for any other dimension.
template <class T> int ZqUBoundMat(const std::vector<std::vector<T>>& array, int dimension)
{
  if (dimension == 1)
    return ZqUBound(array);
  if (dimension != 2)
    return 0;
  int bound = 0;
  for (const std::vector<T>& row : array)
    if (ZqUBound(row) > bound)
      bound = ZqUBound(row);
  return bound;
}
template <class T> bool IsDimArray(const std::vector<T>& array)
{
  return !array.empty();
}
template <class T> bool NotDim(const std::vector<T>& array)
{
  return array.empty();
}
// The index is taken whole (32 bits), so that a large one is never wrapped
// into the bounds.
template <class T> bool InBounds(const std::vector<T>& array, std::int32_t index)
{
  return index >= 0 && static_cast<std::size_t>(index) < array.size();
}
// Puts an empty element at `index`, the elements from there on moving up by
// one. An index beyond the end grows the array with empty elements up to it
// (an item 1 inserted into an undimensioned list gets its unused element 0);
// a negative index changes nothing.
template <class T> void InsertElement(std::vector<T>& array, std::int32_t index)
{
  if (index < 0)
    return;
  const auto at = static_cast<std::size_t>(index);
  if (at >= array.size())
    array.resize(at + 1);
  else
    array.insert(array.begin() + static_cast<std::ptrdiff_t>(at), T{});
}
// Takes out the element at `index`, the elements behind it moving down by
// one; false, the array unchanged, for an index outside the bounds. Removing
// the last item of a list leaves its unused element 0 in place.
template <class T> bool RemoveElement(std::vector<T>& array, std::int32_t index)
{
  if (!InBounds(array, index))
    return false;
  array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

// The numbers of a line, separated by blanks, tabs, commas or semicolons, up
// to the first word that is not a number or `capacity` numbers; they go to
// values[0], values[1] ... and the rest of `values` is left as it was.
// Returns their count. A marker line ("------ MAIN ------") holds none.
int GetValsC(std::string_view line, double* values, int capacity);

// A new unique identifier, "{8-4-4-4-12 hexadecimal digits}".
std::string GenerateID();
// The user's login name; empty when the system has none.
std::string LoginName();
float GetZqUtilVersion();
} // namespace ZqUtil32
