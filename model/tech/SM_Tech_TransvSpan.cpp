#include "SM_GeomYZ_Line.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Registry.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"
#include "SM_TechUtil.h"
#include "SM_Query.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

SM_DEFINE_TECH_KIND(SM_Tech_TransvSpan, TransvSpan)

namespace
{
using SM_TechUtil::Tolerance;

const SM_Tech_TransvStiffener& stiffenerOf(const SM_Tech_TransvStiffener* stiffener)
{
  if (stiffener == nullptr)
    throw TextException("Invalid transverse stiffener found in SM_Tech_TransvSpan");
  return *stiffener;
}

const SM_Tech_Epp& eppOf(const SM_Tech_Epp* epp)
{
  if (epp == nullptr)
    throw TextException("An invalid EPP has been found in SM_Tech_TransvSpan::panel");
  return *epp;
}
} // namespace

bool SM_Tech_TransvSpan::isValid() const { return Id() != 0 && findPanel() != nullptr; }

double SM_Tech_TransvSpan::length() const { return std::fabs(myEnd_s - myStart_s); }

SM_Tech_TransvSpanResults* SM_Tech_TransvSpan::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_TransvSpanResults::results");
}

SM_Tech_TransvSpanResults* SM_Tech_TransvSpan::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

SM_Tech_Panel* SM_Tech_TransvSpan::findPanel(std::string* why) const
{
  if (myEpp == nullptr)
    return SM_TechUtil::noAnswer(why, "An invalid EPP has been found in SM_Tech_TransvSpan::panel");
  return myEpp->findPanel(why);
}

SM_Tech_Panel* SM_Tech_TransvSpan::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

// ---------------------------------------------------------------- points and segments

namespace
{
SM_GeomYZ_Point pointOfStiffenerAt(const SM_Tech_TransvStiffener* stiffener, double s)
{
  const SM_Tech_Panel* owner = stiffenerOf(stiffener).panel();
  return owner->pointAtS(s, owner->pointAtZero());
}
} // namespace

SM_GeomYZ_Point SM_Tech_TransvSpan::startPoint() const { return pointOfStiffenerAt(myStiffener, myStart_s); }

SM_GeomYZ_Point SM_Tech_TransvSpan::endPoint() const { return pointOfStiffenerAt(myStiffener, myEnd_s); }

SM_GeomYZ_Point SM_Tech_TransvSpan::midPoint() const { return pointOfStiffenerAt(myStiffener, (myStart_s + myEnd_s) / 2.0); }

SM_GeomYZ_Point SM_Tech_TransvSpan::pointAtCode(SM_Tech::calcPoint_e code) const
{
  return pointOfStiffenerAt(myStiffener, myStart_s + length() * static_cast<double>(code) / 7.0);
}

bool SM_Tech_TransvSpan::isHorizontalBy20deg() const
{
  const SM_GeomYZ_Point start = startPoint();
  const SM_GeomYZ_Point end = endPoint();
  if (start.isCoincident(end))
    throw TextException("Indeterminate result in SM_Tech_TransvSpan::isHorizontalBy20deg (coincident points)");
  if (start.hasCoincidentY(end))
    return false;
  return SM_GeomYZ_Line::isHorizontalBy20deg(std::atan2(start.Z() - end.Z(), start.Y() - end.Y()));
}

const SM_Tech_TransvSpan::SegmentList& SM_Tech_TransvSpan::segmentList() const
{
  if (!mySegments.empty())
    return mySegments;
  SegmentList found;
  panel()->segmentsBetween(startPoint(), endPoint(), found, nullptr);
  mySegments = std::move(found);
  return mySegments;
}

double SM_Tech_TransvSpan::zMin() const
{
  double lowest = SM_GeomYZ::Inf;
  for (const SM_GeomYZ_Segment* segment : segmentList())
    lowest = std::min(lowest, segment->zMin());
  return lowest;
}

double SM_Tech_TransvSpan::zMax() const
{
  double highest = 0.0;
  for (const SM_GeomYZ_Segment* segment : segmentList())
    highest = std::max(highest, segment->zMax());
  return highest;
}

SM_GeomYZ_Point SM_Tech_TransvSpan::pointAtZ(double z) const
{
  for (const SM_GeomYZ_Segment* segment : segmentList()) {
    try {
      return segment->pointAtZ(z);
    } catch (const TextException&) {
      // the level is not on this segment
    }
  }
  throw TextException("Indeterminate point in SM_Tech_TransvSpan::pointAtZ");
}

// ---------------------------------------------------------------- compartments and loads

SM_Tech_Compartment* SM_Tech_TransvSpan::compartmentIn() const
{
  if (myEpp == nullptr)
    return nullptr;
  const auto [left, right] = myEpp->compartmentsLR();
  return stiffenerOf(myStiffener).myIsOnLeftSide ? left : right;
}

