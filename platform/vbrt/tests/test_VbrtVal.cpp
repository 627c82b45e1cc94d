// Val: the number at the start of a text, as the runtime reads it.

#include "TextException.h"
#include "Vbrt.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
// A text with the value and the length expected from it; 0 for both means no number at the start.
struct ValCase
{
  const char* text;
  double value;
  // Counts up to the last character of the number: " 2.002 " gives 6, with the leading blank but
  // not the trailing one.
  std::size_t length;
};

class ValText : public ::testing::TestWithParam<ValCase>
{
};

TEST_P(ValText, ReadsTheLeadingNumber)
{
  EXPECT_EQ(Vbrt::val(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
  EXPECT_EQ(Vbrt::valLength(GetParam().text), GetParam().length) << '"' << GetParam().text << '"';
}

// Some rows show where reading stops: "1.2.3" ends at the second point, and "1E+x" falls back to
// the 1. In "\t- 4\n.5" the tab, blank and line feed all lie before the last digit, so the length
// is the full 7. "&H8000000F&" has the top bit of 32 set and reads as -2147483648 + 15.
INSTANTIATE_TEST_SUITE_P(Cases, ValText,
                         ::testing::Values(ValCase{" 2.002 ", 2.002, 6}, ValCase{" 3 ", 3.0, 2}, ValCase{"-1 ", -1.0, 2},
                                           ValCase{".443", 0.443, 4}, ValCase{"-.5", -0.5, 3}, ValCase{"+7", 7.0, 2},
                                           ValCase{"1.5e3", 1500.0, 5}, ValCase{"2D2", 200.0, 3}, ValCase{"1E-05", 1e-5, 5},
                                           ValCase{"1E", 1.0, 1}, ValCase{"1E+x", 1.0, 1}, ValCase{"12abc", 12.0, 2},
                                           ValCase{"1,5", 1.0, 1}, ValCase{"3.", 3.0, 2}, ValCase{"1.2.3", 1.2, 3}, ValCase{"abc", 0.0, 0},
                                           ValCase{"", 0.0, 0}, ValCase{".", 0.0, 0}, ValCase{"-", 0.0, 0},
                                           // Blanks, tabs and line feeds inside the number are passed over.
                                           ValCase{" 1 2", 12.0, 4}, ValCase{"\t- 4\n.5", -4.5, 7}, ValCase{"1e-400", 0.0, 6},
                                           // Radix literals: 16-bit unless too large or ended by "&".
                                           ValCase{"&HFF", 255.0, 4}, ValCase{"&hff&", 255.0, 5}, ValCase{"&HFFFF", -1.0, 6},
                                           ValCase{"&HFFFF&", 65535.0, 7}, ValCase{"&H8000", -32768.0, 6}, ValCase{"&H10000", 65536.0, 7},
                                           ValCase{"&H8000000F&", -2147483633.0, 11}, ValCase{"&HFFFFFFFF", -1.0, 10},
                                           ValCase{"&O17", 15.0, 4}, ValCase{"&17", 15.0, 3}, ValCase{"&H", 0.0, 0},
                                           ValCase{"&HG", 0.0, 0}));

// The first text is beyond the range of a double; the second has nine hexadecimal digits and
// passes 32 bits at the last one.
TEST(Val, OverflowsAsTheRuntime)
{
  EXPECT_THROW(Vbrt::val("1E400"), TextException);
  EXPECT_THROW(Vbrt::val("&H1FFFFFFFF"), TextException);
}

TEST(Val, ReadsBackWhatThePrintFormWrites)
{
  // Seven significant digits hold a single value of up to seven digits
  // exactly; others come back within half a unit of the seventh digit.
  for (float value : {0.443f, -2.5e-7f, 1234567.0f, 0.0f, -120.5f, 2.002f})
    EXPECT_EQ(static_cast<float>(Vbrt::val(Vbrt::printForm(value))), value) << value;
  // 12345678 is printed as 1.234568E+07 and comes back as 12345680, off by 2 where the tolerance
  // allows about 6.
  for (float value : {12345678.0f, 1.0f / 3.0f, 3.14159274f})
    EXPECT_NEAR(Vbrt::val(Vbrt::printForm(value)), value, 5e-7 * std::abs(value)) << value;
  // Fifteen digits do not always restore a double exactly: a third comes back about 3e-16 lower,
  // within the 3e-15 allowed.
  for (double value : {0.1, 1.0 / 3.0, -1.5e-200, 123456789012345.0})
    EXPECT_NEAR(Vbrt::val(Vbrt::printForm(value)), value, 1e-14 * std::abs(value)) << value;
}
} // namespace

// A typed number is wholly one decimal number, or nothing.
TEST(TypedNumber, TakesOnlyAWholeDecimalNumber)
{
  struct Case
  {
    const char* text;
    // An empty optional stands for a refused text and so differs from the 0.0 expected for "0".
    std::optional<double> value;
  };
  // Several of the refused texts are ones Val reads in part or in full: "12abc" gives 12 there, "1
  // 2" gives 12, "1D2" gives 100 and "1e" gives 1. "1e400" gives nothing here, where Val throws.
  const Case cases[] = {{"1.5", 1.5},          {" -2 ", -2.0},         {"\t+7\t", 7.0},         {".5", 0.5},
                        {"-.25", -0.25},       {"3.", 3.0},            {"3e2", 300.0},          {"1.5E-3", 0.0015},
                        {"0", 0.0},            {"", std::nullopt},     {"   ", std::nullopt},   {"abc", std::nullopt},
                        {"0.8x", std::nullopt}, {"0,8", std::nullopt}, {"1,000", std::nullopt}, {"12abc", std::nullopt},
                        {"nan", std::nullopt}, {"inf", std::nullopt},  {"-inf", std::nullopt},  {"0x1A", std::nullopt},
                        {"&HFF", std::nullopt}, {"1e", std::nullopt},  {"1e+", std::nullopt},   {".", std::nullopt},
                        {"-", std::nullopt},   {"1.2.3", std::nullopt}, {"1 2", std::nullopt},  {"--1", std::nullopt},
                        {"1D2", std::nullopt}, {"1e400", std::nullopt}};
  // Two optionals are equal when both are empty or both hold equal values, so one comparison
  // covers accepted and refused texts.
  for (const Case& c : cases)
    EXPECT_EQ(Vbrt::typedNumber(c.text), c.value) << '"' << c.text << '"';
}
