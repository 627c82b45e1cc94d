// Look-ups of a panel at a point, and the segments between two of its points.

#include "SM_Tech_Panel.h"

#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace
{
using SM_TechUtil::Tolerance;

// A wall holds the point when it lies inside the wall, or at the wall's start
// when `atEnd` is false, or at its end when `atEnd` is true.
bool wallHolds(const SM_Tech_Wall& wall, const SM_GeomYZ_Point& point, bool atEnd)
{
  // The ends are tested by coincidence before contains() is asked, so a node shared by two walls
  // belongs to just one of them: to the wall ending there when atEnd is true, to the one starting
  // there when it is false.
  const SM_GeomYZ_Segment* segment = wall.segment();
  const bool atP1 = point.isCoincident(segment->P1());
  const bool atP2 = point.isCoincident(segment->P2());
  if (atP1 && !atEnd)
    return true;
  if (atP2 && atEnd)
    return true;
  return !atP1 && !atP2 && segment->contains(point);
}

// Index of the first wall holding the point, or the number of walls.
std::size_t wallIndexAt(const std::vector<SM_Tech_Wall*>& walls, const SM_GeomYZ_Point& point, bool atEnd)
{
  // An index equal to walls.size() means not found, so callers must compare before they index.
  std::size_t index = 0;
  while (index < walls.size() && !wallHolds(*walls[index], point, atEnd))
    ++index;
  return index;
}
} // namespace

// Only a point on the last node is looked for at wall ends. On an open line no wall starts there,
// so a search by wall starts alone would miss the panel's own end.
bool SM_Tech_Panel::containsPoint(const SM_GeomYZ_Point& point) const
{
  const auto& walls = getWallList();
  const bool atEnd = point.isCoincident(lastNode()->tie().point());
  return wallIndexAt(walls, point, atEnd) < walls.size();
}

SM_Tech_Wall* SM_Tech_Panel::wallAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  // The abscissa itself is not used. The call makes a point that sAtPoint cannot place fail here
  // instead of coming back as a null wall.
  sAtPoint(point);
  const auto& walls = getWallList();
  // At a joint, before = true gives the wall ending there and false the one starting there. On an
  // open line that leaves null for before = true at the first node and for false at the last.
  const std::size_t index = wallIndexAt(walls, point, before);
  return index < walls.size() ? walls[index] : nullptr;
}

namespace
{
// Whether some wall from the one holding the point onwards rises along the
// coordinate read by `coordinate`.
template <class Coordinate>
bool risesFrom(const SM_Tech_Panel& panel, const SM_GeomYZ_Point& point, Coordinate coordinate)
{
  // The wall holding the point counts whole, from N1 to N2, even if the point is near its end.
  // Earlier walls are ignored: with the point inside the second of four walls, walls two to four
  // are compared. Only node coordinates are read, so an arc that bulges upwards between level
  // nodes does not count as rising. A point on no wall gives false.
  const auto& walls = panel.getWallList();
  const bool atEnd = point.isCoincident(panel.lastNode()->tie().point());
  for (std::size_t index = wallIndexAt(walls, point, atEnd); index < walls.size(); ++index)
    if (coordinate(walls[index]->N2().tie().point()) > coordinate(walls[index]->N1().tie().point()))
      return true;
  return false;
}
} // namespace

bool SM_Tech_Panel::goesUp(const SM_GeomYZ_Point& point) const
{
  return risesFrom(*this, point, [](const SM_GeomYZ_Point& p) { return p.Z(); });
}

bool SM_Tech_Panel::goesRight(const SM_GeomYZ_Point& point) const
{
  return risesFrom(*this, point, [](const SM_GeomYZ_Point& p) { return p.Y(); });
}

SM_Tech_Strake* SM_Tech_Panel::strakeAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  // The temporary Abscissas lives for this one call, so a joint shared by two strakes is measured
  // once. A caller with many points should keep its own Abscissas.
  return Abscissas(*this).strakeAtPoint(point, before);
}

