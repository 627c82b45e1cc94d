/*
 * Keeps a panel as an ordered chain of walls and measures positions on it by the abscissa s, the
 * length run along the walls from the first node. findSAtPoint turns a point into s and pointAtS
 * turns s into a point; spans, plating angles, the passage to a neighbouring panel and the mirror
 * image build on this measure. Functions named with "find" give no answer and a reason where their
 * counterparts throw.
 */
#include "SM_Tech_Panel.h"

#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Registry.h"
#include "SM_TechUtil.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Query.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

SM_DEFINE_TECH_KIND(SM_Tech_Panel, Panel)

using SM_TechUtil::formatText;

namespace
{
using SM_TechUtil::Tolerance;

const SM_GeomYZ_Point& nodePoint(const SM_Tech_Node& node) { return node.tie().point(); }
} // namespace

bool SM_Tech_Panel::isValid() const
{
  // A panel needs an id and a place in the first registered section, either in its panel list or
  // as its ghost panel.
  if (Id() == 0 || SM::SectionSet().empty())
    return false;
  const SM_Tech_Section& section = **SM::SectionSet().begin();
  const auto& panels = section.getPanelList();
  if (std::find(panels.begin(), panels.end(), this) != panels.end())
    return true;
  return section.hasGhostPanel() && section.ghostPanel() == this;
}

// ---------------------------------------------------------------- lists

namespace
{
// The list, or null with the text its accessor fails with for an empty one.
template <class List>
const List* listOrEmptyText(const List& list, const char* accessor, SM_Id panel, std::string* why)
{
  // An empty list counts as no answer, which is why users of the get functions can call front()
  // and back() without a test of their own.
  if (!list.empty())
    return &list;
  return SM_TechUtil::noAnswerWith(why, [&] {
    return formatText("Empty list found in SM_Tech_Panel::%s (Panel %lu)", accessor, static_cast<unsigned long>(panel));
  });
}
} // namespace

const std::vector<SM_Tech_Wall*>* SM_Tech_Panel::findWallList(std::string* why) const
{
  return listOrEmptyText(myWalls, "getWallList", Id(), why);
}

const std::vector<SM_Tech_Strake*>* SM_Tech_Panel::findStrakeList(std::string* why) const
{
  return listOrEmptyText(myStrakes, "getStrakeList", Id(), why);
}

const std::vector<SM_Tech_Epp*>* SM_Tech_Panel::findEppList(std::string* why) const
{
  return listOrEmptyText(myEpps, "getEppList", Id(), why);
}

const std::vector<SM_Tech_Wall*>& SM_Tech_Panel::getWallList() const
{
  std::string why;
  return *SM_TechUtil::orThrow(findWallList(&why), why);
}

const std::vector<SM_Tech_Strake*>& SM_Tech_Panel::getStrakeList() const
{
  std::string why;
  return *SM_TechUtil::orThrow(findStrakeList(&why), why);
}

const std::vector<SM_Tech_Epp*>& SM_Tech_Panel::getEppList() const
{
  std::string why;
  return *SM_TechUtil::orThrow(findEppList(&why), why);
}

void SM_Tech_Panel::addWall(SM_Tech_Wall* wall)
{
  // Null is ignored, here and in the other add functions. Walls must be added in order from the
  // panel's start to its end, since abscissas sum their lengths in list order and the end nodes
  // are taken from the first and last wall.
  if (wall)
    myWalls.push_back(wall);
}

void SM_Tech_Panel::addStrake(SM_Tech_Strake* strake)
{
  if (strake)
    myStrakes.push_back(strake);
}

void SM_Tech_Panel::addEpp(SM_Tech_Epp* epp)
{
  if (epp)
    myEpps.push_back(epp);
}

void SM_Tech_Panel::addLongStiffGroup(SM_Tech_LongStiffGroup* group)
{
  if (group)
    myLongStiffGroups.push_back(group);
}

