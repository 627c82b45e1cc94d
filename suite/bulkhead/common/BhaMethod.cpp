/*
 * Derives the geometry of each bulkhead from its outline nodes and entered positions: bounding
 * box, member and stiffener extents, bays, strake contours, compartment defaults and corrugation
 * lines. ComputeGeometry drives the sequence, and the steps pass their results on through the
 * BulkheadRecord, so a step may only run once the fields it reads are filled. Lines are first cut
 * to the outline and then split where primary members cross them, while strakes come from clipping
 * the flattened outline to strips. Problems are reported and the calculation carries on, often
 * with a corrected value.
 */
#include "BhaMethod.h"

#include "BhaConstantes.h"
#include "GrKesp_Geometry.h"
#include "MCCComp.h"
#include "MHyperShared.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float Tolerance = 0.001f;
// Name the coordinate that a cutting line holds constant: ByY cuts at a fixed Y, ByZ at a fixed Z.
constexpr std::int32_t ByY = 1, ByZ = 2;

// Box entries of BulkheadRecord.
constexpr std::size_t YMin = 1, ZMin = 2, ZLow = 3, YMax = 4, ZMax = 5;

bool same(float a, float b)
{
  return std::fabs(a - b) < Tolerance;
}

// An empty sink is allowed: the message then goes to the trace instead.
void send(const BhaMethod::MessageSink& report, const std::string& text, const Outils::Args& arguments)
{
  if (report)
    report(text, arguments);
  else
    MHyperShared::TraceMessage(text, arguments);
}

// Lists here are 1-based with an unused element 0, so an empty list and one holding only that
// element both give 0, and loops from 1 to this index do not run.
int lastOf(const auto& list)
{
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// A 1-based list sized to hold entries 1..n.
template <class T> void dimension(std::vector<T>& list, int n)
{
  list.resize(static_cast<std::size_t>(n) + 1);
}

// A list without any end also counts as having no size.
bool sameFirstAndLast(const std::vector<float>& ends)
{
  return lastOf(ends) < 1 || same(ends[1], ends[static_cast<std::size_t>(lastOf(ends))]);
}

// The line from first to last extremity of a member of the given
// orientation at `position`.
void lineEnds(float position, const std::vector<float>& ends, std::int32_t orientation, float& y1, float& z1, float& y2, float& z2)
{
  // Needs at least one entry beyond element 0. Only the first and last are read, so a line already
  // split at its crossings still gives its full length.
  const float e1 = ends[1], e2 = ends[static_cast<std::size_t>(lastOf(ends))];
  if (orientation == BhaConstantes::Vertical) {
    y1 = position, z1 = e1, y2 = position, z2 = e2;
  } else {
    y1 = e1, z1 = position, y2 = e2, z2 = position;
  }
}

void addPoint(BhaMethod::Polygon& polygon, float y, float z)
{
  // The first point also creates the unused element 0, so that real points start at 1.
  if (polygon.empty())
    polygon.resize(1);
  polygon.push_back({y, z, 0.0f});
}

// The polygon clipped to the strip, edge by edge, the closing edge included.
BhaMethod::Polygon clipPolygon(const BhaMethod::Polygon& polygon, float limit1, float limit2, std::int32_t kind)
{
  // The last vertex is joined to vertex 1. A polygon without points gives one without points,
  // which CheckStrakes recognises as lying outside the bulkhead.
  BhaMethod::Polygon clipped;
  const int n = lastOf(polygon);
  for (int i = 1; i <= n; ++i)
    BhaMethod::ClipSegmentToStrip(clipped, limit1, limit2, polygon[static_cast<std::size_t>(i)],
                                  polygon[static_cast<std::size_t>(i == n ? 1 : i + 1)], kind);
  return clipped;
}
} // namespace

