// Longitudinal stiffener results: defaults, slot layouts, resets, net
// profiles for the hull girder and fatigue, ratios and their failures,
// envelope, copies, the ultimate-strength curve.

#include "FailureText.h"
#include "Profiles.h"
#include "SM_Tech_LongStiffResults.h"

#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using LcaFat = SM_Tech::extLoadCaseFat_e;
using S = SM_Tech_Scantling;

SM_Tech_Compartment* stiffenerCompartment(int n)
{
  return reinterpret_cast<SM_Tech_Compartment*>(0x2000 * n);
}
SM_Tech_DeckLoad* deckLoad(int n)
{
  return reinterpret_cast<SM_Tech_DeckLoad*>(0x3000 * n);
}

TEST(SM_Tech_LongStiffResults, NewRecordHoldsNoGoverningCase)
{
  SM_Tech_LongStiffResults r;
  EXPECT_EQ(r.Id(), 0u);
  for (Lca lca : {r.mylca_w_Net_Local_yield, r.mylca_A_Sh_Net_Local_yield, r.mylca_bend_Net_buck, r.mylca_tors_Net_buck})
    EXPECT_EQ(lca, SM_Tech::lca_None);
  for (Lco lco : {r.mylco_w_Net_Local_yield, r.mylco_A_Sh_Net_Local_yield, r.mylco_bend_Net_buck, r.mylco_tors_Net_buck})
    EXPECT_EQ(lco, SM_Tech::lco_None);
  EXPECT_EQ(r.myPressureCond_w_Net_Local_yield, SM_Tech::PressureCond_None);
  EXPECT_EQ(r.myPressureCond_A_Sh_Net_Local_yield, SM_Tech::PressureCond_None);
  EXPECT_EQ(r.mypOneSideP_w_Net_Local_yield, nullptr);
  EXPECT_EQ(r.mypOneSideP_A_Sh_Net_Local_yield, nullptr);
  EXPECT_EQ(r.mypBuck_bend_Net_buck, nullptr);
  EXPECT_EQ(r.mypBuck_tors_Net_buck, nullptr);
  for (double v : {r.myw_R_Net_Local_yield, r.myA_Sh_R_Net_Local_yield, r.ratio_bend_Net_buck(), r.ratio_tors_Net_buck(),
                   r.myt_web_R_Net_min, r.myt_C, r.K_gh(), r.K_gl(), r.K_S(), r.K_f(), r.fatigue_damage(), r.fatigue_life()})
    EXPECT_EQ(v, 0.0);
  EXPECT_TRUE(r.UltResults().empty());
  EXPECT_EQ(r.ratio_w_Net_Local_yield(1.0), 0.0);
  EXPECT_EQ(r.ratio_A_Sh_Net_Local_yield(1.0), 0.0);
  EXPECT_EQ(failureText([&] { r.ratio_worst_Net_HG_yield(); }), "mysigma_R_Net_HG_yield found == 0 in ratio_sigma_Net_HG_yield");
  EXPECT_EQ(failureText([&] { r.ratio_sigma_Gross_HG_yield(); }), "mysigma_R_Gross_HG_yield found == 0 in ratio_sigma_Gross_HG_yield");
}

