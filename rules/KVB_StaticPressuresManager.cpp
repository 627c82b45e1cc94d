/*
 * Computes the static pressures on both sides of plate strakes, longitudinal stiffeners and
 * transverse spans, intact and flooded, for the four loading conditions. Building the manager
 * already writes cargo levels, filling percentages and hold breadths into the compartments'
 * results, and the pressure formulas read part of them back. For each element the compartment on a
 * side picks the formula by its load type, and the four values are then copied over the load
 * cases. The fatigue pressures are taken from the stored yielding ones, so they come second.
 */
#include "KVB_StaticPressuresManager.h"

#include "FO_p_BS.h"
#include "FO_p_CS.h"
#include "FO_p_SF.h"
#include "KVB_ManagerHelpers.h"
#include "KVB_PressureManagerUtils.h"
#include "ML_Tracklog.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <algorithm>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using KVB_ManagerHelpers::NotComputed;
using KVB_ManagerHelpers::nbLca;
using KVB_ManagerHelpers::nbLco;

// Shared by the intact and the flooding variant of the switch, so the text does not tell which of
// them refused the type.
const char* const InvalidStaticLoadType = "Invalid Compartment LoadType in KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments";
const char* const InvalidLoadingCond =
    "Invalid Loading Condition Type in KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments";

using KVB_ManagerHelpers::forEachSide;

// The static pressure of one side, with its compartment as principal source;
// the wave part is the dynamic step's.
void storeSide(SM_Tech_LoadResults_P& record, bool left, SM_Tech_Compartment* compartment, double value)
{
  // Just the static value and the principal source are assigned; whatever else the side's record
  // holds is left as it was.
  SM_Tech_OneSidePressures& side = left ? record.myLeft : record.myRight;
  side.myPs = value;
  side.myOrigin.mypSrcPrinc = compartment;
}

// Every slot of the per-case vectors: loading condition, then load case.
template <class F> void forEachSlotAndRow(F f)
{
  // The static values do not depend on the load case, so callers write the same number for each k.
  // The row c is passed as a plain int to index the four-value arrays.
  for (int c = 0; c < nbLco; ++c)
    for (int k = 0; k < nbLca; ++k)
      f(Lca(k), Lco(c), c);
}

// Level of the cargo surface in a bulk hold for one loading.
double cargoLevel(SM_Tech_Compartment* c, double percent, double M, double rho_C, double psi, double h_HT, double zDeck)
{
  // The level returned is measured from the base line, not from the bottom of the hold. Needs B_H
  // and b_IB already stored in the compartment's results.
  const SM_Tech_CompartmentResults* r = c->results();
  const double h_DB = c->zBottomOnBL();
  // A full hold needs no mass balance: a cargo height of 15.2 over a bottom at 1.8 gives a level
  // of 17.0.
  if (percent >= 100.0) {
    const double h_C = c->getFullCargoHeight(zDeck);
    if (h_C < 0.0)
      throw TextException("h_C is found < 0.0 in p_CS calculation");
    if (h_DB < 0.0)
      throw TextException("h_DB is found < 0.0 in p_CS calculation");
    return h_C + h_DB;
  }
  // For a partly filled hold the level follows from the cargo mass spread over the hold, so
  // breadth, hopper height and length are looked at before the formula takes them.
  const double B_H = KVB_PressureManagerUtils::PartialHoldBreadth(*c, r->B_H, h_HT);
  KVB_PressureManagerUtils::RequireHopperHeight(*c, h_HT);
  KVB_PressureManagerUtils::RequireHoldLength(*c);
  return FO_p_CS_PartialHold::Calc_z_C(psi, rho_C, B_H, h_HT, M, r->b_IB, c->myLength, h_DB);
}
} // namespace

namespace {
// The texts are matched by position: negative, zero scantling, zero heavy ballast, zero normal
// ballast. Swapping two would compile and report the wrong draught.
constexpr KVB_RuleInputs::DraughtChecks staticPressureDraughtChecks{
    "Invalid draught in KVB_StaticPressuresManager::KVB_PressuresManager", "Scantling draught found == 0.0 in KVB_PressuresManager",
    "Heavy Ballast draught found == 0.0 in KVB_PressuresManager", "Normal Ballast draught found == 0.0 in KVB_PressuresManager"};
} // namespace

