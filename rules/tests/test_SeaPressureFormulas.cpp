// Wave coefficient, factors, wave lengths and the sea pressures of every load
// case, against values worked by hand from the formulas.

#include "FO_C.h"
#include "FO_f_nl.h"
#include "FO_k_l.h"
#include "FO_k_p.h"
#include "FO_lambda_F.h"
#include "FO_lambda_P.h"
#include "FO_lambda_R.h"
#include "FO_p_D.h"
#include "FO_p_F1.h"
#include "FO_p_F2.h"
#include "FO_p_H.h"
#include "FO_p_HF.h"
#include "FO_p_P1.h"
#include "FO_p_P2.h"
#include "FO_p_R.h"
#include "SM_GeomYZ.h"
#include "SM_Tech.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// The analysis type is a constructor argument that changes the answer for the same point. In
// yielding, a negative pressure is held by the hydrostatic head and a positive one decays with the
// height above the waterline. In fatigue neither the limit nor the decay applies, so the tests
// below probe the same formulas with both types.
constexpr int Yield = SM_Tech::Analysis_Yielding;
constexpr int Fatigue = SM_Tech::Analysis_Fatigue;

// The ship of the tests: L = 200, B = 32, C_B = 0.8, T_S = 12, C = 9.75, at
// midship, full-load waterline with B_i = 32 and lambda = 240.
constexpr double L = 200, B = 32, C_B = 0.8, T_S = 12, Cw = 9.75, X = 100, B_i = 32, Lam = 240, T_LC = 12;

// p_HF at (y, z) worked by hand.
double hf(double f_p, double f_nl, double y, double z, double T = T_LC, double lambda = Lam, double Bi = B_i)
{
  // With the default wave the root is sqrt((240 + 200 - 125) / 200) = sqrt(1.575), about 1.255. At
  // y = 8, z = 6 with f_nl = 0.9 the bracket is 0.5 + 0.5 + 1 = 2, so the result is about 66.08.
  // Nothing is guarded here: T, Bi and the root must be valid, so the tests of zero breadth or
  // draught state their expected 0 directly.
  return 3 * f_p * f_nl * Cw * std::sqrt((lambda + L - 125) / L) * (z / T + std::min(std::fabs(2 * y) / Bi, 1.0) + 1);
}

TEST(SeaPressureFormulas, waveCoefficientByLength)
{
  // The members hide the file's constant L inside this test, so c.L is the length of the case and
  // not the 200 m ship.
  struct Case { double L, C; };
  // The coefficient is flat at 10.75 from 300 to 350 and falls on both sides of that range: by 1
  // at 200 and at 500, and by 2^1.5, about 2.83, at 100. The lengths 300, 349.9 and 350 pin the
  // flat part up to its ends.
  for (const Case& c : std::vector<Case>{{350, 10.75}, {300, 10.75}, {200, 9.75}, {500, 9.75}, {100, 10.75 - std::pow(2.0, 1.5)}, {349.9, 10.75}})
    EXPECT_NEAR(FO_C(c.L)(), c.C, 1e-12) << c.L;
}

TEST(SeaPressureFormulas, nonLinearityFactorPerLoadCase)
{
  // The twelve load cases come in groups of four, and the index is the load case number used by
  // the pressure formulas too: 0 to 3 give 0.9, 4 to 7 give 0.8 and 8 to 11 give 0.65. Constructed
  // with 0 instead of 1, the factor is 1.0 for all of them, which is why the fatigue checks
  // further down mostly pass f_nl = 1.
  const double strength[12] = {0.9, 0.9, 0.9, 0.9, 0.8, 0.8, 0.8, 0.8, 0.65, 0.65, 0.65, 0.65};
  for (int lc = 0; lc < 12; ++lc) {
    EXPECT_DOUBLE_EQ(FO_f_nl(1)(lc), strength[lc]) << lc;
    EXPECT_DOUBLE_EQ(FO_f_nl(0)(lc), 1.0) << lc;
  }
  // 12 is the first number past the last load case and -1 the one before the first. The range is
  // checked in the call and for both constructor flags, even though flag 0 has the same answer for
  // each valid case.
  EXPECT_EQ(thrownText([] { FO_f_nl(1)(12); }), "Wrong Load Case in f_nl calculation");
  EXPECT_EQ(thrownText([] { FO_f_nl(0)(-1); }), "Wrong Load Case in f_nl calculation");
}

