// Numbers written in fixed notation for a person: rounded to nearest under
// any rounding mode, and never a negative zero.
#include "HtmlMan_Composer.h"
#include "NearestRounding.h"

#include <cfenv>
#include <gtest/gtest.h>

TEST(FixedNumbers, AValueThatRoundsToZeroReadsAsZero)
{
  // The sign is dropped only when no digit but zero is left: -0.004 to 2 decimals gives 0.00,
  // while -0.005001 lies past the halfway point and gives -0.01.
  const struct
  {
    double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {-0.0, 2, "0.00"},       {-0.0001, 3, "0.000"},  {-0.004, 2, "0.00"}, {-2.39e-15, 2, "0.00"}, {-0.4, 0, "0"},
      {-0.005001, 2, "-0.01"}, {-12.5, 1, "-12.5"},    {-1180000.0, 2, "-1180000.00"},           {0.0, 2, "0.00"},
      {-10.0, 0, "-10"},       {-0.06, 1, "-0.1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HtmlMan_Composer::fixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(FixedNumbers, RoundedToNearestUnderUpwardRounding)
{
  const RoundingScope upward(FE_UPWARD);
  // The double nearest to 21.6 lies slightly above it, so a conversion that followed the upward
  // mode would print 21.601.
  EXPECT_EQ(HtmlMan_Composer::fixed(21.6, 3), "21.600");
  EXPECT_EQ(HtmlMan_Composer::fixed(-0.0001, 2), "0.00");
}

TEST(FixedNumbers, PlaceholdersAndCheckedValuesUseTheSameText)
{
  QString page = "a b";
  HtmlMan_Composer composer(page, false);
  composer.setValue("a", -0.001, 2);
  // The check sees -0.001 below 0.0 and colours the text red, although the rounded text reads
  // 0.00.
  composer.setValueMinLimit("b", -0.001, 0.0);
  EXPECT_EQ(page, "0.00 <FONT COLOR='RED'>0.00</FONT>");
}
