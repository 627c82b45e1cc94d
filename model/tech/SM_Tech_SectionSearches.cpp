// The topology searches of a section: plate panels, transverse spans, the
// inner bottom, the double sides and the deck height; the region tests on
// their results; the calculation-point accumulator.

#include "SM_Tech_Section.h"

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Polygon.h"
#include "SM_Registry.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace
{
constexpr double supportTurn = SM_GeomYZ::Pi / 20.0; // 9 degrees
constexpr double levelTolerance = SM_GeomYZ::Pi / 9.0; // 20 degrees

// The largest compartment, when it is a dry bulk hold or a dry space.
SM_Tech_Compartment* centralHold(const std::vector<SM_Tech_Compartment*>& compartments)
{
  // Starting at zero with a strict comparison means a compartment without area is never chosen,
  // and of two equal areas the first in the list wins.
  double bestArea = 0.0;
  SM_Tech_Compartment* candidate = nullptr;
  for (SM_Tech_Compartment* compartment : compartments) {
    const double area = compartment->getArea();
    if (area > bestArea) {
      bestArea = area;
      candidate = compartment;
    }
  }
  // The kind is tested after the size, so there is no second choice: with a tank of 120 m2 and a
  // hold of 90 m2 the answer is null, not the hold.
  if (candidate && (candidate->myMainDest == 4 || candidate->myType == 3))
    return candidate;
  return nullptr;
}

// The first segment of the list that is straight, contains the point and runs
// level (horizontal) or upright (vertical) within the tolerance.
SM_GeomYZ_LineSegment* seedAt(const SM_GeomYZ_SegmentList& segments, const SM_GeomYZ_Point& point, bool horizontal)
{
  // Curved segments fail the cast and are passed over, even when they contain the point. Where two
  // straight segments meet at the point, the slope test picks the wanted one, and list order
  // decides if both pass.
  for (SM_GeomYZ_Segment* segment : segments) {
    auto* line = dynamic_cast<SM_GeomYZ_LineSegment*>(segment);
    if (line && line->contains(point) &&
        (horizontal ? line->isHorizontalWithin(levelTolerance) : line->isVerticalWithin(levelTolerance)))
      return line;
  }
  return nullptr;
}

// The ends of a near-vertical chain grown from the seed on the contour, as
// (down, up), starting from the seed's own ends.
std::pair<SM_GeomYZ_Point, SM_GeomYZ_Point> verticalExtent(SM_GeomYZ_Polygon& contour, SM_GeomYZ_LineSegment* seed)
{
  SM_GeomYZ_Point down = seed->lowEnd();
  SM_GeomYZ_Point up = seed->highEnd();
  SM_GeomYZ_SegmentList chain{seed};
  const auto [lowest, highest] = contour.vertLimitsLH(chain, levelTolerance);
  // The search adds the segments it follows to the chain. If the chain still holds just the seed,
  // the returned limits are ignored and the seed's own ends stand.
  if (chain.size() > 1) {
    if (lowest.isStrictlyBelow(down.Z()))
      down = lowest;
    if (highest.isStrictlyAbove(up.Z()))
      up = highest;
  }
  return {down, up};
}
} // namespace

void SM_Tech_Section::findEpps()
{
  // Two passes are needed: the second links the end plate panels of different panels, so those of
  // every panel must exist before it starts.
  for (SM_Tech_Panel* panel : myPanels)
    __findEpps(panel);
  for (SM_Tech_Panel* panel : myPanels)
    __extendEpps(panel);
}