TEST(SM_Tech_LongStiffResults, SlotLayoutsOfTheVectors)
{
  SM_Tech_LongStiffResults r;
  EXPECT_EQ(&r.w_R_Net_UniformC_yielding_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB),
            &r.w_R_Net_UniformC_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 47);
  EXPECT_EQ(&r.LSBucklingResults(SM_Tech::lca_F1, SM_Tech::lco_FL_A), &r.LSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 9);
  EXPECT_EQ(&r.Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB),
            &r.Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 18);
  // Fatigue stress ranges: 6 fatigue load cases by 4 loading conditions.
  EXPECT_EQ(&r.Delta_Sigma_W_vect(SM_Tech::lcaFat_P_Lee, SM_Tech::lco_HB),
            &r.Delta_Sigma_W_vect(SM_Tech::lcaFat_H, SM_Tech::lco_FL_H) + 23);
  EXPECT_EQ(&r.Delta_Sigma_W_vect(SM_Tech::lcaFat_F, SM_Tech::lco_FL_A), &r.Delta_Sigma_W_vect(SM_Tech::lcaFat_H, SM_Tech::lco_FL_H) + 5);
  EXPECT_EQ(&r.Sigma_GW_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB), &r.Sigma_GW_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 47);
  for (double& (SM_Tech_LongStiffResults::*perCondition)(Lco) :
       {&SM_Tech_LongStiffResults::Sigma_GS_vect, &SM_Tech_LongStiffResults::Sigma_mean_vect, &SM_Tech_LongStiffResults::f_mean_j_vect,
        &SM_Tech_LongStiffResults::D_j_vect})
    EXPECT_EQ(&(r.*perCondition)(SM_Tech::lco_HB), &(r.*perCondition)(SM_Tech::lco_FL_H) + 3);

  // The per-condition and per-case vectors are separate.
  r.Sigma_GS_vect(SM_Tech::lco_NB) = 1.0;
  r.Sigma_mean_vect(SM_Tech::lco_NB) = 2.0;
  r.f_mean_j_vect(SM_Tech::lco_NB) = 3.0;
  r.D_j_vect(SM_Tech::lco_NB) = 4.0;
  r.Sigma_GW_vect(SM_Tech::lca_H1, SM_Tech::lco_NB) = 5.0;
  r.Delta_Sigma_W_vect(SM_Tech::lcaFat_H, SM_Tech::lco_NB) = 6.0;
  EXPECT_EQ(r.Sigma_GS_vect(SM_Tech::lco_NB) + r.Sigma_mean_vect(SM_Tech::lco_NB) + r.f_mean_j_vect(SM_Tech::lco_NB) +
                r.D_j_vect(SM_Tech::lco_NB) + r.Sigma_GW_vect(SM_Tech::lca_H1, SM_Tech::lco_NB) +
                r.Delta_Sigma_W_vect(SM_Tech::lcaFat_H, SM_Tech::lco_NB),
            21.0);
  r.w_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A) = 250e3;
  r.A_Sh_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A) = 1.8e3;
  EXPECT_EQ(r.w_R_Net_Flooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A), 0.0);
  EXPECT_EQ(r.A_Sh_R_Net_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A), 0.0);
  r.HGLoads_Hogging_buckling_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).mysigma = -90.0;
  EXPECT_EQ(r.HGLoads_Sagging_buckling_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).mysigma, 0.0);
  EXPECT_EQ(r.HGLoads_Hogging_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).mysigma, 0.0);
  r.OneSidePressuresIntact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).myPs = 20.0;
  EXPECT_EQ(r.OneSidePressuresFlooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).myPs, 0.0);
  EXPECT_EQ(r.OneSidePressuresUniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).myPs, 0.0);
  EXPECT_EQ(r.HGLoads_Sagging_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_FL_A).mysigma, 0.0);

  // Scalars by reference; the const forms read the same values.
  r.fatigue_damage() = 0.45;
  r.fatigue_life() = 25.0;
  r.K_f() = 1.3;
  const SM_Tech_LongStiffResults& view = r;
  EXPECT_EQ(view.fatigue_damage(), 0.45);
  EXPECT_EQ(view.fatigue_life(), 25.0);
  EXPECT_EQ(r.K_f(), 1.3);
  EXPECT_EQ(r.K_S(), 0.0);
}

// A pressure record with both sides fully set.
SM_Tech_LoadResults_P fullySet()
{
  SM_Tech_LoadResults_P p;
  for (SM_Tech_OneSidePressures* side : {&p.myLeft, &p.myRight}) {
    side->myPs = 30.0;
    side->myPw = 12.0;
    side->myOrigin.mypSrcPrinc = stiffenerCompartment(1);
    side->myOrigin.mypSrcAddit = stiffenerCompartment(2);
    side->myOrigin.mypDeckLoad = deckLoad(1);
  }
  return p;
}

