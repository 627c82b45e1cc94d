// Formula objects of the fatigue check: stress factors, hot-spot stress,
// wet-surface factor, mean stress correction, strength factors and the
// damage sum over the Weibull spectrum, with values worked by hand (the
// incomplete gamma functions of integer order in closed form).

#include "Alpha_j.h"
#include "D_j.h"
#include "FO_C_Nx.h"
#include "FO_K_S.h"
#include "FO_K_gl.h"
#include "FO_Sigma_Fatigue.h"
#include "FO_Sigma_m.h"
#include "FO_f_coat.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "f_material.h"
#include "f_mean_j.h"
#include "f_thick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const std::string noThrow;
}

TEST(FatigueFormulas, K_glByDetailTypeAndWatertightness)
{
  struct Case
  {
    int type;
    double open, watertight;
  } cases[] = {{0, 0.0, 0.0},    {1, 1.65, 1.5},  {3, 1.4, 1.3},    {5, 1.35, 1.3},   {6, 1.55, 1.45},
               {8, 1.5, 1.4},    {9, 1.45, 1.35}, {14, 1.15, 1.1},  {15, 1.1, 1.05},  {12, 1.1, 1.1},
               {13, 1.05, 1.05}, {16, 1.6, 1.6},  {18, 1.75, 1.75}, {20, 1.95, 1.95}, {21, 1.7, 1.7}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FO_K_gl(false, c.type)(), c.open) << "type " << c.type;
    EXPECT_DOUBLE_EQ(FO_K_gl(true, c.type)(), c.watertight) << "type " << c.type;
  }
  for (int bad : {22, -1})
    EXPECT_EQ(thrownText([&] { FO_K_gl(false, bad); }), "Invalid Detail Type for Fatigue in FO_K_gl") << bad;
}

TEST(FatigueFormulas, K_SOfAnAsymmetricFlangeIsNeverBelowOne)
{
  // 1 + 0.001 (80^2 - 10^2) 15 / 80 (1 - 10/90 (1 + 2)) = 1.7875
  EXPECT_NEAR(FO_K_S(80, 10, 90, 15, 20, 40)(), 1.7875, 1e-12);
  // A flange edge far from the web on the short side: K below 1 gives 1.
  EXPECT_DOUBLE_EQ(FO_K_S(60, 40, 100, 15, 20, 40)(), 1.0); // 0.925
  // No flange.
  EXPECT_DOUBLE_EQ(FO_K_S(0, 0, 0, 0, 20, 40)(), 1.0);
}

TEST(FatigueFormulas, HotSpotStressPerPressure)
{
  TrapScope traps;
  // 1.5 * 1.2 * 10 * 0.8 * 2.5^2 * 1000 / (12 * 400) at the span end.
  EXPECT_NEAR(FO_Sigma_Fatigue(1.5, 1.2, 0.8, 2.5, 0.0, 400)(10.0), 18.75, 1e-9);
  // x_f = 0.2 l: F = 1 - 1.2 + 0.24 = 0.04.
  EXPECT_NEAR(FO_Sigma_Fatigue(1.5, 1.2, 0.8, 2.5, 0.5, 400)(10.0), 0.75, 1e-9);
  EXPECT_DOUBLE_EQ(FO_Sigma_Fatigue(1.5, 1.2, 0.8, 2.5, 0.5, 400)(0.0), 0.0);
}

