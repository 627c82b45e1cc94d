// Clipping of a polygon's contour and the extent queries built on it.

#include "SM_GeomYZ_Polygon.h"

#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_set>

namespace
{
// Starting value for the minimum and maximum searches below, so that the first finite candidate
// replaces it.
constexpr double Inf = SM_GeomYZ::Inf;
} // namespace

void SM_GeomYZ_Polygon::__clearSegmList(SM_GeomYZ_SegmentList& list)
{
  // A point shared with an earlier segment is no longer registered when its
  // turn comes again, and destroying it again does nothing.
  for (SM_GeomYZ_Segment* s : list) {
    // The end points are read through the segment, so they must go before it does. For the same
    // reason a segment may stand in the list only once.
    SM::destroyObj(s->p1());
    SM::destroyObj(s->p2());
    SM_GeomYZ_Segment::destroyRegistered(s);
  }
  list.clear();
}

// Clips segment by segment in contour order and joins the pieces with straight bridges along the
// cut. For a unit square run counter-clockwise from (0, 0) and clipped above Z = 0.5, the bottom
// side gives nothing, the right side gives (1, 0.5)-(1, 1), the top stays whole, the left side
// gives (0, 1)-(0, 0.5), and the closing bridge runs (0, 0.5)-(1, 0.5).
const SM_GeomYZ_SegmentList& SM_GeomYZ_Polygon::__clippedContourBy(__clip_type type, double value)
{
  // Destroys the pieces of the previous clip, which is why a reference returned earlier doesn't
  // outlive this call.
  __clearSegmList(myClipped);
  auto bridge = [this](SM_GeomYZ_Point* from, SM_GeomYZ_Point* to) {
    // A bridge takes over the end points of its neighbours instead of making new ones, so the same
    // point is reached through two segments when the contour is cleared. Coincident ends need no
    // bridge, which would have no length.
    if (!from->isCoincident(*to))
      myClipped.push_back(SM::createObj(SM_GeomYZ_LineSegment(from, to)));
  };
  for (const SM_GeomYZ_Segment* s : mySegments) {
    // The cast below relies on both enums numbering the half-planes alike. The test runs per
    // segment, so an empty contour returns an empty result whatever the type.
    if (type < aboveZ || type > onRightOfY)
      throw TextException("Invalid semiplane found in SM_GeomYZ_Polygon::__clippedContourBy");
    SM_GeomYZ_SegmentList pieces = s->clipBy(static_cast<SM_GeomYZ_Segment::clipType>(type), value);
    if (pieces.empty())
      continue;
    // The gap between the last piece and this one runs along the cut line.
    if (!myClipped.empty())
      bridge(myClipped.back()->p2(), pieces.front()->p1());
    if (pieces.size() != 1 && pieces.size() != 3) {
      // These pieces are not in myClipped yet, so nothing else would destroy them after the throw.
      // Pieces spliced in earlier stay there until the next clip or the destructor.
      __clearSegmList(pieces);
      throw TextException("Invalid partition of segment found in SM_GeomYZ_Polygon::contourOnRightOfY");
    }
    myClipped.splice(myClipped.end(), pieces);
  }
  // Closes the contour from its last piece back to its first. With a single piece, front and back
  // are the same segment and the bridge joins its own two ends.
  if (!myClipped.empty())
    bridge(myClipped.back()->p2(), myClipped.front()->p1());
  return myClipped;
}

