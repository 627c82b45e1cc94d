// The start of the section input program: the command line, the database
// and item settled, the refusals and prompts, the backup copy, the windows;
// and its end.

#include "KespInMainTest.h"
#include "ScratchDir.h"

#include "FIke2.h"
#include "SectionWindows.h"
#include "ZqToolbar.h"

#include <QComboBox>

namespace {
// Drives the program's start in process: a command line goes through the start helpers or straight
// into TheMain::Start, and the tests then read the shared program state, the windows, the settings
// and the files on disk. Message boxes and file prompts do not wait for a user; they are recorded
// in myBoxes, and the answers to file prompts are queued in myBoxes.files. Settings, damaged
// database text and queued answers must therefore be in place before the start, since the start
// itself consumes them.
class TheMainStart : public KespInMainTest
{
};

TEST_F(TheMainStart, TheShellsLineOpensTheItemOfTheDatabase)
{
  FM_Main& window = start(quoted(database()) + " 1");
  const Kespin::State& s = Kespin::state();
  EXPECT_EQ(s.DatabasePath, database().string());
  EXPECT_EQ(s.ItemNumber, 1);
  EXPECT_GT(s.Section.NPanels, 0) << "item 1 read";
  EXPECT_FALSE(s.SectionModified);
  EXPECT_EQ(s.ObjectKind, Kespin::KindPanels);
  EXPECT_EQ(s.MouseMode, Kespin::MouseSelect);
  // The flag must be down once the start is over, because while it is set a change of the view's
  // scroll bars moves nothing.
  EXPECT_FALSE(Kespin::filling());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Kespin::windows().graph->isVisible());
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  // The tolerance grows with the drawing: a section 20 high and 30 wide gives 50 / 10000 + 0.001 =
  // 0.006. The constant keeps it above zero for an empty extent.
  EXPECT_FLOAT_EQ(s.Section.Tolerance, (s.Section.DrawHeight + s.Section.DrawWidth) / 10000.0f + 0.001f);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
}

TEST_F(TheMainStart, SwitchesQuotesAndItemArguments)
{
  const std::string db = database().string();
  // One command line with what it must lead to. An item of 0 means that no stored item was opened;
  // title is compared as the beginning of the window's title and as the whole of the suite's
  // title.
  struct Case
  {
    std::string line;
    int item;
    const char* title;
    bool kvb, military, hosted;
  };
  // A bad item number does not refuse the database: 3, 4, 0, -2, 99999, a word or nothing at all
  // each keep the path and give item 0. The two mode switches may come in either order, and the
  // title reads KVB MIL both times.
  const Case cases[] = {
      {"\"" + db + "\" 3", 0, "KespIn2000", false, false, false}, // a torsion model
      {"\"" + db + "\" 4", 0, "KespIn2000", false, false, false}, // beyond the items
      {"'" + db + "' 2", 2, "KespIn2000", false, false, false},
      {"/KVB /mil \"" + db + "\" 1", 1, "KespIn2000 KVB MIL", true, true, false},
      {"/mil /KVB \"" + db + "\" 2", 2, "KespIn2000 KVB MIL", true, true, false},
      {"/V \"" + db + "\" 1", 1, "KespIn2000", false, false, true},
      {"\"" + db + "\" 0", 0, "KespIn2000", false, false, false},
      {"\"" + db + "\" -2", 0, "KespIn2000", false, false, false},
      {"\"" + db + "\" 99999", 0, "KespIn2000", false, false, false},
      {"\"" + db + "\" two", 0, "KespIn2000", false, false, false},
      {"\"" + db + "\"", 0, "KespIn2000", false, false, false},
      // Switches count in their exact case only: "/kvb" is the second
      // argument, which is no number.
      {"/kvb \"" + db + "\" 1", 0, "KespIn2000", false, false, false},
  };
  for (const Case& c : cases) {
    FM_Main& window = restart(c.line);
    const Kespin::State& s = Kespin::state();
    EXPECT_EQ(s.DatabasePath, db) << c.line;
    EXPECT_EQ(s.ItemNumber, c.item) << c.line;
    // rfind with position 0 asks whether the title starts with the text, leaving room for whatever
    // follows it. "KespIn2000" alone would also match the KVB MIL title, so the exact comparison
    // below tells the two apart.
    EXPECT_EQ(window.windowTitle().toStdString().rfind(c.title, 0), 0u) << c.line << ": " << window.windowTitle().toStdString();
    EXPECT_EQ(SuiteProgram::state().Title, c.title) << c.line;
    EXPECT_EQ(s.KvbMode, c.kvb) << c.line;
    // The mode is held in two states, the section program's and the suite's, and both must follow
    // the switch.
    EXPECT_EQ(SuiteProgram::state().KvbMode, c.kvb) << c.line;
    EXPECT_EQ(s.MilitaryMode, c.military) << c.line;
    EXPECT_EQ(s.HostedMode, c.hosted) << c.line;
    if (c.item == 0) {
      EXPECT_EQ(s.Section.NPanels, 0) << c.line << ": a new section, nothing of an item";
    }
  }
}

