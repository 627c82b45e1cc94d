// The rule engine's test driver: its arguments, its exit statuses and what
// it prints of a run on the example's midship section.

#include "FIke2.h"
#include "CManagerGlo.h"
#include "CRuleShared.h"
#include "KespRuleRunner.h"
#include "MHyperShared.h"
#include "SafeFile.h"
#include "Outils.h"
#include "RunFixtures.h"
#include "TemporaryFolderScope.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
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
      {{"db.ke2", "1", "--main-mat", "2:3,3:1"}, true},
      {{"db.ke2", "1", "--main-mat", "4:1"}, false},
      {{"db.ke2", "1", "--main-mat", "2:7"}, false},
      {{"db.ke2", "1", "--main-mat", "2"}, false},
      {{"db.ke2", "1", "--main-mat", ""}, false},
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

  ASSERT_TRUE(KespRuleRunner::Parse({"db.ke2", "1", "--main-mat", "2:3,3:1"}, parsed, error));
  EXPECT_EQ(parsed.ZoneMaterials, (std::vector<std::pair<int, int>>{{2, 3}, {3, 1}}));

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

  // The printed text with the cause after each "N.C." left out, for
  // comparing a line's figures.
  static std::string withoutCauses(const std::string& text)
  {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
      if (text.compare(i, 6, "N.C. (") == 0) {
        out += "N.C.";
        std::size_t j = i + 5;
        int depth = 0;
        for (; j < text.size(); ++j) {
          depth += text[j] == '(' ? 1 : text[j] == ')' ? -1 : 0;
          if (depth == 0)
            break;
        }
        i = j + 1;
      } else {
        out += text[i++];
      }
    }
    return out;
  }

  // A copy of the example in `folder` whose item 1 has every bending
  // efficiency 0: no effective area, so no hull girder stress. The
  // section's name goes to `name` when asked.
  static std::string exampleWithoutBending(const std::filesystem::path& folder, std::string* name = nullptr)
  {
    const std::string database = (folder / "no-bending.ke2").string();
    std::filesystem::copy_file(exampleDatabase(), database, std::filesystem::copy_options::overwrite_existing);
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(database, 1, section, true, quiet);
    for (PanelRecord& panel : section.Panels)
      panel.Bending = 0.0f;
    FIke2::SaveSection(database, section, 1, false);
    if (name)
      *name = section.Main.Name;
    return database;
  }
};

// The requirements at top are printed for a section that has a modulus
// there, never as zeros for one that has none.
TEST_F(RunnerOnExample, RequirementsAtTopOnlyWithAModulusAtTop)
{
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "1,2"}, printed)) << printed;
  ASSERT_TRUE(globals.Run.Options.HullGirderDone);
  EXPECT_NE(std::string::npos, printed.find("required at deck (hogging, sagging, minimum), m3"));
  EXPECT_EQ(globals.Run.Global.Check.ThirdFibre, printed.find("required at top (hogging, sagging, minimum), m3") != std::string::npos);
  EXPECT_EQ(std::string::npos, printed.find("= 0.0000, 0.0000, 0.0000")) << printed;
}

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
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--panel", "1", "--shear", "on"}, printed)) << printed;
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
  // In the user's own folder of the temporary folder.
  const std::string own = (folder / ("VandrelHull-" + std::to_string(::geteuid()))).string() + "/";
  EXPECT_EQ(SafeFile::privateTempFolder(), own);
  const std::string occur = own + "occur.txt", epp = own + "EPP.txt";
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

// The driver starts from the run dialog's opening choices: the design
// still water shear force left out, the ultimate strength's rule
// calculation on net scantlings. What the left-out shear force leaves
// uncomputed says so and why; it is a choice, not a failure.
TEST_F(RunnerOnExample, DefaultsAreTheRunDialogsAndWhatTheyLeaveOutSaysSo)
{
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "1,2,3,5"}, printed)) << printed;
  EXPECT_EQ(globals.Run.Options.UseDesignShear, KespRule::DesignShearAtOpening);
  EXPECT_EQ(globals.UltOptions.NetScantling != 0, KespRule::UltimateOnNetScantlings);
  EXPECT_NE(std::string::npos,
            printed.find("not computed: the design still water shear force was not taken into account, so no shear flow was computed"))
      << printed;
  EXPECT_EQ(std::string::npos, printed.find("  total = ")) << "no admissible force of 0";
  // The shear buckling of the plating has no shear stress to work with.
  EXPECT_NE(std::string::npos, printed.find("shear buckling not computed")) << printed.substr(0, 2000);

  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "1,2,3,5", "--shear", "on"}, printed)) << printed;
  EXPECT_TRUE(globals.Run.Options.AdmissibleShearDone);
  EXPECT_NE(std::string::npos, printed.find("  total = ")) << printed;
  EXPECT_EQ(std::string::npos, printed.find("not computed")) << printed;
}

// Every bending efficiency 0: the properties find no effective area; the
// hull girder check is not made on the zeros and the driver ends with 2,
// the message naming the section and the cause.
TEST_F(RunnerOnExample, NoEffectiveAreaIsNotComputedAndExitsWithTwo)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-bending-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string name;
  const std::string database = exampleWithoutBending(folder, &name);
  std::string printed;
  EXPECT_EQ(2, run({database, "1", "--flags", "1,2"}, printed));
  EXPECT_FALSE(globals.Run.Options.HullGirderDone);
  EXPECT_NE(std::string::npos, printed.find("Hull girder modulus check\n  not computed: Hull girder strength of section " +
                                            name + " not computed: no effective area"))
      << printed;
  EXPECT_EQ(std::string::npos, printed.find("above the allowable stress")) << printed;
  EXPECT_EQ(std::string::npos, printed.find("ratio")) << printed;
  std::filesystem::remove_all(folder);
}