TEST(SeaPressureFormulas, longitudinalDistributionFactor)
{
  // The object holds the ship and is called with (x, y). What is added to 1 grows with the cube of
  // the distance from midship in ship lengths: 0.5 cubed is 0.125 at either end, and at x = 150 it
  // is 0.25 cubed. For this C_B the multiplier is 15 aft and 7.5 forward, with a different
  // dependence on y in each half.
  const FO_k_l k_l(C_B, B, L);
  EXPECT_DOUBLE_EQ(k_l(0, 0), 1 + 15 * 0.125);                                  // end, centre line
  // At y = 8 the ratio |2y| / B is 0.5, and its root reduces the centre line value: 1 + 15 *
  // 0.2929 * 0.125 is about 1.549, against 2.875 at y = 0.
  EXPECT_DOUBLE_EQ(k_l(0, 8), 1 + 15 * (1 - std::sqrt(0.5)) * 0.125);           // aft half, y = B/4
  EXPECT_DOUBLE_EQ(k_l(X, 16), 1.0);                                            // midship
  // Forward the y term is 3 - |4y| / B, which is 2 at y = 8 and still 1 at the side. So the factor
  // stays above 1 at the side here, while in the aft half it comes down to 1 there.
  EXPECT_DOUBLE_EQ(k_l(L, 8), 1 + 7.5 * (3 - 1) * 0.125);                       // fore end, y = B/4
  EXPECT_DOUBLE_EQ(k_l(150, -16), 1 + 7.5 * (3 - 2) * 0.25 * 0.25 * 0.25);      // fore half, side
  // Both ends of the ship belong to the range, as x = 0 and x = L are evaluated above; a tenth of
  // a metre outside is refused, in the call and not in the constructor.
  EXPECT_EQ(thrownText([&] { k_l(-0.1, 0); }), "x is found < 0.0 in k_l calculation");
  EXPECT_EQ(thrownText([&] { k_l(200.1, 0); }), "x is found > L in k_l calculation");
}

TEST(SeaPressureFormulas, phaseFactor)
{
  // Yielding at the scantling draught: -1 wherever the section lies.
  for (double x : {0.0, 50.0, 100.0, 200.0})
    EXPECT_DOUBLE_EQ(FO_k_p(T_S, L, x, Yield)(T_S), -1.0) << x;
  // Fatigue keeps the cosine formula: at midship 0.25 - 1 + 0.25.
  EXPECT_DOUBLE_EQ(FO_k_p(T_S, L, X, Fatigue)(T_S), -0.5);
  // Below the scantling draught yielding uses the cosine formula as well. With r = T_LC / T = 0.5
  // it is (1.25 - r) * cos(2 pi |x - L/2| / L) - r + 0.25, and the cosine is -1 at the end of the
  // ship, giving -1.0.
  EXPECT_NEAR(FO_k_p(T_S, L, 0, Yield)(6), 0.75 * -1 - 0.5 + 0.25, 1e-12);
  // A quarter length from the end the cosine vanishes and only -0.5 + 0.25 is left. The computed
  // cosine is not exactly zero, hence the tolerance.
  EXPECT_NEAR(FO_k_p(T_S, L, 50, 1)(6), -0.25, 1e-12);
  // At zero draught and midship the formula reaches 1.25 + 0.25 = 1.5, so the factor can change
  // sign and with it the direction of the head sea pressure.
  EXPECT_NEAR(FO_k_p(T_S, L, X, Yield)(0), 1.5, 1e-12);
  EXPECT_EQ(thrownText([&] { FO_k_p(T_S, L, X, Yield)(-1); }), "T_LC is found < 0.0 in k_p calculation");
}

TEST(SeaPressureFormulas, waveLengths)
{
  // Both lengths depend on the ratio T_LC / T. lambda_F goes from 0.6 L at zero draught to L at
  // full draught, and lambda_P from 0.4 L at half draught to 0.6 L at full draught.
  EXPECT_DOUBLE_EQ(FO_lambda_F(T_S, L)(T_S), 200.0);
  EXPECT_DOUBLE_EQ(FO_lambda_F(T_S, L)(0), 120.0);
  EXPECT_DOUBLE_EQ(FO_lambda_P(T_S, L)(T_S), 120.0);
  EXPECT_DOUBLE_EQ(FO_lambda_P(T_S, L)(6), 80.0);
  // The roll wave length follows from the period alone, as g * T^2 / (2 pi): a period of 10 gives
  // about 156.1, whatever the ship.
  EXPECT_NEAR(FO_lambda_R()(10), 9.81 / (2 * SM_GeomYZ::Pi) * 100, 1e-9);
  // Zero draught is a valid input of lambda_F, as shown above, so its refusal is probed with -1.
  // The roll period is different: there 0 itself is refused.
  EXPECT_EQ(thrownText([] { FO_lambda_F(T_S, L)(-1); }), "T_LC is found <= 0.0 in lambda_F calculation");
  EXPECT_EQ(thrownText([] { FO_lambda_P(T_S, L)(-1); }), "T_LC is found <= 0.0 in lambda_P calculation");
  EXPECT_EQ(thrownText([] { FO_lambda_R()(0); }), "T_R is found <= 0.0 in lambda_R calculation");
}

