// The rule formulas of the hull-girder loads: wave coefficient, distribution
// factors, wave moments and shear forces, still-water distributions, and
// every rejection text.

#include "FO_C.h"
#include "FO_F_M.h"
#include "FO_F_Q.h"
#include "FO_M_S4_Distribution.h"
#include "FO_M_SW_H.h"
#include "FO_M_SW_Rule_Distribution.h"
#include "FO_M_WH.h"
#include "FO_M_WV_H.h"
#include "FO_M_WV_S.h"
#include "FO_Q_WV.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Checks each formula object of the hull-girder loads alone, without a ship model. A formula takes
// its ship constants in the constructor and the position, factor or moment in its call operator,
// and either of the two may refuse an input. Expected values are closed forms written out again
// here, fixed numbers worked beforehand, or the whole text of the exception. The tests share no
// state, so their order is free; where one formula feeds another, as C feeds the wave moments, the
// value is handed over as a plain number.
TEST(HullGirderLoadFormulas, WaveCoefficientFollowsThePublishedRule)
{
  // Lengths below 300 follow 10.75 - ((300 - L) / 100)^1.5; 299.9 lies just under the plateau.
  for (double L : {90.0, 150.0, 217.0, 299.9})
    EXPECT_NEAR(FO_C(L)(), iacsC(L), 1e-12) << L;
  EXPECT_NEAR(FO_C(90.0)(), 10.75 - std::pow(2.1, 1.5), 1e-12);
  // (300 - 217) / 100 = 0.83 and 0.83^1.5 = 0.75617, which leaves 9.99383.
  EXPECT_NEAR(FO_C(217.0)(), 9.993834, 1e-6);
  // From 300 to 350 the coefficient is the constant itself, so exact equality is asked for.
  EXPECT_EQ(FO_C(300.0)(), 10.75);
  EXPECT_EQ(FO_C(349.9)(), 10.75);
  // Past 350 the coefficient falls again: ((500 - 350) / 150)^1.5 = 1, hence 10.75 - 1.
  EXPECT_NEAR(FO_C(500.0)(), 9.75, 1e-12);
}

TEST(HullGirderLoadFormulas, MomentFactorAlongTheShip)
{
  const FO_F_M F_M(200.0);
  struct Case { double x, F; };
  // With L = 200 the factor rises to 1 at 80, stays there up to 130 and then falls: at 170 it is
  // 2.86 * (1 - 0.85) = 0.429. A position past the end, such as 250, gives 0 and no exception.
  for (const Case& c : {Case{0.0, 0.0}, Case{40.0, 0.5}, Case{80.0, 1.0}, Case{100.0, 1.0}, Case{130.0, 1.0},
                        Case{170.0, 2.86 * 0.15}, Case{200.0, 0.0}, Case{250.0, 0.0}})
    EXPECT_NEAR(F_M(c.x), c.F, 1e-12) << c.x;
}

TEST(HullGirderLoadFormulas, ShearFactorsPositiveAndNegative)
{
  const double C_B = 0.8, L = 100.0;
  // Ratio of the hogging to the sagging wave moment coefficient; for C_B = 0.8 it is 152 / 165 =
  // 0.9212.
  const double m = 190.0 * C_B / (110.0 * (C_B + 0.7));
  const FO_F_Q F_Q(L, C_B);
  struct Case { double x, pos, neg; };
  // L = 100 makes x a percentage of the length. At x = 35 the positive factor is (9.2 * 0.9212 -
  // 7) * (0.40 - 0.35) + 0.7 = 0.774. The ratio m scales the positive factor in the aft part and
  // the negative one in the forward part.
  for (const Case& c : {Case{10.0, 0.46 * m, 0.46}, Case{25.0, 0.92 * m, 0.92}, Case{35.0, (9.2 * m - 7.0) * 0.05 + 0.7, 2.2 * 0.05 + 0.7},
                        Case{50.0, 0.7, 0.7}, Case{65.0, 3.0 * 0.05 + 0.7, (10.0 * m - 7.0) * 0.05 + 0.7},
                        Case{80.0, 1.0, m}, Case{90.0, 6.67 * 0.1, 6.67 * m * 0.1}, Case{120.0, 0.0, 0.0}}) {
    EXPECT_NEAR(F_Q(c.x, true), c.pos, 1e-12) << c.x;
    // The negative factor comes back as a magnitude too; the flag only selects the curve.
    EXPECT_NEAR(F_Q(c.x, false), c.neg, 1e-12) << c.x;
  }
}