// Clips, measures and then destroys all that was registered on the way, so myClipped is empty
// afterwards and a contour reference obtained before no longer holds any segments.
double SM_GeomYZ_Polygon::__clippedArea(__clip_type type, double value)
{
  __clippedContourBy(type, value);
  // Sorting the clipped contour replaces reversed pieces by registered
  // reversed copies and drops stray ones; the clip made all of them, so all
  // go, with their end points, whatever the sort kept.
  SM_GeomYZ_SegmentList clipped = myClipped;
  std::vector<SM_GeomYZ_Segment*> reversed;
  auto clearAll = [&]() {
    SM_GeomYZ_SegmentList all;
    // Most pieces stand in both lists, but __clearSegmList reads the end points through each
    // segment, so a second visit would read one already destroyed. The set lets each pointer
    // through once.
    std::unordered_set<const SM_GeomYZ_Segment*> seen;
    for (const SM_GeomYZ_SegmentList* part : {static_cast<SM_GeomYZ_SegmentList*>(&myClipped), &clipped})
      for (SM_GeomYZ_Segment* s : *part)
        if (seen.insert(s).second)
          all.push_back(s);
    for (SM_GeomYZ_Segment* s : reversed)
      if (seen.insert(s).second)
        all.push_back(s);
    // Emptied before the segments are destroyed, so that the polygon keeps no pointers to them.
    myClipped.clear();
    __clearSegmList(all);
  };
  double area = 0.0;
  try {
    area = __areaFromSegmList(myClipped, &reversed);
  } catch (...) {
    // The sort may have registered reversed copies before it failed; they are known only through
    // the local list, so they must be destroyed before the exception leaves.
    clearAll();
    throw;
  }
  clearAll();
  return area;
}

double SM_GeomYZ_Polygon::areaAboveZ_unsigned(double z) { return std::fabs(areaAboveZ(z)); }
double SM_GeomYZ_Polygon::areaBelowZ_unsigned(double z) { return std::fabs(areaBelowZ(z)); }
double SM_GeomYZ_Polygon::areaOnLeftOfY_unsigned(double y) { return std::fabs(areaOnLeftOfY(y)); }
double SM_GeomYZ_Polygon::areaOnRightOfY_unsigned(double y) { return std::fabs(areaOnRightOfY(y)); }

// Hands the visitor each meeting point in contour order, without removing duplicates: a corner on
// the line may be reported by both segments that meet there. The reference can be to a local
// variable, so a visitor must copy what it wants to keep.
template <class Visit>
void SM_GeomYZ_Polygon::__crossingsAtQuote(__direction direction, double quote, Visit visit) const
{
  const bool alongZ = direction == atZ;
  for (const SM_GeomYZ_Segment* s : mySegments) {
    if (const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(s)) {
      if (direction != atY && direction != atZ)
        continue; // refused per segment: nothing found
      // A straight segment lying along the line gives both its ends.
      if (alongZ ? (line->isHorizontal() && line->hasAnyPointAtZ(quote)) : (line->isVertical() && line->hasAnyPointAtY(quote))) {
        visit(line->P1());
        visit(line->P2());
        continue;
      }
      SM_GeomYZ_Point x;
      if (line->__pointAt(alongZ, quote, x) == SM_GeomYZ_Segment::Reach::found)
        visit(x);
      continue;
    }
    const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(s);
    if (arc == nullptr)
      throw TextException("Invalid segment type in SM_GeomYZ_Polygon::__clearanceAtQuote");
    if (direction != atY && direction != atZ)
      continue;
    // The second point of the pair is used only when the arc reports more than one crossing.
    int count = 0;
    SM_GeomYZ_ArcSegment::PointPair fs;
    if (arc->__pointsAt(alongZ, quote, count, fs) != SM_GeomYZ_Segment::Reach::found)
      continue;
    visit(fs.first);
    if (count > 1)
      visit(fs.second);
  }
}

std::vector<SM_GeomYZ_Point> SM_GeomYZ_Polygon::__intersectionsAtQuote(__direction direction, double quote) const
{
  std::vector<SM_GeomYZ_Point> points;
  __crossingsAtQuote(direction, quote, [&points](const SM_GeomYZ_Point& p) { points.emplace_back(p.Y(), p.Z()); });
  return points;
}

double SM_GeomYZ_Polygon::__clearanceAtQuote(__direction direction, double quote) const
{
  // The limits start inverted, so the first crossing sets both. Crossings at 0, 1, 3 and 4 give 4,
  // and a single crossing gives 0; without the flag a missed contour would give minus infinity.
  double lowest = Inf;
  double highest = -Inf;
  bool found = false;
  __crossingsAtQuote(direction, quote, [&](const SM_GeomYZ_Point& p) {
    const double v = direction == atY ? p.Z() : p.Y();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    found = true;
  });
  return found ? highest - lowest : 0.0;
}

