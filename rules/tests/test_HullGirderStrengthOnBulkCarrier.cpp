// The gross and net hull girder checks run in the calculation's order on the
// prepared bulk carrier, with the floating-point traps on: loads, gross
// checks, corrosion, net checks.

#include "FO_C.h"
#include "KVB_Corroder.h"
#include "KVB_GrossHullGirderManager.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_NetHullGirderManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_Material.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
class HullGirderStrengthRun : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) { epp->results()->init_HGLoads_yielding(strake); });
    TrapScope traps;
    KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads();
    {
      KVB_GrossHullGirderManager gross(&bsd, section());
      gross.Calc_GeomProp();
      gross.Calc_GeomCheck();
      gross.Calc_Sigma_Bend_IACS();
      gross.Calc_Tau_Shear_IACS();
      gross.Calc_Torsional_Shear_GeomProp();
    }
    gross = r().myModuli;
    grossWarnings = logged(ML_MSG_WARNING);
    KVB_Corroder(section(), bsd).Corrode();
    KVB_NetHullGirderManager net(&bsd, section());
    net.Calc_GeomProp();
    net.Calc_GeomCheck();
    net.Calc_Tensile_Yielding_Check();
    net.Calc_Shear_Yielding_Check();
    net.Calc_Torsional_Shear_GeomProp();
  }

  SM_Tech_SectionResults& r() const { return *section()->results(); }
  const SM_Tech_HullGirderLoadsResults& loads() const { return r().myHullGirderLoads; }
  double hoggingSum() const { return loads().myM_SW_H_Design + loads().myM_WV_H_Design; }
  // The height of a strake: the lowest calculation point of its plate panels.
  static double lowestPoint(SM_Tech_Strake* strake)
  {
    double z = 1e38;
    for (SM_Tech_Epp* epp : strake->eppList())
      z = std::min(z, epp->calcPoint(strake).Z());
    return z;
  }

  SM_Tech_SectionModuliResults gross;
  std::vector<std::string> grossWarnings;
};

TEST_F(HullGirderStrengthRun, GeometricPropertiesNetBelowGross)
{
  const SM_Tech_SectionGeomResults& g = r().myGeomGross;
  const SM_Tech_SectionGeomResults& n = r().myGeomNet;
  EXPECT_GT(g.myArea, 2.0);
  EXPECT_LT(n.myArea, g.myArea);
  EXPECT_GT(n.myArea, 0.8 * g.myArea);
  // Symmetric section: centroid on the centre line, principal axes along y.
  EXPECT_NEAR(g.myCG.Y(), 0.0, 1e-9);
  EXPECT_GT(g.myCG.Z(), 0.0);
  EXPECT_LT(g.myCG.Z(), 0.5 * 20.0);
  EXPECT_NEAR(g.myI_CG_yz, 0.0, 1e-9);
  EXPECT_NEAR(g.myI_CG_1, g.myI_CG_y, 1e-9);
  EXPECT_NEAR(g.myAngle_y_1, 0.0, 1e-9);
  EXPECT_LT(n.myI_CG_y, g.myI_CG_y);
  EXPECT_LT(n.myI_CG_z, g.myI_CG_z);

  const SM_Tech_SectionModuliResults& m = r().myModuli;
  // The top modulus is the inertia over the distance to the deck at side.
  EXPECT_NEAR(gross.myZ_AT_Gross, g.myI_CG_y / (20.0 - g.myCG.Z()), 1e-9);
  EXPECT_NEAR(gross.myZ_AB_Gross, g.myI_CG_y / g.myCG.Z(), 1e-9);
  EXPECT_LT(m.myZ_AB_Net, m.myZ_AB_Gross);
  EXPECT_LT(m.myZ_AD_Net, m.myZ_AD_Gross);
  EXPECT_LT(m.myZ_AT_Net, m.myZ_AT_Gross);
  EXPECT_GT(m.myZ_AD_Net, 0.0);
  EXPECT_EQ(m.myz_B, 0.0);
  EXPECT_EQ(m.myz_D, 20.0);
  EXPECT_EQ(m.myz_T, 20.0);

  for (const SM_Tech_SectionGeomResults* geom : {&g, &n}) {
    EXPECT_GT(geom->myK, 0.0);
    EXPECT_GT(geom->myA_shear_eta, 0.0);
    EXPECT_GT(geom->myA_shear_csi, 0.0);
    EXPECT_GT(geom->myI_omega_s, 0.0);
    EXPECT_NEAR(geom->myshear_center.Y(), 0.0, 1e-9);
    EXPECT_FALSE(geom->myOmega_N_map.empty());
  }
}

