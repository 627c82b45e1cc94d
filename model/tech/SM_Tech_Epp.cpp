#include "SM_Tech_Epp.h"

#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Registry.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SM_TechUtil.h"
#include "SM_Query.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

SM_DEFINE_TECH_KIND(SM_Tech_Epp, Epp)

using SM_TechUtil::formatText;

namespace
{
constexpr double NotComputed = -SM_GeomYZ::Inf;
using SM_TechUtil::Tolerance;

using SM_TechUtil::idOf;

using SM_TechUtil::holds;

// The lower of two points; at one height, the one nearer the centre line,
// b winning ties.
const SM_GeomYZ_Point& lowerOf(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b)
{
  if (a.hasCoincidentZ(b))
    return std::fabs(b.Y()) <= std::fabs(a.Y()) ? b : a;
  return b.Z() <= a.Z() ? b : a;
}

// The lowest point of one segment of the plating.
SM_GeomYZ_Point lowestPointOf(const SM_GeomYZ_Segment& segment)
{
  if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment)) {
    const SM_GeomYZ_Point center = arc->getCenterPoint();
    const SM_GeomYZ_Point bottom(center.Y(), center.Z() - arc->getRadius());
    if (arc->contains(bottom))
      return bottom;
  }
  return lowerOf(segment.P1(), segment.P2());
}
} // namespace

SM_Tech_Epp::SM_Tech_Epp() : mySpan(NotComputed), mySpacing(NotComputed) {}

bool SM_Tech_Epp::isValid() const { return Id() != 0 && findPanel() != nullptr; }

SM_Tech_EppResults* SM_Tech_Epp::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_Epp::results");
}

SM_Tech_EppResults* SM_Tech_Epp::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

// ---------------------------------------------------------------- lengths

double SM_Tech_Epp::yzLen() const { return myExtendingEpp ? myYzLen + myExtendingEpp->myYzLen : myYzLen; }

double SM_Tech_Epp::span() const
{
  if (mySpan >= 0.0)
    return mySpan;
  const double yz = yzLen();
  mySpan = yz > myXLen ? yz : myXLen;
  return mySpan;
}

double SM_Tech_Epp::spacing() const
{
  if (mySpacing >= 0.0)
    return mySpacing;
  const double yz = yzLen();
  mySpacing = yz > myXLen ? myXLen : yz;
  return mySpacing;
}

// ---------------------------------------------------------------- topology

SM_Tech_Panel* SM_Tech_Epp::findPanel(std::string* why) const
{
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel("SM_Tech_Epp::panel", "An object not belonging to any panel has been found in SM_Tech_Epp::panel",
                                          why, SM_TechUtil::listedIn(this, &SM_Tech_Panel::findEppList));
  return myPanel;
}

SM_Tech_Panel* SM_Tech_Epp::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

const std::vector<SM_Tech_Strake*>& SM_Tech_Epp::strakeList() const
{
  if (!myStrakes.empty())
    return myStrakes;
  std::vector<SM_Tech_Strake*> found;
  for (SM_Tech_Strake* strake : panel()->getStrakeList())
    if (holds(strake->eppList(), this))
      found.push_back(strake);
  if (found.empty())
    throw TextException("An object not belonging to any strake has been found in SM_Tech_Epp::strakeList");
  myStrakes = std::move(found);
  return myStrakes;
}

std::optional<std::pair<double, double>> SM_Tech_Epp::findCoveredS(const SM_Tech_Wall* wall, std::string* why) const
{
  if (wall == nullptr)
    return SM_TechUtil::noAnswer(why, "An invalid wall has been found in SM_Tech_Epp::coveredS");
  const SM_Tech_Panel* owner = findPanel(why);
  if (owner == nullptr)
    return std::nullopt;
  const std::optional<double> s1 = owner->findSAtPoint(myTie1.point(), why);
  if (!s1)
    return std::nullopt;
  const std::optional<double> s2 = owner->findSAtPoint(myTie2.point(), why);
  if (!s2)
    return std::nullopt;
  return wall->findCoveredS(*s1, *s2, why);
}

std::pair<double, double> SM_Tech_Epp::coveredS(const SM_Tech_Wall* wall) const
{
  std::string why;
  return SM_TechUtil::orThrow(findCoveredS(wall, &why), why);
}