TEST(SM_Tech_LongStiffResults, ResetsClearOnePressureAndThePrincipalSourceOfOneSide)
{
  using Reset = void (SM_Tech_LongStiffResults::*)(Lca, Lco, bool, bool);
  using Access = SM_Tech_LoadResults_P& (SM_Tech_LongStiffResults::*)(Lca, Lco);
  const std::pair<Reset, Access> vectors[] = {
      {&SM_Tech_LongStiffResults::Reset_PressureLoadsIntact_yielding_vect, &SM_Tech_LongStiffResults::PressureLoadsIntact_yielding_vect},
      {&SM_Tech_LongStiffResults::Reset_PressureLoadsFlooding_yielding_vect,
       &SM_Tech_LongStiffResults::PressureLoadsFlooding_yielding_vect},
      {&SM_Tech_LongStiffResults::Reset_PressureLoadsIntact_fatigue_vect, &SM_Tech_LongStiffResults::PressureLoadsIntact_fatigue_vect},
  };
  for (const auto& [reset, access] : vectors) {
    for (bool left : {true, false}) {
      for (bool isStatic : {true, false}) {
        SM_Tech_LongStiffResults r;
        SM_Tech_LoadResults_P& p = (r.*access)(SM_Tech::lca_R2_PortWea, SM_Tech::lco_NB);
        p = fullySet();
        (r.*reset)(SM_Tech::lca_R2_PortWea, SM_Tech::lco_NB, left, isStatic);
        const SM_Tech_OneSidePressures& touched = left ? p.myLeft : p.myRight;
        const SM_Tech_OneSidePressures& other = left ? p.myRight : p.myLeft;
        EXPECT_EQ(touched.myPs, isStatic ? 0.0 : 30.0);
        EXPECT_EQ(touched.myPw, isStatic ? 12.0 : 0.0);
        EXPECT_EQ(touched.myOrigin.mypSrcPrinc, nullptr);
        EXPECT_EQ(touched.myOrigin.mypSrcAddit, stiffenerCompartment(2));
        EXPECT_EQ(touched.myOrigin.mypDeckLoad, deckLoad(1));
        EXPECT_EQ(other.myPs, 30.0);
        EXPECT_EQ(other.myPw, 12.0);
        EXPECT_EQ(other.myOrigin.mypSrcPrinc, stiffenerCompartment(1));
      }
    }
  }

  SM_Tech_LongStiffResults r;
  r.Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H2, SM_Tech::lco_HB) = {4.0, 6.0};
  r.Reset_Pressure_W_WL_fatigue_vect(SM_Tech::lca_H2, SM_Tech::lco_HB, false);
  EXPECT_EQ(r.Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H2, SM_Tech::lco_HB), std::make_pair(4.0, 0.0));
  r.Reset_Pressure_W_WL_fatigue_vect(SM_Tech::lca_H2, SM_Tech::lco_HB, true);
  EXPECT_EQ(r.Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H2, SM_Tech::lco_HB), std::make_pair(0.0, 0.0));
}

TEST(SM_Tech_LongStiffResults, HullGirderAndFatigueNetProfilesDeductHalfOfEach)
{
  SM_Tech_LongStiffResults r;
  r.myt_C = 2.0;
  for (const S& half : {r.scantling_Net_HG(tBar(300, 12, 100, 15), 1.0), r.scantling_Net_Fatigue(tBar(300, 12, 100, 15), 1.0)}) {
    EXPECT_TRUE(half.isNet());
    EXPECT_DOUBLE_EQ(half.tWeb(), 11.0);
    EXPECT_DOUBLE_EQ(half.tFlange(), 14.0);
    EXPECT_DOUBLE_EQ(half.hFlange(), 99.0);
    EXPECT_DOUBLE_EQ(half.hWeb(), 300.75);
  }
  r.myt_C = 21.0;
  EXPECT_EQ(failureText([&] { r.scantling_Net_HG(flatBar(200, 10), 0.0); }), "Negative web thickness found in scantling_Net_Local");
}

TEST(SM_Tech_LongStiffResults, HullGirderRatios)
{
  SM_Tech_LongStiffResults r;
  r.mysigma_R_Net_HG_yield = 200.0;
  r.mysigma_A_Net_HG_yield = -50.0;
  EXPECT_DOUBLE_EQ(r.ratio_sigma_Net_HG_yield(), -0.25);
  EXPECT_EQ(r.ratio_tau_Net_HG_yield(), 0.0);
  EXPECT_EQ(r.ratio_worst_Net_HG_yield(), 0.0);
  r.mysigma_A_Net_HG_yield = 150.0;
  EXPECT_DOUBLE_EQ(r.ratio_sigma_Net_HG_yield(), 0.75);
  EXPECT_DOUBLE_EQ(r.ratio_worst_Net_HG_yield(), 0.75);
  r.mysigma_A_Gross_HG_yield = 90.0;
  r.mysigma_R_Gross_HG_yield = 180.0;
  EXPECT_DOUBLE_EQ(r.ratio_sigma_Gross_HG_yield(), 0.5);
}

