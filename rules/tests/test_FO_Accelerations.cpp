// Formula objects of ship motions and accelerations: the worked example and
// every refusal, in the order the inputs are checked.

#include "FO_C_ZH.h"
#include "FO_GM.h"
#include "FO_R.h"
#include "FO_T_P.h"
#include "FO_T_R.h"
#include "FO_a_0.h"
#include "FO_a_pitch_x.h"
#include "FO_a_pitch_z.h"
#include "FO_a_roll_y.h"
#include "FO_a_roll_z.h"
#include "FO_alpha_P.h"
#include "FO_alpha_R.h"
#include "FO_f_p.h"
#include "FO_k_r.h"
#include "FO_lambda_H.h"
#include "FO_phi.h"
#include "FO_theta.h"
#include "SM_GeomYZ.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

// The results are chained: f_p feeds a_0 and phi, k_r and GM feed T_R, lambda feeds T_P, and phi,
// T_P, theta and T_R end in the two angular accelerations. A change in an early formula therefore
// shows in the later expectations too. Tolerances are about half a unit of the last digit quoted.
TEST(FO_Accelerations, WorkedExampleFullLoad)
{
  // L = 200, C_B = 0.8, V = 14, B = 32, T = 12, strength, nothing given.
  const double f_p = FO_f_p(1)();
  EXPECT_EQ(f_p, 1.0);
  EXPECT_EQ(FO_f_p(0)(), 0.5);
  // A number without a factor gives 0 and no exception here; FO_a_0, FO_phi and FO_theta then
  // refuse that 0.
  EXPECT_EQ(FO_f_p(7)(), 0.0);
  EXPECT_NEAR(FO_a_0(200, 0.8, f_p)(), 0.3909, 5e-5);
  EXPECT_NEAR(FO_a_0(200, 0.8, 0.5)(), 0.3909 / 2, 5e-5);
  // The argument order differs from FO_a_0: f_p comes first here and last there. All are plain
  // numbers, so a swap would still compile.
  const double phi = FO_phi(f_p, 200, 14, 0.8)();
  EXPECT_NEAR(phi, 9.817, 5e-4);
  // The second argument 0.0 stands for "not given", so the default for condition 0 is used: 0.35 *
  // 32 = 11.2 here, and 0.12 * 32 = 3.84 for GM.
  const double k_r = FO_k_r(32)(0, 0.0);
  const double GM = FO_GM(32)(0, 0.0);
  EXPECT_NEAR(k_r, 11.2, 1e-12);
  EXPECT_NEAR(GM, 3.84, 1e-12);
  // At the full draught of 12 the length is 1.2 L = 240; the zero-draught case in the next test
  // gives half of that.
  const double lambda = FO_lambda_H(12, 200)(12);
  EXPECT_NEAR(lambda, 240.0, 1e-12);
  const double T_R = FO_T_R()(k_r, GM);
  const double T_P = FO_T_P()(lambda);
  EXPECT_NEAR(T_R, 13.146, 5e-4);
  EXPECT_NEAR(T_P, 12.398, 5e-4);
  const double theta = FO_theta(T_R, f_p, 1.0, 32)();
  EXPECT_NEAR(theta, 24.67, 5e-3);
  EXPECT_NEAR(FO_alpha_P()(phi, T_P), 0.0440, 5e-5);
  EXPECT_NEAR(FO_alpha_R()(theta, T_R), 0.0984, 5e-5);
}

TEST(FO_Accelerations, DefaultsAndGivenValuesByLoadingCondition)
{
  const FO_k_r k_r(32);
  const FO_GM GM(32);
  // Shares of B = 32 for conditions 0 to 4: 0.35, 0.35, 0.45 and 0.40 for k_r, then 0.12, 0.12,
  // 0.33 and 0.25 for GM. Condition 4 has no default and yields 0 without an exception, whereas 5
  // and -1 are refused further down.
  const double kr[] = {11.2, 11.2, 14.4, 12.8, 0.0};
  const double gm[] = {3.84, 3.84, 10.56, 8.0, 0.0};
  for (int c = 0; c <= 4; ++c) {
    EXPECT_NEAR(k_r(c, 0.0), kr[c], 1e-12) << c;
    EXPECT_NEAR(GM(c, 0.0), gm[c], 1e-12) << c;
  }
  // A given value replaces the default altogether: 2.5 instead of 10.56, and below it 9.0 instead
  // of 12.8.
  EXPECT_EQ(GM(2, 2.5), 2.5);
  EXPECT_EQ(k_r(3, 9.0), 9.0);
  EXPECT_NEAR(FO_lambda_H(12, 200)(0.0), 120.0, 1e-12); // zero draught: 0.6 L
}

