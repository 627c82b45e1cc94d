/*
 * Ties two nodes and a segment into one wall and answers geometric questions about it. Throwing
 * accessors rest on the find forms, which return null and leave the reason in a string. The owning
 * panel is not given at construction but searched for when first asked and then remembered.
 * Neighbouring nodes are ranked by the abscissa along the wall's own segment, while coverage is
 * worked out in the panel's abscissas.
 */
#include "SM_Tech_Wall.h"

#include "SM_GeomYZ_LineSegment.h"
#include "SM_Registry.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

SM_DEFINE_TECH_KIND(SM_Tech_Wall, Wall)

SM_Tech_Wall::SM_Tech_Wall(SM_Tech_Node* n1, SM_Tech_Node* n2, SM_Tech::positionCode_e code, SM_GeomYZ_Segment* segment)
    : myN1(n1), myN2(n2), mySegment(segment), myPositionCode(code)
{
  // Called only for their throw; the references are dropped. A null segment passes here and
  // surfaces at the first segment() call.
  N1();
  N2();
}

SM_Tech_Wall& SM_Tech_Wall::operator=(const SM_Tech_Wall& other)
{
  if (this != &other) {
    other.N1();
    other.N2();
    SM_Tech_Object::operator=(other);
    myN1 = other.myN1;
    myN2 = other.myN2;
    mySegment = other.mySegment;
    myPositionCode = other.myPositionCode;
    // A remembered panel is taken over without a search; a null one makes this wall search when
    // next asked.
    myPanel = other.myPanel;
  }
  return *this;
}

// An id of 0 answers first, so an unregistered wall never starts the panel search.
bool SM_Tech_Wall::isValid() const { return Id() != 0 && findPanel() != nullptr; }

// The dereference relies on n1() throwing rather than returning null.
SM_Tech_Node& SM_Tech_Wall::N1() const { return *n1(); }
SM_Tech_Node& SM_Tech_Wall::N2() const { return *n2(); }

SM_Tech_Node* SM_Tech_Wall::findN1(std::string* why) const { return myN1 ? myN1 : SM_TechUtil::noAnswer(why, "Invalid N1 in wall"); }
SM_Tech_Node* SM_Tech_Wall::findN2(std::string* why) const { return myN2 ? myN2 : SM_TechUtil::noAnswer(why, "Invalid N2 in wall"); }

SM_GeomYZ_Segment* SM_Tech_Wall::findSegment(std::string* why) const
{
  return mySegment ? mySegment : SM_TechUtil::noAnswer(why, "Invalid segment in wall");
}

SM_Tech_Node* SM_Tech_Wall::n1() const
{
  std::string why;
  return SM_TechUtil::orThrow(findN1(&why), why);
}

SM_Tech_Node* SM_Tech_Wall::n2() const
{
  std::string why;
  return SM_TechUtil::orThrow(findN2(&why), why);
}

SM_GeomYZ_Segment* SM_Tech_Wall::segment() const
{
  std::string why;
  return SM_TechUtil::orThrow(findSegment(&why), why);
}

SM_Tech_Panel* SM_Tech_Wall::findPanel(std::string* why) const
{
  // Only success is remembered: after a failure the next call searches again, so a wall may be
  // asked before its panel lists it.
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel("SM_Tech_Wall::panel", "An object not belonging to any panel has been found in SM_Tech_Wall::panel",
                                          why, SM_TechUtil::listedIn(this, &SM_Tech_Panel::findWallList));
  return myPanel;
}

SM_Tech_Panel* SM_Tech_Wall::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

bool SM_Tech_Wall::isLinkedTo(const SM_Tech_Wall& other) const
{
  const SM_GeomYZ_Segment* own = segment();
  return own->isLinkedTo(*other.segment());
}

bool SM_Tech_Wall::isSlopingMoreThan(double angle) const
{
  const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(segment());
  // An arc has no single slope, so it never counts as sloping.
  if (line == nullptr)
    return false;
  // The line must be off both axes: with a limit of 20 degrees, one at 45 passes and one 10
  // degrees from the vertical does not.
  return !line->isHorizontalWithin(angle) && !line->isVerticalWithin(angle);
}