// With symmetry 0 an outline whose first and last nodes both lie on y = 0 counts as closed even
// when their heights differ, such as (0, 0) and (0, 12). With any other symmetry the two ends must
// coincide.
bool BhaMethod::IsContourClosed(const BulkheadRecord& bulkhead, std::int32_t symmetry)
{
  if (lastOf(bulkhead.Outline) < 1)
    return false;
  if (EndsMeet(bulkhead))
    return true;
  const NodeRecord& first = bulkhead.Outline[1];
  const NodeRecord& last = bulkhead.Outline.back();
  return symmetry == 0 && std::fabs(first.y) < Tolerance && std::fabs(last.y) < Tolerance;
}

// An outline of a single node meets itself and gives true; one without nodes gives false.
bool BhaMethod::EndsMeet(const BulkheadRecord& bulkhead)
{
  if (lastOf(bulkhead.Outline) < 1)
    return false;
  const NodeRecord& first = bulkhead.Outline[1];
  const NodeRecord& last = bulkhead.Outline.back();
  return ZqUtil32::IsSamePoint(first.y, first.z, last.y, last.z, Tolerance);
}

bool BhaMethod::HasArcNodes(const BulkheadRecord& bulkhead)
{
  for (int i = 1; i <= lastOf(bulkhead.Outline); ++i) {
    const std::int32_t curve = bulkhead.Outline[static_cast<std::size_t>(i)].Shape.Cur;
    if (curve == NodeShape::Arc || curve == NodeShape::TangentCircle)
      return true;
  }
  return false;
}

// Replaces each arc by points at steps of 0.2 radian, placed before the node that carries the arc,
// so the arc leads up to its node. A point is dropped only when it matches the one just before it;
// an outline returning to its start keeps both ends.
BhaMethod::Polygon BhaMethod::FlattenOutline(const BulkheadRecord& bulkhead)
{
  Polygon points;
  const auto add = [&points](float y, float z) {
    if (lastOf(points) >= 1 && ZqUtil32::IsSamePoint(points.back().Y, points.back().Z, y, z, Tolerance))
      return;
    addPoint(points, y, z);
  };
  for (int i = 1; i <= lastOf(bulkhead.Outline); ++i) {
    const NodeRecord& node = bulkhead.Outline[static_cast<std::size_t>(i)];
    const NodeShape& shape = node.Shape;
    if (shape.Cur == NodeShape::Arc || shape.Cur == NodeShape::TangentCircle) {
      constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
      constexpr float Step = 0.2f;
      const float r = shape.R;
      float a1 = shape.a1, a2 = shape.a2;
      // The sign of the radius gives the direction of travel: positive runs with growing angle,
      // otherwise with falling angle. A full turn is added where the angles would run the wrong
      // way: from 6.0 to 0.5 with a positive radius becomes 6.0 to about 6.78.
      if (r > 0.0f && a2 < a1)
        a2 += TwoPi;
      if (r <= 0.0f && a1 < a2)
        a1 += TwoPi;
      // An arc of zero radius contributes nothing but its node.
      if (!same(r, 0.0f)) {
        const float radius = std::fabs(r), step = r > 0.0f ? Step : -Step;
        // Counted steps, so that rounding cannot run the loop on.
        const int steps = static_cast<int>(std::floor((a2 - a1) / step + Tolerance));
        for (int k = 0; k <= steps; ++k) {
          const float a = a1 + static_cast<float>(k) * step;
          add(radius * std::cos(a) + shape.cY, radius * std::sin(a) + shape.cZ);
        }
      }
    }
    add(node.y, node.z);
  }
  return points;
}

// Works on the flattened outline so that the bulge of an arc counts and not just its nodes.
// Without points the start values stay, leaving the minimum above the maximum, a state that
// CheckPrimaryMembers and LargestBulkhead both allow for.
void BhaMethod::ComputeBoundingBox(BulkheadRecord& bulkhead)
{
  float yMin = 9999.0f, zMin = 9999.0f, yMax = -9999.0f, zMax = -9999.0f;
  const Polygon points = FlattenOutline(bulkhead);
  for (int i = 1; i <= lastOf(points); ++i) {
    const CorrugationPoint& p = points[static_cast<std::size_t>(i)];
    yMin = std::min(yMin, p.Y);
    zMin = std::min(zMin, p.Z);
    yMax = std::max(yMax, p.Y);
    zMax = std::max(zMax, p.Z);
  }
  bulkhead.Box[YMin] = yMin;
  bulkhead.Box[ZMin] = zMin;
  bulkhead.Box[YMax] = yMax;
  bulkhead.Box[ZMax] = zMax;
  // ZLow and ZHigh bound the part between the stools, while ZMin and ZMax keep the full outline.
  // The stool heights must be up to date before this is called.
  bulkhead.Box[ZLow] = bulkhead.Stool1On != SuiteFalse ? bulkhead.Stool1Z : zMin;
  bulkhead.ZHigh = bulkhead.Stool2On != SuiteFalse ? bulkhead.Stool2Z : zMax;
}