SM_Tech_Epp* SM_Tech_Panel::eppAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  return Abscissas(*this).eppAtPoint(point, before);
}

double SM_Tech_Panel::Abscissas::sAtPoint(const SM_GeomYZ_Point& point)
{
  // A coordinate that is not a number orders nothing: asked anew each time.
  if (std::isnan(point.Y()) || std::isnan(point.Z()))
    return myPanel.sAtPoint(point);
  // Orders by Y, then Z, by exact value. The search and the insertion below must use this same
  // order, or lower_bound would miss stored entries. Two points that are coincident but differ in
  // the last digit get separate entries.
  const auto byCoordinates = [](const std::pair<SM_GeomYZ_Point, double>& entry, const SM_GeomYZ_Point& p) {
    return entry.first.Y() < p.Y() || (entry.first.Y() == p.Y() && entry.first.Z() < p.Z());
  };
  auto at = std::lower_bound(myFound.begin(), myFound.end(), point, byCoordinates);
  if (at != myFound.end() && at->first.Y() == point.Y() && at->first.Z() == point.Z())
    return at->second;
  // Measured before anything is stored, so a point that fails leaves the cache as it was. The call
  // does not touch myFound, so the iterator is still good for the insertion, which keeps the
  // order.
  const double s = myPanel.sAtPoint(point);
  myFound.insert(at, {point, s});
  return s;
}

// Strakes are tried in list order, end points by coincidence first and the inside by abscissa.
// With strakes over s 0 to 2 and 2 to 5 and the point at 2, before = true returns the first at its
// end, while false passes over it and returns the second at its start. Where no strake answers it
// throws, unlike eppAtPoint, which returns null.
SM_Tech_Strake* SM_Tech_Panel::Abscissas::strakeAtPoint(const SM_GeomYZ_Point& point, bool before)
{
  const double s = sAtPoint(point);
  const auto& strakes = myPanel.getStrakeList();
  SM_Tech_Strake* previous = strakes.front();
  for (std::size_t k = 0; k < strakes.size(); ++k) {
    SM_Tech_Strake* strake = strakes[k];
    const SM_GeomYZ_Point& start = strake->WJ1()->tie().point();
    const SM_GeomYZ_Point& end = strake->WJ2()->tie().point();
    if (point.isCoincident(start)) {
      // The point is where this strake starts.
      if (!before)
        return strake;
      // Nothing ends at the start of the first strake, so there is no strake to give back.
      if (k == 0)
        throw TextException("Cannot take previous strake in SM_Tech_Panel::strakeAtPoint (first strake)");
      return previous;
    }
    if (point.isCoincident(end)) {
      if (before)
        return strake;
      // This skips the update of previous, which does no harm: the branch is taken only when
      // before is false, and previous is read only when it is true.
      continue;
    }
    const double s1 = sAtPoint(start);
    const double s2 = sAtPoint(end);
    if (s1 < s && s <= s2)
      return strake;
    previous = strake;
  }
  throw TextException("No strake found at given point in SM_Tech_Panel::strakeAtPoint");
}

SM_Tech_Epp* SM_Tech_Panel::Abscissas::eppAtPoint(const SM_GeomYZ_Point& point, bool before)
{
  // A panel without plate panels is a normal case here, so the list is read directly rather than
  // through getEppList, which throws when empty.
  if (myPanel.myEpps.empty())
    return nullptr;
  const double s = sAtPoint(point);
  const double sEnd = sAtPoint(myPanel.lastNode()->tie().point());
  if (s < Tolerance || std::fabs(s - sEnd) < Tolerance) {
    // At a panel end a plate panel extended across the joint answers both
    // ways; otherwise only the one inside the panel does.
    const bool atStart = s < Tolerance;
    SM_Tech_Epp* end = atStart ? myPanel.eppAtFirstNode() : myPanel.eppAtLastNode();
    if (end == nullptr || end->isExtended())
      return end;
    // At the start, before = true asks for something ahead of the panel and gets null, while false
    // gets the plate panel. At the end the two answers swap.
    return before == atStart ? nullptr : end;
  }
  for (SM_Tech_Epp* epp : myPanel.myEpps)
    if (SM_TechUtil::rangeAnswers(s, sAtPoint(epp->tie1().point()), sAtPoint(epp->tie2().point()), before))
      return epp;
  return nullptr;
}