SM_Tech_Wall* SM_Tech_Wall::mirrorByY(double y) const
{
  // Fetched first, so a wall without a segment throws before any image is made. An arc with both
  // ends on the mirror line still gets an image, as it bulges to one side.
  const SM_GeomYZ_Segment* own = segment();
  // A straight wall on the mirror line is its own image: it has no mirror.
  if (std::fabs(own->P1().Y() - y) < 0.0001 && std::fabs(own->P2().Y() - y) < 0.0001 &&
      typeid(*own) == typeid(SM_GeomYZ_LineSegment))
    return nullptr;
  SM_Tech_Node* image1 = N1().mirrorByY(y);
  SM_Tech_Node* image2 = N2().mirrorByY(y);
  // The image keeps the order N1 to N2 and the position code, but starts without a panel.
  return SM::createObj(SM_Tech_Wall(image1, image2, myPositionCode, own->mirrorByY(y)));
}

std::pair<SM_Tech_Node*, SM_Tech_Node*> SM_Tech_Wall::nearestNodesTo(const SM_Tech_Node* node) const
{
  const SM_GeomYZ_Segment* own = segment();
  const SM_GeomYZ_Point& here = node->tie().point();
  if (!own->contains(here))
    throw TextException("Undetermined nodes in SM_Tech_Wall::nearestNodesTo (node not contained)");
  std::pair<SM_Tech_Node*, SM_Tech_Node*> result(nullptr, nullptr);
  // A wall whose ends are one point (a node line repeated in the input) puts
  // every node it contains at s 0: none lies before or after another. Said
  // without the scan of the section's nodes, which such walls, one per
  // repeated node, would make cubic in their number.
  if (own->P1().Y() == own->P2().Y() && own->P1().Z() == own->P2().Z())
    return result;
  const double s0 = own->sAtPoint(here);
  // Both start values lie outside the segment's 0 to 1, so the first candidate on either side
  // wins. With s0 0.5 and candidates at 0.2, 0.4 and 0.9, the result is the nodes at 0.4 and 0.9;
  // a side without candidates stays null.
  double bestBefore = -1.0;
  double bestAfter = 2.0;
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Wall::nearestNodesTo");
  for (SM_Tech_Node* candidate : section.nodeList()) {
    if (candidate == node)
      continue;
    const SM_GeomYZ_Point& there = candidate->tie().point();
    if (!own->contains(there))
      continue;
    const double s = own->sAtPoint(there);
    // Strict comparisons leave out another node at the same abscissa as the given one.
    if (s < s0 && s > bestBefore) {
      bestBefore = s;
      result.first = candidate;
    } else if (s > s0 && s < bestAfter) {
      bestAfter = s;
      result.second = candidate;
    }
  }
  return result;
}

std::optional<std::pair<double, double>> SM_Tech_Wall::findCoveredS(double a, double b, std::string* why) const
{
  const SM_Tech_Panel* owner = findPanel(why);
  if (owner == nullptr)
    return std::nullopt;
  const SM_Tech_Node* n1 = findN1(why);
  if (n1 == nullptr)
    return std::nullopt;
  const std::optional<double> s1 = owner->findSAtPoint(n1->tie().point(), why);
  if (!s1)
    return std::nullopt;
  const SM_Tech_Node* n2 = findN2(why);
  if (n2 == nullptr)
    return std::nullopt;
  const std::optional<double> s2 = owner->findSAtPoint(n2->tie().point(), why);
  if (!s2)
    return std::nullopt;
  // Both ranges are sorted first, so the wall may run against the panel and a may exceed b. Ends
  // at 7 and 3 with a 5 and b 10 give (5, 7).
  const std::pair<double, double> covered(std::max(std::min(*s1, *s2), std::min(a, b)), std::min(std::max(*s1, *s2), std::max(a, b)));
  // Ranges that merely touch still count, with zero length: a wall over 3 to 7 asked for 7 to 10
  // gives (7, 7).
  if (covered.first > covered.second)
    return SM_TechUtil::noAnswer(why, "Non-overlapping wall found in SM_Tech_Wall::coveredS");
  return covered;
}

std::pair<double, double> SM_Tech_Wall::coveredS(double a, double b) const
{
  std::string why;
  return SM_TechUtil::orThrow(findCoveredS(a, b, &why), why);
}
