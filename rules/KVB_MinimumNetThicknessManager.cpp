/*
 * Works out the least net thickness of plating and stiffener webs and stores it in the results of
 * the elements. Calc_MinThick goes panel by panel: plate panels first, then the strakes, which
 * take the largest value of their plate panels, then the stiffener webs. The webs do not use the
 * plate minima but the net local thickness of the attached strakes, so the gross thicknesses must
 * be set beforehand. At the end governingSpans compares each transverse web minimum with the net
 * web of the spans and keeps the span with the highest ratio.
 */
#include "KVB_MinimumNetThicknessManager.h"

#include "KVB_ManagerHelpers.h"
#include "ML_Tracklog.h"
#include "SM_BSD.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "ShownApart.h"
#include "TextException.h"

#include <cmath>
#include <cstdio>

namespace {
using KVB_ManagerHelpers::appendWarning;

// The test is written as !(v > 0.0) so that a NaN is refused along with zero and negative values.
double rootOf(double v, const char* text)
{
  if (!(v > 0.0))
    throw TextException(text);
  return std::sqrt(v);
}

// The result follows the strake's present gross thickness, so the web minima must be worked out
// again after myt_Gross changes.
double netLocal(const SM_Tech_Strake* strake)
{
  return strake->results()->t_Net_Local(strake->myt_Gross);
}
} // namespace

namespace {
constexpr KVB_RuleInputs::DraughtChecks minimumThicknessDraughtChecks{
    "Draught found < 0.0 in KVB_MinimumNetThicknessManager", "Scantling draught found == 0.0 in _Init",
    "Heavy Ballast draught found == 0.0 in _Init", "Normal Ballast draught found == 0.0 in _Init"};
} // namespace

KVB_MinimumNetThicknessManager::KVB_MinimumNetThicknessManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd_, section_, runInputs, minimumThicknessDraughtChecks)
{
}

// The formulas depend on L and the position code, and only the side shell also reads the plate
// panel and strake. With L = 200 a keel plate gets 7.5 + 6.0 = 13.5 and a stool 0.6 * 14.14 =
// 8.49.
double KVB_MinimumNetThicknessManager::_Calc_PlateMinThick(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech::positionCode_e code,
                                                           bool sloping) const
{
  // Only the codes with a root need L > 0; the others stay defined for any L.
  const auto rootL = [this] { return rootOf(L, "Rule length L found <= 0.0 in _Calc_PlateMinThick"); };
  switch (code) {
  case SM_Tech::pos_TransvWTBulkhead:
  case SM_Tech::pos_Stool:
  case SM_Tech::pos_PrimaryMember:
  case SM_Tech::pos_DoubleBottomGirder:
  case SM_Tech::pos_SideGirder:
  case SM_Tech::pos_Keelson:
  case SM_Tech::pos_VerticalCorrugation:
    return 0.6 * rootL();
  case SM_Tech::pos_KeelPlate:
  case SM_Tech::pos_SolidBarKeel:
    return 7.5 + 0.03 * L;
  case SM_Tech::pos_Bottom:
  case SM_Tech::pos_CellularKey:
    return 5.5 + 0.03 * L;
  case SM_Tech::pos_Bilge:
    return 0.85 * rootL();
  case SM_Tech::pos_SideShell:
    return sideShellMinimum(epp, strake, 0.85 * rootL());
  case SM_Tech::pos_SheerStrake:
    // With L = 200 the root term governs, 12.02 against 8.5.
    return std::max(0.85 * rootL(), 4.5 + 0.02 * L);
  case SM_Tech::pos_UpperDeckWeather:
  case SM_Tech::pos_TrunkDeck:
    return 4.5 + 0.02 * L;
  case SM_Tech::pos_UpperDeckNotWeather:
    return 5.0;
  case SM_Tech::pos_InnerBottom:
    return sloping ? 0.7 * rootL() : 5.5 + 0.03 * L;
  case SM_Tech::pos_InnerSide:
    return 0.7 * rootL();
  case SM_Tech::pos_WTBulkhead:
    return (sloping ? 0.7 : 0.6) * rootL();
  case SM_Tech::pos_WashBulkhead:
    return 6.5;
  // A code without a rule gives 0.0, which cannot raise the maximum that forEachEppStrake starts
  // from 0.0.
  default:
    return 0.0;
  }
}

