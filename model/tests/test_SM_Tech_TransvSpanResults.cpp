// Transverse span results: calculation points and their bounds, selection by
// pressure condition, resets at a point, minimum web ratio, envelope, copies.

#include "FailureText.h"
#include "Profiles.h"
#include "SM_Tech_TransvSpanResults.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using Point = SM_Tech::calcPoint_e;
using Cond = SM_Tech::pressureCond_e;
using S = SM_Tech_Scantling;

SM_Tech_Compartment* spanCompartment(int n)
{
  return reinterpret_cast<SM_Tech_Compartment*>(0x2000 * n);
}

constexpr const char* pointText = "Alarm: Point code Out of bounds";
constexpr const char* conditionText = "Alarm: Undefined Pressure condition";

TEST(SM_Tech_TransvSpanResults, NewRecordHoldsNoGoverningCase)
{
  const SM_Tech_TransvSpanResults r;
  for (Lca lca : {r.mylca_w_Net_Local_yield, r.mylca_A_Sh_Net_Local_yield, r.mylca_bend_Net_buck})
    EXPECT_EQ(lca, SM_Tech::lca_None);
  for (Lco lco : {r.mylco_w_Net_Local_yield, r.mylco_A_Sh_Net_Local_yield, r.mylco_bend_Net_buck})
    EXPECT_EQ(lco, SM_Tech::lco_None);
  EXPECT_EQ(r.myPressureCond_w_Net_Local_yield, SM_Tech::PressureCond_None);
  EXPECT_EQ(r.myPressureCond_A_Sh_Net_Local_yield, SM_Tech::PressureCond_None);
  EXPECT_EQ(r.mypOneSideP_w_Net_Local_yield, nullptr);
  EXPECT_EQ(r.mypOneSideP_A_Sh_Net_Local_yield, nullptr);
  EXPECT_EQ(r.mypBuck_bend_Net_buck, nullptr);
  for (double v : {r.myw_R_Net_Local_yield, r.myA_Sh_R_Net_Local_yield, r.ratio_bend_Net_buck(), r.myt_C})
    EXPECT_EQ(v, 0.0);
}

TEST(SM_Tech_TransvSpanResults, CalculationPointsSixAndBelowAnswerSevenAndAboveFail)
{
  SM_Tech_TransvSpanResults r;
  const Lca lca = SM_Tech::lca_P1_PortLee;
  const Lco lco = SM_Tech::lco_FL_A;
  for (Point bad : {Point(7), Point(8), Point(-1)}) {
    EXPECT_EQ(failureText([&] { r.OneSidePressuresUniformC_yielding_vect(lca, lco, bad); }), pointText) << bad;
    EXPECT_EQ(failureText([&] { r.PressureLoadsIntact_yielding_vect(lca, lco, bad); }), pointText) << bad;
    EXPECT_EQ(failureText([&] { r.PressureLoadsFlooding_yielding_vect(lca, lco, bad); }), pointText) << bad;
    EXPECT_EQ(failureText([&] { r.Reset_PressureLoadsIntact_yielding_vect(lca, lco, bad, true, true); }), pointText) << bad;
    EXPECT_EQ(failureText([&] { r.Reset_PressureLoadsFlooding_yielding_vect(lca, lco, bad, false, false); }), pointText) << bad;
  }

  // Each point has a vector of its own, laid out load case x 4 + loading
  // condition; the last point answers.
  for (int point = 0; point < SM_Tech_TransvSpanResults::nbCalcPoints; ++point) {
    r.PressureLoadsIntact_yielding_vect(lca, lco, Point(point)).myLeft.myPs = 10.0 + point;
    r.PressureLoadsFlooding_yielding_vect(lca, lco, Point(point)).myLeft.myPs = 20.0 + point;
    r.OneSidePressuresUniformC_yielding_vect(lca, lco, Point(point)).myPs = 30.0 + point;
    EXPECT_EQ(&r.PressureLoadsIntact_yielding_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB, Point(point)),
              &r.PressureLoadsIntact_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H, Point(point)) + 47);
  }
  for (int point = 0; point < SM_Tech_TransvSpanResults::nbCalcPoints; ++point) {
    EXPECT_EQ(r.PressureLoadsIntact_yielding_vect(lca, lco, Point(point)).myLeft.myPs, 10.0 + point);
    EXPECT_EQ(r.PressureLoadsFlooding_yielding_vect(lca, lco, Point(point)).myLeft.myPs, 20.0 + point);
    EXPECT_EQ(r.OneSidePressuresUniformC_yielding_vect(lca, lco, Point(point)).myPs, 30.0 + point);
    EXPECT_EQ(r.PressureLoadsIntact_yielding_vect(lca, SM_Tech::lco_NB, Point(point)).myLeft.myPs, 0.0);
  }
}

