#include "SM_GeomYZ_Polygon.h"

#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace
{

// End points of a chain bucketed on a grid ten times coarser than the
// coincidence bound, so that the segments touching a point are found among
// the few in its neighbouring cells instead of the whole chain.
class EndPointGrid
{
public:
  void add(const SM_GeomYZ_Point& p, std::size_t index)
  {
    if (std::isfinite(p.Y()) && std::isfinite(p.Z()))
      myCells[key(cell(p.Y()), cell(p.Z()))].push_back(index);
  }

  // Calls visit(index) for every entry whose point may coincide with p.
  template <class Visit>
  void near(const SM_GeomYZ_Point& p, Visit visit) const
  {
    if (!std::isfinite(p.Y()) || !std::isfinite(p.Z()))
      return;
    const std::int64_t cy = cell(p.Y()), cz = cell(p.Z());
    for (std::int64_t dy = -1; dy <= 1; ++dy)
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        auto found = myCells.find(key(cy + dy, cz + dz));
        if (found != myCells.end())
          for (std::size_t index : found->second)
            visit(index);
      }
  }

private:
  static constexpr double size = 10.0 * SM_GeomYZ::Confusion_Epsilon;
  static std::int64_t cell(double v) { return static_cast<std::int64_t>(std::floor(std::clamp(v / size, -1e15, 1e15))); }
  static std::uint64_t key(std::int64_t y, std::int64_t z) { return static_cast<std::uint64_t>(y) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(z); }

  std::unordered_map<std::uint64_t, std::vector<std::size_t>> myCells;
};

// Removes from the chain, until none is left, pairs of an earlier segment a
// and a later one b that share both end points (a runs forwards and
// backwards to b), earliest pairs first.
void removeDoubledPairs(std::vector<SM_GeomYZ_Segment*>& chain)
{
  EndPointGrid grid;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    grid.add(chain[i]->P1(), i);
    grid.add(chain[i]->P2(), i);
  }
  std::vector<bool> gone(chain.size(), false);
  bool removed = false;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (gone[i])
      continue;
    const SM_GeomYZ_Segment& a = *chain[i];
    std::size_t partner = chain.size();
    // a's P1 must touch an end of b: b is among the entries near it.
    grid.near(a.P1(), [&](std::size_t j) {
      if (j > i && j < partner && !gone[j] && a.isFwLinkedTo(*chain[j]) && a.isBwLinkedTo(*chain[j]))
        partner = j;
    });
    if (partner < chain.size()) {
      gone[i] = gone[partner] = true;
      removed = true;
    }
  }
  if (!removed)
    return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < chain.size(); ++i)
    if (!gone[i])
      chain[kept++] = chain[i];
  chain.resize(kept);
}

double tri(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b, const SM_GeomYZ_Point& c)
{
  return ((b.Y() - a.Y()) * (c.Z() - a.Z()) - (b.Z() - a.Z()) * (c.Y() - a.Y())) / 2.0;
}

} // namespace

SM_GeomYZ_Polygon::Share SM_GeomYZ_Polygon::__shareOf(const SM_GeomYZ_Point& o, const SM_GeomYZ_Segment& segment, bool withMoment)
{
  const SM_GeomYZ_Point& p1 = segment.P1();
  const SM_GeomYZ_Point& p2 = segment.P2();
  const double T = tri(o, p1, p2);
  SM_GeomYZ_Point mt;
  if (withMoment)
    mt = (o + p1 + p2) * (T / 3.0);
  const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment);
  if (arc == nullptr)
    return {T, mt};

  const SM_GeomYZ_ArcSegment::Frame f = arc->frame();
  const double r = arc->getRadius();
  const double theta = std::fabs(f.sweep);
  const double S = std::fabs(r * r * (theta - std::sin(theta))) / 2.0;
  const double bulge = tri(p1, arc->__pointAtS(f, 0.5), p2);
  const bool away = (T != 0.0 ? bulge * T : bulge) > 0.0; // bulges away from O
  const double magnitude = away ? std::fabs(T) + S : std::fabs(T) - S;
  const double area = T < 0.0 ? -magnitude : magnitude;
  if (!withMoment)
    return {area, mt};

  // Centroid of the circular segment, on the bisector of the arc. An arc too
  // flat for θ − sin θ to differ from zero has no segment area to place.
  SM_GeomYZ_Point ms;
  const double flatness = theta - std::sin(theta);
  if (flatness > 0.0) {
    const double half = std::sin(theta / 2.0);
    const double d = 4.0 * r * half * half * half / (3.0 * flatness);
    const double alpha = arc->__centralAngleAtS(f, 0.5);
    const SM_GeomYZ_Point g = f.center + SM_GeomYZ_Point(std::cos(alpha), std::sin(alpha)) * d;
    ms = g * S;
  }
  const bool add = (away && T >= 0.0) || (!away && T < 0.0);
  return {area, add ? mt + ms : mt - ms};
}

