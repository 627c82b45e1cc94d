// The general run manager: which steps a run's choices start, in which
// order, what it leaves for the result menus, and that every run starts
// from fresh results.

#include "CHulGirdLocalCriteria.h"
#include "CManagerGeneral.h"
#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "FIResult.h"
#include "RunFixtures.h"
#include "TemporaryFolderScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using KespRule::CManagerGeneral::ResultMenus;
using KespRule::ResultMenuStates;
using KespRule::RunOptions;

namespace {
struct MenuCase
{
  const char* name;
  std::vector<int> flags;
  void (*markers)(RunOptions&);
  void (*expected)(ResultMenuStates&);
};

class ManagerMenus : public ::testing::TestWithParam<MenuCase>
{
};
} // namespace

TEST_P(ManagerMenus, EnableWhatTheChoicesAndMarkersAllow)
{
  const MenuCase& c = GetParam();
  RunOptions options;
  for (int f : c.flags)
    options.RunFlags[static_cast<std::size_t>(f)] = true;
  c.markers(options);
  ResultMenuStates expected;
  c.expected(expected);
  EXPECT_EQ(expected, ResultMenus(options)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerMenus,
    ::testing::Values(
        MenuCase{"shear only", {9}, [](RunOptions& o) { o.GrossShearDone = true; },
                 [](ResultMenuStates& m) {
                   m.Buttons[7] = m.ME_Shear = true;
                   m.Printing = true;
                 }},
        MenuCase{"nothing chosen", {}, [](RunOptions&) {}, [](ResultMenuStates&) {}},
        MenuCase{"geometry and hull girder", {1, 2},
                 [](RunOptions& o) {
                   o.GrossGeometryDone = true;
                   o.HullGirderDone = true;
                 },
                 [](ResultMenuStates& m) {
                   m.Buttons[0] = m.ME_Geo = true;
                   m.Buttons[1] = m.ME_Glo = true;
                   m.Printing = true;
                 }},
        MenuCase{"a geometry step that failed", {1}, [](RunOptions&) {}, [](ResultMenuStates& m) { m.Printing = true; }},
        MenuCase{"yielding", {3}, [](RunOptions&) {},
                 [](ResultMenuStates& m) {
                   m.Buttons[2] = m.Buttons[3] = m.Buttons[6] = true;
                   m.ME_StrStd = m.ME_StiStd = m.ME_Ratio = true;
                   m.Printing = true;
                 }},
        MenuCase{"local criteria", {5}, [](RunOptions&) {},
                 [](ResultMenuStates& m) {
                   m.Buttons[2] = m.Buttons[3] = m.Buttons[6] = true;
                   m.ME_StrStd = m.ME_StiStd = m.ME_Ratio = true;
                   m.ME_CreateFileIACSMenu = m.ME_CreateFileIACS_Plating = m.ME_CreateFileIACS_Stiff = true;
                   m.Printing = true;
                 }},
        MenuCase{"fatigue, transverses, renewal, ultimate", {4, 6, 7, 8}, [](RunOptions& o) { o.UltimateStrengthDone = true; },
                 [](ResultMenuStates& m) {
                   m.Buttons[3] = m.Buttons[6] = m.ME_StiStd = m.ME_Ratio = true;
                   m.Buttons[4] = m.ME_Tscant = true;
                   m.Buttons[5] = true;
                   m.ME_TraceHGUS = true;
                   m.Printing = true;
                 }}));

class Manager : public RuleRunTest
{
};

TEST_F(Manager, NothingChosenComputesNothing)
{
  load(1);
  choose({});
  const KespRule::RuleRunResults before = globals.Run;
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_EQ(before, globals.Run);
  EXPECT_TRUE(statuses.empty());
  EXPECT_TRUE(menus.empty());
}

TEST_F(Manager, ShearOnlyPreparesTheRunThenComputesTheShearFlow)
{
  load(1);
  choose({9});
  KespRule::CManagerGeneral::Run(globals);
  const RunOptions& o = globals.Run.Options;
  EXPECT_TRUE(o.GrossShearDone);
  EXPECT_FALSE(o.GrossGeometryDone || o.HullGirderDone || o.NetShearDone || o.UltimateStrengthDone);
  EXPECT_EQ(1, o.RunKind);
  EXPECT_EQ(1, o.PsfKind); // a rule length of 90 m or more
  ASSERT_EQ(static_cast<std::size_t>(globals.Section.NPanels) + 1, globals.Run.Occurrences.size());
  EXPECT_TRUE(globals.Run.Occurrences[0].empty());
  EXPECT_EQ(globals.Run.Occurrences.size(), globals.Run.PanelResults.size());
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ("Compute all panel occurences...", statuses.front());
  const auto shown = [this](const std::string& text) { return std::find(statuses.begin(), statuses.end(), text) != statuses.end(); };
  EXPECT_FALSE(shown("Gross Geometric Properties..."));
  EXPECT_FALSE(shown("Strengths on Hull and Rule Modulus..."));
  EXPECT_EQ("Shear calculation...", statuses.back());
  EXPECT_EQ("", MHyperShared::mainWindow().Status);
  ASSERT_EQ(1u, menus.size());
  ResultMenuStates expected;
  expected.Buttons[7] = expected.ME_Shear = expected.Printing = true;
  EXPECT_EQ(expected, menus[0]);
  EXPECT_EQ(1, globals.Section.CurPanel);
}

TEST_F(Manager, EveryRunStartsFromFreshResults)
{
  load(1);
  choose({1, 2});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.GrossGeometryDone);
  ASSERT_TRUE(globals.Run.Options.HullGirderDone);
  ASSERT_GT(globals.Run.Global.GrossProperties.GrossArea, 0.0f);

  choose({9});
  KespRule::CManagerGeneral::Run(globals);
  const RunOptions& o = globals.Run.Options;
  EXPECT_FALSE(o.GrossGeometryDone);
  EXPECT_FALSE(o.HullGirderDone);
  EXPECT_TRUE(o.GrossShearDone);
  EXPECT_EQ(0.0f, globals.Run.Global.GrossProperties.GrossArea);
  EXPECT_EQ(0.0f, globals.Run.Global.Check.ReqModulusDeck);
  ASSERT_EQ(2u, menus.size());
  EXPECT_FALSE(menus[1].ME_Geo);
  EXPECT_FALSE(menus[1].ME_Glo);
}

