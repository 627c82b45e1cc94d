// Formula records of local yielding: plate coefficients, required thickness,
// section modulus and shear area of plating, stiffeners and side frames, with
// their input checks.

#include "FO_A_Sh_Flooding_yielding.h"
#include "FO_A_Sh_Intact_yielding.h"
#include "FO_A_Sh_SideFrame_Intact_yielding.h"
#include "FO_c_a.h"
#include "FO_c_r.h"
#include "FO_lambda_Plate.h"
#include "FO_lambda_Stiffener.h"
#include "FO_t_Flooding_yielding.h"
#include "FO_t_Intact_yielding.h"
#include "FO_w_Flooding_yielding.h"
#include "FO_w_Intact_yielding.h"
#include "FO_w_SideFrame_Intact_yielding.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
const double exactPi = 3.14159265358979323846;
const double RY32 = 235.0 / 0.78; // AH32
} // namespace

TEST(LocalYieldingFormulas, AspectRatioCoefficientIsOneUpToAboutAThirdThenFalls)
{
  TrapScope traps;
  EXPECT_EQ(c_a(0.8, 4.0), 1.0);    // s / l = 0.2
  EXPECT_EQ(c_a(0.336, 1.0), 1.0);  // just below the bend
  EXPECT_LT(c_a(0.34, 1.0), 1.0);   // just above it
  EXPECT_NEAR(c_a(0.5, 1.0), 0.9139234488, 1e-9);
  EXPECT_NEAR(c_a(0.8, 1.0), 0.7796598364, 1e-9);
  EXPECT_EQ(thrownText([] { c_a(0.8, 0.0); }), "Error: l is found <= 0.0 in c_a calculation");
  EXPECT_EQ(thrownText([] { c_a(0.0, 3.0); }), "Error: s is found <= 0.0 in c_a calculation");
  // l is checked before s.
  EXPECT_EQ(thrownText([] { c_a(-1.0, -1.0); }), "Error: l is found <= 0.0 in c_a calculation");
}

TEST(LocalYieldingFormulas, CurvatureCoefficientHasAFloorOfPointFour)
{
  TrapScope traps;
  EXPECT_DOUBLE_EQ(c_r(0.2, 1.0), 0.9);
  EXPECT_DOUBLE_EQ(c_r(2.0, 2.0), 0.5);
  EXPECT_DOUBLE_EQ(c_r(1.2, 1.0), 0.4);
  EXPECT_DOUBLE_EQ(c_r(5.0, 1.0), 0.4);
  EXPECT_EQ(thrownText([] { c_r(0.8, 0.0); }), "Error: r is found <= 0.0 in c_r calculation");
  EXPECT_EQ(thrownText([] { c_r(0.0, 3.0); }), "Error: s is found <= 0.0 in c_r calculation");
  EXPECT_EQ(thrownText([] { c_r(-1.0, -1.0); }), "Error: r is found <= 0.0 in c_r calculation");
}