SM_GeomYZ_Polygon::~SM_GeomYZ_Polygon() { __clearSegmList(myClipped); }

void SM_GeomYZ_Polygon::sort(SM_GeomYZ_SegmentList& list, const SM_GeomYZ_Point& start) { __sort(list, start, nullptr); }

void SM_GeomYZ_Polygon::__sort(SM_GeomYZ_SegmentList& list, const SM_GeomYZ_Point& start, std::vector<SM_GeomYZ_Segment*>* made)
{
  if (list.empty())
    return;
  std::vector<SM_GeomYZ_Segment*> chain;
  auto reversed = [made](SM_GeomYZ_Segment* s) {
    SM_GeomYZ_Segment* copy = s->swapEnds();
    if (made)
      made->push_back(copy);
    return copy;
  };
  auto takeStart = [&]() {
    for (auto it = list.begin(); it != list.end(); ++it) {
      SM_GeomYZ_Segment* s = *it;
      if (s->P1().isCoincident(start) || s->P2().isCoincident(start)) {
        list.erase(it);
        chain.push_back(s->P1().isCoincident(start) ? s : reversed(s));
        return;
      }
    }
    throw TextException("Invalid start point found in SM_GeomYZ_Polygon::sort");
  };

  takeStart();
  while (!chain.back()->P2().isCoincident(start)) {
    SM_GeomYZ_Segment* cur = chain.back();
    bool linked = false;
    // Earlier segments of the list, already passed over, stay unlinked to cur:
    // a rescan from the beginning would pass over them again.
    for (auto it = list.begin(); it != list.end();) {
      SM_GeomYZ_Segment* s = *it;
      if (s->length() < SM_GeomYZ::Confusion_Epsilon) {
        it = list.erase(it);
        continue;
      }
      if (!cur->isFwLinkedTo(*s)) {
        ++it;
        continue;
      }
      list.erase(it);
      linked = true;
      if (cur->isBwLinkedTo(*s))
        chain.pop_back(); // s runs back over cur: both go
      else
        chain.push_back(s->P1().isCoincident(cur->P2()) ? s : reversed(s));
      break;
    }
    if (!linked)
      chain.pop_back(); // a dead end
    if (chain.empty())
      takeStart();
  }

  removeDoubledPairs(chain);
  if (chain.empty()) {
    list.clear();
    throw TextException("Disconnected segment list found in SM_GeomYZ_Polygon::sort");
  }
  list.assign(chain.begin(), chain.end());
}

double SM_GeomYZ_Polygon::length() const
{
  double total = 0.0;
  for (const SM_GeomYZ_Segment* s : mySegments)
    total += s->length();
  return total;
}

double SM_GeomYZ_Polygon::area() const
{
  if (mySegments.empty())
    return 0.0;
  const SM_GeomYZ_Point& o = mySegments.front()->P1();
  double total = 0.0;
  for (const SM_GeomYZ_Segment* s : mySegments)
    total += __shareOf(o, *s, false).area;
  return total;
}

double SM_GeomYZ_Polygon::area_unsigned() const { return std::fabs(area()); }

