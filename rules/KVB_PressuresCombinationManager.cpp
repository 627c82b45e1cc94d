#include "KVB_PressuresCombinationManager.h"

#include "FO_d_0.h"
#include "KVB_ManagerHelpers.h"
#include "KVB_PressureManagerUtils.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using KVB_ManagerHelpers::nbLca;
using KVB_ManagerHelpers::nbLco;
using KVB_ManagerHelpers::forEachCondAndLoadCase;
const char* const ImpossibleError = "Alarm: Impossible Error";

// A bulk cargo side whose wave pull exceeds its static pressure presses not.
void amendSide(SM_Tech_OneSidePressures& side, bool bulk)
{
  if (bulk && side.myPs + side.myPw < 0.0)
    side.myPw = -side.myPs;
}

void amend(SM_Tech_LoadResults_P& record, bool bulkLeft, bool bulkRight)
{
  amendSide(record.myLeft, bulkLeft);
  amendSide(record.myRight, bulkRight);
}

bool isBulk(const SM_Tech_Compartment* c)
{
  return c && c->containsBulk();
}
bool isSea(const SM_Tech_Compartment* c)
{
  return c && c->isSeaAndAir();
}

// The difference of two sides, component by component, with the first as
// the pressing compartment and the second as the subtracted one.
void net(const SM_Tech_OneSidePressures& a, const SM_Tech_OneSidePressures& b, SM_Tech_OneSidePressures& result)
{
  result.myPs = a.myPs - b.myPs;
  result.myPw = a.myPw - b.myPw;
  result.myOrigin.mypSrcPrinc = a.myOrigin.mypSrcPrinc;
  result.myOrigin.mypSrcAddit = b.myOrigin.mypSrcPrinc;
}

// The sea alone on the side `sea`, the bulk `other` side, or the net pressure.
void exposedLogic(const SM_Tech_OneSidePressures& sea, const SM_Tech_OneSidePressures& other, bool otherBulk,
                  SM_Tech_OneSidePressures& result)
{
  const double tSea = sea.p_tot();
  const double d = otherBulk ? other.p_tot() : other.p_tot() - tSea;
  if (std::fabs(d) <= tSea)
    result = sea;
  else if (otherBulk)
    result = other;
  else if (d > 0.0)
    net(other, sea, result);
  else
    net(sea, other, result);
}

// The side with the larger total; the right one on a tie.
const SM_Tech_OneSidePressures& larger(const SM_Tech_LoadResults_P& record)
{
  return record.p_tot_left() > record.p_tot_right() ? record.myLeft : record.myRight;
}
} // namespace

KVB_PressuresCombinationManager::KVB_PressuresCombinationManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd, section, runInputs)
{
}

void KVB_PressuresCombinationManager::Calc_Pressures_Left_Right_Envelope()
{
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        _Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(epp, strake, nullptr, nullptr, 0);
        _Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope(epp, strake, nullptr, nullptr);
      }
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        _Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(nullptr, nullptr, stiffener, nullptr, 0);
        _Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope(nullptr, nullptr, stiffener, nullptr);
      }
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k)
          _Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(nullptr, nullptr, nullptr, span, k);
        KVB_PressureManagerUtils::Calc_and_Store_L1_I_F_BruteForce(span, true);
        KVB_PressureManagerUtils::Calc_and_Store_L1_I_F_BruteForce(span, false);
        _Calc_Formal_Pressures_yielding_LCO_X_LCA_I_F_Left_Right(span);
        _Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope(nullptr, nullptr, nullptr, span);
      }
  }
}

void KVB_PressuresCombinationManager::_Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(SM_Tech_Epp* epp,
                                                                                                     SM_Tech_Strake* strake,
                                                                                                     SM_Tech_LongStiffener* stiffener,
                                                                                                     SM_Tech_TransvSpan* span, int k)
{
  KVB_PressureManagerUtils::CheckUniquePtr(epp, stiffener, span);
  const auto [left, right] = epp ? epp->compartmentsLR() : stiffener ? stiffener->compartmentsLR() : span->epp()->compartmentsLR();
  const bool bulkLeft = isBulk(left);
  const bool bulkRight = isBulk(right);
  forEachCondAndLoadCase([&](Lca lca, Lco lco) {
    if (epp) {
      amend(epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco), bulkLeft, bulkRight);
    } else if (stiffener) {
      amend(stiffener->results()->PressureLoadsIntact_yielding_vect(lca, lco), bulkLeft, bulkRight);
      amend(stiffener->results()->PressureLoadsIntact_fatigue_vect(lca, lco), bulkLeft, bulkRight);
    } else if (span) {
      amend(span->results()->PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k)), bulkLeft, bulkRight);
    } else {
      throw TextException(ImpossibleError);
    }
  });
}

