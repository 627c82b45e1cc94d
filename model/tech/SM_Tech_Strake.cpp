#include "SM_Tech_Strake.h"

#include "SM_GeomYZ_LineSegment.h"
#include "SM_Registry.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SM_Query.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

SM_DEFINE_TECH_KIND(SM_Tech_Strake, Strake)

namespace
{
using SM_TechUtil::Tolerance;
}

bool SM_Tech_Strake::isValid() const { return Id() != 0 && findPanel() != nullptr; }

SM_Tech_WeldJoint* SM_Tech_Strake::findWJ1(std::string* why) const
{
  return myWJ1 ? myWJ1 : SM_TechUtil::noAnswer(why, "Invalid WJ1 in strake");
}

SM_Tech_WeldJoint* SM_Tech_Strake::findWJ2(std::string* why) const
{
  return myWJ2 ? myWJ2 : SM_TechUtil::noAnswer(why, "Invalid WJ2 in strake");
}

SM_Tech_WeldJoint* SM_Tech_Strake::WJ1() const
{
  std::string why;
  return SM_TechUtil::orThrow(findWJ1(&why), why);
}

SM_Tech_WeldJoint* SM_Tech_Strake::WJ2() const
{
  std::string why;
  return SM_TechUtil::orThrow(findWJ2(&why), why);
}

SM_Tech_Material* SM_Tech_Strake::material() const
{
  if (myMaterial == nullptr)
    throw TextException("Invalid material in strake");
  return myMaterial;
}

void SM_Tech_Strake::setWJ1(SM_Tech_WeldJoint* joint)
{
  myWJ1 = joint;
  WJ1();
}

void SM_Tech_Strake::setWJ2(SM_Tech_WeldJoint* joint)
{
  myWJ2 = joint;
  WJ2();
}

void SM_Tech_Strake::setMaterial(SM_Tech_Material* material)
{
  myMaterial = material;
  this->material();
}

SM_Tech_StrakeResults* SM_Tech_Strake::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_Strake::results");
}

SM_Tech_StrakeResults* SM_Tech_Strake::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

SM_Tech_Panel* SM_Tech_Strake::findPanel(std::string* why) const
{
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel("SM_Tech_Strake::panel", "An object not belonging to any panel has been found in SM_Tech_Strake::panel",
                                          why, SM_TechUtil::listedIn(this, &SM_Tech_Panel::findStrakeList));
  return myPanel;
}

SM_Tech_Panel* SM_Tech_Strake::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

namespace
{
// Abscissas of the two weld joints on the strake's panel; nothing where
// their look-up fails.
std::optional<std::pair<double, double>> findJointAbscissas(const SM_Tech_Strake& strake, std::string* why)
{
  const SM_Tech_Panel* panel = strake.findPanel(why);
  if (panel == nullptr)
    return std::nullopt;
  const SM_Tech_WeldJoint* wj1 = strake.findWJ1(why);
  if (wj1 == nullptr)
    return std::nullopt;
  const std::optional<double> s1 = panel->findSAtPoint(wj1->tie().point(), why);
  if (!s1)
    return std::nullopt;
  const SM_Tech_WeldJoint* wj2 = strake.findWJ2(why);
  if (wj2 == nullptr)
    return std::nullopt;
  const std::optional<double> s2 = panel->findSAtPoint(wj2->tie().point(), why);
  if (!s2)
    return std::nullopt;
  return std::make_pair(*s1, *s2);
}

std::pair<double, double> jointAbscissas(const SM_Tech_Strake& strake)
{
  std::string why;
  return SM_TechUtil::orThrow(findJointAbscissas(strake, &why), why);
}
} // namespace

double SM_Tech_Strake::width() const
{
  const auto [s1, s2] = jointAbscissas(*this);
  return std::fabs(s2 - s1);
}

double SM_Tech_Strake::area_Gross() const { return (width() - myHoleBreadth) * myt_Gross * 0.001; }

double SM_Tech_Strake::holeArea_Gross() const { return myt_Gross * 0.001 * myHoleBreadth; }

double SM_Tech_Strake::area_Net() const { throw TextException("SM_Tech_Strake::area_Net not yet implemented"); }

double SM_Tech_Strake::holeArea_Net() const { throw TextException("SM_Tech_Strake::holeArea_Net not yet implemented"); }

std::optional<std::pair<double, double>> SM_Tech_Strake::findCoveredS(const SM_Tech_Wall* wall, std::string* why) const
{
  if (wall == nullptr)
    return SM_TechUtil::noAnswer(why, "An invalid wall has been found in SM_Tech_Strake::coveredSegment");
  const auto joints = findJointAbscissas(*this, why);
  if (!joints)
    return std::nullopt;
  return wall->findCoveredS(joints->first, joints->second, why);
}

std::pair<double, double> SM_Tech_Strake::coveredS(const SM_Tech_Wall* wall) const
{
  std::string why;
  return SM_TechUtil::orThrow(findCoveredS(wall, &why), why);
}