TEST(FatigueFormulas, HotSpotStressRefusesInputsInOrder)
{
  struct Case
  {
    double K_gl, K_S, s, l, x_f, w;
    const char* text;
  } cases[] = {
      {-1, -1, -1, 0, -1, 0, "Error: K_gl is found <  0.0 in FO_Sigma_Fatigue calculation"},
      {1, -1, -1, 0, -1, 0, "Error: K_S  is found <  0.0 in FO_Sigma_Fatigue calculation"},
      {1, 1, -1, 0, -1, 0, "Error: s    is found <  0.0 in FO_Sigma_Fatigue calculation"},
      {1, 1, 0.8, 0, -1, 0, "Error: l    is found <= 0.0 in FO_Sigma_Fatigue calculation"},
      {1, 1, 0.8, 2, -1, 0, "Error: x_f  is found <  0.0 in FO_Sigma_Fatigue calculation"},
      {1, 1, 0.8, 2, 0, 0, "Error: w\t is found <= 0.0 in FO_Sigma_Fatigue calculation"},
      {0, 0, 0, 2, 0, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thrownText([&] { FO_Sigma_Fatigue(c.K_gl, c.K_S, c.s, c.l, c.x_f, c.w); }), c.text);
}

TEST(FatigueFormulas, WetSurfaceFactorFallsWithHeightAboveTheWaterline)
{
  TrapScope traps;
  // Waterline 12 m, wave head 20 / (1.025 * 9.81) = 1.989 m.
  EXPECT_DOUBLE_EQ(FO_C_Nx(9.0)(20.0, 12.0, 1.025), 1.0);  // below the trough
  EXPECT_DOUBLE_EQ(FO_C_Nx(10.0)(20.0, 12.0, 1.025), 1.0); // just below x = 10.011
  EXPECT_NEAR(FO_C_Nx(11.0)(20.0, 12.0, 1.025), 0.8861697124, 1e-9);
  EXPECT_NEAR(FO_C_Nx(12.5)(20.0, 12.0, 1.025), 0.2969397222, 1e-9);
  EXPECT_NEAR(FO_C_Nx(15.0)(20.0, 12.0, 1.025), 0.001001085235, 1e-12);
  // Far above the reach of the wave: 0, without a subnormal number.
  EXPECT_DOUBLE_EQ(FO_C_Nx(60.0)(20.0, 12.0, 1.025), 0.0);
  // No wave at the waterline: dry above it, wet at and below it.
  EXPECT_DOUBLE_EQ(FO_C_Nx(12.01)(0.0, 12.0, 1.025), 0.0);
  EXPECT_DOUBLE_EQ(FO_C_Nx(12.0)(0.0, 12.0, 1.025), 1.0);

  EXPECT_EQ(thrownText([] { FO_C_Nx(-0.1); }), "Error: z is found < 0.0 in FO_C_N calculation");
  EXPECT_EQ(thrownText([] { FO_C_Nx(1.0)(20.0, 12.0, 0.0); }), "Error: rho is found <=  0.0 in FO_C_N calculation");
}

TEST(FatigueFormulas, MeanStressShiftIsBoundedByTheYieldStress)
{
  const FO_Sigma_m_shift shift(315.0);
  struct Case
  {
    double mean, range, expected;
  } cases[] = {
      {50, 200, 78.75},   // 0.25 R_eH
      {50, 500, -35.0},   // the peak reaches R_eH
      {-40, 200, 78.75},  // compressive mean
      {-300, 400, 81.0},  // the trough reaches -R_eH
      {0, 2000, -315.0},  // bounded below by -R_eH
      {-300, 2500, 315.0}, // bounded above by R_eH
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(shift(c.mean, c.range), c.expected) << c.mean << " " << c.range;
}

TEST(FatigueFormulas, CorrectedMeanStressOfTheGoverningAndOtherConditions)
{
  const FO_Sigma_m_1 m1(315.0);
  EXPECT_DOUBLE_EQ(m1(50, 1400, 78.75), -252.0); // 2.5 R_eH <= 0.6 range
  EXPECT_DOUBLE_EQ(m1(50, 200, 78.75), 128.75);  // mean plus shift
  EXPECT_DOUBLE_EQ(m1(50, 400, 78.75), 75.0);    // the peak is cut at R_eH

  const FO_Sigma_m_j_j_NE_1 mj(315.0);
  EXPECT_DOUBLE_EQ(mj(128.75, 50, -20, 1400), -252.0);  // 0.24 range >= R_eH
  EXPECT_DOUBLE_EQ(mj(128.75, 50, -20, 200), 58.75);    // shifted alike
  EXPECT_DOUBLE_EQ(mj(128.75, 50, -500, 1000), -75.0);  // 0.24 range - R_eH
}

TEST(FatigueFormulas, MeanStressFactor)
{
  TrapScope traps;
  const f_mean_j f;
  EXPECT_NEAR(f(0.0, 100.0), 0.8408964153, 1e-9);  // 0.5^0.25
  EXPECT_NEAR(f(50.0, 100.0), 1.080591009, 1e-9);   // (0.5 + ln 1000 / 8)^0.25
  EXPECT_DOUBLE_EQ(f(-100.0, 100.0), 0.4);          // negative base: 0, floor 0.4
  EXPECT_NEAR(f(-11.0, 100.0), 0.7461966360586765, 1e-9);
  EXPECT_DOUBLE_EQ(f(-28.0, 100.0), 0.4);           // 0.0165^0.25 = 0.36: floor 0.4
  EXPECT_EQ(thrownText([&] { f(10.0, 0.0); }), "Delta_Sigma_W_j found == 0. in f_mean_j calculation.");
}

TEST(FatigueFormulas, MaterialCoatingAndThicknessFactors)
{
  EXPECT_DOUBLE_EQ(f_material(315.0)(), 0.9375);
  EXPECT_EQ(thrownText([] { f_material(0.0); }), "R_eH is found <= 0.0 in f_material calculation");

  for (int type : {0, 4})
    EXPECT_DOUBLE_EQ(FO_f_coat(type)(), 1.03) << type;
  for (int type : {1, 2, 3, 5})
    EXPECT_DOUBLE_EQ(FO_f_coat(type)(), 1.05) << type;
  for (int type : {6, -1})
    EXPECT_EQ(thrownText([&] { (void)FO_f_coat(type); }), "Invalid Compartment LoadType in FO_f_coat") << type;

  struct Case
  {
    SM_Tech::scantlingType_e type;
    double t_f, expected;
  } cases[] = {{SM_Tech::scant_Flat, 30, 1.0},  {SM_Tech::scant_Bulb, 30, 1.0}, {SM_Tech::scant_T, 25, 1.0324744944927464},
               {SM_Tech::scant_Angle, 22, 1.0}, {SM_Tech::scant_T, 20, 1.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(f_thick(c.type, c.t_f)(), c.expected) << c.type << " " << c.t_f;
  for (SM_Tech::scantlingType_e type : {SM_Tech::scant_None, SM_Tech::scant_NoProfile, SM_Tech::scant_TVariant})
    EXPECT_EQ(thrownText([&] { f_thick(type, 20); }), "Alarm: Wrong scantling type found in f_thick calculation") << type;
}

TEST(FatigueFormulas, ShareOfLifePerLoadingCondition)
{
  struct Case
  {
    int feature;
    double L;
    double shares[4];
  } cases[] = {{0, 200.0, {0.25, 0.25, 0.2, 0.3}},
               {1, 250.0, {0.5, 0.0, 0.2, 0.3}},
               {0, 199.9, {0.6, 0.1, 0.15, 0.15}},
               {2, 150.0, {0.7, 0.0, 0.15, 0.15}}};
  for (const Case& c : cases) {
    const Alpha_j alpha(c.feature, c.L);
    double sum = 0.0;
    for (int j = 0; j < 4; ++j) {
      EXPECT_DOUBLE_EQ(alpha(SM_Tech::extLoadingCond_e(j)), c.shares[j]) << c.feature << " " << c.L << " j " << j;
      sum += alpha(SM_Tech::extLoadingCond_e(j));
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
  }
  EXPECT_EQ(thrownText([] { Alpha_j(0, 0.0); }), "L is found <= 0.0 in Alpha_j calculation");
  EXPECT_EQ(thrownText([] { Alpha_j(0, 200.0)(SM_Tech::lco_None); }), "Invalid loading condition in Alpha_j calculation");
}

TEST(FatigueFormulas, DamageOverTheWeibullSpectrum)
{
  TrapScope traps;
  const D_j damage217(217.0, 1.014e15, 7.884e8, 1.0, 10000.0);
  // alpha N_L range^4 / (K (ln N_R)^4) [Gamma(5, nu) + nu^-3 gamma(8, nu)],
  // nu = 100.3 / range * ln N_R, N_L = 0.85 U / (4 log10 L).
  struct Case
  {
    double alpha, range, expected;
  } cases[] = {
      {0.25, 100.0, 0.001384188071}, // nu 9.238
      {1.0, 150.0, 0.06141970259},   // nu 6.159
      {0.3, 60.0, 5.258550689e-05},  // nu 15.40, mostly below the knee
      {1.0, 1.0, 6.282135092e-17},   // nu 923.8: upper part vanishes
      {0.0, 150.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(damage217(c.alpha, c.range), c.expected, 1e-9 * c.expected) << c.range;
  EXPECT_NEAR(D_j(150.0, 1.014e15, 7.884e8, 1.0, 10000.0)(0.6, 250.0), 0.4949030036, 1e-9);

  // The damage grows with the stress range, and at least as fast as range^4
  // above the knee.
  EXPECT_GT(damage217(1.0, 200.0), damage217(1.0, 150.0) * std::pow(200.0 / 150.0, 4.0));
}

TEST(FatigueFormulas, DamageRefusals)
{
  const double L = 217.0, K = 1.014e15, U = 7.884e8, xi = 1.0, N_R = 1e4;
  EXPECT_EQ(thrownText([&] { D_j(1.0, K, U, xi, N_R); }), "L is found <= 1.0 in D_j calculation");
  EXPECT_EQ(thrownText([&] { D_j(L, 0.0, U, xi, N_R); }), "K is found <= 0.0 in D_j calculation");
  EXPECT_EQ(thrownText([&] { D_j(L, K, U, 0.0, N_R); }), "xi is found <= 0.0 in D_j calculation");
  EXPECT_EQ(thrownText([&] { D_j(L, K, U, xi, 1.0); }), "N_R is found <= 1.0 in D_j calculation");

  const D_j damage(L, K, U, xi, N_R);
  for (double alpha : {-0.01, 1.01})
    EXPECT_EQ(thrownText([&] { damage(alpha, 100.0); }), "Alarm: alpha_j found out of bounds in D_j calculation") << alpha;
  EXPECT_EQ(thrownText([&] { damage(0.5, 0.0); }), "Error: Delta_Sigma_E_j found == 0. in D_j calculation");
  EXPECT_EQ(thrownText([&] { damage(0.5, -1.0); }), "Error: Delta_Sigma_E_j found < 0. in D_j calculation");
  EXPECT_EQ(thrownText([&] { damage(1.0, 100.0); }), noThrow);
}