void SM_Tech_Panel::addTransvStiffener(SM_Tech_TransvStiffener* stiffener)
{
  if (stiffener)
    myTransvStiffeners.push_back(stiffener);
}

SM_Tech_PanelResults* SM_Tech_Panel::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_Panel::results");
}

SM_Tech_PanelResults* SM_Tech_Panel::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

// ---------------------------------------------------------------- nodes

SM_Tech_Node* SM_Tech_Panel::firstNode() const { return getWallList().front()->n1(); }

SM_Tech_Node* SM_Tech_Panel::lastNode() const { return getWallList().back()->n2(); }

SM_Tech_Node* SM_Tech_Panel::findNthNode(std::uint32_t n, std::string* why) const
{
  const auto* walls = findWallList(why);
  if (walls == nullptr)
    return nullptr;
  // Nodes count from 0: number 0 starts the first wall and number n ends the nth wall. A panel of
  // three walls thus has nodes 0 to 3, and 4 is out of bounds.
  if (n == 0)
    return walls->front()->findN1(why);
  if (n > walls->size())
    return SM_TechUtil::noAnswer(why, "Invalid node number found in SM_Tech_Panel::nthNode (out of bounds)");
  return (*walls)[n - 1]->findN2(why);
}

SM_Tech_Node* SM_Tech_Panel::nthNode(std::uint32_t n) const
{
  std::string why;
  return SM_TechUtil::orThrow(findNthNode(n, &why), why);
}

std::optional<bool> SM_Tech_Panel::findOwnsNode(const SM_Tech_Node* node, std::string* why) const
{
  const auto* walls = findWallList(why);
  if (walls == nullptr)
    return std::nullopt;
  // Ownership goes by address, not by position. A wall that lacks a node stops the search with no
  // answer instead of false, unless the node asked for was met before that.
  for (const SM_Tech_Wall* wall : *walls) {
    const SM_Tech_Node* n1 = wall->findN1(why);
    if (n1 == nullptr)
      return std::nullopt;
    if (n1 == node)
      return true;
    const SM_Tech_Node* n2 = wall->findN2(why);
    if (n2 == nullptr)
      return std::nullopt;
    if (n2 == node)
      return true;
  }
  return false;
}

bool SM_Tech_Panel::ownsNode(const SM_Tech_Node* node) const
{
  std::string why;
  return SM_TechUtil::orThrow(findOwnsNode(node, &why), why);
}

// Goes by position, unlike ownsNode: a node of another panel counts wherever it lies on this
// plating. A search that fails for another reason, such as a panel without walls, also reads as
// not contained.
bool SM_Tech_Panel::containsNode(const SM_Tech_Node* node) const { return findSAtPoint(nodePoint(*node)).has_value(); }

SM_Tech_Node* SM_Tech_Panel::nodeAtPoint(const SM_GeomYZ_Point& point) const
{
  for (const SM_Tech_Wall* wall : getWallList()) {
    // Positions are compared, so the node returned is this panel's own, even if the point was
    // taken from a different node at the same place.
    if (nodePoint(wall->N1()).isCoincident(point))
      return wall->n1();
    if (nodePoint(wall->N2()).isCoincident(point))
      return wall->n2();
  }
  return nullptr;
}

// ---------------------------------------------------------------- abscissa

std::optional<double> SM_Tech_Panel::findSAtPoint(const SM_GeomYZ_Point& point, std::string* why) const
{
  const auto* walls = findWallList(why);
  if (walls == nullptr)
    return std::nullopt;
  // The segment gives a fraction of its length, which is scaled and added to the lengths of the
  // walls before it. With walls of 4 and 6, a point halfway along the second has s = 4 + 6 * 0.5 =
  // 7. At a joint the first wall containing the point answers, and the next would give the same: 4
  // + 0.
  double along = 0.0;
  for (const SM_Tech_Wall* wall : *walls) {
    const SM_GeomYZ_Segment* segment = wall->findSegment(why);
    if (segment == nullptr)
      return std::nullopt;
    const double length = segment->length();
    if (segment->contains(point)) {
      const std::optional<double> s = segment->findSAtPoint(point, why);
      if (!s)
        return std::nullopt;
      return along + length * *s;
    }
    along += length;
  }
  return SM_TechUtil::noAnswerWith(why, [&] {
    return formatText("Indeterminate s in SM_Tech_Panel::sAtPoint (point (%lf ; %lf) is not contained in panel %lu)", point.Y(), point.Z(),
                      static_cast<unsigned long>(Id()));
  });
}