// The trace files are the last run's: a run that writes none of them
// leaves no file of an earlier run to be read as its own, and a run that
// writes one begins it anew, not after the earlier run's blocks.
TEST_F(Manager, ARunLeavesNoTraceFileOfAnEarlierRun)
{
  // A folder of the test's own: other programs write theirs meanwhile.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("cmanager-trace-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  TemporaryFolderScope temporary(folder);
  load(1);
  const std::filesystem::path trace = globals.TempFolder;
  const char* names[] = {"pressures.txt", "Stiffeners.txt", "Transverse.txt"};
  choose({1, 2, 5, 6});
  KespRule::CManagerGeneral::Run(globals);
  for (const char* name : names)
    ASSERT_TRUE(std::filesystem::exists(trace / name)) << name;
  const auto size = std::filesystem::file_size(trace / "pressures.txt");

  choose({9});
  KespRule::CManagerGeneral::Run(globals);
  for (const char* name : names)
    EXPECT_FALSE(std::filesystem::exists(trace / name)) << name;

  choose({1, 2, 5});
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_EQ(std::filesystem::file_size(trace / "pressures.txt"), size);
  EXPECT_FALSE(std::filesystem::exists(trace / "Transverse.txt"));
  std::filesystem::remove_all(folder);
}

// Two programs running at once: each run writes and clears the trace files
// of its own program only, and a program's folder goes when it ends.
TEST_F(Manager, ASecondProgramsRunLeavesTheFirstsTraceFilesAlone)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("cmanager-two-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  TemporaryFolderScope temporary(folder);
  load(1);
  const std::filesystem::path trace = globals.TempFolder;
  ASSERT_EQ(trace.parent_path().filename(), "run-" + std::to_string(::getpid()));
  const std::filesystem::path user = trace.parent_path().parent_path();
  ASSERT_EQ(user.parent_path(), folder) << "inside the user's own folder of the temporary folder";
  choose({1, 2, 5, 6});
  KespRule::CManagerGeneral::Run(globals);
  const auto contents = [&trace](const char* name) {
    std::ifstream in(trace / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const char* names[] = {"pressures.txt", "Stiffeners.txt", "Transverse.txt"};
  std::vector<std::string> before;
  for (const char* name : names) {
    before.push_back(contents(name));
    ASSERT_FALSE(before.back().empty()) << name;
  }

  // The second program: the engine's driver on the same section and the
  // same temporary folder, its run writing the same files.
  const std::string command =
      std::string("'") + VH_KESPRULERUN + "' '" + exampleDatabase() + "' 1 --flags 1,2,5,6 > /dev/null 2> '" + (folder / "second.err").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 1) << "the second program ran: " << status;
  for (std::size_t k = 0; k < std::size(names); ++k)
    EXPECT_EQ(contents(names[k]), before[k]) << names[k] << " is the first program's still";
  std::vector<std::string> programs;
  for (const auto& entry : std::filesystem::directory_iterator(user))
    if (entry.path().filename().string().rfind("run-", 0) == 0)
      programs.push_back(entry.path().filename().string());
  EXPECT_EQ(programs, std::vector<std::string>{"run-" + std::to_string(::getpid())}) << "the second program's folder went with it";
  std::filesystem::remove_all(folder);
}

TEST_F(Manager, LocalCriteriaTransversesFatigueAndRenewalRunTheirSteps)
{
  load(1);
  choose({1, 2, 5, 6, 7, 8});
  KespRule::CManagerGeneral::Run(globals);
  const auto shown = [this](const std::string& text) { return std::find(statuses.begin(), statuses.end(), text) != statuses.end(); };
  for (const char* status : {"CIniBreadthW...", "CShipMotion...", "Compartment acceleration...", "Net Geometric properties...",
                             "Pressures...", "Fatigue Criteria...", "Local Criteria...", "CRulParameter...", "Renewal..."})
    EXPECT_TRUE(shown(status)) << status;
  const RunOptions& o = globals.Run.Options;
  EXPECT_TRUE(o.EppDone);
  EXPECT_TRUE(o.NetGeometryDone);
  EXPECT_TRUE(o.NetShearDone); // the design shear force option is on by default
  EXPECT_TRUE(o.TransverseInitDone);
  EXPECT_FLOAT_EQ(static_cast<float>(CRuleKernel::DepthOnCentreLine(globals.Section)), globals.Run.CentreLineDepth);
  EXPECT_EQ(static_cast<std::size_t>(globals.Section.NComp) + 1, globals.Run.Global.Accelerations.size());
  // Every checked strake of the bottom has a required thickness.
  const KespRule::PanelResultSet& bottom = globals.Run.PanelResults[1];
  for (std::size_t s = 1; s < bottom.Strakes.size(); ++s)
    EXPECT_GT(bottom.Strakes[s].RequiredNet, 0.0f) << "strake " << s;
  for (const std::string& line : messages())
    EXPECT_EQ(std::string::npos, line.find("not available")) << line;
}

TEST_F(Manager, TorsionResultsOfTheChosenModelAtTheSection)
{
  load(1);
  choose({3});
  globals.Run.Options.UseDaririvResults = true;
  globals.Run.Options.DaririvModel = 3; // the example's torsion model
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_GT(globals.Run.Daririv.NX, 0);
  bool anyValue = false;
  for (int kind = 1; kind <= 8; ++kind)
    for (int c = 1; c <= 3; ++c)
      anyValue = anyValue || globals.Run.Global.Check.DaririvValues[static_cast<std::size_t>(kind)][static_cast<std::size_t>(c)] != 0.0f;
  EXPECT_TRUE(anyValue);
}

TEST_F(Manager, AMissingTorsionModelIsWarnedOfAndTheRunGoesOn)
{
  load(1);
  choose({3});
  globals.Run.Options.UseDaririvResults = true;
  globals.Run.Options.DaririvModel = 1; // a section, not a torsion model
  const std::size_t before = myBoxes.messages.size();
  KespRule::CManagerGeneral::Run(globals);
  // One box at the end of the run, naming the section and each cause.
  ASSERT_EQ(before + 1, myBoxes.messages.size());
  EXPECT_EQ("Section " + globals.Section.Main.Name + ": the run could not compute everything:\r- Can not find Daririv 1 in file '" +
                exampleDatabase() + "'\r- Failed to load Daririv Results at id 1",
            myBoxes.messages.back().text);
  EXPECT_TRUE(globals.Run.Options.GrossShearDone);
  EXPECT_EQ(KespRule::HullGirderCheck{}.DaririvValues, globals.Run.Global.Check.DaririvValues);
}

TEST_F(Manager, YieldingGivesTheAdmissibleShearForceOfTheRulesApplication)
{
  load(1);
  choose({1, 2, 3}); // as the run dialog gives the yielding check
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.GrossShearDone);
  // The strakes' ends are the junctions the plate-panel step found, most of
  // them linked to a stiffener standing there, whose wall node carries the
  // shear flow; the rules application finds 80,746 kN on its own model.
  EXPECT_NEAR(80746.0, globals.Run.Global.Loads.AdmissibleShear[1], 0.05 * 80746.0);
}