TEST_F(TheMainStart, WithoutArgumentsTheSettingsDatabaseIsEditedFromItemOne)
{
  // The setting has to be written before the start, which takes the database from it when the
  // command line is empty.
  writeSetting("Current_DB", database().string());
  start("");
  EXPECT_EQ(Kespin::state().DatabasePath, database().string());
  EXPECT_EQ(Kespin::state().ItemNumber, 1);
  EXPECT_GT(Kespin::state().Section.NPanels, 0);
}

TEST_F(TheMainStart, AMissingDatabaseIsRefusedAndPromptedForWithoutBeingMade)
{
  // The blank in the name shows that the quotes keep the path one argument: the prompt must
  // propose it whole.
  const std::filesystem::path missing = work() / "missing ship.ke2";
  myBoxes.files = {database().string()};
  start(quoted(missing) + " 2");
  ASSERT_EQ(boxTexts(), std::vector<std::string>{"Database file on command line or in kesp.ini invalid"});
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].title, "Select database");
  EXPECT_EQ(myBoxes.prompts[0].defaultExtension, "ke2");
  EXPECT_EQ(myBoxes.prompts[0].filter, "VANDREL HULL DB (*.ke2)|*.ke2|");
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, missing.string());
  // Looking for the database must not create an empty one at the path given.
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(Kespin::state().DatabasePath, database().string());
  // The item 2 asked for belonged to the refused path, so it is not carried over to the database
  // chosen in the prompt.
  EXPECT_EQ(Kespin::state().ItemNumber, 0) << "no settings' database: a new section";
}

TEST_F(TheMainStart, NoUsableChoiceEndsTheProgram)
{
  // An empty optional answers the prompt as cancelled.
  myBoxes.files = {std::nullopt};
  // Start is called directly because it returns false here and leaves no main window to refer to.
  EXPECT_FALSE(TheMain::Start(""));
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Database file on command line or in kesp.ini invalid"});
  EXPECT_TRUE(endedWith(1));
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
}

TEST_F(TheMainStart, AChosenFileThatIsNoDatabaseIsRefusedAgain)
{
  const std::filesystem::path text = work() / "notes.ke2";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // start reads it.
  std::ofstream(text) << "not a database\r\n";
  // The answers are used in order: the first prompt gets the text file, which is refused, and the
  // second gets the real database.
  myBoxes.files = {text.string(), database().string()};
  start(quoted(work() / "missing.ke2"));
  // The file chosen is named with the reason it is refused.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Database file on command line or in kesp.ini invalid",
                                                  "Database file on command line or in kesp.ini invalid\nFile \"" + text.string() +
                                                      "\", line 1: this is no database: its first line is \"not a database\" "
                                                      "where \"------------------ KESPWIN ------------------\" belongs"}));
  EXPECT_EQ(myBoxes.prompts.size(), 2u);
  // The second prompt proposes the file just refused, no longer the path from the command line.
  EXPECT_EQ(myBoxes.prompts[1].proposedPath, text.string());
  EXPECT_EQ(Kespin::state().DatabasePath, database().string());
}

TEST_F(TheMainStart, AnExistingFileOfAnotherKindIsRefusedWithItsItem)
{
  // A good database in the settings does not stand in for a refused one on the command line: the
  // prompt still appears, and cancelling it ends the program with code 1.
  writeSetting("Current_DB", database().string());
  const std::filesystem::path other = work() / "ship.bsd";
  std::ofstream(other) << "basic ship data\r\n";
  myBoxes.files = {std::nullopt};
  EXPECT_FALSE(TheMain::Start(quoted(other) + " 2"));
  // The box names the file refused and why.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Database file on command line or in kesp.ini invalid\nFile \"" + other.string() +
                                                 "\", line 1: this is no database: its first line is \"basic ship data\" "
                                                 "where \"------------------ KESPWIN ------------------\" belongs"});
  EXPECT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(ScratchDir::read(other), "basic ship data\r\n");
  EXPECT_TRUE(endedWith(1));
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
}

TEST_F(TheMainStart, BakFileLeavesAnOldCopyBesideTheDatabase)
{
  writeSetting("BAKFile", "1");
  start(quoted(database()) + " 1");
  // The copy takes the database's name with the extension replaced: bulk_carrier.ke2 gives
  // bulk_carrier.old.
  const std::filesystem::path old = work() / "bulk_carrier.old";
  ASSERT_TRUE(std::filesystem::exists(old));
  EXPECT_EQ(fileText(old), fileText(database()));
}