// The example's item 1 with zone heights 0, whose hogging run once lost its
// equilibrium past the peak: the driver prints both ultimate moments.
TEST_F(RunnerOnExample, BothUltimateMomentsOfTheExampleWithoutZoneHeights)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-zones-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string database = exampleWithoutZoneHeights(folder);
  std::string printed;
  EXPECT_EQ(0, run({database, "1", "--flags", "1,2,4"}, printed));
  std::filesystem::remove_all(folder);
  EXPECT_NE(std::string::npos, printed.find("Hull girder ultimate strength (kN.m; hogging / sagging)\n  hogging = ultimate 6")) << printed;
  EXPECT_NE(std::string::npos, printed.find("  sagging = ultimate 4")) << printed;
  EXPECT_EQ(std::string::npos, printed.find("not computed: no equilibrium")) << printed;
}

// Without the gross properties there is no hull girder stress: the
// yielding criteria, the plating's thickness for the loads and the
// stiffeners' ultimate ratios are not computed, with the cause, rather than
// run on a stress of 0 that passes them; the hull girder ultimate strength
// names the section values it refused. With the design shear force off,
// the shear criterion is not computed either.
TEST_F(RunnerOnExample, WithoutHullGirderStressTheLocalResultsAreNotComputed)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-stress-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string database = exampleWithoutBending(folder);
  std::string printed;
  EXPECT_EQ(2, run({database, "1", "--flags", "1,2,3,4,5", "--ult", "3,5,0,gross"}, printed));
  const std::string cause = "no hull girder stress: no effective area: every bending efficiency is 0";
  EXPECT_EQ(KespRule::CManagerGlo::HullGirderStressNotComputed(globals.Run), cause);
  EXPECT_NE(std::string::npos, printed.find("Hull girder criteria (stress / allowable / ratio; N/mm2)\n  not computed: " + cause)) << printed;
  EXPECT_NE(std::string::npos, printed.find("not computed: the thickness for the loads, the buckling of plating and stiffeners, the "
                                            "stiffeners' required modulus and their ultimate strength (" + cause + ")"))
      << printed;
  EXPECT_NE(std::string::npos, withoutCauses(printed).find(", load N.C.;")) << printed;
  EXPECT_NE(std::string::npos, printed.find(", ultimate N.C.")) << printed;
  EXPECT_EQ(std::string::npos, printed.find(", load 0.00;")) << printed;
  EXPECT_NE(std::string::npos, printed.find("hogging = not computed: no effective area: every bending efficiency is 0")) << printed;
  EXPECT_EQ(std::string::npos, printed.find("stopped before the end of the curvature range")) << printed;
  // The run's message list says it too.
  bool told = false;
  for (const std::string& line : MHyperShared::mainWindow().Messages)
    told = told || line.find(cause) != std::string::npos;
  EXPECT_TRUE(told);
  std::filesystem::remove_all(folder);

  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "1,2,3"}, printed)) << printed;
  EXPECT_NE(std::string::npos, printed.find("  3: N.C.")) << "not 0.0/141.0/0.000";
  EXPECT_EQ(std::string::npos, printed.find("  3: 0.0/")) << printed;
  EXPECT_NE(std::string::npos, printed.find("  1: ")) << printed;
}

namespace {
// The lines of a written file, CR LF or LF ended.
std::vector<std::string> writtenLines(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> tabColumns(const std::string& line)
{
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    columns.push_back(line.substr(start, tab - start));
  columns.push_back(line.substr(start));
  return columns;
}

// The load-case rows of a trace file: neither a block's first line, nor a
// heading, nor the date line.
std::vector<std::string> traceRows(const std::vector<std::string>& lines)
{
  std::vector<std::string> rows;
  for (const std::string& line : lines)
    if (line.rfind("Panel :", 0) != 0 && line.rfind("Ps ", 0) != 0 && line.rfind("Date :", 0) != 0)
      rows.push_back(line);
  return rows;
}

// The text of a trace row at character column n (1 the first), up to the
// next blank.
std::string atColumn(const std::string& row, std::size_t n)
{
  if (row.size() < n)
    return {};
  const std::string rest = row.substr(n - 1);
  return rest.substr(0, rest.find(' '));
}
} // namespace

// What the run writes says "N.C." where the strake and stiffener windows
// do. Without hull girder stresses (every bending efficiency 0): in the
// IACS plating table the required thickness and the renewal thickness that
// rests on it, with no basis; in pressures.txt a plate panel's stresses and
// the thickness for its loads; in UltimateStrength.txt a stiffener's check
// stress and capacity; in the stiffener table and Stiffeners.txt the
// modulus the loads ask. The rest of each line is as a computed run writes
// it.
TEST_F(RunnerOnExample, WithoutHullGirderStressTheWrittenResultsSayNotComputed)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-written-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  TemporaryFolderScope temporary(folder);
  const std::string database = exampleWithoutBending(folder);

