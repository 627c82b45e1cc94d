// The start of the bulkhead calculation program: its command line, the
// refusal of "/KVB", the libraries it checks, the database and item it
// settles on, and the run it makes at once with its files shown.

#include "BhaManagerGeneral.h"
#include "BhaResultSummary.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "Outils.h"
#include "ScratchDir.h"
#include "SeptruleMain.h"
#include "SuiteProgram.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace Septrule;
namespace fs = std::filesystem;

// Runs a table of command lines through ParseCommandLine and compares its six results. The item
// stays text here: "2.6" comes back as "2.6", and ItemNumber does the rounding as a separate step.
TEST(SeptruleCommandLine, SwitchesPathAndItem)
{
  // The table rows fill these fields by position, so a field added or moved here shifts the
  // expected values of the rows. An absent path or item is expected as an empty string.
  struct Case
  {
    std::string line;
    bool v, kvb, debug, military;
    std::string database, item;
  };
  const Case cases[] = {
      // As the shell writes it.
      {"/d /mil \"/data/ship one.ke2\" 4", false, false, true, true, "/data/ship one.ke2", "4"},
      {"\"/data/ship.ke2\" 4", false, false, false, false, "/data/ship.ke2", "4"},
      {"/KVB \"/data/ship.ke2\" 4", false, true, false, false, "/data/ship.ke2", "4"},
      // "/V" and "/KVB" anywhere, in any case.
      {"\"/data/ship.ke2\" 4 /v", true, false, false, false, "/data/ship.ke2", "4"},
      {"/d /kvb \"/data/ship.ke2\" 2", false, true, true, false, "/data/ship.ke2", "2"},
      {"/V /Kvb", true, true, false, false, "", ""},
      // A switch followed by a further letter is no switch (quoted
      // arguments come first).
      {"/Vx \"/data/ship.ke2\" 4", false, false, false, false, "/data/ship.ke2", "/Vx"},
      {"'/data/ship.ke2' 2.6", false, false, false, false, "/data/ship.ke2", "2.6"},
      {"", false, false, false, false, "", ""},
  };
  for (const Case& c : cases) {
    const TheMain::CommandLine parsed = TheMain::ParseCommandLine(c.line);
    EXPECT_EQ(parsed.SwitchV, c.v) << c.line;
    EXPECT_EQ(parsed.Kvb, c.kvb) << c.line;
    EXPECT_EQ(parsed.Debug, c.debug) << c.line;
    EXPECT_EQ(parsed.Military, c.military) << c.line;
    EXPECT_EQ(parsed.Database, c.database) << c.line;
    EXPECT_EQ(parsed.ItemText, c.item) << c.line;
  }
}

// An item number of 0 means that no usable item was given. Empty text, a word, a negative number
// and 99999, which is above the 16-bit limit, all come to 0, while 32767, the largest 16-bit
// value, is kept.
TEST(SeptruleCommandLine, ItemNumberIsRoundedToTheNearest)
{
  const std::pair<std::string, int> cases[] = {{"4", 4}, {"2.6", 3}, {"2.4", 2},   {"", 0},         {"two", 0},
                                               {"0", 0}, {"-2", 0},  {"99999", 0}, {"32767", 32767}};
  for (const auto& [text, item] : cases)
    EXPECT_EQ(TheMain::ItemNumber(text), item) << text;
}

// The list's order matters twice: it is compared as a whole, and the result record and the beam
// library are then picked by position, as index 2 and as the last entry. A new library in the list
// needs these picks looked at again.
TEST(SeptruleCommandLine, LibrariesAreCheckedInOrder)
{
  std::vector<std::string> labels;
  for (const Mgeneral::VersionCheck& check : TheMain::VersionChecks())
    labels.push_back(check.Label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"GrKesp Data", "GrKesp Bulkhead Data", "GrKesp Bulkhead Result", "ZqUtil32", "BsdKesp", "Beam"}));
  const Mgeneral::VersionCheck result = TheMain::VersionChecks()[2];
  EXPECT_FALSE(result.AtLeast) << "the result record must be of its version exactly";
  EXPECT_FLOAT_EQ(result.Expected, 0.006f);
  EXPECT_FLOAT_EQ(result.Version(), 0.006f);
  const Mgeneral::VersionCheck beam = TheMain::VersionChecks().back();
  EXPECT_TRUE(beam.AtLeast) << "the beam library from its version 0.4 on";
  EXPECT_FLOAT_EQ(beam.Expected, 0.4f);
  EXPECT_GE(beam.Version(), 0.4f);
}