TEST(SeaPressureFormulas, baseHydrodynamicPressure)
{
  // The constructor takes (f_p, C, L, y, z) and the call (f_nl, B_i, lambda, T_LC). One object can
  // therefore serve several load cases at a fixed point, and checks involving the waterline can
  // only happen in the call.
  EXPECT_NEAR(FO_p_HF(1, Cw, L, 8, 6)(0.9, B_i, Lam, T_LC), hf(1, 0.9, 8, 6), 1e-9);
  // |2y|/B_i is limited to 1 and the sign of y does not matter.
  EXPECT_NEAR(FO_p_HF(0.5, Cw, L, -20, 0)(1.0, B_i, Lam, T_LC), 3 * 0.5 * Cw * std::sqrt(1.575) * 2, 1e-9);
  // The point exactly at the waterline is accepted, 1 mm above is not.
  EXPECT_NEAR(FO_p_HF(1, Cw, L, 16, T_LC)(0.9, B_i, Lam, T_LC), FO_p_HF::atWaterline(1, Cw, L, 0.9, B_i, Lam, T_LC), 1e-12);
  EXPECT_EQ(thrownText([] { FO_p_HF(1, Cw, L, 0, T_LC + 0.001)(0.9, B_i, Lam, T_LC); }), "Alarm: z is found > T_LCi in p_HF calculation");
  // No waterline, no breadth or a short wave: no pressure.
  EXPECT_EQ(FO_p_HF(1, Cw, L, 0, 0)(0.9, B_i, Lam, 0), 0.0);
  EXPECT_EQ(FO_p_HF(1, Cw, L, 0, 1)(0.9, 0, Lam, T_LC), 0.0);
  // Here lambda + L - 125 = 20 + 100 - 125 = -5. The root of it would be a NaN, so the formula
  // must answer 0 before taking it.
  EXPECT_EQ(FO_p_HF(1, Cw, 100, 0, 1)(0.9, B_i, 20, T_LC), 0.0);
}

TEST(SeaPressureFormulas, headSeaBelowAndAboveWaterline)
{
  // At x = 60 the cube is 0.2^3 = 0.008, which makes k_l about 1.035 at y = 8 and exactly 1 at the
  // side, y = 16. The second value is the one needed above the waterline, where the pressure is
  // taken at the side and at z = T_LC.
  const double k_l = FO_k_l(C_B, B, L)(60, 8), k_lWL = FO_k_l(C_B, B, L)(60, 16);
  const double k_p = -1; // yielding at the scantling draught
  // H1 (negative sign): positive at the waterline, so the point gets p.
  EXPECT_NEAR(FO_p_H(1, Cw, L, C_B, B, T_S, 60, 8, 6, Yield, true)(0.9, B_i, Lam, T_LC), k_l * hf(1, 0.9, 8, 6), 1e-9);
  // H2: negative p limited by the hydrostatic head.
  const double pH2 = -k_l * hf(1, 0.9, 8, 6);
  // The point lies 12 - 6 = 6 m under the waterline, so suction cannot exceed the weight of 6 m of
  // water. Of the two negative numbers the one nearer to zero counts, hence the maximum.
  EXPECT_NEAR(FO_p_H(1, Cw, L, C_B, B, T_S, 60, 8, 6, Yield, false)(0.9, B_i, Lam, T_LC), std::max(pH2, -6 * rhoG), 1e-9);
  // Above the waterline: H1 decays by the head, H2 gives 0 in yielding.
  const double pWL1 = -k_p * k_lWL * hf(1, 0.9, 16, T_LC);
  // The waterline value is about 99.11, and the point at z = 14 is 2 m above the waterline, so it
  // loses 2 m of head.
  EXPECT_NEAR(FO_p_H(1, Cw, L, C_B, B, T_S, 60, 16, 14, Yield, true)(0.9, B_i, Lam, T_LC), pWL1 - 2 * rhoG, 1e-9);
  // At z = 40 the 28 m of head outweigh the waterline value; the result stops at 0 and does not
  // become suction.
  EXPECT_EQ(FO_p_H(1, Cw, L, C_B, B, T_S, 60, 16, 40, Yield, true)(0.9, B_i, Lam, T_LC), 0.0);
  EXPECT_EQ(FO_p_H(1, Cw, L, C_B, B, T_S, 60, 16, 14, Yield, false)(0.9, B_i, Lam, T_LC), 0.0);
  // Fatigue: the cosine phase factor, the waterline value above it.
  const double k_pF = FO_k_p(T_S, L, 60, Fatigue)(T_LC);
  // At x = 60 the cosine formula gives k_p of about -0.673, so H2 is negative here, about -37.0.
  // Unlike in yielding it is neither set to 0 nor reduced by the 2 m of head.
  EXPECT_NEAR(FO_p_H(0.5, Cw, L, C_B, B, T_S, 60, 16, 14, Fatigue, false)(1, B_i, Lam, T_LC), k_pF * k_lWL * hf(0.5, 1, 16, T_LC), 1e-9);
  EXPECT_NEAR(FO_p_H(0.5, Cw, L, C_B, B, T_S, 60, 8, 6, Fatigue, true)(1, B_i, Lam, T_LC), -k_pF * k_l * hf(0.5, 1, 8, 6), 1e-9);
}