// Leaves exactly two entries in `ends`, the lower first, and discards any earlier split;
// ComputeMemberLimits has to follow to restore the crossings.
void BhaMethod::ComputeLineLimits(const BulkheadRecord& bulkhead, std::vector<float>& ends, float position, std::int32_t orientation)
{
  ends.assign(3, 0.0f);
  const bool vertical = orientation == BhaConstantes::Vertical;
  OneBased<float, 2> cuts{};
  // A vertical line stands at a fixed Y and a horizontal one at a fixed Z, hence the choice of the
  // cutting coordinate.
  const std::int32_t count = GrKesp::FindBheadCut(bulkhead, position, vertical ? ByY : ByZ, cuts);
  if (count > 0) {
    ends[1] = std::min(cuts[1], cuts[2]);
    ends[2] = std::max(cuts[1], cuts[2]);
  }
  // A horizontal line that misses the outline keeps both ends at 0, so it
  // shows as having no size instead of reaching out without end.
  if (!vertical)
    return;
  // A vertical line is trimmed to the part between the stools: cuts at 0 and 20 with limits 3 and
  // 17 give 3 and 17. Without a cut it takes the whole height between the limits.
  const float low = bulkhead.Box[ZLow], high = bulkhead.ZHigh;
  ends[1] = count == 0 ? low : std::max(ends[1], low);
  ends[2] = count < 2 ? high : std::min(ends[2], high);
  // Trimming can leave the ends crossed over, and later steps rely on ascending order.
  if (ends[1] > ends[2])
    std::swap(ends[1], ends[2]);
}

// Splits a line at the primary members crossing it: ends 0 and 12 with members at 8 and 4 become
// 0, 4, 8, 12. Of the old entries only the first and last are kept, so a repeated call does not
// double the crossings. Two members at the same position are both kept and enclose a span of zero
// length.
void BhaMethod::ComputeMemberLimits(std::vector<float>& ends, float position, std::int32_t orientation,
                                    const std::vector<PrimaryMemberRecord>& members)
{
  if (lastOf(ends) < 1)
    return;
  float y1 = 0, z1 = 0, y2 = 0, z2 = 0;
  lineEnds(position, ends, orientation, y1, z1, y2, z2);
  std::vector<float> crossings;
  for (int m = 1; m <= lastOf(members); ++m) {
    const PrimaryMemberRecord& member = members[static_cast<std::size_t>(m)];
    // Members of the same direction run parallel to the line and cannot split it; this also skips
    // the member whose own ends are being computed.
    if (member.HV == orientation || lastOf(member.Ends) < 1)
      continue;
    float y3 = 0, z3 = 0, y4 = 0, z4 = 0;
    lineEnds(member.Pos, member.Ends, member.HV, y3, z3, y4, z4);
    if (ZqUtil32::SegmentIntersection(y1, z1, y2, z2, y3, z3, y4, z4, Tolerance))
      crossings.push_back(member.Pos);
  }
  std::vector<float> limits{ends[1]};
  limits.insert(limits.end(), crossings.begin(), crossings.end());
  limits.push_back(ends[static_cast<std::size_t>(lastOf(ends))]);
  std::sort(limits.begin(), limits.end());
  ends.assign(1, 0.0f);
  ends.insert(ends.end(), limits.begin(), limits.end());
}

