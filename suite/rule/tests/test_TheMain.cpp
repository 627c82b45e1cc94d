// The start of the section rule program: the command line, the refusals,
// the library versions, the database settled, the state at start and the
// run dialog it ends with; and its end, which writes the settings only.

#include "SafeFile.h"
#include "KespRuleMainTest.h"

#include "CManagerGeneral.h"
#include "DLL_GrKesp.h"
#include "Mgeneral.h"
#include "Outils.h"
#include "SettingsRecords.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace {
class RuleStart : public KespRuleMainTest
{
protected:
  // Exactly one is asked for, so a missing run dialog fails and so does a second one. A test that
  // starts the program more than once must clear myModals before each start.
  bool runDialogShown() const { return std::count(myModals.begin(), myModals.end(), "FM_Prerun") == 1; }
};

// The sections of a settings file with their lines, by name.
std::map<std::string, std::string> settingsFileSections(const std::string& text)
{
  // Sections are keyed by the whole header line, brackets included, as in "[Config]". Lines ahead
  // of the first header gather under the empty name. Being a map, it makes a comparison blind to
  // the order of sections, but not to the order of lines within one.
  std::map<std::string, std::string> sections;
  std::string current;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline takes off the line feed only. A carriage return left behind would become part of the
    // section name, so a lookup of "[Config]" would miss, and blank lines would no longer count as
    // empty.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty() && line.front() == '[') {
      current = line;
      // The bare subscript creates the entry even if no line follows, so a section that is present
      // but empty still differs from one that is absent.
      sections[current];
      continue;
    }
    if (!line.empty()) // the writer separates sections by blank lines
      sections[current] += line + "\n";
  }
  return sections;
}

// Runs the start once per command line and checks how quotes, item number and switches are read. A
// line without a usable number falls back to item 1; a number that names no section gives item 0,
// with an empty section but the run dialog all the same.
TEST_F(RuleStart, CommandLines)
{
  const std::string db = database().string();
  // Needed by the first case: its line is empty, so the database can come from the settings alone.
  writeSetting("Current_DB", db);
  struct Case
  {
    std::string line;
    int item;
    const char* title;
    bool host;
  };
  // The item is rounded, not cut off: 1.6 opens item 2. 0, "two" and no number at all give 1,
  // whereas 9, 99999 and -2 give 0. The switches are taken before or after the database, and in
  // either case of letters.
  const Case cases[] = {
      {"", 1, "VANDREL HULL Rule", false},
      {"\"" + db + "\" 1", 1, "VANDREL HULL Rule", false},
      {"'" + db + "' 2", 2, "VANDREL HULL Rule", false},
      {"\"" + db + "\" 0", 1, "VANDREL HULL Rule", false},
      {"\"" + db + "\" two", 1, "VANDREL HULL Rule", false},
      {"\"" + db + "\"", 1, "VANDREL HULL Rule", false},
      {"\"" + db + "\" 1.6", 2, "VANDREL HULL Rule", false},
      {"\"" + db + "\" 9", 0, "VANDREL HULL Rule", false},     // beyond the items
      {"\"" + db + "\" 99999", 0, "VANDREL HULL Rule", false}, // beyond any item
      {"\"" + db + "\" -2", 0, "VANDREL HULL Rule", false},
      {"\"" + db + "\" 3", 0, "VANDREL HULL Rule", false}, // a torsion model, no section
      {"/mil \"" + db + "\" 1", 1, "VANDREL HULL Rule MIL", false},
      {"\"" + db + "\" 1 /MIL", 1, "VANDREL HULL Rule MIL", false},
      {"/V \"" + db + "\" 1", 1, "VANDREL HULL Rule", true},
  };
  for (const Case& c : cases) {
    // The program's state is shared by the whole process, so without the reset a title or item
    // left by the previous case could satisfy this one.
    resetProgram();
    myModals.clear();
    FM_Main& window = start(c.line);
    const Kespul::State& s = Kespul::state();
    EXPECT_EQ(s.DatabasePath, db) << c.line;
    EXPECT_EQ(s.ItemNumber, c.item) << c.line;
    EXPECT_EQ(s.Title, c.title) << c.line;
    EXPECT_EQ(SuiteProgram::state().Title, c.title) << c.line << ": the boxes' title";
    // Searching backwards from position 0 tries that position alone, which makes this a prefix
    // test. It would also accept the longer MIL title for the plain one; the exact comparisons
    // above tell those two apart.
    EXPECT_EQ(window.windowTitle().toStdString().rfind(c.title, 0), 0u) << c.line << ": " << window.windowTitle().toStdString();
    EXPECT_EQ(s.HostMode, c.host) << c.line;
    EXPECT_TRUE(runDialogShown()) << c.line;
    if (c.item == 0) {
      EXPECT_EQ(s.Section.NPanels, 0) << c.line;
      EXPECT_EQ(s.Section.Main.Name, "Untitled") << c.line;
    } else {
      EXPECT_GT(s.Section.NPanels, 0) << c.line;
      EXPECT_EQ(s.Section.CurPanel, 1) << c.line;
    }
    // The text after the check is evaluated on failure only, so front() is not reached while there
    // are no messages.
    EXPECT_TRUE(myBoxes.messages.empty()) << c.line << ": " << boxTexts().front();
  }
}