double SM_Tech_Panel::sAtPoint(const SM_GeomYZ_Point& point) const
{
  std::string why;
  return SM_TechUtil::orThrow(findSAtPoint(point, &why), why);
}

double SM_Tech_Panel::sAtEnd() const { return sAtPoint(nodePoint(*lastNode())); }

SM_GeomYZ_Point SM_Tech_Panel::pointAtZero() const { return nodePoint(*firstNode()); }

SM_GeomYZ_Point SM_Tech_Panel::pointAtS(double s, const SM_GeomYZ_Point& start) const
{
  const auto& walls = getWallList();
  auto wall = walls.begin();
  // The walk begins on the first wall that contains the start point, and s counts from that point,
  // not from the beginning of the panel.
  while (wall != walls.end() && !(*wall)->segment()->contains(start))
    ++wall;
  if (wall == walls.end())
    throw TextException(formatText("Undefined point in SM_Tech_Panel::pointAtS (panel %lu does not contain start point (%lf ; %lf) )",
                                   static_cast<unsigned long>(Id()), start.Y(), start.Z()));
  const SM_GeomYZ_Segment* first = (*wall)->segment();
  // The target is measured from the beginning of the starting wall. With walls of 4 and 6, a start
  // halfway along the first and s = 3, it is 2 + 3 = 5: past the first wall, and 1 / 6 of the way
  // along the second.
  const double target = first->length() * first->sAtPoint(start) + s;
  double along = 0.0;
  for (; wall != walls.end(); ++wall) {
    const SM_GeomYZ_Segment* segment = (*wall)->segment();
    const double length = segment->length();
    // The tolerance keeps a target that rounding has pushed just past the end on this wall, which
    // matters most at the end of the panel. A wall shorter than the tolerance gives its start
    // point, so that the division by its length is avoided.
    if (target - along <= length + Tolerance) {
      if (length >= Tolerance)
        return segment->pointAtS((target - along) / length);
      return segment->P1();
    }
    along += length;
  }
  throw TextException(formatText("Undefined point in SM_Tech_Panel::pointAtS (s=%lf is out of bounds of Panel %lu, of len=%lf)",
                                 target, static_cast<unsigned long>(Id()), along));
}

std::optional<double> SM_Tech_Panel::findSAtNodeOrStiff(std::uint32_t panelId, std::uint32_t nodeNo, std::uint32_t group,
                                                        std::uint32_t stiffener, std::string* why) const
{
  // Node numbers count from 1 here but from 0 in findNthNode, so nodeNo 1 is the first node. The
  // node may come from another panel, yet it must lie on this one for an abscissa to be found. A
  // node reference takes precedence over a stiffener.
  if (panelId != 0 && nodeNo != 0) {
    const SM_Tech_Panel* other = SM::lookUpObj(SM_Tech_Panel(), panelId, why);
    if (other == nullptr)
      return std::nullopt;
    const SM_Tech_Node* node = other->findNthNode(nodeNo - 1, why);
    if (node == nullptr)
      return std::nullopt;
    return findSAtPoint(nodePoint(*node), why);
  }
  // With neither a node nor a stiffener named, the answer is -1. This is an answer and not a
  // failure, so sAtNodeOrStiff does not throw and its caller has to test for it.
  if (group == 0 || stiffener == 0)
    return -1.0;
  const SM_Tech_LongStiffener* found = nthLongStiffInGr(group, stiffener);
  if (found == nullptr)
    return SM_TechUtil::noAnswer(why, "Invalid start point found in SM_Tech_Panel::sAtNodeOrStiff");
  return findSAtPoint(found->tie().point(), why);
}

