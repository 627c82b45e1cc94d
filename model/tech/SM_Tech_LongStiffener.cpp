#include "SM_Tech_LongStiffener.h"

#include "SM_GeomYZ_Segment.h"
#include "SM_Registry.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_Node.h"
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

SM_DEFINE_TECH_KIND(SM_Tech_LongStiffener, LongStiffener)

namespace
{
using SM_TechUtil::Tolerance;
constexpr double Unset = -SM_GeomYZ::Inf; // "use the default breadth"

using SM_TechUtil::holds;

// The plate panel beside the stiffener's point: the first of the panel
// ending there (before) or starting there (after), kept in the cache once
// found. One found while a plate panel of another panel stands on that side
// is an inconsistency of the section.
SM_Tech_Epp* eppBeside(SM_Tech_Epp*& cache, const SM_Tech_Epp* externEpp, const SM_Tech_Panel& panel, const SM_GeomYZ_Point& point,
                       bool before)
{
  for (SM_Tech_Epp* epp : panel.getEppList())
    if ((before ? epp->tie2() : epp->tie1()).point().isCoincident(point)) {
      if (externEpp)
        throw TextException(before ? "Inconsistent eppBefore" : "Inconsistent eppAfter");
      cache = epp;
      return epp;
    }
  return nullptr;
}
} // namespace

bool SM_Tech_LongStiffener::isValid() const { return Id() != 0 && findPanel() != nullptr; }

SM_Tech_LongStiffResults* SM_Tech_LongStiffener::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_LongStiffener::results");
}

SM_Tech_LongStiffResults* SM_Tech_LongStiffener::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

bool SM_Tech_LongStiffener::isExternEpp(const SM_Tech_Epp* epp) const { return epp && epp->panel() != panel(); }

// ---------------------------------------------------------------- geometry and topology

SM_Tech_Panel* SM_Tech_LongStiffener::findPanel(std::string* why) const
{
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel("SM_Tech_LongStiffener::panel",
                                          "An object not belonging to any panel has been found in SM_Tech_LongStiffener::panel", why,
                                          [this](const SM_Tech_Panel& p, std::string*) -> std::optional<bool> {
                                            const auto& groups = p.getLongStiffGroupList();
                                            return std::any_of(groups.begin(), groups.end(), [this](const SM_Tech_LongStiffGroup* group) {
                                              return group && holds(group->getLongStiffList(), this);
                                            });
                                          });
  return myPanel;
}

SM_Tech_Panel* SM_Tech_LongStiffener::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

double SM_Tech_LongStiffener::unreducedSpan() const { return panel()->spanAtPoint(myTie.point()); }

double SM_Tech_LongStiffener::reducedSpan() const
{
  const double hw = myScantling.hWeb();
  return unreducedSpan() - mySpanRed - myBracket1.spanRedForD(hw) - myBracket2.spanRedForD(hw);
}

double SM_Tech_LongStiffener::angleFromPanel() const
{
  const SM_Tech_Panel* owner = panel();
  return myAngleFromZ - owner->angleAtS(owner->sAtPoint(myTie.point()), true) + SM_GeomYZ::Pi / 2.0;
}

bool SM_Tech_LongStiffener::overlapsDeckLoad() const
{
  const SM_Tech_Panel* owner = panel();
  const double s = owner->sAtPoint(myTie.point());
  const auto& loads = owner->getDeckLoadList();
  return std::any_of(loads.begin(), loads.end(),
                     [&](const SM_Tech_DeckLoad& load) { return SM_Tech_Panel::areIntersecting(s, s, load.myStart, load.myEnd); });
}

SM_Tech_Wall* SM_Tech_LongStiffener::wall() const
{
  if (myWall)
    return myWall;
  const SM_GeomYZ_Point& point = myTie.point();
  for (SM_Tech_Wall* candidate : panel()->getWallList())
    if (candidate->segment()->contains(point))
      return candidate;
  throw TextException("A stiffener not laying on any wall has been found in SM_Tech_LongStiffener::wall");
}

SM_Tech_Epp* SM_Tech_LongStiffener::eppBefore() const
{
  return myEppBefore ? myEppBefore : eppBeside(myEppBefore, myExternEppBefore, *panel(), myTie.point(), true);
}

SM_Tech_Epp* SM_Tech_LongStiffener::eppAfter() const
{
  return myEppAfter ? myEppAfter : eppBeside(myEppAfter, myExternEppAfter, *panel(), myTie.point(), false);
}

SM_Tech_Epp* SM_Tech_LongStiffener::eppBeforeForSpacing() const
{
  SM_Tech_Epp* epp = eppBefore();
  return epp ? epp : myExternEppBefore;
}

SM_Tech_Epp* SM_Tech_LongStiffener::eppAfterForSpacing() const
{
  SM_Tech_Epp* epp = eppAfter();
  return epp ? epp : myExternEppAfter;
}