TEST(SM_Tech_TransvSpanResults, SelectorsFollowThePressureCondition)
{
  SM_Tech_TransvSpanResults r;
  const Lca lca = SM_Tech::lca_R2_PortLee;
  const Lco lco = SM_Tech::lco_HB;
  const std::vector<SM_Tech_OneSidePressures*> formal = {&r.OneSideP_Formal_Intact_yielding_vect(lca, lco),
                                                         &r.OneSideP_Formal_Flooding_yielding_vect(lca, lco),
                                                         &r.OneSideP_Formal_UniformC_yielding_vect(lca, lco)};
  const std::vector<double*> w = {&r.w_R_Net_Intact_yielding_vect(lca, lco), &r.w_R_Net_Flooding_yielding_vect(lca, lco),
                                  &r.w_R_Net_UniformC_yielding_vect(lca, lco)};
  const std::vector<double*> A = {&r.A_Sh_R_Net_Intact_yielding_vect(lca, lco), &r.A_Sh_R_Net_Flooding_yielding_vect(lca, lco),
                                  &r.A_Sh_R_Net_UniformC_yielding_vect(lca, lco)};
  for (int cond = 0; cond < 3; ++cond) {
    EXPECT_EQ(&r.OneSideP_Formal_yielding_vect(lca, lco, Cond(cond)), formal[cond]) << cond;
    EXPECT_EQ(&r.w_R_Net_yielding_vect(lca, lco, Cond(cond)), w[cond]) << cond;
    EXPECT_EQ(&r.A_Sh_R_Net_yielding_vect(lca, lco, Cond(cond)), A[cond]) << cond;
  }
  // Three distinct vectors of each kind.
  EXPECT_NE(w[0], w[1]);
  EXPECT_NE(w[1], w[2]);
  EXPECT_NE(A[0], A[2]);
  EXPECT_NE(formal[0], formal[2]);
  for (Cond bad : {SM_Tech::PressureCond_None, Cond(-1), Cond(7)}) {
    EXPECT_EQ(failureText([&] { r.OneSideP_Formal_yielding_vect(lca, lco, bad); }), conditionText);
    EXPECT_EQ(failureText([&] { r.w_R_Net_yielding_vect(lca, lco, bad); }), conditionText);
    EXPECT_EQ(failureText([&] { r.A_Sh_R_Net_yielding_vect(lca, lco, bad); }), conditionText);
  }
}

TEST(SM_Tech_TransvSpanResults, OtherVectorsAreLaidOutPerSlot)
{
  SM_Tech_TransvSpanResults r;
  EXPECT_EQ(&r.PLengths_UniformC_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A),
            &r.PLengths_UniformC_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 9);
  EXPECT_EQ(&r.TSBucklingResults(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB), &r.TSBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 47);
  r.PLengths_Intact_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A).myLeft.myL1s = 3.2;
  r.PressureLoads_Formal_Intact_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A).myRight.myPw = 8.0;
  EXPECT_EQ(r.PLengths_Flooding_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A).myLeft.myL1s, 0.0);
  EXPECT_EQ(r.PressureLoads_Formal_Flooding_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A).myRight.myPw, 0.0);
  EXPECT_EQ(r.PLengths_Intact_yielding_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A).myLeft.myL1s, 3.2);
}

TEST(SM_Tech_TransvSpanResults, ResetActsAtOnePointOnOneSide)
{
  SM_Tech_TransvSpanResults r;
  const Lca lca = SM_Tech::lca_H2;
  const Lco lco = SM_Tech::lco_NB;
  for (int point : {2, 3}) {
    for (SM_Tech_LoadResults_P* p :
         {&r.PressureLoadsIntact_yielding_vect(lca, lco, Point(point)), &r.PressureLoadsFlooding_yielding_vect(lca, lco, Point(point))}) {
      for (SM_Tech_OneSidePressures* side : {&p->myLeft, &p->myRight}) {
        side->myPs = 25.0;
        side->myPw = 7.0;
        side->myOrigin.mypSrcPrinc = spanCompartment(1);
        side->myOrigin.mypSrcAddit = spanCompartment(2);
      }
    }
  }
  r.Reset_PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_3, false, true);
  const SM_Tech_LoadResults_P& hit = r.PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_3);
  EXPECT_EQ(hit.myRight.myPs, 0.0);
  EXPECT_EQ(hit.myRight.myPw, 7.0);
  EXPECT_EQ(hit.myRight.myOrigin.mypSrcPrinc, nullptr);
  EXPECT_EQ(hit.myRight.myOrigin.mypSrcAddit, spanCompartment(2));
  EXPECT_EQ(hit.myLeft.myPs, 25.0);
  EXPECT_EQ(hit.myLeft.myOrigin.mypSrcPrinc, spanCompartment(1));
  EXPECT_EQ(r.PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_2).myRight.myPs, 25.0);
  EXPECT_EQ(r.PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_3).myRight.myPs, 25.0);

  r.Reset_PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_2, true, false);
  const SM_Tech_LoadResults_P& flooded = r.PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_2);
  EXPECT_EQ(flooded.myLeft.myPw, 0.0);
  EXPECT_EQ(flooded.myLeft.myPs, 25.0);
  EXPECT_EQ(flooded.myLeft.myOrigin.mypSrcPrinc, nullptr);
  EXPECT_EQ(flooded.myRight.myOrigin.mypSrcPrinc, spanCompartment(1));
}