TEST_F(RuleStart, KvbIsRefusedBeforeAnyFileIsRead)
{
  const std::string db = quoted(database());
  // The switch is tried first, last, in mixed case and among other switches. The last line also
  // asks for debug mode, whose folder box must not appear ahead of the refusal: one box is all
  // that is allowed.
  for (const std::string& line : {"/KVB " + db + " 1", "/kvb " + db + " 1", db + " 1 /Kvb", "/mil /KVB /d " + db + " 2"}) {
    resetProgram();
    myBoxes.messages.clear();
    // TheMain::Start is called directly because a refused start returns false and leaves no main
    // window to hand back.
    EXPECT_FALSE(TheMain::Start(line)) << line;
    ASSERT_EQ(myBoxes.messages.size(), 1u) << line;
    const WinPrompts::Message& box = myBoxes.messages[0];
    EXPECT_EQ(box.text, "Execution Error : \rThis program cannot perform KVB calculation \r");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.buttons, WinPrompts::Buttons::OKCancel);
    EXPECT_EQ(box.icon, WinPrompts::Icon::Exclamation);
    const Kespul::State& s = Kespul::state();
    // The flag shows that the command line was parsed, so the empty paths below come from the
    // refusal and not from a line that went unread.
    EXPECT_TRUE(s.KvbMode) << line;
    EXPECT_TRUE(s.Config.WorkPath.empty()) << line << ": the settings were read";
    EXPECT_TRUE(s.DatabasePath.empty()) << line;
    EXPECT_EQ(s.Bsd.Sd[1], 0.0f) << line << ": the ship was read";
    EXPECT_EQ(TheMain::mainWindow(), nullptr);
  }
}