  struct Written
  {
    std::vector<std::string> plating, stiffeners, pressures, stiffenerTrace, ultimate;
  };
  const auto runAndRead = [&](const std::string& db, const std::string& name) {
    const std::filesystem::path iacs = folder / name;
    std::filesystem::create_directories(iacs);
    const std::vector<std::string> args = {db, "1", "--flags", "1,2,3,4,5,8", "--ult", "3,5,0,gross", "--iacs", iacs.string()};
    std::string printed;
    run(args, printed);
    Arguments parsed;
    std::string error;
    EXPECT_TRUE(KespRuleRunner::Parse(args, parsed, error));
    std::ostringstream said;
    KespRuleRunner::WriteIacsTables(said, parsed, globals);
    EXPECT_EQ(std::string::npos, said.str().find("Error")) << said.str();
    const std::filesystem::path trace = globals.TempFolder;
    return Written{writtenLines(iacs / "FileIACSFormatStr.txt"), writtenLines(iacs / "FileIACSFormatStiff.txt"),
                   traceRows(writtenLines(trace / "pressures.txt")), traceRows(writtenLines(trace / "Stiffeners.txt")),
                   traceRows(writtenLines(trace / "UltimateStrength.txt"))};
  };
  const Written computed = runAndRead(exampleDatabase(), "computed");
  ASSERT_TRUE(KespRule::CManagerGlo::HullGirderStressNotComputed(globals.Run).empty());
  const Written none = runAndRead(database, "none");
  ASSERT_FALSE(KespRule::CManagerGlo::HullGirderStressNotComputed(globals.Run).empty());

  // The plating table: a line per strake past the head's eleven.
  ASSERT_GT(computed.plating.size(), 11u);
  ASSERT_EQ(none.plating.size(), computed.plating.size());
  for (std::size_t i = 11; i < none.plating.size(); ++i) {
    const std::vector<std::string> was = tabColumns(computed.plating[i]), is = tabColumns(none.plating[i]);
    ASSERT_EQ(is.size(), 12u) << none.plating[i];
    ASSERT_EQ(was.size(), 12u) << computed.plating[i];
    EXPECT_NE(was[5], "N.C.") << computed.plating[i];
    EXPECT_EQ(is[5], "N.C.") << none.plating[i];
    EXPECT_EQ(is[7], " ") << none.plating[i];
    EXPECT_EQ(is[9], "N.C.") << none.plating[i];
    for (std::size_t c : {0u, 1u, 2u, 3u, 4u, 6u, 8u, 10u, 11u})
      EXPECT_EQ(is[c], was[c]) << "column " << c << ": " << none.plating[i];
  }
  // The stiffener table: the required gross modulus rests on the hull
  // girder stress, as the stiffener window shows it: N.C., no basis.
  ASSERT_GT(none.stiffeners.size(), 10u);
  ASSERT_EQ(none.stiffeners.size(), computed.stiffeners.size());
  for (std::size_t i = 10; i < none.stiffeners.size(); ++i) {
    const std::vector<std::string> was = tabColumns(computed.stiffeners[i]), is = tabColumns(none.stiffeners[i]);
    ASSERT_EQ(is.size(), 14u) << none.stiffeners[i];
    // The coamings' stiffeners have no load case of the rule: no required
    // modulus in either run, and no flange to renew.
    const bool coaming = was[0].rfind("Hatch coaming", 0) == 0;
    EXPECT_EQ(was[5] == "N.C.", coaming) << computed.stiffeners[i];
    if (coaming) {
      EXPECT_EQ(was[11], "") << computed.stiffeners[i];
      EXPECT_EQ(was[12], "") << computed.stiffeners[i];
    }
    EXPECT_EQ(is[5], "N.C.") << none.stiffeners[i];
    EXPECT_EQ(is[7], " ") << none.stiffeners[i];
    for (std::size_t c : {0u, 1u, 2u, 3u, 4u, 6u, 8u})
      EXPECT_EQ(is[c], was[c]) << "column " << c << ": " << none.stiffeners[i];
  }

  // The trace files: SigX1, Tau1 and TWLoad of every plate-panel case, the
  // check stress and capacity of every ultimate case; the pressures stand.
  ASSERT_FALSE(none.pressures.empty());
  ASSERT_FALSE(none.ultimate.empty());
  ASSERT_FALSE(none.stiffenerTrace.empty());
  for (const std::string& row : computed.pressures)
    EXPECT_NE("N.C.", atColumn(row, 72)) << row;
  for (const std::string& row : none.pressures) {
    for (std::size_t column : {48u, 60u, 72u})
      EXPECT_EQ("N.C.", atColumn(row, column)) << row;
    EXPECT_NE("N.C.", atColumn(row, 1)) << row;
  }
  for (const std::string& row : none.ultimate)
    for (std::size_t column : {48u, 60u})
      EXPECT_EQ("N.C.", atColumn(row, column)) << row;
  // Stiffeners.txt: the stresses and the modulus a case asks, not the
  // shear area, which rests on the pressures alone.
  for (const std::string& row : none.stiffenerTrace) {
    for (std::size_t column : {48u, 60u, 72u})
      EXPECT_EQ("N.C.", atColumn(row, column)) << row;
    EXPECT_NE("N.C.", atColumn(row, 84)) << row;
  }
  std::filesystem::remove_all(folder);
}

// The elastic ideally plastic solution approaches the plastic moment
// without a maximum, up to the limit of the extended range: no ultimate
// moment, no ratio; the largest moment reached is said for what it is, and
// the driver ends with 2.
TEST_F(RunnerOnExample, AnUltimateRunWithoutAMaximumSaysSoAndExitsWithTwo)
{
  std::string printed;
  EXPECT_EQ(2, run({exampleDatabase(), "1", "--flags", "4", "--ult", "1,5,0,net"}, printed)) << printed;
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  bool noMaximum = false;
  for (std::size_t i = 1; i <= 2; ++i)
    if (c.UltOutcome[i] == KespRule::UltNoMaximum) {
      noMaximum = true;
      EXPECT_GT(c.UltLargest[i], 0.0f);
      EXPECT_EQ(c.UltRatio[i], 0.0f);
      EXPECT_FALSE(c.UltFound[i]);
    }
  ASSERT_TRUE(noMaximum);
  EXPECT_NE(std::string::npos, printed.find("no maximum in the curvature range: largest moment reached ")) << printed;
  EXPECT_NE(std::string::npos, printed.find("the curvature range was extended from 100 to 200 steps (3.00 times the yield curvature)"))
      << printed;
  EXPECT_NE(std::string::npos, printed.find(", no ratio")) << printed;
}