TEST(SeaPressureFormulas, followingSea)
{
  const double pWL = hf(1, 0.9, 16, T_LC);
  // F1: above the waterline 0 in yielding, the negative waterline value in fatigue.
  EXPECT_EQ(FO_p_F1(1, Cw, L, 16, 14, Yield)(0.9, B_i, Lam, T_LC), 0.0);
  // The 2 m above the waterline do not count in fatigue: the point gets the full waterline value
  // of about -99.11, with the sign of F1.
  EXPECT_NEAR(FO_p_F1(1, Cw, L, 16, 14, Fatigue)(0.9, B_i, Lam, T_LC), -pWL, 1e-9);
  EXPECT_NEAR(FO_p_F1(1, Cw, L, 8, 6, Yield)(0.9, B_i, Lam, T_LC), std::max(-hf(1, 0.9, 8, 6), -6 * rhoG), 1e-9);
  // Only 1 m of water stands above z = 11, so a head limit would show at once; the full suction of
  // about -79.84 proves that fatigue has none.
  EXPECT_NEAR(FO_p_F1(1, Cw, L, 8, 11, Fatigue)(0.9, B_i, Lam, T_LC), -hf(1, 0.9, 8, 11), 1e-9);
  // F2: p_HF below, the decaying waterline value above.
  EXPECT_NEAR(FO_p_F2(1, Cw, L, 8, 6, Yield)(0.9, B_i, Lam, T_LC), hf(1, 0.9, 8, 6), 1e-9);
  EXPECT_NEAR(FO_p_F2(1, Cw, L, 16, 13, Yield)(0.9, B_i, Lam, T_LC), pWL - rhoG, 1e-9);
  EXPECT_NEAR(FO_p_F2(1, Cw, L, 16, 13, Fatigue)(0.9, B_i, Lam, T_LC), pWL, 1e-9);
  // pWL / rhoG is the height at which the waterline value is used up. One centimetre higher the
  // difference would be slightly negative, and 0 is expected.
  EXPECT_EQ(FO_p_F2(1, Cw, L, 16, T_LC + pWL / rhoG + 0.01, Yield)(0.9, B_i, Lam, T_LC), 0.0);
}

// g_R of the roll formula, by hand.
double gR(double f_nl, double y, double theta, double lambda)
{
  // The heel term changes sign with y while the wave term does not, which separates the weather
  // side from the lee side. For y = 10, f_nl = 0.8, theta = 24.67 and lambda = 270 it gives about
  // 48.0, and for y = -10 about -18.7. Theta is in degrees. The tests use B_i = B = 32, so
  // dividing by B matches the breadth they pass.
  return f_nl * (10 * y * std::sin(theta * SM_GeomYZ::Pi / 180) + 0.88 * Cw * std::sqrt((lambda + L - 125) / L) * (std::fabs(2 * y) / B + 1));
}