TEST_F(RuleStart, TheRuleProgramsLibraries)
{
  const std::vector<Mgeneral::VersionCheck> checks = Mgeneral::RuleProgramChecks();
  struct Expected
  {
    const char* label;
    float version;
    bool atLeast;
  };
  // The order matters as well as the content: the tests below pick a library by its index in this
  // list.
  const Expected expected[] = {{"GrKesp Data", 2.002f, false}, {"Result in GrKesp", 0.159f, false}, {"Hvr32", 0.012f, false},
                               {"Ergon 2000", 0.003f, false},  {"ZqUtil32", 3.73f, true},           {"BsdKesp", 5.0f, true}};
  // Must stop the test on a mismatch, since the loop indexes both lists with the same counter.
  ASSERT_EQ(checks.size(), std::size(expected));
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(checks[i].Label, expected[i].label);
    EXPECT_EQ(checks[i].Expected, expected[i].version) << expected[i].label;
    EXPECT_EQ(checks[i].AtLeast, expected[i].atLeast) << expected[i].label;
  }
  EXPECT_TRUE(Mgeneral::CheckExtensionVersions(ConfigSettings{}, checks)) << "the libraries linked are of their versions";
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(RuleStart, AVersionOffByAFractionStopsAndALaterUtilityPasses)
{
  struct Case
  {
    std::size_t library;
    float found;
    bool passes;
    std::string message;
  };
  // Without the at-least mark the version must match: 2.0021 fails against 2.002. With it a later
  // one passes: 4.0 against 3.73, while 3.7 falls short. A version of 0 is reported as unknown.
  const Case cases[] = {
      {0, 2.0021f, false, "Program extension 'GrKesp Data.dll' version is 2.0021 instead of 2.002\rMust end ! \r"},
      {2, 0.0f, false, "Program extension 'Hvr32.dll' version is Unknown ver. instead of 0.012\rMust end ! \r"},
      {4, 4.0f, true, ""},
      {4, 3.7f, false, "Program extension 'ZqUtil32.dll' version is 3.7 instead of 3.73\rMust end ! \r"},
      {5, 5.0f, true, ""},
  };
  for (const Case& c : cases) {
    // The program as started, whose end a failed check asks for.
    restart(quoted(database()) + " 1");
    myBoxes.messages.clear();
    std::vector<Mgeneral::VersionCheck> checks = Mgeneral::RuleProgramChecks();
    // The list is built anew for each case, so one replaced version does not reach the next. The
    // lambda holds its own copy of the number.
    checks[c.library].Version = [found = c.found] { return found; };
    EXPECT_EQ(Mgeneral::CheckExtensionVersions(ConfigSettings{}, checks), c.passes) << checks[c.library].Label;
    EXPECT_EQ(SuiteStart::Ended(), !c.passes);
    EXPECT_EQ(SuiteStart::EndStatus(), c.passes ? 0 : 1);
    if (c.passes) {
      EXPECT_TRUE(myBoxes.messages.empty());
    } else {
      ASSERT_EQ(myBoxes.messages.size(), 1u);
      EXPECT_EQ(myBoxes.messages[0].text, c.message);
    }
  }
}

TEST_F(RuleStart, ALibraryThatCannotBeAskedNamesTheFailure)
{
  startOnItem(1);
  myBoxes.messages.clear();
  std::vector<Mgeneral::VersionCheck> checks = Mgeneral::RuleProgramChecks();
  // The return type has to be written out: a body that only throws would otherwise be deduced as
  // void. The exception's text is expected at the end of the message, after "Must end !".
  checks[1].Version = []() -> float { throw std::runtime_error("GrKesp is missing"); };
  EXPECT_FALSE(Mgeneral::CheckExtensionVersions(ConfigSettings{}, checks));
  EXPECT_TRUE(endedWith(1)) << "a shared check ends the program with status 1";
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text,
            "Program extension 'Result in GrKesp.dll' version is Unknown ver. instead of 0.159\rMust end ! GrKesp is missing\r");
}

TEST_F(RuleStart, ANonDatabaseIsPromptedForAgainAndAChosenOneTestedToo)
{
  // This file exists and has the right extension, so it can be refused for its first line alone.
  // The one in the settings does not exist at all.
  const std::filesystem::path notes = work() / "notes.ke2";
  std::ofstream(notes) << "not a database\r\n";
  writeSetting("Current_DB", (work() / "missing.ke2").string());
  // The answers to the two prompts, in order: first the file that is refused, then the real
  // database.
  myBoxes.files = {notes.string(), database().string()};
  start("");
  // The file chosen and refused is named with its line and the reason.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Database file on command line or in kesp.ini invalid",
                                                  "Database file on command line or in kesp.ini invalid\nFile \"" + notes.string() +
                                                      "\", line 1: this is no database: its first line is \"not a database\" "
                                                      "where \"------------------ KESPWIN ------------------\" belongs"}));
  ASSERT_EQ(myBoxes.prompts.size(), 2u);
  for (const WinPrompts::FilePrompt& prompt : myBoxes.prompts) {
    EXPECT_EQ(prompt.title, "Open DB");
    EXPECT_EQ(prompt.defaultExtension, "ke2");
    EXPECT_EQ(prompt.filter, "VANDREL HULL DB (*.ke2)|*.ke2|");
    // Holds for the second prompt too: the refused file is not proposed again.
    EXPECT_EQ(prompt.proposedPath, "");
    EXPECT_EQ(prompt.flags, 0);
  }
  EXPECT_EQ(Kespul::state().DatabasePath, database().string());
  EXPECT_EQ(Kespul::state().Config.CurrentDb, database().string());
  EXPECT_EQ(Kespul::state().ItemNumber, 1);
  EXPECT_GT(Kespul::state().Section.NPanels, 0);
}