void KVB_PressuresCombinationManager::_Calc_Formal_Pressures_yielding_LCO_X_LCA_I_F_Left_Right(SM_Tech_TransvSpan* span) const
{
  const double l = span->length();
  const bool useLoadedLength = !span->isHorizontalBy20deg();
  forEachCondAndLoadCase([&](Lca lca, Lco lco) {
    KVB_PressureManagerUtils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(span->results(), lca, lco, l, useLoadedLength,
                                                                                  SM_Tech::Intact);
    KVB_PressureManagerUtils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(span->results(), lca, lco, l, useLoadedLength,
                                                                                  SM_Tech::Flooding);
  });
}

void KVB_PressuresCombinationManager::_Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                                                             SM_Tech_LongStiffener* stiffener,
                                                                                             SM_Tech_TransvSpan* span) const
{
  KVB_PressureManagerUtils::CheckUniquePtr(epp, stiffener, span);
  char label[64];
  SM_GeomYZ_Point point;
  std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*> lr;
  if (epp) {
    std::snprintf(label, sizeof label, "Epp %lu", static_cast<unsigned long>(epp->Id()));
    point = epp->calcPoint(strake);
    lr = epp->compartmentsLR();
  } else if (stiffener) {
    std::snprintf(label, sizeof label, "Long. Stiffener %lu", static_cast<unsigned long>(stiffener->Id()));
    point = stiffener->tie().point();
    lr = stiffener->compartmentsLR();
  } else if (span) {
    std::snprintf(label, sizeof label, "Transv. Stiffener Span %lu", static_cast<unsigned long>(span->Id()));
    point = span->epp()->midPoint();
    lr = span->epp()->compartmentsLR();
  } else {
    throw TextException(ImpossibleError);
  }
  const auto [left, right] = lr;
  const bool seaLeft = isSea(left);
  const bool seaRight = isSea(right);
  const bool weatherDeck = section->hasPointInPosition(point, SM_Tech::pos_UpperDeckWeather);
  const bool exposedLeft = seaLeft && !weatherDeck;
  const bool exposedRight = seaRight && !weatherDeck;
  const bool bulkLeft = isBulk(left);
  const bool bulkRight = isBulk(right);
  const bool sameCompartment = left == right;
  if (L < 0.0)
    throw TextException("Alarm: L is found < 0.0 in d_0 calculation");
  const double pMin = SM_Tech::my_g * FO_d_0(L)();

  bool warnedIntact = false;
  bool warnedFlood = false;
  auto warnNegative = [&](const SM_Tech_LoadResults_P& r, bool& warned, const char* format) {
    if (warned || (r.p_tot_left() >= 0.0 && r.p_tot_right() >= 0.0))
      return;
    char text[160];
    std::snprintf(text, sizeof text, format, label);
    ML_Tracklog::GetInstance()->AppendWarning(text, false);
    warned = true;
  };
  forEachCondAndLoadCase([&](Lca lca, Lco lco) {
    const SM_Tech_LoadResults_P* intact = nullptr;
    const SM_Tech_LoadResults_P* flood = nullptr;
    SM_Tech_OneSidePressures* intactResult = nullptr;
    SM_Tech_OneSidePressures* floodResult = nullptr;
    if (epp) {
      intact = &epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco);
      flood = &epp->results()->PressureLoadsFlooding_yielding_vect(strake, lca, lco);
      intactResult = &epp->results()->OneSidePressuresIntact_yielding_vect(strake, lca, lco);
      floodResult = &epp->results()->OneSidePressuresFlooding_yielding_vect(strake, lca, lco);
    } else if (stiffener) {
      intact = &stiffener->results()->PressureLoadsIntact_yielding_vect(lca, lco);
      flood = &stiffener->results()->PressureLoadsFlooding_yielding_vect(lca, lco);
      intactResult = &stiffener->results()->OneSidePressuresIntact_yielding_vect(lca, lco);
      floodResult = &stiffener->results()->OneSidePressuresFlooding_yielding_vect(lca, lco);
    } else {
      intact = &span->results()->PressureLoads_Formal_Intact_yielding_vect(lca, lco);
      flood = &span->results()->PressureLoads_Formal_Flooding_yielding_vect(lca, lco);
      intactResult = &span->results()->OneSideP_Formal_Intact_yielding_vect(lca, lco);
      floodResult = &span->results()->OneSideP_Formal_Flooding_yielding_vect(lca, lco);
    }
    warnNegative(*intact, warnedIntact, "At %s, p_tot intact at left or right is < 0.0 ");
    _Intact_Pressures_Envelope_Logic(exposedLeft, exposedRight, bulkLeft, bulkRight, sameCompartment, *intact, *intactResult);
    warnNegative(*flood, warnedFlood, "At %s, p_tot flood at left or right is < 0.0 ");
    _Flooding_Pressures_Envelope_Logic(seaLeft, seaRight, sameCompartment, pMin, *flood, *floodResult);
  });
}