double SM_GeomYZ_Polygon::zNarrowing(double z) const
{
  if (mySegments.empty())
    throw TextException("Empty segment list found in SM_GeomYZ_Polygon::zNarrowing");
  // Sorted from the highest down and free of duplicates, so the loop below walks downwards and
  // measures each height once.
  std::set<double, std::greater<double>> heights;
  const SM_GeomYZ_Point& first = mySegments.front()->P1();
  heights.insert(first.isAtOrBelow(z) ? first.Z() : z);
  for (const SM_GeomYZ_Segment* s : mySegments)
    if (s->P2().isAtOrBelow(z))
      heights.insert(s->P2().Z());
  if (heights.empty())
    throw TextException("No point below Z found in SM_GeomYZ_Polygon::zNarrowing");
  double result = *heights.begin();
  double widest = widthAtZ(result);
  bool grown = false;
  for (double h : heights) {
    const double w = widthAtZ(h);
    // Only growth beyond the tolerance counts. For widths 2, 2, 3, 3 at heights 5, 4, 3, 2, the
    // second 2 is passed over, height 3 is taken, and height 2 ends the search, giving 3. If the
    // width never grows, the highest height is returned.
    if (w > widest + SM_GeomYZ::Confusion_Epsilon) {
      grown = true;
      result = h;
      widest = w;
    } else if (grown) {
      break;
    }
  }
  return result;
}

// Turns each segment into the rotated frame, compares its extreme there with the best so far, and
// turns the winner back. The comparison is strict, so among equal extremes the earlier segment
// wins.
SM_GeomYZ_Point SM_GeomYZ_Polygon::__extreme(double angle, const SM_GeomYZ_Point& origin, _extreme_type type) const
{
  if (mySegments.empty())
    throw TextException("Empty segment list found in SM_GeomYZ_Polygon::__extreme()");
  if (type < extremeZMin || type > extremeYMax)
    throw TextException("Unknown type found in SM_GeomYZ_Polygon::__extreme()");
  const bool maximum = type == extremeZMax || type == extremeYMax;
  const bool alongZ = type == extremeZMin || type == extremeZMax;
  SM_GeomYZ_Point best = maximum ? SM_GeomYZ_Point(-Inf, -Inf) : SM_GeomYZ_Point(Inf, Inf);
  for (const SM_GeomYZ_Segment* s : mySegments) {
    // The temporary segments below point to these two locals and are not registered, so a and b
    // must outlive them.
    SM_GeomYZ_Point a = (s->P1() - origin).rotateBy(angle);
    SM_GeomYZ_Point b = (s->P2() - origin).rotateBy(angle);
    auto better = [&](const SM_GeomYZ_Segment& turned) {
      const double v = alongZ ? (maximum ? turned.zMax() : turned.zMin()) : (maximum ? turned.yMax() : turned.yMin());
      const double current = alongZ ? best.Z() : best.Y();
      return std::pair<bool, double>(maximum ? v > current : v < current, v);
    };
    if (dynamic_cast<const SM_GeomYZ_LineSegment*>(s) != nullptr) {
      const SM_GeomYZ_LineSegment turned(&a, &b);
      const auto [improves, v] = better(turned);
      if (improves)
        best = alongZ ? turned.pointAtZ(v) : turned.pointAtY(v);
    } else if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(s)) {
      // A rotation changes neither the radius nor the side of the centre, so both carry over from
      // the original arc.
      const SM_GeomYZ_ArcSegment turned(&a, &b, arc->getRadius(), arc->isCenterOnLeft());
      const auto [improves, v] = better(turned);
      int count = 0;
      if (improves)
        best = (alongZ ? turned.pointsAtZ(v, count) : turned.pointsAtY(v, count)).first;
    } else {
      throw TextException("SM_GeomYZ_Polygon::__extreme not yet implemented");
    }
  }
  // Undoes the forward steps in reverse order: the turn first, then the shift by the origin.
  return best.rotateBy(-angle) + origin;
}