TEST_F(HullGirderStrengthRun, RequiredModuliFollowTheClosedForms)
{
  const double L = 217.0, B = 32.26, C_B = 0.86;
  const double C = FO_C(L)();
  const double k_D = section()->getProperties().myMatDeck->get_k();
  const double k_B = section()->getProperties().myMatBottom->get_k();
  const double Z1 = C * L * L * B * (C_B + 0.7) * 1e-6;
  // Amidships: the plateau of the permissible stress.
  const double sagging = std::fabs(loads().myM_SW_S_Design + loads().myM_WV_S_Design);
  struct Expected
  {
    const SM_Tech_SectionModuliResults& m;
    double sigma, minimumFactor;
  };
  for (const Expected& e : {Expected{gross, 175.0, 1.0}, Expected{r().myModuli, 190.0, 0.9}}) {
    SCOPED_TRACE(e.sigma);
    EXPECT_NEAR(e.m.myZ_R_Deck_Yield_H_I, hoggingSum() / (e.sigma / k_D * 1000.0), 1e-9);
    EXPECT_NEAR(e.m.myZ_R_Bottom_Yield_H_I, hoggingSum() / (e.sigma / k_B * 1000.0), 1e-9);
    EXPECT_NEAR(e.m.myZ_R_Top_Yield_S_I, sagging / (e.sigma / k_D * 1000.0), 1e-9);
    // No flooded still-water moments given: the flooded wave part alone.
    EXPECT_NEAR(e.m.myZ_R_Deck_Yield_H_F, 0.8 * loads().myM_WV_H_Design / (e.sigma / k_D * 1000.0), 1e-9);
    EXPECT_NEAR(e.m.myZ_R_Bottom_Yield_S_F, -0.8 * loads().myM_WV_S_Design / (e.sigma / k_B * 1000.0), 1e-9);
    EXPECT_NEAR(e.m.myZ_R_MIN_k1, e.minimumFactor * Z1, 1e-9);
    EXPECT_NEAR(e.m.myZ_R_MIN_AD, e.minimumFactor * Z1 * k_D, 1e-9);
    EXPECT_NEAR(e.m.myZ_R_MIN_AB, e.minimumFactor * Z1 * k_B, 1e-9);
    // The minimum modulus governs this ship amidships.
    EXPECT_GT(e.m.myZ_R_MIN_AD, e.m.myZ_R_Deck_Yield_H_I);
    EXPECT_EQ(e.m.myZ_R_AD, e.m.myZ_R_MIN_AD);
    EXPECT_EQ(e.m.myZ_R_AB, e.m.myZ_R_MIN_AB);
    EXPECT_EQ(e.m.myZ_R_AT, e.m.myZ_R_MIN_AT);
    EXPECT_NEAR(e.m.myI_R_y, 3.0 * e.minimumFactor * Z1 * L * 0.01, 1e-9);
  }
  // Deck and bottom meet their requirements, gross and net.
  EXPECT_GT(gross.myZ_AB_Gross, gross.myZ_R_AB);
  EXPECT_GT(r().myModuli.myZ_AB_Net, r().myModuli.myZ_R_AB);
  EXPECT_GT(gross.myZ_AD_Gross, gross.myZ_R_AD);
  EXPECT_GT(r().myModuli.myZ_AD_Net, r().myModuli.myZ_R_AD);
  EXPECT_GT(r().myGeomNet.myI_CG_y, r().myModuli.myI_R_y);
}

