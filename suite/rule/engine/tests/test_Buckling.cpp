// Buckling of plate panels and longitudinal stiffeners: the factors, the
// critical stresses and the thicknesses that give them back, worked out by
// hand on small panels.

#include "CBuckAll.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {


// Pi to six decimals. The curved panel test writes out its square and fourth power as 9.869606 and
// 97.409134, so changing the digits here would leave the two sets of expected values on different
// bases.
constexpr double bkPi = 3.141593;

// Spacing and span are given in metres and the thickness in mm, so 0.8 comes back from
// PanelDimensions as a width of 800. Only the net thickness is filled in.
KespRule::EppCalcContext bucklingPlate(float s, float l, float t, bool transverse = false)
{
  KespRule::EppCalcContext c;
  c.Spacing = s;
  c.Span = l;
  c.TNet = t;
  c.Transverse = transverse;
  c.E = 206000.0f;
  c.Nu = 0.3f;
  c.ReH = 315.0f;
  return c;
}

// Every group from 1 to 9 gets the same pair, so a test does not depend on which group the
// calculation reads. The product gm times gR is the gamma the compression test expects.
PartialSafetyFactors bucklingFactors(float gm, float gR)
{
  PartialSafetyFactors psf;
  for (int g = 1; g <= 9; ++g) {
    psf.factor(g, 5) = gm;
    psf.factor(g, 6) = gR;
  }
  return psf;
}

struct K1Case
{
  double psi, alpha, expected;
};

TEST(PlateBucklingFactors, CompressionFactorK1ByStressRatio)
{
  // For ψ from 0 to 1 and α of at least 1 the factor is 8.4 / (ψ + 1.1): 7.636 at ψ 0 and 4 at ψ
  // 1. The panel's length no longer matters there, hence the same value for α 1 and 3.
  const double k0 = 8.4 / 1.1;                               // α ≥ 1, ψ 0
  const double kMinus1 = 23.9;                               // α 2, ψ −1: q 2 ≥ 2/3
  // Below α 1 the factor becomes (α + 1/α)² times 2.1 / (ψ + 1.1), here 6.25 × 1.909 = 11.93.
  const double shortPanel = (0.5 + 2.0) * (0.5 + 2.0) * 2.1 / 1.1; // α 0.5, ψ 0
  // q is α (1 − ψ) / 2 = 0.2 × 3 / 2 = 0.3, below the 2/3 limit, so the expression in q applies
  // instead of the constant 23.9. The two meet at q = 2/3.
  const double q = 0.3;                                      // ψ −2, α 0.2
  // Between ψ 0 and −1 the value is interpolated as (1 + ψ) k0 − ψ kMinus1 + 10 ψ (1 + ψ); ψ −0.5
  // gives 3.82 + 11.95 − 2.5 = 13.27. Beyond −1 the leading 1.5² is ((1 − ψ) / 2)². A ψ above 1 is
  // out of range and gives 0.
  const K1Case cases[] = {
      {0.0, 1.0, k0},
      {0.0, 3.0, k0},
      {1.0, 2.0, 8.4 / 2.1},
      {0.0, 0.5, shortPanel},
      {-1.0, 2.0, kMinus1},
      {-0.5, 2.0, 0.5 * k0 + 0.5 * kMinus1 - 2.5},
      {-2.0, 0.2, 1.5 * 1.5 * (15.87 + 1.87 / (q * q) + 8.6 * q * q)},
      {1.5, 2.0, 0.0},
  };
  for (const K1Case& c : cases)
    EXPECT_NEAR(KespRule::CBuckAll::CompressionFactorK1(c.psi, c.alpha), c.expected, 1e-9) << "psi " << c.psi << " alpha " << c.alpha;
}

