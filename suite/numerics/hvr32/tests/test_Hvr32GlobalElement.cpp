// The hold element of the ship beam on hand-filled section constants: the
// torsion regime, the stiffness against the strain energy of its fields,
// T against the nodal degrees of freedom, the inversion, the girders.

#include "Hvr32BeamWork.h"
#include "Hvr32HoldElement.h"
#include "Hvr32Shapes.h"

#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using namespace Hvr32;
using BeamMaterial::E;
using BeamMaterial::G;

// An open-ish section with warping: distinct centres and no secondary
// couplings, so that the strain energy has a simple closed form.
SectionConstants plainSection(double kappa)
{
  SectionConstants s;
  s.A = 0.8;
  s.yc = 0.1;
  s.zc = 4.0;
  s.yS = 0.3;
  s.zS = 2.5;
  s.yT = 0.3;
  s.zT = 2.5;
  s.Iyy = 40.0;
  s.Izz = 12.0;
  // The refined and corrected warping constants are equal here, so a check on plain constants
  // cannot tell which of the two a formula took.
  s.IwRefined = 30.0;
  s.IwCorrected = 30.0;
  s.kappa = kappa;
  // J is tied to kappa through the same 30 as IwRefined. A test that changes IwRefined afterwards
  // leaves kappa and J as they were.
  s.J = kappa * 30.0;
  return s;
}

// The same with shear flexibility and secondary warping couplings.
SectionConstants coupledSection(double kappa)
{
  // Starts from the plain constants and moves the T centre from (0.3, 2.5) to (0.2, 2.0), off the
  // S centre, so that mixing up the two changes the result.
  SectionConstants s = plainSection(kappa);
  s.Kyy = 9.0;
  s.Kzz = 4.0;
  s.Pya = 0.5;
  s.Pza = -0.3;
  s.Ppp = 0.2;
  s.Cy = 1.5;
  s.Cz = -0.7;
  s.yT = 0.2;
  s.zT = 2.0;
  s.IwCorrected = 31.0;
  return s;
}

TEST(Hvr32GlobalElement, TheRegimeFollowsLambdaL)
{
  // No double has an inverse of exactly 0.095: the last λL whose inverse
  // is above it and the first whose inverse is below.
  double inverseAt0095 = 1.0 / 0.095;
  // The first loop climbs until the inverse is no longer above 0.095, the second steps back while
  // the neighbour below still qualifies. What remains is the smallest double whose inverse is at
  // most 0.095, near 10.526; 100.0 and 0.0 merely give the direction.
  while (1.0 / inverseAt0095 > 0.095)
    inverseAt0095 = std::nextafter(inverseAt0095, 100.0);
  while (1.0 / std::nextafter(inverseAt0095, 0.0) <= 0.095)
    inverseAt0095 = std::nextafter(inverseAt0095, 0.0);
  // Both comparisons are strict, so the regimes expected below hold whether the limit is tested
  // with < or <=.
  ASSERT_LT(1.0 / inverseAt0095, 0.095);
  ASSERT_GT(1.0 / std::nextafter(inverseAt0095, 0.0), 0.095);
  const struct
  {
    double lambdaL;
    int regime;
  } cases[] = {
    {0.0, CubicTwist},
    {0.2, CubicTwist},
    {std::nextafter(0.2, 1.0), ExponentialTwist},
    {5.0, ExponentialTwist},
    {std::nextafter(inverseAt0095, 0.0), ExponentialTwist},
    {inverseAt0095, NoWarping},
    {1.0e19, NoWarping},
  };
  for (const auto& c : cases)
    EXPECT_EQ(torsionRegime(c.lambdaL), c.regime) << c.lambdaL;
}

