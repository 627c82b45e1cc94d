// The print form and the general number form of the legacy runtime, checked
// against a table of cases, and the conversions to integers.

#include "TextException.h"
#include "Vbrt.h"

#include <cfenv>
#include <gtest/gtest.h>
#include <limits>

namespace {
// One single-precision value with both of its expected texts, so the two forms are checked side by
// side.
struct FloatCase
{
  float value;
  const char* printed;
  const char* general;
};

class SingleText : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(SingleText, PrintsAsTheRuntime)
{
  EXPECT_EQ(Vbrt::printForm(GetParam().value), GetParam().printed);
  EXPECT_EQ(Vbrt::generalNumber(GetParam().value), GetParam().general);
}

// The table sits on the edges of the seven-digit rule. 1234567 keeps all its digits, while
// 12345678 has eight and becomes 1.234568E+07. The literal 9999999.5f has no exact float and is
// already 10000000 when stored; its exponent 7 is not below the digit count, hence 1E+07. Negative
// zero is expected without a sign.
INSTANTIATE_TEST_SUITE_P(Cases, SingleText,
                         ::testing::Values(FloatCase{5.0f, " 5 ", "5"}, FloatCase{-1.0f, "-1 ", "-1"}, FloatCase{0.443f, " .443 ", "0.443"},
                                           FloatCase{2.002f, " 2.002 ", "2.002"}, FloatCase{1.5f, " 1.5 ", "1.5"},
                                           FloatCase{0.5f, " .5 ", "0.5"}, FloatCase{-0.5f, "-.5 ", "-0.5"}, FloatCase{0.0f, " 0 ", "0"},
                                           FloatCase{-0.0f, " 0 ", "0"}, FloatCase{0.1f, " .1 ", "0.1"}, FloatCase{12.5f, " 12.5 ", "12.5"},
                                           FloatCase{0.35f, " .35 ", "0.35"}, FloatCase{1.0f / 3.0f, " .3333333 ", "0.3333333"},
                                           FloatCase{1e-5f, " 1E-05 ", "1E-05"}, FloatCase{0.0001f, " .0001 ", "0.0001"},
                                           FloatCase{1234567.0f, " 1234567 ", "1234567"},
                                           FloatCase{12345678.0f, " 1.234568E+07 ", "1.234568E+07"},
                                           FloatCase{-2.5e-7f, "-2.5E-07 ", "-2.5E-07"}, FloatCase{3e38f, " 3E+38 ", "3E+38"},
                                           FloatCase{206000.0f, " 206000 ", "206000"}, FloatCase{9999999.5f, " 1E+07 ", "1E+07"}));

TEST(DoubleText, CarriesFifteenDigits)
{
  EXPECT_EQ(Vbrt::printForm(0.1), " .1 ");
  EXPECT_EQ(Vbrt::printForm(1.0 / 3.0), " .333333333333333 ");
  EXPECT_EQ(Vbrt::generalNumber(2.0 / 3.0), "0.666666666666667");
  EXPECT_EQ(Vbrt::printForm(123456789012345.0), " 123456789012345 ");
  // The exponent 15 reaches the digit count and brings the exponent form; 123456789012345 above
  // has exponent 14 and stays plain.
  EXPECT_EQ(Vbrt::printForm(1e15), " 1E+15 ");
  EXPECT_EQ(Vbrt::generalNumber(-1.5e-200), "-1.5E-200");
  // The single value 2.002 widened to a double shows its binary error.
  EXPECT_EQ(Vbrt::generalNumber(static_cast<double>(2.002f)), "2.00200009346008");
}

TEST(IntegerText, WritesEveryDigit)
{
  EXPECT_EQ(Vbrt::printForm(std::int32_t{3}), " 3 ");
  EXPECT_EQ(Vbrt::printForm(std::int32_t{-120}), "-120 ");
  EXPECT_EQ(Vbrt::printForm(std::int32_t{0}), " 0 ");
  // The lowest 64-bit value has 19 digits, more than a double carries, and its magnitude does not
  // fit a signed 64-bit integer, so neither a detour through double nor a plain negation would
  // pass.
  EXPECT_EQ(Vbrt::printForm(std::int64_t{std::numeric_limits<std::int64_t>::min()}), "-9223372036854775808 ");
  EXPECT_EQ(Vbrt::generalNumber(std::int32_t{100}), "100");
  EXPECT_EQ(Vbrt::generalNumber(std::int32_t{123456789}), "123456789");
}

// Under upward rounding, a writer that followed the mode could turn 21.6f, stored slightly above
// 21.6, into 21.60001 at seven digits.
TEST(NumberText, DoesNotFollowTheCallersRoundingMode)
{
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  const std::string printed = Vbrt::printForm(21.6f);
  const std::string general = Vbrt::generalNumber(0.1);
  const std::string formatted = Vbrt::format(21.6, "###0.000");
  // The saved mode comes back before the comparisons, so the checks themselves run under the usual
  // rounding.
  std::fesetround(saved);
  EXPECT_EQ(printed, " 21.6 ");
  EXPECT_EQ(general, "0.1");
  EXPECT_EQ(formatted, "21.600");
}

// Covers NaN and both infinities, spread over the print form, the general form and format.
TEST(NumberText, RefusesValuesThatAreNotFinite)
{
  EXPECT_THROW(Vbrt::printForm(std::numeric_limits<float>::quiet_NaN()), TextException);
  EXPECT_THROW(Vbrt::generalNumber(std::numeric_limits<double>::infinity()), TextException);
  EXPECT_THROW(Vbrt::format(-std::numeric_limits<double>::infinity(), "0.0"), TextException);
}

TEST(RoundHalfEven, TakesHalvesToTheEvenNeighbour)
{
  // The values next to 2.5 show that only an exact half goes to the even side. 1e17 is too large
  // to have a fraction and must come back as it is. The expected -0.0 compares equal to 0.0, so
  // the sign of a zero is not checked.
  const struct
  {
    double value;
    double rounded;
  } cases[] = {{0.5, 0.0},   {1.5, 2.0},       {2.5, 2.0},       {3.5, 4.0},   {-0.5, -0.0}, {-1.5, -2.0},
               {-2.5, -2.0}, {2.4999999, 2.0}, {2.5000001, 3.0}, {-7.2, -7.0}, {11.5, 12.0}, {1e17, 1e17}};
  for (const auto& c : cases)
    EXPECT_EQ(Vbrt::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(RoundHalfEven, ConvertsToIntegersWithinTheirRange)
{
  EXPECT_EQ(Vbrt::toInteger(11.5), 12);
  // The range applies to the rounded value: -32768.4 lies below the minimum but rounds to -32768
  // and is accepted.
  EXPECT_EQ(Vbrt::toInteger(-32768.4), -32768);
  EXPECT_THROW(Vbrt::toInteger(32767.5), TextException) << "32767.5 goes to the even 32768";
  // NaN passes through roundHalfEven unchanged and is stopped by the range test.
  EXPECT_THROW(Vbrt::toInteger(std::numeric_limits<double>::quiet_NaN()), TextException);
  EXPECT_EQ(Vbrt::toLong(-2147483648.0), std::numeric_limits<std::int32_t>::min());
  // This half is exact in a double and goes to the even 2147483648, one above the maximum.
  EXPECT_THROW(Vbrt::toLong(2147483647.5), TextException);
}

TEST(Hex, WritesCapitalsWithoutLeadingZeros)
{
  EXPECT_EQ(Vbrt::hex(0xFF0000u), "FF0000");
  EXPECT_EQ(Vbrt::hex(0u), "0");
  // With the top bit set all eight digits appear, and the zeros inside the number are kept.
  EXPECT_EQ(Vbrt::hex(0x8000000Fu), "8000000F");
}

TEST(PrintZone, PadsToTheNextFourteenColumns)
{
  std::string line;
  Vbrt::advanceToNextPrintZone(line);
  EXPECT_EQ(line.size(), 14u);
  // These 12 characters need two blanks to reach column 14.
  line = "1.5, 2, 3.25";
  Vbrt::advanceToNextPrintZone(line);
  EXPECT_EQ(line, "1.5, 2, 3.25  ");
  // The line now has 15 characters, one into the second zone, so 13 blanks take it to 28.
  line += "x";
  Vbrt::advanceToNextPrintZone(line);
  EXPECT_EQ(line.size(), 28u);
}
} // namespace
