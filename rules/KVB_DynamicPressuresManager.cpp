#include "KVB_DynamicPressuresManager.h"

#include "FO_C.h"
#include "FO_f_nl.h"
#include "FO_lambda_F.h"
#include "FO_lambda_H.h"
#include "FO_lambda_P.h"
#include "FO_lambda_R.h"
#include "FO_p_BW.h"
#include "FO_p_CW.h"
#include "FO_p_D.h"
#include "FO_p_F1.h"
#include "FO_p_F2.h"
#include "FO_p_H.h"
#include "FO_p_P1.h"
#include "FO_p_P2.h"
#include "FO_p_R.h"
#include "FO_p_WF.h"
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
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_ShipMotionResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <algorithm>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using PressureMatrix = KVB_DynamicPressuresManager::PressureMatrix;
using KVB_ManagerHelpers::NotComputed;
using KVB_ManagerHelpers::nbLca;
using KVB_ManagerHelpers::nbLco;
constexpr SM_Tech::analysisType_e Fatigue = SM_Tech::Analysis_Fatigue;
constexpr SM_Tech::analysisType_e Yielding = SM_Tech::Analysis_Yielding;

PressureMatrix emptyMatrix()
{
  return PressureMatrix(nbLco, std::vector<double>(nbLca, NotComputed));
}

const char* const InvalidLoadType = "Invalid Compartment LoadType in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments";
const char* const WrongOneCompartment = "Wrong use of the function _Calc_DynamicPressure_yielding_LCO_X_LCA_One_Compartment";
const char* const InvalidLoadCase = "Invalid Load Case Type in KVB_DynamicPressuresManager::_Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right";

void checkLoadCase(int lca)
{
  if (lca < 0 || lca >= nbLca)
    throw TextException(InvalidLoadCase);
}

using KVB_ManagerHelpers::forEachSide;

// The wave pressure goes into the chosen side, whose principal source the
// static step must have set to this compartment.
void storeSide(SM_Tech_LoadResults_P& record, bool left, const SM_Tech_Compartment* compartment, double value)
{
  SM_Tech_OneSidePressures& side = left ? record.myLeft : record.myRight;
  if (side.myOrigin.mypSrcPrinc != compartment)
    throw TextException("Alarm: Inconsistent Compartments in Pressure Calculation");
  side.myPw = value;
}

const SM_Tech_CompartmentAccelResults& accelerations(SM_Tech_Compartment* compartment, Lca lca, Lco lco, bool fatigue)
{
  SM_Tech_CompartmentResults* r = compartment->results();
  return fatigue ? r->AccelResults_fat_vect(lca, lco) : r->AccelResults_yield_vect(lca, lco);
}

// The sea pressures of every load case at one point, for one loading
// condition.
struct SeaPressures
{
  SeaPressures(double f_p, double C, const KVB_DynamicPressuresManager& m, const SM_GeomYZ_Point& p,
               SM_Tech::analysisType_e analysis)
      : f_nl(analysis == Fatigue ? 0 : 1), lambda_H(m.T_S, m.L), lambda_F(m.T_S, m.L), lambda_P(m.T_S, m.L),
        H1(f_p, C, m.L, m.C_B, m.B, m.T_S, m.x, p.Y(), p.Z(), analysis, true),
        H2(f_p, C, m.L, m.C_B, m.B, m.T_S, m.x, p.Y(), p.Z(), analysis, false), F1(f_p, C, m.L, p.Y(), p.Z(), analysis),
        F2(f_p, C, m.L, p.Y(), p.Z(), analysis), R(f_p, C, m.L, m.B, p.Y(), p.Z(), analysis),
        P1(f_p, C, m.L, m.B, p.Y(), p.Z(), analysis), P2(f_p, C, m.L, m.B, p.Y(), p.Z(), analysis),
        D(f_p, C, m.L, m.C_B, m.B, m.T_S, m.x, p.Y(), p.Z(), analysis)
  {
  }