double SM_Tech_Panel::sAtNodeOrStiff(std::uint32_t panelId, std::uint32_t nodeNo, std::uint32_t group, std::uint32_t stiffener) const
{
  std::string why;
  return SM_TechUtil::orThrow(findSAtNodeOrStiff(panelId, nodeNo, group, stiffener, &why), why);
}

double SM_Tech_Panel::angleAtS(double s, bool before) const
{
  const SM_GeomYZ_Point point = pointAtS(s, pointAtZero());
  // The plating angle of one wall at s, in [0, 2·Pi).
  auto wallAngle = [&](const SM_GeomYZ_Segment* segment) {
    if (const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(segment)) {
      const double angle = line->angleYZ();
      return angle < 0.0 ? angle + 2.0 * SM_GeomYZ::Pi : angle;
    }
    if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(segment)) {
      // A vanishing arc has no fraction to speak of: take its start.
      const double length = arc->length();
      // The arc wants a fraction of its own length while s runs along the panel. For an arc that
      // starts at s = 4 and is 2 long, s = 5 gives (5 - 4) / 2 = 0.5.
      const double fraction = length < Tolerance ? 0.0 : (s - sAtPoint(arc->P1())) / length;
      return arc->angleAtS(fraction);
    }
    throw TextException("SM_Tech_Panel::angleAtS not yet implemented for this type of segment");
  };
  // A value of -1 marks a side on which no wall was found. This needs real angles to be zero or
  // more, hence the full turn added to negative line angles above: -Pi / 2 becomes 3 * Pi / 2.
  double ending = -1.0;
  double starting = -1.0;
  for (const SM_Tech_Wall* wall : getWallList()) {
    const SM_GeomYZ_Segment* segment = wall->segment();
    if (!segment->contains(point))
      continue;
    // Inside a wall its angle is the answer at once. At a joint one wall ends and the next begins,
    // so both angles are gathered and `before` chooses between them afterwards.
    const bool atStart = point.isCoincident(segment->P1());
    if (!atStart && !point.isCoincident(segment->P2()))
      return wallAngle(segment);
    (atStart ? starting : ending) = wallAngle(segment);
  }
  const bool hasEnding = ending >= 0.0;
  const bool hasStarting = starting >= 0.0;
  if (!hasEnding && !hasStarting)
    throw TextException("Undefined angle in SM_Tech_Panel::angleAtS (s out of bounds)");
  if (hasEnding && hasStarting)
    return before ? ending : starting;
  // At an end of the panel only one side has a wall, and `before` makes no difference.
  return hasEnding ? ending : starting;
}

// ---------------------------------------------------------------- spans