// The usage says what each of --ult's values is and which values it takes.
TEST(KespRuleRunnerArguments, UsageTellsWhatTheUltimateOptionsAre)
{
  const std::string usage = KespRuleRunner::Usage;
  for (const char* text : {"--ult S,M,R,gross|net", "S  solution: 1 elastic ideally plastic, 2 standard",
                           "3 plate, 4 beam-column, 5 flexural-torsional, 6 local (web) failure mode",
                           "M  what stays fixed while the curvature grows: 1 the vertical or 2 the horizontal bending",
                           "3 the horizontal/vertical or 4 the vertical/horizontal bending moment",
                           "5 the horizontal/vertical or 6 the vertical/horizontal curvature ratio",
                           "R  the fixed moment (M 1, 2) or ratio (M 3 to 6)", "--main-mat Z:M"})
    EXPECT_NE(usage.find(text), std::string::npos) << text;
  Arguments parsed;
  std::string error;
  EXPECT_FALSE(KespRuleRunner::Parse({"db.ke2", "1", "--ult", "2,9,0,net"}, parsed, error));
  EXPECT_EQ(error, "--ult takes SOLUTION,MOMENT,RATIO,gross|net (solution and moment 1 to 6)");
}

// The example's ultimate moments, as the rule calculation gives them, to
// the last digit; whole kN.m by the rule the window and the report follow.
TEST_F(RunnerOnExample, TheExamplesUltimateMomentsToTheLastDigit)
{
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "4"}, printed)) << printed;
  EXPECT_NE(std::string::npos, printed.find("Hull girder ultimate strength (kN.m; hogging / sagging)\n"
                                            "  hogging = ultimate 6437812, design capacity 5844056, ratio 0.719\n"
                                            "  sagging = ultimate 5095596, design capacity 4625632, ratio 0.903\n"))
      << printed;
  EXPECT_EQ(globals.UltResult.HogLastStep, 100);
  EXPECT_EQ(globals.UltResult.SagLastStep, 100);
}

// Every moment option computes both sides on the example: a fixed moment
// turns with the curvature, a fixed ratio of the moments keeps its sign
// when both turn in sagging.
TEST_F(RunnerOnExample, EveryMomentOptionGivesBothUltimateMoments)
{
  for (const char* options : {"2,1,1e12,net", "2,2,1e12,net", "2,3,0.5,net", "2,4,0.5,net", "2,4,2,net", "2,5,0.5,net", "2,6,0,net",
                              "2,6,0.5,net", "2,3,0.5,gross", "3,4,2,net"}) {
    SCOPED_TRACE(options);
    std::string printed;
    EXPECT_EQ(0, run({exampleDatabase(), "1", "--flags", "4", "--ult", options}, printed)) << printed;
    const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
    EXPECT_TRUE(c.UltFound[1]) << c.UltCause[1];
    EXPECT_TRUE(c.UltFound[2]) << c.UltCause[2];
    EXPECT_EQ(std::string::npos, printed.find("not computed")) << printed;
    EXPECT_GT(c.UltMoment[2], 0.5f * c.UltMoment[1]) << printed;
  }
  // The ratio options hold their ratio in sagging as in hogging.
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "4", "--ult", "2,3,0.5,net"}, printed));
  const Ergon2000::TY_UltResult& r = globals.UltResult;
  for (int i = 1; i <= 100; ++i) {
    EXPECT_NEAR(r.HogHorizontal[i] / r.HogVertical[i], 0.5, 0.0101) << i;
    EXPECT_NEAR(r.SagHorizontal[i] / r.SagVertical[i], 0.5, 0.0101) << i;
  }
}

// A run that stops names the cause Ergon gave, after its maximum as before
// it: the fixed vertical moment of 1e6 kN.m is not held past the hogging
// peak.
TEST_F(RunnerOnExample, ARunThatStopsNamesErgonsCause)
{
  std::string printed;
  ASSERT_EQ(0, run({exampleDatabase(), "1", "--flags", "4", "--ult", "2,1,1e12,net"}, printed)) << printed;
  const Ergon2000::TY_UltResult& r = globals.UltResult;
  ASSERT_LT(r.HogLastStep, 100);
  ASSERT_FALSE(r.HogStopCause.empty());
  const std::string cause = KespRule::CManagerGlo::UltStoppedText(r.HogLastStep + 1, true, r.HogStopCause);
  EXPECT_EQ(globals.Run.Global.Check.UltCause[1], cause);
  EXPECT_NE(std::string::npos, printed.find("(" + cause + ")")) << printed;
  EXPECT_NE(std::string::npos, cause.find(r.HogStopCause + "; the run stopped after its maximum")) << cause;
}