void KVB_PressuresCombinationManager::_Intact_Pressures_Envelope_Logic(bool seaLeft, bool seaRight, bool bulkLeft, bool bulkRight,
                                                                       bool sameCompartment, const SM_Tech_LoadResults_P& record,
                                                                       SM_Tech_OneSidePressures& result)
{
  if (sameCompartment) {
    result.myPs = 0.0;
    result.myPw = 0.0;
    result.myOrigin = record.myLeft.myOrigin;
  } else if (seaLeft) {
    exposedLogic(record.myLeft, record.myRight, bulkRight, result);
  } else if (seaRight) {
    exposedLogic(record.myRight, record.myLeft, bulkLeft, result);
  } else {
    result = larger(record);
  }
}

void KVB_PressuresCombinationManager::_Flooding_Pressures_Envelope_Logic(bool seaLeft, bool seaRight, bool sameCompartment, double pMin,
                                                                         const SM_Tech_LoadResults_P& record,
                                                                         SM_Tech_OneSidePressures& result)
{
  if (pMin <= 0.0)
    throw TextException("The minimum flooding pressure should not be <= 0. in _Flooding_Pressures_Envelope_Logic");
  if (seaLeft || seaRight) {
    result.myPs = 0.0;
    result.myPw = 0.0;
    result.myOrigin = seaLeft ? record.myRight.myOrigin : record.myLeft.myOrigin;
  } else if (sameCompartment) {
    result.myPs = pMin;
    result.myPw = 0.0;
    result.myOrigin = record.myRight.myOrigin;
  } else {
    result = larger(record);
    const double t = result.p_tot();
    if (t > 0.0 && t < pMin) {
      result.myPs = pMin;
      result.myPw = 0.0;
    }
  }
}

namespace {
void logError(const char* text)
{
  ML_Tracklog::GetInstance()->AppendError(text, false);
}

// The first section of the model, where mirrored elements are searched.
SM_Tech_Section* firstSection()
{
  const auto& sections = SM::SectionSet();
  if (sections.empty())
    throw TextException("Invalid section found in __checkEppPressureSymmetry::__findMirrored");
  return *sections.begin();
}

SM_Tech_Epp* findMirroredEpp(const SM_Tech_Epp* epp)
{
  const SM_GeomYZ_Point p1 = epp->tie1().point().mirrorByY(0.0);
  const SM_GeomYZ_Point p2 = epp->tie2().point().mirrorByY(0.0);
  for (SM_Tech_Panel* panel : firstSection()->getPanelList())
    for (SM_Tech_Epp* other : panel->getEppList())
      if (other->tie1().point().isCoincident(p1) && other->tie2().point().isCoincident(p2))
        return other;
  return nullptr;
}

SM_Tech_Strake* findMirroredStrake(const SM_Tech_Strake* strake)
{
  const SM_GeomYZ_Point p1 = strake->WJ1()->tie().point().mirrorByY(0.0);
  const SM_GeomYZ_Point p2 = strake->WJ2()->tie().point().mirrorByY(0.0);
  for (SM_Tech_Panel* panel : firstSection()->getPanelList())
    for (SM_Tech_Strake* other : panel->getStrakeList())
      if (other->WJ1()->tie().point().isCoincident(p1) && other->WJ2()->tie().point().isCoincident(p2))
        return other;
  return nullptr;
}

// Weather and lee side exchange places in the mirror.
int mirroredLoadCase(int lca)
{
  if (lca < 4)
    return lca;
  return lca % 2 == 0 ? lca + 1 : lca - 1;
}
} // namespace