double SM_Tech_Panel::spanAtS(double s) const
{
  auto covers = [s](double lo, double hi) {
    return std::fabs(s - lo) < Tolerance || std::fabs(s - hi) < Tolerance || (lo < s && s < hi);
  };
  // Special spans override the frames altogether, and where several cover s the smallest wins: 2.4
  // and 1.8 give 1.8, whatever the frame spacing is.
  bool special = false;
  double smallest = 0.0;
  for (const SM_Tech_SpecialSpan& span : mySpecialSpans) {
    if (!covers(std::min(span.myStart, span.myEnd), std::max(span.myStart, span.myEnd)))
      continue;
    if (!special || span.mySpan < smallest)
      smallest = span.mySpan;
    special = true;
  }
  if (special)
    return smallest;

  // The largest frame spacing at s, with the kind of match that raised it.
  double largest = -SM_GeomYZ::Inf;
  bool atLo = false, atHi = false, inside = false;
  for (const SM_Tech_TransvStiffener* stiffener : myTransvStiffeners) {
    // The two ends may be stored in either order, so they are sorted before s is compared with
    // them.
    const double lo = std::min(stiffener->myStart_s, stiffener->myEnd_s);
    const double hi = std::max(stiffener->myStart_s, stiffener->myEnd_s);
    const double spacing = stiffener->spacing();
    const bool matchLo = std::fabs(s - lo) < Tolerance;
    const bool matchHi = !matchLo && std::fabs(s - hi) < Tolerance;
    const bool matchIn = !matchLo && !matchHi && lo < s && s < hi;
    if (!(matchLo || matchHi || matchIn) || !(spacing > largest))
      continue;
    largest = spacing;
    atLo = atLo || matchLo;
    atHi = atHi || matchHi;
    inside = inside || matchIn;
  }
  if (largest == -SM_GeomYZ::Inf)
    return myDefaultTransvSpacing;
  // Inside a frame's stretch, or where one stretch ends and another begins, there are frames on
  // both sides of s and the default spacing has no say.
  if (inside || (atLo && atHi))
    return largest;
  // A frame that only ends at s spans there alone at a panel end; elsewhere
  // the default spacing of the neighbouring stretch may be the larger.
  const bool atPanelEnd = atLo ? std::fabs(s) < Tolerance : std::fabs(s - sAtEnd()) < Tolerance;
  // With a default of 3.0, a frame stretch of spacing 2.4 that stops at s gives 3.0 within the
  // panel, but 2.4 where s is the panel's own end.
  return atPanelEnd ? largest : std::max(largest, myDefaultTransvSpacing);
}

double SM_Tech_Panel::spanAtPoint(const SM_GeomYZ_Point& point) const { return spanAtS(sAtPoint(point)); }

bool SM_Tech_Panel::isTransverseAtS(double s) const
{
  for (const SM_Tech_TransvStiffener* stiffener : myTransvStiffeners) {
    const double s1 = stiffener->myStart_s;
    const double s2 = stiffener->myEnd_s;
    if (std::fabs(s - s1) < Tolerance || std::fabs(s - s2) < Tolerance || (s1 < s && s < s2))
      return true;
  }
  return false;
}

// ---------------------------------------------------------------- neighbours

std::pair<double, double> SM_Tech_Panel::sContinuedFrom(const SM_Tech_Panel* other, double s) const
{
  // Carries an abscissa that runs past an end of `other` over onto this panel, and returns the
  // stretch it covers here, lower value first. The panels must meet at their end points, and the
  // four cases below tell which ends meet. The numbers in them take `other` as 10 long and this
  // panel as 6.
  if (other == nullptr)
    throw TextException("Invalid panel in sContinuedFrom");
  const double tLen = sAtEnd();
  const double oLen = other->sAtEnd();
  const double eps = Tolerance;
  const SM_GeomYZ_Point& thisFirst = nodePoint(*firstNode());
  const SM_GeomYZ_Point& thisLast = nodePoint(*lastNode());
  const SM_GeomYZ_Point& otherFirst = nodePoint(*other->firstNode());
  const SM_GeomYZ_Point& otherLast = nodePoint(*other->lastNode());
  auto fail = [](const char* where) { return TextException(std::string("No continued s can be found in sContinuedFrom (") + where + ")"); };

  if (thisFirst.isCoincident(otherFirst)) {
    // Both panels start at the joint, so s must be zero or negative: -2 lies 2 before the start of
    // `other` and covers 0 to 2 here.
    if (s > eps)
      throw fail("before beginning");
    if (-s > tLen + eps)
      throw fail("after end");
    return {0.0, -s};
  }
  if (thisFirst.isCoincident(otherLast)) {
    // This panel goes on where `other` stops: s = 12 is 2 past its end and covers 0 to 2 here.
    if (s < oLen - eps)
      throw fail("before beginning");
    if (s - oLen > tLen + eps)
      throw fail("after end");
    return {0.0, s - oLen};
  }
  if (thisLast.isCoincident(otherFirst)) {
    // This panel leads up to the start of `other`, so a negative s counts back from this panel's
    // end: -2 covers 4 to 6.
    if (s > eps)
      throw fail("after end");
    if (s + tLen < -eps)
      throw fail("before start");
    return {tLen + s, tLen};
  }
  if (thisLast.isCoincident(otherLast)) {
    // Both panels end at the joint: s = 12 is 2 past the end of `other` and covers 6 - 2 = 4 to 6
    // here.
    if (s < oLen - eps)
      throw fail("after end");
    if (tLen - (s - oLen) < -eps)
      throw fail("before start");
    return {tLen - (s - oLen), tLen};
  }
  throw TextException("Disjoint panels found in sContinuedFrom");
}