TEST(SeaPressureFormulas, rollWeatherLeeAndOppositeCase)
{
  const double theta = 24.67, lamR = 270;
  const FO_p_R below(1, Cw, L, B, 10, 4, Fatigue);
  EXPECT_NEAR(below(0.8, B_i, lamR, theta, T_LC, 4), gR(0.8, 10, theta, lamR), 1e-9);
  // The odd load case is the same wave from the other side: the formula sees the point mirrored to
  // y = -10.
  EXPECT_NEAR(below(0.8, B_i, lamR, theta, T_LC, 5), gR(0.8, -10, theta, lamR), 1e-9);
  // R2 gives the R1 values with the opposite sign.
  for (int lc : {4, 5})
    EXPECT_NEAR(below(0.8, B_i, lamR, theta, T_LC, lc + 2), -below(0.8, B_i, lamR, theta, T_LC, lc), 1e-9) << lc;
  // Yielding: a negative pressure below the waterline is held by the head, 0 above.
  const FO_p_R leeYield(1, Cw, L, B, 10, 4, Yield);
  EXPECT_NEAR(leeYield(0.8, B_i, lamR, theta, T_LC, 5), std::max(gR(0.8, -10, theta, lamR), -8 * rhoG), 1e-9);
  // At y = -16 load case 4 finds the lee side, where the pressure is negative, and above the
  // waterline yielding keeps no suction.
  EXPECT_EQ(FO_p_R(1, Cw, L, B, -16, 14, Yield)(0.8, B_i, lamR, theta, T_LC, 4), 0.0);
  // Above the waterline, R1 weather: the weather waterline value less the head.
  const double wlWE = gR(0.8, 16, theta, lamR);
  EXPECT_NEAR(FO_p_R(1, Cw, L, B, 16, 14, Yield)(0.8, B_i, lamR, theta, T_LC, 4), wlWE - 2 * rhoG, 1e-9);
  EXPECT_NEAR(FO_p_R(1, Cw, L, B, 16, 14, Fatigue)(0.8, B_i, lamR, theta, T_LC, 4), wlWE, 1e-9);
  // R2 lee at a port point: p > 0, its waterline value is the lee one, sign changed.
  const double wlR2 = -gR(0.8, -16, theta, lamR);
  // Load case 7 applies both changes, the mirrored y of an odd case and the reversed sign of R2,
  // so the negative lee value of about -35.4 becomes a pressure.
  EXPECT_NEAR(FO_p_R(1, Cw, L, B, 16, 13, Fatigue)(0.8, B_i, lamR, theta, T_LC, 7), wlR2, 1e-9);
  EXPECT_NEAR(FO_p_R(1, Cw, L, B, 16, 13, Yield)(0.8, B_i, lamR, theta, T_LC, 7), wlR2 - rhoG, 1e-9);
  // Without a draught there is no wave pressure, even for a point that would otherwise get a
  // waterline value.
  EXPECT_EQ(FO_p_R(1, Cw, L, B, 16, 13, Yield)(0.8, B_i, lamR, theta, 0, 4), 0.0);
}

// g_P of the pitch formula, by hand.
double gP(double f_nl, double y, double z, double lambda)
{
  // Both terms use absolute values, so the side of the ship must be handled apart from this
  // formula. At y = 8, z = 6 with f_nl = 0.65 and lambda = 120 the bracket is 1.5 + 1 = 2.5 and
  // the result about 70.4.
  return 4.5 * f_nl * Cw * std::sqrt((lambda + L - 125) / L) * (3 * std::fabs(2 * y) / B + 2 * std::fabs(z) / T_LC);
}

TEST(SeaPressureFormulas, pitchWeatherAndLeeSides)
{
  const double lamP = 120;
  const FO_p_P1 p1(1, Cw, L, B, 8, 6, Yield);
  EXPECT_NEAR(p1(0.65, B_i, lamP, T_LC, 8), gP(0.65, 8, 6, lamP), 1e-9);
  // A lee-side point gets one third of the weather-side pressure.
  EXPECT_NEAR(p1(0.65, B_i, lamP, T_LC, 9), p1(0.65, B_i, lamP, T_LC, 8) / 3, 1e-9);
  // Load case 9 with y = -8 gives the full value: the weather side is decided by the load case
  // together with the sign of y, not by either alone.
  EXPECT_NEAR(FO_p_P1(1, Cw, L, B, -8, 6, Yield)(0.65, B_i, lamP, T_LC, 9), gP(0.65, 8, 6, lamP), 1e-9);
  // Above the waterline: the waterline value, less the head in yielding.
  const double wl = gP(0.65, 16, T_LC, lamP);
  EXPECT_NEAR(FO_p_P1(1, Cw, L, B, 16, 14, Fatigue)(0.65, B_i, lamP, T_LC, 8), wl, 1e-9);
  EXPECT_NEAR(FO_p_P1(1, Cw, L, B, 16, 14, Yield)(0.65, B_i, lamP, T_LC, 8), wl - 2 * rhoG, 1e-9);
  // The third for the lee side is taken before the head is subtracted: 140.8 / 3 less 1 m of head.
  // The other order would give a different number.
  EXPECT_NEAR(FO_p_P1(1, Cw, L, B, 16, 13, Yield)(0.65, B_i, lamP, T_LC, 9), wl / 3 - rhoG, 1e-9);
  EXPECT_EQ(p1(0.65, B_i, lamP, 0, 8), 0.0);
  // P2: suction, held by the head in yielding, nothing above the waterline.
  const FO_p_P2 p2(1, Cw, L, B, 8, 6, Fatigue);
  EXPECT_NEAR(p2(0.65, B_i, lamP, T_LC, 10), -gP(0.65, 8, 6, lamP), 1e-9);
  EXPECT_NEAR(p2(0.65, B_i, lamP, T_LC, 11), -gP(0.65, 8, 6, lamP) / 3, 1e-9);
  EXPECT_NEAR(FO_p_P2(1, Cw, L, B, 8, 11, Yield)(0.65, B_i, lamP, T_LC, 10), std::max(-gP(0.65, 8, 11, lamP), -rhoG), 1e-9);
  EXPECT_EQ(FO_p_P2(1, Cw, L, B, 8, 14, Yield)(0.65, B_i, lamP, T_LC, 10), 0.0);
  // Above the waterline P2 in fatigue goes on with the point's own y and z, 8 and 14, whereas P1
  // changes to the value at the side and the waterline.
  EXPECT_NEAR(FO_p_P2(1, Cw, L, B, 8, 14, Fatigue)(0.65, B_i, lamP, T_LC, 10), -gP(0.65, 8, 14, lamP), 1e-9);
}

