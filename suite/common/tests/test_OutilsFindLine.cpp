// The keyword search in a text file that the 3D model reader uses to find
// its section lines.

#include "Outils.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {
const char* const modelFile = "version 3\r\n"
                              " VERSION 4\r\n"
                              "ENDPOINTS\r\n"
                              "1 2 3\r\n"
                              "ENDPOINTS\r\n"
                              "4 5 6\r\n";

TEST(OutilsFindLine, FindsTheKeywordLineWhateverItsCaseButNotAfterABlank)
{
  std::istringstream file(modelFile);
  std::string line = "before";
  ASSERT_TRUE(Outils::FindLineStartingWith(file, "VERSION", line));
  EXPECT_EQ(line, "version 3");
  // The blank before " VERSION 4" keeps it from matching: the search runs
  // on to the end.
  EXPECT_FALSE(Outils::FindLineStartingWith(file, "VERSION", line));
  EXPECT_EQ(line, "4 5 6") << "the last line read";
  EXPECT_TRUE(file.eof());
}

TEST(OutilsFindLine, SuccessiveSearchesFindSuccessiveLinesAndTheDataAfterThem)
{
  std::istringstream file(modelFile);
  std::string line;
  ASSERT_TRUE(Outils::FindLineStartingWith(file, "endpoints", line));
  std::string data;
  std::getline(file, data);
  EXPECT_EQ(data, "1 2 3\r") << "the stream stands just after the keyword line";
  ASSERT_TRUE(Outils::FindLineStartingWith(file, "endpoints", line));
  std::getline(file, data);
  EXPECT_EQ(data, "4 5 6\r");
}

TEST(OutilsFindLine, APositionRestartsTheSearchAtThatByte)
{
  std::istringstream file(modelFile);
  std::string line;
  while (Outils::FindLineStartingWith(file, "ENDPOINTS", line)) {
  }
  // Byte 1 is the start of the file, even after the end was reached.
  ASSERT_TRUE(Outils::FindLineStartingWith(file, "ENDPOINTS", line, 1));
  std::string data;
  std::getline(file, data);
  EXPECT_EQ(data, "1 2 3\r");
  // Byte 13 is the "V" of " VERSION 4": that line is read without its blank.
  ASSERT_TRUE(Outils::FindLineStartingWith(file, "VERSION", line, 13));
  EXPECT_EQ(line, "VERSION 4");
}

TEST(OutilsFindLine, EmptyPrefixShortLinesAndEmptyFiles)
{
  std::istringstream file("VERS\nVERSION\n");
  std::string line;
  ASSERT_TRUE(Outils::FindLineStartingWith(file, "", line)) << "an empty prefix matches the first line read";
  EXPECT_EQ(line, "VERS");
  std::istringstream again("VERS\n");
  EXPECT_FALSE(Outils::FindLineStartingWith(again, "VERSION", line)) << "a shorter line is compared whole";

  std::istringstream empty("");
  line = "kept";
  EXPECT_FALSE(Outils::FindLineStartingWith(empty, "VERSION", line));
  EXPECT_EQ(line, "kept") << "nothing was read";
}
} // namespace
