// LU solver and gamma functions against known values.

#include "NumericalRoutines.h"

#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <fenv.h>
#include <cmath>
#include <cstdint>

using VecMat::Matrix;
using VecMat::Vector;

namespace
{
const std::string nr = "NR run-time Error:";
const double pi = 3.14159265358979323846;

// Unmasks the zero-divide and invalid-operation traps, as the application
// does: an unguarded division or root in the code under test kills the test.
struct TrapsOn
{
  TrapsOn() { feenableexcept(FE_DIVBYZERO | FE_INVALID); }
  ~TrapsOn()
  {
    fedisableexcept(FE_DIVBYZERO | FE_INVALID);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
};

// Factorises a copy of a and solves a x = b.
Vector<double> solve(const Matrix<double>& a, const Vector<double>& b, double* parity = nullptr)
{
  Matrix<double> lu = a.copy();
  Vector<long> indx(a.rows());
  double d = 0;
  ludcmp(lu, indx, d);
  Vector<double> x = b.copy();
  lubksb(lu, indx, x);
  if (parity)
    *parity = d;
  return x;
}

TEST(Gamma, LogGammaKnownValues)
{
  EXPECT_NEAR(gammln(1.0), 0.0, 1e-12);
  EXPECT_NEAR(gammln(2.0), 0.0, 1e-12);
  EXPECT_NEAR(gammln(3.0), std::log(2.0), 1e-12);
  EXPECT_NEAR(std::exp(gammln(0.5)), std::sqrt(pi), 1e-9); // Gamma(1/2) = sqrt(pi)
  EXPECT_NEAR(gammln(10.0), std::log(362880.0), 1e-10);    // 9!
  EXPECT_NEAR(gammln(7.5), 7.534364236758734, 1e-10);
  EXPECT_NEAR(gammln(100.0), 359.1342053695754, 1e-9);
  EXPECT_NEAR(gammln(1e-3), 6.907178885383854, 1e-9);
}

TEST(Gamma, LogGammaRejectsArgumentsWithoutAValue)
{
  TrapsOn traps;
  for (double x : {0.0, -1.0, -2.5})
    EXPECT_EQ(thrownText([=] { gammln(x); }), nr + "Invalid argument in routine gammln") << x;
}

TEST(Gamma, IncompleteGammaAgainstClosedForms)
{
  // P(1, x) = 1 - e^-x; P(1/2, x) = erf(sqrt x); P(n, x) = 1 - e^-x sum_{k<n} x^k / k!.
  struct Case
  {
    double a, x, p;
  } cases[] = {
      {1, 0.3, 1 - std::exp(-0.3)},  {1, 5, 1 - std::exp(-5.0)},   {0.5, 1, 0.8427007929497149},
      {0.5, 2, 0.9544997361036416},  {1.5, 0.1, 0.02241070223835062}, {3, 2.5, 0.4561868841166704},
      {10, 3, 0.0011024881301155975}, {10, 20, 1 - 0.0049954123083075785}, {100, 100, 0.5132987982791486},
  };
  // The Lanczos logarithm of the gamma function is good to about 2e-10.
  for (const Case& c : cases) {
    EXPECT_NEAR(gammp(c.a, c.x), c.p, 1e-10) << "P(" << c.a << ", " << c.x << ")";
    EXPECT_NEAR(gammq(c.a, c.x), 1 - c.p, 1e-10) << "Q(" << c.a << ", " << c.x << ")";
  }
  // Chi-square table: 18.307 is the 95 % point with 10 degrees of freedom.
  EXPECT_NEAR(gammp(5, 18.307 / 2), 0.95, 1e-4);
}

TEST(Gamma, IncompleteGammaConvergesUnderUpwardRounding)
{
  // The application rounds towards plus infinity; the continued fraction
  // must still stop, for integer orders (where it ends exactly) and others.
  struct Case
  {
    double a, x, q;
  } cases[] = {
      {5, 9.238, std::exp(-9.238) * (1 + 9.238 + 9.238 * 9.238 / 2 + std::pow(9.238, 3) / 6 + std::pow(9.238, 4) / 24)},
      {1, 30, std::exp(-30.0)},
      {10, 20, 0.0049954123083075785},
      {0.5, 2, 1 - 0.9544997361036416},
  };
  std::fesetround(FE_UPWARD);
  for (const Case& c : cases) {
    EXPECT_NEAR(gammq(c.a, c.x), c.q, 1e-9 * c.q) << "Q(" << c.a << ", " << c.x << ")";
    EXPECT_NEAR(gammp(c.a, c.x), 1 - c.q, 1e-10) << "P(" << c.a << ", " << c.x << ")";
  }
  std::fesetround(FE_TONEAREST);
}

TEST(Gamma, IncompleteGammaLimitsAndBranchJoin)
{
  EXPECT_EQ(gammq(2.0, 0.0), 1.0);
  EXPECT_EQ(gammp(2.0, 0.0), 0.0);
  // Series below x = a + 1, continued fraction from there on: both agree.
  const double a = 4.2;
  EXPECT_NEAR(gammp(a, a + 1 - 1e-9), gammp(a, a + 1), 1e-9);
  EXPECT_NEAR(gammq(a, a + 1 - 1e-9), gammq(a, a + 1), 1e-9);
}

TEST(Gamma, SeriesAndFractionReturnLogGamma)
{
  double gamser = 0, gammcf = 0, gln1 = 0, gln2 = 0;
  gser(gamser, 3.0, 1.0, gln1);
  gcf(gammcf, 3.0, 6.0, gln2);
  EXPECT_NEAR(gln1, std::log(2.0), 1e-12);
  EXPECT_NEAR(gln2, std::log(2.0), 1e-12);
  EXPECT_NEAR(gamser, 1 - std::exp(-1.0) * 2.5, 1e-13);
  EXPECT_NEAR(gammcf, std::exp(-6.0) * (1 + 6 + 18), 1e-13);
}

TEST(Gamma, IncompleteGammaErrors)
{
  struct Case
  {
    double a, x;
  } bad[] = {{0, 1}, {-1, 1}, {1, -1e-300}};
  for (const Case& c : bad) {
    EXPECT_EQ(thrownText([=] { gammp(c.a, c.x); }), nr + "Invalid arguments in routine gammp");
    EXPECT_EQ(thrownText([=] { gammq(c.a, c.x); }), nr + "Invalid arguments in routine gammq");
  }
  TrapsOn traps;
  double g = 0, gln = 0;
  EXPECT_EQ(thrownText([&] { gser(g, 2.0, -1.0, gln); }), nr + "x less than 0 in routine gser");
  EXPECT_EQ(thrownText([&] { gcf(g, 2.0, 0.0, gln); }), nr + "Invalid arguments in routine gcf");
  EXPECT_EQ(thrownText([&] { gser(g, 0.0, 1.0, gln); }), nr + "Invalid argument in routine gammln");
  // Large a converges too slowly for 100 terms on either side of a + 1.
  EXPECT_EQ(thrownText([] { gammp(1e5, 1e5); }), nr + "a too large, ITMAX too small in routine gser");
  EXPECT_EQ(thrownText([] { gammq(1e5, 1e5 + 1); }), nr + "a too large, ITMAX too small in gcf");
}

TEST(LU, SolvesAKnownSystemAndGivesTheDeterminant)
{
  const Matrix<double> a = matrixOf({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}});
  Vector<double> b(3);
  b[0] = 5;
  b[1] = -2;
  b[2] = 9;
  double d = 0;
  Vector<double> x = solve(a, b, &d);
  EXPECT_NEAR(x[0], 1.0, 1e-14);
  EXPECT_NEAR(x[1], 1.0, 1e-14);
  EXPECT_NEAR(x[2], 2.0, 1e-14);

