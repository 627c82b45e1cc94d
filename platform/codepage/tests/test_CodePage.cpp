// Both code pages of the suite's files convert the bytes that their texts
// hold to the characters they stand for, and back.

#include "CodePage.h"

#include <gtest/gtest.h>

using CodePage::Page;

namespace {
struct Character
{
  Page page;
  const char* bytes;
  const char* utf8;
};

// The signs of the column titles and the names, in each page: the degree sign
// of "pan°", accented letters of French and German names, the euro sign, the
// dashes, and the box-drawing characters of the old DOS screens.
const Character characters[] = {
    {Page::Windows1252, "\xB0", "\u00B0"},       {Page::Windows1252, "\xE9\xE8\xE7", "\u00E9\u00E8\u00E7"},
    {Page::Windows1252, "\x80", "\u20AC"},       {Page::Windows1252, "\x96\x97", "\u2013\u2014"},
    {Page::Windows1252, "\xA7\xA4\xB2", "\u00A7\u00A4\u00B2"}, {Page::Windows1252, "\x9C\x8C", "\u0153\u0152"},
    {Page::Windows1252, "\x81\x9D", "\u0081\u009D"}, // undefined: kept as control characters
    {Page::Oem850, "\xF8", "\u00B0"},            {Page::Oem850, "\x82\x8A\x87", "\u00E9\u00E8\u00E7"},
    {Page::Oem850, "\x80\x9A\xE1", "\u00C7\u00DC\u00DF"},       {Page::Oem850, "\xF5\xCF\xE6", "\u00A7\u00A4\u00B5"},
    {Page::Oem850, "\xC9\xCD\xBB", "\u2554\u2550\u2557"},       {Page::Oem850, "\xD5", "\u0131"},
    {Page::Oem850, "Hold 1", "Hold 1"},
};

const char* pageName(Page page)
{
  return page == Page::Windows1252 ? "Windows-1252" : "OEM 850";
}
} // namespace

TEST(CodePage, TheCharactersThatMatterConvertBothWays)
{
  for (const Character& c : characters) {
    SCOPED_TRACE(std::string(pageName(c.page)) + " " + c.utf8);
    EXPECT_EQ(CodePage::toUtf8(c.page, c.bytes), c.utf8);
    EXPECT_EQ(CodePage::fromUtf8(c.page, c.utf8), std::string(c.bytes));
    EXPECT_EQ(CodePage::fromUtf8Replacing(c.page, c.utf8), c.bytes);
    EXPECT_EQ(CodePage::toUtf16(c.page, c.bytes).size(), std::string(c.bytes).size()) << "one unit for each byte";
  }
  EXPECT_EQ(CodePage::toUtf16(Page::Windows1252, "\x80\xB0"), u"\u20AC\u00B0");
}

TEST(CodePage, EveryByteOfEachPageSurvivesTheRoundTrip)
{
  std::string all;
  for (int b = 1; b < 256; ++b)
    all += static_cast<char>(b);
  for (const Page page : {Page::Windows1252, Page::Oem850}) {
    SCOPED_TRACE(pageName(page));
    EXPECT_EQ(CodePage::fromUtf8(page, CodePage::toUtf8(page, all)), all);
  }
  EXPECT_NE(CodePage::toUtf8(Page::Oem850, all), CodePage::toUtf8(Page::Windows1252, all));
}

TEST(CodePage, ACharacterThePageCannotHoldIsRefusedOrReplaced)
{
  struct Case
  {
    Page page;
    const char* utf8;
    const char* replaced;
  };
  const Case cases[] = {
      {Page::Windows1252, "\u0394 deck", "? deck"}, // Greek capital delta
      {Page::Windows1252, "\u2554", "?"},           // box drawing, OEM only
      {Page::Oem850, "\u20AC 5", "? 5"},            // euro sign, Windows only
      {Page::Oem850, "\u2013", "?"},                // en dash
      {Page::Oem850, "x\U0001F6A2", "x?"},          // outside the basic plane
      {Page::Windows1252, "\xEF\xBB\xBFtext", "?text"}, // a byte-order mark is no header to drop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(pageName(c.page)) + " " + c.utf8);
    EXPECT_FALSE(CodePage::fromUtf8(c.page, c.utf8).has_value());
    EXPECT_EQ(CodePage::fromUtf8Replacing(c.page, c.utf8), c.replaced);
  }
  // What is not UTF-8 is refused.
  for (const char* broken : {"\xC3", "ab\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
    EXPECT_FALSE(CodePage::fromUtf8(Page::Windows1252, broken).has_value()) << broken;
    EXPECT_FALSE(CodePage::fromUtf8(Page::Oem850, broken).has_value()) << broken;
  }
}
