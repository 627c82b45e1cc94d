// Static pressure formulas: liquid head with air pipe and valve, flooding
// head with its minimum, dry bulk cargo in a full and a partly filled hold.

#include "FO_d_0.h"
#include "FO_p_BS.h"
#include "FO_p_CS.h"
#include "FO_p_SF.h"
#include "TestHelpers.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {
// Wall slopes go to the cargo constructors in radians, hence this factor, while the angle psi goes
// to the call operators in degrees (30.0).
constexpr double deg = 3.14159265358979323846 / 180.0;
} // namespace

// The constructor takes the point's height, the tank top's height, the air pipe height and the
// valve pressure in bar; the call takes the density. A valve setting of 0.2 bar adds 20 kN/m2.
TEST(StaticPressureFormulas, LiquidHeadWorkedValues)
{
  TrapScope traps;
  // Above the tank top with a 2 m air pipe: 1.025 * 9.81 * 1.0 = 10.06, raised to 25.
  EXPECT_DOUBLE_EQ(FO_p_BS(12.0, 10.0, 2.0, 0.0)(1.025), 25.0);
  // 8 m below the top, 0.2 bar valve: 1.025 * 9.81 * 8 + 20.
  EXPECT_NEAR(FO_p_BS(2.0, 10.0, 0.0, 0.2)(1.025), 1.025 * 9.81 * 8.0 + 20.0, 1e-9);
  // Half the air pipe head counts.
  EXPECT_NEAR(FO_p_BS(2.0, 10.0, 4.0, 0.0)(1.0), 9.81 * 10.0, 1e-9);
}

TEST(StaticPressureFormulas, FloodingHeadAndItsMinimum)
{
  TrapScope traps;
  // The head is the first height less the second, 20 - 10 = 10 m of sea water.
  EXPECT_NEAR(FO_p_SF(20.0, 10.0, 200.0)(), 1.025 * 9.81 * 10.0, 1e-9);
  // At zero depth the minimum governs: d_0 is 2.4 m for L = 200, and 9.81 * 2.4 = 23.544, without
  // the 1.025 density factor.
  EXPECT_NEAR(FO_p_SF(20.0, 20.0, 200.0)(), 23.544, 1e-9);
  // A point 5 m higher than the reference level still gets the minimum, here with d_0 = 0.02 * 100
  // = 2.0 m.
  EXPECT_NEAR(FO_p_SF(20.0, 25.0, 100.0)(), 9.81 * 2.0, 1e-9);
  // The point lies above the reference level, so d_0 is needed and its own check on L raises the
  // error.
  EXPECT_EQ(thrownText([] { FO_p_SF(20.0, 21.0, -1.0)(); }), "Alarm: L is found < 0.0 in d_0 calculation");
  // Below the freeboard deck L is not looked at.
  EXPECT_GT(FO_p_SF(20.0, 10.0, -1.0)(), 0.0);
}

