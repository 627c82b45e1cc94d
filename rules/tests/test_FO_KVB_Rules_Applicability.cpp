// The rules' scope: which ships the bulk-carrier rules accept, with the
// limits themselves and the order in which the reasons are tried.

#include "FO_KVB_Rules_Applicability.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Shared by both tests, but thrown is read differently: the first test appends the common ending
// to it, the second takes it as the full message.
struct Case
{
  const char* what;
  double L, B, D, C_B;
  const char* thrown; // "" when the ship is accepted
};

const char* const NotApplicable = ". KVB Rules are not applicable.";

// The object is built outside thrownText, so only check() may refuse a ship here; an exception
// from the constructor would fail the test.
TEST(FO_KVB_Rules_Applicability, AcceptsOrRefusesEachShip)
{
  // Ratios on a limit are refused, but C_B = 0.6 is accepted. 12.8 has no exact binary form, yet
  // 32 / 12.8 still rounds to 2.5. The last two rows break several limits at once, 360 / 80 = 4.5
  // among them, to fix the order.
  const Case cases[] = {
    {"Panamax bulk carrier", 217.0, 32.26, 20.0, 0.85, ""},
    {"L at the limit", 350.0, 50.0, 25.0, 0.85, "L is found >= 350"},
    {"L just below the limit", 349.99, 50.0, 25.0, 0.85, ""},
    {"L/B exactly 5", 200.0, 40.0, 20.0, 0.85, "L/B is found <= 5"},
    {"B/D exactly 2.5", 217.0, 32.0, 12.8, 0.85, "B/D is found >= 2.5"},
    {"C_B exactly 0.6", 217.0, 32.26, 20.0, 0.6, ""},
    {"C_B below 0.6", 217.0, 32.26, 20.0, 0.59, "C_B is found < 0.6"},
    {"length tried before the ratios", 360.0, 80.0, 20.0, 0.5, "L is found >= 350"},
    {"L/B tried before B/D", 150.0, 40.0, 10.0, 0.5, "L/B is found <= 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FO_KVB_Rules_Applicability check(c.L, c.B, c.D, c.C_B);
    // An accepted ship must give an empty text, so the ending is added only to a refusal.
    const std::string expected = *c.thrown ? std::string(c.thrown) + NotApplicable : "";
    EXPECT_EQ(thrownText([&] { check.check(); }), expected);
  }
}

TEST(FO_KVB_Rules_Applicability, RefusesNonPositiveInputsBeforeAnyRatio)
{
  const Case cases[] = {
    {"L", 0.0, 32.0, 20.0, 0.8, "L is found <= 0.0 in FO_KVB_Rules_Applicability"},
    {"B", 217.0, -1.0, 20.0, 0.8, "B is found <= 0.0 in FO_KVB_Rules_Applicability"},
    {"D", 217.0, 32.0, 0.0, 0.8, "D is found <= 0.0 in FO_KVB_Rules_Applicability"},
    {"C_B", 217.0, 32.0, 20.0, 0.0, "C_B is found <= 0.0 in FO_KVB_Rules_Applicability"},
    {"L first of all", 0.0, 0.0, 0.0, 0.0, "L is found <= 0.0 in FO_KVB_Rules_Applicability"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // check() is not called, which shows that the constructor itself refuses these inputs.
    EXPECT_EQ(thrownText([&] { FO_KVB_Rules_Applicability(c.L, c.B, c.D, c.C_B); }), c.thrown);
  }
}
} // namespace