TEST(Hvr32GlobalElement, AHoldNeedsWarpingOrTorsionalStiffness)
{
  // Kappa stays at 4.0e-5 while IwRefined alone is lowered: 5.0e-5 still gives a cubic twist,
  // 4.0e-5 is refused with code 1.
  SectionConstants s = plainSection(4.0e-5);
  s.IwRefined = 5.0e-5;
  TwistShape shape;
  Matrix14 rc;
  EXPECT_EQ(GSTRRC(s, 10.0, shape, rc), 0);
  EXPECT_EQ(shape.regime, CubicTwist);
  s.IwRefined = 4.0e-5;
  EXPECT_EQ(GSTRRC(s, 10.0, shape, rc), 1);

  // Through the hold step: the message box.
  BeamWork work;
  work.x = {0.0, 10.0};
  work.sections.resize(1);
  work.sections[0].constants = s;
  work.holds.resize(1);
  work.holds[0].length = 10.0;
  // Must exist before GPTRON runs, because the message raised during the call is read back from
  // it.
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(GPTRON(work), 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPTRON: ERROR IN GSTRRC: FLEETING BEAM IN DARIRIV");
}

// ½·cᵀ·RC·c against the strain energy of the fields, integrated by
// Simpson's rule: the bending, axial and torsion terms of RC.
double energyOf(const Matrix14& rc, const Vector14& c)
{
  // The matrix counts its rows and columns from 1, the vector from 0, hence the i - 1 and j - 1.
  double e = 0.0;
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 14; ++j)
      e += c[static_cast<std::size_t>(i - 1)] * rc(i, j) * c[static_cast<std::size_t>(j - 1)];
  return e / 2;
}

TEST(Hvr32GlobalElement, TheStiffnessIsTheStrainEnergyOfTheFields)
{
  const double L = 12.0;
  // All fourteen coefficients are non-zero, so a wrong entry anywhere in RC can show up in the
  // energy.
  const Vector14 c{1e-4, 0.3, 2e-5, -1e-4, 3e-3, 0.1, -1e-5, 2e-4, -1e-3, 0.2, 1e-5, -2e-5, 1e-3, 0.05};
  for (double kappa : {1e-4, 0.05}) {
    const SectionConstants s = plainSection(kappa);
    TwistShape shape;
    Matrix14 rc;
    ASSERT_EQ(GSTRRC(s, L, shape, rc), 0);
    EXPECT_EQ(shape.regime, kappa < 1e-3 ? CubicTwist : ExponentialTwist);
    // Simpson's rule needs an even number of steps; the inner weights then alternate 4, 2, 4 and
    // both ends weigh 1.
    const int steps = 2000;
    double integral = 0.0;
    for (int k = 0; k <= steps; ++k) {
      const double x = L * k / steps;
      const Matrix14 d = stateMatrix(shape, x);
      Vector14 st{};
      for (int i = 1; i <= 14; ++i)
        for (int j = 1; j <= 14; ++j)
          st[static_cast<std::size_t>(i - 1)] += d(i, j) * c[static_cast<std::size_t>(j - 1)];
      // A sum of squares without cross products, which holds for plainSection; the couplings of
      // coupledSection would need mixed terms. State 4 is paired with the area, 8 and 9 with the
      // bending inertias, 7 with J and 10 with the warping constant.
      const double density = E * s.A * st[4] * st[4] + E * s.Iyy * st[8] * st[8] + E * s.Izz * st[9] * st[9] +
                             G * s.J * st[7] * st[7] + E * s.IwCorrected * st[10] * st[10];
      const double weight = (k == 0 || k == steps) ? 1.0 : (k % 2 ? 4.0 : 2.0);
      integral += weight * density;
    }
    // Step over 3 is Simpson's factor, and the last 2 is the half of the energy: 12 / 2000 / 3 / 2
    // = 0.001.
    integral *= L / steps / 3.0 / 2.0;
    EXPECT_NEAR(energyOf(rc, c), integral, 1e-9 * integral) << kappa;
  }
}