// Runs in two passes because splitting a member needs the extents of all the others: the first
// fixes every position and its ends, the second adds the crossings.
void BhaMethod::CheckPrimaryMembers(BulkheadRecord& bulkhead, const MessageSink& report)
{
  for (int m = 1; m <= lastOf(bulkhead.Members); ++m) {
    PrimaryMemberRecord& member = bulkhead.Members[static_cast<std::size_t>(m)];
    const bool vertical = member.HV == BhaConstantes::Vertical;
    const float low = vertical ? bulkhead.Box[YMin] : bulkhead.Box[ZLow];
    const float high = vertical ? bulkhead.Box[YMax] : bulkhead.ZHigh;
    // std::clamp requires its lower bound not to exceed the upper one, which the box of a bulkhead
    // without nodes would violate; hence the min and max.
    const float held = std::clamp(member.Pos, std::min(low, high), std::max(low, high));
    // An exact comparison is right here, since clamp returns the value unchanged when it lies
    // within the bounds.
    if (held != member.Pos) {
      member.Pos = held;
      send(report, "Primary supporting member ¤ in '¤' was out of bounds", {m, bulkhead.Name});
    }
    ComputeLineLimits(bulkhead, member.Ends, member.Pos, member.HV);
  }
  for (int m = 1; m <= lastOf(bulkhead.Members); ++m) {
    PrimaryMemberRecord& member = bulkhead.Members[static_cast<std::size_t>(m)];
    ComputeMemberLimits(member.Ends, member.Pos, member.HV, bulkhead.Members);
    if (sameFirstAndLast(member.Ends))
      send(report, "Primary supporting member ¤ in '¤' has no size", {m, bulkhead.Name});
  }
}

// Divides the bulkhead along its stiffener direction into bays between crossing members. Each bay
// also records the numbers of the members below and above it, 0 standing for the bulkhead's own
// edge. From 0 to 12 with member 3 at 8 and member 2 at 4, the bays are 0 to 4, 4 to 8 and 8 to
// 12, and the middle one carries 2 and 3.
void BhaMethod::BuildPrimarySegments(BulkheadRecord& bulkhead)
{
  const bool vertical = bulkhead.HV == BhaConstantes::Vertical;
  bulkhead.Levels.assign(1, BhaLevelRecord{});
  bulkhead.Levels.push_back(
      {vertical ? bulkhead.Box[ZLow] : bulkhead.Box[YMin], 0.0f, vertical ? bulkhead.ZHigh : bulkhead.Box[YMax], 0.0f});
  // The crossing members in order of position (member order on equal
  // positions), so that members entered out of order still give bays that
  // follow each other.
  std::vector<int> crossing;
  for (int m = 1; m <= lastOf(bulkhead.Members); ++m)
    if (bulkhead.Members[static_cast<std::size_t>(m)].HV != bulkhead.HV)
      crossing.push_back(m);
  std::stable_sort(crossing.begin(), crossing.end(), [&bulkhead](int a, int b) {
    return bulkhead.Members[static_cast<std::size_t>(a)].Pos < bulkhead.Members[static_cast<std::size_t>(b)].Pos;
  });
  for (const int m : crossing) {
    const float position = bulkhead.Members[static_cast<std::size_t>(m)].Pos;
    BhaLevelRecord& last = bulkhead.Levels.back();
    // The new bay takes over the old upper limit before that limit is overwritten, and both
    // records are finished before push_back, which may move the list and invalidate `last`.
    const BhaLevelRecord next{position, static_cast<float>(m), last.Upper, last.Value4};
    last.Upper = position;
    last.Value4 = static_cast<float>(m);
    bulkhead.Levels.push_back(next);
  }
}

