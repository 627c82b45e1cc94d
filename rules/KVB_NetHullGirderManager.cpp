#include "KVB_NetHullGirderManager.h"

#include "FO_C.h"
#include "FO_HullGirderStrength.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace KVB_Rules;

namespace
{
// 0 BC-A, 1 BC-B, 2 BC-C; anything else was never set.
std::int32_t additionalServiceFeature(const SM_BSD& bsd)
{
  const std::int32_t feature = bsd.myAdditionalServiceFeature;
  if (feature < 0 || feature > 2)
    throw TextException("Additional Service Feature not initialized");
  return feature;
}

constexpr std::int32_t BC_C = 2;

struct MomentPair
{
  double M_SW, M_WV;
  double sum() const { return std::fabs(M_SW + M_WV); }
};

// The stored per-loading-condition vector, as far as it goes.
KVB_NetHullGirderManager::PerLoadingCond perLoadingCond(const std::vector<double>& stored)
{
  KVB_NetHullGirderManager::PerLoadingCond values{};
  std::copy_n(stored.begin(), std::min(stored.size(), values.size()), values.begin());
  return values;
}
} // namespace

KVB_NetHullGirderManager::KVB_NetHullGirderManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_HullGirderManager(bsd_, section_, runInputs, draughtChecks)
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
  M_WH_Lco = perLoadingCond(loads.myM_WH_Lco);
  M_SW_Fatigue_Lco = perLoadingCond(loads.myM_SW_Fatigue_Lco);
  M_WH_Fatigue_Lco = perLoadingCond(loads.myM_WH_Lco_fp05);
  M_WV_H_Fatigue = loads.myM_WV_H_fp05;
  M_WV_S_Fatigue = loads.myM_WV_S_fp05;

  buildModels(KVB_Rules::Section_Net);

  // The rule value is only needed (and its inputs only checked) when the
  // section gives no still-water shear force.
  Q_SW_0 = Q_SW_Design != 0.0 ? Q_SW_Design : FO_Q_SW_0(FO_C(L)(), L, B, C_B)();
}

void KVB_NetHullGirderManager::Calc_GeomProp() const
{
  SM_Tech_SectionResults& r = *section->results();
  SM_Tech_SectionModuliResults& m = r.myModuli;
  // A modulus the gross scantlings of this run could not find for a cause
  // was named then; the same cause for the net one is not named again.
  const bool grossNamed = r.myRunSteps.computed(SM_Tech_RunSteps::GeomPropGross);
  const auto named = [&](const std::string& cause) { return grossNamed ? cause : std::string(); };
  calcGeomProp(r.myGeomNet, {m.myZ_AB_Net, m.myZ_AD_Net, m.myZ_AT_Net, m.myZ_AB_NetCause, m.myZ_AD_NetCause, m.myZ_AT_NetCause,
                             named(m.myZ_AB_GrossCause), named(m.myZ_AD_GrossCause), named(m.myZ_AT_GrossCause)});
}

void KVB_NetHullGirderManager::Calc_GeomCheck() const
{
  const FO_sigma_1_ALL_Net sigma_1_ALL(x, L);
  const bool minimumApplies = x >= 0.3 * L && x <= 0.7 * L;
  calcGeomCheck(
      {M_SW_H_Design, M_SW_S_Design, M_WV_H_Design, M_WV_S_Design}, sigma_1_ALL,
      [this](double k) { return FO_Z_R_MIN_Net(FO_C(L)(), L, B, C_B)(k); }, minimumApplies,
      [this] { return FO_I_YR_Net(FO_C(L)(), L, B, C_B)(); });
}

void KVB_NetHullGirderManager::Calc_Tensile_Yielding_Check() const
{
  const SM_Tech_HullGirderLoadsResults& loads = section->results()->myHullGirderLoads;
  const SM_Tech_SectionCalcParams& params = section->getCalcParams();
  const MomentPair candidates[] = {
      {loads.myM_SW_H_Design, loads.myM_WV_H_Design},
      {loads.myM_SW_S_Design, loads.myM_WV_S_Design},
      {params.floodedHoggingMoment(), loads.M_WV_H_F()},
      {params.floodedSaggingMoment(), loads.M_WV_S_F()},
  };
  // BC-C ships are not checked flooded: only the intact pairs compete.
  const std::size_t count = additionalServiceFeature(*bsd) == BC_C ? 2 : 4;
  MomentPair chosen = candidates[0];
  for (std::size_t i = 1; i < count; ++i)
    if (candidates[i].sum() > chosen.sum())
      chosen = candidates[i];

  assignPermissibleBending(Section_Net, FO_sigma_1_ALL_Net(x, L));
  assignBendingStresses(Section_Net, chosen.M_SW, chosen.M_WV, "Pointer to Epp Or Strake not initialized in Calc_Tensile_Yielding_Check");
}

void KVB_NetHullGirderManager::Calc_Shear_Yielding_Check() const
{
  calcShearPotentials();
  SM_Tech_HullGirderLoadsResults& loads = section->results()->myHullGirderLoads;
  const double Q_I = verticalShearForce(loads.myQ_SW_Design, loads.myQ_WV_Pos_Rule, loads.myQ_WV_Neg_Rule, 1.0);
  // The flooded still-water shear force is the section input's second
  // shear value, only asked of BC-A and BC-B ships; its warning names it,
  // so that it is not taken for the intact force the pages show.
  const bool flooded = additionalServiceFeature(*bsd) != BC_C;
  const double Q_F = flooded ? verticalShearForce(section->getCalcParams().myOption, loads.myQ_WV_Pos_Rule, loads.myQ_WV_Neg_Rule, 0.8,
                                                  "Flooded Vertical Still Water Shear Force found == 0.")
                             : 0.0;
  const double Q = flooded && std::fabs(Q_F) > std::fabs(Q_I) ? Q_F : Q_I;

  assignPermissibleShear(Section_Net, 120.0);
  checkShearStresses(Section_Net, Q, "Pointer to Epp not initialized in Calc_Shear_Yielding_Check", "Shear Force Unbalanced on Net Section",
                     [&](double R) {
                       // Without any shear stress there is no permissible force to give.
                       if (R > 0.0) {
                         loads.myQ_Tot_Perm = std::fabs(Q / R);
                         loads.myQ_SW_Pos_Perm = loads.myQ_Tot_Perm - loads.myQ_WV_Pos_Rule;
                         loads.myQ_SW_Neg_Perm = -loads.myQ_Tot_Perm - loads.myQ_WV_Neg_Rule;
                       }
                     });
}

void KVB_NetHullGirderManager::Calc_Torsional_Shear_GeomProp() const
{
  calcTorsionalShearGeomProp(section->results()->myGeomNet);
}