SM_GeomYZ_Point SM_GeomYZ_Polygon::centroid() const
{
  if (mySegments.empty())
    throw TextException("Empty segment list found in SM_GeomYZ_Polygon::centroid");
  const SM_GeomYZ_Point o(mySegments.front()->P1());
  double area = 0.0;
  SM_GeomYZ_Point moment;
  for (const SM_GeomYZ_Segment* s : mySegments) {
    const Share share = __shareOf(o, *s, true);
    area += share.area;
    moment = moment + share.moment;
  }
  // A contour that encloses no surface has no centroid.
  if (!(std::fabs(area) >= SM_GeomYZ::Coincidence_Epsilon))
    throw TextException("Zero area found in SM_GeomYZ_Polygon::centroid");
  return moment * (1.0 / area);
}

bool SM_GeomYZ_Polygon::containsOnBoundary(const SM_GeomYZ_Point& p) const
{
  return std::any_of(mySegments.begin(), mySegments.end(), [&p](const SM_GeomYZ_Segment* s) { return s->contains(p); });
}

bool SM_GeomYZ_Polygon::containsStrictly(const SM_GeomYZ_Point& p) const
{
  const double y = p.Y();
  int crossings = 0;
  // A straight piece crosses the downward ray when one end is strictly left
  // of p and the other at or right of it, and it passes at or below p.
  auto straight = [&](const SM_GeomYZ_LineSegment& piece) {
    const SM_GeomYZ_Point& a = piece.P1();
    const SM_GeomYZ_Point& b = piece.P2();
    if (!((a.isStrictlyOnLeftOf(y) && b.isAtOrOnRightOf(y)) || (b.isStrictlyOnLeftOf(y) && a.isAtOrOnRightOf(y))))
      return;
    if (piece.pointAtY(y).isAtOrBelow(p.Z()))
      ++crossings;
  };
  auto chord = [&](const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) {
    SM_GeomYZ_Point from(a), to(b);
    straight(SM_GeomYZ_LineSegment(&from, &to));
  };

  for (const SM_GeomYZ_Segment* s : mySegments) {
    if (const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(s)) {
      straight(*line);
      continue;
    }
    const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(s);
    if (arc == nullptr)
      throw TextException("SM_GeomYZ_Polygon::containsStrictly not yet implemented");
    // The arc is replaced by chords through the points where the vertical
    // line through p meets it, and through points between them.
    int count = 0;
    SM_GeomYZ_ArcSegment::PointPair fs;
    if (arc->__pointsAt(false, y, count, fs) != SM_GeomYZ_Segment::Reach::found) {
      // The vertical line misses the arc, which lies whole on one side of it
      // like its chord: the chord counts no crossing there, and keeps the
      // count consistent with the neighbours when an end lies at the line.
      chord(arc->P1(), arc->P2());
      continue;
    }
    const SM_GeomYZ_Point& f = fs.first;
    if (count == 1) {
      chord(arc->P1(), f);
      chord(f, arc->P2());
      continue;
    }
    const SM_GeomYZ_Point& second = fs.second;
    const double sF = arc->sAtPoint(f);
    const double sS = arc->sAtPoint(second);
    const double tiny = 1e-4;
    if (sF / 2.0 > tiny) {
      const SM_GeomYZ_Point q = arc->pointAtS(sF / 2.0);
      chord(arc->P1(), q);
      chord(q, f);
    }
    if ((sF + sS) / 2.0 - sF > tiny) {
      const SM_GeomYZ_Point q = arc->pointAtS((sF + sS) / 2.0);
      chord(f, q);
      chord(q, second);
    }
    if ((sS + 1.0) / 2.0 - sS > tiny) {
      const SM_GeomYZ_Point q = arc->pointAtS((sS + 1.0) / 2.0);
      chord(second, q);
      chord(q, arc->P2());
    }
  }
  return crossings % 2 == 1;
}

double SM_GeomYZ_Polygon::__areaFromSegmList(SM_GeomYZ_SegmentList& list, std::vector<SM_GeomYZ_Segment*>* made)
{
  if (list.empty())
    return 0.0;
  __sort(list, list.front()->P1(), made);
  return SM_GeomYZ_Polygon(list).area();
}