// Needs the members' ends from CheckPrimaryMembers and the bays from BuildPrimarySegments. It
// splits each stiffener into spans, then links spans and bays in both directions.
void BhaMethod::ComputeStiffenerSpans(BulkheadRecord& bulkhead, const MessageSink& report)
{
  for (int j = 1; j <= lastOf(bulkhead.Stiffeners); ++j) {
    SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(j)];
    ComputeLineLimits(bulkhead, stiffener.Ends, stiffener.Pos, bulkhead.HV);
  }
  for (int j = 1; j <= lastOf(bulkhead.Stiffeners); ++j) {
    SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(j)];
    ComputeMemberLimits(stiffener.Ends, stiffener.Pos, bulkhead.HV, bulkhead.Members);
    // Four ends enclose three spans. Resizing keeps the records of spans that still exist, so data
    // entered for them survives a recalculation.
    const int spans = lastOf(stiffener.Ends) - 1;
    dimension(stiffener.Spans, spans);
    if (sameFirstAndLast(stiffener.Ends))
      send(report, "Ordinary ¤ in '¤' has no size", {j, bulkhead.Name});
    SyncEndBracketLengths(stiffener);
    // A span reduction is kept only for a stiffener with a single span.
    if (spans > 1)
      stiffener.SpanRed = 0.0f;
  }
  const int bays = lastOf(bulkhead.Levels);
  for (int j = 1; j <= lastOf(bulkhead.Stiffeners); ++j) {
    SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(j)];
    // 0 marks a bay that no span of this stiffener reaches.
    stiffener.SpanOfBay.assign(static_cast<std::size_t>(bays) + 1, 0);
    for (int s = 1; s <= lastOf(stiffener.Spans); ++s) {
      BhaSpanRecord& span = stiffener.Spans[static_cast<std::size_t>(s)];
      // The middle of the span decides its bay, because an end lying on a member touches two bays:
      // the span from 4 to 8 is tested at 6.
      const float middle = 0.5f * (stiffener.Ends[static_cast<std::size_t>(s)] + stiffener.Ends[static_cast<std::size_t>(s) + 1]);
      span.Level = 0;
      for (int k = 1; k <= bays; ++k) {
        const BhaLevelRecord& bay = bulkhead.Levels[static_cast<std::size_t>(k)];
        if (middle >= bay.Lower - Tolerance && middle <= bay.Upper + Tolerance) {
          span.Level = static_cast<std::int16_t>(k);
          stiffener.SpanOfBay[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(s);
          // The first matching bay wins; a span whose middle is in none keeps Level 0.
          break;
        }
      }
    }
  }
}

// Adds the part of edge a-b inside the strip in the order start, cuts, end, so that successive
// edges build the clipped outline in sequence. The two limits may be given in either order.
void BhaMethod::ClipSegmentToStrip(Polygon& polygon, float limit1, float limit2, const CorrugationPoint& a, const CorrugationPoint& b,
                                   std::int32_t kind)
{
  float low = std::min(limit1, limit2), high = std::max(limit1, limit2);
  const float cA = kind == ByY ? a.Y : a.Z, cB = kind == ByY ? b.Y : b.Z;
  const auto inStrip = [&](float c) { return c >= low - Tolerance && c <= high + Tolerance; };
  if (inStrip(cA))
    AddPolygonPoint(polygon, a.Y, a.Z);
  float first = low, second = high;
  // The cuts have to follow the direction of travel: for a strip from 2 to 5, an edge rising from
  // 0 to 10 meets 2 first, a falling one meets 5 first.
  if (cA > cB)
    std::swap(first, second);
  for (const float limit : {first, second}) {
    // A limit outside the edge's own range cannot cut it.
    if (limit < std::min(cA, cB) - Tolerance || limit > std::max(cA, cB) + Tolerance)
      continue;
    float y = limit, z = limit;
    if (ZqUtil32::SegmentCut(a.Y, a.Z, b.Y, b.Z, kind, y, z, Tolerance))
      AddPolygonPoint(polygon, y, z);
  }
  if (inStrip(cB))
    AddPolygonPoint(polygon, b.Y, b.Z);
}

// Compares with every point held so far, not just the last one, so a corner shared by two edges,
// or reached again by the closing edge, appears once.
void BhaMethod::AddPolygonPoint(Polygon& polygon, float y, float z)
{
  for (int i = 1; i <= lastOf(polygon); ++i)
    if (ZqUtil32::IsSamePoint(polygon[static_cast<std::size_t>(i)].Y, polygon[static_cast<std::size_t>(i)].Z, y, z, Tolerance))
      return;
  addPoint(polygon, y, z);
}