TEST(Hvr32GlobalElement, TGivesCoefficientsThatReproduceTheNodalDegreesOfFreedom)
{
  const double L = 9.0;
  const Vector14 dofs{1e-3, -2e-3, 3e-3, 1e-4, -2e-4, 3e-4, 5e-5, -1e-3, 2e-3, -3e-3, -1e-4, 2e-4, -3e-4, -5e-5};
  // L stays at 9, so kappa, with the J tied to it, is what can move the element from one torsion
  // regime to another.
  for (double kappa : {1e-4, 0.05, 1.0e6}) {
    const SectionConstants s = coupledSection(kappa);
    const TwistShape shape = twistShape(s, L);
    Matrix14 t;
    ASSERT_EQ(GSTRTT(shape, s, L, t), 0) << kappa;
    Vector14 c{};
    for (int i = 1; i <= 14; ++i)
      for (int j = 1; j <= 14; ++j)
        c[static_cast<std::size_t>(i - 1)] += t(i, j) * dofs[static_cast<std::size_t>(j - 1)];
    // The rows depend on the section and not on x, so one set serves both ends; the state matrix
    // at 0 or L makes the difference.
    const auto rows = nodalRows(s);
    const int perEnd = shape.regime == NoWarping ? 6 : 7;
    for (int end = 0; end < 2; ++end) {
      const Matrix14 d = stateMatrix(shape, end == 0 ? 0.0 : L);
      for (int dof = 0; dof < perEnd; ++dof) {
        const Vector14 row = onCoefficients(rows[static_cast<std::size_t>(dof)], d);
        double value = 0.0;
        for (std::size_t j = 0; j < 14; ++j)
          value += row[j] * c[j];
        // Each end keeps seven places even when six are checked, so the fore end starts at index
        // 7.
        const double expected = dofs[static_cast<std::size_t>(7 * end + dof)];
        // 3e-3 is the largest prescribed value, which makes the tolerance an absolute 3e-12 for
        // small and large degrees of freedom alike.
        EXPECT_NEAR(value, expected, 1e-9 * 3e-3) << "regime " << shape.regime << " end " << end << " dof " << dof + 1;
      }
    }
    if (shape.regime == NoWarping) {
      // Without warping the warping columns and the last two rows stay 0.
      for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(t(i, 7), 0.0);
        EXPECT_EQ(t(i, 14), 0.0);
        EXPECT_EQ(t(13, i), 0.0);
        EXPECT_EQ(t(14, i), 0.0);
      }
    }
  }
}

TEST(Hvr32GlobalElement, CompletePivotingInvertsAndRefusesASingularMatrix)
{
  // Zeros on the diagonal need the pivoting.
  const std::vector<double> m{0, 2, 1, 0, 3, 0, 0, 1, 1, 1, 0, 4, 0, 5, 2, 0};
  // The inversion overwrites its argument, so m is kept for the product check.
  std::vector<double> inverse = m;
  double determinant = 0.0;
  ASSERT_EQ(invertCompletePivot(inverse, 4, determinant), 0);
  EXPECT_NE(determinant, 0.0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double product = 0.0;
      for (int k = 0; k < 4; ++k)
        product += inverse[static_cast<std::size_t>(i * 4 + k)] * m[static_cast<std::size_t>(k * 4 + j)];
      EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-14) << i << "," << j;
    }
  // The second row is twice the first. The determinant still holds the non-zero value of the
  // previous call, so the 0 expected below must have been written by this one.
  std::vector<double> singular{1, 2, 3, 2, 4, 6, 0, 1, 1};
  EXPECT_EQ(invertCompletePivot(singular, 3, determinant), 1);
  EXPECT_EQ(determinant, 0.0);

  // A hold of zero length has the same nodal rows at both ends.
  BeamWork work;
  work.x = {0.0, 0.0};
  work.sections.resize(1);
  // These constants pass the stiffness step, so the failure reported is that of the inversion in
  // GSTRTT.
  work.sections[0].constants = plainSection(0.05);
  work.holds.resize(1);
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(GPTRON(work), 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPTRON: ERROR IN GSTRTT: INVERSION");
}

