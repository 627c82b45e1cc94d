#include "KVB_NetHullGirderManager.h"

#include "FO_C.h"
#include "FO_HullGirderStrength.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "TextException.h"

#include <algorithm>
#include <vector>

namespace
{
// The stored per-loading-condition vector, as far as it goes.
KVB_NetHullGirderManager::PerLoadingCond perLoadingCond(const std::vector<double>& stored)
{
  KVB_NetHullGirderManager::PerLoadingCond values{};
  std::copy_n(stored.begin(), std::min(stored.size(), values.size()), values.begin());
  return values;
}
} // namespace

KVB_NetHullGirderManager::KVB_NetHullGirderManager(SM_BSD* bsd_, SM_Tech_Section* section_)
    : KVB_HullGirderManager(bsd_, section_)
{
  const SM_Tech_HullGirderLoadsResults& loads = section->results()->myHullGirderLoads;
  M_SW_H_Design = loads.myM_SW_H_Design;
  M_SW_S_Design = loads.myM_SW_S_Design;
  M_WV_H_Design = loads.myM_WV_H_Design;
  M_WV_S_Design = loads.myM_WV_S_Design;
  M_SW_Third = section->getCalcParams().myM_SW_3;
  Q_SW_Design = loads.myQ_SW_Design;
  Q_WV_Pos_Rule = loads.myQ_WV_Pos_Rule;
  Q_WV_Neg_Rule = loads.myQ_WV_Neg_Rule;
  L = bsd->myL;
  x = section->getProperties().myLongLocation;
  T_S = bsd->myT_S;
  T_B_HB = bsd->myT_B_HB;
  T_B_NB = bsd->myT_B_NB;
  C_B = bsd->myCB;
  B = section->getProperties().myBreadth;
  M_WH_Lco = perLoadingCond(loads.myM_WH_Lco);
  M_SW_Fatigue_Lco = perLoadingCond(loads.myM_SW_Fatigue_Lco);
  M_WH_Fatigue_Lco = perLoadingCond(loads.myM_WH_Lco_fp05);
  M_WV_H_Fatigue = loads.myM_WV_H_fp05;
  M_WV_S_Fatigue = loads.myM_WV_S_fp05;

  buildModels(KVB_Rules::Section_Net);

  if (T_S < 0.0 || T_B_HB < 0.0 || T_B_NB < 0.0)
    throw TextException("Invalid draught in KVB_NetHullGirderManager");
  warnZeroDraughts(T_S, T_B_HB, T_B_NB, "KVB_NetHullGirderManager");

  T_LC[SM_Tech::lco_FL_H] = T_S;
  T_LC[SM_Tech::lco_FL_A] = T_S;
  T_LC[SM_Tech::lco_NB] = T_B_NB;
  T_LC[SM_Tech::lco_HB] = T_B_HB;

  // The rule value is only needed (and its inputs only checked) when the
  // section gives no still-water shear force.
  Q_SW_0 = Q_SW_Design != 0.0 ? Q_SW_Design : FO_Q_SW_0(FO_C(L)(), L, B, C_B)();
}
