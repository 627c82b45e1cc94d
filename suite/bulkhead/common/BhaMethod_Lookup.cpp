/*
 * Answers geometric and material questions about a finished bulkhead: where a line cuts a polygon,
 * whether a point belongs to it, which strake covers a point and which material a stiffener span
 * has. The functions read the records without changing them and share one tolerance of 0.001.
 * Lists count from 1, and lookupLast gives 0 for an empty one, so loops up to it do not run.
 */
#include "BhaMethod.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float LookupTolerance = 0.001f;
constexpr std::int32_t LookupByY = 1;

int lookupLast(const auto& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

const CorrugationPoint& pointAt(const BhaMethod::Polygon& polygon, int i)
{
  return polygon[static_cast<std::size_t>(i)];
}
} // namespace

bool BhaMethod::CutPolygon(const Polygon& polygon, float value, std::int32_t kind, std::vector<float>& cuts)
{
  cuts.clear();
  const int n = lookupLast(polygon);
  if (n < 1)
    return false;
  for (int k = 1; k <= n; ++k) {
    const CorrugationPoint& a = pointAt(polygon, k);
    // The last point is joined back to the first, so callers need not repeat it.
    const CorrugationPoint& b = pointAt(polygon, k == n ? 1 : k + 1);
    // Both start at the line's value; the coordinate across the line is the one kept as the cut.
    float y = value, z = value;
    if (ZqUtil32::SegmentCut(a.Y, a.Z, b.Y, b.Z, kind, y, z, LookupTolerance))
      cuts.push_back(kind == LookupByY ? z : y);
  }
  std::sort(cuts.begin(), cuts.end());
  return !cuts.empty();
}

bool BhaMethod::IsPointInOrOnPolygon(const Polygon& polygon, float y, float z)
{
  const int n = lookupLast(polygon);
  if (n < 1)
    return false;
  // A ray from the point to far below left; a crossing at an edge's end is
  // counted with the next edge, where it is that edge's start.
  constexpr float Far = -100000.0f;
  int count = 0;
  for (int k = 1; k <= n; ++k) {
    const CorrugationPoint& a = pointAt(polygon, k);
    const CorrugationPoint& b = pointAt(polygon, k == n ? 1 : k + 1);
    // The boundary is settled before any counting, so an edge point does not depend on the parity
    // below.
    if (ZqUtil32::IsPointInSegment(a.Y, a.Z, b.Y, b.Z, y, z, LookupTolerance))
      return true;
    float yc = 0.0f, zc = 0.0f;
    if (ZqUtil32::SegmentIntersection(a.Y, a.Z, b.Y, b.Z, y, z, Far, Far, yc, zc, LookupTolerance) &&
        !ZqUtil32::IsSamePoint(yc, zc, b.Y, b.Z, LookupTolerance))
      ++count;
  }
  // An odd count means inside. In the square (0, 0) to (2, 2), the ray from (1, 1) leaves through
  // the corner (0, 0), which counts only for the edge starting there: one crossing.
  return count % 2 == 1;
}

bool BhaMethod::FindStrakeAt(const BulkheadRecord& bulkhead, float y, float z, int& band, int& strake)
{
  band = 0;
  strake = 0;
  const int bands = lookupLast(bulkhead.Bands);
  if (bands < 1)
    return false;
  bool found = true;
  // The last band is the fallback. With tops at 2 and 5, z = 2.0005 still takes band 1, while z =
  // 6 takes band 2 and the answer is false.
  band = bands;
  for (int b = 1; b <= bands; ++b)
    if (bulkhead.Bands[static_cast<std::size_t>(b)].z >= z - LookupTolerance) {
      band = b;
      break;
    }
  if (band == bands && bulkhead.Bands[static_cast<std::size_t>(bands)].z < z - LookupTolerance)
    found = false;
  const std::vector<BhaStrakeRecord>& strakes = bulkhead.Bands[static_cast<std::size_t>(band)].Strakes;
  const int count = lookupLast(strakes);
  // A band without strakes leaves the band number set and the strake 0.
  if (count < 1)
    return false;
  strake = count;
  for (int s = 1; s <= count; ++s)
    if (strakes[static_cast<std::size_t>(s)].y >= y - LookupTolerance) {
      strake = s;
      // A matching strake does not make up for a point above the last band, so the band's verdict
      // is returned.
      return found;
    }
  return false;
}

std::int16_t BhaMethod::SpanMaterial(int span, const SecondaryStiffRecord& stiffener)
{
  // A span number outside the list falls back to the stiffener's material instead of being read.
  const bool ownSpan = span >= 1 && span <= lookupLast(stiffener.Spans);
  if (ownSpan && stiffener.Spans[static_cast<std::size_t>(span)].OwnScant != SuiteFalse)
    return stiffener.Spans[static_cast<std::size_t>(span)].Material;
  return stiffener.Material;
}