TEST(SeaPressureFormulas, exposedDeck)
{
  // The four wave lengths differ from each other, so a load case that picked up the wrong one
  // would miss its expected value. The deck at z = 18 is 6 m above the waterline.
  const double theta = 20, lamH = 240, lamF = 200, lamR = 270, lamP = 120, zDeck = 18;
  // L = 90 m at x/L = 0.5: 14.9 + 0.195 * 90 for head and following seas in yielding.
  const FO_p_D small(1, 7.0, 90, C_B, 20, 6, 45, 5, 9, Yield);
  for (int lc = 0; lc < 4; ++lc)
    EXPECT_NEAR(small(0.9, 20, lamH, lamF, lamR, lamP, theta, 6, lc), 32.45, 1e-9) << lc;
  // The fore part of the short ship and of a long one.
  EXPECT_NEAR(FO_p_D(1, 7.0, 90, C_B, 20, 6, 81, 5, 9, Yield)(0.9, 20, lamH, lamF, lamR, lamP, theta, 6, 0),
              (5 * 0.9 - 2) * 10 + 12.2 + 3.6 * 0.9, 1e-9);
  const FO_p_D deck(1, Cw, L, C_B, B, T_S, 180, 10, zDeck, Yield);
  // At x / L = 0.9 the expected value is 34.3 + 0.6 * 50.4 = 64.54; at midship, in the next check,
  // only the base value of 34.3 is left.
  EXPECT_NEAR(deck(0.9, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 1), 34.3 + (3.6 - 3) * (14.8 + 0.356 * 100), 1e-9);
  EXPECT_NEAR(FO_p_D(1, Cw, L, C_B, B, T_S, X, 10, zDeck, Yield)(0.9, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 2), 34.3, 1e-12);
  // Roll and pitch cases: 0.4 times the wave pressure at the deck point.
  EXPECT_NEAR(deck(0.8, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 4),
              0.4 * FO_p_R(1, Cw, L, B, 10, zDeck, Yield)(0.8, B_i, lamR, theta, T_LC, 4), 1e-12);
  EXPECT_NEAR(deck(0.65, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 9),
              0.4 * FO_p_P1(1, Cw, L, B, 10, zDeck, Yield)(0.65, B_i, lamP, T_LC, 9), 1e-12);
  // In yielding P2 gives nothing above the waterline, so the expected value is 0 here and the deck
  // formula must not add a minimum of its own.
  EXPECT_NEAR(deck(0.65, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 11),
              0.4 * FO_p_P2(1, Cw, L, B, 10, zDeck, Yield)(0.65, B_i, lamP, T_LC, 11), 1e-12);
  // Fatigue: the wave pressures of the head and following seas at the deck point.
  const FO_p_D deckFat(0.5, Cw, L, C_B, B, T_S, 180, 10, zDeck, Fatigue);
  EXPECT_NEAR(deckFat(1, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 0),
              FO_p_H(0.5, Cw, L, C_B, B, T_S, 180, 10, zDeck, Fatigue, true)(1, B_i, lamH, T_LC), 1e-12);
  // Fatigue uses the wave pressure without the factor of 0.4. As the deck is above the waterline,
  // that is the waterline value at y = 16 with the wave length of the following sea, negative for
  // F1 and positive for F2.
  EXPECT_NEAR(deckFat(1, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 2), -hf(0.5, 1, 16, T_LC, T_LC, lamF), 1e-9);
  EXPECT_NEAR(deckFat(1, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 3), hf(0.5, 1, 16, T_LC, T_LC, lamF), 1e-9);
  EXPECT_EQ(thrownText([&] { deck(1, B_i, lamH, lamF, lamR, lamP, theta, T_LC, 12); }), "Alarm: Invalid Load Case found in p_D calculation");
  EXPECT_EQ(thrownText([&] { deck(1, B_i, lamH, lamF, lamR, lamP, theta, T_LC, -1); }), "Alarm: Invalid Load Case found in p_D calculation");
}