TEST(SM_Tech_LongStiffResults, MinimumWebRatioUsesTheNetWeb)
{
  SM_Tech_LongStiffResults r;
  r.myt_web_R_Net_min = 8.2;
  r.myt_C = 2.5;
  const S gross = flatBar(250, 12); // net web 9.5
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(gross, false), 8.2 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(gross, true), 8.0 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(tBar(300, 12, 100, 15), false), 8.2 / 9.5);

  // A web eaten away exactly, and a profile without dimensions, give a zero
  // net web.
  r.myt_C = 12.0;
  EXPECT_EQ(failureText([&] { r.ratio_t_Net_min(gross, false); }), "myt_web_A_Net found == 0 in ratio_t_Net_min");
  r.myt_C = 0.0;
  const S none(false, SM_Tech::scant_NoProfile, SM_Tech::bulb_None, 200, 10, 0, 0);
  EXPECT_EQ(failureText([&] { r.ratio_t_Net_min(none, true); }), "myt_web_A_Net found == 0 in ratio_t_Net_min");
}

TEST(SM_Tech_LongStiffResults, EnvelopeTakesTheLargestRatioFatigueIncluded)
{
  const S gross = flatBar(250, 12); // net web 9.5 with t_C = 2.5
  struct Case
  {
    const char* winner;
    double t_web_R, w_R, A_R, bend, tors, damage, expected;
  } cases[] = {
      {"minimum web", 11.4, 100.0, 100.0, 0.2, 0.2, 0.2, 1.2},         {"section modulus", 1.0, 500.0, 100.0, 0.2, 0.2, 0.2, 1.25},
      {"shear area", 1.0, 100.0, 520.0, 0.2, 0.2, 0.2, 1.3},           {"bending buckling", 1.0, 100.0, 100.0, 1.05, 0.2, 0.2, 1.05},
      {"torsional buckling", 1.0, 100.0, 100.0, 0.2, 0.99, 0.2, 0.99}, {"fatigue damage", 1.0, 100.0, 100.0, 0.2, 0.2, 1.3, 1.3},
  };
  for (const Case& c : cases) {
    SM_Tech_LongStiffResults r;
    r.myt_C = 2.5;
    r.myt_web_R_Net_min = c.t_web_R;
    r.myw_R_Net_Local_yield = c.w_R;
    r.myA_Sh_R_Net_Local_yield = c.A_R;
    r.myratio_bend_Net_buck = c.bend;
    r.myratio_tors_Net_buck = c.tors;
    r.fatigue_damage() = c.damage;
    EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(gross, 400.0, 400.0, false), c.expected) << c.winner;
  }

  SM_Tech_LongStiffResults r;
  r.myt_C = 2.5;
  r.myt_web_R_Net_min = 9.7; // rounded to 9.5: exactly 1
  EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(gross, 400.0, 400.0, true), 1.0);
  // A zero actual modulus fails although every other ratio is small.
  EXPECT_EQ(failureText([&] { r.ratio_envelope_Net(gross, 0.0, 400.0, true); }),
            "w_A_Net_Local_yield found == 0 in ratio_w_Net_Local_yield");
  EXPECT_EQ(failureText([&] { r.ratio_envelope_Net(gross, 400.0, 0.0, true); }),
            "A_Sh_A_Net_Local_yield found == 0 in ratio_A_Sh_Net_Local_yield");
  // The minimum-web ratio comes first.
  r.myt_C = 12.0;
  EXPECT_EQ(failureText([&] { r.ratio_envelope_Net(gross, 0.0, 0.0, true); }), "myt_web_A_Net found == 0 in ratio_t_Net_min");
}