KVB_StaticPressuresManager::KVB_StaticPressuresManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd, section, runInputs, staticPressureDraughtChecks)
{
  // The preparation belongs to construction, so a caller has no separate call to forget; it needs
  // the base class to have its section, draughts and dimensions ready.
  _Init_Comp_Calc_Parameters();
}

void KVB_StaticPressuresManager::_Init_Comp_Calc_Parameters()
{
  const SM_Tech_SectionProperties& props = section->getProperties();
  for (SM_Tech_Compartment* c : section->getCompartmentList()) {
    SM_Tech_CompartmentResults* r = nullptr;
    switch (c->myLoadType) {
    // Ballast stands in these tanks in the two ballast conditions only, the same two for which the
    // pressure switch gives type 1 a head.
    case 1:
      r = c->results();
      r->z_PS_0_vect(SM_Tech::lco_NB) = c->zTopOnBL();
      r->z_PS_0_vect(SM_Tech::lco_HB) = c->zTopOnBL();
      break;
    case 2:
    case 3:
      r = c->results();
      // Rows 0 and 1 are the two full-load conditions. A type 2 tank with myMainDest 2 gets its
      // level in all four rows, a type 3 tank in rows 0 and 1.
      for (int lco = 0; lco < nbLco; ++lco)
        if (lco < 2 || (c->myLoadType == 2 && c->myMainDest == 2))
          r->z_PS_0_vect(Lco(lco)) = c->zTopOnBL();
      break;
    case 4:
    case 5: {
      r = c->results();
      // A loading without a bulk density counts as 0 percent filled, and getPercentFilledBy is not
      // called for it. The percentages are kept because the pressure step later chooses between
      // the full and the partial formula by them.
      r->percentFilled_H = c->myBulkDensity_H > 0.0 ? c->getPercentFilledBy(c->myLoadInHold_H, c->myBulkDensity_H, zDeck) : 0.0;
      r->percentFilled_A = c->myBulkDensity_A > 0.0 ? c->getPercentFilledBy(c->myLoadInHold_A, c->myBulkDensity_A, zDeck) : 0.0;
      bool onInnerBottom = false;
      // The call also sets onInnerBottom, which decides on the warning below.
      const double h_HT = KVB_PressureManagerUtils::HopperTopHeight(*section, *c, &onInnerBottom);
      // A breadth given with the compartment takes precedence; otherwise it is measured at the
      // hopper top height. It has to be stored before cargoLevel runs, which reads it from r.
      r->B_H = c->myBreadth > 0.0 ? c->myBreadth : c->getBreadthAtZ(h_HT);
      if (props.myHopperBreadth < 0.0)
        throw TextException("b_HT found < 0. in KVB_StaticPressuresManager::_Init_Bulk_Holds_Parameters");
      // The hopper breadth is taken off on both sides: B = 32 and a hopper breadth of 4 leave 24.
      // Also read by cargoLevel, hence set before it.
      r->b_IB = B - 2.0 * props.myHopperBreadth;
      // The homogeneous and the alternate loading each have their own mass, density and friction
      // angle, so the same hold may be full in one and partly filled in the other.
      r->z_PS_0_vect(SM_Tech::lco_FL_H) =
          cargoLevel(c, r->percentFilled_H, c->myLoadInHold_H, c->myBulkDensity_H, c->myFrictionAngle_H, h_HT, zDeck);
      r->z_PS_0_vect(SM_Tech::lco_FL_A) =
          cargoLevel(c, r->percentFilled_A, c->myLoadInHold_A, c->myBulkDensity_A, c->myFrictionAngle_A, h_HT, zDeck);
      // Said once a run, where a loading's cargo level rests on it.
      const bool partlyFilled =
          (c->myBulkDensity_H > 0.0 && r->percentFilled_H < 100.0) || (c->myBulkDensity_A > 0.0 && r->percentFilled_A < 100.0);
      // The density test keeps an unused loading out: with H at 100 percent and A without density,
      // percentFilled_A is 0 but no warning is given.
      if (onInnerBottom && partlyFilled)
        ML_Tracklog::GetInstance()->AppendWarning(KVB_PressureManagerUtils::InnerBottomTaken(*c, h_HT).c_str(), false);
      // A type 5 hold carries ballast in heavy ballast, so it has a liquid level there besides its
      // two cargo levels.
      if (c->myLoadType == 5)
        r->z_PS_0_vect(SM_Tech::lco_HB) = c->zTopOnBL();
      break;
    }
    // An unknown type passes here without an error; the pressure switches refuse it when an
    // element next to such a compartment is computed.
    default:
      break;
    }
  }
  // The sea is no member of the hold cases above: its surface lies at the draught of each loading
  // condition.
  SM_Tech_CompartmentResults* sea = section->seaAndAirComp()->results();
  for (int lco = 0; lco < nbLco; ++lco)
    sea->z_PS_0_vect(Lco(lco)) = draughts[lco];
}

