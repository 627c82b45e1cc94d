/*
 * Finds what lies under a point of the drawing. HitTest walks the bulkheads, current one first,
 * and hitBulkhead runs the single tests on each in a fixed order; the first test that answers ends
 * the search, so order decides between overlapping objects. Within a test the lowest index within
 * tolerance wins, not the nearest object. The single tests write their indices only on a hit,
 * which is why HitTest clears its outputs first.
 */
#include "BhaMethod.h"
#include "GrKesp_Geometry.h"

#include <cmath>
#include <exception>

namespace {
// Distance from the point to the segment (y1, z1)-(y2, z2).
float distanceToSegment(float y, float z, float y1, float z1, float y2, float z2)
{
  const float dy = y2 - y1, dz = z2 - z1;
  const float length2 = dy * dy + dz * dz;
  // A segment of no length takes t = 0, which avoids the division by zero and gives the distance
  // to its first point.
  float t = length2 > 0.0f ? ((y - y1) * dy + (z - z1) * dz) / length2 : 0.0f;
  // Clamping keeps the foot of the perpendicular on the segment: for (0, 0)-(4, 0) and the point
  // (6, 0), t = 1.5 becomes 1 and the distance is 2.
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  return std::hypot(y - (y1 + t * dy), z - (z1 + t * dz));
}

// Display modes of the result views, where a strake is looked for first.
bool isResultView(std::int32_t displayMode)
{
  return displayMode == 6 || displayMode == 8;
}

std::int32_t hitBulkhead(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, std::int16_t& index2, float tolerance,
                         std::int32_t mask, std::int32_t displayMode)
{
  using namespace BhaMethod;
  // The outline goes first, so near an edge it wins over a member or stiffener that ends there.
  if (const std::int32_t kind = HitOutline(bulkhead, y, z, index1, tolerance, mask))
    return kind;
  // In the result views a strake takes precedence over the members and stiffeners drawn across it,
  // but only when the mask asks for strakes.
  if (isResultView(displayMode) && (mask & HitStrakes))
    if (const std::int32_t kind = HitStrake(bulkhead, y, z, index1, index2, mask))
      return kind;
  if (mask & HitMembers)
    if (const std::int32_t kind = HitPrimaryMember(bulkhead, y, z, index1, tolerance))
      return kind;
  if (mask & HitStiffeners)
    if (const std::int32_t kind = HitStiffener(bulkhead, y, z, index1, index2, tolerance))
      return kind;
  // Strakes cover whole areas, so elsewhere they come last and leave the thinner objects a chance.
  // Mode 6 ends without this test, so with the strake bit off its plating gives no hit.
  if (displayMode != 6)
    return HitStrake(bulkhead, y, z, index1, index2, mask);
  return HitNothing;
}
} // namespace

bool BhaMethod::IsPointInPolygon(const Polygon& polygon, float y, float z)
{
  const std::size_t n = polygon.empty() ? 0 : polygon.size() - 1;
  if (n < 3)
    return false;
  bool inside = false;
  // Starting j at n makes the closing edge, from the last point to the first, the first one
  // tested.
  for (std::size_t i = 1, j = n; i <= n; j = i++) {
    const CorrugationPoint& a = polygon[i];
    const CorrugationPoint& b = polygon[j];
    // One end must be above z and the other not, so a corner shared by two edges is not counted
    // twice and a horizontal edge never reaches the division. For the square (0, 0) to (2, 2) and
    // the point (1, 1), only the edge at y = 2 lies beyond the point, and one flip means inside.
    if ((a.Z > z) != (b.Z > z) && y < (b.Y - a.Y) * (z - a.Z) / (b.Z - a.Z) + a.Y)
      inside = !inside;
  }
  return inside;
}

std::int32_t BhaMethod::HitOutline(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, float tolerance,
                                   std::int32_t mask)
{
  // Nodes are tested before segments, since a point close to a node is also close to the segments
  // that meet there.
  if (mask & HitNodes)
    for (std::size_t i = 1; i < bulkhead.Outline.size(); ++i)
      if (std::hypot(bulkhead.Outline[i].y - y, bulkhead.Outline[i].z - z) <= tolerance) {
        index1 = static_cast<std::int16_t>(i);
        return HitNode;
      }
  // An outline holding no node has no segment to look for.
  if (bulkhead.Outline.size() < 2)
    return HitNothing;
  float s = 0.0f;
  std::int16_t piece = 0;
  if (GrKesp::YZToSBhead(bulkhead, y, z, s, &piece, tolerance)) {
    index1 = piece;
    return HitOutlineSegment;
  }
  return HitNothing;
}

