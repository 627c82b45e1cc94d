// The text catalogue of GrKesp: texts by number as the programs fetch them,
// the versions of the library's interfaces and the comment test.

#include "GrKesp.h"
#include "TextCatalogue.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>

namespace {
// Exercises the text lookup by number, the version constants, the comment test and the array bound
// of GrKesp. The helper builds its string from the returned count, not from a terminator, so
// blanks and line feeds at either end take part in the comparisons; that count must lie between 0
// and 3000. Tests about gaps and small buffers call the library directly, because they check what
// happens to the buffer itself.
std::u16string fetch(std::int32_t number, std::int32_t* length = nullptr)
{
  char16_t buffer[3000];
  const std::int32_t n = GrKesp::ZqGrKes32_LoadKespinString(number, buffer, 3000);
  if (length)
    *length = n;
  return std::u16string(buffer, static_cast<std::size_t>(n));
}

TEST(GrKespTexts, FetchesTextsByNumber)
{
  std::int32_t length = 0;
  EXPECT_EQ(fetch(3001, &length), u"*");
  EXPECT_EQ(length, 1);
  EXPECT_EQ(fetch(1052), u"Program extension '\u00A4.dll' version is \u00A4 instead of \u00A4\u00B2Must end !");
  EXPECT_EQ(fetch(3101), u" Name") << "the leading blank is part of the text";
}

TEST(GrKespTexts, KeepsTheBlanksOfTheMarkers)
{
  std::int32_t length = 0;
  EXPECT_EQ(fetch(3006, &length), u"------------------ NODES  ------------------");
  // 18 dashes, a blank, five letters, two blanks and 18 dashes make 44; a lookup that trimmed or
  // merged blanks would return less.
  EXPECT_EQ(length, 44);
  EXPECT_EQ(fetch(3021), u"------------------ TRANS 2000  ------------------");
}

TEST(GrKespTexts, AGapGivesNothing)
{
  // Seeded so that even a lone terminator written for a missing text would show as a change.
  char16_t buffer[8] = {u'x', u'x'};
  EXPECT_EQ(GrKesp::ZqGrKes32_LoadKespinString(108, buffer, 8), 0);
  EXPECT_EQ(buffer[0], u'x') << "the buffer is untouched";
  EXPECT_EQ(GrKesp::ZqGrKes32_LoadKespinString(99999, buffer, 8), 0);
}

TEST(GrKespTexts, KeepsRealLineFeedsAndTheSignsOfTheCodePage)
{
  EXPECT_EQ(fetch(1083), u"The file :\n\u00A4\nis not a KespWin database");
  EXPECT_EQ(fetch(368).back(), u'\n');
  EXPECT_EQ(fetch(803), u"\u00D7");
  EXPECT_EQ(fetch(3635), u"\u2013");
  EXPECT_EQ(fetch(112), u" - (n\u00B0\u00A4)");
  std::int32_t length = 0;
  fetch(3635, &length);
  EXPECT_EQ(length, 1) << "the en dash is one byte of the code page";
}

TEST(GrKespTexts, ASmallBufferGetsNothingButTheLength)
{
  char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
  // The result is the length the text needs, not a count of characters copied: 8 exceeds the 4
  // offered, so nothing is written. A null buffer of size 0 therefore serves as a length query.
  EXPECT_EQ(GrKesp::ZqGrKes32_LoadKespinString(102, buffer, 4), 8) << "Untitled";
  EXPECT_EQ(buffer[0], u'x');
  EXPECT_EQ(GrKesp::ZqGrKes32_LoadKespinString(102, nullptr, 0), 8);
}

TEST(GrKespVersions, AreTheSinglePrecisionConstants)
{
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GrKesp::GetGrKespDataVersion()), 0x400020C5u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GrKesp::GetGrKespBhaVersion()), 0x3EE2D0E5u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GrKesp::GetGrKespResultVersion()), 0x3E22D0E5u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(GrKesp::GetGrKespBhaResultVersion()), 0x3BC49BA6u);
  EXPECT_EQ(GrKesp::GetGrKespDataVersion(), 2.002f);
  // 2.002 has no exact binary form, so the float and the double nearest to it differ; compare
  // versions in single precision.
  EXPECT_NE(static_cast<double>(GrKesp::GetGrKespDataVersion()), 2.002) << "widened it reads 2.0020000934600830";
  EXPECT_DOUBLE_EQ(static_cast<double>(GrKesp::GetGrKespDataVersion()), 2.0020000934600830);
}

TEST(GrKespComments, BeginWithTheCommentMark)
{
  EXPECT_TRUE(GrKesp::IsComment("* Software version : 6.1 R207 32bit"));
  EXPECT_TRUE(GrKesp::IsComment("*"));
  EXPECT_FALSE(GrKesp::IsComment(" *"));
  EXPECT_FALSE(GrKesp::IsComment(""));
  EXPECT_FALSE(GrKesp::IsComment(nullptr));
}

TEST(GrKespArrays, ForwardsTheArrayBound)
{
  EXPECT_EQ(GrKesp::ZqUBound(std::vector<int>{0, 1, 2}), 2);
  // The bound is the last index, not the count, yet an empty vector gives 0 rather than -1.
  EXPECT_EQ(GrKesp::ZqUBound(std::vector<int>{}), 0);
}
} // namespace