TEST(PlateBucklingFactors, EdgeAndShearFactors)
{
  // The framing code counts only for a short panel: code 3 gives 1.21 at α 0.5 but 1 at α 1. Codes
  // 0 and 5 have no correction even there.
  const struct
  {
    double alpha;
    int frame;
    double f1;
  } edges[] = {{1.0, 3, 1.0}, {0.5, 1, 1.05}, {0.5, 2, 1.1}, {0.5, 3, 1.21}, {0.5, 4, 1.21}, {0.5, 6, 1.3}, {0.5, 5, 1.0}, {0.5, 0, 1.0}};
  for (const auto& e : edges)
    EXPECT_DOUBLE_EQ(KespRule::CBuckAll::EdgeFactorF1(e.alpha, e.frame), e.f1) << e.alpha << " " << e.frame;
  EXPECT_DOUBLE_EQ(KespRule::CBuckAll::ShearFactorK2(2.0), 5.34 + 1.0);
  // α 1 is where the two shear formulas, 5.34 + 4/α² and 4 + 5.34/α², meet at 9.34, so it does not
  // matter which side takes the limit.
  EXPECT_DOUBLE_EQ(KespRule::CBuckAll::ShearFactorK2(1.0), 4.0 + 5.34);
  EXPECT_DOUBLE_EQ(KespRule::CBuckAll::ShearFactorK2(0.5), 4.0 + 5.34 * 4.0);
  // A zero radius would be a division by zero; the function answers with the huge value 1e38
  // instead.
  EXPECT_EQ(KespRule::CBuckAll::CurvedShearFactor(0.0, 800.0, 0.3, 12.0), 1e38);
}

TEST(PlateBucklingFactors, PanelDimensionsFollowTheFraming)
{
  double alpha = 0.0, b = 0.0;
  ASSERT_TRUE(KespRule::CBuckAll::PanelDimensions(bucklingPlate(0.8, 4.0, 12.0), alpha, b));
  // The context stores floats, and 0.8f is slightly more than 0.8, so the exact comparison has to
  // divide by the float's own value.
  EXPECT_DOUBLE_EQ(alpha, 4.0 / double(0.8f));
  EXPECT_NEAR(b, 800.0, 1e-4);
  ASSERT_TRUE(KespRule::CBuckAll::PanelDimensions(bucklingPlate(0.8, 4.0, 12.0, true), alpha, b));
  // With transverse framing the sides change places: α is 0.8 / 4 = 0.2 and the width b is the 4 m
  // span.
  EXPECT_NEAR(alpha, 0.2, 1e-7);
  EXPECT_NEAR(b, 4000.0, 1e-9);
  EXPECT_FALSE(KespRule::CBuckAll::PanelDimensions(bucklingPlate(0.8, 0.0, 12.0), alpha, b));
}

// The required thickness is the thickness whose critical stress is the
// applied one: both branches of the elastic-plastic correction.
TEST(PlateBucklingThickness, RequiredThicknessGivesTheCriticalStressBack)
{
  const KespRule::EppCalcContext base = bucklingPlate(0.8, 4.0, 12.0);
  const double b = 800.0, gamma = 1.1, K = 4.0;
  // With K 4 the elastic stresses are about 74, 168 and 465. The first is below half the yield
  // stress, 157.5, and stays elastic; the other two take the correction.
  for (float t : {8.0f, 12.0f, 20.0f}) {
    KespRule::EppCalcContext c = base;
    c.TNet = t;
    const double sigmaE = bkPi * bkPi * c.E * (t / b) * (t / b) * K / (12.0 * (1.0 - 0.09));
    const float critical = KespRule::CBuckAll::PlateCriticalStress(c, b, gamma, K);
    const double expected = sigmaE <= 315.0 / 2 ? sigmaE : 315.0 * (1.0 - 315.0 / (4.0 * sigmaE));
    EXPECT_NEAR(critical, -expected / gamma, 1e-3) << t;
    // Critical compressive stresses are negative, while the thickness function wants the
    // magnitude, hence the sign change. The shear critical below is positive already.
    EXPECT_NEAR(KespRule::CBuckAll::RequiredThicknessCompression(base, b, gamma, K, -critical), t, 1e-3) << t;
    const float shear = KespRule::CBuckAll::PlateShearCritical(c, b, gamma, K);
    EXPECT_GT(shear, 0.0f);
    EXPECT_NEAR(KespRule::CBuckAll::RequiredThicknessShear(base, b, gamma, K, shear), t, 1e-3) << t;
  }
  // No thickness reaches the yield stress itself.
  EXPECT_EQ(KespRule::CBuckAll::RequiredThicknessCompression(base, b, gamma, K, 315.0 / gamma), KespRule::CBuckAll::Impossible);
  EXPECT_EQ(KespRule::CBuckAll::RequiredThicknessShear(base, b, gamma, K, 315.0), KespRule::CBuckAll::Impossible);
}