TEST_F(RuleStart, ACancelledPromptEndsTheProgram)
{
  // An empty answer stands for the cancelled prompt.
  myBoxes.files = {std::nullopt};
  EXPECT_FALSE(TheMain::Start(quoted(work() / "missing.ke2") + " 1"));
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Database file on command line or in kesp.ini invalid"});
  EXPECT_TRUE(endedWith(1));
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
  // Trying to open the missing database must not create it.
  EXPECT_FALSE(std::filesystem::exists(work() / "missing.ke2"));
}

TEST_F(RuleStart, TheStateAtStart)
{
  startOnItem(9); // an empty section keeps the tolerance of the start
  const Kespul::State& s = Kespul::state();
  EXPECT_EQ(s.ZoomMargin, 200);
  EXPECT_EQ(s.View.Sizes.UnitsPerMetre, 200) << "the screen drawing's scale";
  EXPECT_FLOAT_EQ(s.Section.Tolerance, 0.05f);
  EXPECT_EQ(Kespul::viewKind(), 0);
  EXPECT_EQ(s.MouseMode, Kespul::MouseNormal);
  EXPECT_FALSE(Kespul::busy()) << "the first refresh clears it";
  const KespRule::RunOptions& options = s.Engine.Run.Options;
  // Positions 0, 1, 2, 4 and 14 are on at the start; the others up to 15 are checked to be off.
  for (int k = 0; k <= 15; ++k)
    EXPECT_EQ(Kespul::runFlag(options, k), k == 0 || k == 1 || k == 2 || k == 4 || k == 14) << "position " << k;
  EXPECT_EQ(s.Engine.UltOptions.Solution, 2);
  EXPECT_EQ(s.Engine.UltOptions.MomentOption, 5);
  // The trace files go to the program's own folder inside the user's own,
  // not the shared one nor the one the user's other programs share.
  EXPECT_EQ(s.Engine.TempFolder, SafeFile::processTempFolder());
  EXPECT_EQ(s.Engine.TempFolder.rfind(SafeFile::privateTempFolder() + "run-", 0), 0u) << s.Engine.TempFolder;
  EXPECT_NE(s.Engine.TempFolder, Outils::GetTempDir());
  EXPECT_EQ(s.Engine.UltOptions.NetScantling != 0, KespRule::UltimateOnNetScantlings);
  EXPECT_EQ(s.Engine.DataFolder, SuiteProgram::ProgramFolder() + "/data/");
  EXPECT_TRUE(s.Engine.Host.enableResultMenus) << "a run enables the main window's commands";
  EXPECT_TRUE(SuiteProgram::state().SplashShown == false);
}

TEST_F(RuleStart, DebugShowsTheFolderBoxBeforeTheChecksAndNoSplash)
{
  start("/d " + quoted(database()) + " 1");
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages[0].text.rfind("Debug : change dir to exe dir : ", 0), 0u);
  EXPECT_TRUE(Kespul::state().DebugMode);
  EXPECT_TRUE(SuiteProgram::state().DebugMode);
}

