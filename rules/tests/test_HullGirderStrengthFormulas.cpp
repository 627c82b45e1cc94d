// Permissible bending stress, minimum modulus and inertia, and the rule
// still-water shear force of the hull girder strength checks.

#include "FO_C.h"
#include "FO_HullGirderStrength.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Checks the permissible hull girder bending stress along the length and the minimum modulus,
// minimum inertia and still-water shear force, in their gross and net forms where both exist. Ship
// data and position go to the constructors, which refuse bad ones, while the material factor k
// goes to the call operator and is refused there. Gross and net formulas run side by side on the
// same inputs, so a change to one that the other lacks shows up. Each test builds its formulas
// afresh and depends on no other.
struct Sigma1Case
{
  // r is the position as a fraction of the length; k divides the stress.
  double r, k, gross, net;
};

TEST(HullGirderStrengthFormulas, PermissibleBendingStressAlongTheLength)
{
  const double L = 200.0;
  // Between 0.1 L and 0.3 L the gross stress is 175 - 1400 * (0.3 - r)^2, the net one 190 - 1500 *
  // (0.3 - r)^2. At r = 0.2 that is 175 - 14 = 161 and 190 - 15 = 175. The curve is mirrored about
  // amidships.
  const Sigma1Case cases[] = {
      {0.0, 1.0, 119.0, 130.0},
      {0.1, 1.0, 119.0, 130.0},
      {0.2, 1.0, 161.0, 175.0}, // halfway up the parabola
      {0.25, 1.0, 175.0 - 1400.0 * 0.0025, 190.0 - 1500.0 * 0.0025},
      {0.3, 1.0, 175.0, 190.0},
      {0.5, 1.0, 175.0, 190.0},
      {0.7, 1.0, 175.0, 190.0},
      {0.8, 1.0, 161.0, 175.0},
      {0.9, 1.0, 119.0, 130.0},
      {1.0, 1.0, 119.0, 130.0},
      {0.5, 0.72, 175.0 / 0.72, 190.0 / 0.72},
      {0.2, 0.78, 161.0 / 0.78, 175.0 / 0.78},
  };
  for (const Sigma1Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(FO_sigma_1_ALL_Gross(c.r * L, L)(c.k), c.gross, 1e-9);
    EXPECT_NEAR(FO_sigma_1_ALL_Net(c.r * L, L)(c.k), c.net, 1e-9);
  }
  // Just past 0.1 L the parabola starts from the end value.
  EXPECT_NEAR(FO_sigma_1_ALL_Gross(20.0001, L)(1.0), 119.0, 1e-3);
  EXPECT_NEAR(FO_sigma_1_ALL_Net(20.0001, L)(1.0), 130.0, 1e-3);
}