TEST_F(TheMainStart, DebugSwitchShowsTheFolderBoxAndThePrintResStrings)
{
  FM_Main& window = start("/d " + quoted(database()) + " 1");
  ASSERT_FALSE(myBoxes.messages.empty());
  // Only the beginning is compared, as the folder that follows depends on where the test runs.
  EXPECT_EQ(myBoxes.messages[0].text.rfind("Debug : change dir to exe dir : ", 0), 0u);
  EXPECT_TRUE(Kespin::state().DebugMode);
  EXPECT_TRUE(SuiteProgram::state().DebugMode);
  EXPECT_TRUE(window.ME_FilePrintRES->isVisible());
  EXPECT_FALSE(SuiteProgram::state().SplashShown);
}

TEST_F(TheMainStart, WithoutDebugThePrintResStringsIsHidden)
{
  FM_Main& window = startOnItem(1);
  EXPECT_FALSE(window.ME_FilePrintRES->isVisible());
  EXPECT_FALSE(window.ME_Sep5->isVisible());
}

TEST_F(TheMainStart, AnItemTheReaderRefusesIsShownAndANewSectionFollows)
{
  // Item 2's first line of numbers (after its name) made unreadable.
  std::string text = fileText(database());
  // Finds the header of the section numbered 2; the searches after it begin there, so item 1 stays
  // intact.
  const std::size_t second = text.find("------------------ SECTION ------------------\r\n*\r\n 2 ");
  ASSERT_NE(second, std::string::npos);
  std::size_t at = text.find("------------------ MAIN", second);
  ASSERT_NE(at, std::string::npos);
  int dataLines = 0;
  // Steps from line start to line start, passing over those beginning with '*'. The first data
  // line is the name, so the loop stops with at on the second, the numbers.
  for (at = text.find("\r\n", at) + 2; at < text.size(); at = text.find("\r\n", at) + 2)
    if (text[at] != '*' && ++dataLines == 2)
      break;
  // Two characters replace two, so the line lengths and everything after them stay as they were.
  text.replace(at, 2, "x!");
  // Binary mode keeps the "\r\n" line ends exactly as they were read.
  std::ofstream(database(), std::ios::binary) << text;
  const std::string before = fileText(database());
  startOnItem(2);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_NE(myBoxes.messages[0].text.find("bulk_carrier.ke2"), std::string::npos) << myBoxes.messages[0].text;
  EXPECT_EQ(Kespin::state().ItemNumber, 0);
  EXPECT_EQ(Kespin::state().Section.NPanels, 0);
  EXPECT_EQ(fileText(database()), before);
}

TEST_F(TheMainStart, ShipDataWithANumberTooLongForAnyDoubleAreNamedAndTheStartGoesOn)
{
  // A field of 1,200 digits in the basic ship data: the reader's error,
  // with the file and the line, not an escaped "Overflow" that ends the
  // program; the section is edited all the same and the file is left alone.
  std::string text = fileText(database());
  // The 8 characters replaced are "14.2", the tab and "7.2"; the tab after them stays, so the long
  // number is still one field. A double ends near 1.8e308, far below 1,200 digits.
  text.replace(text.find("14.2\t7.2\t"), 8, "14.2\t" + std::string(1200, '9'));
  std::ofstream(database(), std::ios::binary) << text;
  startOnItem(1);
  // One message: the reader's error and that the program goes on without
  // ship data; nothing after it about the materials those data would hold.
  ASSERT_EQ(myBoxes.messages.size(), 1u) << myBoxes.messages.back().text;
  const std::string& box = myBoxes.messages[0].text;
  EXPECT_NE(box.find("File \"" + database().string() + "\", line 21: "), std::string::npos) << box;
  EXPECT_NE(box.find("is too large"), std::string::npos) << box;
  EXPECT_NE(box.find("The program goes on without ship data until they are mended (Basic Data in the shell)"), std::string::npos)
      << box;
  // Unlike an unreadable item, unreadable ship data do not cost the item: it is opened with its
  // panels.
  EXPECT_EQ(Kespin::state().ItemNumber, 1);
  EXPECT_GT(Kespin::state().Section.NPanels, 0);
  EXPECT_EQ(fileText(database()), text);
}

TEST_F(TheMainStart, ShutDownWritesTheSettingsBackAndEndsTheProgram)
{
  // The setting starts out naming another file, so finding the opened database there afterwards
  // proves that ShutDown wrote it.
  writeSetting("Current_DB", (work() / "elsewhere.ke2").string());
  startOnItem(1);
  TheMain::ShutDown();
  EXPECT_EQ(setting("Current_DB"), database().string());
  EXPECT_TRUE(endedWith(0));
  // The end also empties the section held in memory.
  EXPECT_EQ(Kespin::state().Section.NPanels, 0);
}

TEST_F(TheMainStart, TheHostedModeKeepsTheSettingsDatabase)
{
  const std::string kept = (work() / "elsewhere.ke2").string();
  writeSetting("Current_DB", kept);
  // Same steps as the test above but for /V, under which ShutDown leaves Current_DB alone.
  start("/V " + quoted(database()) + " 1");
  TheMain::ShutDown();
  EXPECT_EQ(setting("Current_DB"), kept);
}
} // namespace
