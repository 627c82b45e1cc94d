// Strake results: defaults, hull-girder ratios, net and required
// thicknesses, thickness ratios, envelope, dimensioning requirement, copies;
// and the zone lists of panel results, which never travel with a copy.

#include "FailureText.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_StrakeResults.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

SM_Tech_Epp* epp(int n)
{
  return reinterpret_cast<SM_Tech_Epp*>(0x1000 * n);
}

TEST(SM_Tech_StrakeResults, NewRecordHoldsNoGoverningCase)
{
  const SM_Tech_StrakeResults r;
  for (double v :
       {r.mysigma_A_Gross_HG_yield, r.mysigma_R_Gross_HG_yield, r.mytau_A_Gross_HG_yield, r.mytau_R_Gross_HG_yield,
        r.mysigma_A_Net_HG_yield, r.mysigma_R_Net_HG_yield, r.mytau_A_Net_HG_yield, r.mytau_R_Net_HG_yield, r.myt_R_Net_local_yielding,
        r.myt_R_Net_min, r.myt_R_Net_GRAB, r.myt_C, r.ratio_sigma_Net_buck(), r.ratio_tau_Net_buck(), r.ratio_combined_Net_buck()})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r.myLca_Net_local_yielding, SM_Tech::lca_None);
  EXPECT_EQ(r.myLco_Net_local_yielding, SM_Tech::lco_None);
  EXPECT_EQ(r.myPressureCond_Net_local_yielding, SM_Tech::PressureCond_None);
  EXPECT_EQ(r.mypOneSideP_Net_local_yielding, nullptr);
  for (SM_Tech_Epp* p : {r.mypEpp_Net_local_yielding, r.mypEpp_sigma_Net_buck, r.mypEpp_tau_Net_buck, r.mypEpp_combined_Net_buck,
                         r.mypEpp_t_R_Net_min, r.mypEpp_t_R_Net_GRAB})
    EXPECT_EQ(p, nullptr);
}

TEST(SM_Tech_StrakeResults, VectorsAreIndexedLoadCaseTimesFourPlusLoadingCondition)
{
  SM_Tech_StrakeResults r;
  EXPECT_EQ(&r.HGLoads_Sagging_yielding_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB),
            &r.HGLoads_Sagging_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 47);
  EXPECT_EQ(&r.pEpp_t_R_Net_Flooding_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A),
            &r.pEpp_t_R_Net_Flooding_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 9);
  EXPECT_EQ(&r.OneSidePressuresUniformC_yielding_vect(SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB),
            &r.OneSidePressuresUniformC_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 18);

  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca) {
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      EXPECT_EQ(r.t_R_Net_UniformC_yielding_vect(Lca(lca), Lco(lco)), 0.0);
      EXPECT_EQ(r.pEpp_t_R_Net_Intact_yielding_vect(Lca(lca), Lco(lco)), nullptr);
    }
  }
  // Separate vectors: one write shows in one place only.
  r.t_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB) = 8.0;
  r.pEpp_t_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB) = epp(1);
  r.PressureLoadsIntact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).myLeft.myPs = 40.0;
  r.OneSidePressuresIntact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).myPw = 5.0;
  r.HGLoads_Hogging_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).mytau = 30.0;
  EXPECT_EQ(r.t_R_Net_Flooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB), 0.0);
  EXPECT_EQ(r.t_R_Net_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB), 0.0);
  EXPECT_EQ(r.pEpp_t_R_Net_Flooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB), nullptr);
  EXPECT_EQ(r.pEpp_t_R_Net_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB), nullptr);
  EXPECT_EQ(r.PressureLoadsFlooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).myLeft.myPs, 0.0);
  EXPECT_EQ(r.OneSidePressuresFlooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).myPw, 0.0);
  EXPECT_EQ(r.OneSidePressuresUniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).myPw, 0.0);
  EXPECT_EQ(r.HGLoads_Sagging_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB).mytau, 0.0);
  EXPECT_EQ(r.t_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_NB), 8.0);
}