namespace {
// Runs TheMain::Main in a scratch folder with its own settings, work and trace folders. The
// program, suite and trace states are shared by the whole process, so SetUp starts them afresh and
// TearDown clears the states and handlers again. Message boxes and the viewer are replaced by
// recorders, which the tests read after Main returns.
class SeptruleStart : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    myFolder = fs::current_path();
    // The value is copied into a string because the setenv further down may invalidate the pointer
    // from getenv. An empty string stands for a variable that was not set, and TearDown then
    // unsets it.
    if (const char* kept = std::getenv("VANDRELHULL_WINDOWS_DIR"))
      myKeptWindowsDir = kept;
    fs::create_directories(settings());
    fs::create_directories(work());
    fs::create_directories(trace());
    ::setenv("VANDRELHULL_WINDOWS_DIR", settings().c_str(), 1);
    // The copy needs the work folder made above. Tests that edit the database change this copy, so
    // the example itself stays as it is for the others.
    fs::copy_file(fs::path(VH_EXAMPLES_DIR) / "bulk_carrier.ke2", database());
    WinProfile::WritePrivateProfileString("Config", "Work_Path", work().string() + "/", TheMain::SettingsFile);
    // The backup is off by default, so a test that wants the ".old" copy has to write "1" over
    // this entry before it calls Main.
    WinProfile::WritePrivateProfileString("Config", "BAKFile", "0", TheMain::SettingsFile);
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = TheMain::ProgramTitle;
    // The handler holds a pointer to this fixture, as the viewer starter below does. TearDown has
    // to replace both before the fixture is destroyed, or a later call would reach a dead object.
    SuiteProgram::SetEndHandler([this] { ++myEnds; });
    MHyperShared::ResetMainWindow();
    TheMain::program() = {};
    FiBhaResult::SetTraceFolder(trace().string() + "/");
    FiBhaResult::ResetTraceCounters();
    CManagerGeneral::SetBulbFolder(VH_BULB_TABLE_DIR "/");
    // Takes the place of starting the viewer: it keeps the program and its arguments and starts no
    // process. The counter is raised before the return, so its test holds and the answer is that
    // of myViewerAnswer.
    TheMain::viewerStarter() = [this](const std::string& program, const std::vector<std::string>& arguments) {
      myViewer = program;
      myViewerFiles = arguments;
      ++myViewerStarts;
      return myViewerStarts > 0 && myViewerAnswer;
    };
  }
  void TearDown() override
  {
    TheMain::viewerStarter() = nullptr;
    CManagerGeneral::SetBulbFolder("");
    FiBhaResult::SetTraceFolder("");
    SuiteProgram::SetEndHandler({});
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    TheMain::program() = {};
    fs::current_path(myFolder);
    if (myKeptWindowsDir.empty())
      ::unsetenv("VANDRELHULL_WINDOWS_DIR");
    else
      ::setenv("VANDRELHULL_WINDOWS_DIR", myKeptWindowsDir.c_str(), 1);
  }

  fs::path settings() const { return myScratch / "settings"; }
  // The space in the folder name is useful: the database path falls apart at it unless quotes hold
  // it together, so the runs here exercise the quoting as well.
  fs::path work() const { return myScratch / "work dir"; }
  fs::path trace() const { return myScratch / "temp"; }
  fs::path database() const { return work() / "bulk_carrier.ke2"; }
  std::string quoted() const { return "\"" + database().string() + "\""; }

  // Reads in binary so that the "\r\n" line ends, which the tests search for, arrive unchanged. A
  // file that cannot be opened gives an empty string, not an error.
  static std::string fileText(const fs::path& path)
  {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  WinPrompts::ScriptedPrompts myBoxes;
  ScratchDir myScratch;
  fs::path myFolder;
  std::string myKeptWindowsDir;
  int myEnds = 0;
  int myViewerStarts = 0;
  bool myViewerAnswer = true;
  std::string myViewer;
  std::vector<std::string> myViewerFiles;
};
} // namespace

// The switch is tried before the path, after another switch and at the end. Messages and program
// state are emptied for each line, so the single box counted belongs to that run, and the empty
// CurrentDb shows that the refusal comes before the settings are taken in.
TEST_F(SeptruleStart, KvbIsRefusedBeforeAnythingIsRead)
{
  for (const std::string& line : {"/KVB " + quoted() + " 4", "/d /kvb " + quoted() + " 4", quoted() + " 4 /Kvb"}) {
    myBoxes.messages.clear();
    TheMain::program() = {};
    EXPECT_EQ(TheMain::Main(line), 1) << line;
    ASSERT_EQ(myBoxes.messages.size(), 1u) << line;
    const WinPrompts::Message& box = myBoxes.messages[0];
    EXPECT_EQ(box.text, "Execution Error : \rThis program cannot perform KVB calculation \r");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.buttons, WinPrompts::Buttons::OKCancel);
    EXPECT_EQ(box.icon, WinPrompts::Icon::Exclamation);
    EXPECT_TRUE(TheMain::program().Config.CurrentDb.empty()) << "no settings read";
    EXPECT_TRUE(TheMain::program().Bha.Bulkheads.empty());
    EXPECT_EQ(myViewerStarts, 0);
  }
}