const std::vector<SM_Tech_Epp*>& SM_Tech_Strake::eppList() const
{
  if (!myEpps.empty())
    return myEpps;
  const SM_Tech_Panel* owner = panel();
  const auto [s1, s2] = jointAbscissas(*this);
  std::vector<SM_Tech_Epp*> found;
  for (SM_Tech_Epp* epp : owner->getEppList())
    if (SM_Tech_Panel::areIntersecting(owner->sAtPoint(epp->tie1().point()), owner->sAtPoint(epp->tie2().point()), s1, s2))
      found.push_back(epp);
  if (found.empty())
    throw TextException("An empty epp list has been found in SM_Tech_Strake::eppList");
  myEpps = std::move(found);
  return myEpps;
}

const std::vector<SM_Tech_Wall*>& SM_Tech_Strake::wallList() const
{
  if (!myWalls.empty())
    return myWalls;
  const SM_Tech_Panel* owner = panel();
  std::vector<SM_Tech_Wall*> found;
  for (SM_Tech_Wall* wall : owner->getWallList())
    if (findCoveredS(wall))
      found.push_back(wall);
  if (found.empty())
    throw TextException(SM_TechUtil::formatText("A strake not laying on any wall has been found in SM_Tech_Strake::wallList (strake %lu, panel %lu)",
                                                static_cast<unsigned long>(Id()), static_cast<unsigned long>(owner->Id())));
  myWalls = std::move(found);
  return myWalls;
}

SM_Tech_Epp* SM_Tech_Strake::eppAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  const SM_Tech_Panel* owner = panel();
  const double s = owner->sAtPoint(point);
  for (SM_Tech_Epp* epp : eppList())
    if (SM_TechUtil::rangeAnswers(s, owner->sAtPoint(epp->tie1().point()), owner->sAtPoint(epp->tie2().point()), before))
      return epp;
  return nullptr;
}

bool SM_Tech_Strake::isPointOnHole(const SM_GeomYZ_Point& point, bool before) const
{
  if (std::fabs(myHoleBreadth) < Tolerance)
    return false;
  const SM_Tech_Panel* owner = panel();
  const double s = owner->sAtPoint(point);
  const double h1 = owner->sAtPoint(WJ1()->tie().point()) + myHoleStart_s;
  return SM_TechUtil::rangeAnswers(s, h1, h1 + myHoleBreadth, before);
}

bool SM_Tech_Strake::overlapsDeckLoad() const
{
  const auto& epps = eppList();
  return std::any_of(epps.begin(), epps.end(), [](const SM_Tech_Epp* epp) { return epp->overlapsDeckLoad(); });
}

bool SM_Tech_Strake::overlapsInnerBottom() const
{
  for (const SM_Tech_Wall* wall : wallList())
    if (wall->getPositionCode() == SM_Tech::pos_InnerBottom)
      return true;
  const SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Strake::overlapsInnerBottom");
  const SM_GeomYZ_Point start = WJ1()->tie().point();
  const SM_GeomYZ_Point end = WJ2()->tie().point();
  const SM_Tech_Panel* own = panel();
  for (const SM_Tech_Panel* other : section.getPanelList()) {
    if (other == own)
      continue;
    for (const SM_Tech_Wall* wall : other->getWallList())
      if (wall->getPositionCode() == SM_Tech::pos_InnerBottom && (wall->segment()->contains(start) || wall->segment()->contains(end)))
        return true;
  }
  return false;
}

SM_Tech_Strake* SM_Tech_Strake::mirrorByY(double y) const
{
  const SM_Tech_Panel* owner = panel();
  for (const SM_Tech_Wall* wall : wallList()) {
    const auto [a, b] = coveredS(wall);
    // A wall that the strake only touches at a weld joint does not carry it:
    // a strake starting where a wall on the mirror line ends still has an image.
    if (b - a < Tolerance)
      continue;
    const SM_GeomYZ_Point pa = owner->pointAtS(a, owner->pointAtZero());
    const SM_GeomYZ_Point pb = owner->pointAtS(b, owner->pointAtZero());
    if (std::fabs(pa.Y() - y) < Tolerance && std::fabs(pb.Y() - y) < Tolerance &&
        typeid(*wall->segment()) == typeid(SM_GeomYZ_LineSegment))
      return nullptr; // the strake lies on the mirror line
  }

  SM_Tech_Strake* image = SM::createObj(SM_Tech_Strake());
  SM_Tech_WeldJoint* joint1 = WJ1()->mirrorByY(y);
  if (joint1 == nullptr)
    throw TextException("Invalid WJ1 in strake");
  image->myWJ1 = joint1;
  SM_Tech_WeldJoint* joint2 = WJ2()->mirrorByY(y);
  if (joint2 == nullptr)
    throw TextException("Invalid WJ2 in strake");
  image->myWJ2 = joint2;
  image->myMaterial = material();
  image->myt_Gross = myt_Gross;
  image->myBendEfficiency = myBendEfficiency;
  image->myShearEfficiency = myShearEfficiency;
  image->myHoleStart_s = myHoleStart_s;
  image->myHoleBreadth = myHoleBreadth;
  myEpps.clear();
  myWalls.clear();
  return image;
}