void KVB_StaticPressuresManager::Calc_Static_Pressures_Left_Right()
{
  // Relies on the levels and percentages written at construction. A change to the compartments'
  // loads after that would not be seen here.
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList())
        _Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(epp, strake);
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        _Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(stiffener);
        // Has to follow the yielding call for the same stiffener, whose stored intact pressures it
        // copies.
        _Calc_StaticPressure_fatigue_LCO_X_LCA_Left_Right(stiffener);
      }
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList())
        _Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(span);
  }
}

void KVB_StaticPressuresManager::_Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_Epp* epp, SM_Tech_Strake* strake)
{
  // A side without a compartment is reset and not just skipped, so that its slots do not depend on
  // what was in them before.
  forEachSide(epp->compartmentsLR(), [&](SM_Tech_Compartment* compartment, bool left) {
    if (compartment)
      _Calc_StaticPressure_yielding_LCO_X_LCA_One_Compartment(epp, strake, nullptr, nullptr, compartment, left);
    else
      _Reset_StaticPressure_yielding_LCO_X_LCA_One_Compartment(epp, strake, nullptr, nullptr, left);
  });
}

void KVB_StaticPressuresManager::_Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener)
{
  // The stiffener knows its own two compartments, so no plate is needed to find them; a plate is
  // needed later for the angle.
  forEachSide(stiffener->compartmentsLR(), [&](SM_Tech_Compartment* compartment, bool left) {
    if (compartment)
      _Calc_StaticPressure_yielding_LCO_X_LCA_One_Compartment(nullptr, nullptr, stiffener, nullptr, compartment, left);
    else
      _Reset_StaticPressure_yielding_LCO_X_LCA_One_Compartment(nullptr, nullptr, stiffener, nullptr, left);
  });
}

void KVB_StaticPressuresManager::_Calc_StaticPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_TransvSpan* span)
{
  // A span takes the compartments of the plate it stands on.
  forEachSide(span->epp()->compartmentsLR(), [&](SM_Tech_Compartment* compartment, bool left) {
    if (compartment)
      _Calc_StaticPressure_yielding_LCO_X_LCA_One_Compartment(nullptr, nullptr, nullptr, span, compartment, left);
    else
      _Reset_StaticPressure_yielding_LCO_X_LCA_One_Compartment(nullptr, nullptr, nullptr, span, left);
  });
}

void KVB_StaticPressuresManager::_Calc_StaticPressure_yielding_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                                                         SM_Tech_LongStiffener* stiffener,
                                                                                         SM_Tech_TransvSpan* span,
                                                                                         SM_Tech_Compartment* compartment, bool isLeft)
{
  // The three element pointers are alternatives, and strake goes with epp. The branches below try
  // the stiffener, then the plate, and otherwise use span without a further test.
  KVB_PressureManagerUtils::CheckUniquePtr(epp, stiffener, span);
  if (!compartment)
    throw TextException("Wrong use of the function _Calc_StaticPressure_yielding_LCO_X_LCA_One_Compartment");
  // The wall angle matters to dry cargo alone. Other compartments get the NotComputed marker,
  // which goes into the cargo formulas but is not used, as those are called for bulk holds only.
  auto alphaAt = [&](double angle) {
    return compartment->containsBulk() ? compartment->GetAngleForCalculationOfBulkHold(isLeft, angle) : NotComputed;
  };
  double intact[nbLco];
  double flooding[nbLco];
  if (stiffener) {
    const SM_GeomYZ_Point& point = stiffener->tie().point();
    // A stiffener has no inclination of its own to offer here, so it takes that of the plate
    // before it, or of the plate after it where none comes before.
    SM_Tech_Epp* plate = stiffener->eppBefore() ? stiffener->eppBefore() : stiffener->eppAfter();
    if (!plate)
      throw TextException("Impossible to calculate angle for Epp connected to Long Stiffener");
    _Calc_StaticPressure_yielding_LCO_X_LCA(compartment, alphaAt(plate->angleAtPoint(point)), point, intact, flooding);
    _StoreResults(stiffener, compartment, isLeft, intact, flooding);
  } else if (epp) {
    // One point stands for the whole strake, for the angle as well as for the pressure.
    const SM_GeomYZ_Point& point = epp->calcPoint(strake);
    _Calc_StaticPressure_yielding_LCO_X_LCA(compartment, alphaAt(epp->angleAtPoint(point)), point, intact, flooding);
    _StoreResults(epp, strake, compartment, isLeft, intact, flooding);
  } else {
    span->panel();
    // The two arrays are reused for each point, so a point's values have to be stored before the
    // next is computed.
    for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k) {
      const SM_GeomYZ_Point point = span->pointAtCode(SM_Tech::calcPoint_e(k));
      _Calc_StaticPressure_yielding_LCO_X_LCA(compartment, alphaAt(span->epp()->angleAtPoint(point)), point, intact, flooding);
      _StoreResults(span, k, compartment, isLeft, intact, flooding);
    }
  }
}