TEST(SM_Tech_StrakeResults, HullGirderRatiosDivideActingByPermissible)
{
  SM_Tech_StrakeResults r;
  r.mysigma_A_Gross_HG_yield = 120.0;
  r.mysigma_R_Gross_HG_yield = 160.0;
  r.mytau_A_Gross_HG_yield = 45.0;
  r.mytau_R_Gross_HG_yield = 90.0;
  r.mysigma_A_Net_HG_yield = -150.0;
  r.mysigma_R_Net_HG_yield = 200.0;
  r.mytau_A_Net_HG_yield = 60.0;
  r.mytau_R_Net_HG_yield = 100.0;
  EXPECT_DOUBLE_EQ(r.ratio_sigma_Gross_HG_yield(), 0.75);
  EXPECT_DOUBLE_EQ(r.ratio_tau_Gross_HG_yield(), 0.5);
  EXPECT_DOUBLE_EQ(r.ratio_sigma_Net_HG_yield(), -0.75);
  EXPECT_DOUBLE_EQ(r.ratio_tau_Net_HG_yield(), 0.6);
  EXPECT_DOUBLE_EQ(r.ratio_worst_Net_HG_yield(), 0.6);
  r.mysigma_A_Net_HG_yield = 190.0;
  EXPECT_DOUBLE_EQ(r.ratio_worst_Net_HG_yield(), 0.95);
}

TEST(SM_Tech_StrakeResults, ExactlyZeroPermissibleStressThrowsItsText)
{
  const std::function<void(SM_Tech_StrakeResults&)> zeroes[] = {
      [](SM_Tech_StrakeResults& r) { r.mysigma_R_Gross_HG_yield = 0.0; },
      [](SM_Tech_StrakeResults& r) { r.mytau_R_Gross_HG_yield = 0.0; },
      [](SM_Tech_StrakeResults& r) { r.mysigma_R_Net_HG_yield = 0.0; },
      [](SM_Tech_StrakeResults& r) { r.mytau_R_Net_HG_yield = 0.0; },
  };
  const char* texts[] = {
      "mysigma_R_Gross_HG_yield found == 0 in ratio_sigma_Gross_HG_yield",
      "mytau_R_Gross_HG_yield found == 0 in ratio_tau_Gross_HG_yield",
      "mysigma_R_Net_HG_yield found == 0 in ratio_sigma_Net_HG_yield",
      "mytau_R_Net_HG_yield found == 0 in ratio_tau_Net_HG_yield",
  };
  for (int i = 0; i < 4; ++i) {
    SM_Tech_StrakeResults r;
    r.mysigma_R_Gross_HG_yield = r.mytau_R_Gross_HG_yield = r.mysigma_R_Net_HG_yield = r.mytau_R_Net_HG_yield = 1e-300;
    zeroes[i](r);
    const std::function<void()> calls[] = {[&] { r.ratio_sigma_Gross_HG_yield(); }, [&] { r.ratio_tau_Gross_HG_yield(); },
                                           [&] { r.ratio_sigma_Net_HG_yield(); }, [&] { r.ratio_tau_Net_HG_yield(); }};
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(failureText(calls[j]), i == j ? texts[i] : "<no failure>") << i << " " << j;
    // The worst net ratio fails with whichever of its two ratios fails.
    EXPECT_EQ(failureText([&] { r.ratio_worst_Net_HG_yield(); }), i >= 2 ? texts[i] : "<no failure>");
  }
}

// The worked strake: corrosion addition 2.5 mm, gross thickness 12 mm.
SM_Tech_StrakeResults workedStrake()
{
  SM_Tech_StrakeResults r;
  r.myt_C = 2.5;
  r.myt_R_Net_min = 8.2;
  r.myt_R_Net_local_yielding = 9.1;
  r.myt_R_Net_GRAB = 0.0;
  return r;
}

TEST(SM_Tech_StrakeResults, NetAndRequiredThicknessesOfTheWorkedStrake)
{
  const SM_Tech_StrakeResults r = workedStrake();
  EXPECT_DOUBLE_EQ(r.t_Net_HG(12.0), 10.75);
  EXPECT_DOUBLE_EQ(r.t_Net_Local(12.0), 9.5);
  EXPECT_DOUBLE_EQ(r.t_Renewal(12.0), 9.5);
  EXPECT_DOUBLE_EQ(r.t_R_Gross(), 11.5); // 9.1 to the nearest 0.5 is 9.0
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_Local_yield(12.0, false), 9.1 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_Local_yield(12.0, true), 9.0 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(12.0, false), 8.2 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(12.0, true), 8.0 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_GRAB(12.0, true), 0.0);
  EXPECT_TRUE(r.is_t_R_Net_Local_yield_Dimensioning());
  EXPECT_FALSE(r.is_t_R_Net_min_Dimensioning());
  EXPECT_FALSE(r.is_t_R_Net_GRAB_Dimensioning());
}