// Brings band tops and strake edges into range and gives each strake its contour and number. A
// band stores only its top and a strake only its far edge; the near edge is that of the
// predecessor, which is why both are handled in ascending order.
void BhaMethod::CheckStrakes(BulkheadRecord& bulkhead, std::int16_t defaultMaterial, const MessageSink& report)
{
  const Polygon outline = FlattenOutline(bulkhead);
  const float yMin = bulkhead.Box[YMin], yMax = bulkhead.Box[YMax];
  const float zLow = bulkhead.Box[ZLow], zHigh = bulkhead.ZHigh;
  if (lastOf(bulkhead.Bands) < 1)
    dimension(bulkhead.Bands, 1);
  const int bands = lastOf(bulkhead.Bands);
  // Strakes are numbered through all bands, not afresh in each.
  int number = 0;
  for (int b = 1; b <= bands; ++b) {
    StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(b)];
    // The last band reaches to the top of the outline whatever was entered; the limit below then
    // lowers it to the upper stool if there is one.
    if (b == bands)
      band.z = bulkhead.Box[ZMax];
    if (band.z < zLow)
      band.z = zLow;
    if (band.z > zHigh)
      band.z = zHigh;
    // Tops may not descend: entered tops 8, 6 and 12 become 6, 6 and 12, and the second band is
    // then reported as having no size.
    if (b < bands)
      band.z = std::min(band.z, bulkhead.Bands[static_cast<std::size_t>(b) + 1].z);
    const float bottom = b == 1 ? zLow : bulkhead.Bands[static_cast<std::size_t>(b) - 1].z;
    if (same(bottom, band.z))
      send(report, "Strake band ¤ has no size in Bulkhead '¤'", {b, bulkhead.Name});
    const Polygon bandPolygon = clipPolygon(outline, bottom, band.z, ByZ);

    // An empty band gets one strake over its whole width, with material 1 and not the caller's
    // default.
    if (lastOf(band.Strakes) < 1) {
      dimension(band.Strakes, 1);
      band.Strakes[1].Material = 1;
      band.CurStrake = 1;
    }
    const int strakes = lastOf(band.Strakes);
    for (int s = 1; s <= strakes; ++s) {
      BhaStrakeRecord& strake = band.Strakes[static_cast<std::size_t>(s)];
      ++number;
      // Material 0 means none chosen.
      if (strake.Material == 0)
        strake.Material = defaultMaterial;
      if (s == strakes)
        strake.y = yMax;
      if (strake.y > yMax)
        strake.y = yMax;
      if (strake.y < yMin)
        strake.y = yMin;
      if (s < strakes)
        strake.y = std::min(strake.y, band.Strakes[static_cast<std::size_t>(s) + 1].y);
      const float left = s == 1 ? yMin : band.Strakes[static_cast<std::size_t>(s) - 1].y;
      if (same(left, strake.y))
        send(report, "Strake ¤ has no size in Bulkhead '¤'", {number, bulkhead.Name});
      // The band is already cut by height, so only the cut by breadth remains.
      strake.Contour = clipPolygon(bandPolygon, left, strake.y, ByY);
      strake.Number = static_cast<std::int16_t>(number);
      // The box can be wider than the outline at this height, so a strake within the box may still
      // miss the bulkhead.
      if (lastOf(strake.Contour) < 1)
        send(report, "Strake ¤ out of Bulkhead '¤'", {number, bulkhead.Name});
    }
  }
}