// Continuous up to the rounding of the published coefficients (2.86 and 6.67).
TEST(HullGirderLoadFormulas, FactorsAreContinuousAtTheirBounds)
{
  const double L = 100.0;
  const FO_F_M F_M(L);
  const FO_F_Q F_Q(L, 0.8);
  const double eps = 1e-9;
  // At 0.65 L the falling branch starts at 2.86 * 0.35 = 1.001 against the plateau's 1, a step of
  // 0.001 that the tolerance of 2e-3 has to admit.
  for (double b : {40.0, 65.0})
    EXPECT_NEAR(F_M(b - eps), F_M(b + eps), 2e-3) << b;
  // At 0.85 L the step is smaller, 6.67 * 0.15 = 1.0005 against 1.
  for (double b : {20.0, 30.0, 40.0, 60.0, 70.0, 85.0})
    for (bool positive : {true, false})
      EXPECT_NEAR(F_Q(b - eps, positive), F_Q(b + eps, positive), 2e-3) << b << positive;
}

TEST(HullGirderLoadFormulas, WaveMomentsAndShearForceAsPublished)
{
  // C comes from the test's own helper, so an error in FO_C cannot hide one in the moments.
  const double L = 217.0, B = 32.26, C_B = 0.86, C = iacsC(L);
  for (double f_p : {1.0, 0.5}) {
    EXPECT_NEAR(FO_M_WV_H(f_p, C, L, B, C_B)(1.0), 190.0 * f_p * C * L * L * B * C_B * 1e-3, 1e-6);
    // The sagging formula is stated with its sign; the object gives its magnitude.
    EXPECT_NEAR(-FO_M_WV_S(f_p, C, L, B, C_B)(1.0), -110.0 * f_p * C * L * L * B * (C_B + 0.7) * 1e-3, 1e-6);
  }
  EXPECT_NEAR(FO_M_WV_H(1.0, C, L, B, C_B)(1.0), 2480664.40, 0.01);
  // Half the distribution factor must give half the moment: 1302576.5.
  EXPECT_NEAR(FO_M_WV_S(1.0, C, L, B, C_B)(0.5), 0.5 * 2605153.07, 0.01);
  EXPECT_NEAR(FO_Q_WV(1.0, C, L, B, C_B)(0.7), 22919.235, 1e-3);
  // (0.3 + 217 / 2000) * C * L^2 * 14.2 * C_B, with 0.4085 as the bracket.
  EXPECT_NEAR(FO_M_WH(1.0, C, L, C_B)(1.0, 14.2), 2347634.35, 0.01);
  // The hogging wave moment is taken off a total of 175 * C * L^2 * B * (C_B + 0.7) * 1e-3:
  // 4144561.7 - 2480664.4 = 1663897.3.
  EXPECT_NEAR(FO_M_SW_H(C, L, B, C_B)(2480664.4045803), 1663897.2995, 1e-3);
}

TEST(HullGirderLoadFormulas, StillWaterDistributions)
{
  const FO_M_SW_Rule_Distribution D(100.0);
  struct Case { double x, f; };
  // From 0.2 at either end the factor rises linearly to 1 at 0.3 L; at x = 15 it is 0.2 + 0.8 / 2
  // = 0.6.
  for (const Case& c : {Case{0.0, 0.2}, Case{15.0, 0.6}, Case{30.0, 1.0}, Case{50.0, 1.0}, Case{70.0, 1.0}, Case{85.0, 0.6}, Case{100.0, 0.2}})
    EXPECT_NEAR(D(c.x, 1000.0), 1000.0 * c.f, 1e-9) << c.x;

  // Both moments go in as magnitudes and the result carries the sign: 0.399 * 1000 at 0.15 L, -0.7
  // * 2000 amidships. In these rows f is the moment itself, no longer a factor.
  const FO_M_S4_Distribution S4(100.0, 1000.0, 2000.0);
  for (const Case& c : {Case{0.0, 0.0}, Case{15.0, 399.0}, Case{30.0, 0.0}, Case{40.0, -700.0}, Case{50.0, -1400.0},
                        Case{60.0, -700.0}, Case{70.0, 0.0}, Case{85.0, 399.0}, Case{100.0, 0.0}})
    EXPECT_NEAR(S4(c.x), c.f, 1e-9) << c.x;
}

