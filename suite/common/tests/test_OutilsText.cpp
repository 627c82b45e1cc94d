// Texts and numbers of Outils: message formatting, cutting and cleaning of
// texts, number lines and rounding.

#include "Outils.h"

#include <gtest/gtest.h>

namespace {
// Pins down the text and number helpers of Outils by example: filling message marks, shortening
// and cleaning texts, converting between UTF-8 and the OEM code page, reading number lines,
// rounding and comparing. The helpers are called directly with no shared state, so each test
// stands alone.
TEST(OutilsFormatMessage, FillsMarksInOrderAndAppendsTheRest)
{
  // U+00A4 takes the next argument and U+00B2 becomes a carriage return; "B" has no mark left and
  // is added after a blank.
  EXPECT_EQ(Outils::FormatMessage("Item \u00A4\u00B2of \u00A4", {3, "A", "B"}), "Item 3\rof A B");
  EXPECT_EQ(Outils::FormatMessage("a\u00A7b", {}), "a\tb");
  EXPECT_EQ(Outils::FormatMessage("\u00A7\u00A7 and \u00B2\u00B2", {}), "\u00A7 and \u00B2") << "doubled marks stand for themselves";
  EXPECT_EQ(Outils::FormatMessage("\u00A4 and \u00A4", {1.5f}), "1.5 and \u00A4") << "a mark without argument stays";
  EXPECT_EQ(Outils::FormatMessage("x = \u00A4 m", {0.5f}), "x = 0.5 m") << "numbers in their general form";
  EXPECT_EQ(Outils::FormatMessage("\u00A4", {"\u00A4\u00B2"}), "\u00A4\u00B2") << "an argument is not expanded again";
}

TEST(OutilsTexts, ReplaceKeepsTheLengthInCharacters)
{
  std::string text = "a\u00B2b\u00B2";
  Outils::ReplaceText(text, "\u00B2", "\r");
  EXPECT_EQ(text, "a\rb\r");
  text = "abcabc";
  Outils::ReplaceText(text, "bc", "X");
  // "bc" is two characters and "X" only one, so just the b is overwritten and the c stays.
  EXPECT_EQ(text, "aXcaXc") << "no more characters written than found";
  EXPECT_EQ(Outils::ExpandLineBreaks("Continue ?\u00B2Yes"), "Continue ?\rYes");
}

TEST(OutilsTexts, ShortenKeepsBothEnds)
{
  // Two dots leave 13 of the 15 characters, 6 for each end, so the result is 14 long.
  EXPECT_EQ(Outils::ShortenText("/home/ships/bulk carrier/midship.ke2", 15), "/home/..ip.ke2");
  EXPECT_EQ(Outils::ShortenText("short", 15), "short");
  EXPECT_EQ(Outils::ShortenText("anything long", 3), "anything long");
  // Each end gets 3 characters, "ab " and " gh", and the blanks beside the dots are dropped.
  EXPECT_EQ(Outils::ShortenText("ab cd ef gh", 9), "ab..gh");
}

TEST(OutilsTexts, CleanCaptionAndCut)
{
  EXPECT_EQ(Outils::CleanName("Frame 12: hold/tank*?\u00A4.ke2"), "Frame12holdtankke2");
  EXPECT_EQ(Outils::CleanName("\u00E7a \u00B5m [x]=y+z"), "amxyz");
  // A doubled & stands for a real one, while a single & only marks a shortcut key and goes, as do
  // the closing dots.
  EXPECT_EQ(Outils::CaptionToTitle("&Save && close..."), "Save & close");
  // The length is given because a plain literal would end at its first 0.
  EXPECT_EQ(Outils::CutAtNull(std::string("abc\0def", 7)), "abc");
  EXPECT_EQ(Outils::CutAtNull("abc"), "abc");
  EXPECT_EQ(Outils::Trim("  a b \t"), "a b \t") << "only blanks are trimmed";
}

TEST(OutilsTexts, OemCodePage)
{
  // The 14 bytes reach past the 0 to "ju", which must not appear in the result.
  EXPECT_EQ(Outils::OemToAnsi(std::string("  Coque \x82t\x82\0junk", 14)), "Coque \u00E9t\u00E9");
  EXPECT_EQ(Outils::AnsiToOem("\u00E9t\u00E9 \u20AC"), "\x82t\x82 ?");
  EXPECT_EQ(Outils::FormatDate(2024, 3, 7, false), "07/03/2024");
}

TEST(OutilsTexts, OemBytesOfTheOldDatabase)
{
  // A 40-byte name field: the name, a 0, and whatever followed it.
  std::vector<std::uint8_t> field(40, 'x');
  // The literal is split after \xF8, or the 1 would be read as another hex digit.
  const std::string name = "Cale n\xF8" "1 \x82t\x82";
  std::copy(name.begin(), name.end(), field.begin());
  field[name.size()] = 0;
  EXPECT_EQ(Outils::OemBytesToString(field), "Cale n\u00B01 \u00E9t\u00E9");
  EXPECT_EQ(Outils::OemBytesToString({'A', 'B'}), "AB") << "no 0: every byte";
  EXPECT_EQ(Outils::OemBytesToString({}), "");

  std::vector<std::uint8_t> bytes;
  // An empty vector is sized to fit: 14 characters and the closing 0 make 15 bytes.
  Outils::StringToOemBytes("Cale n\u00B01 \u00E9t\u00E9 \u20AC", bytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("Cale n\xF8" "1 \x82t\x82 ?\0", 15));
  EXPECT_EQ(Outils::OemBytesToString(bytes), "Cale n\u00B01 \u00E9t\u00E9 ?");

  std::vector<std::uint8_t> fixed(6, 'x');
  // A vector that already has a size keeps it: 6 bytes hold 5 characters and the 0.
  Outils::StringToOemBytes("\u00C7ale n\u00B01", fixed);
  EXPECT_EQ(std::string(fixed.begin(), fixed.end()), std::string("\x80" "ale \0", 6)) << "cut to leave room for the 0";
  std::vector<std::uint8_t> wide(6, 'x');
  // A shorter text is padded with zeros, so nothing of the old contents remains.
  Outils::StringToOemBytes("ab", wide);
  EXPECT_EQ(std::string(wide.begin(), wide.end()), std::string("ab\0\0\0\0", 6));
}

TEST(OutilsNumbers, ParseValuesFillsFromOneAndLeavesTheRestZero)
{
  std::vector<double> values;
  EXPECT_EQ(Outils::ParseValues("------------------ MAIN ------------------", values), 0);
  // Values are counted from 1, so 401 elements hold 400 of them and index 0 stays unused.
  ASSERT_EQ(values.size(), 401u);
  for (double v : values)
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Outils::ParseValues(" 1.5 \t 2 \t-.5 ", values), 3);
  EXPECT_EQ(values[1], 1.5);
  EXPECT_EQ(values[3], -0.5);
  EXPECT_EQ(values[4], 0.0);
}