// The Handysize with its deck zone in mild steel: the hogging moment still
// rises at step 100, and the run goes on in the same steps until it has
// passed its maximum, saying how far.
TEST_F(RunnerOnExample, ARangeTooShortIsExtendedUntilTheMaximumIsPassed)
{
  const std::string handysize = std::string(VH_RULE_TEST_DATA_DIR) + "/handysize_bulk_carrier.ke2";
  std::string printed;
  ASSERT_EQ(0, run({handysize, "1", "--flags", "4", "--main-mat", "2:3"}, printed)) << printed;
  const Ergon2000::TY_UltResult& r = globals.UltResult;
  const KespRule::HullGirderCheck& c = globals.Run.Global.Check;
  ASSERT_GT(r.HogLastStep, 100);
  EXPECT_LT(r.HogLastStep, Ergon2000::StepLimit);
  const Ergon2000::RunMaximum m = Ergon2000::maximumOf(r.HogMoment, r.HogLastStep);
  EXPECT_GT(m.step, 100);
  EXPECT_TRUE(m.passed);
  // Still rising at step 100.
  EXPECT_GT(r.HogMoment[100], r.HogMoment[99]);
  EXPECT_TRUE(c.UltFound[1]);
  EXPECT_EQ(c.UltCause[1], "");
  EXPECT_EQ(c.UltMoment[1], r.HogMoment[std::size_t(m.step)]);
  EXPECT_EQ(c.UltRange[1], KespRule::CManagerGlo::UltRangeText(r.HogLastStep));
  EXPECT_EQ(c.UltRange[2], "");
  EXPECT_NE(std::string::npos, printed.find("  hogging = ultimate 27")) << printed;
  EXPECT_NE(std::string::npos, printed.find("\n  hogging: the curvature range was extended from 100 to " + std::to_string(r.HogLastStep) +
                                            " steps ("))
      << printed;
  // The section's own materials: no extension.
  ASSERT_EQ(0, run({handysize, "1", "--flags", "4"}, printed)) << printed;
  EXPECT_EQ(std::string::npos, printed.find("extended")) << printed;
}

namespace {
// The printed lines of a run, each keyed by its heading and the text before
// its first ": " or " = ": the same figure of two runs has the same key.
std::map<std::string, std::string> keyedLines(const std::string& printed)
{
  std::map<std::string, std::string> lines;
  std::istringstream in(printed);
  std::string heading;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("  ", 0) != 0) {
      heading = line;
      continue;
    }
    std::size_t cut = line.find(": ");
    const std::size_t equals = line.find(" = ");
    if (equals != std::string::npos && (cut == std::string::npos || equals < cut))
      cut = equals;
    lines[heading + "|" + line.substr(0, cut)] = cut == std::string::npos ? std::string() : line.substr(cut);
  }
  return lines;
}

std::vector<std::string> figureTokens(const std::string& text)
{
  std::vector<std::string> tokens;
  std::string token;
  for (char c : text) {
    if (c == ' ' || c == '/' || c == ',' || c == ';') {
      if (!token.empty())
        tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty())
    tokens.push_back(token);
  return tokens;
}

bool marked(const std::string& text)
{
  return text.find("N.C.") != std::string::npos || text.find("not computed") != std::string::npos;
}

// Every line of `partial` that differs from the complete run's line of the
// same key is marked not computed, token by token where the lines keep
// their shape; a line the complete run has not is itself a "not computed"
// line. Returns the lines that break this.
std::vector<std::string> unmarkedDifferences(const std::string& complete, const std::string& partial)
{
  const std::map<std::string, std::string> all = keyedLines(complete), some = keyedLines(partial);
  std::vector<std::string> faults;
  for (const auto& [key, text] : some) {
    const auto found = all.find(key);
    if (found == all.end()) {
      if (!marked(key + text))
        faults.push_back(key + text + "   (no such line in the complete run)");
      continue;
    }
    if (found->second == text)
      continue;
    const std::vector<std::string> was = figureTokens(found->second), is = figureTokens(text);
    if (was.size() != is.size()) {
      if (!marked(text))
        faults.push_back(key + text + "   (complete run: " + found->second + ")");
      continue;
    }
    for (std::size_t i = 0; i < is.size(); ++i)
      if (is[i] != was[i] && is[i] != "N.C.") {
        faults.push_back(key + text + "   (complete run: " + found->second + ")");
        break;
      }
  }
  return faults;
}
} // namespace

// Each calculation alone, pairs of them, and the section without hull
// girder stress: every line the driver prints is the complete run's line,
// or says "N.C." or "not computed" where it differs. A figure that was not
// computed never stands as one that was. The example's bulk carrier and a
// container ship typed from nothing, whose plating without stiffeners,
// walls without pressure and missing fatigue details the example has not.
TEST_F(RunnerOnExample, EveryFigureOfAPartialRunIsTheCompleteRunsOrSaysNotComputed)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-differential-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string noBending = exampleWithoutBending(folder);

  // The heading each chosen calculation prints its figures, or its "not
  // computed" line, under.
  const char* headings[] = {"",
                            "Gross geometric properties",
                            "Hull girder modulus check",
                            "Hull girder criteria",
                            "Hull girder ultimate strength",
                            "Local criteria of strakes",
                            "Transverse stiffeners",
                            "Fatigue of longitudinals",
                            "Renewal thicknesses of strakes",
                            "Shear stresses under unit loads"};
  // The example's items 1 and 2, and the container ship's section.
  const std::pair<std::string, std::string> sections[] = {{exampleDatabase(), "1"}, {exampleDatabase(), "2"}, {containerShipDatabase(), "1"}};
  for (const auto& [section, item] : sections) {
    SCOPED_TRACE(section + " item " + item);
    // Every run with the run dialog's opening choices (no design shear
    // force, no torsion results).
    std::string complete;
    ASSERT_EQ(0, run({section, item, "--flags", "all"}, complete)) << complete;

    // Each calculation alone, each pair of them (the driver ties them to
    // what they need as the run dialog does), and every calculation on the
    // section without hull girder stress.
    std::vector<std::pair<std::string, std::string>> cases;
    for (int a = 1; a <= 9; ++a) {
      cases.emplace_back(section, std::to_string(a));
      for (int b = a + 1; b <= 9; ++b)
        cases.emplace_back(section, std::to_string(a) + "," + std::to_string(b));
    }
    if (section == exampleDatabase() && item == "1")
      cases.emplace_back(noBending, "all");
    for (const auto& [database, flags] : cases) {
      SCOPED_TRACE(database + " --flags " + flags);
      std::string partial;
      run({database, item, "--flags", flags}, partial);
      std::vector<int> chosen;
      if (flags == "all")
        chosen = {1, 2, 3, 4, 5, 6, 7, 8, 9};
      else
        for (char c : flags)
          if (c != ',')
            chosen.push_back(c - '0');
      for (const int flag : chosen) {
        const std::size_t heading = partial.find("\n" + std::string(headings[flag]));
        ASSERT_NE(std::string::npos, heading) << "calculation " << flag << " says nothing:\n" << partial;
        const std::size_t next = partial.find('\n', heading + 1);
        EXPECT_EQ(partial.compare(next, 3, "\n  "), 0) << "calculation " << flag << ": a heading and nothing under it\n" << partial;
      }
      const std::vector<std::string> faults = unmarkedDifferences(complete, partial);
      std::string shown;
      for (std::size_t i = 0; i < faults.size() && i < 8; ++i)
        shown += "\n" + faults[i];
      EXPECT_TRUE(faults.empty()) << faults.size() << " unmarked:" << shown;
    }
  }
  std::filesystem::remove_all(folder);
}