TEST(SM_Tech_LongStiffResults, CopiesKeepEachVectorsOwnValuesButNotTheId)
{
  SM_Tech_LongStiffResults source;
  source.setId(11);
  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca) {
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      const double k = SM_Tech::slot(Lca(lca), Lco(lco));
      source.w_R_Net_Intact_yielding_vect(Lca(lca), Lco(lco)) = 1000.0 + k;
      source.w_R_Net_Flooding_yielding_vect(Lca(lca), Lco(lco)) = 2000.0 + k;
      source.w_R_Net_UniformC_yielding_vect(Lca(lca), Lco(lco)) = 3000.0 + k;
      source.A_Sh_R_Net_Intact_yielding_vect(Lca(lca), Lco(lco)) = 4000.0 + k;
      source.A_Sh_R_Net_Flooding_yielding_vect(Lca(lca), Lco(lco)) = 5000.0 + k;
      source.A_Sh_R_Net_UniformC_yielding_vect(Lca(lca), Lco(lco)) = 6000.0 + k;
    }
  }
  source.myt_C = 3.0;
  source.myw_R_Net_Local_yield = 2047.0;
  source.mypOneSideP_w_Net_Local_yield = &source.OneSidePressuresFlooding_yielding_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB);
  source.mypBuck_tors_Net_buck = &source.LSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_NB);
  source.Delta_Sigma_W_vect(SM_Tech::lcaFat_R_Lee, SM_Tech::lco_FL_A) = 33.0;
  source.K_gl() = 1.6;
  source.fatigue_life() = 31.0;
  source.UltResults()[0.002] = {1.0, 2.0, 3.0};

  auto expectCopied = [&](SM_Tech_LongStiffResults& copy) {
    for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca) {
      for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
        const double k = SM_Tech::slot(Lca(lca), Lco(lco));
        EXPECT_EQ(copy.w_R_Net_Intact_yielding_vect(Lca(lca), Lco(lco)), 1000.0 + k);
        EXPECT_EQ(copy.w_R_Net_Flooding_yielding_vect(Lca(lca), Lco(lco)), 2000.0 + k);
        EXPECT_EQ(copy.w_R_Net_UniformC_yielding_vect(Lca(lca), Lco(lco)), 3000.0 + k);
        EXPECT_EQ(copy.A_Sh_R_Net_Intact_yielding_vect(Lca(lca), Lco(lco)), 4000.0 + k);
        EXPECT_EQ(copy.A_Sh_R_Net_Flooding_yielding_vect(Lca(lca), Lco(lco)), 5000.0 + k);
        EXPECT_EQ(copy.A_Sh_R_Net_UniformC_yielding_vect(Lca(lca), Lco(lco)), 6000.0 + k);
      }
    }
    EXPECT_EQ(copy.myt_C, 3.0);
    EXPECT_EQ(copy.myw_R_Net_Local_yield, 2047.0);
    EXPECT_EQ(copy.mypOneSideP_w_Net_Local_yield, &source.OneSidePressuresFlooding_yielding_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB));
    EXPECT_EQ(copy.mypBuck_tors_Net_buck, &source.LSBucklingResults(SM_Tech::lca_H2, SM_Tech::lco_NB));
    EXPECT_EQ(copy.Delta_Sigma_W_vect(SM_Tech::lcaFat_R_Lee, SM_Tech::lco_FL_A), 33.0);
    EXPECT_EQ(copy.K_gl(), 1.6);
    EXPECT_EQ(copy.fatigue_life(), 31.0);
    ASSERT_EQ(copy.UltResults().size(), 1u);
    EXPECT_EQ(copy.UltResults().at(0.002).sigma, 3.0);
  };
  SM_Tech_LongStiffResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  expectCopied(copy);

  SM_Tech_LongStiffResults target;
  target.setId(12);
  target = source;
  EXPECT_EQ(target.Id(), 12u);
  expectCopied(target);
  target = target;
  expectCopied(target);
}

// The ultimate-strength curve reads as a map of curvature to step, whatever
// order the steps were written in.
TEST(SM_Tech_LongStiffResults, UltimateStrengthCurveKeepsItsStepsInCurvatureOrder)
{
  SM_Tech_LongStiffResults r;
  auto& curve = r.UltResults();
  for (double chi : {0.5, -1.0, 0.0, 2.0, -0.25})
    curve[chi] = {chi, 10.0 * chi, 100.0 * chi};
  curve[0.5].sigma = 7.0; // the step already there, not a second one

  std::vector<double> keys;
  for (const auto& [chi, step] : curve)
    keys.push_back(chi);
  EXPECT_EQ(keys, (std::vector<double>{-1.0, -0.25, 0.0, 0.5, 2.0}));
  EXPECT_EQ(curve.at(0.5).sigma, 7.0);
  EXPECT_EQ(curve.at(-0.25).epsilon, -2.5);
  EXPECT_EQ(curve.rbegin()->second.strain, 2.0);
  EXPECT_EQ(curve.find(0.75), curve.end());
  EXPECT_THROW((void)curve.at(0.75), std::out_of_range);

  // Written whole, in order: the earlier steps go.
  curve.assignInOrder(2);
  curve.appendInOrder({-3.0, {1.0, 2.0, 3.0}});
  curve.appendInOrder({3.0, {4.0, 5.0, 6.0}});
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_EQ(curve.begin()->first, -3.0);
  EXPECT_EQ(curve.at(3.0).sigma, 6.0);
  EXPECT_EQ(curve.find(0.5), curve.end());
}
} // namespace