std::pair<SM_Tech_Strake*, SM_Tech_Strake*> SM_Tech_LongStiffener::strakesBA() const
{
  if (myStrakeBefore || myStrakeAfter)
    return {myStrakeBefore, myStrakeAfter};
  // The first strake of the side's plate panel that holds the stiffener
  // between its weld joints; a side that cannot be searched stays null.
  const auto strakeOn = [this](bool before) -> SM_Tech_Strake* {
    try {
      const SM_Tech_Epp* epp = before ? eppBefore() : eppAfter();
      if (epp == nullptr)
        return nullptr;
      const SM_Tech_Panel* owner = panel();
      const double s = owner->sAtPoint(myTie.point());
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        const double s1 = owner->sAtPoint(strake->WJ1()->tie().point());
        const double s2 = owner->sAtPoint(strake->WJ2()->tie().point());
        if (s1 <= s && s <= s2)
          return strake;
      }
    } catch (const TextException&) {
      // this side stays unknown
    }
    return nullptr;
  };
  myStrakeBefore = strakeOn(true);
  myStrakeAfter = strakeOn(false);
  return {myStrakeBefore, myStrakeAfter};
}

std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*> SM_Tech_LongStiffener::compartmentsLR() const
{
  const SM_Tech_Epp* before = eppBefore();
  const SM_Tech_Epp* after = eppAfter();
  if (before) {
    const auto sides = before->compartmentsLR();
    if (after && after->compartmentsLR() != sides)
      return {nullptr, nullptr};
    return sides;
  }
  if (after)
    return after->compartmentsLR();
  throw TextException("No Epps attached to Long Stiffener");
}

SM_Tech_Compartment* SM_Tech_LongStiffener::compartmentIn() const
{
  const SM_Tech_Section& section = SM_TechUtil::currentSection("SM_Tech_LongStiffener::compartmentIn");
  const SM_GeomYZ_Point profileCG = (myScantling.getCG() * 0.001).rotateBy(-myAngleFromZ);
  const SM_GeomYZ_Point point = myTie.point() + profileCG;
  for (SM_Tech_Compartment* compartment : section.getCompartmentList())
    if (compartment->containsStrictly(point))
      return compartment;
  SM_Tech_Compartment* sea = section.seaAndAirComp();
  if (sea->containsStrictly(point))
    return sea;
  throw TextException(SM_TechUtil::formatText("Indeterminate compartment for stiffener %lu in SM_Tech_LongStiffener::compartmentIn",
                                              static_cast<unsigned long>(Id())));
}

bool SM_Tech_LongStiffener::isInLeftCompartment() const { return compartmentIn() == compartmentsLR().first; }

// ---------------------------------------------------------------- spacing and attached plating

std::pair<double, double> SM_Tech_LongStiffener::spacingStartEnd(bool symmetric, bool skipTransv) const
{
  const SM_Tech_Epp* before = eppBeforeForSpacing();
  const SM_Tech_Epp* after = eppAfterForSpacing();
  if (before == nullptr && after == nullptr)
    throw TextException("No epp attached to stiffener found in spacing");
  const SM_GeomYZ_Point& point = myTie.point();
  const double s = panel()->sAtPoint(point);
  // Breadth of plating on one side; a frame standing there carries it instead.
  const auto breadth = [&](const SM_Tech_Epp* epp, bool before) {
    if (epp == nullptr || (skipTransv && epp->isTransvAtPoint(point, before)))
      return 0.0;
    return epp->yzLen();
  };
  const double lb = breadth(before, true);
  const double la = breadth(after, false);
  if (before && after)
    return {s - lb / 2.0, s + la / 2.0};
  if (before)
    return {s - lb / 2.0, symmetric ? s + lb / 2.0 : s};
  return {symmetric ? s - la / 2.0 : s, s + la / 2.0};
}

double SM_Tech_LongStiffener::spacing(bool symmetric, bool skipTransv) const
{
  const auto [start, end] = spacingStartEnd(symmetric, skipTransv);
  return std::fabs(end - start);
}

double SM_Tech_LongStiffener::plateBreadthYield() const
{
  const double k = eppBeforeForSpacing() && eppAfterForSpacing() ? 0.2 : 0.1;
  return 1000.0 * std::min(spacing(false, false), k * reducedSpan());
}