// The centre line is Y = 0 and distance is the absolute Y. With ends at Y = -2, 3, -1 and 1, the
// central query compares those at -1 and 1 by height, and the lateral query takes the one at 3.
SM_GeomYZ_Point SM_GeomYZ_Polygon::__corner(bool central, bool lowest) const
{
  if (mySegments.empty())
    throw TextException("Cannot compute corner (empty segment list)");
  std::vector<SM_GeomYZ_Point> ends;
  ends.reserve(2 * mySegments.size());
  for (const SM_GeomYZ_Segment* s : mySegments) {
    ends.emplace_back(s->P1().Y(), s->P1().Z());
    ends.emplace_back(s->P2().Y(), s->P2().Z());
  }
  // Nearest to the centre line first (central) or farthest first (lateral);
  // equal distances keep their order.
  std::stable_sort(ends.begin(), ends.end(), [central](const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) {
    return central ? std::fabs(a.Y()) < std::fabs(b.Y()) : std::fabs(a.Y()) > std::fabs(b.Y());
  });
  const double ref = std::fabs(ends.front().Y());
  const SM_GeomYZ_Point* best = nullptr;
  for (const SM_GeomYZ_Point& p : ends) {
    // Folding the point onto positive Y lets both sides match the reference distance, within the
    // tolerance of isAtY.
    if (!SM_GeomYZ_Point(std::fabs(p.Y()), p.Z()).isAtY(ref))
      continue;
    // The first of the lowest (highest), in that order.
    if (best == nullptr || (lowest ? p.isStrictlyBelow(best->Z()) : p.isStrictlyAbove(best->Z())))
      best = &p;
  }
  if (best == nullptr)
    throw TextException("Emtpy set of points");
  return SM_GeomYZ_Point(best->Y(), best->Z());
}

SM_GeomYZ_Polygon::PointPair SM_GeomYZ_Polygon::horizLimitsLR(SM_GeomYZ_SegmentList& start, double angleTolerance) const
{
  return __limits(start, angleTolerance, true);
}

SM_GeomYZ_Polygon::PointPair SM_GeomYZ_Polygon::vertLimitsLH(SM_GeomYZ_SegmentList& start, double angleTolerance) const
{
  return __limits(start, angleTolerance, false);
}

SM_GeomYZ_Polygon::PointPair SM_GeomYZ_Polygon::__limits(SM_GeomYZ_SegmentList& start, double t, bool horizontal) const
{
  const std::string what = horizontal ? "Cannot find horiz limits (" : "Cannot find vert limits (";
  if (mySegments.empty())
    throw TextException(what + "empty segment list)");
  if (start.empty())
    throw TextException(what + "empty start list)");
  const auto* seed = dynamic_cast<const SM_GeomYZ_LineSegment*>(start.front());
  if (seed == nullptr)
    throw TextException(what + "seed segment is not linear)");

  // (leftmost, rightmost) or (lowest, highest).
  SM_GeomYZ_Point first(seed->P1().Y(), seed->P1().Z());
  // Both limits start at the seed's P1, and widening by the seed then brings in its P2. The strict
  // tests keep the earlier point on a tie.
  SM_GeomYZ_Point last(first.Y(), first.Z());
  auto widen = [&](const SM_GeomYZ_Segment& s) {
    for (const SM_GeomYZ_Point* p : {s.p1(), s.p2()}) {
      if (horizontal ? p->isStrictlyOnLeftOf(first.Y()) : p->isStrictlyBelow(first.Z()))
        first = *p;
      if (horizontal ? p->isStrictlyOnRightOf(last.Y()) : p->isStrictlyAbove(last.Z()))
        last = *p;
    }
  };
  widen(*seed);

  std::unordered_set<const SM_GeomYZ_Segment*> taken(start.begin(), start.end());
  // Sweeps until nothing is added, because a segment may link only to one found later. With
  // contour order A, B, C and seed C, where A touches only B, the first sweep adds B and the
  // second adds A. The taken set stops repeats, so the loop ends.
  for (bool added = true; added;) {
    added = false;
    for (SM_GeomYZ_Segment* s : mySegments) {
      const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(s);
      if (line == nullptr || taken.count(s))
        continue;
      const bool linked = std::any_of(start.begin(), start.end(), [s](const SM_GeomYZ_Segment* o) { return s->isLinkedTo(*o); });
      if (!linked || !(horizontal ? line->isHorizontalWithin(t) : line->isVerticalWithin(t)))
        continue;
      start.push_back(s);
      taken.insert(s);
      widen(*s);
      added = true;
    }
  }
  return {first, last};
}