void KVB_PressuresCombinationManager::Check_Symmetry_of_Pressures()
{
  char text[512];
  const SM_Tech_EppCalcPointAccumulator points(section, -SM_GeomYZ::Inf, SM_GeomYZ::Inf, -SM_GeomYZ::Inf, SM_GeomYZ::Inf);
  for (const SM_Tech_EppCalcPoint& entry : points.calcPointList()) {
    const SM_GeomYZ_Point& P = *entry.point();
    if (P.isAtY(0.0))
      continue;
    SM_Tech_Epp* epp = entry.epp();
    SM_Tech_Strake* strake = entry.strake();
    if (!epp) {
      std::snprintf(text, sizeof text, "No epp found for calcPoint(%lf; %lf)", P.Y(), P.Z());
      logError(text);
      continue;
    }
    if (!strake) {
      std::snprintf(text, sizeof text, "No strake found for calcPoint(%lf; %lf) and epp %lu", P.Y(), P.Z(),
                    static_cast<unsigned long>(epp->Id()));
      logError(text);
      continue;
    }
    SM_Tech_Epp* mEpp = findMirroredEpp(epp);
    if (!mEpp) {
      std::snprintf(text, sizeof text, "No (mirrored) epp found for calcPoint(%lf; %lf)", P.Y(), P.Z());
      logError(text);
      continue;
    }
    SM_Tech_Strake* mStrake = findMirroredStrake(strake);
    if (!mStrake) {
      std::snprintf(text, sizeof text, "No (mirrored) strake found for calcPoint(%lf; %lf) and epp %lu", P.Y(), P.Z(),
                    static_cast<unsigned long>(epp->Id()));
      logError(text);
      continue;
    }
    const auto& mStrakes = mEpp->strakeList();
    if (std::find(mStrakes.begin(), mStrakes.end(), mStrake) == mStrakes.end()) {
      std::snprintf(text, sizeof text,
                    "The mirrored strake found for calcPoint(%lf; %lf) and epp %lu is not in the strake list of mirrored epp %lu", P.Y(),
                    P.Z(), static_cast<unsigned long>(epp->Id()), static_cast<unsigned long>(mEpp->Id()));
      logError(text);
      continue;
    }
    const SM_GeomYZ_Point mP = mEpp->calcPoint(mStrake);
    if (!P.isAtY(-mP.Y())) {
      std::snprintf(text, sizeof text,
                    "Calculation point for epp %lu and strake %lu is not mirrored by calculation point of epp %lu and strake %lu. "
                    "Respectively (%lf; %lf) and (%lf; %lf)",
                    static_cast<unsigned long>(epp->Id()), static_cast<unsigned long>(strake->Id()), static_cast<unsigned long>(mEpp->Id()),
                    static_cast<unsigned long>(mStrake->Id()), P.Y(), P.Z(), mP.Y(), mP.Z());
      logError(text);
      continue;
    }
    for (int c = 0; c < nbLco; ++c)
      for (int k = 0; k < nbLca; ++k) {
        const SM_Tech_LoadResults_P& r = epp->results()->PressureLoadsIntact_yielding_vect(strake, Lca(k), Lco(c));
        const SM_Tech_LoadResults_P& m = mEpp->results()->PressureLoadsIntact_yielding_vect(mStrake, Lca(mirroredLoadCase(k)), Lco(c));
        if (r.myLeft == m.myRight && r.myRight == m.myLeft)
          continue;
        std::snprintf(text, sizeof text, "Load results are different for epp %lu and %lu, strake %lu and %lu, in lco=%d, lca=%d",
                      static_cast<unsigned long>(epp->Id()), static_cast<unsigned long>(mEpp->Id()),
                      static_cast<unsigned long>(strake->Id()), static_cast<unsigned long>(mStrake->Id()), c, k);
        logError(text);
        std::snprintf(text, sizeof text,
                      "Epp%lu: left-> Ps=%lf Pw=%lf; right-> Ps=%lf Pw=%lf;Epp%lu (mirrored): left-> Ps=%lf Pw=%lf; right-> Ps=%lf Pw=%lf",
                      static_cast<unsigned long>(epp->Id()), r.myLeft.myPs, r.myLeft.myPw, r.myRight.myPs, r.myRight.myPw,
                      static_cast<unsigned long>(mEpp->Id()), m.myLeft.myPs, m.myLeft.myPw, m.myRight.myPs, m.myRight.myPw);
        logError(text);
      }
  }
}