std::int32_t BhaMethod::HitPrimaryMember(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, float tolerance)
{
  for (std::size_t i = 1; i < bulkhead.Members.size(); ++i) {
    const PrimaryMemberRecord& member = bulkhead.Members[i];
    // A member whose extremities are not computed has no segment to hit.
    if (member.Ends.size() < 2)
      continue;
    float y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    GrKesp::PrimarySegment(member, y1, z1, y2, z2);
    if (distanceToSegment(y, z, y1, z1, y2, z2) <= tolerance) {
      index1 = static_cast<std::int16_t>(i);
      return HitMemberKind;
    }
  }
  return HitNothing;
}

std::int32_t BhaMethod::HitStiffener(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, std::int16_t& index2,
                                     float tolerance)
{
  for (std::size_t i = 1; i < bulkhead.Stiffeners.size(); ++i) {
    const SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[i];
    // Span j runs between extremities j and j + 1: never ask for one the
    // extremities do not hold.
    for (std::size_t j = 1; j < stiffener.Spans.size() && j + 1 < stiffener.Ends.size(); ++j) {
      float y1 = 0, z1 = 0, y2 = 0, z2 = 0;
      GrKesp::SecondarySegment(stiffener, bulkhead.HV, y1, z1, y2, z2, static_cast<std::int16_t>(j));
      if (distanceToSegment(y, z, y1, z1, y2, z2) <= tolerance) {
        index1 = static_cast<std::int16_t>(i);
        // The second index is the bay stored in the span, not the span's own number j.
        index2 = stiffener.Spans[j].Level;
        return HitStiffenerKind;
      }
    }
  }
  return HitNothing;
}

std::int32_t BhaMethod::HitStrake(const BulkheadRecord& bulkhead, float y, float z, std::int16_t& index1, std::int16_t& index2,
                                  std::int32_t mask)
{
  for (std::size_t b = 1; b < bulkhead.Bands.size(); ++b) {
    const StrakeBandRecord& band = bulkhead.Bands[b];
    for (std::size_t s = 1; s < band.Strakes.size(); ++s) {
      if (!IsPointInPolygon(band.Strakes[s].Contour, y, z))
        continue;
      if (mask & HitStrakes) {
        index1 = static_cast<std::int16_t>(b);
        index2 = static_cast<std::int16_t>(s);
        return HitStrakeKind;
      }
      // With the strake bit off, the plating stands for the bulkhead as a whole, so the strake's
      // own numbers are not passed on.
      index1 = 1;
      index2 = 0;
      return HitOutlineSegment;
    }
  }
  return HitNothing;
}

std::int32_t BhaMethod::HitTest(const BhaRecord& bha, float y, float z, std::int16_t& bulkhead, std::int16_t& index1, std::int16_t& index2,
                                float tolerance, std::int32_t mask, std::int32_t displayMode)
{
  bulkhead = 0;
  index1 = 0;
  index2 = 0;
  const std::int32_t count = bha.Bulkheads.empty() ? 0 : static_cast<std::int32_t>(bha.Bulkheads.size()) - 1;
  // A current index beyond the list (a stale one) counts as none.
  const std::int32_t current = bha.CurBulkhead >= 1 && bha.CurBulkhead <= count ? bha.CurBulkhead : 0;
  try {
    // Turn 0 is the current bulkhead and the later turns are the list in order, leaving out the
    // current one: with three bulkheads and 2 current, the order is 2, 1, 3.
    for (std::int32_t turn = 0; turn <= count; ++turn) {
      const std::int32_t b = turn == 0 ? current : turn;
      if (b == 0 || (turn > 0 && b == current))
        continue;
      // Fresh indices for each bulkhead; the caller's are written only once a hit is certain, so a
      // miss or an exception leaves them 0.
      std::int16_t i1 = 0, i2 = 0;
      if (const std::int32_t kind = hitBulkhead(bha.Bulkheads[static_cast<std::size_t>(b)], y, z, i1, i2, tolerance, mask, displayMode)) {
        bulkhead = static_cast<std::int16_t>(b);
        index1 = i1;
        index2 = i2;
        return kind;
      }
    }
  } catch (const std::exception&) {
    // A failure while testing is no hit.
  }
  return HitNothing;
}
