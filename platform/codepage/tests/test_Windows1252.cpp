// Text crosses between the Windows-1252 files and the UTF-8 programs without
// loss, and a text the code page cannot hold is refused, not mangled.

#include "Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
  std::string all;
  for (int b = 1; b < 256; ++b)
    all += static_cast<char>(b);
  const std::string utf8 = Windows1252::toUtf8(all);
  EXPECT_EQ(Windows1252::fromUtf8(utf8), all);
}

TEST(Windows1252, SignsOfTheFilesConvert)
{
  // The degree sign of the column titles, the euro sign, the en dash.
  EXPECT_EQ(Windows1252::toUtf8("pan\xB0"), "pan\u00B0");
  EXPECT_EQ(Windows1252::toUtf8("\x80\x96"), "\u20AC\u2013");
  EXPECT_EQ(Windows1252::fromUtf8("n\u00B0 \u00D7 \u2013"), std::string("n\xB0 \xD7 \x96"));
}

TEST(Windows1252, TextsOutsideTheCodePageAreRefused)
{
  EXPECT_FALSE(Windows1252::fromUtf8("\u0394 deck").has_value()); // Greek capital delta
  EXPECT_FALSE(Windows1252::fromUtf8("\xC3").has_value());         // cut sequence
  EXPECT_FALSE(Windows1252::fromUtf8("\xC0\xAF").has_value());     // overlong form
  EXPECT_FALSE(Windows1252::fromUtf8("\xED\xA0\x80").has_value()); // surrogate
}