TEST(SM_Tech_StrakeResults, RequiredGrossThicknessRoundsTheLargestRequirement)
{
  struct Case
  {
    double min, local, grab, t_R_Gross;
  } cases[] = {
      {10.3, 9.1, 0.0, 12.5},  // 10.3 -> 10.5, plus 2.0
      {0.0, 0.0, 13.76, 16.0}, // 13.76 -> 14.0
      {7.24, 7.0, 7.1, 9.0},   // 7.24 -> 7.0
  };
  for (const Case& c : cases) {
    SM_Tech_StrakeResults r;
    r.myt_C = 2.0;
    r.myt_R_Net_min = c.min;
    r.myt_R_Net_local_yielding = c.local;
    r.myt_R_Net_GRAB = c.grab;
    EXPECT_DOUBLE_EQ(r.t_R_Gross(), c.t_R_Gross) << c.min << " " << c.local << " " << c.grab;
  }
}

TEST(SM_Tech_StrakeResults, ThicknessRatiosRefuseAnExactlyZeroNetThickness)
{
  SM_Tech_StrakeResults r = workedStrake();
  r.myt_R_Net_GRAB = 3.0;
  EXPECT_EQ(failureText([&] { r.ratio_t_Net_min(2.5, false); }), "t_Net found == 0 in ratio_t_Net_min");
  EXPECT_EQ(failureText([&] { r.ratio_t_Net_GRAB(2.5, true); }), "t_Net found == 0 in ratio_t_Net_GRAB");
  EXPECT_EQ(failureText([&] { r.ratio_t_Net_Local_yield(2.5, false); }), "t_Net found == 0 in ratio_t_Net_Local_yield");
  EXPECT_EQ(failureText([&] { r.ratio_envelope_Net(2.5, false); }), "t_Net found == 0 in ratio_t_Net_min");
  // Below the corrosion addition the net thickness is negative, and so is
  // the ratio.
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(2.0, false), 8.2 / -0.5);
}

TEST(SM_Tech_StrakeResults, EnvelopeIsTheLargestOfThicknessAndBucklingRatios)
{
  struct Case
  {
    const char* winner;
    double min, grab, local, sigma, tau, comb, expected;
  } cases[] = {
      {"minimum", 9.5, 1.0, 1.0, 0.1, 0.1, 0.1, 1.0},         {"grab", 1.0, 11.4, 1.0, 0.1, 0.1, 0.1, 1.2},
      {"local yielding", 1.0, 1.0, 4.75, 0.1, 0.1, 0.1, 0.5}, {"compression buckling", 1.0, 1.0, 1.0, 1.3, 0.2, 0.2, 1.3},
      {"shear buckling", 1.0, 1.0, 1.0, 0.2, 1.4, 0.2, 1.4},  {"combined buckling", 1.0, 1.0, 1.0, 0.2, 0.2, 1.6, 1.6},
  };
  for (const Case& c : cases) {
    SM_Tech_StrakeResults r;
    r.myt_C = 2.5; // net thickness 9.5 at t = 12
    r.myt_R_Net_min = c.min;
    r.myt_R_Net_GRAB = c.grab;
    r.myt_R_Net_local_yielding = c.local;
    r.myratio_sigma_Net_buck = c.sigma;
    r.myratio_tau_Net_buck = c.tau;
    r.myratio_combined_Net_buck = c.comb;
    EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(12.0, false), c.expected) << c.winner;
  }
  // The rounding flag reaches the thickness ratios.
  SM_Tech_StrakeResults r;
  r.myt_C = 2.5;
  r.myt_R_Net_min = 9.7; // 9.5 when rounded
  EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(12.0, true), 1.0);
  EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(12.0, false), 9.7 / 9.5);
}