void KVB_StaticPressuresManager::_Reset_StaticPressure_yielding_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                                                          SM_Tech_LongStiffener* stiffener,
                                                                                          SM_Tech_TransvSpan* span, bool isLeft)
{
  KVB_PressureManagerUtils::CheckUniquePtr(epp, stiffener, span);
  // Covers the same slots as the _StoreResults overloads, intact and flooding, so a side is either
  // wholly computed or wholly reset.
  forEachSlotAndRow([&](Lca lca, Lco lco, int) {
    if (epp) {
      epp->results()->Reset_PressureLoadsIntact_yielding_vect(strake, lca, lco, isLeft, true);
      epp->results()->Reset_PressureLoadsFlooding_yielding_vect(strake, lca, lco, isLeft, true);
    } else if (stiffener) {
      stiffener->results()->Reset_PressureLoadsIntact_yielding_vect(lca, lco, isLeft, true);
      stiffener->results()->Reset_PressureLoadsFlooding_yielding_vect(lca, lco, isLeft, true);
    } else {
      for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k) {
        span->results()->Reset_PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k), isLeft, true);
        span->results()->Reset_PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k), isLeft, true);
      }
    }
  });
}

void KVB_StaticPressuresManager::_Calc_StaticPressure_yielding_LCO_X_LCA(SM_Tech_Compartment* compartment, double alpha,
                                                                         const SM_GeomYZ_Point& point, double intact[4],
                                                                         double flooding[4]) const
{
  if (!compartment)
    throw TextException("Alarm: Compartment not defined in _Calc_StaticPressure_yielding_LCO_X_LCA");
  const double y = point.Y();
  const double z = point.Z();
  const bool sea = compartment->isSeaAndAir();
  const double z_top = compartment->zTopOnBLForCalculation();
  // The air pipe counts only as far as it rises above the top of the tank: top at 18 and pipe at
  // 20.5 give 2.5, while a pipe ending below the top gives 0 and not a negative head.
  const double d_AP = std::max(0.0, compartment->airPipeHeightOnBL(D_F) - z_top);
  // The formula objects take the geometry of the point once, outside the loop; density, mass and
  // friction angle differ between loadings and are given at each call.
  const FO_p_BS p_BS(z, z_top, d_AP, compartment->myValveSetPressure);
  const FO_p_CS_FullHold p_CS_Full(alpha, z, compartment->zBottomOnBL());
  const FO_p_CS_PartialHold p_CS_Partial(alpha, y, z, compartment->zBottomOnBL());
  const FO_p_SF p_SF(D_F, z, L);
  for (int lco = 0; lco < nbLco; ++lco) {
    intact[lco] = NotComputed;
    flooding[lco] = NotComputed;
    if (sea) {
      const double T = draughts[lco];
      // The head is the depth below the waterline: T = 12 and z = 4 give 8 m of water. Above the
      // waterline, or with a draught of 0, the pressure is 0 and never negative.
      intact[lco] = T > 0.0 && z <= T ? SM_Tech::my_rho_H2O * SM_Tech::my_g * (T - z) : 0.0;
      // Flooding concerns the ship's own compartments, so the sea adds nothing to it.
      flooding[lco] = 0.0;
    } else {
      intact[lco] = _StaticPressure_Switch_On_Compartments(compartment, lco, false, p_BS, p_CS_Full, p_CS_Partial, p_SF);
      flooding[lco] = _StaticPressure_Switch_On_Compartments(compartment, lco, true, p_BS, p_CS_Full, p_CS_Partial, p_SF);
    }
  }
}

double KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, int lco, bool flooding,
                                                                          const FO_p_BS& p_BS, const FO_p_CS_FullHold& p_CS_Full,
                                                                          const FO_p_CS_PartialHold& p_CS_Partial,
                                                                          const FO_p_SF& p_SF) const
{
  // The draughts and result vectors hold the four loading conditions only.
  if (lco < 0 || lco >= nbLco)
    throw TextException(InvalidLoadingCond);
  // Both calls go to overloads of the same name, told apart by their arguments: the one with p_SF
  // alone is the flooding case, the one with three formulas the intact case.
  return flooding ? _StaticPressure_Switch_On_Compartments(compartment, lco, p_SF)
                  : _StaticPressure_Switch_On_Compartments(compartment, lco, p_BS, p_CS_Full, p_CS_Partial);
}

double KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, int lco, const FO_p_BS& p_BS,
                                                                          const FO_p_CS_FullHold& p_CS_Full,
                                                                          const FO_p_CS_PartialHold& p_CS_Partial) const
{
  const SM_Tech_Compartment& c = *compartment;
  const bool ballastCond = lco == SM_Tech::lco_NB || lco == SM_Tech::lco_HB;
  // The density is never taken below that of my_rho_H2O, so a compartment with a lighter liquid,
  // or with none given, is still checked with water as ballast.
  auto ballastHead = [&] { return p_BS(std::max(SM_Tech::my_rho_H2O, c.myLiquidDensity)); };
  switch (c.myLoadType) {
  case 0:
    // Of the type 0 compartments just the double side gets a ballast head; the others stay at 0
    // when intact.
    return ballastCond && compartment->isDoubleSide() ? ballastHead() : 0.0;
  case 1:
    return ballastCond ? ballastHead() : 0.0;
  case 2:
  case 3:
    // Here the liquid's own density is used without a lower limit. In the ballast conditions the
    // tank counts as empty unless myMainDest is 2.
    return !ballastCond || c.myMainDest == 2 ? p_BS(c.myLiquidDensity) : 0.0;
  case 4:
  case 5: {
    const SM_Tech_CompartmentResults* r = c.results();
    switch (lco) {
    case SM_Tech::lco_FL_H:
      return _Calc_Partial_Or_Full_Hold_Static_Pressure(compartment, c.myLoadInHold_H, c.myBulkDensity_H, c.myFrictionAngle_H,
                                                        r->percentFilled_H, p_CS_Partial, p_CS_Full);
    case SM_Tech::lco_FL_A:
      // A hold left empty in the alternate loading has no cargo pressure, whatever mass and
      // density are entered for it.
      if (!c.myIsLoadedInAlternate)
        return 0.0;
      return _Calc_Partial_Or_Full_Hold_Static_Pressure(compartment, c.myLoadInHold_A, c.myBulkDensity_A, c.myFrictionAngle_A,
                                                        r->percentFilled_A, p_CS_Partial, p_CS_Full);
    case SM_Tech::lco_NB:
      return 0.0;
    case SM_Tech::lco_HB:
      // In heavy ballast a type 5 hold is treated as a water tank and not as a cargo hold; type 4
      // stays empty.
      return c.myLoadType == 5 ? ballastHead() : 0.0;
    default:
      throw TextException(InvalidLoadingCond);
    }
  }
  default:
    throw TextException(InvalidStaticLoadType);
  }
}

double KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment, int lco,
                                                                          const FO_p_SF& p_SF) const
{
  switch (compartment->myLoadType) {
  case 0:
  case 4:
    // These compartments are dry or hold bulk cargo, so flooding is considered in each of the four
    // loading conditions.
    return p_SF();
  case 1:
  case 2:
  case 3:
    return 0.0;
  case 5:
    // In heavy ballast this hold is already full of water and its pressure comes from the intact
    // case; in the other three conditions it can be flooded like type 4.
    return lco == SM_Tech::lco_HB ? 0.0 : p_SF();
  default:
    throw TextException(InvalidStaticLoadType);
  }
}