TEST(FO_Accelerations, LeversAndHeaveCoefficient)
{
  // z = 5 below R = min(18/4 + 12/2, 9) = 9: negative pitch and roll levers.
  const double R = FO_R(18, 12, 5)();
  EXPECT_EQ(R, 9.0);
  // The caller forms the lever, 5 - 9 = -4, and its sign has to survive into the acceleration.
  EXPECT_LT(FO_a_pitch_x()(10, 12, 5 - R), 0.0);
  EXPECT_LT(FO_a_roll_y()(20, 13, 5 - R), 0.0);
  // The other branch of the minimum: 18/4 + 2/2 = 5.5 is less than 18/2 = 9.
  EXPECT_NEAR(FO_R(18, 2, 5)(), 5.5, 1e-12);
  // The pitch acceleration per metre of lever: 10 degrees turned into radians, times the squared
  // circular frequency for a period of 12.
  const double w = 10 * SM_GeomYZ::Pi / 180 * std::pow(2 * SM_GeomYZ::Pi / 12, 2);
  EXPECT_NEAR(FO_a_pitch_z(10, 12, 200)(90), w * 40, 1e-12); // 0.45 L: the 0.2 L lever
  // At x = 0 the distance to 0.45 L is 90, above the minimum of 40, so it is the lever itself.
  EXPECT_NEAR(FO_a_pitch_z(10, 12, 200)(0), w * 90, 1e-12);
  EXPECT_NEAR(FO_a_roll_z()(20, 13, -3), -FO_a_roll_z()(20, 13, 3), 1e-15);
  // Unlike the pitch lever, the roll lever has no minimum, so the centreline gives exactly 0.
  EXPECT_EQ(FO_a_roll_z()(20, 13, 0), 0.0);

  // Draught 6 out of 12 gives the ratio 0.5, and L = 196 makes the root a whole 14, so roll is 14
  // / 40 = 0.35.
  const FO_C_ZH C_ZH(12, 196);
  const double roll = std::sqrt(196.0) / 40;
  // Listed in the order of the enumerators, since the loop casts 0 to 11 to extLoadCase_e;
  // reordering that enum means reordering this table.
  const double expected[] = {0.6 * 0.5, -0.6 * 0.5, 0, 0, roll, roll, -roll, -roll, 1, 1, -1, -1};
  for (int k = 0; k < 12; ++k)
    EXPECT_NEAR(C_ZH(SM_Tech::extLoadCase_e(k), 6), expected[k], 1e-12) << k;
  EXPECT_EQ(C_ZH(SM_Tech::lca_None, 6), 0.0);
}