bool SM_Tech_TransvSpan::isCompOnLeft(const SM_Tech_Compartment* compartment) const
{
  return myEpp && myEpp->compartmentsLR().first == compartment;
}

bool SM_Tech_TransvSpan::overlapsDeckLoad() const { return myEpp && myEpp->overlapsDeckLoad(); }

// ---------------------------------------------------------------- attached plating

double SM_Tech_TransvSpan::plateBreadthYield() const
{
  const SM_Tech_TransvStiffener& stiffener = stiffenerOf(myStiffener);
  return 1000.0 * std::min(0.2 * stiffener.reducedSpan(this), stiffener.spacing());
}

double SM_Tech_TransvSpan::plateThicknessYield(bool gross) const
{
  const SM_Tech_TransvStiffener& stiffener = stiffenerOf(myStiffener);
  const SM_Tech_Panel* owner = stiffener.panel();
  double thinnest = SM_GeomYZ::Inf;
  for (const SM_Tech_Strake* strake : stiffener.strakeList()) {
    const double s1 = owner->sAtPoint(strake->WJ1()->tie().point());
    const double s2 = owner->sAtPoint(strake->WJ2()->tie().point());
    if (SM_Tech_Panel::lengthIntersecting(myStart_s, myEnd_s, s1, s2) <= Tolerance)
      continue;
    const double t = gross ? strake->myt_Gross : std::max(0.0, strake->results()->t_Net_Local(strake->myt_Gross));
    thinnest = std::min(thinnest, t);
  }
  return thinnest;
}

double SM_Tech_TransvSpan::plateTCYield() const { return plateThicknessYield(true) - plateThicknessYield(false); }

double SM_Tech_TransvSpan::plateThicknessBuck(bool gross) const { return plateThicknessYield(gross); }

double SM_Tech_TransvSpan::plateTCBuck() const { return plateTCYield(); }

double SM_Tech_TransvSpan::plateBreadthBuck() const
{
  const double s = 1000.0 * stiffenerOf(myStiffener).spacing();
  if (s <= 0.0)
    throw TextException("s is found <= 0.0 in SM_Tech_TransvSpan::plateBreadthBuck calculation");
  const double w = 1000.0 * eppOf(myEpp).effectiveWidthBuck_Transv();
  const double l = 600.0 * length();
  if (l < 0.0)
    throw TextException("l_e_ff is found < 0.0 in SM_Tech_TransvSpan::plateBreadthBuck calculation");
  const double x = l / s;
  const double c = std::clamp(0.0035 * x * x * x - 0.0673 * x * x + 0.4422 * x - 0.0056, 0.0, 1.0);
  return std::min(c * s, w);
}

// ---------------------------------------------------------------- moduli

namespace
{
// The span's profile: the stiffener's gross scantling, or its net profile
// for the attached plate's deduction tcPlate.
SM_Tech_Scantling profileOf(const SM_Tech_TransvSpan& span, bool gross, double tcPlate)
{
  const SM_Tech_Scantling& scantling = stiffenerOf(span.transvStiffener()).myScantling;
  return gross ? scantling : span.results()->scantling_Net_Local(scantling, tcPlate);
}
} // namespace

double SM_Tech_TransvSpan::modulusYield(bool gross) const
{
  const double b = plateBreadthYield();
  const double t = plateThicknessYield(gross);
  const auto [flange, plate] = profileOf(*this, gross, gross ? 0.0 : plateTCYield()).getModuliFlangePlate(b, t);
  return std::min(flange, plate);
}

double SM_Tech_TransvSpan::inertiaWithPlateYield(bool gross) const
{
  const double b = plateBreadthYield();
  const double t = plateThicknessYield(gross);
  return profileOf(*this, gross, gross ? 0.0 : plateTCYield()).getInertiaMax(b, t);
}

double SM_Tech_TransvSpan::shearAreaYield(bool gross) const
{
  return profileOf(*this, gross, gross ? 0.0 : plateTCYield()).getShearArea();
}

std::pair<double, double> SM_Tech_TransvSpan::_moduliBuck() const
{
  const double b = plateBreadthBuck();
  const double t = plateThicknessBuck(false);
  return profileOf(*this, false, plateTCBuck()).getModuliFlangePlate(b, t);
}

double SM_Tech_TransvSpan::flangeModulusBuck() const { return _moduliBuck().first; }

double SM_Tech_TransvSpan::plateModulusBuck() const { return _moduliBuck().second; }

double SM_Tech_TransvSpan::inertiaWithPlateBuck(bool gross) const
{
  const double b = plateBreadthBuck();
  const double t = plateThicknessBuck(gross);
  return profileOf(*this, gross, gross ? 0.0 : plateTCBuck()).getInertiaMax(b, t);
}