namespace
{
// Either tie will do, so the direction in which the plate panel was defined does not matter.
bool hasTieAt(const SM_Tech_Epp& epp, const SM_GeomYZ_Point& point)
{
  return epp.tie1().point().isCoincident(point) || epp.tie2().point().isCoincident(point);
}
} // namespace

SM_Tech_Epp* SM_Tech_Panel::eppAtFirstNode() const
{
  if (myEpps.empty() || myWalls.empty())
    return nullptr;
  const SM_GeomYZ_Point& first = firstNode()->tie().point();
  const auto found = std::find_if(myEpps.begin(), myEpps.end(), [&](const SM_Tech_Epp* epp) { return hasTieAt(*epp, first); });
  return found != myEpps.end() ? *found : nullptr;
}

SM_Tech_Epp* SM_Tech_Panel::eppAtLastNode() const
{
  if (myEpps.empty() || myWalls.empty())
    return nullptr;
  const SM_GeomYZ_Point& last = lastNode()->tie().point();
  // Searched from the back, so that the last match in the list wins. On a closed line, where the
  // first and last nodes coincide, this gives the last plate panel touching the node and
  // eppAtFirstNode the first.
  const auto found = std::find_if(myEpps.rbegin(), myEpps.rend(), [&](const SM_Tech_Epp* epp) { return hasTieAt(*epp, last); });
  return found != myEpps.rend() ? *found : nullptr;
}

SM_Tech_TransvStiffener* SM_Tech_Panel::transvAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  if (myTransvStiffeners.empty())
    return nullptr;
  const double s = sAtPoint(point);
  for (SM_Tech_TransvStiffener* stiffener : myTransvStiffeners)
    if (SM_TechUtil::rangeAnswers(s, stiffener->myStart_s, stiffener->myEnd_s, before))
      return stiffener;
  return nullptr;
}

// There is no `before` here: a longitudinal stiffener sits at one point and covers no range of s.
// The first coincident one in group order is returned.
SM_Tech_LongStiffener* SM_Tech_Panel::stiffAtPoint(const SM_GeomYZ_Point& point) const
{
  for (const SM_Tech_LongStiffGroup* group : myLongStiffGroups)
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
      if (stiffener->tie().point().isCoincident(point))
        return stiffener;
  return nullptr;
}

// Counts from 0 through all groups in order. With groups of 3 and 4 stiffeners, n = 5 is not below
// 3, so index becomes 3 and 5 - 3 = 2 picks the third stiffener of the second group. The unsigned
// difference cannot wrap, since a group is passed only when n - index is at least its size.
SM_Tech_LongStiffener* SM_Tech_Panel::nthLongStiff(std::uint32_t n) const
{
  std::uint32_t index = 0;
  for (const SM_Tech_LongStiffGroup* group : myLongStiffGroups) {
    const auto& stiffeners = group->getLongStiffList();
    if (n - index < stiffeners.size())
      return stiffeners[n - index];
    index += static_cast<std::uint32_t>(stiffeners.size());
  }
  throw TextException("Invalid stiffener number found in SM_Tech_Panel::nthLongStiff");
}

