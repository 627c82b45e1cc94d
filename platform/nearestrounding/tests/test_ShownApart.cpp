// A figure and the limit it failed, as a refusal writes them: apart when
// they differ, never a figure that is not zero as zero, rounded to nearest
// whatever mode the caller computes in.
#include "ShownApart.h"

#include <cfenv>
#include <gtest/gtest.h>

TEST(ShownApart, FixedDecimalsAsFewAsShowTheFigureAndItsLimitApart)
{
  const struct
  {
    double figure, limit;
    int decimals;
    const char* value;
    const char* bound;
  } cases[] = {
      {8.5, 12.0, 1, "8.5", "12.0"},         // apart at the message's own decimals
      {11.96, 12.0, 1, "11.96", "12.00"},    // one decimal would show 12.0 and 12.0
      {12.0, 12.0, 1, "12.0", "12.0"},       // equal: equal
      {0.04, 0.04, 1, "0.04", "0.04"},       // equal, but no web of 0.0 mm
      {0.0, 2.5, 1, "0.0", "2.5"},           // none is none
      {-0.3, 0.0, 0, "-0.3", "0.0"},         // "-0" is no figure
      {2.9999999, 3.0, 1, "2.9999999", "3.0000000"},
      {1e-300, 0.0, 1, "1e-300", "0"},       // beyond fixed decimals: every digit it holds
  };
  for (const auto& c : cases) {
    const ShownApart shown(c.figure, c.limit, c.decimals);
    EXPECT_EQ(shown.value, c.value) << c.figure;
    EXPECT_EQ(shown.limit, c.bound) << c.figure;
  }
}

TEST(ShownApart, SignificantDigitsAsManyAsShowTheFigureBeyondItsBound)
{
  EXPECT_EQ(ShownApart::significant(4294000000.0, 500.0).value, "4.294e+09");
  EXPECT_EQ(ShownApart::significant(500.0001, 500.0).value, "500.0001");
  EXPECT_EQ(ShownApart::significant(500.0001, 500.0).limit, "500");
  EXPECT_EQ(ShownApart::significant(1e9 + 0.5, 1e9).value, "1000000000.5");
  EXPECT_EQ(ShownApart::significant(0.0, 0.0).value, "0");
}

TEST(ShownApart, RoundsToNearestUnderTheRunsUpwardRounding)
{
  const int before = std::fegetround();
  std::fesetround(FE_UPWARD);
  const ShownApart shown(11.91, 12.0, 1);
  const int during = std::fegetround();
  std::fesetround(before);
  EXPECT_EQ(shown.value, "11.9"); // upwards it would read 12.0, its limit
  EXPECT_EQ(during, FE_UPWARD);   // the caller's mode is given back
}