  double operator()(int lca, bool onDeck, double B_i, double T_R, double theta, double T_LC) const
  {
    checkLoadCase(lca);
    const double fnl = f_nl(lca);
    if (onDeck)
      return D(fnl, B_i, lambda_H(T_LC), lambda_F(T_LC), lambda_R(T_R), lambda_P(T_LC), theta, T_LC, lca);
    switch (lca) {
    case SM_Tech::lca_H1:
      return H1(fnl, B_i, lambda_H(T_LC), T_LC);
    case SM_Tech::lca_H2:
      return H2(fnl, B_i, lambda_H(T_LC), T_LC);
    case SM_Tech::lca_F1:
      return F1(fnl, B_i, lambda_F(T_LC), T_LC);
    case SM_Tech::lca_F2:
      return F2(fnl, B_i, lambda_F(T_LC), T_LC);
    case SM_Tech::lca_P1_PortWea:
    case SM_Tech::lca_P1_PortLee:
      return P1(fnl, B_i, lambda_P(T_LC), T_LC, lca);
    case SM_Tech::lca_P2_PortWea:
    case SM_Tech::lca_P2_PortLee:
      return P2(fnl, B_i, lambda_P(T_LC), T_LC, lca);
    default:
      return R(fnl, B_i, lambda_R(T_R), theta, T_LC, lca);
    }
  }

  FO_f_nl f_nl;
  FO_lambda_H lambda_H;
  FO_lambda_F lambda_F;
  FO_lambda_P lambda_P;
  FO_lambda_R lambda_R;
  FO_p_H H1, H2;
  FO_p_F1 F1;
  FO_p_F2 F2;
  FO_p_R R;
  FO_p_P1 P1;
  FO_p_P2 P2;
  FO_p_D D;
};
} // namespace

KVB_DynamicPressuresManager::KVB_DynamicPressuresManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd, section, runInputs, {"Invalid draught in KVB_DynamicPressuresManager::KVB_DynamicPressuresManager"})
{
  _Init_Comp_Calc_Parameters();
}