// The example's item 1 without hull girder stress (every bending efficiency
// 0): the side longitudinal 5 that fails a complete run (318.2 against
// 364.9 cm3, ratio 1.147), the topside tank's sloping plating, strake 27,
// that fails its compression buckling (3.48), and the renewal thicknesses
// of that plating, the centre girder and the side girders read N.C. with
// the cause, never the figures of the rule's floor stress that pass.
TEST_F(RunnerOnExample, SideLongitudinalStrake27AndTheRenewalWithoutHullGirderStress)
{
  std::string complete;
  run({exampleDatabase(), "1", "--flags", "all"}, complete);
  ASSERT_EQ(globals.Section.Panels[11].Strakes[1].AbsNo, 27);
  const KespRule::StiffResult side = globals.Run.PanelResults[2].Stiffeners[5];
  EXPECT_NEAR(side.ModulusRatio, 1.147f, 0.001f);
  EXPECT_GT(globals.Run.PanelResults[11].Strakes[1].CompRatio, 3.4f);
  EXPECT_NE(std::string::npos, complete.find("  panel 2 stiffener 5: modulus 318.2/364.9, ratio 1.147;")) << complete;
  EXPECT_NE(std::string::npos, withoutCauses(complete).find("  panel 11 strake 1: 7.10, 8.89, 23.44, N.C.; 23.44, 26.44")) << complete;

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-item1-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string database = exampleWithoutBending(folder);
  std::string printed;
  run({database, "1", "--flags", "all"}, printed);
  std::filesystem::remove_all(folder);
  const std::string cause = "no hull girder stress: no effective area: every bending efficiency is 0";
  EXPECT_NE(std::string::npos, printed.find("  panel 2 stiffener 5: modulus 318.2/N.C. (" + cause + "), ratio N.C. (" + cause + ")"))
      << printed;
  printed = withoutCauses(printed);
  const std::string lines[] = {
      "  panel 2 stiffener 5: modulus 318.2/N.C., ratio N.C.; shear area 0.594; buckling N.C., ultimate N.C.",
      // The sloping plating's minimum holds the grab allowance, which
      // rests on the neutral axis.
      "  panel 11 strake 1: t 17.0, required N.C.; minimum N.C., load N.C.; compression N.C., shear buckling not computed (" + cause + ")",
      "  panel 11 strake 1: N.C., N.C., N.C., N.C.; N.C., N.C.",
      "  panel 13 strake 1: N.C., N.C., N.C., N.C.; N.C., N.C.",
      "  panel 14 strake 1: N.C., N.C., N.C., N.C.; N.C., N.C.",
      "  not computed: the renewal thicknesses resting on the hull girder stress (" + cause + ")",
      "  not computed: the fatigue of longitudinals (" + cause + ")",
  };
  for (const std::string& line : lines)
    EXPECT_NE(std::string::npos, printed.find(line + "\n")) << line << "\n" << printed;
  // The message list names what is not computed and why, once.
  std::size_t told = 0;
  for (const std::string& message : MHyperShared::mainWindow().Messages)
    if (message.find(cause) != std::string::npos) {
      ++told;
      EXPECT_NE(std::string::npos, message.find("the stiffeners' required modulus, the buckling of plating and stiffeners")) << message;
      EXPECT_NE(std::string::npos, message.find("the renewal thicknesses of plating")) << message;
    }
  EXPECT_EQ(told, 1u);
}

// Two bottom details with a misalignment so large that the hull girder
// stress range leaves no allowable stress range: the driver prints them
// N.C. with the cause and the other four details as a complete run does.
TEST_F(RunnerOnExample, FatigueDetailsWithoutAllowableRangeReadNotComputed)
{
  std::string complete;
  run({exampleDatabase(), "1", "--flags", "7"}, complete);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-fatigue-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string database = (folder / "misaligned.ke2").string();
  std::filesystem::copy_file(exampleDatabase(), database, std::filesystem::copy_options::overwrite_existing);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(database, 1, section, true, quiet);
  for (const std::size_t n : {1u, 8u})
    section.Panels[1].Groups[2].Stiffeners[n].Fatigue->Km = 1000.0f;
  FIke2::SaveSection(database, section, 1, false);
  std::string printed;
  run({database, "1", "--flags", "7"}, printed);
  std::filesystem::remove_all(folder);
  const std::string cause = "the hull girder stress range leaves no allowable stress range for the pressures";
  const auto block = [](const std::string& text) {
    const std::size_t from = text.find("Fatigue of longitudinals");
    return from == std::string::npos ? std::string() : text.substr(from, text.find("\n\n", from) - from);
  };
  std::istringstream was(block(complete)), is(block(printed));
  int stopped = 0, same = 0;
  for (std::string a, b; std::getline(was, a) && std::getline(is, b);) {
    if (a == b)
      ++same;
    else if (b.find(": N.C. (" + cause + ")") != std::string::npos && b.substr(0, b.find(':')) == a.substr(0, a.find(':')))
      ++stopped;
    else
      ADD_FAILURE() << "\"" << b << "\" where the complete run prints \"" << a << "\"";
  }
  EXPECT_EQ(stopped, 2) << printed;
  EXPECT_EQ(same, 1 + 4) << "the heading and four details";
}

