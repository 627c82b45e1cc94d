// The test driver's options of survey sections, load cases and IACS tables.

#include "FIke2.h"
#include "KespRuleRunner.h"
#include "RunFixtures.h"
#include "ScratchDir.h"
#include "TemporaryFolderScope.h"

#include <gtest/gtest.h>

#include <sstream>

// Checks the driver's options at two levels: first as text that Parse accepts or refuses, then
// through runs on a real database. The fixtures chain Parse and Run, keeping the parsed arguments
// and the globals as members, because the result printer and the IACS table writer read both after
// the run. Each such output therefore describes the latest run, and must be taken before the next
// one. The survey tests work on a scratch copy of the example database with a state 3 item added.
TEST(KespRuleRunnerSurveyArguments, ReadsTheSurveyLoadCaseAndTableOptions)
{
  struct Case
  {
    std::vector<std::string> args;
    bool accepted;
  };
  // The accepted rows pin the limits: a reference starts at 1, and a load case runs from 0 to 6,
  // so 7 and -1 both fail. An option whose value is missing is refused, as is an empty folder
  // name.
  const Case cases[] = {
      {{"db.ke2", "4", "--reference", "1", "--vodu"}, true},
      {{"db.ke2", "1", "--loadcase", "0"}, true},
      {{"db.ke2", "1", "--loadcase", "6", "--iacs", "out"}, true},
      {{"db.ke2", "1", "--reference", "0"}, false},
      {{"db.ke2", "1", "--reference"}, false},
      {{"db.ke2", "1", "--loadcase", "7"}, false},
      {{"db.ke2", "1", "--loadcase", "-1"}, false},
      {{"db.ke2", "1", "--loadcase", "c"}, false},
      {{"db.ke2", "1", "--iacs"}, false},
      {{"db.ke2", "1", "--iacs", ""}, false},
  };
  for (const Case& c : cases) {
    KespRuleRunner::Arguments parsed;
    std::string error;
    // The failure message reads args[2], so a new row needs at least three arguments.
    EXPECT_EQ(c.accepted, KespRuleRunner::Parse(c.args, parsed, error)) << c.args[2] << " " << c.args.back();
    // An error text is set exactly when the arguments are refused. Both objects are new for each
    // row, so no earlier message can leak in.
    EXPECT_EQ(c.accepted, error.empty()) << c.args.back();
  }
  KespRuleRunner::Arguments parsed;
  std::string error;
  ASSERT_TRUE(KespRuleRunner::Parse({"db.ke2", "4", "--reference", "1", "--vodu", "--loadcase", "5", "--iacs", "out"}, parsed, error));
  EXPECT_EQ(parsed.Reference, 1);
  EXPECT_TRUE(parsed.Vodu);
  EXPECT_EQ(parsed.LoadCase, 5);
  EXPECT_EQ(parsed.IacsFolder, "out");
  // The same object is parsed again on purpose: the reference 1, load case 5 and folder of the
  // previous call must fall back to their defaults.
  ASSERT_TRUE(KespRuleRunner::Parse({"db.ke2", "4"}, parsed, error));
  EXPECT_EQ(parsed.Reference, 0);
  EXPECT_FALSE(parsed.Vodu);
  EXPECT_EQ(parsed.LoadCase, 0);
  EXPECT_TRUE(parsed.IacsFolder.empty());
}

namespace {
class RunnerSurveyOptions : public RuleRunTest
{
protected:
  // Returns -1 when the arguments are refused, which keeps that apart from the 1 that Run gives
  // for a refused run.
  int runDriver(const std::vector<std::string>& args, std::string& error)
  {
    if (!KespRuleRunner::Parse(args, parsed, error))
      return -1;
    globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    return KespRuleRunner::Run(parsed, globals, error);
  }

  KespRuleRunner::Arguments parsed;
  // Must stay declared before the temporary folder scope, whose initializer takes its path;
  // members are built in declaration order and destroyed in reverse.
  ScratchDir scratch;
  // The run's trace files go to the test's own folder.
  TemporaryFolderScope temporary{scratch.path()};
};
} // namespace

TEST_F(RunnerSurveyOptions, AReferenceIsForASurveySection)
{
  std::string error;
  EXPECT_EQ(1, runDriver({exampleDatabase(), "1", "--flags", "1", "--reference", "2"}, error));
  EXPECT_EQ(error, "--reference and --vodu are for a survey section (state 3)");
  EXPECT_EQ(1, runDriver({exampleDatabase(), "1", "--flags", "1", "--vodu"}, error));
}

TEST_F(RunnerSurveyOptions, LoadCaseChoiceReachesTheRun)
{
  std::string error;
  runDriver({exampleDatabase(), "1", "--flags", "1", "--loadcase", "5"}, error);
  // The status of the run is not looked at here, only that the option arrived in the run's
  // options.
  EXPECT_EQ(globals.Run.Options.LoadCaseChoice, 5);
  EXPECT_EQ(globals.Run.Options.RunKind, 1);
}