void KVB_DynamicPressuresManager::Calc_Dynamic_Pressures_Left_Right()
{
  for (SM_Tech_Panel* panel : section->getPanelList()) {
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList())
        _Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(epp, strake);
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        _Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(stiffener);
        _Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(stiffener);
      }
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList())
        _Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(span);
  }
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_Epp* epp, SM_Tech_Strake* strake)
{
  forEachSide(epp->compartmentsLR(), [&](SM_Tech_Compartment* compartment, bool left) {
    if (compartment)
      _Calc_DynamicPressure_LCO_X_LCA_One_Compartment(epp, strake, nullptr, nullptr, compartment, left, Yielding);
    else
      _Reset_DynamicPressure_LCO_X_LCA_One_Compartment(epp, strake, nullptr, nullptr, left, Yielding);
  });
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener)
{
  _Calc_DynamicPressure_LCO_X_LCA_Left_Right(stiffener, Yielding);
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener)
{
  _Calc_DynamicPressure_LCO_X_LCA_Left_Right(stiffener, Fatigue);
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_LCO_X_LCA_Left_Right(SM_Tech_LongStiffener* stiffener,
                                                                             SM_Tech::analysisType_e analysis)
{
  forEachSide(stiffener->compartmentsLR(), [&](SM_Tech_Compartment* compartment, bool left) {
    if (compartment)
      _Calc_DynamicPressure_LCO_X_LCA_One_Compartment(nullptr, nullptr, stiffener, nullptr, compartment, left, analysis);
    else
      _Reset_DynamicPressure_LCO_X_LCA_One_Compartment(nullptr, nullptr, stiffener, nullptr, left, analysis);
  });
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(SM_Tech_TransvSpan* span)
{
  // A span without plate panel fails here with the span's own text.
  span->panel();
  forEachSide(span->epp()->compartmentsLR(), [&](SM_Tech_Compartment* compartment, bool left) {
    if (compartment)
      _Calc_DynamicPressure_LCO_X_LCA_One_Compartment(nullptr, nullptr, nullptr, span, compartment, left, Yielding);
    else
      _Reset_DynamicPressure_LCO_X_LCA_One_Compartment(nullptr, nullptr, nullptr, span, left, Yielding);
  });
}

void KVB_DynamicPressuresManager::_Reset_DynamicPressure_LCO_X_LCA_One_Compartment(SM_Tech_Epp* epp, SM_Tech_Strake* strake,
                                                                                   SM_Tech_LongStiffener* stiffener,
                                                                                   SM_Tech_TransvSpan* span, bool left,
                                                                                   SM_Tech::analysisType_e analysis)
{
  for (int c = 0; c < nbLco; ++c)
    for (int k = 0; k < nbLca; ++k) {
      const Lca lca = Lca(k);
      const Lco lco = Lco(c);
      if (epp) {
        epp->results()->Reset_PressureLoadsIntact_yielding_vect(strake, lca, lco, left, false);
        epp->results()->Reset_PressureLoadsFlooding_yielding_vect(strake, lca, lco, left, false);
      } else if (stiffener && analysis == Fatigue) {
        stiffener->results()->Reset_PressureLoadsIntact_fatigue_vect(lca, lco, left, false);
        stiffener->results()->Reset_Pressure_W_WL_fatigue_vect(lca, lco, left);
      } else if (stiffener) {
        stiffener->results()->Reset_PressureLoadsIntact_yielding_vect(lca, lco, left, false);
        stiffener->results()->Reset_PressureLoadsFlooding_yielding_vect(lca, lco, left, false);
      } else if (span) {
        for (int p = 0; p < SM_Tech_TransvSpanResults::nbCalcPoints; ++p) {
          span->results()->Reset_PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_e(p), left, false);
          span->results()->Reset_PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_e(p), left, false);
        }
      }
    }
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_LCO_X_LCA_One_Compartment(
    SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_LongStiffener* stiffener, SM_Tech_TransvSpan* span,
    SM_Tech_Compartment* compartment, bool left, SM_Tech::analysisType_e analysis)
{
  KVB_PressureManagerUtils::CheckUniquePtr(epp, stiffener, span);
  if (!compartment)
    throw TextException(WrongOneCompartment);
  const bool bulk = compartment->myLoadType == 4 || compartment->myLoadType == 5;
  auto alphaAt = [&](double angle) { return bulk ? compartment->GetAngleForCalculationOfBulkHold(left, angle) : NotComputed; };
  PressureMatrix intact, flooding;

  if (stiffener) {
    const SM_GeomYZ_Point& point = stiffener->tie().point();
    SM_Tech_Epp* plate = stiffener->eppBefore() ? stiffener->eppBefore() : stiffener->eppAfter();
    if (!plate)
      throw TextException("Impossible to calculate angle for Epp connected to Long Stiffener");
    _Calc_DynamicPressure_LCO_X_LCA(compartment, alphaAt(plate->angleAtPoint(point)), point, intact, flooding, analysis);
    _StoreResults(stiffener, compartment, left, analysis, intact, flooding);
    if (analysis == Fatigue)
      _Calc_And_Store_Dynamic_P_W_WL_LCO_X_LCA(stiffener, compartment, left);
  } else if (epp) {
    const SM_GeomYZ_Point& point = epp->calcPoint(strake);
    _Calc_DynamicPressure_LCO_X_LCA(compartment, alphaAt(epp->angleAtPoint(point)), point, intact, flooding, Yielding);
    _StoreResults(epp, strake, compartment, left, intact, flooding);
  } else {
    span->panel();
    for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k) {
      const SM_Tech::calcPoint_e code = SM_Tech::calcPoint_e(k);
      const SM_GeomYZ_Point point = span->pointAtCode(code);
      _Calc_DynamicPressure_LCO_X_LCA(compartment, alphaAt(span->epp()->angleAtPoint(point)), point, intact, flooding,
                                      Yielding);
      _StoreResults(span, compartment, left, code, intact, flooding);
    }
  }
}

double KVB_DynamicPressuresManager::_B_i(SM_Tech_Compartment* seaAndAir, SM_Tech::extLoadingCond_e lco)
{
  const double B_i = seaAndAir->getBreadthAtZ(T_LC[lco]);
  if (B_i > 0.0)
    return B_i;
  if (myWarnBreadth) {
    ML_Tracklog::GetInstance()->AppendWarning("B_i found <= 0. Set to B", false);
    myWarnBreadth = false;
  }
  return B;
}