TEST(SM_Tech_TransvSpanResults, MinimumWebRatioTakesTheStiffenersRequirement)
{
  SM_Tech_TransvSpanResults r;
  r.myt_C = 1.5;
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(8.2, flatBar(300, 11), false), 8.2 / 9.5);
  EXPECT_DOUBLE_EQ(r.ratio_t_Net_min(8.2, flatBar(300, 11), true), 8.0 / 9.5);
  EXPECT_EQ(failureText([&] { r.ratio_t_Net_min(8.2, flatBar(300, 1.5), false); }), "myt_web_A_Net found == 0 in ratio_t_Net_min");
}

TEST(SM_Tech_TransvSpanResults, EnvelopeHasNoTorsionNorFatigueTerm)
{
  const S gross = flatBar(300, 11); // net web 9.5 with t_C = 1.5
  struct Case
  {
    const char* winner;
    double t_R, w_R, A_R, bend, expected;
  } cases[] = {
      {"minimum web", 11.4, 100.0, 100.0, 0.2, 1.2},
      {"section modulus", 1.0, 500.0, 100.0, 0.2, 1.25},
      {"shear area", 1.0, 100.0, 520.0, 0.2, 1.3},
      {"bending buckling", 1.0, 100.0, 100.0, 1.05, 1.05},
  };
  for (const Case& c : cases) {
    SM_Tech_TransvSpanResults r;
    r.myt_C = 1.5;
    r.myw_R_Net_Local_yield = c.w_R;
    r.myA_Sh_R_Net_Local_yield = c.A_R;
    r.myratio_bend_Net_buck = c.bend;
    EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(c.t_R, gross, 400.0, 400.0, false), c.expected) << c.winner;
  }
  SM_Tech_TransvSpanResults r;
  r.myt_C = 1.5;
  EXPECT_DOUBLE_EQ(r.ratio_envelope_Net(9.7, gross, 400.0, 400.0, true), 1.0);
  EXPECT_EQ(failureText([&] { r.ratio_envelope_Net(1.0, gross, 0.0, 400.0, true); }),
            "w_A_Net_Local_yield found == 0 in ratio_w_Net_Local_yield");
}

TEST(SM_Tech_TransvSpanResults, CopiesKeepEachVectorsOwnValuesButNotTheId)
{
  SM_Tech_TransvSpanResults source;
  source.setId(21);
  source.w_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB) = 100.0;
  source.w_R_Net_Flooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB) = 200.0;
  source.w_R_Net_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB) = 300.0;
  source.A_Sh_R_Net_Intact_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB) = 400.0;
  source.A_Sh_R_Net_Flooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB) = 500.0;
  source.A_Sh_R_Net_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB) = 600.0;
  source.PressureLoadsFlooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB, SM_Tech::calcPoint_6).myLeft.myPs = 44.0;
  source.myt_C = 2.5;
  source.mypOneSideP_A_Sh_Net_Local_yield = &source.OneSideP_Formal_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB);
  source.mypBuck_bend_Net_buck = &source.TSBucklingResults(SM_Tech::lca_F2, SM_Tech::lco_HB);

  auto expectCopied = [&](SM_Tech_TransvSpanResults& copy) {
    for (int cond = 0; cond < 3; ++cond) {
      EXPECT_EQ(copy.w_R_Net_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB, Cond(cond)), 100.0 * (cond + 1));
      EXPECT_EQ(copy.A_Sh_R_Net_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB, Cond(cond)), 100.0 * (cond + 4));
    }
    EXPECT_EQ(copy.PressureLoadsFlooding_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB, SM_Tech::calcPoint_6).myLeft.myPs, 44.0);
    EXPECT_EQ(copy.myt_C, 2.5);
    EXPECT_EQ(copy.mypOneSideP_A_Sh_Net_Local_yield, &source.OneSideP_Formal_UniformC_yielding_vect(SM_Tech::lca_F2, SM_Tech::lco_HB));
    EXPECT_EQ(copy.mypBuck_bend_Net_buck, &source.TSBucklingResults(SM_Tech::lca_F2, SM_Tech::lco_HB));
  };
  SM_Tech_TransvSpanResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  expectCopied(copy);
  SM_Tech_TransvSpanResults target;
  target.setId(22);
  target = source;
  EXPECT_EQ(target.Id(), 22u);
  expectCopied(target);
}
} // namespace