TEST_F(SeptruleStart, TheShellsCommandLineRunsTheArrangement)
{
  // The shell's Rule command on the example's bulkhead arrangement: the
  // shell hands the program its arguments unquoted, one by one.
  const std::string path = database().string();
  // The first entry is the program's own name. The path goes in without quotes although it holds a
  // space, so CommandLineFromArguments must join the arguments in a form that the parser splits
  // back into the same path and item.
  const char* const argv[] = {"Septrule", "/mil", path.c_str(), "4"};
  ASSERT_EQ(TheMain::Main(Outils::CommandLineFromArguments(4, argv)), 0) << ::testing::PrintToString(TheMain::program().Messages);
  const TheMain::Program& p = TheMain::program();
  EXPECT_EQ(SuiteProgram::state().Title, std::string(TheMain::ProgramTitle) + " MIL");
  EXPECT_TRUE(SuiteProgram::state().MilitaryMode);
  EXPECT_TRUE(SuiteProgram::state().BulkheadCalculation) << "the shared modules in this program's versions";
  EXPECT_EQ(p.Config.CurrentDb, database().string());
  EXPECT_EQ(p.Config.ItemNumber, 4);
  ASSERT_GE(p.Bha.Bulkheads.size(), 2u);
  const BhaRunOptions& run = p.Results.Run;
  EXPECT_EQ(run.CalcMode, 1);
  EXPECT_TRUE(run.Compute[1] && run.Compute[2]);
  EXPECT_FALSE(run.Compute[3]);
  EXPECT_EQ(run.LoadCase, 0);
  // Bulkheads are counted from 1 and entry 0 is skipped, which is why a size of at least 2 was
  // asked for above: it means one real bulkhead.
  for (std::size_t b = 1; b < p.Bha.Bulkheads.size(); ++b)
    EXPECT_TRUE(run.chosen(static_cast<int>(b))) << "every bulkhead";
  // Outside a reassessment the reference is the arrangement itself, as read
  // (the run gives the arrangement its computed values afterwards).
  EXPECT_EQ(p.AsBuilt.Name, p.Bha.Name);
  EXPECT_EQ(p.AsBuilt.Bulkheads.size(), p.Bha.Bulkheads.size());

  // The summary beside the trace files, and all three in the viewer.
  const fs::path summary = trace() / BhaResultSummary::SummaryName;
  EXPECT_EQ(p.SummaryPath, summary.string());
  const std::string text = fileText(summary);
  EXPECT_NE(text.find("Bulkhead arrangement \"Bulkhead from Frame 129, hold No.5\""), std::string::npos) << text;
  EXPECT_NE(text.find("Messages: " + std::to_string(p.Messages.size())), std::string::npos);
  ASSERT_EQ(myViewerStarts, 1);
  // Just the file name is compared, so the folder in which the viewer is looked for may differ
  // between installations.
  EXPECT_EQ(fs::path(myViewer).filename(), "KVB-ReportViewer");
  EXPECT_EQ(myViewerFiles, (std::vector<std::string>{summary.string(), (trace() / FiBhaResult::EppTraceName).string(),
                                                     (trace() / FiBhaResult::StiffenerTraceName).string()}));
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(myBoxes.messages.empty()) << myBoxes.messages.front().text;
  EXPECT_EQ(myEnds, 0);
}

// With an empty command line the database comes from Current_DB and the item from the user's
// choice. The scripted pick 0 is a position in the list offered, not an item number: here it leads
// to item 4.
TEST_F(SeptruleStart, TheSettingsGiveTheDatabaseAndTheBackup)
{
  WinProfile::WritePrivateProfileString("Config", "Current_DB", database().string(), TheMain::SettingsFile);
  WinProfile::WritePrivateProfileString("Config", "BAKFile", "1", TheMain::SettingsFile);
  fs::path old = database();
  old.replace_extension(".old");
  // No item on the command line: the user opens one of the arrangements.
  myBoxes.picks.push_back(0);
  EXPECT_EQ(TheMain::Main(""), 0);
  EXPECT_EQ(TheMain::program().Config.CurrentDb, database().string());
  EXPECT_EQ(TheMain::program().Config.ItemNumber, 4);
  EXPECT_TRUE(fs::exists(old)) << "BAKFile set: the \".old\" copy";
  EXPECT_EQ(fileText(old), fileText(database()));
}