void KVB_DynamicPressuresManager::_Calc_DynamicPressure_LCO_X_LCA(SM_Tech_Compartment* compartment, double alpha,
                                                                  const SM_GeomYZ_Point& point, PressureMatrix& intact,
                                                                  PressureMatrix& flooding,
                                                                  SM_Tech::analysisType_e analysis)
{
  if (!compartment)
    throw TextException("Alarm: Compartment not defined in _Calc_DynamicPressure_yielding_LCO_X_LCA");
  intact = emptyMatrix();
  flooding = emptyMatrix();
  const bool fatigue = analysis == Fatigue;
  const double f_p = fatigue ? 0.5 : 1.0;
  const FO_C C(L);
  const SeaPressures sea(f_p, C(), *this, point, analysis);
  const double y = point.Y(), z = point.Z();
  const FO_p_BW p_BW(y, compartment->zTopOnBLForCalculation(), z);
  const double z_bot = compartment->zBottomOnBL();
  const FO_p_CW_FullHold p_CW_Full(alpha, y, z, z_bot);
  const FO_p_CW_PartialHold p_CW_Partial(alpha, y, z, z_bot);
  const FO_p_WF p_WF(D_F, z);

  const bool seaAndAir = compartment->isSeaAndAir();
  const bool onDeck = seaAndAir && section->hasPointInPosition(point, SM_Tech::pos_UpperDeckWeather);
  if (seaAndAir)
    for (auto& row : flooding)
      std::fill(row.begin(), row.end(), 0.0);
  const SM_Tech_ShipMotionResults& motions =
      fatigue ? section->results()->myShipMotions_fat : section->results()->myShipMotions_yield;

  for (int c = 0; c < nbLco; ++c) {
    const Lco lco = Lco(c);
    const double B_i = seaAndAir ? _B_i(compartment, lco) : B;
    const double T_R = motions.myDetails.at(c).myT_R;
    const double theta = motions.myDetails.at(c).myTheta;
    for (int k = 0; k < nbLca; ++k) {
      const Lca lca = Lca(k);
      if (seaAndAir) {
        flooding[c][k] = 0.0;
        intact[c][k] = sea(k, onDeck, B_i, T_R, theta, T_LC[c]);
      } else {
        intact[c][k] = _DynamicPressure_Switch_On_Compartments(compartment, lco, lca, false, analysis, p_BW,
                                                               p_CW_Full, p_CW_Partial, p_WF);
        if (!fatigue)
          flooding[c][k] = _DynamicPressure_Switch_On_Compartments(compartment, lco, lca, true, analysis, p_BW,
                                                                   p_CW_Full, p_CW_Partial, p_WF);
      }
    }
  }
}

double KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments(
    SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco, SM_Tech::extLoadCase_e lca, bool flooding,
    SM_Tech::analysisType_e analysis, const FO_p_BW& p_BW,
    const FO_p_CW_FullHold& p_CW_Full, const FO_p_CW_PartialHold& p_CW_Partial, const FO_p_WF& p_WF) const
{
  if (lco < 0 || lco >= nbLco)
    throw TextException("Invalid Loading Condition Type in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments");
  if (lca < 0 || lca >= nbLca)
    throw TextException("Invalid Load Case in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments");
  if (flooding)
    return _DynamicPressure_Switch_On_Compartments(compartment, lco, lca, p_WF);
  return _DynamicPressure_Switch_On_Compartments(compartment, lco, lca, analysis, p_BW, p_CW_Full, p_CW_Partial);
}

double KVB_DynamicPressuresManager::_LiquidPressure(SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco,
                                                    SM_Tech::extLoadCase_e lca, SM_Tech::analysisType_e analysis,
                                                    const FO_p_BW& p_BW) const
{
  const bool fatigue = analysis == Fatigue;
  const bool ballastCond = lco == SM_Tech::lco_NB || lco == SM_Tech::lco_HB;
  double rho = compartment->myLiquidDensity;
  bool loaded = false;
  switch (compartment->myLoadType) {
  case 0:
    // a double-side void takes ballast in the ballast conditions
    loaded = ballastCond && !fatigue && compartment->isDoubleSide();
    break;
  case 1:
    loaded = ballastCond;
    break;
  case 2:
  case 3:
    loaded = !ballastCond || compartment->myMainDest == 2;
    break;
  case 4:
    break;
  case 5:
    loaded = lco == SM_Tech::lco_HB;
    rho = std::max(rho, SM_Tech::my_rho_H2O);
    break;
  default:
    throw TextException(InvalidLoadType);
  }
  if (!loaded)
    return 0.0;
  const SM_GeomYZ_Point highest = compartment->GetHighestPointForCalculation(lco, lca, analysis);
  const SM_Tech_CompartmentAccelResults& a = accelerations(compartment, lca, lco, fatigue);
  return p_BW(rho, 0.75 * compartment->myLength, highest.Y(), highest.Z(), lca, a.a_x, a.a_y, a.a_z);
}

double KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments(
    SM_Tech_Compartment* compartment, SM_Tech::extLoadingCond_e lco, SM_Tech::extLoadCase_e lca,
    SM_Tech::analysisType_e analysis, const FO_p_BW& p_BW,
    const FO_p_CW_FullHold& p_CW_Full, const FO_p_CW_PartialHold& p_CW_Partial) const
{
  const int loadType = compartment->myLoadType;
  if (loadType < 0 || loadType > 5)
    throw TextException(InvalidLoadType);
  const bool fullLoad = lco == SM_Tech::lco_FL_H || lco == SM_Tech::lco_FL_A;
  if (loadType < 4 || !fullLoad)
    return _LiquidPressure(compartment, lco, lca, analysis, p_BW);
  if (lco == SM_Tech::lco_FL_A && !compartment->myIsLoadedInAlternate)
    return 0.0;
  const SM_Tech_CompartmentAccelResults& a = accelerations(compartment, lca, lco, analysis == Fatigue);
  const double l = compartment->myLength;
  const double d = std::max(x - compartment->myXg, 0.25 * l);
  const double y_G = compartment->GetCentroidForCalculation().Y();
  return _Calc_Partial_Or_Full_Hold_Dynamic_Pressure(compartment, lco == SM_Tech::lco_FL_A, lca, d, y_G, a.a_x, a.a_y,
                                                     a.a_z, p_CW_Full, p_CW_Partial);
}

double KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments(SM_Tech_Compartment* compartment,
                                                                            SM_Tech::extLoadingCond_e lco,
                                                                            SM_Tech::extLoadCase_e lca,
                                                                            const FO_p_WF& p_WF) const
{
  switch (compartment->myLoadType) {
  case 0:
  case 4:
    break;
  case 5:
    if (lco == SM_Tech::lco_HB)
      return 0.0;
    break;
  case 1:
  case 2:
  case 3:
    return 0.0;
  default:
    throw TextException(InvalidLoadType);
  }
  return p_WF(accelerations(compartment, lca, lco, false).a_z);
}

double KVB_DynamicPressuresManager::_Calc_Partial_Or_Full_Hold_Dynamic_Pressure(
    SM_Tech_Compartment* compartment, bool alternate, SM_Tech::extLoadCase_e lca, double d, double y_G, double a_X,
    double a_Y, double a_Z, const FO_p_CW_FullHold& p_CW_Full, const FO_p_CW_PartialHold& p_CW_Partial) const
{
  const SM_Tech_CompartmentResults* r = compartment->results();
  const double M = alternate ? compartment->myLoadInHold_A : compartment->myLoadInHold_H;
  const double rho_C = alternate ? compartment->myBulkDensity_A : compartment->myBulkDensity_H;
  const double psi = alternate ? compartment->myFrictionAngle_A : compartment->myFrictionAngle_H;
  const double percent = alternate ? r->percentFilled_A : r->percentFilled_H;
  if (percent >= 100.0)
    return p_CW_Full(psi, rho_C, compartment->getFullCargoHeight(deckHighestZ), d, y_G, lca, a_X, a_Y, a_Z);
  const double h_HT = KVB_PressureManagerUtils::HopperTopHeight(*section, *compartment);
  return p_CW_Partial(psi, rho_C, KVB_PressureManagerUtils::PartialHoldBreadth(*compartment, r->B_H, h_HT), h_HT, M, r->b_IB,
                      compartment->myLength, d,
                      y_G, lca, a_X, a_Y, a_Z);
}

void KVB_DynamicPressuresManager::_Init_Comp_Calc_Parameters()
{
  const SM_Tech_SectionProperties& props = section->getProperties();
  for (SM_Tech_Compartment* c : section->getCompartmentList()) {
    if (c->myLoadType != 4 && c->myLoadType != 5)
      continue;
    SM_Tech_CompartmentResults* r = c->results();
    r->percentFilled_H = c->myBulkDensity_H > 0.0 ? c->getPercentFilledBy(c->myLoadInHold_H, c->myBulkDensity_H, deckHighestZ) : 0.0;
    r->percentFilled_A = c->myBulkDensity_A > 0.0 ? c->getPercentFilledBy(c->myLoadInHold_A, c->myBulkDensity_A, deckHighestZ) : 0.0;
    r->B_H = c->myBreadth > 0.0 ? c->myBreadth : c->getBreadthAtZ(KVB_PressureManagerUtils::HopperTopHeight(*section, *c));
    if (props.myHopperBreadth < 0.0)
      throw TextException("b_HT found < 0. in KVB_DynamicPressuresManager::_Init_Bulk_Holds_Parameters");
    r->b_IB = B - 2.0 * props.myHopperBreadth;
  }
}

