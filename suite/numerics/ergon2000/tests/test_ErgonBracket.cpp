// The root search behind the secant iterations: a sign change looked for
// outwards from a start, then closed in on until a value is accepted.

#include "ErgonBracket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {
using Ergon2000::bracketRoot;
using Ergon2000::BracketResult;

struct Case
{
  const char* name;
  std::function<double(double)> f;
  double start, lo, hi;
  bool bracketed, converged;
  double root; // where converged
};

class BracketCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(BracketCases, FindsTheRootNearestTheStartOrSaysWhyNot)
{
  const Case& c = GetParam();
  double last = std::nan("");
  const auto f = [&](double x) {
    last = x;
    return c.f(x);
  };
  const BracketResult r = bracketRoot(f, [](double v) { return std::fabs(v) <= 1e-9; }, c.start, c.lo, c.hi, 1e-6, 1e-14);
  EXPECT_EQ(r.bracketed, c.bracketed);
  EXPECT_EQ(r.converged, c.converged);
  if (c.converged) {
    EXPECT_NEAR(r.x, c.root, 1e-6);
    EXPECT_LE(std::fabs(c.f(r.x)), 1e-9);
    // What the function leaves behind belongs to the point returned.
    EXPECT_EQ(last, r.x);
  }
  EXPECT_LT(r.evaluations, 400);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, BracketCases,
    ::testing::Values(
        Case{"smooth", [](double x) { return x * x * x - 2.0; }, 0.0, -10.0, 10.0, true, true, std::cbrt(2.0)},
        // Flat far from the root, where a secant step has no slope.
        Case{"flat shoulders", [](double x) { return std::tanh(50.0 * (x - 0.3)); }, 5.0, -10.0, 10.0, true, true, 0.3},
        // Three roots: the one nearest the start, not the first of the range.
        Case{"nearest of several", [](double x) { return std::sin(x); }, 6.0, -1.0, 10.0, true, true, 2.0 * M_PI},
        Case{"root at a limit", [](double x) { return x - 1.0; }, 0.0, -1.0, 1.0, true, true, 1.0},
        Case{"start outside the limits", [](double x) { return x - 0.5; }, 7.0, 0.0, 1.0, true, true, 0.5},
        // A step across 0: the sign change is found, no accepted value.
        Case{"jump", [](double x) { return x < 0.25 ? -1.0 : 1.0; }, 0.0, -1.0, 1.0, true, false, 0.0},
        Case{"no sign change", [](double x) { return 1.0 + x * x; }, 0.0, -1.0, 1.0, false, false, 0.0},
        Case{"not a number", [](double) { return std::nan(""); }, 0.0, -1.0, 1.0, false, false, 0.0}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return name;
    });

TEST(Bracket, LimitsOutOfOrderOrNotFiniteFindNothing)
{
  const auto f = [](double x) { return x; };
  const auto accept = [](double v) { return std::fabs(v) < 1e-9; };
  EXPECT_FALSE(bracketRoot(f, accept, 0.0, 1.0, -1.0, 1e-3, 1e-12).bracketed);
  EXPECT_FALSE(bracketRoot(f, accept, 0.0, -INFINITY, 1.0, 1e-3, 1e-12).bracketed);
  EXPECT_FALSE(bracketRoot(f, accept, 0.0, -1.0, 1.0, 0.0, 1e-12).bracketed);
}
} // namespace
