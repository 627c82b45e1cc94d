// Reading a catalogue file: texts with their blanks, quotes and escapes, and
// a clear refusal of a malformed file.

#include "ScratchDir.h"
#include "TextCatalogue.h"
#include "TextException.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
std::string write(const ScratchDir& dir, const std::string& contents)
{
  const std::string path = (dir / "texts.txt").string();
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

TEST(TextCatalogue, ReadsTextsAsTheyStand)
{
  ScratchDir dir;
  const TextCatalogue texts = TextCatalogue::read(write(dir, "# comment\n\n3101\t\" Name\"\r\n1058\t\"No direction \"\xC2\xA4\" for\"\n"
                                                             "1083\t\"The file :\\n\xC2\xA4\\nis not\"\n7\t\"back\\\\slash\"\n"));
  EXPECT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts.find(3101), " Name");
  EXPECT_EQ(texts.find(1058), "No direction \"\u00A4\" for");
  EXPECT_EQ(texts.find(1083), "The file :\n\u00A4\nis not");
  EXPECT_EQ(texts.find(7), "back\\slash");
  EXPECT_FALSE(texts.find(108));
}

TEST(TextCatalogue, RefusesAMalformedFileNamingTheLine)
{
  ScratchDir dir;
  const struct
  {
    const char* contents;
    const char* why;
  } cases[] = {{"100\t\"a\"\n100\t\"b\"\n", "line 2: text 100 is given twice"},
               {"100 \"a\"\n", "line 1: expected a number"},
               {"x\t\"a\"\n", "line 1: expected a number"},
               {"100\ta\n", "line 1: the text must stand"},
               {"100\t\"a\" b\n", "line 1: the text must stand"},
               {"100\t\"a\\t\"\n", "line 1: unknown escape"},
               {"100\t\"\xCE\x94\"\n", "line 1: the text is not UTF-8 that the Windows-1252"}};
  for (const auto& c : cases) {
    const std::string path = write(dir, c.contents);
    try {
      TextCatalogue::read(path);
      ADD_FAILURE() << "accepted " << c.contents;
    } catch (const TextException& e) {
      EXPECT_NE(std::string(e.what()).find(path + " " + c.why), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(TextCatalogue::read((dir / "none.txt").string()), TextException);
}
} // namespace