bool SM_Tech_Panel::isCollinearTo(const SM_Tech_Panel& other, double tolerance) const
{
  if (myWalls.empty() || other.myWalls.empty())
    return false;
  const SM_GeomYZ_Segment* thisFirst = myWalls.front()->segment();
  const SM_GeomYZ_Segment* thisLast = myWalls.back()->segment();
  const SM_GeomYZ_Segment* otherFirst = other.myWalls.front()->segment();
  const SM_GeomYZ_Segment* otherLast = other.myWalls.back()->segment();
  const std::pair<const SM_GeomYZ_Segment*, const SM_GeomYZ_Segment*> joints[] = {
      {thisFirst, otherFirst}, {thisFirst, otherLast}, {thisLast, otherFirst}, {thisLast, otherLast}};

  // Only the end walls can join two panels here, and the first pair with a common point decides:
  // the remaining pairs are not tried.
  for (const auto& [own, theirs] : joints) {
    const SM_GeomYZ_Point* shared = own->linkPointTo(*theirs);
    if (shared == nullptr)
      continue;
    const double ownAngle = own->angleAtS(own->sAtPoint(*shared));
    const double theirAngle = theirs->angleAtS(theirs->sAtPoint(*shared));
    SM_Tech_Node* node = nodeAtPoint(*shared);
    // Where more than two neighbouring nodes meet, the joint is a branch and not a plain
    // continuation, whatever the angles are.
    if (node == nullptr || node->connectedNodesSet(false).size() > 2)
      return false;
    const double twoPi = 2.0 * SM_GeomYZ::Pi;
    double d = ownAngle - theirAngle;
    // The difference is brought into 0 to 2 * Pi and then compared with 0, Pi and 2 * Pi. Pi
    // counts because the panels may run in opposite directions. The full turn catches angles on
    // either side of zero: 6.25 against 0.05 gives 6.2, only 0.083 short of it.
    while (d < 0.0)
      d += twoPi;
    while (d > twoPi)
      d -= twoPi;
    return std::fabs(d) < tolerance || std::fabs(d - SM_GeomYZ::Pi) < tolerance || std::fabs(d - twoPi) < tolerance;
  }
  return false;
}

// ---------------------------------------------------------------- mirror