TEST(HullGirderStrengthFormulas, PermissibleBendingStressRefusesBadInputs)
{
  // The length is checked before the position: the second row has both wrong and gets the text for
  // L. A position equal to L is still accepted, as the table above shows.
  const struct
  {
    double x, L;
    const char* text;
  } cases[] = {
      {0.0, 0.0, "L is found <= 0.0 in sigma_1_ALL calculation"},
      {-1.0, -5.0, "L is found <= 0.0 in sigma_1_ALL calculation"},
      {-0.1, 100.0, "x is found < 0.0 in sigma_1_ALL calculation"},
      {100.5, 100.0, "x is found > L in sigma_1_ALL calculation"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(thrownText([&] { FO_sigma_1_ALL_Gross(c.x, c.L); }), c.text);
    EXPECT_EQ(thrownText([&] { FO_sigma_1_ALL_Net(c.x, c.L); }), c.text);
  }
  // The constructor inputs are valid here, so the refusal comes from the call operator.
  for (double k : {0.0, -0.5}) {
    EXPECT_EQ(thrownText([&] { FO_sigma_1_ALL_Gross(50.0, 100.0)(k); }), "k is found <= 0.0 in sigma_1_ALL calculation");
    EXPECT_EQ(thrownText([&] { FO_sigma_1_ALL_Net(50.0, 100.0)(k); }), "k is found <= 0.0 in sigma_1_ALL calculation");
  }
  // A position that is no number passes the range checks but lies nowhere.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Every ordered comparison with a NaN is false, so no zone of the length claims it and the last
  // resort throws. Only this text tells the gross class from the net one.
  EXPECT_EQ(thrownText([&] { FO_sigma_1_ALL_Gross(nan, 100.0)(1.0); }), "impossible to calculate sigma_1_ALL in FO_sigma_1_ALL_Gross");
  EXPECT_EQ(thrownText([&] { FO_sigma_1_ALL_Net(nan, 100.0)(1.0); }), "impossible to calculate sigma_1_ALL in FO_sigma_1_ALL_Net");
}

TEST(HullGirderStrengthFormulas, MinimumModulusInertiaAndShearForce)
{
  const double L = 217.0, B = 32.26, C_B = 0.86;
  const double C = FO_C(L)();
  // Required gross modulus for k = 1, to which the other expectations are scaled.
  const double Z1 = C * L * L * B * (C_B + 0.7) * 1e-6;
  EXPECT_NEAR(FO_Z_R_MIN_Gross(C, L, B, C_B)(1.0), Z1, 1e-12);
  // k multiplies the modulus, whereas it divides the permissible stress.
  EXPECT_NEAR(FO_Z_R_MIN_Gross(C, L, B, C_B)(0.72), Z1 * 0.72, 1e-12);
  EXPECT_NEAR(FO_Z_R_MIN_Net(C, L, B, C_B)(0.78), 0.9 * Z1 * 0.78, 1e-12);
  EXPECT_NEAR(FO_I_YR_Gross(C, L, B, C_B)(), 3.0 * C * L * L * L * B * (C_B + 0.7) * 1e-8, 1e-10);
  // The inertia follows from the modulus: 3 * 23.6832 * 217 * 0.01 = 154.18 gross, and 0.9 of it,
  // 138.76, net.
  EXPECT_NEAR(FO_I_YR_Net(C, L, B, C_B)(), 0.9 * 3.0 * Z1 * L * 0.01, 1e-10);
  // About 32741.8 for this ship.
  EXPECT_NEAR(FO_Q_SW_0(C, L, B, C_B)(), 30.0 * C * L * B * (C_B + 0.7) * 1e-2, 1e-8);
  // Checked by hand: C(217) = 10.75 - 0.83^1.5 = 9.99383.
  EXPECT_NEAR(FO_Z_R_MIN_Gross(C, L, B, C_B)(1.0), 23.6832, 5e-4);

  // The gross text for k carries no _Gross, unlike the constructor's texts in the next test.
  EXPECT_EQ(thrownText([&] { FO_Z_R_MIN_Gross(C, L, B, C_B)(0.0); }), "k is found <= 0.0 in Z_R_MIN calculation");
  EXPECT_EQ(thrownText([&] { FO_Z_R_MIN_Net(C, L, B, C_B)(-1.0); }), "k is found <= 0.0 in Z_R_MIN_Net calculation");
}

TEST(HullGirderStrengthFormulas, ShipInputsAreCheckedInOrder)
{
  // Each row: inputs, then the texts of the formula names in turn.
  const struct
  {
    double C, L, B, C_B;
    const char* field;
  } cases[] = {
      {0.0, 0.0, 0.0, 0.0, "C   is found <= 0.0 in "},
      {1.0, -1.0, 0.0, 0.0, "L   is found <= 0.0 in "},
      {1.0, 1.0, 0.0, -1.0, "B   is found <= 0.0 in "},
      {1.0, 1.0, 1.0, 0.0, "C_B is found <= 0.0 in "},
  };
  // Each row mends the input the row before was refused for and leaves the next one bad, so the
  // texts prove the order C, L, B, C_B. Construction alone has to throw; no call operator is
  // reached.
  for (const auto& c : cases) {
    // A std::string is needed for the + below, since two character pointers cannot be added.
    const std::string f = c.field;
    EXPECT_EQ(thrownText([&] { FO_Z_R_MIN_Gross(c.C, c.L, c.B, c.C_B); }), f + "Z_R_MIN_Gross calculation");
    EXPECT_EQ(thrownText([&] { FO_Z_R_MIN_Net(c.C, c.L, c.B, c.C_B); }), f + "Z_R_MIN_Net calculation");
    EXPECT_EQ(thrownText([&] { FO_I_YR_Gross(c.C, c.L, c.B, c.C_B); }), f + "I_YR_Gross calculation");
    EXPECT_EQ(thrownText([&] { FO_I_YR_Net(c.C, c.L, c.B, c.C_B); }), f + "I_YR_Net calculation");
    EXPECT_EQ(thrownText([&] { FO_Q_SW_0(c.C, c.L, c.B, c.C_B); }), f + "Q_SW_0 calculation");
  }
}
} // namespace