// Near the waterline the side shell must also stand the local loads: the
// rule on spacing, draught and breadth applies where the strake reaches the
// band from the normal ballast draught to just above the scantling draught.
double KVB_MinimumNetThicknessManager::sideShellMinimum(SM_Tech_Epp* epp, SM_Tech_Strake* strake, double tabled) const
{
  const double z1 = strake->WJ1()->tie().point().Z();
  const double z2 = strake->WJ2()->tie().point().Z();
  // The margin above T_S is capped at 2.2, reached at T_S = 8.8: a draught of 8 gives a top of 10,
  // one of 12 gives 14.2.
  const double top = T_S + std::min(0.25 * T_S, 2.2);
  if (!SM_Tech_Panel::areIntersecting(z1, z2, T_B_NB, top))
    return tabled;
  const double R_eH = strake->material()->myR_eH;
  const double root = rootOf(R_eH, "Yield stress R_eH found <= 0.0 in _Calc_PlateMinThick");
  const double BT = B * T_S;
  // A negative product would turn the root into NaN, and std::max would then return tabled without
  // any message.
  if (BT < 0.0)
    throw TextException("Breadth found < 0.0 in _Calc_PlateMinThick");
  // The double square root is a fourth root. Spacing 0.8, BT = 384 and R_eH = 235 give 28 * 1.5 *
  // 4.43 / 15.33 = 12.13, just above the tabled 12.02 of L = 200.
  const double t = 28.0 * (epp->spacing() + 0.7) * std::sqrt(std::sqrt(BT)) / root;
  return std::max(tabled, t);
}

void KVB_MinimumNetThicknessManager::_Calc_MinThickForLongStiffener(SM_Tech_LongStiffener* stiffener) const
{
  const auto [before, after] = stiffener->strakesBA();
  double& result = stiffener->results()->myt_web_R_Net_min;
  if (before == nullptr && after == nullptr) {
    // Without attached plating there is no web rule; a minimum of 0 would
    // pass any web, so the stiffener is reported and left not computed.
    char text[160];
    std::snprintf(text, sizeof text, "No strake found on either side of Longitudinal Stiffener %lu: minimum web thickness not computed",
                  static_cast<unsigned long>(stiffener->Id()));
    appendWarning(text);
    result = NotComputed;
    return;
  }
  double T = 0.0;
  if (before != nullptr && after != nullptr)
    T = 0.5 * (0.5 * (netLocal(before) + netLocal(after)));
  else
    T = 0.5 * netLocal(before != nullptr ? before : after);
  // T is half the net plate thickness, averaged when there are strakes on both sides: 18 and 22
  // give T = 10. With L = 200 the floor is 6.0, so R = 8.0. The cap of 4 * T takes over only on
  // thin plating, here when T is below 1.5.
  const double R = std::max(0.8 * T, stiffenerFloor());
  result = std::min(R, 4.0 * T);
}

void KVB_MinimumNetThicknessManager::_Calc_MinThickForTransvStiffener(SM_Tech_TransvStiffener* stiffener) const
{
  double t = 0.0;
  if (stiffener->isSideFrame()) {
    const double fore = bsd->myHoldRegLocFore;
    // The distance is taken from fore only when that exceeds 10, otherwise from L with a wider
    // limit. An x beyond the reference gives a negative distance and also counts as near. With
    // fore = 180, x = 160 and L = 200, t is 0.75 * 1.15 * 13 = 11.21.
    const bool nearFore = fore > 10.0 ? fore - x < 26.0 : L - x < 33.0;
    const double f = nearFore ? 1.15 : 1.0;
    t = 0.75 * f * (7.0 + 0.03 * L);
  } else {
    const SM_Tech::scantlingType_e type = stiffener->myScantling.type();
    // The range test relies on the order of the enumerators from scant_Flat to scant_T. Other
    // types keep t = 0.0 as their stored minimum.
    if (type >= SM_Tech::scant_Flat && type <= SM_Tech::scant_T) {
      const auto& strakes = stiffener->strakeList();
      // Unlike a longitudinal without plating, which is only warned of, this stops the
      // calculation; front() below needs at least one strake.
      if (strakes.empty()) {
        char text[96];
        std::snprintf(text, sizeof text, "Empty Strake List Found for Transverse Stiffener %lu",
                      static_cast<unsigned long>(stiffener->Id()));
        throw TextException(text);
      }
      double tMax = netLocal(strakes.front());
      double tMin = tMax;
      for (const SM_Tech_Strake* strake : strakes) {
        tMax = std::max(tMax, netLocal(strake));
        tMin = std::min(tMin, netLocal(strake));
      }
      // The thickest strake sets the demand and the thinnest one the cap: net 20 and 12 with L =
      // 200 give R = 8.0 under a cap of 24.
      const double R = std::max(0.8 * (tMax / 2.0), stiffenerFloor());
      t = std::min(R, 2.0 * tMin);
    }
  }
  stiffener->results()->myt_web_R_Net_min = t;
}