// "Shear (gross scantling)" chosen without the yielding check gives what
// the shear flow gives: the section's admissible shear forces, the same as
// the yielding check's; the strakes' criteria, not chosen, stay empty.
TEST_F(Manager, TheShearFlowAloneGivesTheAdmissibleShearForces)
{
  load(1);
  choose({1, 2, 3});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.AdmissibleShearDone);
  const OneBased<float, 3> withYielding = globals.Run.Global.Loads.AdmissibleShear;
  ASSERT_GT(withYielding[1], 0.0f);

  load(1);
  choose({1, 2, 9});
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_TRUE(globals.Run.Options.GrossShearDone);
  EXPECT_TRUE(globals.Run.Options.AdmissibleShearDone);
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(globals.Run), "");
  EXPECT_EQ(globals.Run.Global.Loads.AdmissibleShear, withYielding);
  for (const auto& set : globals.Run.PanelResults)
    for (const auto& strake : set.Strakes)
      EXPECT_EQ(strake.HullGirderCriteria[1], KespRule::CriterionValues{});

  // Without the loads the flow has no stress to weigh: not computed, and why.
  load(1);
  choose({9});
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_TRUE(globals.Run.Options.GrossShearDone);
  EXPECT_FALSE(globals.Run.Options.AdmissibleShearDone);
  EXPECT_EQ(globals.Run.Global.Loads.AdmissibleShear, (OneBased<float, 3>{}));
  EXPECT_EQ(KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(globals.Run),
            "no hull girder stress: the geometric properties were not part of the run");
}