void SM_Tech_Section::__findEpps(SM_Tech_Panel* panel)
{
  // Supports by abscissa; the first support inserted at an abscissa stays.
  std::map<double, SM_Tech_Tie> supports;
  // The key is the abscissa on this panel, also for a tie taken from a stiffener or another panel,
  // so the map sorts all supports along one line. emplace leaves an existing entry alone, which
  // makes repeated insertion of a shared node harmless.
  auto insertAt = [&](const SM_Tech_Tie& tie) { supports.emplace(panel->sAtPoint(tie.point()), tie); };

  const std::vector<SM_Tech_Wall*>& walls = panel->getWallList();
  // The panel must have at least one wall. Its first node goes in before anything else, so a
  // stiffener or joint at abscissa zero cannot take its place.
  supports.emplace(0.0, walls.front()->n1()->tie());

  for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
    for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
      insertAt(stiffener->tie());

  for (std::size_t k = 0; k < walls.size(); ++k) {
    SM_Tech_Node* n1 = walls[k]->n1();
    SM_Tech_Node* n2 = walls[k]->n2();
    const bool last = k + 1 == walls.size();
    if (last)
      insertAt(n2->tie());
    if (n1->isKnuckle()) {
      insertAt(n1->tie());
      continue;
    }
    // The last wall has no successor to compare with, and the angle test below reads walls[k + 1].
    // A knuckle at n2 is inserted on the next turn of the loop, where it is the n1 of the
    // following wall.
    if (last || n2->isKnuckle())
      continue;
    // A corner where the wall line turns by at least the support angle.
    double d = walls[k]->segment()->angleAtS(1.0) - walls[k + 1]->segment()->angleAtS(0.0);
    // Brings the difference into one full turn, so that the test below needs to look only near 0,
    // 180 and 360 degrees.
    while (d < 0.0)
      d += 2.0 * SM_GeomYZ::Pi;
    while (d > 2.0 * SM_GeomYZ::Pi)
      d -= 2.0 * SM_GeomYZ::Pi;
    // A turn of -5 degrees has become 355, which is within 9 of 360 and so straight. A turn of 30
    // is far from all three values and makes a support. Near 180 the walls lie along one line but
    // are described in opposite directions, which is no corner either.
    const bool straight = std::fabs(d) < supportTurn || std::fabs(d - SM_GeomYZ::Pi) < supportTurn ||
                          std::fabs(d - 2.0 * SM_GeomYZ::Pi) < supportTurn;
    if (!straight)
      insertAt(n2->tie());
  }

  // Joints with the other panels: their nodes on this panel, and this
  // panel's nodes on them.
  for (SM_Tech_Panel* other : myPanels) {
    if (other == panel)
      continue;
    // Both directions are checked because a joint may be a node of one panel lying anywhere along
    // the other. Either way the support is placed by its abscissa on this panel.
    for (SM_Tech_Wall* wall : other->getWallList()) {
      SM_Tech_Node* n1 = wall->n1();
      SM_Tech_Node* n2 = wall->n2();
      if (panel->containsNode(n1))
        insertAt(n1->tie());
      if (panel->containsNode(n2))
        insertAt(n2->tie());
    }
    for (SM_Tech_Wall* wall : walls) {
      SM_Tech_Node* n1 = wall->n1();
      SM_Tech_Node* n2 = wall->n2();
      if (other->containsNode(n1))
        insertAt(n1->tie());
      if (other->containsNode(n2))
        insertAt(n2->tie());
    }
  }

  // Supports closer than the confusion length to the last kept one merge
  // into it.
  if (!supports.empty()) {
    double kept = supports.begin()->first;
    // The distance is measured from the last support kept, not from the last one erased, so a row
    // of close supports does not collapse into one. With e as the confusion length, supports at 0,
    // 0.6e and 1.2e leave 0 and 1.2e.
    for (auto it = std::next(supports.begin()); it != supports.end();) {
      if (it->first - kept < SM_GeomYZ::Confusion_Epsilon)
        it = supports.erase(it);
      else
        kept = (it++)->first;
    }
  }

  // Each pair of neighbouring supports bounds one plate panel, so supports at 0, 0.8 and 1.6 m
  // give two. Testing a against the end first keeps b from being advanced past it.
  for (auto a = supports.begin(), b = a; a != supports.end() && ++b != supports.end(); a = b) {
    const double sA = panel->sAtPoint(a->second.point());
    const double sB = panel->sAtPoint(b->second.point());
    // Stiffening and span are read midway between the supports, where a change located at a
    // support cannot affect them. For supports at 0.8 and 1.6 m that is 1.2 m, and the width is
    // 0.8 m.
    const double middle = (sA + sB) * 0.5;
    SM_Tech_Epp* epp = SM::createObj(SM_Tech_Epp());
    epp->myTie1 = a->second;
    epp->myTie2 = b->second;
    epp->myIsTransvStiffened = panel->isTransverseAtS(middle);
    epp->myXLen = panel->spanAtS(middle);
    epp->myYzLen = std::fabs(sB - sA);
    panel->addEpp(epp);
  }
}

