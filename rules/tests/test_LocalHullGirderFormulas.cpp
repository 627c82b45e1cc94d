// The load combination factors of the hull-girder stresses for the local
// checks, the distribution factor C_l, the sagging still-water moment of the
// buckling stresses and the stress concentration factor K_gh.

#include "FO_C_l.h"
#include "FO_K_gh.h"
#include "FO_LoadCombination.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

using namespace FO_LoadCombination;

namespace {
constexpr double scantlingDraught = 14.2;

struct FactorCase
{
  SM_Tech::extLoadCase_e lca;
  double ratio; // T_LC / T_S
  double C_QW, C_WV_hog, C_WV_sag, C_WH, f_H, f_S;
};
} // namespace

TEST(LocalHullGirderFormulas, FactorsOfEveryLoadCase)
{
  const FO_C_QW C_QW(scantlingDraught);
  const FO_C_WV C_WV(scantlingDraught);
  const FO_C_WH C_WH(scantlingDraught);
  using enum SM_Tech::extLoadCase_e;
  const FactorCase cases[] = {
      // Head seas: H1 hogging evaluation has neither still water nor wave.
      {lca_H1, 1.0, 1.0, 0.0, -1.0, 0.0, 0.0, -1.0},
      {lca_H2, 1.0, -1.0, 1.0, 0.0, 0.0, 1.0, 0.0},
      {lca_F1, 0.5, 1.0, 0.0, -1.0, 0.0, 0.0, -1.0},
      {lca_F2, 0.5, -1.0, 1.0, 0.0, 0.0, 1.0, 0.0},
      // Roll: horizontal only; full load gives 0.2 on the weather side.
      {lca_R1_PortWea, 1.0, 0.0, 0.0, 0.0, 0.2, 1.0, -1.0},
      {lca_R1_PortLee, 1.0, 0.0, 0.0, 0.0, -0.2, 1.0, -1.0},
      {lca_R2_PortWea, 0.5, 0.0, 0.0, 0.0, -0.7, 1.0, -1.0},
      {lca_R2_PortLee, 0.5, 0.0, 0.0, 0.0, 0.7, 1.0, -1.0},
      // Pitch: vertical factors follow the draught, both sides alike.
      {lca_P1_PortWea, 1.0, 0.6, -0.6, -0.6, 0.0, 1.0, -1.0},
      {lca_P1_PortLee, 0.5, 0.1, -0.1, -0.1, 0.0, 1.0, -1.0},
      {lca_P2_PortWea, 1.0, -0.6, 0.6, 0.6, 0.0, 1.0, -1.0},
      {lca_P2_PortLee, 0.5, -0.1, 0.1, 0.1, 0.0, 1.0, -1.0},
  };
  for (const FactorCase& c : cases) {
    const double T_LC = c.ratio * scantlingDraught;
    EXPECT_NEAR(C_QW(c.lca, T_LC), c.C_QW, 1e-12) << c.lca;
    EXPECT_NEAR(C_WV(c.lca, T_LC, Evaluation::Hogging), c.C_WV_hog, 1e-12) << c.lca;
    EXPECT_NEAR(C_WV(c.lca, T_LC, Evaluation::Sagging), c.C_WV_sag, 1e-12) << c.lca;
    EXPECT_NEAR(C_WH(c.lca, T_LC), c.C_WH, 1e-12) << c.lca;
    EXPECT_EQ(f_SW(c.lca, Evaluation::Hogging), c.f_H) << c.lca;
    EXPECT_EQ(f_SW(c.lca, Evaluation::Sagging), c.f_S) << c.lca;
  }
  // An empty ship still has factors.
  EXPECT_NEAR(C_WH(SM_Tech::lca_R1_PortWea, 0.0), 1.2, 1e-12);
  EXPECT_NEAR(C_QW(SM_Tech::lca_P1_PortWea, 0.0), -0.4, 1e-12);
}

TEST(LocalHullGirderFormulas, FactorsRefuseDraughtsWithTheirTexts)
{
  for (double T : {0.0, -1.0}) {
    EXPECT_EQ(thrownText([&] { FO_C_QW{T}; }), "T is found <= 0.0 in C_QW calculation") << T;
    EXPECT_EQ(thrownText([&] { FO_C_WV{T}; }), "T is found <= 0.0 in C_WV calculation") << T;
    EXPECT_EQ(thrownText([&] { FO_C_WH{T}; }), "T is found <= 0.0 in C_WH calculation") << T;
  }
  // A negative loading-condition draught is refused whatever the load case.
  for (auto lca : {SM_Tech::lca_H1, SM_Tech::lca_R1_PortWea, SM_Tech::lca_P2_PortLee}) {
    EXPECT_EQ(thrownText([&] { FO_C_QW{scantlingDraught}(lca, -0.1); }), "Alarm: T_LC is found < 0.0 in C_QW calculation");
    EXPECT_EQ(thrownText([&] { FO_C_WV{scantlingDraught}(lca, -0.1, Evaluation::Sagging); }), "Alarm: T_LC is found < 0.0 in C_WV calculation");
    EXPECT_EQ(thrownText([&] { FO_C_WH{scantlingDraught}(lca, -0.1); }), "Alarm: T_LC is found < 0.0 in C_WH calculation");
  }
}

TEST(LocalHullGirderFormulas, SaggingStillWaterMomentOfTheBucklingStresses)
{
  struct Case
  {
    double M_SW_S, M_WV_S, M_SW_Third, expected;
  };
  for (const Case& c : {Case{0.0, 10000.0, 2000.0, 3000.0}, Case{0.0, -10000.0, 2000.0, 3000.0}, Case{0.0, 10000.0, 4000.0, 4000.0},
                        Case{-1.18e6, 10000.0, 4000.0, -1.18e6}, Case{0.0, 0.0, 0.0, 0.0}})
    EXPECT_EQ(M_SW_S_Buckling(c.M_SW_S, c.M_WV_S, c.M_SW_Third), c.expected) << c.M_SW_S << " " << c.M_WV_S << " " << c.M_SW_Third;
}

TEST(LocalHullGirderFormulas, DistributionFactorIsOneAlongTheShip)
{
  const FO_C_l C_l(217.0);
  for (double x : {0.0, 108.5, 217.0})
    EXPECT_EQ(C_l(x), 1.0) << x;
  EXPECT_EQ(thrownText([&] { C_l(-0.01); }), "x is found < 0.0 in FO_C_l calculation");
  EXPECT_EQ(thrownText([&] { C_l(217.01); }), "x is found > L in FO_C_l calculation");
  for (double L : {0.0, -5.0})
    EXPECT_EQ(thrownText([&] { FO_C_l{L}; }), "L is found <= 0.0 in FO_C_l calculation") << L;
}

TEST(LocalHullGirderFormulas, StressConcentrationFactorByDetailType)
{
  EXPECT_EQ(FO_K_gh(0)(), 0.0);
  for (int type : {1, 2, 4, 6, 8, 12})
    EXPECT_EQ(FO_K_gh(type)(), 1.1) << type;
  for (int type : {3, 5, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21})
    EXPECT_EQ(FO_K_gh(type)(), 1.05) << type;
  for (int type : {-1, 22, 100})
    EXPECT_EQ(thrownText([&] { FO_K_gh{type}; }), "Invalid Detail Type for Fatigue in FO_K_gh") << type;
}