// Gives the enclosed area and also passes the outline to PolygonProperties for the compartment.
// With fewer than two nodes it returns 0 and leaves the compartment untouched.
float BhaMethod::BulkheadCompartmentArea(const BulkheadRecord& bulkhead, CompartmentRecord& compartment)
{
  const int n = lastOf(bulkhead.Outline);
  if (n < 2)
    return 0.0f;
  // Each edge is entered as a pair of points, so inner nodes appear twice: three nodes give four
  // points. The closing line is not among them, though it does count in the sums below.
  std::vector<MCCComp::Point> points(1);
  for (int i = 1; i < n; ++i) {
    const NodeRecord& a = bulkhead.Outline[static_cast<std::size_t>(i)];
    const NodeRecord& b = bulkhead.Outline[static_cast<std::size_t>(i) + 1];
    points.push_back({a.y, a.z, a.S});
    points.push_back({b.y, b.z, b.S});
  }
  // The outline closed by the line from its last node back to its first:
  // for a half outline that line is the centre line.
  MCCComp::EdgeSums sums;
  for (int i = 1; i <= n; ++i) {
    const NodeRecord& a = bulkhead.Outline[static_cast<std::size_t>(i)];
    const NodeRecord& b = bulkhead.Outline[static_cast<std::size_t>(i == n ? 1 : i + 1)];
    MCCComp::AccumulateEdge({a.y, a.z, a.S}, {b.y, b.z, b.S}, sums);
  }
  MCCComp::PolygonProperties(compartment, std::move(points), true);
  // The absolute value makes the area independent of the direction in which the outline runs.
  return static_cast<float>(std::fabs(sums.area) / 2.0);
}

// Fills in the two default compartments only while both are unset, so data entered for either side
// protects both.
void BhaMethod::InitCompartments(BulkheadRecord& bulkhead)
{
  const auto unset = [](const CompartmentRecord& c) { return c.Name.empty() && c.Type == 0; };
  if (unset(bulkhead.Compartments[1]) && unset(bulkhead.Compartments[2])) {
    for (std::int32_t side = 0; side < 2; ++side) {
      CompartmentRecord& c = bulkhead.Compartments[static_cast<std::size_t>(side) + 1];
      c = CompartmentRecord{};
      c.Name = BhaConstantes::CompartmentSideName(side).value_or(std::string()) + " (" + bulkhead.Name + ")";
      c.Type = 1;     // tank
      c.MainDest = 1; // ballast
      c.VloaT = 0;    // not loaded
      c.UseCalcYZ = SuiteTrue;
      c.UseCalcRoll = SuiteTrue;
    }
  }
  // Called for its effect on the compartment; the area returned is not used. A compartment with
  // the flag off keeps its entered values.
  for (std::size_t c = 1; c <= 2; ++c)
    if (bulkhead.Compartments[c].UseCalcYZ != SuiteFalse)
      BulkheadCompartmentArea(bulkhead, bulkhead.Compartments[c]);
}

// On an empty list `increment` is the absolute position of the first line, afterwards the distance
// from the previous one. False means that nothing was added and ends the caller's loop.
bool BhaMethod::AddCorrLine(std::vector<BhaCorrugationRecord>& lines, float increment, float end)
{
  const bool first = lastOf(lines) < 1;
  // Without this stop, a zero increment would keep adding lines at the same place without ever
  // reaching the end.
  if (!first && increment < Tolerance)
    return false;
  const float position = first ? increment : lines.back().Y + increment;
  if (position >= end)
    return false;
  if (first)
    lines.resize(1);
  lines.push_back({position, {}});
  return true;
}

// Rebuilds the lines from the start offset and two alternating distances, then cuts and splits
// them like stiffeners. With both dimensions zero it returns at once and leaves existing lines
// alone.
void BhaMethod::ComputeCorrugationLines(BulkheadRecord& bulkhead, const MessageSink& report)
{
  if (same(bulkhead.CorrS1, 0.0f) && same(bulkhead.CorrA, 0.0f))
    return;
  if (bulkhead.CorrS1 - bulkhead.CorrA < Tolerance)
    send(report, "Bad data for corrugation in ¤", {bulkhead.Name});
  bulkhead.Corrugations.clear();
  float start = 0.0f, end = 0.0f;
  // The lines run along the bulkhead's direction and are therefore spaced across it: horizontal
  // ones over the height between the stools, vertical ones over the breadth.
  if (bulkhead.HV == BhaConstantes::Horizontal) {
    start = bulkhead.Box[ZLow], end = bulkhead.ZHigh;
  } else if (bulkhead.HV == BhaConstantes::Vertical) {
    start = bulkhead.Box[YMin], end = bulkhead.Box[YMax];
  } else {
    return;
  }
  if (AddCorrLine(bulkhead.Corrugations, start + bulkhead.CorrStart, end)) {
    // With start 0, CorrStart 0.5, CorrS1 1.2, CorrA 0.4 and end 3, the lines stand at 0.5, 1.3,
    // 1.7, 2.5 and 2.9; the next, at 3.7, would pass the end.
    const float increments[2] = {bulkhead.CorrS1 - bulkhead.CorrA, bulkhead.CorrA};
    for (int k = 0; AddCorrLine(bulkhead.Corrugations, increments[k % 2], end); ++k) {
    }
  }
  for (int i = 1; i <= lastOf(bulkhead.Corrugations); ++i) {
    BhaCorrugationRecord& line = bulkhead.Corrugations[static_cast<std::size_t>(i)];
    ComputeLineLimits(bulkhead, line.Values, line.Y, bulkhead.HV);
    ComputeMemberLimits(line.Values, line.Y, bulkhead.HV, bulkhead.Members);
    if (sameFirstAndLast(line.Values))
      send(report, "Corrugation ¤ in '¤' has no size", {i, bulkhead.Name});
  }
}