// A container ship's midship section typed from nothing, every calculation
// chosen. Each figure the driver prints is computed from all it rests on or
// reads N.C. with its cause; the zeros that stand are the rule's own.
TEST_F(RunnerOnExample, AContainerShipTypedFromNothingPrintsNoZeroInPlaceOfAFigure)
{
  std::string printed;
  ASSERT_EQ(0, run({containerShipDatabase(), "1", "--flags", "all"}, printed)) << printed;
  const KespRule::RuleRunResults& run = globals.Run;

  // The coaming is continuous up to the top of the continuous members: the
  // top is a third fibre, required as the deck is, never 0.
  ASSERT_TRUE(run.Global.Check.ThirdFibre);
  const std::map<std::string, std::string> lines = keyedLines(printed);
  const std::string check = "Hull girder modulus check|  required at ";
  ASSERT_TRUE(lines.count(check + "top (hogging, sagging, minimum), m3"));
  EXPECT_EQ(lines.at(check + "top (hogging, sagging, minimum), m3"), lines.at(check + "deck (hogging, sagging, minimum), m3"));
  for (int i = 1; i <= 3; ++i)
    EXPECT_GT(run.Global.Check.ReqGroup[3][static_cast<std::size_t>(i)], 10.0f);
  EXPECT_EQ(std::string::npos, printed.find("0.0000, 0.0000, 0.0000")) << printed;

  // The walls inside one space carry no pressure: the stringer inside the
  // wing tank, the side girder inside the double bottom tank, the hatch
  // side inside the hold. No load case gives them a thickness for the
  // loads: it reads N.C. with that cause, in the strakes and in the
  // renewal, and the minimum alone is required.
  struct Wall
  {
    int panel;
    const char* name;
  };
  for (const Wall& wall : {Wall{6, "Stringer"}, Wall{8, "Side girder"}, Wall{10, "Hatch side"}}) {
    SCOPED_TRACE(wall.name);
    ASSERT_EQ(globals.Section.Panels[static_cast<std::size_t>(wall.panel)].Name, wall.name);
    const KespRule::StrakeResult& r = run.PanelResults[static_cast<std::size_t>(wall.panel)].Strakes[1];
    ASSERT_GT(r.EppCount, 0);
    for (int e = 1; e <= r.EppCount; ++e)
      EXPECT_EQ(r.Epps[static_cast<std::size_t>(e)].CaseCount, 0) << "plate panel " << e;
    EXPECT_EQ(r.GoverningEpp, 0);
    EXPECT_FLOAT_EQ(r.RequiredNet, r.MinimumNet);
    const std::string strake = "  panel " + std::to_string(wall.panel) + " strake 1: ";
    const std::size_t at = printed.find(strake + "t ");
    ASSERT_NE(std::string::npos, at);
    const std::string line = printed.substr(at, printed.find('\n', at) - at);
    EXPECT_NE(std::string::npos, line.find(", load N.C. (no pressure acts on its plate panels)")) << line;
    // The stringer and the hatch side have no rule minimum either: nothing
    // gives them a thickness, so none is required, never a 0.00 met.
    if (wall.panel != 8) {
      EXPECT_NE(std::string::npos, withoutCauses(line).find(", required N.C.; minimum N.C.")) << line;
      EXPECT_NE(std::string::npos, line.find("minimum N.C. (the rule gives no minimum thickness for the position of this plating)")) << line;
    }
    const std::size_t renewal = printed.find(strake, printed.find("\nRenewal thicknesses of strakes"));
    ASSERT_NE(std::string::npos, renewal);
    const std::string renewalLine = printed.substr(renewal, printed.find('\n', renewal) - renewal);
    EXPECT_NE(std::string::npos, renewalLine.find(", N.C. (no pressure acts on its plate panels), ")) << renewalLine;
  }
  // The other panels without stiffeners carry a pressure and have their
  // thickness for the loads: the coaming, the inner side and the girders
  // under it and at the centre line.
  for (const int panel : {3, 5, 7, 9}) {
    const std::vector<KespRule::StrakeResult>& strakes = run.PanelResults[static_cast<std::size_t>(panel)].Strakes;
    for (std::size_t s = 1; s < strakes.size(); ++s) {
      EXPECT_NE(strakes[s].GoverningEpp, 0) << "panel " << panel << " strake " << s;
      EXPECT_GT(strakes[s].LoadNet, 1.0f) << "panel " << panel << " strake " << s;
    }
  }

  // The minimum thickness of 0 of the coaming, the stringer and the hatch
  // side is the rule's: miscellaneous plating (position code 22) has no
  // minimum, where the same plate panel as inner side has one.
  for (const int panel : {3, 6, 10}) {
    const PanelRecord& record = globals.Section.Panels[static_cast<std::size_t>(panel)];
    EXPECT_EQ(record.Nodes[2].PCod, 22) << record.Name;
    const KespRule::StrakeResult& r = run.PanelResults[static_cast<std::size_t>(panel)].Strakes[1];
    EXPECT_FLOAT_EQ(r.MinimumNet, 0.0f) << record.Name;
    ::EppRecord epp;
    epp.PanelType = 22;
    epp.Material = 1;
    epp.YieldStress = 315.0f;
    epp.EquivalentYield = 235.0f / 0.78f;
    epp.Spacing = r.Epps[1].Spac;
    epp.Span = r.Epps[1].Span;
    epp.Y1 = epp.Y2 = 12.6f;
    epp.Z1 = 20.0f, epp.Z2 = 22.2f;
    EXPECT_FLOAT_EQ(CRuleShared::MinimumPlateThickness(epp, globals.Bsd, nullptr, nullptr, globals.Section.Main.SectX, 0), 0.0f);
    epp.PanelType = 12;
    EXPECT_GT(CRuleShared::MinimumPlateThickness(epp, globals.Bsd, nullptr, nullptr, globals.Section.Main.SectX, 0), 5.0f);
  }

  // No fatigue details, no transverse stiffeners: each says so.
  EXPECT_NE(std::string::npos, printed.find("Fatigue of longitudinals (cm3: required fatigue modulus, ratio; fatigue life, years)\n"
                                            "  no longitudinal checked: none has a fatigue detail the rule applies to\n"));
  EXPECT_NE(std::string::npos, printed.find("  none: the section has no transverse stiffeners\n"));
}