void SM_Tech_Section::__extendEpps(SM_Tech_Panel* panel)
{
  if (panel == nullptr)
    return;
  panel->getEppList();
  panel->getWallList();
  const SM_GeomYZ_Point a = panel->firstNode()->tie().point();
  const SM_GeomYZ_Point b = panel->lastNode()->tie().point();
  SM_Tech_Epp* eppA = panel->eppAtFirstNode();
  SM_Tech_Epp* eppB = panel->eppAtLastNode();
  SM_Tech_LongStiffener* stiffA = panel->stiffAtPoint(a);
  SM_Tech_LongStiffener* stiffB = panel->stiffAtPoint(b);
  // The plate panel at an end is extended by the neighbour's only when no
  // stiffener stands at the joint on either side.
  auto extend = [](SM_Tech_Epp* epp, SM_Tech_Epp* by, SM_Tech_LongStiffener* neighbourStiff) {
    // Only this panel's plate panel is changed. The neighbour gets its own link when findEpps
    // comes to that panel.
    if (epp && neighbourStiff == nullptr)
      epp->myExtendingEpp = by;
  };

  for (SM_Tech_Panel* other : myPanels) {
    // Panels that meet at 9 degrees or more, such as a deck and a bulkhead, are not meant to
    // extend each other.
    if (other == panel || !panel->isCollinearTo(*other, SM_GeomYZ::Pi / 20.0))
      continue;
    const SM_GeomYZ_Point f = other->firstNode()->tie().point();
    const SM_GeomYZ_Point l = other->lastNode()->tie().point();
    SM_Tech_Epp* eppF = other->eppAtFirstNode();
    SM_Tech_Epp* eppL = other->eppAtLastNode();
    SM_Tech_LongStiffener* stiffF = other->stiffAtPoint(f);
    SM_Tech_LongStiffener* stiffL = other->stiffAtPoint(l);
    // The four pairings of ends are tried in turn and the first match is used. A stiffener at this
    // panel's own end takes the neighbour's plate panel itself, as "before" at the first node and
    // "after" at the last; otherwise the end plate panel may be extended. A panel that passes the
    // collinear test must share an end, or the search throws.
    if (a.isCoincident(f)) {
      if (stiffA)
        stiffA->setExternEppBefore(eppF);
      else
        extend(eppA, eppF, stiffF);
    } else if (a.isCoincident(l)) {
      if (stiffA)
        stiffA->setExternEppBefore(eppL);
      else
        extend(eppA, eppL, stiffL);
    } else if (b.isCoincident(f)) {
      if (stiffB)
        stiffB->setExternEppAfter(eppF);
      else
        extend(eppB, eppF, stiffF);
    } else if (b.isCoincident(l)) {
      if (stiffB)
        stiffB->setExternEppAfter(eppL);
      else
        extend(eppB, eppL, stiffL);
    } else
      throw TextException("Inconsistent panel geometry found in __extendEpps");
  }
}

void SM_Tech_Section::findTransvSpans()
{
  for (SM_Tech_Panel* panel : myPanels)
    __findTransvSpans(panel);
}

void SM_Tech_Section::__findTransvSpans(SM_Tech_Panel* panel)
{
  if (panel == nullptr)
    return;
  for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
    if (stiffener)
      stiffener->spanList();
}