// Both numbers count from 1, unlike nthLongStiff, and a number out of range gives null instead of
// an exception.
SM_Tech_LongStiffener* SM_Tech_Panel::nthLongStiffInGr(std::uint32_t group, std::uint32_t index) const
{
  if (group == 0 || group > myLongStiffGroups.size())
    return nullptr;
  const auto& stiffeners = myLongStiffGroups[group - 1]->getLongStiffList();
  if (index == 0 || index > stiffeners.size())
    return nullptr;
  return stiffeners[index - 1];
}

SM_Tech_Panel::SegmentList& SM_Tech_Panel::segmentsBetween(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b, SegmentList& out,
                                                           AddSegmentFunction add) const
{
  double sA = sAtPoint(a);
  double sB = sAtPoint(b);
  const SM_GeomYZ_Point* lower = &a;
  const SM_GeomYZ_Point* upper = &b;
  // The point pointers are swapped along with the abscissas so that lower stays paired with sA.
  // Pieces therefore come out in rising s, whatever the order of a and b.
  if (sB < sA) {
    std::swap(sA, sB);
    std::swap(lower, upper);
  }
  const auto& walls = getWallList();
  auto endsOf = [this](const SM_Tech_Wall* wall) {
    const double s1 = sAtPoint(wall->N1().tie().point());
    const double s2 = sAtPoint(wall->N2().tie().point());
    return std::make_pair(std::min(s1, s2), std::max(s1, s2));
  };
  std::size_t start = 0;
  // A wall ending exactly at sA is still taken as the start; its piece has no length and is
  // dropped in the loop below.
  while (start < walls.size() && endsOf(walls[start]).second < sA)
    ++start;
  if (start == walls.size())
    throw TextException("Undefined point in SM_Tech_Panel::segmentsBetween (panel does not contain start point)");

  // A new registered point at s: a copy of one of the two given points when
  // s is theirs, otherwise the panel's point there.
  auto pointAt = [&](double s, const SM_GeomYZ_Point& first, double sFirst, const SM_GeomYZ_Point& second, double sSecond) {
    // Reusing the given point keeps the caller's exact coordinates, which a point recomputed from
    // s could miss by rounding.
    if (std::fabs(s - sFirst) < Tolerance)
      return SM::createObj(first);
    if (std::fabs(s - sSecond) < Tolerance)
      return SM::createObj(second);
    return SM::createObj(pointAtS(s, pointAtZero()));
  };
  for (std::size_t index = start; index < walls.size(); ++index) {
    const auto [lo, hi] = endsOf(walls[index]);
    if (sB < lo)
      break;
    // Clips the wall to the range asked for. For s 1 to 7 over walls 0 to 2, 2 to 6 and 6 to 9,
    // the pieces are 1 to 2, 2 to 6 and 6 to 7.
    const double from = std::max(lo, sA);
    const double to = std::min(hi, sB);
    if (std::fabs(from - to) < SM_GeomYZ::mm_Epsilon)
      continue;
    SM_GeomYZ_Segment* own = walls[index]->segment();
    SM_GeomYZ_Segment* piece = own;
    // Exact comparison works because max and min return lo and hi unchanged when nothing is cut.
    // An uncut wall hands out its own segment, not a copy, so the list can mix the walls' segments
    // with new ones and a caller must not alter or delete them as its own.
    if (from != lo || to != hi) {
      SM_GeomYZ_Point* p1 = pointAt(from, *lower, sA, *upper, sB);
      SM_GeomYZ_Point* p2 = pointAt(to, *upper, sB, *lower, sA);
      if (dynamic_cast<const SM_GeomYZ_LineSegment*>(own))
        piece = SM::createObj(SM_GeomYZ_LineSegment(p1, p2));
      else if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(own))
        piece = SM::createObj(SM_GeomYZ_ArcSegment(p1, p2, arc->getRadius(), arc->isCenterOnLeft()));
      else
        throw TextException("Unrecognized segment type in SM_Tech_Panel::segmentsBetween");
    }
    if (add)
      add(out, piece);
    else
      out.push_back(piece);
  }
  return out;
}