const std::vector<SM_Tech_Wall*>& SM_Tech_Epp::wallList() const
{
  if (!myWalls.empty())
    return myWalls;
  const SM_Tech_Panel* owner = panel();
  std::vector<SM_Tech_Wall*> found;
  for (SM_Tech_Wall* wall : owner->getWallList())
    if (findCoveredS(wall))
      found.push_back(wall);
  if (found.empty())
    throw TextException(formatText("An epp not laying on any wall has been found in SM_Tech_Epp::wallList (epp %lu, panel %lu)",
                                   idOf(*this), idOf(*owner)));
  myWalls = std::move(found);
  return myWalls;
}

std::pair<double, double> SM_Tech_Epp::coveredS(const SM_Tech_Strake* strake) const
{
  if (strake == nullptr)
    throw TextException("An invalid strake has been found in SM_Tech_Epp::coveredS");
  const SM_Tech_Panel* owner = panel();
  const double e1 = owner->sAtPoint(myTie1.point());
  const double e2 = owner->sAtPoint(myTie2.point());
  const double w1 = owner->sAtPoint(strake->WJ1()->tie().point());
  const double w2 = owner->sAtPoint(strake->WJ2()->tie().point());
  const double lo = std::max(std::min(e1, e2), std::min(w1, w2));
  const double hi = std::min(std::max(e1, e2), std::max(w1, w2));
  if (lo - hi > Tolerance)
    throw TextException(formatText("Disjoint strake vs. epp found in SM_Tech_Epp::coveredS: strake %lu, epp %lu", idOf(*strake), idOf(*this)));
  return {lo, hi};
}

SM_Tech_Material* SM_Tech_Epp::worstMaterialBuck() const
{
  SM_Tech_Material* worst = nullptr;
  for (const SM_Tech_Strake* strake : strakeList()) {
    SM_Tech_Material* material = strake->material();
    if (worst == nullptr || material->myR_eH < worst->myR_eH)
      worst = material;
  }
  return worst;
}

bool SM_Tech_Epp::overlapsDeckLoad() const
{
  const SM_Tech_Panel* owner = panel();
  const double s1 = owner->sAtPoint(myTie1.point());
  const double s2 = owner->sAtPoint(myTie2.point());
  const auto& loads = owner->getDeckLoadList();
  return std::any_of(loads.begin(), loads.end(), [&](const SM_Tech_DeckLoad& load) {
    return SM_Tech_Panel::areIntersecting(s1, s2, load.myStart, load.myEnd);
  });
}

std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*> SM_Tech_Epp::compartmentsLR() const
{
  if (myLeftCompartment && myRightCompartment)
    return {myLeftCompartment, myRightCompartment};
  const SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_Epp::compartmentsLR");
  SM_Tech_Compartment* left = nullptr;
  SM_Tech_Compartment* right = nullptr;
  for (SM_Tech_Compartment* compartment : section.getCompartmentList()) {
    if (compartment->isOnLeftOfEpp(this)) {
      if (left)
        throw TextException(formatText("More than one compartment (at least comp. %lu and %lu) found on left of epp %lu. "
                                       "Check compartment boundaries using point list in data viewer",
                                       idOf(*left), idOf(*compartment), idOf(*this)));
      left = compartment;
    }
    if (compartment->isOnRightOfEpp(this)) {
      if (right)
        throw TextException(formatText("More than one compartment (at least comp. %lu and %lu) found on right of epp %lu. "
                                       "Check compartment boundaries using point list in data viewer",
                                       idOf(*right), idOf(*compartment), idOf(*this)));
      right = compartment;
    }
  }
  if (left == nullptr) {
    SM_Tech_Compartment* sea = section.seaAndAirComp();
    if (sea->isOnLeftOfEpp(this))
      left = sea;
  }
  if (right == nullptr) {
    SM_Tech_Compartment* sea = section.seaAndAirComp();
    if (sea->isOnRightOfEpp(this))
      right = sea;
  }
  myLeftCompartment = left;
  myRightCompartment = right;
  return {left, right};
}

// ---------------------------------------------------------------- points

SM_GeomYZ_Point SM_Tech_Epp::midPoint() const { return panel()->pointAtS(0.5 * myYzLen, myTie1.point()); }

SM_GeomYZ_Point SM_Tech_Epp::extMidPoint() const
{
  if (myExtendingEpp == nullptr)
    return midPoint();
  const double half = 0.5 * yzLen();
  try {
    return panel()->pointAtS(half, myTie1.point());
  } catch (const TextException&) {
    // the half length runs past this panel's end: measure on the extension
  }
  return myExtendingEpp->panel()->pointAtS(half, myExtendingEpp->myTie1.point());
}

