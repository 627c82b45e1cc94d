#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <fenv.h>
#include <limits>
#include <string>

#include "StdStringBuffer.h"

namespace
{
std::string written(double value)
{
  StdStringBuffer buffer;
  buffer << value;
  return buffer.text;
}
} // namespace

TEST(StdStringBufferTest, AppendsChainInOrder)
{
  StdStringBuffer buffer;
  buffer << "Stiffener " << 42ul << " in lco=" << -3 << ": " << std::string("ratio ") << 0.5;
  EXPECT_EQ(buffer.text, "Stiffener 42 in lco=-3: ratio 0.5");
}

TEST(StdStringBufferTest, WritesIntegersInDecimal)
{
  struct Case
  {
    StdStringBuffer& (*write)(StdStringBuffer&);
    const char* expected;
  };
  const Case cases[] = {
    {[](StdStringBuffer& b) -> StdStringBuffer& { return b << 0; }, "0"},
    {[](StdStringBuffer& b) -> StdStringBuffer& { return b << INT_MIN; }, "-2147483648"},
    {[](StdStringBuffer& b) -> StdStringBuffer& { return b << INT_MAX; }, "2147483647"},
    {[](StdStringBuffer& b) -> StdStringBuffer& { return b << ULONG_MAX; }, "18446744073709551615"},
  };
  for (const Case& c : cases)
  {
    StdStringBuffer buffer;
    EXPECT_EQ(c.write(buffer).text, c.expected);
  }
}

TEST(StdStringBufferTest, WritesDoublesAsTheShortestExactDecimal)
{
  struct Case
  {
    double value;
    const char* expected;
  };
  const Case cases[] = {
    {0.1, "0.1"},
    {2.0, "2"},
    {-1.25, "-1.25"},
    {1.0 / 3.0, "0.3333333333333333"},
    {1e20, "1e+20"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(written(c.value), c.expected) << c.expected;
}

TEST(StdStringBufferTest, DoublesAreWrittenAlikeUnderUpwardRoundingAndTraps)
{
  // The application runs rounding towards plus infinity with zero-divide and
  // invalid-operation traps on.
  const double third = 1.0 / 3.0;
  const std::string plain = written(third) + written(0.1) + written(123456.789);

  const int oldRounding = std::fegetround();
  std::fesetround(FE_UPWARD);
  feenableexcept(FE_DIVBYZERO | FE_INVALID);
  const std::string underTraps = written(third) + written(0.1) + written(123456.789);
  fedisableexcept(FE_DIVBYZERO | FE_INVALID);
  std::fesetround(oldRounding);

  EXPECT_EQ(underTraps, plain);
}

TEST(StdStringBufferTest, TakesPiecesVerbatimAndANullPieceAsNothing)
{
  StdStringBuffer buffer;
  const char* nothing = nullptr;
  buffer << "%s" << nothing << std::string("%n") << "%";
  EXPECT_EQ(buffer.text, "%s%n%");
}

TEST(StdStringBufferTest, CopiesAreIndependent)
{
  StdStringBuffer original;
  original << "shared";
  StdStringBuffer copy(original);
  copy << " more";
  EXPECT_EQ(original.text, "shared");
  EXPECT_EQ(copy.text, "shared more");
}