namespace {
// The numbers of a printed text, as they stand ("-12.5", "1e+38", "9999").
std::vector<std::pair<double, std::string>> numbersIn(const std::string& text)
{
  std::vector<std::pair<double, std::string>> numbers;
  for (std::size_t i = 0; i < text.size();) {
    const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) &&
                        (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'));
    if (!starts) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
      ++end;
    if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E') &&
        (std::isdigit(static_cast<unsigned char>(text[end + 1])) || text[end + 1] == '+' || text[end + 1] == '-')) {
      end += 2;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    }
    const std::string token = text.substr(i, end - i);
    numbers.emplace_back(std::strtod(token.c_str(), nullptr), token);
    i = end;
  }
  return numbers;
}

// What a figure or a cause never is: a value standing for "none" or
// "infinite", or a library's, routine's or variable's name.
void expectOnlyFiguresAndCausesInTheEngineersWords(const std::string& text, const std::string& where)
{
  for (const auto& [value, token] : numbersIn(text)) {
    EXPECT_LT(std::fabs(value), 1e30) << token << " in " << where;
    EXPECT_TRUE(std::fabs(value) != 9999.0 && std::fabs(value) != 99999.0) << token << " in " << where;
  }
  for (const char* word : {"ERGON2000", "HVR32", "ergon2000", "hvr32", "SectionValues(", "NodeCount", "CUltStrCheck", "::", "Calc_"})
    EXPECT_EQ(std::string::npos, text.find(word)) << word << " in " << where;
}
} // namespace

// Every printed figure of every calculation, alone and together, over the
// shipped section items, the container ship typed from nothing, the old
// database's section as the shell converts it (tests/data, written by the
// shell from examples/old_bulk_carrier.kes) and a section without effective
// area: a figure the run could not compute reads "N.C." with its cause, a
// figure is never a value that stands for "none" or "infinite", and no
// cause, box or message line speaks of libraries or their variables.
TEST_F(RunnerOnExample, EveryPrintedFigureIsAFigureAndEveryCauseIsTheEngineers)
{
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kesprulerun-sweep-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Section
  {
    std::string database;
    int item;
  };
  const std::vector<Section> sections = {{exampleDatabase(), 1},
                                         {exampleDatabase(), 2},
                                         {containerShipDatabase(), 1},
                                         {std::string(VH_RULE_TEST_DATA_DIR) + "/converted_old_bulk_carrier.ke2", 1},
                                         {std::string(VH_RULE_TEST_DATA_DIR) + "/converted_old_bulk_carrier.ke2", 2},
                                         {exampleWithoutBending(folder), 1}};
  const std::vector<std::vector<std::string>> choices = {
      {"--flags", "all"}, {"--flags", "all", "--shear", "on"}, {"--flags", "1,2,3"}, {"--flags", "5"}, {"--flags", "4"},
      {"--flags", "7"},   {"--flags", "6,8"},                  {"--flags", "9"}};
  for (const Section& section : sections)
    for (const std::vector<std::string>& choice : choices) {
      std::vector<std::string> args = {section.database, std::to_string(section.item)};
      args.insert(args.end(), choice.begin(), choice.end());
      std::string where = section.database.substr(section.database.rfind('/') + 1) + " item " + std::to_string(section.item);
      for (const std::string& a : choice)
        where += " " + a;
      SCOPED_TRACE(where);
      MHyperShared::ResetMainWindow();
      const std::size_t boxesBefore = myBoxes.messages.size();
      std::string printed;
      const int status = run(args, printed);
      if (status == -1 || status == 1)
        continue; // a design shear force asked of a section without one
      expectOnlyFiguresAndCausesInTheEngineersWords(printed, "the printed results");
      // Every "N.C." says why.
      for (std::size_t at = printed.find("N.C."); at != std::string::npos; at = printed.find("N.C.", at + 4))
        EXPECT_EQ(printed.compare(at, 6, "N.C. ("), 0) << printed.substr(printed.rfind('\n', at) + 1, 200);
      for (const std::string& line : MHyperShared::mainWindow().Messages)
        expectOnlyFiguresAndCausesInTheEngineersWords(line, "the message list");
      for (std::size_t b = boxesBefore; b < myBoxes.messages.size(); ++b)
        expectOnlyFiguresAndCausesInTheEngineersWords(myBoxes.messages[b].text, "a box");
    }
  std::filesystem::remove_all(folder);
}