// The plating reads its hull girder shear stress from the shear flow of the
// section its stresses are taken on (the gross one when the net moduli fall
// below 90 %): the plating chosen alone gives the same results as with the
// yielding check before it, whose step computes the gross flow.
TEST_F(Manager, ThePlatingGivesTheSameResultsWithOrWithoutTheYieldingCheck)
{
  const auto platingAfter = [this](std::initializer_list<int> flags) {
    load(1);
    choose(flags);
    globals.Run.Options.UseDesignShear = true;
    KespRule::CManagerGeneral::Run(globals);
    EXPECT_TRUE(globals.Run.Options.NetShearDone);
    std::vector<KespRule::StrakeResult> strakes;
    for (std::size_t p = 1; p < globals.Run.PanelResults.size(); ++p)
      for (std::size_t s = 1; s < globals.Run.PanelResults[p].Strakes.size(); ++s)
        strakes.push_back(globals.Run.PanelResults[p].Strakes[s]);
    return strakes;
  };
  const std::vector<KespRule::StrakeResult> withYielding = platingAfter({1, 2, 3, 5});
  const std::vector<KespRule::StrakeResult> alone = platingAfter({1, 2, 5});
  ASSERT_EQ(alone.size(), withYielding.size());
  ASSERT_GT(alone.size(), 10u);
  bool sheared = false;
  for (std::size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(alone[i].LoadRounded, withYielding[i].LoadRounded) << i;
    EXPECT_EQ(alone[i].ShearStress, withYielding[i].ShearStress) << i;
    ASSERT_EQ(alone[i].Epps.size(), withYielding[i].Epps.size()) << i;
    for (std::size_t e = 1; e < alone[i].Epps.size(); ++e)
      for (std::size_t c = 1; c < alone[i].Epps[e].Cases.size() && c < withYielding[i].Epps[e].Cases.size(); ++c) {
        EXPECT_EQ(alone[i].Epps[e].Cases[c].Tau1, withYielding[i].Epps[e].Cases[c].Tau1) << i << "/" << e << "/" << c;
        sheared = sheared || alone[i].Epps[e].Cases[c].Tau1 != 0.0f;
      }
  }
  EXPECT_TRUE(sheared) << "the shear flow gives the plating a shear stress";
}