TEST(PlateBucklingCompression, RowsWithoutCompressionNeverGovern)
{
  const KespRule::EppCalcContext c = bucklingPlate(0.8, 4.0, 12.0);
  const PartialSafetyFactors psf = bucklingFactors(1.02, 1.1);
  KespRule::CStresses::BucklingTable sigma{};
  sigma[1][1] = 50.0f; // tension only
  sigma[1][2] = 60.0f;
  // The outputs start at 7 so that a value the function failed to write would show up in the
  // checks.
  float sc = 7.0f, sa = 7.0f, r = 7.0f;
  KespRule::CBuckAll::CompressionBuckling(c, psf, sigma, sc, sa, r);
  EXPECT_EQ(r, KespRule::CBuckAll::NoCompression);
  EXPECT_EQ(sa, 0.0f);
  EXPECT_EQ(KespRule::CBuckAll::CompressionThickness(c, psf, sigma), 0.0f);

  // Sagging row compressed, uniformly: ψ 1, K = 8.4 / 2.1 (α 5).
  sigma[2][1] = sigma[2][2] = -100.0f;
  KespRule::CBuckAll::CompressionBuckling(c, psf, sigma, sc, sa, r);
  // With α 5 there is no edge correction, so gamma is 1.122 and K is 4. The critical stress is
  // about −148.8, which makes the ratio r about 0.67.
  const float expected = KespRule::CBuckAll::PlateCriticalStress(c, 800.0, 1.02 * 1.1, 4.0);
  EXPECT_NEAR(sc, expected, 1e-3);
  EXPECT_EQ(sa, -100.0f);
  EXPECT_NEAR(r, -100.0f / expected, 1e-5);
  EXPECT_NEAR(KespRule::CBuckAll::CompressionThickness(c, psf, sigma), KespRule::CBuckAll::RequiredThicknessCompression(c, 800.0, 1.02 * 1.1, 4.0, 100.0),
              1e-4);
}

TEST(PlateBucklingCompression, FindStressIndexTakesTheLastEqualPosition)
{
  // Positions run down the two rows before moving to the next column: [1][1] is 1, [2][1] is 2,
  // [1][2] is 3 and [2][2] is 4. The −7 stands at 2 and 3, and 3 is returned.
  KespRule::CStresses::BucklingTable sigma{};
  sigma[1][1] = -5.0f;
  sigma[2][1] = -7.0f;
  sigma[1][2] = -7.0f;
  sigma[2][2] = 1.0f;
  EXPECT_EQ(KespRule::CBuckAll::FindStressIndex(sigma, -5.0f), 1);
  EXPECT_EQ(KespRule::CBuckAll::FindStressIndex(sigma, -7.0f), 3);
  EXPECT_EQ(KespRule::CBuckAll::FindStressIndex(sigma, 1.0f), 4);
}

// --- Stiffeners -------------------------------------------------------------------