TEST(FO_Accelerations, RefusalsInCheckingOrder)
{
  // Most rows leave later inputs bad as well, so the text shows which check comes first. That need
  // not follow the parameter order: FO_theta tests B, its last argument, before T_R.
  const struct
  {
    // Wrapped in a function so that the throw, from a constructor or from the call operator,
    // happens inside thrownText.
    std::function<void()> f;
    const char* text;
  } cases[] = {
      {[] { FO_phi(0, 0, -1, 0); }, "L is found <= 0.0 in phi calculation"},
      {[] { FO_phi(0, 1, -1, 0); }, "f_p is found <= 0.0 in phi calculation"},
      {[] { FO_phi(1, 1, -1, 0); }, "V is found <  0.0 in phi calculation"},
      {[] { FO_phi(1, 1, 0, 0); }, "C_B is found <= 0.0 in phi calculation"},
      {[] { FO_a_0(0, 0, 0); }, "L   is found <= 0.0 in a_0 calculation"},
      {[] { FO_a_0(1, 0, 0); }, "C_B is found <= 0.0 in a_0 calculation"},
      {[] { FO_a_0(1, 1, 0); }, "f_p is found <= 0.0 in a_0 calculation"},
      {[] { FO_k_r(0); }, "B is found <= 0.0 in k_r calculation"},
      {[] { FO_GM(-1); }, "B is found <= 0.0 in GM calculation"},
      {[] { FO_k_r(1)(5, 0); }, "Wrong loading condition in k_r object"},
      {[] { FO_GM(1)(-1, 0); }, "Wrong loading condition in GM object"},
      {[] { FO_lambda_H(0, 0); }, "L is found <= 0.0 in lambda_H calculation"},
      {[] { FO_lambda_H(0, 1); }, "T is found <= 0.0 in lambda_H calculation"},
      {[] { FO_lambda_H(1, 1)(-0.1); }, "T_LC is found <= 0.0 in lambda_H calculation"},
      {[] { FO_T_R()(1, 0); }, "GM is found <= 0.0 in T_R calculation"},
      {[] { FO_T_P()(0); }, "lambda is found <= 0.0 in T_P calculation"},
      {[] { FO_theta(0, 0, 0, 0); }, "B is found <= 0.0 in theta calculation"},
      {[] { FO_theta(0, 0, 0, 1); }, "T_R is found <= 0.0 in theta calculation"},
      {[] { FO_theta(1, 0, 0, 1); }, "f_p is found <= 0.0 in theta calculation"},
      {[] { FO_theta(1, 1, 0, 1); }, "k_b is found <= 0.0 in theta calculation"},
      {[] { FO_alpha_P()(-1, 0); }, "phi is found < 0.0 in alpha_P calculation"},
      {[] { FO_alpha_P()(1, 0); }, "T_P is found <= 0.0 in alpha_P calculation"},
      {[] { FO_alpha_R()(-1, 0); }, "theta is found < 0.0 in alpha_R calculation"},
      {[] { FO_alpha_R()(1, 0); }, "T_R is found <= 0.0 in alpha_R calculation"},
      {[] { FO_R(0, -1, -1); }, "D is found <= 0.0 in R calculation"},
      {[] { FO_R(1, -1, -1); }, "T_LC is found < 0.0 in R calculation"},
      {[] { FO_R(1, 0, -1); }, "z_G is found < 0.0 in R calculation"},
      {[] { FO_a_pitch_x()(-1, 0, 1); }, "phi is found < 0.0 in a_pitch_x calculation"},
      {[] { FO_a_pitch_x()(1, 0, 1); }, "T_P is found <= 0.0 in a_pitch_x calculation"},
      {[] { FO_a_pitch_z(-1, 0, 0); }, "phi is found < 0.0 in a_pitch_z calculation"},
      {[] { FO_a_pitch_z(1, 0, 0); }, "T_P is found <= 0.0 in a_pitch_z calculation"},
      {[] { FO_a_pitch_z(1, 1, 0); }, "L is found <= 0.0 in a_pitch_z calculation"},
      {[] { FO_a_roll_y()(-1, 0, 1); }, "theta is found < 0.0 in a_roll_y calculation"},
      {[] { FO_a_roll_y()(1, 0, 1); }, "T_R is found <= 0.0 in a_roll_y calculation"},
      {[] { FO_a_roll_z()(-1, 0, 1); }, "theta is found < 0.0 in a_roll_z calculation"},
      {[] { FO_a_roll_z()(1, 0, 1); }, "T_R is found <= 0.0 in a_roll_z calculation"},
      {[] { FO_C_ZH(0, 0); }, "T is found <= 0.0 in C_ZH calculation"},
      {[] { FO_C_ZH(1, 0); }, "L is found <= 0.0 in C_ZH calculation"},
      {[] { FO_C_ZH(1, 1)(SM_Tech::lca_H1, -1); }, "Alarm: T_LC is found < 0.0 in C_ZH calculation"},
  };
  // Messages are compared whole, so even their padding spaces count.
  for (const auto& c : cases)
    EXPECT_EQ(thrownText(c.f), c.text);
}
} // namespace