TEST_F(RunnerSurveyOptions, IacsTablesAfterTheRun)
{
  const std::string folder = scratch.path().string();
  std::string error;
  // Without the local criteria: both tables refused, nothing written.
  runDriver({exampleDatabase(), "1", "--flags", "1", "--iacs", folder}, error);
  std::ostringstream refused;
  KespRuleRunner::WriteIacsTables(refused, parsed, globals);
  EXPECT_NE(refused.str().find("Error creating file: " + folder + "/FileIACSFormatStr.txt ! No local rule scantling computation!"),
            std::string::npos)
      << refused.str();
  // Has to be checked before the second run, which writes into the same folder.
  EXPECT_FALSE(std::filesystem::exists(scratch / "FileIACSFormatStr.txt"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "FileIACSFormatStiff.txt"));

  runDriver({exampleDatabase(), "1", "--flags", "1,2,5", "--iacs", folder}, error);
  std::ostringstream said;
  KespRuleRunner::WriteIacsTables(said, parsed, globals);
  EXPECT_NE(said.str().find("File " + folder + "/FileIACSFormatStr.txt created!"), std::string::npos) << said.str();
  EXPECT_NE(said.str().find("File " + folder + "/FileIACSFormatStiff.txt created!"), std::string::npos) << said.str();
  const std::string stiffeners = ScratchDir::read(scratch / "FileIACSFormatStiff.txt");
  EXPECT_NE(stiffeners.find("\tStiff1/ "), std::string::npos);
  EXPECT_NE(stiffeners.find("\tcm3\t"), std::string::npos);
}

namespace {
// A copy of the example database with a survey copy of item 1 (state 3,
// every strake 1 mm thinner) appended as its last item.
class RunnerOnSurveyDatabase : public RunnerSurveyOptions
{
protected:
  // The base fixture is set up first. The source database is only read; the changes go to the
  // copy.
  void SetUp() override
  {
    RunnerSurveyOptions::SetUp();
    database = (scratch / "survey.ke2").string();
    std::filesystem::copy_file(exampleDatabase(), database);
    SectionRecord survey;
    bool quiet = true;
    FIke2::ReadSection(database, 1, survey, true, quiet);
    survey.Main.StateType = 3;
    survey.Main.Name = "Midship survey";
    survey.ReadAs = {}; // appended as a new item, item 1 kept
    // Both loops start at 1, leaving element 0 of the panels and of the strakes untouched.
    for (std::size_t p = 1; p < survey.Panels.size(); ++p)
      for (std::size_t s = 1; s < survey.Panels[p].Strakes.size(); ++s)
        survey.Panels[p].Strakes[s].Th -= 1.0f;
    // Counted before saving, so the new item lands just past the last one: with 3 items it becomes
    // item 4.
    surveyItem = FIke2::CountItems(database) + 1;
    FIke2::SaveSection(database, survey, surveyItem, false);
  }

  std::string database;
  int surveyItem = 0;
};
} // namespace

TEST_F(RunnerOnSurveyDatabase, SurveySectionsRunTheCorrodedManager)
{
  const std::string item = std::to_string(surveyItem);
  std::string error;
  // Partial: no as-built comparison.
  ASSERT_NE(1, runDriver({database, item, "--flags", "1,2"}, error)) << error;
  EXPECT_EQ(globals.Run.Options.RunKind, 2);
  EXPECT_FALSE(globals.Run.Options.FullReassessment);
  // An all-zero array means no as-built moduli were worked out, as no reference was given.
  EXPECT_EQ(globals.Run.Global.Check.AsBuiltModuli, (std::array<float, 9>{}));
  // Full, "Vodu class": item 1 as built is the reference.
  ASSERT_NE(1, runDriver({database, item, "--flags", "all", "--reference", "1", "--vodu"}, error)) << error;
  EXPECT_EQ(globals.Run.Options.RunKind, 3);
  EXPECT_TRUE(globals.Run.Options.FullReassessment);
  // Although all steps were asked for, 7 and 8 stay off in a full reassessment.
  EXPECT_FALSE(globals.Run.Options.RunFlags[7]);
  EXPECT_FALSE(globals.Run.Options.RunFlags[8]);
  EXPECT_GT(globals.Run.Global.Check.AsBuiltModuli[0], 0.0f);
  // The reassessment renews inside its plating check: its renewal is
  // printed, and its moduli stand against the as-built section's.
  std::ostringstream printed;
  // Printed before the refused call below, while the globals still hold the full run.
  KespRuleRunner::PrintResults(printed, parsed, globals);
  EXPECT_NE(printed.str().find("\nRenewal thicknesses of strakes"), std::string::npos) << printed.str();
  EXPECT_NE(printed.str().find("corroded / as-built modulus at deck, bottom = "), std::string::npos) << printed.str();
  // A survey section is no as-built reference.
  EXPECT_EQ(1, runDriver({database, item, "--reference", item}, error));
  // The item names itself as reference. Its number is positive, so Parse accepts it, and the
  // refusal with 1 comes from Run.
  EXPECT_EQ(error, "You must choose an as built section for full calculation");
}