TEST_F(RuleStart, NoBackupCopyAndTheDatabaseUnchangedByStartRunAndEnd)
{
  // Asks for a backup copy, so that its absence below is not merely due to the setting being off.
  writeSetting("BAKFile", "1");
  const std::string before = fileText(database());
  startOnItem(1);
  EXPECT_FALSE(std::filesystem::exists(work() / "bulk_carrier.old"));
  Kespul::State& s = Kespul::state();
  s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  // Joining an empty name gives the path a trailing separator, like the slash added to the data
  // folder above.
  s.Engine.TempFolder = (myScratch / "").string(); // the run's trace files
  {
    // The inner block closes the run's scope before the checks that read the section from the
    // state.
    Kespul::RunScope scope(s);
    KespRule::CManagerGeneral::Run(s.Engine);
  }
  EXPECT_TRUE(Kespul::runFlag(s.Engine.Run.Options, 28) || Kespul::runFlag(s.Engine.Run.Options, 27)) << "the run ran";
  EXPECT_GT(s.Section.NPanels, 0) << "the section came back from the run";
  TheMain::EndProgram();
  EXPECT_EQ(fileText(database()), before);
  EXPECT_FALSE(std::filesystem::exists(work() / "bulk_carrier.old"));
}

TEST_F(RuleStart, ShipDataWithANumberTooLongForAnyDoubleAreNamedAndTheStartGoesOn)
{
  // A field of 1,200 digits in the basic ship data: the reader's error,
  // with the file and the line, not an escaped "Overflow" that ends the
  // program.
  std::string text = fileText(database());
  // The 8 characters replaced are "14.2", a tab and "7.2". The tab after them stays, so the line
  // keeps its number of fields and the long number is its one error.
  text.replace(text.find("14.2\t7.2\t"), 8, "14.2\t" + std::string(1200, '9'));
  // Written in binary so that the line ends stay as they were; the temporary stream is closed at
  // the end of the statement, before the program reads the file.
  std::ofstream(database(), std::ios::binary) << text;
  startOnItem(1);
  // One message: the reader's error, and that the program goes on without
  // ship data; nothing after it about the materials those data would hold.
  ASSERT_EQ(myBoxes.messages.size(), 1u) << boxTexts().back();
  const std::string& box = myBoxes.messages[0].text;
  EXPECT_NE(box.find("File \"" + database().string() + "\", line 21: "), std::string::npos) << box;
  EXPECT_NE(box.find("is too large"), std::string::npos) << box;
  EXPECT_NE(box.find("The program goes on without ship data until they are mended (Basic Data in the shell): the section "
                     "is not drawn and no rule calculation runs."),
            std::string::npos)
      << box;
  EXPECT_GT(Kespul::state().Section.NPanels, 0) << "the section is read all the same";
  EXPECT_EQ(fileText(database()), text);
}

TEST_F(RuleStart, TheEndWritesConfigAndPrintDataOnly)
{
  // Differs from the database started on, so finding that database here afterwards proves that the
  // end wrote the setting.
  writeSetting("Current_DB", (work() / "elsewhere.ke2").string());
  writeSetting("Nodes", "1", "Display Always");
  writeSetting("Anything", "kept", "Other Program");
  startOnItem(1);
  // Taken after the start, so that the comparison covers what the end writes and nothing else.
  const std::string afterStart = fileText(settingsFile());
  Kespul::state().Print.User = "Inspector";
  TheMain::EndProgram();
  EXPECT_TRUE(endedWith(0));
  EXPECT_EQ(Kespul::state().Section.NPanels, 0) << "the section emptied";
  EXPECT_EQ(setting("Current_DB"), database().string());
  std::map<std::string, std::string> before = settingsFileSections(afterStart);
  std::map<std::string, std::string> after = settingsFileSections(fileText(settingsFile()));
  // Must come before the subscript below, which would itself create the missing section.
  EXPECT_NE(after.find("[Print Data]"), after.end());
  EXPECT_NE(after["[Print Data]"].find("Inspector"), std::string::npos);
  // Pointers, so that the sections are erased from the maps themselves. What remains, another
  // program's section included, has to be equal line for line.
  for (auto* sections : {&before, &after}) {
    sections->erase("[Config]");
    sections->erase("[Print Data]");
  }
  EXPECT_EQ(after, before) << "only [Config] and [Print Data] are written";
}

TEST_F(RuleStart, TheStartWritesNoSettings)
{
  writeSetting("Current_DB", database().string());
  // Read after the setting is written and before the start, so any byte the start changes shows
  // up.
  const std::string before = fileText(settingsFile());
  start("");
  EXPECT_EQ(fileText(settingsFile()), before);
}
} // namespace