TEST(HullGirderLoadFormulas, EveryRejectionText)
{
  // A constexpr local can be read by the lambdas below without a capture.
  constexpr double C = 9.0;
  struct Case { std::function<void()> f; const char* text; };
  // Rows with a second pair of brackets build a valid object first, so the text comes from the
  // call operator. Both still-water distributions refuse an x past L, where F_M and F_Q return 0.
  const Case cases[] = {
    {[] { FO_C(0.0); }, "L is found <= 0.0 in C calculation"},
    {[] { FO_F_M(0.0); }, "L is found <= 0.0 in F_M calculation"},
    {[] { FO_F_M(100.0)(-1.0); }, "x is found < 0.0 in F_M calculation"},
    {[] { FO_F_Q(-1.0, 0.8); }, "L   is found <= 0.0 in F_Q calculation"},
    {[] { FO_F_Q(100.0, 0.0); }, "C_B is found <= 0.0 in F_Q calculation"},
    {[] { FO_F_Q(100.0, 0.8)(-1.0, true); }, "x is found < 0.0 in F_Q calculation"},
    {[] { FO_M_WV_H(0.0, C, 1, 1, 1); }, "f_p is found <= 0.0 in M_WV_H calculation"},
    {[] { FO_M_WV_H(1, 0.0, 1, 1, 1); }, "C   is found <= 0.0 in M_WV_H calculation"},
    {[] { FO_M_WV_H(1, C, 0.0, 1, 1); }, "L   is found <= 0.0 in M_WV_H calculation"},
    {[] { FO_M_WV_H(1, C, 1, 0.0, 1); }, "B   is found <= 0.0 in M_WV_H calculation"},
    {[] { FO_M_WV_H(1, C, 1, 1, 0.0); }, "C_B is found <= 0.0 in M_WV_H calculation"},
    {[] { FO_M_WV_H(1, C, 1, 1, 1)(-0.1); }, "F_M is found < 0.0 in M_WV_H calculation"},
    {[] { FO_M_WV_S(1, C, 1, -2.0, 1); }, "B   is found <= 0.0 in M_WV_S calculation"},
    {[] { FO_M_WV_S(1, C, 1, 1, 1)(-0.1); }, "F_M is found < 0.0 in M_WV_S calculation"},
    {[] { FO_Q_WV(1, C, 0.0, 1, 1); }, "L   is found <= 0.0 in Q_WV calculation"},
    {[] { FO_Q_WV(1, C, 1, 1, 1)(-0.1); }, "F_Q is found < 0.0 in Q_WV calculation"},
    {[] { FO_M_WH(0.0, C, 1, 1); }, "f_p is found <= 0.0 in M_WH calculation"},
    {[] { FO_M_WH(1, C, 1, 0.0); }, "C_B is found <= 0.0 in M_WH calculation"},
    {[] { FO_M_WH(1, C, 1, 1)(-0.1, 1.0); }, "F_M is found < 0.0 in M_WH calculation"},
    {[] { FO_M_WH(1, C, 1, 1)(1.0, -0.1); }, "T_LC is found < 0.0 in M_WH calculation"},
    {[] { FO_M_SW_H(0.0, 1, 1, 1); }, "C   is found <= 0.0 in M_SW_H calculation"},
    {[] { FO_M_SW_H(C, 1, 1, 1)(-1.0); }, "M_WV is found < 0.0 in M_SW calculation"},
    {[] { FO_M_SW_Rule_Distribution(0.0); }, "L is found <= 0.0 in M_SW_Rule_Distribution calculation"},
    {[] { FO_M_SW_Rule_Distribution(100.0)(100.1, 1.0); }, "x is out of range in FO_M_SW_Rule_Distribution calculation"},
    {[] { FO_M_SW_Rule_Distribution(100.0)(-0.1, 1.0); }, "x is out of range in FO_M_SW_Rule_Distribution calculation"},
    {[] { FO_M_S4_Distribution(0.0, 1, 1); }, "L is found <= 0.0 in FO_M_S4_Distribution calculation"},
    {[] { FO_M_S4_Distribution(100.0, -1, 1); }, "M_SW_H is found < 0.0 in FO_M_S4_Distribution calculation"},
    {[] { FO_M_S4_Distribution(100.0, 1, -1); }, "M_SW_S is found < 0.0 in FO_M_S4_Distribution calculation"},
    {[] { FO_M_S4_Distribution(100.0, 1, 1)(101.0); }, "x is out of range in FO_M_S4_Distribution calculation"},
  };
  // Whole texts are compared, including the blanks that pad the shorter names.
  for (const Case& c : cases)
    EXPECT_EQ(thrownText(c.f), c.text);
}