TEST_F(HullGirderStrengthRun, BendingStressesOfStrakesAndLongitudinals)
{
  // Hogging governs (3.83e6 against 3.78e6 kN.m); the bottom plating
  // carries the moment over the bottom modulus.
  const double M = hoggingSum();
  SM_Tech_Strake* keel = nullptr;
  forEachStrake([&](SM_Tech_Strake* s) {
    if (keel == nullptr || lowestPoint(s) < lowestPoint(keel))
      keel = s;
  });
  EXPECT_NEAR(keel->results()->mysigma_A_Gross_HG_yield, M / (r().myModuli.myZ_AB_Gross * 1000.0), 1e-6);
  EXPECT_NEAR(keel->results()->mysigma_A_Net_HG_yield, M / (r().myModuli.myZ_AB_Net * 1000.0), 1e-6);

  forEachStrake([&](SM_Tech_Strake* s) {
    const SM_Tech_StrakeResults& q = *s->results();
    const double k = s->material()->get_k();
    EXPECT_NEAR(q.mysigma_R_Gross_HG_yield, 175.0 / k, 1e-9);
    EXPECT_NEAR(q.mysigma_R_Net_HG_yield, 190.0 / k, 1e-9);
    // Thinner plating, larger stress for the same moment.
    EXPECT_GT(std::fabs(q.mysigma_A_Net_HG_yield), std::fabs(q.mysigma_A_Gross_HG_yield));
    // Deck and bottom alike within the permissible stress of their grade.
    EXPECT_LT(std::fabs(q.mysigma_A_Gross_HG_yield), q.mysigma_R_Gross_HG_yield);
    EXPECT_LT(std::fabs(q.mysigma_A_Net_HG_yield), q.mysigma_R_Net_HG_yield);
    // The strake keeps the largest stress of its plate panels.
    double largest = 0.0;
    for (SM_Tech_Epp* epp : s->eppList())
      largest = std::max(largest, std::fabs(epp->results()->HGLoads_A_Net_yield(s).mysigma));
    EXPECT_EQ(largest, std::fabs(q.mysigma_A_Net_HG_yield));
  });
  int stiffeners = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const SM_Tech_LongStiffResults& q = *s->results();
    ++stiffeners;
    EXPECT_NEAR(q.mysigma_R_Net_HG_yield, 190.0 / s->material()->get_k(), 1e-9);
    EXPECT_GT(q.mysigma_A_Net_HG_yield, 0.0);
    EXPECT_GT(q.mysigma_A_Net_HG_yield, std::fabs(q.mysigma_A_Gross_HG_yield));
  });
  EXPECT_GT(stiffeners, 0);
}

TEST_F(HullGirderStrengthRun, ShearStressesAndPermissibleShearForces)
{
  double largestRatio = 0.0;
  forEachStrake([&](SM_Tech_Strake* s) {
    const SM_Tech_StrakeResults& q = *s->results();
    const double k = s->material()->get_k();
    EXPECT_NEAR(q.mytau_R_Gross_HG_yield, 110.0 / k, 1e-9);
    EXPECT_NEAR(q.mytau_R_Net_HG_yield, 120.0 / k, 1e-9);
    EXPECT_GT(q.mytau_A_Gross_HG_yield, 0.0);
    EXPECT_LT(q.mytau_A_Gross_HG_yield, q.mytau_R_Gross_HG_yield);
    EXPECT_LT(q.mytau_A_Net_HG_yield, q.mytau_R_Net_HG_yield);
    largestRatio = std::max(largestRatio, q.ratio_tau_Net_HG_yield());
  });
  // The intact force governs: no flooded shear force is given.
  const double Q = loads().myQ_SW_Design + loads().myQ_WV_Pos_Rule;
  EXPECT_NEAR(loads().myQ_Tot_Perm, Q / largestRatio, 1e-6);
  EXPECT_GT(loads().myQ_Tot_Perm, Q);
  EXPECT_NEAR(loads().myQ_SW_Pos_Perm, loads().myQ_Tot_Perm - loads().myQ_WV_Pos_Rule, 1e-6);
  EXPECT_NEAR(loads().myQ_SW_Neg_Perm, -loads().myQ_Tot_Perm - loads().myQ_WV_Neg_Rule, 1e-6);
}

TEST_F(HullGirderStrengthRun, OnlyTheMissingFloodedShearForceIsWarnedOf)
{
  EXPECT_TRUE(grossWarnings.empty());
  // In its own words: the intact force the pages show is not zero.
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Flooded Vertical Still Water Shear Force found == 0."});
}
} // namespace
