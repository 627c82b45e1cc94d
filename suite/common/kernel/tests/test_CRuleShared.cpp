// The shared formulas of the local criteria and the small vector helpers.

#include "CMathUtil.h"
#include "CRuleShared.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(CRuleShared, RoundThicknessRoundsThicknessAndAdditionToHalfMillimetres)
{
  TrapScope traps;
  struct Case
  {
    double t, a;
    float rounded;
  } cases[] = {
      {10.2, 1.5, 10.0f},  // 11.7 -> 11.5
      {10.3, 1.5, 10.5f},  // 11.8 -> 12.0
      {10.25, 1.5, 10.5f}, // 11.75 -> 12.0: halves go up
      {10.24, 1.5, 10.0f}, // 11.74 -> 11.5
      {12.0, 0.0, 12.0f},
      {0.0005, 2.0, 0.0f}, // nearly no thickness
      {-0.0009, 2.0, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(c.rounded, CRuleShared::RoundThickness(c.t, c.a)) << c.t << " + " << c.a;
  // Halves go towards plus infinity, below zero as well: 1.25 gives 1.5 and -0.25 gives 0, while
  // -0.26 is past the half and gives -0.5. These halves are exact in binary, so the tie itself is
  // tested.
  EXPECT_FLOAT_EQ(1.5f, CRuleShared::RoundToHalf(1.25));
  EXPECT_FLOAT_EQ(1.0f, CRuleShared::RoundToHalf(1.2499));
  EXPECT_FLOAT_EQ(0.0f, CRuleShared::RoundToHalf(-0.25)); // rounds down from -0.0
  EXPECT_FLOAT_EQ(-0.5f, CRuleShared::RoundToHalf(-0.26));
}

// Between the end ranges the expected value is 1.21 sqrt(1 + 0.33 (b/a)²) - 0.69 b/a; for a/b = 2
// that is about 0.914. A ratio of 1 or 0.5 takes the fixed 0.7, although the formula would give
// 0.705 at 1. At 3 the formula would give 1.002, and 1.0 is expected. A side of practically no
// length gives 0, which also keeps a zero b out of the division.
TEST(CRuleShared, AspectRatioCoefficient)
{
  TrapScope traps;
  struct Case
  {
    double a, b, coefficient;
  } cases[] = {
      {1.0, 1.0, 0.7},    {0.5, 1.0, 0.7},   {3.0, 1.0, 1.0},     {4.5, 1.5, 1.0}, {7.0, 1.0, 1.0},
      {2.0, 1.0, 1.21 * std::sqrt(1.0825) - 0.345},   {1.5, 1.0, 1.21 * std::sqrt(1.0 + 0.33 / 2.25) - 0.46},
      {0.0009, 1.0, 0.0}, {1.0, 0.0, 0.0},   {1.0, -0.0005, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.coefficient, CRuleShared::AspectRatioCoefficient(c.a, c.b), 1e-6) << c.a << " / " << c.b;
}

TEST(CRuleShared, RequiredGrossModulusByProfileType)
{
  TrapScope traps;
  // With this addition a flat bar of W 250 needs (8.4 + 250) / 0.895 = 288.7. For bulbs the
  // coefficient pair changes just above 180, and the result steps down there, from 229.4 at 180 to
  // 226.5 at 180.5.
  const double tc = 3.0;
  struct Case
  {
    double W;
    std::int32_t type;
    // The larger of r x Wg and the corroded requirement is returned: 1.2 x 600 = 720 beats 442 /
    // 0.82 = 539. Types 0, 5, 6 and 20 and a vanishing W give 0 even though r x Wg is 720.
    double r, Wg, modulus;
  } cases[] = {
      {250.0, 1, 0.0, 0.0, (2.8 * tc + 250.0) / (1.0 - 0.035 * tc)},
      {180.0, 2, 0.0, 0.0, (0.4 * tc + 180.0) / (1.0 - 0.07 * tc)},   // up to 180 the small bulbs' pair
      {180.5, 2, 0.0, 0.0, (7.4 * tc + 180.5) / (1.0 - 0.035 * tc)},
      {400.0, 3, 0.0, 0.0, (14.0 * tc + 400.0) / (1.0 - 0.06 * tc)},
      {400.0, 4, 0.0, 0.0, (14.0 * tc + 400.0) / (1.0 - 0.06 * tc)},
      {400.0, 4, 1.2, 600.0, 720.0}, // the actual modulus scaled governs
      {400.0, 7, 0.0, 0.0, 400.0},   // an unknown type has no coefficients
      {400.0, 7, 1.1, 500.0, 550.0},
      {400.0, 0, 1.2, 600.0, 0.0},
      {400.0, 5, 1.2, 600.0, 0.0},
      {400.0, 6, 1.2, 600.0, 0.0},
      {400.0, 20, 1.2, 600.0, 0.0},
      {0.0009, 4, 1.2, 600.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.modulus, CRuleShared::RequiredGrossModulus(c.W, tc, c.type, c.r, c.Wg), 1e-3 * std::max(1.0, c.modulus))
        << "W " << c.W << " type " << c.type;
  // A corrosion addition that cancels the denominator gives no modulus.
  EXPECT_EQ(0.0f, CRuleShared::RequiredGrossModulus(300.0, 1.0 / 0.06, 3, 1.0, 500.0));
}

TEST(CRuleShared, SelectLoadCases)
{
  using M = LoadCaseMatrix;
  // Rows and columns count from 1, as in the checks below; entries not listed stay false.
  const auto matrixOf = [](std::initializer_list<std::pair<int, int>> set) {
    M m{};
    for (const auto& [row, column] : set)
      m[row][column] = true;
    return m;
  };
  constexpr int a = CRuleShared::LoadCaseA, b = CRuleShared::LoadCaseB, c = CRuleShared::LoadCaseC, d = CRuleShared::LoadCaseD;
  M full;
  for (auto& row : full)
    row.fill(true);
  struct Case
  {
    std::int16_t kind;
    std::int32_t symmetry, lengthClass;
    // For kind 3 a value of 1 adds cases c and d in row 1; 0 and -1 do not.
    std::int16_t extra;
    M expected;
  } cases[] = {
      {1, 0, 1, 0, matrixOf({{1, a}, {1, c}, {1, d}})},
      {1, 1, 1, 0, matrixOf({{1, a}, {1, c}, {1, d}, {2, c}, {2, d}})},
      {2, 0, 1, 0, matrixOf({{2, a}, {1, b}, {1, c}, {2, c}, {1, d}, {2, d}})},
      {3, 1, 1, 0, matrixOf({{1, b}})},
      {3, 1, 1, 1, matrixOf({{1, b}, {1, c}, {1, d}})},
      {3, 1, 1, -1, matrixOf({{1, b}})},
      {4, 1, 1, 1, full}, // another loading kind leaves the matrix as it was
      // A short ship has case b alone, whatever the rest says.
      {1, 1, 2, 1, matrixOf({{1, b}})},
      {2, 0, 2, 0, matrixOf({{1, b}})},
      {4, 0, 2, 0, matrixOf({{1, b}})},
  };
  for (const Case& k : cases) {
    // Starting from all true shows that the call clears the cases it does not select. From an
    // all-false matrix, a missing reset would pass unnoticed, and so would kind 4 wrongly clearing
    // its matrix.
    M m = full;
    CRuleShared::SelectLoadCases(k.kind, k.symmetry, k.lengthClass, k.extra, m);
    for (int row = 1; row <= 2; ++row)
      for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(k.expected[row][column], m[row][column])
            << "kind " << k.kind << " symmetry " << k.symmetry << " class " << k.lengthClass << " extra " << k.extra << " at (" << row
            << ", " << column << ")";
  }
}

namespace {
// A 200 x 10 flat bar's own net section without plating: 20 cm2, 666.67 cm4,
// its neutral axis 10 cm above the heel.
BracketedStiffener flatBar200(float span)
{
  BracketedStiffener s;
  s.Span = span;
  s.Area = 20.0f;
  // 10 x 200³ / 12 is in mm4; the factor 1e-4 turns it into cm4. The offsets keep their defaults,
  // and tests that need a shift set them.
  s.Inertia = static_cast<float>(10.0 * 200.0 * 200.0 * 200.0 / 12.0 * 1e-4);
  s.NeutralAxis = 10.0f;
  return s;
}

const ProfileDimensions flatBracket200{1, 200.0f, 10.0f, 10.0f, 0.0f, 0.0f, 0.0f};
} // namespace

TEST(CRuleShared, EndBracketFactors)
{
  TrapScope traps;
  const BulbTable none;
  // Bracket and stiffener alike: the inertia doubles (chi 2); bracket 0.5 m
  // of a 2.5 m span (rho 0.2).
  struct Case
  {
    std::int32_t count;
    float offset;
    // Chi is the inertia of bracket and stiffener together over that of the stiffener alone. With
    // 5 cm offset it is (2 x 666.67 + 250) / 666.67 = 2.375, and m rises from 0.16 to about 0.185.
    // With two brackets n stays at 0.6, which is 1 - 2 x 0.2, whatever chi is.
    double m, n;
  } cases[] = {
      {2, 0.0f, 0.16, 0.6},
      {1, 0.0f, 1.57056 / 1.744, 1.6592 / 1.744},
      // 5 cm higher, the pair's inertia grows by 20 x 20 / 40 x 25 cm4: chi 2.375.
      {2, 5.0f, (0.216 * 2.375 - 0.176) / 1.825, 0.6},
  };
  for (const Case& c : cases) {
    BracketedStiffener s = flatBar200(2.5f);
    s.Offset1 = c.offset;
    float m = 0.0f, n = 0.0f;
    CRuleShared::EndBracketFactors(m, n, s, flatBracket200, 0.5, c.count, none);
    EXPECT_NEAR(c.m, m, 1e-5) << c.count << " brackets, offset " << c.offset;
    EXPECT_NEAR(c.n, n, 1e-5) << c.count << " brackets, offset " << c.offset;
  }
  // The two offsets count alike.
  BracketedStiffener split = flatBar200(2.5f);
  // The sum of the offsets counts: 2 + 3 cm must give the same m as 5 cm in Offset1 alone.
  split.Offset1 = 2.0f;
  split.Offset2 = 3.0f;
  float m = 0.0f, n = 0.0f;
  CRuleShared::EndBracketFactors(m, n, split, flatBracket200, 0.5, 2, none);
  EXPECT_NEAR((0.216 * 2.375 - 0.176) / 1.825, m, 1e-5);

  // A bracket of no length changes nothing.
  for (const std::int32_t count : {1, 2}) {
    CRuleShared::EndBracketFactors(m, n, flatBar200(2.5f), flatBracket200, 0.0, count, none);
    EXPECT_NEAR(1.0, m, 1e-6);
    EXPECT_NEAR(1.0, n, 1e-6);
  }
}

TEST(CRuleShared, EndBracketFactorsStayOneWhereTheyCannotBeFound)
{
  TrapScope traps;
  const BulbTable none;
  const ProfileDimensions noWeb{1, 200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  struct Case
  {
    const char* what;
    BracketedStiffener stiffener;
    ProfileDimensions bracket;
    std::int32_t count;
  } cases[] = {
      {"no bracket", flatBar200(2.5f), flatBracket200, 0},
      {"three brackets", flatBar200(2.5f), flatBracket200, 3},
      {"a bracket without web", flatBar200(2.5f), noWeb, 1},
      {"a stiffener without inertia", BracketedStiffener{}, flatBracket200, 2},
  };
  for (const Case& c : cases) {
    // Start values other than 1 show that the call itself writes the neutral factors instead of
    // leaving its outputs untouched when it gives up.
    float m = 0.3f, n = 0.4f;
    CRuleShared::EndBracketFactors(m, n, c.stiffener, c.bracket, 0.5, c.count, none);
    EXPECT_EQ(1.0f, m) << c.what;
    EXPECT_EQ(1.0f, n) << c.what;
  }
}

TEST(CRuleShared, MinimumThicknessTerms)
{
  TrapScope traps;
  // The expected value is 8.0 x sqrt(0.81) + 3.8 + 3.6 = 7.2 + 7.4.
  EXPECT_NEAR(14.6, CRuleShared::LinearMinimumTerm(8.0, 0.81, 3.8, 3.6), 1e-9);
  // The cube root of 216 is 6 and the sixth root of 0.729 is 0.9486833; the last argument adds 4.5
  // x 0.8 = 3.6.
  EXPECT_NEAR(6.0 * 0.9486833 + 3.6, CRuleShared::CubeRootMinimumTerm(216.0, 0.729, 0.8), 1e-6);
}

// Nothing is clamped to the interval, so callers that need a bound must apply it themselves.
// Abscissae less than about 0.001 apart, in either order, give y1; dividing by 0.0009 would put
// the value at x = 100 above 200000.
TEST(CMathUtil, InterpolateOnTheLineThroughTwoPoints)
{
  TrapScope traps;
  struct Case
  {
    double x1, y1, x2, y2, x;
    float y;
  } cases[] = {
      {0.0, 10.0, 10.0, 20.0, 5.0, 15.0f},  {0.0, 10.0, 10.0, 20.0, 0.0, 10.0f}, {0.0, 10.0, 10.0, 20.0, 10.0, 20.0f},
      {0.0, 10.0, 10.0, 20.0, 15.0, 25.0f}, // beyond the second point
      {235.0, 1.0, 315.0, 0.78, 275.0, 0.89f}, {3.0, 7.0, 3.0009, 9.0, 100.0, 7.0f}, // coinciding abscissae
      {3.0, 7.0, 2.9995, 9.0, 100.0, 7.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(c.y, CMathUtil::Interpolate(c.x1, c.y1, c.x2, c.y2, c.x)) << c.x1 << " " << c.x2 << " at " << c.x;
}

TEST(CMathUtil, VectorHelpers)
{
  TrapScope traps;
  double u = 0.0, v = 0.0;
  // The origin (1, 1) is taken off first, then the point is turned: u = 2 cos + 4 sin and v = -2
  // sin + 4 cos. The cosine of a rounded pi / 2 is not exactly zero, hence the tolerance here and
  // not for the zero angle.
  CMathUtil::ToLocalAxes(3.0, 5.0, std::numbers::pi / 2.0, 1.0, 1.0, u, v);
  EXPECT_NEAR(4.0, u, 1e-12); // (2, 4) seen from axes turned a quarter
  EXPECT_NEAR(-2.0, v, 1e-12);
  CMathUtil::ToLocalAxes(3.0, 5.0, 0.0, 1.0, 1.0, u, v);
  EXPECT_DOUBLE_EQ(2.0, u);
  EXPECT_DOUBLE_EQ(4.0, v);

  CMathUtil::Vector2 c{};
  CMathUtil::VectorFromTo({1.0, 2.0}, {4.0, -1.0}, c);
  EXPECT_EQ((CMathUtil::Vector2{3.0, -3.0}), c);
  CMathUtil::Vector2 p{};
  CMathUtil::Perpendicular({3.0, -2.0}, p);
  EXPECT_EQ((CMathUtil::Vector2{2.0, 3.0}), p);
  // Perpendicular maps (x, y) to (-y, x), so with input and output the same object the old x must
  // be kept until y is written. Otherwise (2, 3) would become (-3, -3).
  CMathUtil::Perpendicular(p, p); // in place: a half turn in all
  EXPECT_EQ((CMathUtil::Vector2{-3.0, 2.0}), p);
}