TEST(StiffenerBucklingFormulas, TorsionHalfWaves)
{
  // The number of half waves m is the smallest with K below m² (m + 1)². The limits are 4 and 36,
  // and a K exactly on a limit belongs to the higher number.
  const struct
  {
    double K;
    int m;
  } cases[] = {{0.0, 1}, {3.99, 1}, {4.0, 2}, {36.0, 3}, {35.9, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(KespRule::CBuckAll::TorsionHalfWaves(c.K), c.m) << c.K;
}

// Gross and net dimensions are equal, so a result cannot depend on which set is read. Type 1 is
// the flat bar and has no flange; every other type gets one of 100 × 15.
KespRule::EppCalcContext bucklingStiffener(int type)
{
  KespRule::EppCalcContext c = bucklingPlate(0.8, 4.0, 12.0);
  c.Kind = 2.0f;
  c.ProfileType = type;
  c.Geometry.PlateThicknessGross = c.Geometry.PlateThicknessNet = 12.0f;
  c.Geometry.WebHeightGross = c.Geometry.WebHeightNet = 300.0f;
  c.Geometry.WebThicknessGross = c.Geometry.WebThicknessNet = 12.0f;
  if (type != 1) {
    c.Geometry.FlangeBreadthGross = c.Geometry.FlangeBreadthNet = 100.0f;
    c.Geometry.FlangeThicknessGross = c.Geometry.FlangeThicknessNet = 15.0f;
  }
  return c;
}

TEST(StiffenerBucklingFormulas, TorsionConstantsOfAFlatBarAndATee)
{
  double Iw = 0, Ip = 0, It = 0;
  ASSERT_TRUE(KespRule::CBuckAll::ProfileDaririvConstants(bucklingStiffener(1), Iw, Ip, It));
  // Dimensions are in mm and results in cm: 1e-6 converts the warping constant to cm⁶ and 1e-4 the
  // other two to cm⁴. The flat bar gives 1296, 10800 and 17.28.
  EXPECT_NEAR(Iw, 300.0 * 300 * 300 * 12 * 12 * 12 / 36.0 * 1e-6, 1e-6);
  EXPECT_NEAR(Ip, 300.0 * 300 * 300 * 12 / 3.0 * 1e-4, 1e-6);
  EXPECT_NEAR(It, 300.0 * 12 * 12 * 12 / 3.0 * 1e-4, 1e-9);
  ASSERT_TRUE(KespRule::CBuckAll::ProfileDaririvConstants(bucklingStiffener(4), Iw, Ip, It));
  EXPECT_NEAR(Iw, 100.0 * 100 * 100 * 15 * 300 * 300 / 12.0 * 1e-6, 1e-6);
  EXPECT_NEAR(Ip, (300.0 * 300 * 300 * 12 / 3.0 + 300.0 * 300 * 100 * 15) * 1e-4, 1e-6);
  EXPECT_NEAR(It, (300.0 * 12 * 12 * 12 + 100.0 * 15 * 15 * 15 * (1 - 0.63 * 15 / 100.0)) / 3.0 * 1e-4, 1e-9);
  // Type 6 has no torsion constants even with a flange present; callers must heed the false.
  EXPECT_FALSE(KespRule::CBuckAll::ProfileDaririvConstants(bucklingStiffener(6), Iw, Ip, It));
}

class StiffenerCritical : public KernelTest
{
protected:
  BulbTable bulbs;
  // Factors of 1 leave the critical stresses undivided, so they compare directly with
  // ElasticPlasticCritical.
  PartialSafetyFactors psf = bucklingFactors(1.0f, 1.0f);
};

TEST_F(StiffenerCritical, WebBucklingGovernsAThinFlatBarAndTheCorrectionApplies)
{
  KespRule::EppCalcContext c = bucklingStiffener(1);
  c.Geometry.WebThicknessGross = c.Geometry.WebThicknessNet = 6.0f; // 300 × 6: σE3 = 16 (6/300)² 10⁴ = 64
  OneBased<double, 3> euler{};
  const float critical = KespRule::CBuckAll::StiffenerCriticalStress(c, psf, bulbs, euler);
  EXPECT_NEAR(euler[3], 64.0, 1e-9);
  EXPECT_GT(euler[1], 0.0);
  EXPECT_GT(euler[2], 0.0);
  // The minimum is taken from the stresses the call returned, so this check holds whichever mode
  // is lowest.
  const double smallest = std::min({euler[1], euler[2], euler[3]});
  EXPECT_NEAR(critical, -KespRule::CBuckAll::ElasticPlasticCritical(smallest, 315.0), 1e-3);
  EXPECT_NEAR(KespRule::CBuckAll::ElasticPlasticCritical(400.0, 315.0), 315.0 * (1 - 315.0 / 1600.0), 1e-9);
  // At exactly half the yield stress the corrected formula also gives 157.5, so the curve has no
  // jump.
  EXPECT_EQ(KespRule::CBuckAll::ElasticPlasticCritical(157.5, 315.0), 157.5);
}

TEST_F(StiffenerCritical, APrimaryMemberLeavesTheTorsionStressOut)
{
  KespRule::EppCalcContext c = bucklingStiffener(6);
  c.Geometry.FlangeBreadthGross = c.Geometry.FlangeBreadthNet = 0.0f;
  c.Geometry.FlangeThicknessGross = c.Geometry.FlangeThicknessNet = 0.0f;
  OneBased<double, 3> euler{};
  const float critical = KespRule::CBuckAll::StiffenerCriticalStress(c, psf, bulbs, euler);
  // The 0 means "not computed" and must stay out of the minimum; otherwise the critical stress
  // would be 0, which the last check rules out.
  EXPECT_EQ(euler[2], 0.0);
  EXPECT_NEAR(euler[3], 78.0 * 0.04 * 0.04 * 1e4, 1e-9);
  EXPECT_NEAR(critical, -KespRule::CBuckAll::ElasticPlasticCritical(std::min(euler[1], euler[3]), 315.0), 1e-3);
  EXPECT_LT(critical, 0.0f);
}

TEST_F(StiffenerCritical, BuckledPlatingLowersOnlyTheColumnStress)
{
  KespRule::EppCalcContext c = bucklingStiffener(4);
  c.Span = 8.0f; // a long column so that σE1 governs
  OneBased<double, 3> euler{};
  // This call must come first: it supplies the unreduced stress and the Euler stresses that both
  // case calls below take.
  const float full = KespRule::CBuckAll::StiffenerCriticalStress(c, psf, bulbs, euler);
  EXPECT_EQ(KespRule::CBuckAll::StiffenerCaseCritical(c, psf, bulbs, 0.4, false, full, euler), full);
  const float reduced = KespRule::CBuckAll::StiffenerCaseCritical(c, psf, bulbs, 0.2, true, full, euler);
  // The reduced width of 0.2 m appears here as 200 mm of attached plating. The 64 below is the 8 m
  // span squared.
  NetProperties p;
  ASSERT_TRUE(CGeoStiff::ComputeNetProperties(true, c.Geometry, 200.0, bulbs, p));
  const double column = bkPi * bkPi * c.E * p.Inertia / (p.TotalArea * 64.0) * 1e-4;
  // Without this the reduced result could come from torsion or the web, and the comparison with
  // the column stress would prove nothing.
  ASSERT_LT(column, std::min(euler[2], euler[3]));
  EXPECT_NEAR(reduced, -KespRule::CBuckAll::ElasticPlasticCritical(column, 315.0), 1e-2);
  EXPECT_NE(reduced, full);
}
} // namespace

namespace {
// A bilge panel of radius 2 m, transversely framed, 800 mm between frames.
TEST(CurvedPanelFactors, CompressionAndShearFactorsOfACurvedPanel)
{
  KespRule::EppCalcContext c = bucklingPlate(0.8f, 0.8f, 15.0f, true);
  const double b = 800.0, R = 2000.0;
  // X is 640000 / 30000 = 21.33, which gives a compression factor of about 16.4 and a shear factor
  // of about 7.89.
  const double X = b * b / (R * 15.0);
  EXPECT_NEAR(KespRule::CBuckAll::CurvedCompressionFactor(c, b, R), 2.0 * (1.0 + std::sqrt(1.0 + 12.0 * 0.91 * X * X / 97.409134)), 1e-4);
  // The radius is the first argument here but the last one of CurvedCompressionFactor; both are
  // plain doubles, so swapping them would compile.
  EXPECT_NEAR(KespRule::CBuckAll::CurvedShearFactor(R, b, 0.3, 15.0), (12.0 * 0.91 / 9.869606) * (0.1 * X + 5.0), 1e-4);
  // A flatter panel buckles sooner: both factors fall with the radius.
  EXPECT_LT(KespRule::CBuckAll::CurvedCompressionFactor(c, b, 20000.0), KespRule::CBuckAll::CurvedCompressionFactor(c, b, R));
  EXPECT_LT(KespRule::CBuckAll::CurvedShearFactor(20000.0, b, 0.3, 15.0), KespRule::CBuckAll::CurvedShearFactor(R, b, 0.3, 15.0));
}
} // namespace