// The expected values follow 0.02 * L up to L = 120 and stay at 2.4 beyond it; 119 and 120 bracket
// the change.
TEST(StaticPressureFormulas, MinimumFloodingHead)
{
  const struct
  {
    double L, d_0;
  } cases[] = {{120.0, 2.4}, {119.0, 2.38}, {300.0, 2.4}, {50.0, 1.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(FO_d_0(c.L)(), c.d_0, 1e-12) << c.L;
}

// The cargo surface lies at 10 + 2 = 12 m, so the point at 4 m carries 8 m of cargo and the one at
// 14 m none.
TEST(StaticPressureFormulas, FullHoldCargo)
{
  TrapScope traps;
  // Horizontal inner bottom: K = 1.
  EXPECT_NEAR(FO_p_CS_FullHold(0.0, 4.0, 2.0)(30.0, 1.0, 10.0), 9.81 * 8.0, 1e-9);
  // A vertical wall: K = 1 - sin(psi).
  EXPECT_NEAR(FO_p_CS_FullHold(90.0 * deg, 4.0, 2.0)(30.0, 1.0, 10.0), 0.5 * 9.81 * 8.0, 1e-9);
  // A wall facing downwards beyond 90.5 degrees gets nothing.
  EXPECT_EQ(FO_p_CS_FullHold(91.0 * deg, 4.0, 2.0)(30.0, 1.0, 10.0), 0.0);
  // Above the cargo.
  EXPECT_EQ(FO_p_CS_FullHold(0.0, 14.0, 2.0)(30.0, 1.0, 10.0), 0.0);
}

TEST(StaticPressureFormulas, PartialHoldCargoSurface)
{
  TrapScope traps;
  const double tanHalf = std::tan(15.0 * deg);
  // Mean depth is 4000 / (1.0 * 20 * 20) = 10. The space between the hoppers, mean width 15 over 4
  // m height, holds 15 * 4 / 20 = 3 of it, and the heap takes 3.75 * tanHalf. Adding the hopper
  // height 6 - 2 = 4 and the 2 m double bottom gives the surface height at the hold side.
  const double z_C = 10.0 - 3.0 - 3.75 * tanHalf + 4.0 + 2.0;
  EXPECT_NEAR(FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 20.0, 6.0, 4000.0, 10.0, 20.0, 2.0), z_C, 1e-9);
  // Zero density yields 0 instead of a division by it.
  EXPECT_EQ(FO_p_CS_PartialHold::Calc_z_C(30.0, 0.0, 20.0, 6.0, 4000.0, 10.0, 20.0, 2.0), 0.0);
  EXPECT_NO_THROW(FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 20.0, 6.0, 4000.0, 10.0, 20.0, 0.0));

  struct Case
  {
    double y;
    // Height of the cargo surface at y above z_C.
    double rise;
  };
  // The heap is flat for |y| up to 5, a quarter of the breadth, then falls to z_C at the side, y =
  // 10. At y = 8 the remaining 2 m give 2 * tanHalf; y = 12 is outside the hold and gets no rise.
  for (const Case& c : {Case{0.0, 5.0 * tanHalf}, Case{-5.0, 5.0 * tanHalf}, Case{8.0, 2.0 * tanHalf}, Case{12.0, 0.0}}) {
    const FO_p_CS_PartialHold p(0.0, c.y, 4.0, 2.0);
    EXPECT_NEAR(p(30.0, 1.0, 20.0, 6.0, 4000.0, 10.0, 20.0), 9.81 * (z_C + c.rise - 4.0), 1e-9) << "y = " << c.y;
  }
  // No cargo: nothing, and nothing is checked.
  EXPECT_EQ(FO_p_CS_PartialHold(0.0, 0.0, 4.0, 2.0)(-1.0, 0.0, 0.0, 0.0, -1.0, -1.0, 0.0), 0.0);
}

TEST(StaticPressureFormulas, RejectionTexts)
{
  struct Case
  {
    // Rows that only construct the object prove that the constructor itself rejects the value; the
    // others need the call or the static function.
    std::function<void()> f;
    const char* text;
  };
  // Each row spoils one argument, so the text identifies the check that fired. The limit for psi
  // is exclusive: 90.0 itself is refused.
  const Case cases[] = {
      {[] { FO_p_BS(0.0, 1.0, -0.1, 0.0); }, "d_AP is found < 0.0 in p_BS calculation"},
      {[] { FO_p_BS(0.0, 1.0, 0.0, -0.1); }, "P_PV is found < 0.0 in p_BS calculation"},
      {[] { FO_p_BS(0.0, 1.0, 0.0, 0.0)(-1.0); }, "rho_L is found < 0.0 in p_BS calculation"},
      {[] { FO_p_CS_FullHold(0.0, 0.0, 0.0)(-1.0, 1.0, 1.0); }, "psi is found < 0.0 in p_CS calculation"},
      {[] { FO_p_CS_FullHold(0.0, 0.0, 0.0)(90.0, 1.0, 1.0); }, "psi is found >= 90.0 in p_CS calculation"},
      {[] { FO_p_CS_FullHold(0.0, 0.0, 0.0)(30.0, -1.0, 1.0); }, "rho_C is found < 0.0 in p_CS calculation"},
      {[] { FO_p_CS_FullHold(0.0, 0.0, 0.0)(30.0, 1.0, -1.0); }, "h_C is found < 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 0.0, 6.0, 1.0, 1.0, 1.0, 1.0); }, "B_H is found <= 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 1.0, 0.0, 1.0, 1.0, 1.0, 1.0); },
       "h_HT (height of hopper tank from BL) is found <= 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 1.0, 6.0, -1.0, 1.0, 1.0, 1.0); }, "M is found < 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 1.0, 6.0, 1.0, -1.0, 1.0, 1.0); }, "b_IB is found < 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 1.0, 6.0, 1.0, 1.0, 0.0, 1.0); }, "l_H is found <= 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold::Calc_z_C(30.0, 1.0, 1.0, 6.0, 1.0, 1.0, 1.0, -1.0); }, "h_DB is found <= 0.0 in p_CS calculation"},
      {[] { FO_p_CS_PartialHold(0.0, 0.0, 0.0, 0.0)(95.0, 1.0, 1.0, 6.0, 1.0, 1.0, 1.0); }, "psi is found >= 90.0 in p_CS calculation"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thrownText(c.f), c.text);
}