void KVB_MinimumNetThicknessManager::Calc_MinThick()
{
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    forEachEppStrake(
        panel,
        [this](SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_Wall* wall) {
          return _Calc_PlateMinThick(epp, strake, wall->getPositionCode(), wall->isSlopingMoreThan(SlopeAngle));
        },
        [](SM_Tech_Epp* epp, SM_Tech_Strake* strake, double t) { epp->results()->t_R_Net_min(strake) = t; });
    // This loop reads the entries that forEachEppStrake has just stored, so it has to come after
    // it.
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      SM_Tech_StrakeResults* r = strake->results();
      r->mypEpp_t_R_Net_min = governingEpp(strake, r->myt_R_Net_min,
                                           [](SM_Tech_EppResults* e, const SM_Tech_Strake* s) -> double { return e->t_R_Net_min(s); });
    }
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        _Calc_MinThickForLongStiffener(stiffener);
    if (withTransverseStiffeners)
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
        _Calc_MinThickForTransvStiffener(stiffener);
  }
  if (withTransverseStiffeners)
    governingSpans();
}

namespace {
// The required web over the net web of one span. A web that corrosion
// leaves nothing of (no thickness at all, or no more than its corrosion
// addition) cannot be checked: the run is refused naming the stiffener and
// what to mend.
double transverseWebRatio(const SM_Tech_TransvStiffener& stiffener, const SM_Tech_TransvSpan& span, double tR)
{
  // The caught text is dropped on purpose, as every path below ends in a throw with a fuller
  // message.
  try {
    return span.results()->ratio_t_Net_min(tR, stiffener.myScantling, false);
  } catch (const TextException&) {
  }
  char text[400];
  bool hasMaterial = true;
  // A material() that throws is treated like one that returns null.
  try {
    hasMaterial = stiffener.material() != nullptr;
  } catch (const TextException&) {
    hasMaterial = false;
  }
  // Without material no corrosion addition was formed: a 0.0 mm would
  // read as an addition that was worked out.
  if (!hasMaterial) {
    std::snprintf(text, sizeof text,
                  "Transverse Stiffener %lu: it has no material, so its corrosion addition and net web cannot be formed; enter its "
                  "material, or leave the transverse stiffeners out of the run",
                  static_cast<unsigned long>(stiffener.Id()));
  } else {
    // The web and the addition it does not exceed, with the digits that
    // show it: a web of 11.96 mm under an addition of 12 mm.
    const ShownApart shown(stiffener.myScantling.tWeb(), span.results()->myt_C);
    std::snprintf(text, sizeof text,
                  "Transverse Stiffener %lu: its web has no net thickness (web %s mm, corrosion addition %s mm); enter the web "
                  "thickness of its scantling, or leave the transverse stiffeners out of the run",
                  static_cast<unsigned long>(stiffener.Id()), shown.value.c_str(), shown.limit.c_str());
  }
  throw TextException(text);
}
} // namespace

void KVB_MinimumNetThicknessManager::governingSpans() const
{
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      SM_Tech_TransvStiffResults* r = stiffener->results();
      const double tR = r->myt_web_R_Net_min;
      double best = 0.0;
      // A span already stored stays the one to beat, but its ratio is formed afresh because the
      // minimum or the net web may have changed since it was chosen.
      if (r->mypSpan_t_Web_Net_Local != nullptr)
        best = transverseWebRatio(*stiffener, *r->mypSpan_t_Web_Net_Local, tR);
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        const double ratio = transverseWebRatio(*stiffener, *span, tR);
        // Without a stored span the first one is taken whatever its ratio. After that only a
        // strictly larger ratio replaces it, so ratios of 0.8, 0.9 and 0.9 select the second span.
        if (r->mypSpan_t_Web_Net_Local == nullptr || ratio > best) {
          r->mypSpan_t_Web_Net_Local = span;
          best = ratio;
        }
      }
    }
}