double KVB_StaticPressuresManager::_Calc_Partial_Or_Full_Hold_Static_Pressure(SM_Tech_Compartment* compartment, double M, double rho_C,
                                                                              double psi, double percentFilled,
                                                                              const FO_p_CS_PartialHold& partialFormula,
                                                                              const FO_p_CS_FullHold& fullFormula) const
{
  // The limit has to stay the same as in cargoLevel, so that the stored level and the pressure
  // rest on the same assumption. At 99.9 percent the partial formula still applies.
  if (percentFilled >= 100.0)
    return fullFormula(psi, rho_C, compartment->getFullCargoHeight(zDeck));
  const SM_Tech_CompartmentResults* r = compartment->results();
  // The hopper height is worked out again because it is not kept in the results, while B_H and
  // b_IB come from there. The inner-bottom flag is not asked for, as the warning was given at
  // construction.
  return partialFormula(psi, rho_C, r->B_H, KVB_PressureManagerUtils::HopperTopHeight(*section, *compartment), M, r->b_IB,
                        compartment->myLength);
}

void KVB_StaticPressuresManager::_StoreResults(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_Compartment* compartment, bool isLeft,
                                               const double intact[4], const double flooding[4]) const
{
  SM_Tech_EppResults* r = epp->results();
  // The row c picks the loading condition's value, and lca merely repeats it. The records are
  // changed in place, on one side per call, so the other side's values survive.
  forEachSlotAndRow([&](Lca lca, Lco lco, int c) {
    storeSide(r->PressureLoadsIntact_yielding_vect(strake, lca, lco), isLeft, compartment, intact[c]);
    storeSide(r->PressureLoadsFlooding_yielding_vect(strake, lca, lco), isLeft, compartment, flooding[c]);
  });
}

void KVB_StaticPressuresManager::_StoreResults(SM_Tech_LongStiffener* stiffener, SM_Tech_Compartment* compartment, bool isLeft,
                                               const double intact[4], const double flooding[4]) const
{
  SM_Tech_LongStiffResults* r = stiffener->results();
  forEachSlotAndRow([&](Lca lca, Lco lco, int c) {
    storeSide(r->PressureLoadsIntact_yielding_vect(lca, lco), isLeft, compartment, intact[c]);
    storeSide(r->PressureLoadsFlooding_yielding_vect(lca, lco), isLeft, compartment, flooding[c]);
  });
}

void KVB_StaticPressuresManager::_StoreResults(SM_Tech_TransvSpan* span, int k, SM_Tech_Compartment* compartment, bool isLeft,
                                               const double intact[4], const double flooding[4]) const
{
  SM_Tech_TransvSpanResults* r = span->results();
  // A span keeps a separate set of records for each calculation point, so k has to be the same
  // index as the one the point was taken with.
  const SM_Tech::calcPoint_e code = SM_Tech::calcPoint_e(k);
  forEachSlotAndRow([&](Lca lca, Lco lco, int c) {
    storeSide(r->PressureLoadsIntact_yielding_vect(lca, lco, code), isLeft, compartment, intact[c]);
    storeSide(r->PressureLoadsFlooding_yielding_vect(lca, lco, code), isLeft, compartment, flooding[c]);
  });
}

void KVB_StaticPressuresManager::_Calc_StaticPressure_fatigue_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener)
{
  if (!stiffener)
    throw TextException("Alarm: Null pointer to Longitudinal Stiffener found");
  const auto [left, right] = stiffener->compartmentsLR();
  // A missing compartment gives false, so on such a side the value left by the reset is copied
  // like any other.
  auto emptyDoubleSide = [](SM_Tech_Compartment* c) { return c && c->myLoadType == 0 && c->isDoubleSide(); };
  const bool noLeft = emptyDoubleSide(left);
  const bool noRight = emptyDoubleSide(right);
  SM_Tech_LongStiffResults* r = stiffener->results();
  forEachSlotAndRow([&](Lca lca, Lco lco, int) {
    // Only the intact pressures have a fatigue counterpart here; the flooding ones are not read.
    const SM_Tech_LoadResults_P& yield = r->PressureLoadsIntact_yielding_vect(lca, lco);
    SM_Tech_LoadResults_P& fat = r->PressureLoadsIntact_fatigue_vect(lca, lco);
    // An empty double side may carry a ballast head in the yielding check but counts as 0 for
    // fatigue: 60 on the left in normal ballast becomes 0, while the right keeps its value. The
    // origin is copied in either case, so the record still names its compartment.
    fat.myLeft.myPs = noLeft ? 0.0 : yield.myLeft.myPs;
    fat.myLeft.myOrigin = yield.myLeft.myOrigin;
    fat.myRight.myPs = noRight ? 0.0 : yield.myRight.myPs;
    fat.myRight.myOrigin = yield.myRight.myOrigin;
  });
}