TEST_F(Manager, AMaterialTheShipDataLacksEndsItsCalculationsWithAMessageAndTheRunGoesOn)
{
  load(1);
  globals.Section.Panels[1].Strakes[1].Material = 9;
  choose({1, 2, 3, 9});
  KespRule::CManagerGeneral::Run(globals);
  const auto said = [this](const std::string& part) {
    return std::any_of(messages().begin(), messages().end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(said("Panel 1, strake 1: material 9")) << (messages().empty() ? "" : messages().back());
  const RunOptions& o = globals.Run.Options;
  EXPECT_FALSE(o.GrossGeometryDone); // the properties name the piece and stop without their marker
  EXPECT_FALSE(o.GrossShearDone);    // so does the shear input
  ASSERT_EQ(1u, menus.size());       // and the run ends as every run does
  EXPECT_EQ("", MHyperShared::mainWindow().Status);
}

// Every bending efficiency 0: the properties find no effective area, and
// the hull girder check is not made on the zeros they leave. Its button
// stays off and the message names the section and the cause.
TEST_F(Manager, NoEffectiveAreaLeavesTheHullGirderCheckNotComputed)
{
  load(1);
  for (PanelRecord& panel : globals.Section.Panels)
    panel.Bending = 0.0f;
  choose({1, 2});
  KespRule::CManagerGeneral::Run(globals);
  const RunOptions& o = globals.Run.Options;
  EXPECT_FALSE(o.GrossGeometryDone);
  EXPECT_FALSE(o.HullGirderDone);
  EXPECT_EQ(KespRule::HullGirderCheck{}.RatioDeck, globals.Run.Global.Check.RatioDeck);
  EXPECT_FALSE(globals.Run.Global.Check.StressOk);
  ASSERT_EQ(1u, menus.size());
  EXPECT_FALSE(menus[0].ME_Glo);
  EXPECT_FALSE(menus[0].Buttons[1]);
  const std::string expected = "Hull girder strength of section " + globals.Section.Main.Name +
                               " not computed: no effective area: every bending efficiency is 0";
  EXPECT_NE(std::find(messages().begin(), messages().end(), expected), messages().end())
      << (messages().empty() ? std::string("no message") : messages().back());
}

// A section without effective area met by every step of a run: the steps'
// refusals are told once, the cause named once and none of its
// consequences (the ultimate strength's and the shear flow's section values
// refused by their libraries) as causes of their own,
// at the end of the run, in one box naming the section and each cause, and
// in one line of the message list; the run does not stop for a click at
// each step.
TEST_F(Manager, RefusalsOfARunAreToldOnceNamingTheSectionAndEachCause)
{
  load(1);
  for (PanelRecord& panel : globals.Section.Panels)
    panel.Bending = 0.0f;
  choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
  const std::size_t before = myBoxes.messages.size();
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_EQ(before + 1, myBoxes.messages.size());
  const std::string box = myBoxes.messages.back().text;
  const std::string head = "Section " + globals.Section.Main.Name + ": the run could not compute everything:";
  EXPECT_EQ(0u, box.rfind(head, 0)) << box;
  std::vector<std::string> causes;
  for (std::size_t at = box.find("\r- "); at != std::string::npos;) {
    const std::size_t next = box.find("\r- ", at + 3);
    causes.push_back(box.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3));
    at = next;
  }
  ASSERT_GE(causes.size(), 1u) << box;
  EXPECT_EQ(causes[0], "no effective area");
  // The ultimate strength and the shear flow rest on the same section: their
  // libraries' refusals are consequences of the cause named, not causes.
  for (const char* library : {"ERGON2000", "HVR32", "SectionValues(", "NodeCount"})
    EXPECT_EQ(std::string::npos, box.find(library)) << library << " in " << box;
  for (std::size_t i = 0; i < causes.size(); ++i)
    for (std::size_t j = i + 1; j < causes.size(); ++j)
      EXPECT_NE(causes[i], causes[j]) << "each cause once";
  // The message list holds the same line once.
  const auto lines = std::count_if(messages().begin(), messages().end(), [&](const std::string& line) { return line.rfind(head, 0) == 0; });
  EXPECT_EQ(1, lines);
}

// The local checks' hull girder stresses rest on the moments and shear
// forces of the hull girder loads step. A run of the plating and
// longitudinals without that step would work them out on moments of 0:
// their stresses, the thickness for the loads and the ultimate checks are
// not computed, the message list and the trace files say so. The same run
// with the step has them.
TEST_F(Manager, PlatingWithoutTheHullGirderLoadsIsNotComputedOnZeroMoments)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("cmanager-loads-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  TemporaryFolderScope temporary(folder);
  const std::string cause = "no hull girder stress: the hull girder loads were not computed in this run";
  const auto pressureRow = [this] {
    std::ifstream in(std::filesystem::path(globals.TempFolder) / "pressures.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Ps ", 0) == 0 && std::getline(in, line))
        return line.substr(0, line.find('\r'));
    return std::string("<no load case row>");
  };

  load(1);
  choose({1, 5});
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_TRUE(globals.Run.Options.GrossGeometryDone);
  EXPECT_FALSE(globals.Run.Options.HullGirderLoadsDone);
  EXPECT_EQ(KespRule::CManagerGlo::HullGirderStressNotComputed(globals.Run), cause);
  const std::string told = "Not computed: the plating's thickness for the loads, the stiffeners' required modulus, the buckling of "
                           "plating and stiffeners and the stiffeners' ultimate strength (" + cause + ")";
  EXPECT_NE(std::find(messages().begin(), messages().end(), told), messages().end())
      << (messages().empty() ? std::string("no message") : messages().back());
  const std::string without = pressureRow();
  EXPECT_EQ(without.substr(47), "N.C.        N.C.        N.C.") << without;
  // Nor is there an IACS table to write.
  std::int16_t code = -1;
  KespRule::FIResult::WriteIacsPlatingFile((folder / "plating.txt").string(), globals.Bsd, globals.Section, globals.Run, code);
  EXPECT_EQ(code, 1);

  MHyperShared::ResetMainWindow();
  choose({1, 2, 5});
  KespRule::CManagerGeneral::Run(globals);
  EXPECT_TRUE(globals.Run.Options.HullGirderLoadsDone);
  EXPECT_EQ(KespRule::CManagerGlo::HullGirderStressNotComputed(globals.Run), "");
  for (const std::string& line : messages())
    EXPECT_EQ(std::string::npos, line.find("Not computed")) << line;
  const std::string with = pressureRow();
  EXPECT_EQ(std::string::npos, with.find("N.C.")) << with;
  std::filesystem::remove_all(folder);
}