void SM_Tech_Section::findInnerBottom()
{
  SM_Tech_Compartment* hold = centralHold(myCompartments);
  if (hold == nullptr)
    throw TextException("The inner bottom cannot be found (cannot find central hold)");
  SM_GeomYZ_SegmentList holdBoundary = hold->segmentList();
  const SM_GeomYZ_Point lowest = SM_GeomYZ_Polygon(holdBoundary).lowestCentralPoint();
  // A hold that reaches down to the base line has no double bottom beneath it, so there is no
  // inner bottom to find.
  if (lowest.isAtOrBelow(0.0))
    throw TextException("The inner bottom cannot be found (biggest compartment has bottom at z=0)");
  SM_GeomYZ_LineSegment* seed = seedAt(holdBoundary, lowest, true);
  if (seed == nullptr)
    throw TextException("The inner bottom cannot be found (no horizontal segment connected to lowest central point)");

  SM_GeomYZ_SegmentList chain{seed};
  SM_GeomYZ_Point left = seed->leftEnd();
  SM_GeomYZ_Point right = seed->rightEnd();
  // The plating goes on across the neighbouring compartments as long as it
  // stays level.
  for (bool grown = true; grown;) {
    // Passes repeat until one adds nothing, because a compartment early in the list may connect
    // only after a later one has lengthened the chain. If B lies beyond A but is listed first, one
    // pass adds A, the next adds B, and another without growth ends the loop. This relies on
    // horizLimitsLR not adding a segment already in the chain.
    grown = false;
    for (SM_Tech_Compartment* compartment : myCompartments) {
      SM_GeomYZ_SegmentList boundary = compartment->segmentList();
      const std::size_t before = chain.size();
      const auto [l, r] = SM_GeomYZ_Polygon(boundary).horizLimitsLR(chain, levelTolerance);
      if (chain.size() == before)
        continue;
      grown = true;
      // The limits only ever widen, so a compartment whose stretch lies inside the range found so
      // far changes nothing.
      if (l.isStrictlyOnLeftOf(left.Y()))
        left = l;
      if (r.isStrictlyOnRightOf(right.Y()))
        right = r;
    }
  }
  if (left.isCoincident(right))
    throw TextException("The inner bottom cannot be found (extremes are coincident)");
  // Stored after the last check, so a search that throws leaves the earlier landmarks as they
  // were.
  myInnerBottomLeft = left;
  myInnerBottomRight = right;
}

void SM_Tech_Section::findDoubleSides()
{
  SM_Tech_Compartment* hold = centralHold(myCompartments);
  if (hold == nullptr)
    throw TextException("The double sides cannot be found (cannot find central hold)");
  SM_GeomYZ_SegmentList holdBoundary = hold->segmentList();
  SM_GeomYZ_Polygon contour(holdBoundary);
  // Half height is where the hold is expected to be bounded by its two sides. A hold from z = 2 to
  // z = 18 m is cut at z = 10 m, and any number of crossings other than two is refused.
  const double zMid = (hold->zTopOnBL() + hold->zBottomOnBL()) * 0.5;
  const auto points = contour.pointsAtZ(zMid);
  if (points.size() != 2)
    throw TextException("The double sides cannot be found (cannot find points at mid-z)");
  SM_GeomYZ_Point p = points.front();
  SM_GeomYZ_Point q = points.back();
  if (p.isAtY(q.Y()))
    throw TextException("The double sides cannot be found (coincident left and right poins at mid-z)");
  // The crossings come in no assumed order; from here on p is the left one and q the right one.
  if (q.Y() < p.Y())
    std::swap(p, q);
  SM_GeomYZ_LineSegment* leftSeed = seedAt(holdBoundary, p, false);
  if (leftSeed == nullptr)
    throw TextException("The double sides cannot be found (no vertical segment connected to left point)");
  SM_GeomYZ_LineSegment* rightSeed = seedAt(holdBoundary, q, false);
  if (rightSeed == nullptr)
    throw TextException("The double sides cannot be found (no vertical segment connected to right point)");

  // Unlike the inner bottom, the sides are followed on the hold's own contour and not across
  // neighbouring compartments.
  const auto [leftDown, leftUp] = verticalExtent(contour, leftSeed);
  const auto [rightDown, rightUp] = verticalExtent(contour, rightSeed);
  if (leftUp.isCoincident(leftDown) || rightUp.isCoincident(rightDown))
    throw TextException("The double sides cannot be found (extremes are coincident)");
  myLeftDoubleSideUp = leftUp;
  myLeftDoubleSideDown = leftDown;
  myRightDoubleSideUp = rightUp;
  myRightDoubleSideDown = rightDown;
}

