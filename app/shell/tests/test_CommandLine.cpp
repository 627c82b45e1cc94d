/*
 * Hands argument lists to readCommandLine in the argc and argv form a main function receives, and
 * compares the request that comes back. The tests share read(), which puts the program name in
 * front. The table covers the accepted and refused forms; the limit tests cover arguments that are
 * too long.
 */
#include "WSP_GuiController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
WSP_Program::AutoOpenRequest read(std::vector<std::string> arguments)
{
  std::vector<const char*> argv;
  argv.push_back("KVB-Rules");
  for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());
  // The closing null is left out of the count passed on: for "/kvb", "ship.ke2", "5" argv holds
  // five entries and the count is 4.
  argv.push_back(nullptr);
  return WSP_GuiController::readCommandLine(static_cast<int>(argv.size() - 1), argv.data());
}

struct Case
{
  std::vector<std::string> arguments;
  bool flag;
  std::string fileName;
  unsigned sectionId;
};
} // namespace

class CommandLine : public ::testing::TestWithParam<Case>
{
};

TEST_P(CommandLine, AsksForAnAutomaticOpenOnlyWithTheSwitchAFileAndANumber)
{
  const Case& expected = GetParam();
  const WSP_Program::AutoOpenRequest request = read(expected.arguments);
  EXPECT_EQ(request.flag, expected.flag);
  EXPECT_EQ(request.fileName, expected.fileName);
  EXPECT_EQ(request.sectionId, expected.sectionId);
}

// The switch is matched in either case. With one argument too few or too many even the file name
// stays empty, and an id that is not read stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         ::testing::Values(Case{{"/kvb", "ship.ke2", "5"}, true, "ship.ke2", 5},
                                           Case{{"/KVB", "C:\\data\\ship one.ke2", "2"}, true, "C:\\data\\ship one.ke2", 2},
                                           // The file name is kept, but no number means no request.
                                           Case{{"/KVB", "ship.ke2", "five"}, false, "ship.ke2", 1},
                                           Case{{"/KVB", "ship.ke2"}, false, "", 1}, Case{{"/KVB", "ship.ke2", "3", "extra"}, false, "", 1},
                                           Case{{"/d", "ship.ke2", "3"}, false, "", 1}, Case{{}, false, "", 1},
                                           // "%lu" reads the leading number and leaves the rest.
                                           Case{{"/KVB", "ship.ke2", "7abc"}, true, "ship.ke2", 7}));

TEST(CommandLineLimits, OnlyTheFirstThirtyOneCharactersOfTheIdAreRead)
{
  // "%lu" passes over leading blanks: a number that starts after the 31st
  // character is never seen.
  EXPECT_FALSE(read({"/KVB", "ship.ke2", std::string(35, ' ') + "5"}).flag);
  // Thirty blanks put the digit at character 31, the last one read; the 35 blanks above put it at
  // 36.
  const WSP_Program::AutoOpenRequest request = read({"/KVB", "ship.ke2", std::string(30, ' ') + "5"});
  EXPECT_TRUE(request.flag);
  EXPECT_EQ(request.sectionId, 5u);
}

TEST(CommandLineLimits, AFileNameIsKeptUpTo1023Characters)
{
  // A longer name is cut, not refused: 2000 characters come back as 1023.
  const WSP_Program::AutoOpenRequest request = read({"/KVB", std::string(2000, 'a'), "1"});
  EXPECT_EQ(request.fileName.size(), 1023u);
}
