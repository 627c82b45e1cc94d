/*
 * Supplies the gross-section inputs to the calculations of the hull girder base class: design
 * moments, permissible stresses, minimum modulus and inertia, and the result fields to fill. The
 * constructor builds the gross models, and each public step then passes them on with values from
 * the section's stored hull girder loads, which must be present before the checks run.
 */
#include "KVB_GrossHullGirderManager.h"

#include "FO_C.h"
#include "FO_HullGirderStrength.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"

#include <cmath>

using namespace KVB_Rules;

KVB_GrossHullGirderManager::KVB_GrossHullGirderManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_HullGirderManager(bsd_, section_, runInputs)
{
  buildModels(Section_Gross);
}

KVB_HullGirderManager::DesignMoments KVB_GrossHullGirderManager::designMoments() const
{
  const SM_Tech_HullGirderLoadsResults& loads = section->results()->myHullGirderLoads;
  return {loads.myM_SW_H_Design, loads.myM_SW_S_Design, loads.myM_WV_H_Design, loads.myM_WV_S_Design};
}

void KVB_GrossHullGirderManager::Calc_GeomProp() const
{
  const SM_Tech_SectionProperties& p = section->getProperties();
  SM_Tech_SectionResults& r = *section->results();
  calcGeomProp(r.myGeomGross, {r.myModuli.myZ_AB_Gross, r.myModuli.myZ_AD_Gross, r.myModuli.myZ_AT_Gross, r.myModuli.myZ_AB_GrossCause,
                           r.myModuli.myZ_AD_GrossCause, r.myModuli.myZ_AT_GrossCause});
  // The levels that belong to the three moduli, measured from the base line at zero.
  r.myModuli.myz_B = 0.0;
  r.myModuli.myz_D = p.myD_mould;
  r.myModuli.myz_T = p.myD_topContMember;
}

void KVB_GrossHullGirderManager::Calc_GeomCheck() const
{
  const FO_sigma_1_ALL_Gross sigma_1_ALL(x, L);
  // Fuller ships need the minimum modulus over the whole midship region,
  // the others only amidships.
  const bool midship = x >= 0.3 * L && x <= 0.7 * L;
  // For L = 200 the midship region runs from 60 to 140 and the narrow one from 98 to 102. A C_B of
  // exactly 0.8 still falls under the narrow one.
  const bool minimumApplies = midship && (C_B > 0.8 || (x >= 0.49 * L && x <= 0.51 * L));
  calcGeomCheck(
      designMoments(), sigma_1_ALL, [this](double k) { return FO_Z_R_MIN_Gross(FO_C(L)(), L, B, C_B)(k); }, minimumApplies,
      [this] { return FO_I_YR_Gross(FO_C(L)(), L, B, C_B)(); });
}

void KVB_GrossHullGirderManager::Calc_Sigma_Bend_IACS() const
{
  assignPermissibleBending(Section_Gross, FO_sigma_1_ALL_Gross(x, L));
  const DesignMoments m = designMoments();
  // Compares the totals by size, since the moments may be negative: -2000 outweighs 1900 and
  // selects sagging. A tie goes to hogging. Still water and wave moments are then taken from the
  // same condition, never mixed.
  const bool sagging = std::fabs(m.M_SW_S + m.M_WV_S) > std::fabs(m.M_SW_H + m.M_WV_H);
  assignBendingStresses(Section_Gross, sagging ? m.M_SW_S : m.M_SW_H, sagging ? m.M_WV_S : m.M_WV_H,
                        "Pointer to Epp not initialized in Calc_Sigma_Bend_IACS");
}

void KVB_GrossHullGirderManager::Calc_Tau_Shear_IACS() const
{
  calcShearPotentials();
  const SM_Tech_HullGirderLoadsResults& loads = section->results()->myHullGirderLoads;
  const double Q = verticalShearForce(loads.myQ_SW_Design, loads.myQ_WV_Pos_Rule, loads.myQ_WV_Neg_Rule, 1.0);
  assignPermissibleShear(Section_Gross, 110.0);
  // The empty callback means the value handed to it is not kept for the gross section.
  checkShearStresses(Section_Gross, Q, "Pointer to Epp not initialized in Calc_Tau_Shear_IACS", "Shear Force Unbalanced on Gross Section",
                     [](double) {});
}

void KVB_GrossHullGirderManager::Calc_Torsional_Shear_GeomProp() const
{
  calcTorsionalShearGeomProp(section->results()->myGeomGross);
}