TEST(OutilsNumbers, RoundsAsTheRuntimeWritesAndReads)
{
  EXPECT_FLOAT_EQ(Outils::RoundTo(2.3456f, 2), 2.35f);
  EXPECT_EQ(Outils::RoundTo(0.004f, 2), 0.0f) << "a text without digits reads as 0";
  // -1.25 is exact in binary, so this is a true tie and not a rounding error of the input.
  EXPECT_FLOAT_EQ(Outils::RoundTo(-1.25f, 1), -1.3f) << "half away from zero";
  EXPECT_FLOAT_EQ(Outils::RoundTo(2.5f, 0), 3.0f);
  EXPECT_FLOAT_EQ(Outils::RoundTo(123456.7f, 3), 123456.7f);
}

TEST(OutilsNumbers, ComparisonsWithATolerance)
{
  // The two bounds may come in either order, and the tolerance widens the range at both ends.
  EXPECT_TRUE(Outils::IsInRange(5, 10, 0, 0.001));
  EXPECT_TRUE(Outils::IsInRange(10.0005, 0, 10, 0.001));
  EXPECT_FALSE(Outils::IsInRange(10.002, 10, 0, 0.001));
  EXPECT_TRUE(Outils::IsZero(0.0009));
  // The comparison is strict: a value equal to the default tolerance no longer counts as zero.
  EXPECT_FALSE(Outils::IsZero(0.001));
  EXPECT_TRUE(Outils::IsZero(0.04, 0.05));
  EXPECT_EQ(Outils::ArrayMin(3.0, {4.0, -1.0, 2.0}), -1.0);
  // The first argument takes part in the comparison, so an empty list simply returns it.
  EXPECT_EQ(Outils::ArrayMax(3.0, {}), 3.0);
  EXPECT_EQ(Outils::ArrayMax(-5.0, {-7.0, -6.0}), -5.0);
  int a = 1, b = 2;
  Outils::SwapValues(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}
} // namespace
