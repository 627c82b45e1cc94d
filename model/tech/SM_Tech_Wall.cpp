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
    myPanel = other.myPanel;
  }
  return *this;
}

bool SM_Tech_Wall::isValid() const
{
  return Id() != 0 && SM_TechUtil::succeeds([this] { panel(); });
}

SM_Tech_Node& SM_Tech_Wall::N1() const { return *n1(); }
SM_Tech_Node& SM_Tech_Wall::N2() const { return *n2(); }

SM_Tech_Node* SM_Tech_Wall::n1() const
{
  if (myN1 == nullptr)
    throw TextException("Invalid N1 in wall");
  return myN1;
}

SM_Tech_Node* SM_Tech_Wall::n2() const
{
  if (myN2 == nullptr)
    throw TextException("Invalid N2 in wall");
  return myN2;
}

SM_GeomYZ_Segment* SM_Tech_Wall::segment() const
{
  if (mySegment == nullptr)
    throw TextException("Invalid segment in wall");
  return mySegment;
}

SM_Tech_Panel* SM_Tech_Wall::panel() const
{
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::firstPanelWhere("SM_Tech_Wall::panel", [this](const SM_Tech_Panel& p) {
      const auto& walls = p.getWallList();
      return std::find(walls.begin(), walls.end(), this) != walls.end();
    });
  if (myPanel == nullptr)
    throw TextException("An object not belonging to any panel has been found in SM_Tech_Wall::panel");
  return myPanel;
}

bool SM_Tech_Wall::isLinkedTo(const SM_Tech_Wall& other) const
{
  const SM_GeomYZ_Segment* own = segment();
  return own->isLinkedTo(*other.segment());
}

bool SM_Tech_Wall::isSlopingMoreThan(double angle) const
{
  const auto* line = dynamic_cast<const SM_GeomYZ_LineSegment*>(segment());
  if (line == nullptr)
    return false;
  return !line->isHorizontalWithin(angle) && !line->isVerticalWithin(angle);
}

SM_Tech_Wall* SM_Tech_Wall::mirrorByY(double y) const
{
  const SM_GeomYZ_Segment* own = segment();
  // A straight wall on the mirror line is its own image: it has no mirror.
  if (std::fabs(own->P1().Y() - y) < 0.0001 && std::fabs(own->P2().Y() - y) < 0.0001 &&
      typeid(*own) == typeid(SM_GeomYZ_LineSegment))
    return nullptr;
  SM_Tech_Node* image1 = N1().mirrorByY(y);
  SM_Tech_Node* image2 = N2().mirrorByY(y);
  return SM::createObj(SM_Tech_Wall(image1, image2, myPositionCode, own->mirrorByY(y)));
}

std::pair<SM_Tech_Node*, SM_Tech_Node*> SM_Tech_Wall::nearestNodesTo(const SM_Tech_Node* node) const
{
  const SM_GeomYZ_Segment* own = segment();
  const SM_GeomYZ_Point& here = node->tie().point();
  if (!own->contains(here))
    throw TextException("Undetermined nodes in SM_Tech_Wall::nearestNodesTo (node not contained)");
  const double s0 = own->sAtPoint(here);
  double bestBefore = -1.0;
  double bestAfter = 2.0;
  std::pair<SM_Tech_Node*, SM_Tech_Node*> result(nullptr, nullptr);
  SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Wall::nearestNodesTo");
  for (SM_Tech_Node* candidate : section.nodeList()) {
    if (candidate == node)
      continue;
    const SM_GeomYZ_Point& there = candidate->tie().point();
    if (!own->contains(there))
      continue;
    const double s = own->sAtPoint(there);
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

std::pair<double, double> SM_Tech_Wall::coveredS(double a, double b) const
{
  const SM_Tech_Panel* owner = panel();
  const double s1 = owner->sAtPoint(N1().tie().point());
  const double s2 = owner->sAtPoint(N2().tie().point());
  const std::pair<double, double> covered(std::max(std::min(s1, s2), std::min(a, b)), std::min(std::max(s1, s2), std::max(a, b)));
  if (covered.first > covered.second)
    throw TextException("Non-overlapping wall found in SM_Tech_Wall::coveredS");
  return covered;
}