  Matrix<double> lu = a.copy();
  Vector<long> indx(3);
  ludcmp(lu, indx, d);
  double det = d;
  for (std::uint32_t j = 0; j < 3; ++j)
    det *= lu(j, j);
  EXPECT_NEAR(det, -16.0, 1e-12);
  // The residual of the solution through the library's own product.
  Vector<double> r = VecMat::MatMult(a, x);
  for (std::uint32_t i = 0; i < 3; ++i)
    EXPECT_NEAR(r[i], b[i], 1e-13);
}

TEST(LU, FactorsReproduceThePermutedMatrix)
{
  const Matrix<double> a = matrixOf({{1, 3, 2, 0}, {2, -1, 0, 4}, {0, 5, 1, -2}, {6, 0, -3, 1}});
  Matrix<double> lu = a.copy();
  Vector<long> indx(4);
  double d = 0;
  ludcmp(lu, indx, d);
  // Apply the recorded interchanges to a copy of a, then compare with L U.
  Matrix<double> pa = a.copy();
  for (std::uint32_t j = 0; j < 4; ++j) {
    Vector<double> rowJ = pa.row(j).copy();
    pa.row(j) = pa.row(std::uint32_t(indx[j]));
    pa.row(std::uint32_t(indx[j])) = rowJ;
  }
  for (std::uint32_t i = 0; i < 4; ++i)
    for (std::uint32_t j = 0; j < 4; ++j) {
      double sum = 0;
      for (std::uint32_t k = 0; k <= std::min(i, j); ++k)
        sum += (k == i ? 1.0 : lu(i, k)) * lu(k, j);
      EXPECT_NEAR(sum, pa(i, j), 1e-12) << i << "," << j;
    }
}

TEST(LU, PivotingEdgeCases)
{
  Matrix<double> swap = matrixOf({{0, 1}, {1, 0}});
  Vector<long> indx(2);
  double d = 0;
  ludcmp(swap, indx, d);
  EXPECT_EQ(indx[0], 1);
  EXPECT_EQ(indx[1], 1);
  EXPECT_EQ(d, -1.0);

  // Equal scaled candidates: the later row is taken.
  Matrix<double> tie = matrixOf({{2, 1}, {2, 1.5}});
  ludcmp(tie, indx, d);
  EXPECT_EQ(indx[0], 1);
  EXPECT_EQ(d, -1.0);

  Matrix<double> identity = matrixOf({{1, 0}, {0, 1}});
  ludcmp(identity, indx, d);
  EXPECT_EQ(indx[0], 0);
  EXPECT_EQ(indx[1], 1);
  EXPECT_EQ(d, 1.0);
}

TEST(LU, SingularAndNearlySingularMatricesFail)
{
  const std::string singular = nr + "Singular matrix in routine ludcmp";
  const Matrix<double> cases[] = {
      matrixOf({{1, 2}, {2, 4}}),                // dependent rows: second pivot 0
      matrixOf({{1, 1}, {1, 1 + 1e-13}}),        // second pivot 1e-13, below the threshold
      matrixOf({{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}), // a zero row
      matrixOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), // rank 2
  };
  TrapsOn traps;
  for (const Matrix<double>& a : cases) {
    Matrix<double> lu = a.copy();
    Vector<long> indx(a.rows());
    double d = 0;
    EXPECT_EQ(thrownText([&] { ludcmp(lu, indx, d); }), singular);
  }
}

TEST(LU, IllConditionedHilbertSystem)
{
  // Hilbert matrix of order 6 (condition number about 1.5e7): the exact
  // solution of H x = H 1 is 1.
  const std::uint32_t n = 6;
  Matrix<double> h(n, n);
  for (std::uint32_t i = 0; i < n; ++i)
    for (std::uint32_t j = 0; j < n; ++j)
      h(i, j) = 1.0 / (i + j + 1);
  Vector<double> x = solve(h, VecMat::MatMult(h, Vector<double>(n, 1.0)));
  for (std::uint32_t i = 0; i < n; ++i)
    EXPECT_NEAR(x[i], 1.0, 1e-7) << i;
}

TEST(LU, ZeroRightHandSideStaysZeroAndRoundingModeIsHarmless)
{
  const Matrix<double> a = matrixOf({{4, 1}, {2, 3}});
  EXPECT_EQ(VecMat::Sum(Vector<long>(2)), 0);
  Vector<double> x = solve(a, Vector<double>(2));
  EXPECT_EQ(x[0], 0.0);
  EXPECT_EQ(x[1], 0.0);

  // The application computes with rounding towards plus infinity.
  std::fesetround(FE_UPWARD);
  Vector<double> b(2);
  b[0] = 6;
  b[1] = 8;
  Vector<double> y = solve(a, b);
  std::fesetround(FE_TONEAREST);
  EXPECT_NEAR(y[0], 1.0, 1e-14);
  EXPECT_NEAR(y[1], 2.0, 1e-14);
}

TEST(LU, BackSubstitutionRejectsAZeroDiagonal)
{
  Matrix<double> notFactorised = matrixOf({{1, 0}, {0, 0}});
  Vector<long> indx(2);
  indx[0] = 0;
  indx[1] = 1;
  Vector<double> b(2, 1.0);
  TrapsOn traps;
  EXPECT_EQ(thrownText([&] { lubksb(notFactorised, indx, b); }), nr + "Singular matrix in routine lubksb");
}
} // namespace