TEST_F(SeptruleStart, NoOldCopyWithoutBakFile)
{
  fs::path old = database();
  old.replace_extension(".old");
  EXPECT_EQ(TheMain::Main(quoted() + " 4"), 0);
  EXPECT_FALSE(fs::exists(old));
}

TEST_F(SeptruleStart, AMissingOrBrokenItemIsToldAndEndsTheProgram)
{
  // Item 9 is not in the file; item 1 is a section.
  for (const std::string item : {"9", "1"}) {
    myBoxes.messages.clear();
    TheMain::program() = {};
    EXPECT_EQ(TheMain::Main(quoted() + " " + item), 1) << item;
    ASSERT_FALSE(myBoxes.messages.empty()) << item;
    EXPECT_EQ(TheMain::program().Config.ItemNumber, 0);
  }
  // The loop clears the messages at each pass, so what is left here is from its last pass, item 1.
  EXPECT_NE(myBoxes.messages[0].text.find("Can not find BHA 1"), std::string::npos) << myBoxes.messages[0].text;

  // A damaged arrangement: its number of bulkheads is no number.
  std::string text = fileText(database());
  // The search starts at the BHA record, since an equal heading could stand earlier in the file.
  // If the record is not found, the outer search starts past the end and fails too, so the one
  // ASSERT covers both.
  const std::size_t panels = text.find("------------------ PANELS ------------------", text.find("\r\nBHA\r\n"));
  ASSERT_NE(panels, std::string::npos);
  // The inner search finds the end of the heading line, the outer one the end of the line after
  // it. Reading thus begins at the second line below the heading, and lines starting with '*' are
  // then passed over.
  const std::size_t data = text.find("\r\n", text.find("\r\n", panels) + 2);
  std::size_t line = data + 2;
  while (text[line] == '*')
    line = text.find("\r\n", line) + 2;
  text.replace(line, text.find("\r\n", line) - line, "many");
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before Main opens it.
  std::ofstream(database(), std::ios::binary) << text;
  myBoxes.messages.clear();
  TheMain::program() = {};
  EXPECT_EQ(TheMain::Main(quoted() + " 4"), 1);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find("bulk_carrier.ke2"), std::string::npos) << "the file and line: " << myBoxes.messages[0].text;
  EXPECT_EQ(myViewerStarts, 0);
}

// The settings name a file that does not exist and no answer is scripted for the prompt, so
// neither source gives a database. Main returns 1 and the viewer is not started.
TEST_F(SeptruleStart, NoDatabaseChosenEndsTheProgram)
{
  WinProfile::WritePrivateProfileString("Config", "Current_DB", (work() / "none.ke2").string(), TheMain::SettingsFile);
  EXPECT_EQ(TheMain::Main(""), 1) << "the prompt was cancelled";
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages[0].text, "Database file on command line or in kesp.ini invalid");
  EXPECT_EQ(myViewerStarts, 0);
}

TEST_F(SeptruleStart, ASurveyArrangementIsAPartialReassessment)
{
  std::string text = fileText(database());
  const std::size_t name = text.find("Bulkhead from Frame 129, hold No.5\r\n");
  ASSERT_NE(name, std::string::npos);
  const std::size_t state = text.find(" 1 \t 1 \r\n", name);
  ASSERT_NE(state, std::string::npos);
  // Replaces four characters, the first number with its spaces and the tab, by " 3 ". The line " 1
  // \t 1 " becomes " 3  1 ": the second number is kept and still stands apart, and the first is
  // read as StateType 3.
  text.replace(state, 4, " 3 ");
  std::ofstream(database(), std::ios::binary) << text;
  EXPECT_EQ(TheMain::Main(quoted() + " 4"), 0);
  const TheMain::Program& p = TheMain::program();
  EXPECT_EQ(p.Bha.StateType, 3);
  EXPECT_EQ(p.Results.Run.CalcMode, 2);
  EXPECT_TRUE(p.Results.Run.Compute[3]) << "with the replacement thicknesses";
  EXPECT_FALSE(p.Results.Run.FullReassess);
  EXPECT_TRUE(p.AsBuilt.Bulkheads.empty()) << "a partial reassessment reads no reference";
}

// A viewer that does not start costs one message and no more: the run is already made, so Main
// still returns 0.
TEST_F(SeptruleStart, AMissingViewerIsTold)
{
  myViewerAnswer = false;
  EXPECT_EQ(TheMain::Main(quoted() + " 4"), 0);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find("KVB-ReportViewer is missing."), std::string::npos) << myBoxes.messages[0].text;
}
