// Internal pressures of liquids, dry bulk cargo and flooding water, and the
// inputs of the fatigue stress factor.

#include "FO_K_S.h"
#include "FO_p_BW.h"
#include "FO_p_CW.h"
#include "FO_p_WF.h"
#include "SM_GeomYZ.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Checks the pressures of liquids, dry bulk cargo and flooding water at one point, and the input
// checks of the fatigue stress factor. The pressure formulas take the geometry of the point in the
// constructor and the cargo, load case and accelerations in the call operator. Small whole numbers
// are used for geometry and accelerations, so that each expected value can be read as a density
// times a sum of inertia terms. Load cases are plain indices from 0 to 11, and the two cargo
// families treat an index beyond them differently.
constexpr double eps = 1e-9;

// One load case index and the pressure expected for it.
struct CaseValue
{
  int loadCase;
  double expected;
};
} // namespace

TEST(FO_p_BW, ValueOfEveryKindOfLoadCase)
{
  // l' 15, highest point (5, 12), a = (1, 2, 3), tank top 10, point (2, 4).
  const FO_p_BW p(2.0, 10.0, 4.0);
  // Cases 0 and 1 add or subtract a_x * l' = 15 and take the head up to the tank top, 3 * (10 - 4)
  // = 18. Cases 2 and 3 give nothing. From 4 on, the highest point is the reference: 2 * (2 - 5) =
  // -6 across and 3 * (12 - 4) = 24 upwards.
  const CaseValue cases[] = {{0, 1.025 * (15 + 18)}, {1, 1.025 * (-15 + 18)}, {2, 0.0}, {3, 0.0},
                             {4, 1.025 * (-6 + 24)}, {7, 1.025 * (-6 + 24)},  {11, 1.025 * (-6 + 24)}};
  for (const CaseValue& c : cases)
    EXPECT_NEAR(p(1.025, 15.0, 5.0, 12.0, c.loadCase, 1.0, 2.0, 3.0), c.expected, eps) << "load case " << c.loadCase;
  // Above the tank top the head is nothing, and l' counts by its size.
  EXPECT_NEAR(FO_p_BW(2.0, 10.0, 11.0)(1.0, -15.0, 5.0, 12.0, 0, 1.0, 2.0, 3.0), 15.0, eps);
}

TEST(FO_p_BW, RefusesNegativeDensityAndUnknownLoadCase)
{
  // Zero density is allowed and gives no pressure; a load case of 12 is refused.
  const FO_p_BW p(2.0, 10.0, 4.0);
  EXPECT_EQ(thrownText([&] { p(-0.1, 15, 5, 12, 0, 1, 2, 3); }), "rho_L is found < 0.0 in p_BW calculation");
  EXPECT_EQ(thrownText([&] { p(1.0, 15, 5, 12, 12, 1, 2, 3); }), "Invalid Load Case in p_BW calculation");
  EXPECT_EQ(p(0.0, 15, 5, 12, 4, 1, 2, 3), 0.0);
}

TEST(FO_p_CW_FullHold, ValueOfEveryKindOfLoadCase)
{
  // Vertical wall, point (3, 2), bottom 1, h_C 10: a cargo head of 9 m.
  const FO_p_CW_FullHold p(0.0, 3.0, 2.0, 1.0);
  // The vertical part is 3 * (1 + 10 - 2) = 27. Cases 0 and 1 add or subtract 0.25 * 1 * 20 = 5,
  // the transverse ones add 0.25 * 2 * (3 - 1) = 1. Case 12 returns 0 here and does not throw as
  // FO_p_BW does.
  const CaseValue cases[] = {{0, 0.9 * (27 + 5)}, {1, 0.9 * (27 - 5)}, {2, 0.0}, {3, 0.0}, {5, 0.9 * (27 + 1)},
                             {10, 0.9 * (27 + 1)}, {12, 0.0}};
  for (const CaseValue& c : cases)
    EXPECT_NEAR(p(30.0, 0.9, 10.0, 20.0, 1.0, c.loadCase, 1.0, 2.0, 3.0), c.expected, eps) << "load case " << c.loadCase;
}