TEST(Hvr32GlobalElement, AHalfSectionMirrorsItsLongitudinalGirders)
{
  const SectionConstants s = coupledSection(0.05);
  const TwistShape shape = twistShape(s, 10.0);
  Matrix14 half, whole, none;
  // The fields are floats, so the closed form at the end uses 0.01f and 0.8f too; double literals
  // would differ by more than EXPECT_DOUBLE_EQ allows.
  const TY_BeamLongGirder girder{2.5f, 1.0f, 0.01f, 0.8f};
  GSTRLG(shape, true, s, 10.0, std::vector<TY_BeamLongGirder>{girder}, half);
  TY_BeamLongGirder mirrored = girder;
  mirrored.Y = -girder.Y;
  GSTRLG(shape, false, s, 10.0, std::vector<TY_BeamLongGirder>{girder, mirrored}, whole);
  for (std::size_t i = 0; i < half.values.size(); ++i)
    EXPECT_DOUBLE_EQ(half.values[i], whole.values[i]) << i;
  // Two matrices left at zero would also agree with each other, so the half result is compared
  // with an unfilled one.
  EXPECT_NE(half.values, none.values);
  // A fully effective bar along the hold: E·A/L on the axial coefficient.
  EXPECT_DOUBLE_EQ(half(1, 1), 2 * E * 0.01f * 0.8f / 10.0 * 100.0);
}

TEST(Hvr32GlobalElement, ATransverseGirderWithoutShearAreaHasNoShearDeformation)
{
  TransverseGirder g;
  g.inertia = 0.02;
  g.coefficient = 0.7;
  g.torsionConstant = 0.001;
  const double S = 8.0;
  const auto k0 = transverseGirderStiffness(g, S);
  // The coefficient reduces the bending stiffness: 0.7 · 0.02 = 0.014, so 4·EI/S is 0.007·E.
  const double EI = E * 0.7 * 0.02;
  EXPECT_DOUBLE_EQ(k0[1 * 6 + 1], 4.0 * EI / S);
  EXPECT_DOUBLE_EQ(k0[1 * 6 + 4], 2.0 * EI / S);
  EXPECT_DOUBLE_EQ(k0[0], 12.0 * EI / (S * S * S));
  EXPECT_DOUBLE_EQ(k0[2 * 6 + 5], -G * 0.001 / S);
  g.shearArea = 0.01;
  // Phi takes the full inertia 0.02, without the 0.7 that EI carries. It comes to 0.375·E/G here,
  // and with phi = 0 the factors below fall back to the 4 and 2 above.
  const double phi = 12.0 * E * 0.02 / (G * 0.01 * S * S);
  const auto k1 = transverseGirderStiffness(g, S);
  EXPECT_DOUBLE_EQ(k1[1 * 6 + 1], (4.0 + phi) * EI / (1 + phi) / S);
  EXPECT_DOUBLE_EQ(k1[1 * 6 + 4], (2.0 - phi) * EI / (1 + phi) / S);
}

TEST(Hvr32GlobalElement, ATransverseGirderBetweenNodesOfEqualYHasNoSpan)
{
  SectionAnalysis section;
  section.geometry = geometryOfRecord(Hvr32Shapes::doubleHullBox());
  // Has to run before section.constants is read for the twist shape.
  ASSERT_EQ(GPUNSZ(section), 0);
  const TwistShape shape = twistShape(section.constants, 20.0);
  Matrix14 rc;
  std::vector<TransverseGirder> girders(1);
  girders[0].node1 = 5; // deck at side, y 8
  girders[0].node2 = 9; // the other side
  girders[0].inertia = 0.05;
  girders[0].torsionConstant = 0.001;
  girders[0].coefficient = 0.7;
  EXPECT_EQ(GSTRIT(shape, section, 20.0, girders, rc), 0);
  EXPECT_NE(rc.values, Matrix14{}.values);
  // The span is measured along y alone: nodes 5 and 4 differ in height, yet their span is zero.
  // The change must precede the copy of the girders into the hold.
  girders[0].node2 = 4; // y 8 too, lower
  BeamWork work;
  work.x = {0.0, 20.0};
  work.sections = {section};
  work.holds.resize(1);
  work.holds[0].length = 20.0;
  work.holds[0].transGirders = girders;
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(GPTRON(work), 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPTRON: ERROR IN GSTRIT: LENGTH GIRDER EQUAL ZERO");
}
} // namespace