SM_Tech_Panel* SM_Tech_Panel::mirrorByY(double y) const
{
  SM_Tech_Panel* image = SM::createObj(SM_Tech_Panel());
  image->myName = myName + " (Mirrored)";
  image->myDefaultTransvSpacing = myDefaultTransvSpacing;
  image->myDefaultBendEfficiency = myDefaultBendEfficiency;
  image->myDefaultShearEfficiency = myDefaultShearEfficiency;

  // Takes back an unfinished image. It is called only before strakes and other members are
  // attached, so the walls and the panel itself are all there is to destroy.
  auto discard = [image]() {
    for (SM_Tech_Wall* wall : image->myWalls)
      SM::destroyObj(wall);
    SM::destroyObj(image);
  };

  // A straight wall on the mirror line is its own image, so it is left out;
  // the rest of the panel is still mirrored. Such walls may only begin or end
  // the panel, so that the image stays one chain; those at its beginning
  // shift every abscissa of the image by their length.
  double skippedAtStart = 0.0;
  bool skippedAfterImage = false;
  for (const SM_Tech_Wall* wall : getWallList()) {
    SM_Tech_Wall* wallImage = wall->mirrorByY(y);
    if (wallImage == nullptr) {
      if (image->myWalls.empty())
        skippedAtStart += wall->segment()->length();
      else
        skippedAfterImage = true;
      continue;
    }
    // An image wall after a skipped one would leave a gap in the chain. This wall is not in the
    // image's list yet, so discard() would miss it and it has to be destroyed separately.
    if (skippedAfterImage) {
      SM::destroyObj(wallImage);
      discard();
      throw TextException(formatText("Mirror not possible in SM_Tech_Panel::mirrorByY (straight wall on the mirror line inside panel %lu)",
                                     static_cast<unsigned long>(Id())));
    }
    image->myWalls.push_back(wallImage);
  }
  if (image->myWalls.empty()) {
    // The whole panel lies on the mirror line.
    discard();
    return nullptr;
  }

  // The add functions ignore null, so a strake or group that has no image is simply left out.
  for (const SM_Tech_Strake* strake : getStrakeList())
    image->addStrake(strake->mirrorByY(y));
  for (const SM_Tech_LongStiffGroup* group : myLongStiffGroups)
    image->addLongStiffGroup(group->mirrorByY(y));
  for (const SM_Tech_SpecialSpan& span : mySpecialSpans) {
    SM_Tech_SpecialSpan spanImage = span.mirrorByY(y);
    // The image's abscissas start after the skipped walls. If 2 was skipped at the start, a
    // stretch from 3 to 6 becomes 1 to 4; deck loads and transverse stiffeners below are shifted
    // in the same way.
    spanImage.myStart -= skippedAtStart;
    spanImage.myEnd -= skippedAtStart;
    image->addSpecialSpan(spanImage);
  }
  for (const SM_Tech_DeckLoad& load : myDeckLoads) {
    SM_Tech_DeckLoad loadImage = load.mirrorByY(y);
    loadImage.myStart -= skippedAtStart;
    loadImage.myEnd -= skippedAtStart;
    image->addDeckLoad(loadImage);
  }
  for (const SM_Tech_TransvStiffener* stiffener : myTransvStiffeners) {
    SM_Tech_TransvStiffener* stiffenerImage = stiffener->mirrorByY(y);
    // Null is tested here and not left to addTransvStiffener, because the abscissas are changed
    // through the pointer first.
    if (stiffenerImage == nullptr)
      continue;
    stiffenerImage->myStart_s -= skippedAtStart;
    stiffenerImage->myEnd_s -= skippedAtStart;
    image->addTransvStiffener(stiffenerImage);
  }
  // Plate panels are not mirrored: the section finds those of the image.
  return image;
}

// ---------------------------------------------------------------- ranges

namespace
{
// A stretch given by its ends in either order; holds() widens it by the tolerance at both ends, so
// stretches that merely touch count as meeting.
struct Range
{
  Range(double a, double b) : lo(std::min(a, b)), hi(std::max(a, b)) {}
  bool holds(double v) const { return v >= lo - Tolerance && v <= hi + Tolerance; }
  double lo, hi;
};
} // namespace

bool SM_Tech_Panel::areIntersecting(double a1, double a2, double b1, double b2)
{
  const Range a(a1, a2), b(b1, b2);
  // The first two tests look for an end of b within a. They miss an a that lies wholly inside b,
  // such as 2 to 4 in 1 to 5, which the last test catches.
  return a.holds(b.lo) || a.holds(b.hi) || (a.lo >= b.lo - Tolerance && a.hi <= b.hi + Tolerance);
}

double SM_Tech_Panel::lengthIntersecting(double a1, double a2, double b1, double b2)
{
  if (!areIntersecting(a1, a2, b1, b2))
    return 0.0;
  const Range a(a1, a2), b(b1, b2);
  // The overlap runs from the higher start to the lower end. For 0 to 5 and 8 to 3, the second is
  // sorted to 3 to 8 and the result is 5 - 3 = 2.
  return std::min(a.hi, b.hi) - std::max(a.lo, b.lo);
}