// The wall angle is 0 for a vertical wall, where the whole cargo head counts, and Pi / 2 for a
// horizontal one, where it is cut to 1 - sin psi.
TEST(FO_p_CW_FullHold, WallAngleAndCargoHead)
{
  // A horizontal wall: K_C = 1 - sin 30 deg = 0.5.
  EXPECT_NEAR(FO_p_CW_FullHold(SM_GeomYZ::Pi / 2, 3, 2, 1)(30, 0.9, 10, 20, 1, 0, 1, 2, 3), 0.9 * (0.5 * 27 + 5), eps);
  // Beyond 90.5 degrees the cargo does not press on the wall; the partial
  // hold still counts it up to 91 degrees.
  const double alpha = 1.585;
  // 1.585 rad is 90.8 degrees, between the two limits: the full hold keeps only its inertia term,
  // 0.9 * 5 = 4.5.
  EXPECT_NEAR(FO_p_CW_FullHold(alpha, 3, 2, 1)(30, 0.9, 10, 20, 1, 0, 1, 2, 3), 0.9 * 5, eps);
  // Still roughly half of the 11.33 m head of the next test, hence above 5.
  EXPECT_GT(FO_p_CW_PartialHold(alpha, 0, 1, 1)(30, 1, 20, 5, 4000, 10, 20, 0, 0, 0, 0, 0, 1), 5.0);
  // 1.59 rad is 91.1 degrees, past the partial hold's limit, and with no horizontal acceleration
  // nothing is left.
  EXPECT_NEAR(FO_p_CW_PartialHold(1.59, 0, 1, 1)(30, 1, 20, 5, 4000, 10, 20, 0, 0, 0, 0, 0, 1), 0.0, eps);
  // A point above the cargo surface.
  EXPECT_NEAR(FO_p_CW_FullHold(0, 3, 12, 1)(30, 0.9, 10, 20, 1, 0, 1, 2, 3), 0.9 * 5, eps);
}

TEST(FO_p_CW_PartialHold, CargoSurfaceFollowsTheAngleOfRepose)
{
  // B_H 20, b_IB 10, h_HPL 5, bottom 1, M 4000 t, rho_C 1, l_H 20, psi 30:
  // h_1 = 10 - 3 - 0.1875 * 20 * tan 15 deg + 4.
  struct
  {
    // 4000 / (1 * 20 * 20) = 10 opens the sum, which gives h_1 = 9.995. The surface is flat up to
    // b_IB / 2 = 5 from the centre line and slopes at psi / 2 out to B_H / 2 = 10: at y = 8 it
    // stands (10 - 8) * tan 15 deg = 0.536 higher than h_1, at the centre 1.340 higher. Beyond 10,
    // h_1 alone remains.
    double y, expected;
  } cases[] = {{0.0, 11.334936490538905}, {-5.0, 11.334936490538905}, {8.0, 10.531088913245535},
               {-12.0, 9.99519052838329}};
  for (const auto& c : cases) {
    // A vertical wall, the point on the bottom, unit density and unit vertical acceleration make
    // the pressure equal to the head.
    const FO_p_CW_PartialHold p(0.0, c.y, 1.0, 1.0);
    EXPECT_NEAR(p(30, 1.0, 20, 5, 4000, 10, 20, 0, 0, 0, 0, 0, 1.0), c.expected, 1e-9) << "y " << c.y;
  }
  // No cargo: nothing, before any division by the density.
  EXPECT_EQ(FO_p_CW_PartialHold(0, 0, 1, 1)(30, 0.0, 20, 5, 4000, 10, 20, 0, 0, 0, 0, 0, 1), 0.0);
}