double SM_Tech_LongStiffener::plateThicknessYield(bool gross, double breadth) const
{
  const SM_Tech_Epp* before = eppBefore();
  const SM_Tech_Epp* after = eppAfter();
  if (breadth == Unset)
    breadth = plateBreadthYield();
  const double b = breadth / 1000.0;
  if (b <= 0.0)
    return 0.0;

  const SM_Tech_Panel* owner = panel();
  const double s = owner->sAtPoint(myTie.point());
  double sumTL = 0.0;
  double sumL = 0.0;
  const auto accumulate = [&](const SM_Tech_Epp* epp, double from, double to) {
    for (const SM_Tech_Strake* strake : epp->strakeList()) {
      const double s1 = owner->sAtPoint(strake->WJ1()->tie().point());
      const double s2 = owner->sAtPoint(strake->WJ2()->tie().point());
      const double l = SM_Tech_Panel::lengthIntersecting(from, to, s1, s2);
      if (l > Tolerance) {
        const double t = gross ? strake->myt_Gross : strake->results()->t_Net_Local(strake->myt_Gross);
        sumTL += t * l;
        sumL += l;
      }
    }
  };

  double end = 0.0;
  if (before) {
    double start = after ? s - b / 2.0 : s - b;
    if (start < -Tolerance)
      start = 0.0;
    end = after ? s + b / 2.0 : s;
    accumulate(before, start, s);
  } else {
    if (after == nullptr)
      throw TextException("No epp around long.stiffere found in plateThicknessYield");
    end = s + b;
  }
  if (after) {
    const double last = owner->sAtEnd();
    if (end - last > Tolerance)
      end = last;
    accumulate(after, s, end);
  }

  const bool open = (before && before->isExtended()) || (after && after->isExtended()) || myExternEppBefore || myExternEppAfter;
  if ((std::fabs(sumL - b) > Tolerance && !open) || sumL <= 0.0)
    throw TextException("Inconsistent plate breadth found in plateThicknessYield");
  return sumTL / sumL;
}

double SM_Tech_LongStiffener::plateTCYield() const { return plateThicknessYield(true, Unset) - plateThicknessYield(false, Unset); }

double SM_Tech_LongStiffener::plateTCFat() const { return plateTCYield(); }

double SM_Tech_LongStiffener::plateBreadthBuck() const
{
  const double sp = spacing(false, false);
  if (sp == 0.0)
    return 0.0;
  if (sp < 0.0)
    throw TextException("s is found < 0.0 in plateBreadthBuck calculation");
  const SM_Tech_Epp* before = eppBeforeForSpacing();
  const SM_Tech_Epp* after = eppAfterForSpacing();
  double a = 0.0;
  double w = 0.0;
  if (before && after) {
    a = (before->xLen() + after->xLen()) / 2.0;
    const double wb = before->effectiveWidthBuck_Long();
    const double wa = after->effectiveWidthBuck_Long();
    w = wb < wa ? wb : wa;
  } else if (before || after) {
    const SM_Tech_Epp* only = before ? before : after;
    a = only->xLen();
    w = only->effectiveWidthBuck_Long();
  } else {
    throw TextException("No epp attached to stiffener found in plateBreadthBuck");
  }
  if (600.0 * a < 0.0)
    throw TextException("l_e_ff is found < 0.0 in plateBreadthBuck calculation");
  const double x = 600.0 * a / (1000.0 * sp);
  const double c = std::clamp(0.0035 * x * x * x - 0.0673 * x * x + 0.4422 * x - 0.0056, 0.0, 1.0);
  return std::min(c * 1000.0 * sp, 1000.0 * w);
}

double SM_Tech_LongStiffener::plateThicknessBuck(bool gross) const { return plateThicknessYield(gross, plateBreadthBuck()); }

double SM_Tech_LongStiffener::plateTCBuck() const { return plateThicknessBuck(true) - plateThicknessBuck(false); }

double SM_Tech_LongStiffener::plateBreadthFat() const
{
  static const double limit = 6.0 / (1.0 - 1.0 / std::sqrt(3.0));
  const double sp = spacing(false, false);
  if (sp == 0.0)
    return 0.0;
  const double span = reducedSpan();
  if (span / sp > limit)
    return 670.0 * sp;
  return 670.0 * sp * std::sin(SM_GeomYZ::Pi * (1.0 - 1.0 / std::sqrt(3.0)) * span / (12.0 * sp));
}

double SM_Tech_LongStiffener::plateThicknessFat() const
{
  const double breadth = plateBreadthFat();
  return (plateThicknessYield(false, breadth) + plateThicknessYield(true, breadth)) / 2.0;
}

double SM_Tech_LongStiffener::plateThicknessHG() const
{
  const auto netHG = [](const SM_Tech_Strake* strake) { return strake->results()->t_Net_HG(strake->myt_Gross); };
  const auto [before, after] = strakesBA();
  if (before && after)
    return (netHG(before) + netHG(after)) / 2.0;
  if (before || after)
    return netHG(before ? before : after);
  return 0.0;
}

// ---------------------------------------------------------------- moduli and inertia

