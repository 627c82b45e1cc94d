#include "Filter_KE2.h"
#include "KE2_LineReader.h"
#include "ScratchDir.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
std::string write(const ScratchDir& dir, const std::string& name, const std::string& bytes)
{
  const std::string path = (dir / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string failureOf(const std::string& path, SM_Tech_Ship* ship, bool save = false)
{
  try {
    Filter_KE2 filter(path, ship);
    if (save)
      filter.Save();
    else
      filter.Load(1);
  } catch (const TextException& e) {
    return e.what();
  }
  return "";
}
} // namespace

TEST(KE2_LineReader, CrLfAndLfLinesReadAlike)
{
  ScratchDir dir;
  for (const char* end : {"\n", "\r\n"}) {
    KE2_LineReader reader;
    ASSERT_TRUE(reader.open(write(dir, "lines.txt", std::string("first") + end + "  second" + end + "last")));
    EXPECT_STREQ(reader.readLine(), "first\n");
    EXPECT_STREQ(reader.readLine(), "  second\n");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_STREQ(reader.readLine(), "last");
    EXPECT_EQ(reader.readLine(), nullptr);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.lineCount(), 3u);
  }
}

TEST(KE2_LineReader, BlankLinesArePassedOverButCounted)
{
  ScratchDir dir;
  KE2_LineReader reader;
  ASSERT_TRUE(reader.open(write(dir, "blank.txt", "a\r\n\r\n \t \r\n\nb\r\nc\r")));
  EXPECT_STREQ(reader.readLine(), "a\n");
  EXPECT_EQ(reader.lineCount(), 1u);
  EXPECT_STREQ(reader.readLine(), "b\n");
  EXPECT_EQ(reader.lineCount(), 5u);
  // A CR that no LF follows stays.
  EXPECT_STREQ(reader.readLine(), "c\r");
}

TEST(KE2_LineReader, ALongLineComesInPiecesEachCounted)
{
  ScratchDir dir;
  KE2_LineReader reader;
  ASSERT_TRUE(reader.open(write(dir, "long.txt", std::string(2000, 'x') + "\r\nnext\r\n")));
  EXPECT_EQ(std::string(reader.readLine()), std::string(1023, 'x'));
  EXPECT_EQ(std::string(reader.readLine()), std::string(977, 'x') + "\n");
  EXPECT_STREQ(reader.readLine(), "next\n");
  EXPECT_EQ(reader.lineCount(), 3u);
}

TEST(KE2_LineReader, UnreadGoesBackOneLineWithItsCount)
{
  ScratchDir dir;
  KE2_LineReader reader;
  ASSERT_TRUE(reader.open(write(dir, "unread.txt", "one\r\n\r\ntwo\r\nthree\r\n")));
  reader.readLine();
  const long afterOne = reader.tell();
  EXPECT_STREQ(reader.readLine(), "two\n");
  EXPECT_EQ(reader.lineCount(), 3u);
  reader.unreadLine();
  EXPECT_EQ(reader.lineCount(), 1u);
  EXPECT_EQ(reader.tell(), afterOne);
  EXPECT_STREQ(reader.readLine(), "two\n");
  // Back from the end of the file too.
  reader.readLine();
  EXPECT_EQ(reader.readLine(), nullptr);
  reader.unreadLine();
  EXPECT_EQ(reader.readLine(), nullptr);
  EXPECT_EQ(reader.lineCount(), 4u);
}

TEST(KE2_LineReader, NothingOpenNothingRead)
{
  ScratchDir dir;
  KE2_LineReader reader;
  EXPECT_EQ(reader.tell(), -1);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.readLine(), nullptr);
  EXPECT_FALSE(reader.open((dir / "missing.ke2").string()));
  EXPECT_FALSE(reader.open(dir.path().string()));
  EXPECT_EQ(reader.tell(), -1);
}

TEST(KE2_LineReader, CommentAndBlockEndLines)
{
  EXPECT_TRUE(Filter_KE2::isComment("* title"));
  EXPECT_FALSE(Filter_KE2::isComment(" * title"));
  EXPECT_FALSE(Filter_KE2::isComment(nullptr));
  EXPECT_TRUE(Filter_KE2::isBlockEnd("----"));
  EXPECT_TRUE(Filter_KE2::isBlockEnd("------------------ MAIN ------------------\n"));
  EXPECT_FALSE(Filter_KE2::isBlockEnd("---"));
  EXPECT_FALSE(Filter_KE2::isBlockEnd(" ----"));
  EXPECT_FALSE(Filter_KE2::isBlockEnd(nullptr));
}

TEST(Filter_KE2, GuardsComeBeforeAnyFileAccess)
{
  ScratchDir dir;
  SM_Tech_Ship ship;
  EXPECT_EQ(failureOf("", &ship), "Invalid source file name found in Filter::Load");
  EXPECT_EQ(failureOf((dir / "missing.ke2").string(), nullptr), "Invalid ship model found in Filter::Load");
  EXPECT_EQ(failureOf("", &ship, true), "Invalid source file name found in Filter::Save");
  EXPECT_EQ(failureOf("x.ke2", nullptr, true), "Invalid ship model found in Filter::Save");
  EXPECT_EQ(failureOf("x.ke2", &ship, true), "Filter_KE2::Save not yet implemented");
  EXPECT_EQ(failureOf((dir / "missing.ke2").string(), &ship), "Cannot open file in Filter_KE2::Load");
  EXPECT_EQ(failureOf(dir.path().string(), &ship), "Cannot open file in Filter_KE2::Load");
  try {
    Filter_KE2("x.ke2", nullptr).ship();
    FAIL() << "no failure";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Invalid ship in Filter::ship");
  }
}
