// The numbers a person reads on the sketch and the graphs.

#include "SK2D_NumberText.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

// The cases share one loop and the failing value is printed, so one wrong format does not hide the
// rest.
TEST(SK2D_NumberText, OneFormatPerQuantityAndNoNegativeZero)
{
  using SK2D_NumberText::Format;
  using SK2D_NumberText::Metres;
  // Metres keeps up to three decimals and drops trailing zeros: 1234.5678 gives 1234.568. The last
  // member of a format decides about those zeros: {'f', 1, false} writes "0.0", {'f', 1, true}
  // writes "100".
  const std::tuple<double, Format, const char*> cases[] = {
      {12.5, Metres, "12.5"},          {8.25, Metres, "8.25"},          {6.0, Metres, "6"},
      {12.2000001, Metres, "12.2"},    {-0.0, Metres, "0"},             {-0.0004, Metres, "0"},
      {2.39e-15, Metres, "0"},         {-2.5, Metres, "-2.5"},          {1234.5678, Metres, "1234.568"},
      {-0.4, {'f', 0, false}, "0"},    {-0.04, {'f', 1, false}, "0.0"}, {2.39e-15, {'g', 3, false}, "0"},
      {2.5e-05, {'g', 3, false}, "2.5e-05"}, {-1e-20, {'g', 6, false}, "0"}, {100.0, {'f', 1, true}, "100"},
  };
  for (const auto& [value, format, text] : cases)
    EXPECT_EQ(SK2D_NumberText::text(value, format), text) << value;
}

TEST(SK2D_NumberText, WrittenToNearestUnderUpwardRounding)
{
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  const QString written = SK2D_NumberText::text(21.6, {'f', 3, false});
  const int after = std::fegetround();
  // Restored before the expectations, as the mode would otherwise carry over into later tests.
  std::fesetround(saved);
  EXPECT_EQ(written, "21.600");
  EXPECT_EQ(after, FE_UPWARD);
}