void KVB_DynamicPressuresManager::_StoreResults(SM_Tech_Epp* epp, SM_Tech_Strake* strake, SM_Tech_Compartment* compartment,
                                                bool left, const PressureMatrix& intact,
                                                const PressureMatrix& flooding) const
{
  if (!epp)
    return;
  for (int c = 0; c < nbLco; ++c)
    for (int k = 0; k < nbLca; ++k) {
      storeSide(epp->results()->PressureLoadsIntact_yielding_vect(strake, Lca(k), Lco(c)), left, compartment, intact[c][k]);
      storeSide(epp->results()->PressureLoadsFlooding_yielding_vect(strake, Lca(k), Lco(c)), left, compartment,
                flooding[c][k]);
    }
}

void KVB_DynamicPressuresManager::_StoreResults(SM_Tech_LongStiffener* stiffener, SM_Tech_Compartment* compartment,
                                                bool left, SM_Tech::analysisType_e analysis,
                                                const PressureMatrix& intact, const PressureMatrix& flooding) const
{
  if (!stiffener)
    return;
  SM_Tech_LongStiffResults* r = stiffener->results();
  for (int c = 0; c < nbLco; ++c)
    for (int k = 0; k < nbLca; ++k) {
      if (analysis == Fatigue) {
        storeSide(r->PressureLoadsIntact_fatigue_vect(Lca(k), Lco(c)), left, compartment, intact[c][k]);
        continue;
      }
      storeSide(r->PressureLoadsIntact_yielding_vect(Lca(k), Lco(c)), left, compartment, intact[c][k]);
      storeSide(r->PressureLoadsFlooding_yielding_vect(Lca(k), Lco(c)), left, compartment, flooding[c][k]);
    }
}

void KVB_DynamicPressuresManager::_StoreResults(SM_Tech_TransvSpan* span, SM_Tech_Compartment* compartment, bool left,
                                                SM_Tech::calcPoint_e code, const PressureMatrix& intact,
                                                const PressureMatrix& flooding) const
{
  if (!span)
    return;
  SM_Tech_TransvSpanResults* r = span->results();
  for (int c = 0; c < nbLco; ++c)
    for (int k = 0; k < nbLca; ++k) {
      storeSide(r->PressureLoadsIntact_yielding_vect(Lca(k), Lco(c), code), left, compartment, intact[c][k]);
      storeSide(r->PressureLoadsFlooding_yielding_vect(Lca(k), Lco(c), code), left, compartment, flooding[c][k]);
    }
}

void KVB_DynamicPressuresManager::_Calc_And_Store_Dynamic_P_W_WL_LCO_X_LCA(SM_Tech_LongStiffener* stiffener,
                                                                           SM_Tech_Compartment* compartment, bool left)
{
  const FO_C C(L);
  const double y = stiffener->tie().point().Y();
  const bool seaAndAir = compartment->isSeaAndAir();
  if (!seaAndAir && compartment->myLoadType > 5)
    throw TextException("Alarm: Invalid Compartment LoadType");
  const double z_top = compartment->zTopOnBLForCalculation();
  const double z_liquid = compartment->myMainDest == 2 ? 0.5 * (compartment->zBottomOnBL() + z_top) : z_top;
  const FO_p_BW p_BW(y, z_top, z_liquid);
  const SM_Tech_ShipMotionResults& motions = section->results()->myShipMotions_fat;
  SM_Tech_LongStiffResults* r = stiffener->results();
  for (int c = 0; c < nbLco; ++c) {
    const Lco lco = Lco(c);
    const SM_GeomYZ_Point point(y, T_LC[c]);
    const double B_i = seaAndAir ? _B_i(compartment, lco) : B;
    const SeaPressures sea(0.5, C(), *this, point, Fatigue);
    for (int k = 0; k < nbLca; ++k) {
      const Lca lca = Lca(k);
      double value = 0.0;
      if (seaAndAir)
        value = sea(k, false, B_i, motions.myDetails.at(c).myT_R, motions.myDetails.at(c).myTheta, T_LC[c]);
      else // a bulk hold gives only the ballast of a bulk-and-ballast hold
        value = _LiquidPressure(compartment, lco, lca, Fatigue, p_BW);
      std::pair<double, double>& pair = r->Pressure_W_WL_fatigue_LR_vect(lca, lco);
      (left ? pair.first : pair.second) = value;
    }
  }
}