// Compares squared box diagonals, so 30 by 4 (916) beats 20 by 20 (800). On a tie the earlier
// bulkhead stays, and 0 means that none has any extent.
std::int16_t BhaMethod::LargestBulkhead(const BhaRecord& bha)
{
  std::int16_t largest = 0;
  double best = 0.0;
  for (int b = 1; b <= lastOf(bha.Bulkheads); ++b) {
    const BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    const double dy = double(bulkhead.Box[YMax]) - double(bulkhead.Box[YMin]);
    const double dz = double(bulkhead.Box[ZMax]) - double(bulkhead.Box[ZMin]);
    // A bulkhead without nodes keeps its box's start values (minimum above
    // maximum): it has no extent and cannot be the largest.
    if (dy < 0.0 || dz < 0.0)
      continue;
    const double diagonal = dy * dy + dz * dz;
    if (diagonal > best) {
      best = diagonal;
      largest = static_cast<std::int16_t>(b);
    }
  }
  return largest;
}

// Does nothing while `geometryValid` is set, so whoever changes the arrangement must clear it to
// get new results. It is set at the end even if messages were reported.
void BhaMethod::ComputeGeometry(BhaRecord& bha, bool& geometryValid, std::int16_t defaultMaterial, const MessageSink& report)
{
  if (geometryValid)
    return;
  for (int b = 1; b <= lastOf(bha.Bulkheads); ++b) {
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    if (!GrKesp::ComputeBHeadGeometry(bulkhead))
      send(report, "Can not compute geometry for bulkhead ¤", {b});
    // Despite its name this flag is also true for an outline whose ends simply meet away from the
    // centre line; EndsCoincide tells the two cases apart.
    bulkhead.ClosedOnCL = IsContourClosed(bulkhead, bha.SymFlag) ? SuiteTrue : SuiteFalse;
    bulkhead.EndsCoincide = EndsMeet(bulkhead) ? SuiteTrue : SuiteFalse;
    if (bulkhead.ClosedOnCL == SuiteFalse)
      send(report, "Bulkhead ¤ is not closed", {b});
    if (!GrKesp::ComputeBHeadStoolPosition(bulkhead))
      send(report, "Can not find stool positions for bulkhead ¤", {b});
    // The order matters from here on: the box bounds everything after it, the members' ends split
    // stiffeners and corrugations, and the bays must exist before spans are assigned to them.
    ComputeBoundingBox(bulkhead);
    CheckPrimaryMembers(bulkhead, report);
    BuildPrimarySegments(bulkhead);
    ComputeStiffenerSpans(bulkhead, report);
    CheckStrakes(bulkhead, defaultMaterial, report);
    InitCompartments(bulkhead);
    ComputeCorrugationLines(bulkhead, report);
  }
  // An existing selection is kept; only 0, no current bulkhead, is replaced.
  if (bha.CurBulkhead == 0)
    bha.CurBulkhead = LargestBulkhead(bha);
  geometryValid = true;
}
