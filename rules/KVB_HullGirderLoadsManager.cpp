/*
 * Works out the still-water and wave loads at position x and leaves them in the hull-girder part
 * of the section results, where the strength checks find their design values. Wave moments come
 * first, because the rule still-water moments are derived from them. Entered still-water moments
 * then take precedence over the rule ones, and the ship behaviour can set one side to zero. The
 * fatigue moments come last, as their rule branch starts from those final design values.
 */
#include "KVB_HullGirderLoadsManager.h"

#include "FO_C.h"
#include "FO_F_M.h"
#include "FO_F_Q.h"
#include "FO_M_S4_Distribution.h"
#include "FO_M_SW_H.h"
#include "FO_M_SW_Rule_Distribution.h"
#include "FO_M_WH.h"
#include "FO_M_WV_H.h"
#include "FO_M_WV_S.h"
#include "FO_Q_WV.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"

#include <cmath>
#include <vector>

namespace
{
// Horizontal wave moment per loading condition, at its draught.
void horizontalPerLoadingCondition(const KVB_RuleInputs::PerLoadingCond& T_LC, double f_p, double C, double L, double C_B, double F_M,
                                   std::vector<double>& out)
{
  // One formula object serves all draughts. The vector out must already hold nbLoadingConds
  // entries, since they are assigned by index.
  const FO_M_WH M_WH(f_p, C, L, C_B);
  for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco)
    out[lco] = M_WH(F_M, T_LC[lco]);
}
} // namespace

KVB_HullGirderLoadsManager::KVB_HullGirderLoadsManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd_, section_, runInputs)
{
}

void KVB_HullGirderLoadsManager::Calc_HullGirderLoads() const
{
  const SM_Tech_SectionCalcParams& params = section->getCalcParams();
  SM_Tech_HullGirderLoadsResults& r = section->results()->myHullGirderLoads;

  const double C = FO_C(L)();
  const double F_M = FO_F_M(L)(x);

  const double M_WV_H = FO_M_WV_H(1.0, C, L, B, C_B)(F_M);
  const double M_WV_S = FO_M_WV_S(1.0, C, L, B, C_B)(F_M);

  const FO_F_Q F_Q(L, C_B);
  const FO_Q_WV Q_WV(1.0, C, L, B, C_B);
  const double Q_pos = Q_WV(F_Q(x, true));
  const double Q_neg = Q_WV(F_Q(x, false));

  const FO_M_SW_H M_SW(C, L, B, C_B);
  const double P_H = M_SW(M_WV_H);
  const double P_S = M_SW(M_WV_S);
  const FO_M_SW_Rule_Distribution D(L);
  const double P_H_x = D(x, P_H);
  const double P_S_x = D(x, P_S);

  const double M_WH = FO_M_WH(1.0, C, L, C_B)(F_M, inputs().T_S);

  double V_H, V_S;
  // Ship-wide moments are distributed to x first, section moments are taken as entered. The sign
  // typed does not matter: a section sagging moment of 500 or -500 gives -500.
  if (params.myBsdStillWaterBM) {
    V_H = std::fabs(D(x, bsd->myM_SW_H));
    V_S = -std::fabs(D(x, bsd->myM_SW_S));
  } else {
    V_H = std::fabs(params.myM_SW_H);
    V_S = -std::fabs(params.myM_SW_S);
  }

  // Zero counts as not entered and brings in the rule moment. The sagging side may be -0.0 here,
  // which also compares equal to 0.0.
  double M_SW_H_Design = V_H != 0.0 ? V_H : std::fabs(P_H_x);
  double M_SW_S_Design = V_S != 0.0 ? V_S : -std::fabs(P_S_x);
  // Comes after the fallback, so that a side set to zero is not filled again from the rule moment.
  if (bsd->myShipBehaviour == 1)
    M_SW_H_Design = 0.0;
  else if (bsd->myShipBehaviour == 2)
    M_SW_S_Design = 0.0;

  const bool rule = params.myRuleWaveBM;
  r.myM_SW_H_BsdAtX = std::fabs(V_H);
  r.myM_SW_S_BsdAtX = std::fabs(V_S);
  r.myM_SW_H_PrelimAtX = std::fabs(P_H_x);
  r.myM_SW_S_PrelimAtX = -std::fabs(P_S_x);
  r.myM_SW_H_Prelim = std::fabs(P_H);
  r.myM_SW_S_Prelim = -std::fabs(P_S);
  r.myM_SW_H_Design = M_SW_H_Design;
  r.myM_SW_S_Design = M_SW_S_Design;
  r.myM_WV_H_Design = std::fabs(rule ? M_WV_H : params.myM_WV_H);
  r.myM_WV_S_Design = -std::fabs(rule ? M_WV_S : params.myM_WV_S);
  r.myM_WH_Rule = M_WH;

  horizontalPerLoadingCondition(inputs().T_LC, 1.0, C, L, C_B, F_M, r.myM_WH_Lco);

  r.myQ_SW_Design = params.myQ_SW;
  r.myQ_WV_Pos_Rule = Q_pos;
  r.myQ_WV_Neg_Rule = -Q_neg;

  horizontalPerLoadingCondition(inputs().T_LC, 0.5, C, L, C_B, F_M, r.myM_WH_Lco_fp05);
  r.myM_WV_H_fp05 = FO_M_WV_H(0.5, C, L, B, C_B)(F_M);
  r.myM_WV_S_fp05 = FO_M_WV_S(0.5, C, L, B, C_B)(F_M);

  const double H = std::fabs(M_SW_H_Design);
  const double S = std::fabs(M_SW_S_Design);
  const FO_M_S4_Distribution S4(L, H, S);
  std::vector<double>& fatigue = r.myM_SW_Fatigue_Lco;
  // Fatigue moments have the opposite sign to the design ones, with hogging negative: in the other
  // branch an entered 800 with flag 1 is stored as -800.
  if (params.myRuleFatigueBM) {
    fatigue[SM_Tech::lco_FL_H] = -0.5 * D(x, H);
    fatigue[SM_Tech::lco_FL_A] = D(x, S);
    fatigue[SM_Tech::lco_NB] = D(x, S);
    fatigue[SM_Tech::lco_HB] = S4(x);
  } else {
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      const double m = std::fabs(params.my_usr_M_S_Fatigue[lco]);
      fatigue[lco] = params.my_usr_HogSag_Fatigue[lco] == 1 ? -m : m;
    }
  }
}