double SM_Tech_LongStiffener::modulusYield(bool gross) const
{
  const double b = plateBreadthYield();
  const double t = plateThicknessYield(gross, Unset);
  const SM_Tech_Scantling profile = gross ? myScantling : results()->scantling_Net_Local(myScantling, plateTCYield());
  const auto [flange, plate] = profile.getModuliFlangePlate(b, t);
  return modulusGenericCorrected(std::min(flange, plate), angleFromPanel());
}

double SM_Tech_LongStiffener::shearAreaYield(bool gross) const
{
  if (gross)
    return myScantling.getShearArea();
  return results()->scantling_Net_Local(myScantling, plateTCYield()).getShearArea();
}

std::pair<double, double> SM_Tech_LongStiffener::_moduliBuck() const
{
  const double b = plateBreadthBuck();
  const double t = plateThicknessBuck(false);
  return results()->scantling_Net_Local(myScantling, plateTCBuck()).getModuliFlangePlate(b, t);
}

double SM_Tech_LongStiffener::flangeModulusBuck() const { return modulusGenericCorrected(_moduliBuck().first, angleFromPanel()); }

double SM_Tech_LongStiffener::plateModulusBuck() const { return modulusGenericCorrected(_moduliBuck().second, angleFromPanel()); }

double SM_Tech_LongStiffener::inertiaWithPlateBuck() const
{
  const double b = plateBreadthBuck();
  const double t = plateThicknessBuck(false);
  return results()->scantling_Net_Local(myScantling, plateTCBuck()).getInertiaMax(b, t);
}

double SM_Tech_LongStiffener::modulusFat() const
{
  const double b = plateBreadthFat();
  const double t = plateThicknessFat();
  const auto [flange, plate] = results()->scantling_Net_Fatigue(myScantling, plateTCYield()).getModuliFlangePlate(b, t);
  return modulusGenericCorrected(std::min(flange, plate), angleFromPanel());
}

// ---------------------------------------------------------------- mirror

SM_Tech_LongStiffener* SM_Tech_LongStiffener::mirrorByY(double y0) const
{
  const SM_GeomYZ_Point& point = myTie.point();
  if (std::fabs(point.Y() - y0) < Tolerance)
    return nullptr;

  constexpr double fullTurn = 6.28318530718;
  double angle = -myAngleFromZ;
  while (angle < 0.0)
    angle += fullTurn;
  while (angle > fullTurn)
    angle -= fullTurn;

  SM_Tech_LongStiffener* image = SM::createObj(SM_Tech_LongStiffener());
  image->myTie.setPoint(SM::createObj(point.mirrorByY(y0)));
  image->myScantling = myScantling;
  image->myAngleFromZ = angle;
  image->myIsOnLeftSide = !myIsOnLeftSide;
  image->myFlangeDirection = myFlangeDirection;
  image->myMaterial = myMaterial;
  image->mySpanRed = mySpanRed;
  image->myBracket1 = myBracket1;
  image->myBracket2 = myBracket2;
  image->myBendEfficiency = myBendEfficiency;
  image->myShearEfficiency = myShearEfficiency;
  image->myFatigueData = myFatigueData;
  image->myFatigueData.myOwner = image;

  // The source's neighbourhood changes with the whole section: find it anew.
  myEppBefore = nullptr;
  myEppAfter = nullptr;
  myWall = nullptr;
  myStrakeBefore = nullptr;
  myStrakeAfter = nullptr;
  return image;
}

// ---------------------------------------------------------------- group

SM_DEFINE_TECH_KIND(SM_Tech_LongStiffGroup, LongStiffGroup)

bool SM_Tech_LongStiffGroup::isValid() const { return Id() != 0 && findPanel() != nullptr; }

void SM_Tech_LongStiffGroup::addLongStiffener(SM_Tech_LongStiffener* stiffener)
{
  if (stiffener)
    myStiffeners.push_back(stiffener);
}

SM_Tech_Panel* SM_Tech_LongStiffGroup::findPanel(std::string* why) const
{
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel(
        "SM_Tech_LongStiffGroup::panel", "An object not belonging to any panel has been found in SM_Tech_LongStiffGroup::panel", why,
        [this](const SM_Tech_Panel& p, std::string*) -> std::optional<bool> { return holds(p.getLongStiffGroupList(), this); });
  return myPanel;
}

SM_Tech_Panel* SM_Tech_LongStiffGroup::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

SM_Tech_LongStiffGroup* SM_Tech_LongStiffGroup::mirrorByY(double y0) const
{
  SM_Tech_LongStiffGroup* image = SM::createObj(SM_Tech_LongStiffGroup());
  for (const SM_Tech_LongStiffener* stiffener : myStiffeners)
    image->addLongStiffener(stiffener->mirrorByY(y0));
  if (image->myStiffeners.empty()) {
    SM::destroyObj(image);
    return nullptr;
  }
  return image;
}