TEST(FO_p_CW, ChecksOfTheInputs)
{
  const FO_p_CW_FullHold full(0, 3, 2, 1);
  const FO_p_CW_PartialHold part(0, 3, 2, 1);
  // Only the three checked inputs vary.
  auto fullWith = [&](double psi, double rho, double h_C) { return thrownText([&] { full(psi, rho, h_C, 0, 0, 0, 1, 1, 1); }); };
  EXPECT_EQ(fullWith(-1, 1, 1), "psi is found < 0.0 in p_CW calculation");
  EXPECT_EQ(fullWith(90, 1, 1), "psi is found >= 90.0 in p_CW calculation");
  EXPECT_EQ(fullWith(30, -1, 1), "rho_C is found < 0.0 in p_CW calculation");
  EXPECT_EQ(fullWith(30, 1, -1), "h_C is found < 0.0 in p_CW calculation");

  struct
  {
    // Each row spoils a single input. An angle of exactly 90 degrees passes here, as the empty
    // text of the last row states, while the full hold refuses it.
    double psi, rho, B_H, h_HPL, M, b_IB, l_H;
    const char* text;
  } cases[] = {
      {-1, 1, 20, 5, 1, 1, 20, "psi is found < 0.0 in p_CW calculation"},
      {91, 1, 20, 5, 1, 1, 20, "psi is found > 90.0 in p_CW calculation"},
      {30, -1, 20, 5, 1, 1, 20, "rho_C is found < 0.0 in p_CW calculation"},
      {30, 1, 0, 5, 1, 1, 20, "B_H is found <= 0.0 in p_CW calculation"},
      {30, 1, 20, -1, 1, 1, 20, "h_HPL is found < 0.0 in p_CW calculation"},
      {30, 1, 20, 5, -1, 1, 20, "M is found < 0.0 in p_CW calculation"},
      {30, 1, 20, 5, 1, -1, 20, "b_IB is found < 0.0 in p_CW calculation"},
      {30, 1, 20, 5, 1, 1, 0, "l_H is found <= 0.0 in p_CW calculation"},
      {90, 1, 20, 5, 1, 1, 20, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(thrownText([&] { part(c.psi, c.rho, c.B_H, c.h_HPL, c.M, c.b_IB, c.l_H, 0, 0, 0, 1, 1, 1); }), c.text);
}

TEST(FO_p_WF, FloodingHeadUpToTheFreeboardDeck)
{
  // 0.6 * 1.025 * 10 * (20 - 5) = 92.25; above the deck the head stops at 0 and never turns
  // negative.
  EXPECT_NEAR(FO_p_WF(20.0, 5.0)(10.0), 0.6 * 1.025 * 10.0 * 15.0, eps);
  EXPECT_EQ(FO_p_WF(20.0, 25.0)(10.0), 0.0);
}

TEST(FO_K_S, KeepsItsInputsAndChecksThem)
{
  // Six different values, so that a swap involving the first or last input would show.
  const FO_K_S k(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(k.a, 1);
  EXPECT_EQ(k.w_b, 6);
  // The first four inputs may be zero; w_a and w_b must be above it.
  EXPECT_EQ(thrownText([] { FO_K_S(0, 0, 0, 0, 1, 1); }), "");
  EXPECT_EQ(thrownText([] { FO_K_S(-1, 0, 0, 0, 1, 1); }), "Error: a   is found <  0.0 in FO_K_S calculation");
  EXPECT_EQ(thrownText([] { FO_K_S(0, -1, 0, 0, 1, 1); }), "Error: b   is found <  0.0 in FO_K_S calculation");
  EXPECT_EQ(thrownText([] { FO_K_S(0, 0, -1, 0, 1, 1); }), "Error: b_f is found <  0.0 in FO_K_S calculation");
  EXPECT_EQ(thrownText([] { FO_K_S(0, 0, 0, -1, 1, 1); }), "Error: t_f is found <  0.0 in FO_K_S calculation");
  EXPECT_EQ(thrownText([] { FO_K_S(0, 0, 0, 0, 0, 1); }), "Error: w_a is found <= 0.0 in FO_K_S calculation");
  EXPECT_EQ(thrownText([] { FO_K_S(0, 0, 0, 0, 1, 0); }), "Error: w_b is found <= 0.0 in FO_K_S calculation");
}
