// The rule engine's test driver: its arguments, its exit statuses and what
// it prints of a run on the example's midship section.

#include "FIke2.h"
#include "KespRuleRunner.h"
#include "Outils.h"
#include "RunFixtures.h"
#include "TemporaryFolderScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>

using KespRuleRunner::Arguments;

TEST(KespRuleRunnerArguments, ReadsWhatItIsGivenAndRefusesTheRest)
{
  struct Case
  {
    std::vector<std::string> args;
    bool accepted;
  };
  const Case cases[] = {
      {{"db.ke2", "1"}, true},
      {{"/mil", "/d", "db.ke2", "2", "--flags", "1,9", "--panel", "3"}, true},
      {{"db.ke2", "1", "--flags", "all", "--ult", "3,5,0.5,gross", "--daririv", "3", "--occur", "1", "--epp", "2"}, true},
      {{"db.ke2"}, false},
      {{"db.ke2", "x"}, false},
      {{"db.ke2", "0"}, false},
      {{"db.ke2", "1", "2"}, false},
      {{"db.ke2", "1", "--flags", "10"}, false},
      {{"db.ke2", "1", "--flags"}, false},
      {{"db.ke2", "1", "--ult", "2,5,0"}, false},
      {{"db.ke2", "1", "--ult", "7,5,0,net"}, false},
      {{"db.ke2", "1", "--ult", "2,5,0,both"}, false},
      {{"db.ke2", "1", "--panel", "-1"}, false},
      {{"db.ke2", "1", "--fast"}, false},
  };
  for (const Case& c : cases) {
    Arguments parsed;
    std::string error;
    EXPECT_EQ(c.accepted, KespRuleRunner::Parse(c.args, parsed, error)) << c.args.back();
    EXPECT_EQ(c.accepted, error.empty()) << c.args.back();
  }

  Arguments parsed;
  std::string error;
  ASSERT_TRUE(KespRuleRunner::Parse({"/mil", "db.ke2", "2", "--flags", "1,9", "--ult", "3,5,0.5,gross", "--daririv", "3"}, parsed, error));
  EXPECT_TRUE(parsed.Military);
  EXPECT_FALSE(parsed.Debug);
  EXPECT_EQ("db.ke2", parsed.Database);
  EXPECT_EQ(2, parsed.Item);
  OneBased<bool, 10> flags{};
  flags[1] = flags[9] = true;
  EXPECT_EQ(flags, parsed.Flags);
  ASSERT_TRUE(parsed.Ultimate.has_value());
  EXPECT_EQ(3, parsed.Ultimate->Solution);
  EXPECT_EQ(5, parsed.Ultimate->MomentOption);
  EXPECT_FLOAT_EQ(0.5f, parsed.Ultimate->Ratio);
  EXPECT_EQ(0, parsed.Ultimate->NetScantling);
  EXPECT_EQ(3, parsed.Daririv);

  ASSERT_TRUE(KespRuleRunner::Parse({"db.ke2", "1"}, parsed, error));
  OneBased<bool, 10> defaults{};
  for (std::size_t i : {1, 2, 3, 4, 9})
    defaults[i] = true;
  EXPECT_EQ(defaults, parsed.Flags);
}

class RunnerOnExample : public RuleRunTest
{
protected:
  int run(const std::vector<std::string>& args, std::string& printed)
  {
    Arguments parsed;
    std::string error;
    if (!KespRuleRunner::Parse(args, parsed, error))
      return -1;
    globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    const int status = KespRuleRunner::Run(parsed, globals, error);
    std::ostringstream out;
    if (status != 1)
      KespRuleRunner::PrintResults(out, parsed, globals);
    printed = out.str();
    return status;
  }
};

TEST_F(RunnerOnExample, ExitStatusesOfFilesAndSteps)
{
  std::string printed;
  EXPECT_EQ(1, run({"/no/such/database.ke2", "1"}, printed));
  EXPECT_EQ(1, run({exampleDatabase(), "3"}, printed)); // the torsion model, no section
  EXPECT_EQ(0, run({exampleDatabase(), "1", "--flags", "1"}, printed));
  EXPECT_NE(std::string::npos, printed.find("Gross geometric properties"));
  EXPECT_EQ(std::string::npos, printed.find("Net geometric properties"));

  // A copy of item 1 without its compartments: the ultimate strength on net
  // scantlings needs them and stops without its marker, and the driver says
  // a chosen calculation has no result.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-exit-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string database = (folder / "no-compartments.ke2").string();
  std::filesystem::copy_file(exampleDatabase(), database, std::filesystem::copy_options::overwrite_existing);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(database, 1, section, true, quiet);
  section.NComp = 0;
  section.Compartments.resize(1);
  FIke2::SaveSection(database, section, 1, false);
  EXPECT_EQ(2, run({database, "1", "--flags", "4"}, printed));
  EXPECT_NE(std::string::npos, printed.find("Gross geometric properties")); // the others ran
  EXPECT_NE(std::string::npos, printed.find("not computed"));
  std::filesystem::remove_all(folder);
}

TEST_F(RunnerOnExample, PrintsTheRunOfTheMidshipSection)
{
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--panel", "1"}, printed)) << printed;
  for (const char* part : {"Gross geometric properties", "Net geometric properties", "Hull girder loads at the section",
                           "Hull girder modulus check", "Admissible vertical shear forces", "Hull girder criteria",
                           "Unit shear results of panel 1", "Hull girder ultimate strength"})
    EXPECT_NE(std::string::npos, printed.find(part)) << part;
  EXPECT_NE(std::string::npos, printed.find("area, m2 = 3.3")) << printed.substr(0, 600);
  EXPECT_EQ(std::string::npos, printed.find("not computed"));
}

TEST_F(RunnerOnExample, WritesTheDebugListingsAskedFor)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  TemporaryFolderScope temporary(folder);
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "1", "--occur", "2", "--epp", "2"}, printed));
  Arguments parsed;
  std::string error;
  ASSERT_TRUE(KespRuleRunner::Parse({exampleDatabase(), "1", "--occur", "2", "--epp", "2"}, parsed, error));
  std::ostringstream said;
  KespRuleRunner::WriteDebugFiles(said, parsed, globals);
  const std::string occur = Outils::GetTempDir() + "occur.txt", epp = Outils::GetTempDir() + "EPP.txt";
  EXPECT_NE(std::string::npos, said.str().find(occur)) << said.str();
  EXPECT_NE(std::string::npos, said.str().find(epp)) << said.str();
  std::ifstream occurFile(occur), eppFile(epp);
  std::string first;
  ASSERT_TRUE(std::getline(occurFile, first));
  EXPECT_EQ(0u, first.find("For panel :")) << first;
  ASSERT_TRUE(std::getline(eppFile, first));
  EXPECT_EQ(0u, first.find("For panel :")) << first;
  occurFile.close();
  eppFile.close();
  std::filesystem::remove_all(folder);
}
