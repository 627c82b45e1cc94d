// Number format patterns: a table of the patterns the suite's files, reports
// and windows use, with values that reach their edges.

#include "Vbrt.h"

#include <gtest/gtest.h>

namespace {
struct PatternCase
{
  double value;
  bool single; // the value is a single-precision one
  const char* pattern;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const PatternCase& c)
{
  return out << c.value << (c.single ? "f" : "") << " with \"" << c.pattern << "\"";
}

class Pattern : public ::testing::TestWithParam<PatternCase>
{
};

TEST_P(Pattern, FormatsAsTheRuntime)
{
  const PatternCase& c = GetParam();
  const std::string text = c.single ? Vbrt::format(static_cast<float>(c.value), c.pattern) : Vbrt::format(c.value, c.pattern);
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pattern,
    ::testing::Values(
        // Fixed decimals, at least one integer digit.
        PatternCase{2.5, true, "###0.000", "2.500"}, PatternCase{-0.25, true, "###0.000", "-0.250"},
        PatternCase{12345.6789, false, "###0.000", "12345.679"}, PatternCase{0.0005, false, "###0.000", "0.001"},
        PatternCase{0.0004999, false, "###0.000", "0.000"}, PatternCase{1.0005, true, "0.000", "1.001"},
        // Rounding of the decimal digits, half away from zero, on the value's own
        // 7 or 15 significant digits.
        PatternCase{2.345, false, "0.00", "2.35"}, PatternCase{1.005, false, "0.00", "1.01"}, PatternCase{0.125, false, "0.00", "0.13"},
        PatternCase{-0.125, false, "0.00", "-0.13"}, PatternCase{2.5, false, "0", "3"}, PatternCase{-2.5, false, "0", "-3"},
        PatternCase{9.9996, false, "0.000", "10.000"}, PatternCase{-0.001, false, "0.00", "-0.00"},
        // Optional decimals: "###0.0##" of the database and the windows.
        PatternCase{3.0, true, "###0.0##", "3.0"}, PatternCase{0.12345, true, "###0.0##", "0.123"},
        PatternCase{0.5, true, "###0.0##", "0.5"}, PatternCase{0.0, true, "###0.0##", "0.0"},
        PatternCase{-12.25, true, "###0.0##", "-12.25"}, PatternCase{1.0625, false, "#0.0###", "1.0625"},
        PatternCase{6.1, true, "#0.0###", "6.1"}, PatternCase{2.002, true, "#0.0###", "2.002"},
        PatternCase{0.443, true, "#0.0###", "0.443"}, PatternCase{1.5, true, "0.0#", "1.5"}, PatternCase{1.555, false, "#0.00##", "1.555"},
        PatternCase{-3.0, true, "0.#", "-3."}, PatternCase{2.25, true, "0.#", "2.3"},
        // Only optional digits: the point stays even without digits around it.
        PatternCase{2.3456, true, "#.##", "2.35"}, PatternCase{0.004, true, "#.##", "."}, PatternCase{3.0, true, "#.##", "3."},
        PatternCase{0.5, true, ".##", ".5"}, PatternCase{2.3456, true, ".##", "2.35"}, PatternCase{-12.5, false, ".", "-13."}, PatternCase{7.0, true, "#", "7"}, PatternCase{0.0, true, "#", ""},
        // Required integer digits.
        PatternCase{7.0, false, "000", "007"}, PatternCase{35.0, false, "(000)", "(035)"}, PatternCase{1234.0, false, "00", "1234"},
        PatternCase{3.25, false, "00.0", "03.3"}, PatternCase{1234.4, false, "#0", "1234"},
        // Literal text before, inside and after the digits.
        PatternCase{12.5, true, "###0.0## m", "12.5 m"}, PatternCase{100.0, false, "\\×### ### ##0", "×100"},
        PatternCase{1000.0, false, "\\×### ### ##0", "×1 000"}, PatternCase{1000000.0, false, "\\×### ### ##0", "×1 000 000"},
        PatternCase{1234567.0, false, "# ### ### ##0.", "1 234 567."}, PatternCase{12.0, false, "# ### ### ##0.", "12."},
        PatternCase{0.0, false, "# ### ##0.", "0."}, PatternCase{45.0, true, " ###", " 45"}, PatternCase{3.0, false, "\"n° \"0", "n° 3"},
        // Thousands grouping with the separator.
        PatternCase{1234567.0, false, "##,###,##0", "1,234,567"}, PatternCase{999.0, false, "##,###,##0", "999"},
        PatternCase{-1234.0, false, "#,##0", "-1,234"},
        // Sections: the negative one carries its own sign, an empty one falls
        // back on the first with the minus sign.
        PatternCase{-1234.5, false, "#0; -#0", " -1235"}, PatternCase{499.6, false, "#0; -#0", "500"},
        PatternCase{0.5, false, " #.000; -#.000 ", " .500"}, PatternCase{-0.5, false, " #.000; -#.000 ", " -.500 "},
        PatternCase{-2.0, false, "0.0;", "-2.0"}, PatternCase{0.0, false, "0.0;(0.0);zero", "zero"},
        PatternCase{-1.0, false, "0.0;(0.0);zero", "(1.0)"},
        // Scientific form.
        PatternCase{12345.678, false, "0.00E+00", "1.23E+04"}, PatternCase{0.00012345, false, "0.00E-00", "1.23E-04"},
        PatternCase{12345.678, false, "0.00E-00", "1.23E04"}, PatternCase{9.996, false, "0.00E+00", "1.00E+01"},
        PatternCase{0.0, false, "0.00E+00", "0.00E+00"}, PatternCase{-250.0, false, "0.0E+0", "-2.5E+2"},
        PatternCase{15000.0, false, "0.00 E-", "1.50 E4"}, PatternCase{15000.0, true, "#0.00 E-", "15.00 E3"},
        // No pattern: the general number form.
        PatternCase{0.35, true, "", "0.35"}));

TEST(PatternInteger, FormatsIntegersExactly)
{
  EXPECT_EQ(Vbrt::format(std::int32_t{7}, "00"), "07");
  EXPECT_EQ(Vbrt::format(std::int32_t{-12}, "#0"), "-12");
  EXPECT_EQ(Vbrt::format(std::int64_t{1234567890123}, "#,##0"), "1,234,567,890,123");
  EXPECT_EQ(Vbrt::format(std::int32_t{1}, "0"), "1");
}

TEST(UnsignedZero, AValueRoundingToZeroHasNoSign)
{
  struct Case
  {
    std::string text, read;
  };
  const Case cases[] = {
      {"-0.00", "0.00"},      {"-0.0", "0.0"},   {"-0", "0"},           {"-.", "."},
      {"-0.0E+00", "0.0E+00"}, {"-0.01", "-0.01"}, {"-1.2E-05", "-1.2E-05"}, {"1E-05", "1E-05"},
      {"0.00", "0.00"},       {" -.500 ", " -.500 "}, {"-10", "-10"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Vbrt::unsignedZero(c.text), c.read) << c.text;
  // format keeps the runtime's sign; the reader's text drops it.
  EXPECT_EQ(Vbrt::format(-0.001, "0.00"), "-0.00");
  EXPECT_EQ(Vbrt::unsignedZero(Vbrt::format(-0.001, "0.00")), "0.00");
  EXPECT_EQ(Vbrt::unsignedZero(Vbrt::format(-0.04f, "###0.0")), "0.0");
}
} // namespace