double SM_Tech_Epp::angleAtPoint(const SM_GeomYZ_Point& point) const
{
  const SM_Tech_Panel* owner = panel();
  return owner->angleAtS(owner->sAtPoint(point), point.isCoincident(myTie2.point()));
}

const SM_GeomYZ_Point& SM_Tech_Epp::calcPoint(const SM_Tech_Strake* strake) const
{
  if (strake == nullptr)
    throw TextException("Invalid strake found in SM_Tech_Epp::calcPoint");
  const auto cached = myCalcPoints.find(strake);
  if (cached != myCalcPoints.end())
    return *cached->second;

  const SM_Tech_Panel* owner = panel();
  SM_Tech_Panel::SegmentList segments;
  SM_GeomYZ_Point lowest;
  if (yzLen() <= myXLen) {
    lowest = myTie1.point();
    owner->segmentsBetween(myTie1.point(), myTie2.point(), segments, nullptr);
  } else {
    const auto [lo, hi] = coveredS(strake);
    const SM_GeomYZ_Point start = owner->pointAtZero();
    const SM_GeomYZ_Point from = owner->pointAtS(lo, start);
    const SM_GeomYZ_Point to = owner->pointAtS(hi, start);
    lowest = from;
    owner->segmentsBetween(from, to, segments, nullptr);
  }
  for (const SM_GeomYZ_Segment* segment : segments)
    lowest = lowerOf(lowest, lowestPointOf(*segment));

  SM_GeomYZ_Point* registered = SM::createObj(lowest);
  myCalcPoints[strake] = registered;
  return *registered;
}

bool SM_Tech_Epp::isTransvAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  return panel()->transvAtPoint(point, before) != nullptr;
}

// ---------------------------------------------------------------- stiffeners at the ties

SM_Tech_LongStiffener* SM_Tech_Epp::stiffAtTie1() const { return panel()->stiffAtPoint(myTie1.point()); }

SM_Tech_LongStiffener* SM_Tech_Epp::stiffAtTie2() const { return panel()->stiffAtPoint(myTie2.point()); }

SM_Tech_LongStiffener* SM_Tech_Epp::extStiffAtTie1() const
{
  if (myExtendingEpp == nullptr)
    return stiffAtTie1();
  SM_Tech_LongStiffener* stiffener = myExtendingEpp->stiffAtTie2();
  return stiffener ? stiffener : myExtendingEpp->stiffAtTie1();
}

SM_Tech_LongStiffener* SM_Tech_Epp::extStiffAtTie2() const
{
  if (myExtendingEpp == nullptr)
    return stiffAtTie2();
  SM_Tech_LongStiffener* stiffener = myExtendingEpp->stiffAtTie1();
  return stiffener ? stiffener : myExtendingEpp->stiffAtTie2();
}

// ---------------------------------------------------------------- from the results

double SM_Tech_Epp::effectiveWidthBuck_Long() const
{
  const double kappa = results()->Kappa_x_min();
  if (kappa >= SM_GeomYZ::Inf)
    throw TextException("Improper use of effectiveWidthBuck_Long function");
  return kappa * yzLen();
}

double SM_Tech_Epp::effectiveWidthBuck_Transv() const
{
  const double kappa = results()->Kappa_x_min();
  if (kappa >= SM_GeomYZ::Inf)
    throw TextException("Improper use of effectiveWidthBuck_Transv function");
  return kappa * myXLen;
}

double SM_Tech_Epp::tNetMinOnStrakes() const
{
  double thinnest = SM_GeomYZ::Inf;
  for (const SM_Tech_Strake* strake : strakeList())
    thinnest = std::min(thinnest, strake->results()->t_Renewal(strake->myt_Gross));
  return thinnest;
}

double SM_Tech_Epp::yzLenWeighted() const
{
  if (isExtended())
    return yzLen();
  // The thinnest plating is one of the strakes below: when it is not
  // positive, that strake fails the test, and the power must not see it.
  const double thinnest = tNetMinOnStrakes();
  if (thinnest <= 0.0)
    throw TextException("Invalid net thickness found in yzLenWeighted");
  double weighted = 0.0;
  for (const SM_Tech_Strake* strake : strakeList()) {
    const auto [lo, hi] = coveredS(strake);
    const double tNet = strake->results()->t_Net_Local(strake->myt_Gross);
    if (tNet <= 0.0)
      throw TextException("Invalid net thickness found in yzLenWeighted");
    weighted += std::fabs(hi - lo) * std::pow(thinnest / tNet, 1.5);
  }
  return weighted;
}