void SM_Tech_Section::findDeckHighestZ()
{
  // The moulded depth is the lower bound of the result on both ways through this method. The
  // contour way needs findSeaAndAir to have run; without it seaAndAirComp() throws and the deck
  // walls are used instead.
  const double depth = myProperties.myD_mould;
  try {
    // A clipped contour lives as long as the polygon that made it; each side
    // is clipped by its own polygon.
    SM_GeomYZ_SegmentList hull = seaAndAirComp()->segmentList();
    SM_GeomYZ_Polygon hullContour(hull);
    // Cutting at half depth removes the bottom, so the level segments left to find belong to the
    // upper part. Splitting at y = 0 then lets each side follow its own deck.
    SM_GeomYZ_SegmentList above = hullContour.contourAboveZ(0.5 * depth);
    SM_GeomYZ_Polygon aboveForLeft(above);
    SM_GeomYZ_Polygon aboveForRight(above);
    SM_GeomYZ_SegmentList leftPart = aboveForLeft.contourOnLeftOfY(0.0);
    SM_GeomYZ_SegmentList rightPart = aboveForRight.contourOnRightOfY(0.0);
    SM_GeomYZ_Polygon leftContour(leftPart);
    SM_GeomYZ_Polygon rightContour(rightPart);
    SM_GeomYZ_LineSegment* leftSeed = seedAt(leftPart, leftContour.highestLateralPoint(), true);
    SM_GeomYZ_LineSegment* rightSeed = seedAt(rightPart, rightContour.highestLateralPoint(), true);
    // A side without a level segment at its highest lateral point raises no exception; control
    // falls through to the deck walls below.
    if (leftSeed && rightSeed) {
      SM_GeomYZ_SegmentList leftChain{leftSeed};
      SM_GeomYZ_SegmentList rightChain{rightSeed};
      const auto [l1, l2] = leftContour.horizLimitsLR(leftChain, levelTolerance);
      const auto [r1, r2] = rightContour.horizLimitsLR(rightChain, levelTolerance);
      SM_GeomYZ_Point highest = l1;
      for (const SM_GeomYZ_Point& p : {l2, r1, r2})
        if (p.isStrictlyAbove(highest.Z()))
          highest = p;
      // With a depth of 20 m, a highest end at 20.3 gives 20.3 and one at 19.8 gives 20.
      myDeckHighestZ = highest.Z() > depth ? highest.Z() : depth;
      return;
    }
  } catch (const TextException&) {
    // No deck contour: the deck walls give the height.
  }
  for (SM_Tech_Panel* panel : myPanels) {
    for (SM_Tech_Wall* wall : panel->getWallList()) {
      const SM_Tech::positionCode_e code = wall->getPositionCode();
      if (code != SM_Tech::pos_UpperDeckWeather && code != SM_Tech::pos_UpperDeckNotWeather)
        continue;
      const SM_GeomYZ_Point& p1 = wall->n1()->tie().point();
      const SM_GeomYZ_Point& p2 = wall->n2()->tie().point();
      if (p1.isStrictlyAbove(myDeckHighestZ))
        myDeckHighestZ = p1.Z();
      if (p2.isStrictlyAbove(myDeckHighestZ))
        myDeckHighestZ = p2.Z();
    }
    // Applied after each panel, which does not alter the outcome because the value only grows. The
    // search starts from the stored height, which is 0 in a new section.
    myDeckHighestZ = std::max(depth, myDeckHighestZ);
  }
}