TEST(SM_Tech_StrakeResults, EqualRequirementsAreAllDimensioning)
{
  struct Case
  {
    double min, local, grab;
    bool isMin, isLocal, isGrab;
  } cases[] = {
      {8.0, 8.0, 8.0, true, true, true},  {8.0, 8.0, 7.0, true, true, false},  {7.0, 8.0, 8.0, false, true, true},
      {9.0, 8.0, 9.0, true, false, true}, {9.0, 8.0, 7.0, true, false, false}, {0.0, 0.0, 0.5, false, false, true},
  };
  for (const Case& c : cases) {
    SM_Tech_StrakeResults r;
    r.myt_R_Net_min = c.min;
    r.myt_R_Net_local_yielding = c.local;
    r.myt_R_Net_GRAB = c.grab;
    EXPECT_EQ(r.is_t_R_Net_min_Dimensioning(), c.isMin) << c.min << " " << c.local << " " << c.grab;
    EXPECT_EQ(r.is_t_R_Net_Local_yield_Dimensioning(), c.isLocal) << c.min << " " << c.local << " " << c.grab;
    EXPECT_EQ(r.is_t_R_Net_GRAB_Dimensioning(), c.isGrab) << c.min << " " << c.local << " " << c.grab;
  }
}

TEST(SM_Tech_StrakeResults, CopiesCarryEveryFieldButNotTheId)
{
  SM_Tech_StrakeResults source = workedStrake();
  source.setId(3);
  source.mytau_R_Net_HG_yield = 110.0;
  source.t_R_Net_Flooding_yielding_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_FL_A) = 7.5;
  source.pEpp_t_R_Net_UniformC_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_HB) = epp(4);
  source.mypOneSideP_Net_local_yielding = &source.OneSidePressuresFlooding_yielding_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_FL_A);
  source.myLca_Net_local_yielding = SM_Tech::lca_R2_PortLee;
  source.mypEpp_combined_Net_buck = epp(2);
  source.myratio_combined_Net_buck = 0.4;

  SM_Tech_StrakeResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.myt_C, 2.5);
  EXPECT_EQ(copy.mytau_R_Net_HG_yield, 110.0);
  EXPECT_EQ(copy.t_R_Net_Flooding_yielding_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_FL_A), 7.5);
  EXPECT_EQ(copy.pEpp_t_R_Net_UniformC_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_HB), epp(4));
  EXPECT_EQ(copy.mypOneSideP_Net_local_yielding,
            &source.OneSidePressuresFlooding_yielding_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_FL_A));
  EXPECT_EQ(copy.myLca_Net_local_yielding, SM_Tech::lca_R2_PortLee);
  EXPECT_EQ(copy.mypEpp_combined_Net_buck, epp(2));
  EXPECT_EQ(copy.ratio_combined_Net_buck(), 0.4);

  SM_Tech_StrakeResults target;
  target.setId(8);
  target = source;
  EXPECT_EQ(target.Id(), 8u);
  EXPECT_EQ(target.t_R_Net_Flooding_yielding_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_FL_A), 7.5);
  target = target;
  EXPECT_EQ(target.myt_R_Net_local_yielding, 9.1);
}

TEST(SM_Tech_PanelResults, ZonesNeverTravelWithACopyOrAnAssignment)
{
  int stiffenerStandIn = 0;
  SM_Tech_Object* stiffener = reinterpret_cast<SM_Tech_Object*>(&stiffenerStandIn);
  SM_Tech_PanelResults source;
  source.setId(5);
  source.myZoneLists[0].push_back({0.5, 1.3, stiffener});
  source.myZoneLists[2].push_back({2.0, 2.8, nullptr});
  EXPECT_EQ(source.myZoneLists[0].front().object, stiffener);

  const SM_Tech_PanelResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  for (const auto& zones : copy.myZoneLists)
    EXPECT_TRUE(zones.empty());

  SM_Tech_PanelResults target;
  target.setId(6);
  target.myZoneLists[3].push_back({4.0, 4.5, nullptr});
  target = source;
  EXPECT_EQ(target.Id(), 6u);
  EXPECT_TRUE(target.myZoneLists[0].empty());
  EXPECT_TRUE(target.myZoneLists[2].empty());
  ASSERT_EQ(target.myZoneLists[3].size(), 1u);
  EXPECT_EQ(target.myZoneLists[3].front().s1, 4.0);
  EXPECT_EQ(target.myZoneLists[3].front().s2, 4.5);
}
} // namespace
