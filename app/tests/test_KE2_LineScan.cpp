#include "KE2_LineScan.h"
#include "KE2_Text.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdint>
#include <string>

namespace
{
struct CountCase
{
  const char* line;
  int expected;
};

// Three values of the three kinds, as a block format reads them.
int scanThree(const char* line, std::uint32_t& u, double& d, std::int32_t& i)
{
  return KE2_LineScan::scan("__filter_TEST", "parseTest", line, "%lu %lf %d", {&u, &d, &i});
}
} // namespace

TEST(KE2_LineScan, CountsTheValuesConvertedUpToTheFirstThatDoesNotConvert)
{
  const CountCase cases[] = {
      {" 7 \t 2.5 \t-3 \r\n", 3},   // the suite's print form, tabs and blanks
      {"7 2.5", 2},                  // a short line
      {"", 0},                       // nothing to read
      {"7 2.5 -3 99 100", 3},        // values after the expected ones are ignored
      {"7 x -3", 1},                 // a letter stops the reading
      {"2.0 2.5 -3", 0},             // a decimal is no whole number
      {"12abc 2.5 -3", 0},           // a value must end at white space
      {"7 2.5. -3", 1},              // nor at a second point
      {"7 nan -3", 1},               // no not-a-number
      {"7 inf -3", 1},               // no infinity
      {"7 0x10 -3", 1},              // no hexadecimal forms
      {"4294967296 1 1", 0},         // an unsigned beyond 32 bits
      {"7 1 2147483648", 2},         // an int beyond 32 bits
      {"7 .5 +4", 3},                // leading point, plus sign
      {"7 1E-05 -2147483648", 3},    // exponent form, the lowest int
  };
  for (const CountCase& c : cases) {
    std::uint32_t u = 0;
    double d = 0.0;
    std::int32_t i = 0;
    EXPECT_EQ(scanThree(c.line, u, d, i), c.expected) << '"' << c.line << '"';
  }
}

TEST(KE2_LineScan, StoresTheValuesRead)
{
  std::uint32_t u = 0;
  double d = 0.0;
  std::int32_t i = 0;
  ASSERT_EQ(scanThree(" 4294967295 \t-1.25E+02\t -2147483648", u, d, i), 3);
  EXPECT_EQ(u, 4294967295u);
  EXPECT_EQ(d, -125.0);
  EXPECT_EQ(i, INT32_MIN);
  ASSERT_EQ(scanThree("3 .5", u, d, i), 2);
  EXPECT_EQ(u, 3u);
  EXPECT_EQ(d, 0.5);
}

TEST(KE2_LineScan, ANegativeValueInAnUnsignedFieldIsAnError)
{
  std::uint32_t u = 0;
  double d = 0.0;
  std::int32_t i = 0;
  try {
    scanThree("-5 1 1", u, d, i);
    FAIL() << "no failure";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "_e_invalidField in __filter_TEST::parseTest (negative value in an unsigned field)");
  }
  EXPECT_EQ(scanThree("-0 1 1", u, d, i), 3);
  EXPECT_EQ(u, 0u);
}

TEST(KE2_LineScan, AFlagReadAsUnsignedKeepsTheSuitesMinusOne)
{
  // Flags and signed codes the suite writes as -1 or -5 in "%lu" fields.
  std::int32_t flag = 0;
  std::int32_t code = 0;
  ASSERT_EQ(KE2_LineScan::scan("__filter_TEST", "parseTest", "-1 -5", "%lu %lu", {&flag, &code}), 2);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(code, -5);
  ASSERT_EQ(KE2_LineScan::scan("__filter_TEST", "parseTest", "4294967295", "%lu", {&flag}), 1);
  EXPECT_EQ(flag, -1);
}

TEST(KE2_LineScan, ReadsTheSameNumbersWhateverTheRoundingModeAndLocale)
{
  // 0.7 lies just above its nearest double and 0.1 just below: an upward or
  // downward conversion would give the neighbour.
  double nearest07 = 0.0, nearest01 = 0.0;
  KE2_LineScan::scan("r", "p", "0.7 0.1", "%lf %lf", {&nearest07, &nearest01});
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  double upward = 0.0;
  KE2_LineScan::scan("r", "p", "0.7", "%lf", {&upward});
  const int modeAfter = std::fegetround();
  std::fesetround(FE_DOWNWARD);
  double downward = 0.0;
  KE2_LineScan::scan("r", "p", "0.1", "%lf", {&downward});
  std::fesetround(saved);
  EXPECT_EQ(upward, nearest07);
  EXPECT_EQ(downward, nearest01);
  EXPECT_EQ(modeAfter, FE_UPWARD);

  // A decimal comma locale, where it exists, changes nothing.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr) {
    double value = 0.0;
    EXPECT_EQ(KE2_LineScan::scan("r", "p", "2.75", "%lf", {&value}), 1);
    EXPECT_EQ(value, 2.75);
  }
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(KE2_LineScan, AdjacentConversionsStillNeedWhiteSpaceBetweenValues)
{
  // The transverse profile lines use "%lu%lf": type and web height.
  std::uint32_t type = 0;
  double h = 0.0;
  EXPECT_EQ(KE2_LineScan::scan("r", "p", " 4 \t 300 ", "%lu%lf", {&type, &h}), 2);
  EXPECT_EQ(h, 300.0);
  EXPECT_EQ(KE2_LineScan::scan("r", "p", "4-300", "%lu%lf", {&type, &h}), 0);
}

TEST(KE2_LineScan, DigitsAndWords)
{
  std::uint32_t value = 0;
  const char* text = "31,2";
  EXPECT_EQ(KE2_LineScan::readDigits(text, value), text + 2);
  EXPECT_EQ(value, 31u);
  EXPECT_EQ(KE2_LineScan::readDigits(",2", value), nullptr);
  EXPECT_EQ(KE2_LineScan::readDigits("99999999999", value), nullptr);
  EXPECT_EQ(KE2_LineScan::countWords(" 1 \t 2  x\r\n"), 3);
  EXPECT_EQ(KE2_LineScan::countWords(" \t\n"), 0);
  EXPECT_TRUE(KE2_LineScan::isBlank(" \t\r\n"));
  EXPECT_FALSE(KE2_LineScan::isBlank(" * "));
}

TEST(KE2_Text, ConvertsWindows1252ToUtf8)
{
  EXPECT_EQ(KE2_Text::fromWindows1252("Plain text\n"), "Plain text\n");
  EXPECT_EQ(KE2_Text::fromWindows1252("\xC6gir F\xF6rs\xF6k"), "\xC3\x86gir F\xC3\xB6rs\xC3\xB6k");
  EXPECT_EQ(KE2_Text::fromWindows1252("\x80 \x99 \x9F"), "\xE2\x82\xAC \xE2\x84\xA2 \xC5\xB8");
  // Bytes the code page leaves undefined keep their value as control characters.
  EXPECT_EQ(KE2_Text::fromWindows1252("\x81"), "\xC2\x81");
  const char withNul[] = {'a', '\0', 'b'};
  EXPECT_EQ(KE2_Text::fromWindows1252(withNul, 3), std::string("a\0b", 3));
}