bool SM_Tech_Section::isOnOrBelowInnerBottom(const SM_GeomYZ_Point& p) const
{
  // Before a successful search both ends hold the same placeholder point, so coincident ends mean
  // "not found" and the answer is false.
  if (myInnerBottomLeft.isCoincident(myInnerBottomRight))
    return false;
  // The limit is the higher end, not the line between the ends, and there is no lower limit. With
  // ends at (-10, 1.8) and (10, 2.0), the point (0, 1.9) is accepted and (11, 1.0) is not.
  return p.isAtOrOnRightOf(myInnerBottomLeft.Y()) && p.isAtOrOnLeftOf(myInnerBottomRight.Y()) &&
         p.isAtOrBelow(std::max(myInnerBottomLeft.Z(), myInnerBottomRight.Z()));
}

bool SM_Tech_Section::isInLeftDoubleSide(const SM_GeomYZ_Point& p) const
{
  if (myLeftDoubleSideUp.isCoincident(myLeftDoubleSideDown))
    return false;
  // The more inboard end sets the limit for a sloping side: with ends at y = -12 and y = -10, a
  // point at y = -11 counts. Heights equal to either end are excluded, and nothing bounds the
  // region outboard.
  return p.isStrictlyBelow(myLeftDoubleSideUp.Z()) && p.isStrictlyAbove(myLeftDoubleSideDown.Z()) &&
         p.isStrictlyOnLeftOf(std::max(myLeftDoubleSideUp.Y(), myLeftDoubleSideDown.Y()));
}

bool SM_Tech_Section::isInRightDoubleSide(const SM_GeomYZ_Point& p) const
{
  if (myRightDoubleSideUp.isCoincident(myRightDoubleSideDown))
    return false;
  // On this side the inboard end is the one with the smaller y, hence min where the left side
  // takes max.
  return p.isStrictlyBelow(myRightDoubleSideUp.Z()) && p.isStrictlyAbove(myRightDoubleSideDown.Z()) &&
         p.isStrictlyOnRightOf(std::min(myRightDoubleSideUp.Y(), myRightDoubleSideDown.Y()));
}

bool SM_Tech_Section::isInDoubleSide(const SM_GeomYZ_Point& p) const
{
  return isInLeftDoubleSide(p) || isInRightDoubleSide(p);
}

bool SM_Tech_Section::hasBilgeKeel(double z) const
{
  if (myPanels.empty() || !mySeaAndAir)
    return false;
  for (SM_Tech_Panel* panel : myPanels)
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        if (stiffener->compartmentIn() == mySeaAndAir.get() && stiffener->tie().point().Z() < z)
          return true;
  return false;
}

SM_Tech_EppCalcPointAccumulator::SM_Tech_EppCalcPointAccumulator(const SM_Tech_Section* section, double y1, double y2,
                                                                 double z1, double z2)
{
  (*this)(section, y1, y2, z1, z2);
}

void SM_Tech_EppCalcPointAccumulator::operator()(const SM_Tech_Section* section, double y1, double y2, double z1,
                                                 double z2)
{
  // A null section gives an empty list, not an error.
  if (section == nullptr)
    return;
  // The two ranges are ordered in opposite ways: z1 ends up as the top and z2 as the bottom, while
  // y1 is the left edge and y2 the right. A call with z1 = 2 and z2 = 5 continues with 5 and 2.
  if (z1 < z2)
    std::swap(z1, z2);
  if (y1 > y2)
    std::swap(y1, y2);
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const SM_GeomYZ_Point& p = epp->calcPoint(strake);
        // Negated strict tests keep the points lying on an edge of the window.
        if (!p.isStrictlyAbove(z1) && !p.isStrictlyBelow(z2) && !p.isStrictlyOnLeftOf(y1) && !p.isStrictlyOnRightOf(y2))
          myCalcPoints.emplace_back(&p, epp, strake);
      }
}