TEST(SeaPressureFormulas, everyRejectionText)
{
  // Each entry spoils one argument and leaves the others valid, so the text shows which check
  // answered. An entry without a second pair of brackets must fail in the constructor already. H,
  // F1 and F2 report in the name of k_p or p_HF, because they pass their arguments on to those
  // formulas; changing a text there changes it for them too.
  const std::vector<Rejection> cases = {
    {[] { FO_C(0); }, "L is found <= 0.0 in C calculation"},
    {[] { FO_k_l(0, B, L); }, "C_B is found <= 0.0 in k_l calculation"},
    {[] { FO_k_l(C_B, 0, L); }, "B is found <= 0.0 in k_l calculation"},
    {[] { FO_k_l(C_B, B, 0); }, "L is found <= 0.0 in k_l calculation"},
    {[] { FO_k_p(T_S, L, X, 4); }, "Not a valid Analysis Type in k_p calculation"},
    {[] { FO_k_p(T_S, L, X, 0); }, "Not a valid Analysis Type in k_p calculation"},
    {[] { FO_k_p(0, L, X, Yield); }, "T is found <= 0.0 in k_p calculation"},
    {[] { FO_k_p(T_S, 0, X, Yield); }, "L is found <= 0.0 in k_p calculation"},
    {[] { FO_k_p(T_S, L, -1, Yield); }, "x is found < 0.0 in k_p calculation"},
    {[] { FO_lambda_F(T_S, 0); }, "L is found <= 0.0 in lambda_F calculation"},
    {[] { FO_lambda_F(0, L); }, "T is found <= 0.0 in lambda_F calculation"},
    {[] { FO_lambda_P(T_S, 0); }, "L is found <= 0.0 in lambda_P calculation"},
    {[] { FO_lambda_P(0, L); }, "T is found <= 0.0 in lambda_P calculation"},
    {[] { FO_p_HF(0, Cw, L, 0, 0); }, "f_p is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_HF(1, 0, L, 0, 0); }, "C is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_HF(1, Cw, 0, 0, 0); }, "L is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_HF(1, Cw, L, 0, 0)(0, B_i, Lam, T_LC); }, "f_nl is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_HF(1, Cw, L, 0, 0)(1, -1, Lam, T_LC); }, "B_i is found <  0.0 in p_HF calculation"},
    {[] { FO_p_HF(1, Cw, L, 0, 0)(1, B_i, 0, T_LC); }, "lambda is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_H(1, Cw, L, C_B, B, T_S, X, 0, 0, 5, true); }, "Not a valid Analysis Type in k_p calculation"},
    {[] { FO_p_H(1, Cw, L, C_B, B, T_S, X, 0, 0, Yield, true)(0.9, -1, Lam, T_LC); }, "B_i is found <  0.0 in p_HF calculation"},
    {[] { FO_p_F1(0, Cw, L, 0, 0, Yield)(0.9, B_i, Lam, T_LC); }, "f_p is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_F2(1, Cw, L, 0, 0, Yield)(0.9, B_i, 0, T_LC); }, "lambda is found <= 0.0 in p_HF calculation"},
    {[] { FO_p_R(0, Cw, L, B, 0, 0, Yield); }, "f_p is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, 0, L, B, 0, 0, Yield); }, "C is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, 0, B, 0, 0, Yield); }, "L is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, 0, 0, 0, Yield); }, "B is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(0, B_i, Lam, 20, T_LC, 4); }, "f_nl is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, -1, Lam, 20, T_LC, 4); }, "B_i is found <  0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, B_i, 0, 20, T_LC, 4); }, "lambda is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, B_i, Lam, 0, T_LC, 4); }, "theta is found <= 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, B_i, Lam, 20, T_LC, 3); }, "Alarm: Wrong Loading Condition in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, B_i, Lam, 20, T_LC, 8); }, "Alarm: Wrong Loading Condition in p_R calculation"},
    // The lee waterline value is positive when there is no breadth to heel
    // over; a roll angle past half a turn turns the weather one negative.
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, 0, Lam, 20, T_LC, 4); }, "Alarm: p_R_WL_LE is found > 0.0 in p_R calculation"},
    {[] { FO_p_R(1, Cw, L, B, 0, 0, Yield)(1, B_i, Lam, 270, T_LC, 4); }, "Alarm: p_R_WL_WE is found < 0.0 in p_R calculation"},
    {[] { FO_p_P1(0, Cw, L, B, 0, 0, Yield); }, "f_p is found <= 0.0 in p_P calculation"},
    {[] { FO_p_P1(1, 0, L, B, 0, 0, Yield); }, "C is found <= 0.0 in p_P calculation"},
    {[] { FO_p_P1(1, Cw, 0, B, 0, 0, Yield); }, "L is found <= 0.0 in p_P calculation"},
    {[] { FO_p_P1(1, Cw, L, 0, 0, 0, Yield); }, "B is found <= 0.0 in p_P calculation"},
    {[] { FO_p_P1(1, Cw, L, B, 0, 0, Yield)(0, B_i, Lam, T_LC, 8); }, "f_nl is found <= 0.0 in p_P calculation"},
    {[] { FO_p_P1(1, Cw, L, B, 0, 0, Yield)(1, B_i, 0, T_LC, 8); }, "lambda is found <= 0.0 in p_P1 calculation"},
    {[] { FO_p_P1(1, Cw, L, B, 0, 0, Yield)(1, B_i, Lam, T_LC, 10); }, "wrong load cases in p_P1 calculation"},
    {[] { FO_p_P2(0, Cw, L, B, 0, 0, Yield); }, "f_p is found <= 0.0 in p_P2 calculation"},
    {[] { FO_p_P2(1, 0, L, B, 0, 0, Yield); }, "C is found <= 0.0 in p_P2 calculation"},
    {[] { FO_p_P2(1, Cw, 0, B, 0, 0, Yield); }, "L is found <= 0.0 in p_P2 calculation"},
    {[] { FO_p_P2(1, Cw, L, 0, 0, 0, Yield); }, "B is found <= 0.0 in p_P2 calculation"},
    {[] { FO_p_P2(1, Cw, L, B, 0, 0, Yield)(0, B_i, Lam, T_LC, 10); }, "f_nl is found <= 0.0 in p_P2 calculation"},
    {[] { FO_p_P2(1, Cw, L, B, 0, 0, Yield)(1, B_i, 0, T_LC, 10); }, "lambda is found <= 0.0 in p_P2 calculation"},
    {[] { FO_p_P2(1, Cw, L, B, 0, 0, Yield)(1, B_i, Lam, T_LC, 9); }, "Wrong load cases in p_P2 calculation"},
    {[] { FO_p_D(1, Cw, 0, C_B, B, T_S, X, 0, 0, Yield); }, "Alarm: L is found <= 0.0 in p_D calculation"},
    {[] { FO_p_D(1, Cw, L, C_B, 0, T_S, X, 0, 0, Yield); }, "Alarm: B is found <= 0.0 in p_D calculation"},
    {[] { FO_p_D(1, Cw, L, C_B, B, T_S, -1, 0, 0, Yield); }, "Alarm: x is found < 0.0 in p_D calculation"},
  };
  // An entry that throws nothing yields an empty text and fails the comparison, and the loop still
  // goes on to the remaining entries.
  for (const Rejection& c : cases)
    EXPECT_EQ(thrownText(c.run), c.text);
}