TEST(LocalYieldingFormulas, ConstructorsRefuseTheirFirstInvalidInputInOrder)
{
  struct Case
  {
    const char* name;
    std::function<void()> make;
    const char* text;
  };
  const Case cases[] = {
      {"lambda plate", [] { FO_lambda_Plate(0.0); }, "Error: R_Y is found <= 0.0 in FO_lambda_Plate calculation"},
      {"lambda stiffener", [] { FO_lambda_Stiffener(-1.0); }, "Error: R_Y is found <= 0.0 in FO_lambda_Stiffener calculation"},
      {"t intact", [] { FO_t_Intact_yielding(1, 1, 0.8, 0.0); }, "Error: R_Y is found <= 0.0 in FO_t_Intact_yielding calculation"},
      {"t flooding", [] { FO_t_Flooding_yielding(1, 1, 0.8, 0.0, false); }, "Error: R_Y is found <= 0.0 in FO_t_Flooding_yielding calculation"},
      {"w intact s", [] { FO_w_Intact_yielding(-0.1, -1, 0, false); }, "Error: s is found < 0.0 in FO_w_Intact_yielding calculation"},
      {"w intact l", [] { FO_w_Intact_yielding(0.8, -1, 0, false); }, "Error: l is found < 0.0 in FO_w_Intact_yielding calculation"},
      {"w intact R_Y", [] { FO_w_Intact_yielding(0.8, 3, 0, false); }, "Error: R_Y is found <= 0.0 in FO_w_Intact_yielding calculation"},
      {"w flooding s", [] { FO_w_Flooding_yielding(-0.1, 3, 235, false); }, "Error: s is found < 0.0 in FO_w_Flooding_yielding calculation"},
      {"w flooding l", [] { FO_w_Flooding_yielding(0.8, -3, 235, false); }, "Error: l is found < 0.0 in FO_w_Flooding_yielding calculation"},
      {"w flooding R_Y", [] { FO_w_Flooding_yielding(0.8, 3, -235, false); }, "Error: R_Y is found <= 0.0 in FO_w_Flooding_yielding calculation"},
      {"w side frame D", [] { FO_w_SideFrame_Intact_yielding(0.8, 3, -20, 0, true, 0); },
       "Error: D is found < 0.0 in FO_w_SideFrame_Intact_yielding calculation"},
      {"w side frame R_Y", [] { FO_w_SideFrame_Intact_yielding(0.8, 3, 20, 0, true, 0); },
       "Error: R_Y is found <= 0.0 in FO_w_SideFrame_Intact_yielding calculation"},
      {"A intact l", [] { FO_A_Sh_Intact_yielding(0.8, -3, 0, 0); }, "Error: l is found < 0.0 in FO_A_Sh_Intact_yielding calculation"},
      {"A intact phi", [] { FO_A_Sh_Intact_yielding(0.8, 3, 0, 0); }, "Error: sin(phi) is found == 0.0 in FO_A_Sh_Intact_yielding calculation"},
      {"A intact R_Y", [] { FO_A_Sh_Intact_yielding(0.8, 3, 0, exactPi / 2); }, "Error: R_Y is found <= 0.0 in FO_A_Sh_Intact_yielding calculation"},
      {"A flooding phi", [] { FO_A_Sh_Flooding_yielding(0.8, 3, 235, 0, false); },
       "Error: sin(phi) is found == 0.0 in FO_A_Sh_Flooding_yielding calculation"},
      {"A flooding s", [] { FO_A_Sh_Flooding_yielding(-0.8, 3, 235, 0, false); }, "Error: s is found < 0.0 in FO_A_Sh_Flooding_yielding calculation"},
      {"A side frame l_B", [] { FO_A_Sh_SideFrame_Intact_yielding(0.8, 3, -0.9, -20, 235, exactPi / 2, true, 0); },
       "Error: l_B is found < 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation"},
      {"A side frame D", [] { FO_A_Sh_SideFrame_Intact_yielding(0.8, 3, 0.9, -20, 235, 0, true, 0); },
       "Error: D is found < 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation"},
      {"A side frame phi", [] { FO_A_Sh_SideFrame_Intact_yielding(0.8, 3, 0.9, 20, 0, 0, true, 0); },
       "Error: sin(phi) is found == 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation"},
      {"A side frame R_Y", [] { FO_A_Sh_SideFrame_Intact_yielding(0.8, 3, 0.9, 20, 0, exactPi / 2, true, 0); },
       "Error: R_Y is found <= 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thrownText(c.make), c.text) << c.name;
}

TEST(LocalYieldingFormulas, PlateThicknessAgainstWorkedValues)
{
  TrapScope traps;
  const FO_t_Intact_yielding intact(1.0, 1.0, 0.8, 235.0);
  EXPECT_NEAR(intact(100.0, 50.0, 0.9), 10.6448002823, 1e-9);
  // Coefficients scale the thickness directly.
  EXPECT_NEAR(FO_t_Intact_yielding(0.5, 0.8, 0.8, 235.0)(100.0, 50.0, 0.9), 0.4 * 10.6448002823, 1e-9);
  const FO_t_Flooding_yielding flooding(0.9139234488, 1.0, 0.8, 235.0, false);
  EXPECT_NEAR(flooding(120.0, 0.9), 8.1141570872, 1e-8);
  // The reduced factor 0.95 asks for more than 1.15.
  EXPECT_NEAR(FO_t_Flooding_yielding(0.9139234488, 1.0, 0.8, 235.0, true)(120.0, 0.9), 8.1141570872 * std::sqrt(1.15 / 0.95), 1e-8);
  EXPECT_EQ(intact(0.0, 0.0, 0.9), 0.0);
  EXPECT_EQ(flooding(0.0, 0.9), 0.0);

  EXPECT_EQ(thrownText([&] { intact(100, 50, 0.0); }), "Error: lambda_Plate is found <= 0.0 in FO_t_Intact_yielding calculation");
  EXPECT_EQ(thrownText([&] { intact(10, -20, 0.9); }), "Error: (p_s + p_w) is found < 0.0 in FO_t_Intact_yielding calculation");
  EXPECT_EQ(thrownText([&] { flooding(100, -0.5); }), "Error: lambda_Plate is found <= 0.0 in FO_t_Flooding_yielding calculation");
  EXPECT_EQ(thrownText([&] { flooding(-1, 0.9); }), "Error: p_F is found < 0.0 in FO_t_Flooding_yielding calculation");
}

TEST(LocalYieldingFormulas, ARoundingHairBelowZeroPressureRequiresNothing)
{
  TrapScope traps;
  // Static and wave parts that cancel up to rounding.
  const double p_s = 0.1 + 0.2, p_w = -0.30000000000000004 - 1e-12;
  ASSERT_LT(p_s + p_w, 0.0);
  EXPECT_EQ(FO_t_Intact_yielding(1, 1, 0.8, 235)(p_s, p_w, 0.9), 0.0);
  EXPECT_EQ(FO_t_Flooding_yielding(1, 1, 0.8, 235, false)(p_s + p_w, 0.9), 0.0);
  EXPECT_EQ(FO_w_Flooding_yielding(0.8, 3, 235, false)(p_s + p_w, 0.9), 0.0);
  EXPECT_EQ(FO_A_Sh_Flooding_yielding(0.8, 3, 235, exactPi / 2, false)(p_s + p_w), 0.0);
  // A pressure pulling away from a stiffener gives no negative requirement.
  for (double p_w2 : {p_w, -80.0}) {
    EXPECT_EQ(FO_w_Intact_yielding(0.8, 3, 235, false)(p_s, p_w2, 0.9), 0.0) << p_w2;
    EXPECT_EQ(FO_w_SideFrame_Intact_yielding(0.8, 3, 20, 235, true, 0)(p_s, p_w2), 0.0) << p_w2;
    EXPECT_EQ(FO_A_Sh_Intact_yielding(0.8, 3, 235, exactPi / 2)(p_s, p_w2), 0.0) << p_w2;
    EXPECT_EQ(FO_A_Sh_SideFrame_Intact_yielding(0.8, 3, 0.9, 20, 235, exactPi / 2, true, 0)(p_s, p_w2), 0.0) << p_w2;
  }
  // A clearly negative flooding pressure is still refused.
  EXPECT_EQ(thrownText([] { FO_w_Flooding_yielding(0.8, 3, 235, false)(-1e-3, 0.9); }),
            "Error: p_F is found < 0.0 in FO_w_Flooding_yielding calculation");
  EXPECT_EQ(thrownText([] { FO_A_Sh_Flooding_yielding(0.8, 3, 235, exactPi / 2, false)(-1e-3); }),
            "Error: p_F is found < 0.0 in FO_A_Sh_Flooding_yielding calculation");
}

TEST(LocalYieldingFormulas, StiffenerModulusAgainstWorkedValues)
{
  TrapScope traps;
  EXPECT_NEAR(FO_w_Intact_yielding(0.8, 3.0, RY32, false)(100.0, 50.0, 0.9), 331914.893617, 1e-5);
  EXPECT_NEAR(FO_w_Intact_yielding(0.8, 3.0, RY32, true)(100.0, 50.0, 0.9), 398297.872340, 1e-5);
  EXPECT_EQ(thrownText([] { FO_w_Intact_yielding(0.8, 3.0, RY32, true)(100.0, 50.0, 0.0); }),
            "Error: lambda_Stiffener is found <= 0.0 in FO_w_Intact_yielding calculation");

  // f lambda = 1.15 x 0.9 = 1.035 is capped at 1; reduced 0.95 x 0.9 is not.
  EXPECT_NEAR(FO_w_Flooding_yielding(0.8, 3.0, RY32, false)(120.0, 0.9), 179234.042553, 1e-5);
  EXPECT_NEAR(FO_w_Flooding_yielding(0.8, 3.0, RY32, true)(120.0, 0.9), 209630.459127, 1e-5);
  EXPECT_EQ(thrownText([] { FO_w_Flooding_yielding(0.8, 3.0, RY32, true)(120.0, -0.9); }),
            "Error: lambda_Stiffener is found <= 0.0 in FO_w_Flooding_yielding calculation");
}

TEST(LocalYieldingFormulas, SideFrameModulusTakesAtLeastAQuarterOfTheDepth)
{
  TrapScope traps;
  // l = 3 m < D / 4 = 5 m: the span taken is 5 m; BC-A 0.42, BC-B and BC-C 0.36.
  EXPECT_NEAR(FO_w_SideFrame_Intact_yielding(0.8, 3.0, 20.0, RY32, true, 0)(100.0, 50.0), 522765.957447, 1e-5);
  EXPECT_NEAR(FO_w_SideFrame_Intact_yielding(0.8, 3.0, 20.0, RY32, true, 1)(100.0, 50.0), 448085.106383, 1e-5);
  EXPECT_NEAR(FO_w_SideFrame_Intact_yielding(0.8, 3.0, 20.0, RY32, true, 2)(100.0, 50.0), 448085.106383, 1e-5);
  // A horizontal frame takes 12 instead of 10.
  EXPECT_NEAR(FO_w_SideFrame_Intact_yielding(0.8, 3.0, 20.0, RY32, false, 0)(100.0, 50.0), 522765.957447 * 10 / 12, 1e-5);
  // Longer than D / 4: the span itself.
  EXPECT_NEAR(FO_w_SideFrame_Intact_yielding(0.8, 6.0, 20.0, RY32, true, 0)(100.0, 50.0), 522765.957447 * 36 / 25, 1e-4);
}

TEST(LocalYieldingFormulas, ShearAreaAgainstWorkedValuesAndWebAngle)
{
  TrapScope traps;
  EXPECT_NEAR(FO_A_Sh_Intact_yielding(0.8, 3.0, RY32, exactPi / 2)(100.0, 50.0), 1034.808227, 1e-6);
  // 60 degrees: sin 60; 80 degrees is above 75 and counts as square.
  EXPECT_NEAR(FO_A_Sh_Intact_yielding(0.8, 3.0, RY32, exactPi / 3)(100.0, 50.0), 1194.893617, 1e-6);
  EXPECT_NEAR(FO_A_Sh_Intact_yielding(0.8, 3.0, RY32, 80 * exactPi / 180)(100.0, 50.0), 1034.808227, 1e-6);
  // An angle past 90 degrees counts by its sine's magnitude.
  EXPECT_NEAR(FO_A_Sh_Intact_yielding(0.8, 3.0, RY32, 2 * exactPi / 3)(100.0, 50.0), 1194.893617, 1e-6);
  EXPECT_NEAR(FO_A_Sh_Flooding_yielding(0.8, 3.0, RY32, exactPi / 2, false)(120.0), 719.866593, 1e-6);
  EXPECT_NEAR(FO_A_Sh_Flooding_yielding(0.8, 3.0, RY32, exactPi / 2, true)(120.0), 719.866593 * 1.15 / 0.95, 1e-6);
  EXPECT_EQ(FO_A_Sh_Intact_yielding(0.8, 3.0, RY32, exactPi / 2)(0.0, 0.0), 0.0);
}

TEST(LocalYieldingFormulas, SideFrameShearAreaWithItsLowerBracket)
{
  TrapScope traps;
  // l' = D / 4 = 5 m, l_B = 0.9 m; the upper end of a BC-A frame takes 1.1.
  EXPECT_NEAR(FO_A_Sh_SideFrame_Intact_yielding(0.8, 3.0, 0.9, 20.0, RY32, exactPi / 2, true, 0)(100.0, 50.0), 1335.592485, 1e-6);
  EXPECT_NEAR(FO_A_Sh_SideFrame_Intact_yielding(0.8, 3.0, 0.9, 20.0, RY32, exactPi / 2, false, 0)(100.0, 50.0), 1335.592485 / 1.1, 1e-6);
  EXPECT_NEAR(FO_A_Sh_SideFrame_Intact_yielding(0.8, 3.0, 0.9, 20.0, RY32, exactPi / 2, true, 1)(100.0, 50.0), 1335.592485 / 1.1, 1e-6);
  // l' = 2 l_B gives nothing; shorter is refused, the text as it stands.
  EXPECT_EQ(FO_A_Sh_SideFrame_Intact_yielding(0.8, 3.0, 2.5, 20.0, RY32, exactPi / 2, true, 0)(100.0, 50.0), 0.0);
  EXPECT_EQ(thrownText([] { FO_A_Sh_SideFrame_Intact_yielding(0.8, 3.0, 2.6, 20.0, RY32, exactPi / 2, true, 0)(100.0, 50.0); }),
            "Error: Both l and l_B have incopatible values in FO_A_Sh_SideFrame_Intact_yielding calculation");
  EXPECT_EQ(thrownText([] { FO_A_Sh_SideFrame_Intact_yielding(0.8, 0.0, 0.0, 0.0, RY32, exactPi / 2, true, 0)(100.0, 50.0); }),
            "Error: Both l and D are found <= 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation");
}
