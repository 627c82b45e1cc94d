// The one guard of the libraries: a check that looks for a failure lets a NaN
// through, a check that states what must hold refuses it. Rewriting checks
// into `require` kept each formula's own behaviour.

#include "FO_C.h"
#include "FO_C_l.h"
#include "FO_k_r.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Require, ThrowsItsTextOnlyWhenTheConditionFails)
{
  EXPECT_EQ(thrownText([] { require(true, "never"); }), "");
  EXPECT_EQ(thrownText([] { require(false, "L is found <= 0.0 in C calculation"); }), "L is found <= 0.0 in C calculation");
}

TEST(Require, EachFormulaKeepsItsOwnAnswerToANaN)
{
  struct Case
  {
    const char* formula;
    std::function<void()> make;
    const char* text; // "" when a NaN gets through
  };
  const Case cases[] = {
      {"C looks for L <= 0", [] { FO_C c(nan); }, ""},
      {"C_l requires L > 0", [] { FO_C_l c(nan); }, "L is found <= 0.0 in FO_C_l calculation"},
      {"k_r requires B > 0", [] { FO_k_r k(nan); }, "B is found <= 0.0 in k_r calculation"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thrownText(c.make), c.text) << c.formula;
  // A real failure is refused by both kinds of check.
  EXPECT_EQ(thrownText([] { FO_C c(0.0); }), "L is found <= 0.0 in C calculation");
  EXPECT_EQ(thrownText([] { FO_C_l c(0.0); }), "L is found <= 0.0 in FO_C_l calculation");
}
} // namespace