TEST(SeaPressureFormulas, noTrapOnZeroBreadthDraughtOrWaveRoot)
{
  // The traps must be set before the formulas run. A division by zero or an invalid root then
  // stops at the operation itself, even if a later branch would have thrown its result away.
  TrapScope traps;
  // The inputs aim at the divisors B_i and T_LC, set to 0 singly or together, and at negative wave
  // roots, such as 10 + 100 - 125 = -15 for roll and 10 + 40 - 125 = -75 for pitch. The others
  // take ends of the ship, the centre line and a length beyond 350.
  const std::vector<std::function<double()>> runs = {
    [] { return FO_p_H(1, Cw, L, C_B, B, T_S, X, 0, 0, Yield, true)(0.9, 0, Lam, 0); },
    [] { return FO_p_H(1, Cw, L, C_B, B, T_S, X, 0, 5, Yield, false)(0.9, 0, Lam, 0); },
    [] { return FO_p_H(0.5, Cw, L, C_B, B, T_S, L, 0, 5, Fatigue, false)(1, 0, Lam, 0); },
    [] { return FO_p_F1(1, Cw, L, 0, 0, Yield)(0.9, 0, Lam, 0); },
    [] { return FO_p_F2(1, Cw, L, 0, 3, Yield)(0.9, 0, Lam, 0); },
    [] { return FO_p_R(1, Cw, L, B, 0, 3, Yield)(0.8, 0, Lam, 10, 0, 5); },
    [] { return FO_p_R(1, Cw, 100, B, 16, 3, Yield)(0.8, B_i, 10, 10, 2, 7); },
    [] { return FO_p_R(1, Cw, L, B, 0, 3, Yield)(0.8, B_i, Lam, 10, 2, 6); },
    [] { return FO_p_P1(1, Cw, L, B, 0, 3, Yield)(0.65, 0, Lam, 0, 9); },
    [] { return FO_p_P2(1, Cw, L, B, 0, 0, Yield)(0.65, 0, Lam, 0, 11); },
    [] { return FO_p_P1(1, Cw, 40, B, 0, 3, Yield)(0.65, B_i, 10, T_LC, 8); },
    [] { return FO_p_D(1, Cw, L, C_B, B, T_S, 0, 0, 20, Yield)(0.65, B_i, Lam, Lam, Lam, Lam, 10, T_LC, 10); },
    [] { return FO_k_p(T_S, L, L, Yield)(0); },
    [] { return FO_k_l(C_B, B, L)(X, 0); },
    [] { return FO_C(500)(); },
  };
  for (const auto& run : runs)
    EXPECT_TRUE(std::isfinite(run()));
}
} // namespace
