// The start of the torsion program: its command line, the database it
// settles on (asked for again until a database is chosen), the model it
// reads or the new one it starts, and the sections computed for the window.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "FM_Main.h"
#include "Outils.h"
#include "ScratchDir.h"
#include "TheMain.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>

using namespace Daririv;
namespace fs = std::filesystem;

TEST(DaririvCommandLine, SwitchesPathAndItem)
{
  struct Case
  {
    std::string line;
    bool v, kvb, debug, military;
    std::string database, item;
  };
  const Case cases[] = {
      {"/d /mil \"/data/ship one.ke2\" 3", false, false, true, true, "/data/ship one.ke2", "3"},
      {"/mil /KVB \"/data/ship.ke2\" 3", false, true, false, true, "/data/ship.ke2", "3"},
      {"\"/data/ship.ke2\" 3 /v", true, false, false, false, "/data/ship.ke2", "3"},
      {"\"/data/ship.ke2\"", false, false, false, false, "/data/ship.ke2", ""},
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
  const std::pair<std::string, int> items[] = {{"3", 3}, {"2.6", 3}, {"2.4", 2}, {"", 0}, {"three", 0}, {"0", 0}, {"-2", 0}, {"99999", 0}};
  for (const auto& [text, item] : items)
    EXPECT_EQ(TheMain::ItemNumber(text), item) << text;
}

using DaririvStart = DaririvMainTest;

TEST_F(DaririvStart, TheShellsCommandLineOpensTheModelWithItsSectionsComputed)
{
  // The shell hands the program its arguments unquoted, one by one.
  const std::string path = database().string();
  const char* const argv[] = {"Daririv", path.c_str(), "3"};
  FM_Main& window = start(Outils::CommandLineFromArguments(3, argv));

  const ProgramState& state = program();
  EXPECT_EQ(state.DatabasePath, path);
  EXPECT_EQ(state.ItemNumber, 3);
  EXPECT_EQ(state.Model.Name, "Torsion model, holds No.4 and No.5");
  ASSERT_EQ(SuiteList::upperBound(state.Model.Holds), 2);
  EXPECT_TRUE(state.SectionsComputed);
  for (std::size_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(state.Model.Holds[i].SectionLoaded, SuiteTrue) << i;
    EXPECT_EQ(state.Model.Holds[i].Section.Main.ID, state.Model.Holds[i].SectionID) << i;
  }
  EXPECT_GT(state.Model.CwRule, 0.0f);
  EXPECT_GT(state.Bsd.Sd[24], 0.0f) << "Young's modulus of the hull material";
  EXPECT_FALSE(state.ResultsUnsaved);
  EXPECT_TRUE(state.UndoText.empty());

  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  EXPECT_EQ(window.CB_Error->count(), 0) << window.CB_Error->itemText(0).toStdString();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "VANDREL HULL Daririv - Torsion model, holds No.4 and No.5 - Vandrel Trader");
  EXPECT_TRUE(window.SS_Objects->isEnabled());
  EXPECT_TRUE(window.SS_Objects->BtnEnabled(0)) << "Run calculation";
  EXPECT_EQ(window.SS_Objects->BtnCaption(0), "Run calculation");
  EXPECT_FALSE(ended());
  EXPECT_TRUE(myModals.empty());
}

TEST_F(DaririvStart, NoModelReadGivesANewModel)
{
  const struct
  {
    const char* what;
    std::string item;
    std::vector<std::string> boxes;
  } cases[] = {
      {"item 0", "0", {}},
      {"no item", "", {}},
      {"an item beyond the file", "9", {"Can not find Daririv 9 in file '" + database().string() + "'"}},
      {"a section item", "1", {"Can not find Daririv 1 in file '" + database().string() + "'"}},
  };
  for (const auto& c : cases) {
    restart();
    FM_Main& window = start(quoted(database()) + " " + c.item);
    const ProgramState& state = program();
    EXPECT_EQ(state.ItemNumber, 0) << c.what;
    EXPECT_EQ(state.Model.Name, "New Model for torsion") << c.what;
    EXPECT_FALSE(state.Model.ID.empty()) << c.what;
    EXPECT_TRUE(state.Model.Holds.empty()) << c.what;
    EXPECT_EQ(SuiteList::upperBound(state.Model.DatabaseSections), 2) << c.what << ": the database's sections offered";
    EXPECT_TRUE(state.SectionsComputed) << c.what;
    EXPECT_EQ(boxTexts(), c.boxes) << c.what;
    EXPECT_FALSE(window.SS_Objects->BtnEnabled(0)) << c.what << ": nothing to calculate";
    EXPECT_EQ(window.windowTitle().toStdString(), "VANDREL HULL Daririv - New Model for torsion - Vandrel Trader") << c.what;
  }
}

TEST_F(DaririvStart, AModelThatDoesNotReadIsNamedByFileAndLineAndANewModelStarts)
{
  // The hold line of the example's model broken.
  std::ifstream in(database(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::size_t at = text.find(" 66.92 \t 94.64 ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 7, " 6x6.92");
  std::ofstream(database(), std::ios::binary) << text;

  startOnItem(3);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  const std::string& box = myBoxes.messages[0].text;
  EXPECT_NE(box.find(database().string()), std::string::npos) << box;
  EXPECT_NE(box.find("line"), std::string::npos) << box;
  EXPECT_EQ(program().ItemNumber, 0);
  EXPECT_EQ(program().Model.Name, "New Model for torsion");
}

TEST_F(DaririvStart, ADatabaseIsAskedForUntilOneIsChosen)
{
  const fs::path notDatabase = work() / "notes.ke2";
  std::ofstream(notDatabase) << "not a database\n";
  myBoxes.files = {notDatabase.string(), database().string()};
  start(quoted(work() / "missing.ke2") + " 3");

  // The foreign file is named with its line and the reason; the program
  // goes on only with the database chosen after it.
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Database file on command line or in kesp.ini invalid",
                                                  "Database file on command line or in kesp.ini invalid\nFile \"" +
                                                      notDatabase.string() +
                                                      "\", line 1: this is no database: its first line is \"not a database\" "
                                                      "where \"------------------ KESPWIN ------------------\" belongs"}));
  ASSERT_EQ(myBoxes.prompts.size(), 2u);
  EXPECT_EQ(myBoxes.prompts[0].title, "Select database");
  EXPECT_EQ(myBoxes.prompts[0].defaultExtension, "ke2");
  EXPECT_EQ(myBoxes.prompts[1].proposedPath, notDatabase.string()) << "the prompt starts again at the file refused";
  EXPECT_EQ(program().DatabasePath, database().string());
  EXPECT_EQ(program().ItemNumber, 3);
  EXPECT_EQ(program().Model.Name, "Torsion model, holds No.4 and No.5");
}

// Refused files picked one after the other in the start's file question:
// each box names the file and the reason, the program never works on one of
// them and none of them is written; a sound database picked next opens, a
// Cancel instead ends the program.
TEST_F(DaririvStart, EveryRefusedFilePickedIsNamedWithItsReasonUntilASoundOneOrCancel)
{
  const std::string marker = "------------------ KESPWIN ------------------";
  struct Refused
  {
    const char* name;
    std::string bytes;
    const char* reason; // a part of the box's text after the file's name
  };
  const Refused refused[] = {
      {"header.ke2", marker + "\r\n", "no basic ship data"},
      {"notes.ke2", "not a database\r\n", "this is no database"},
      {"bom.ke2", "\xEF\xBB\xBF" + marker + "\r\n", "byte-order mark"},
  };
  std::vector<std::string> paths;
  for (const Refused& r : refused) {
    paths.push_back((work() / r.name).string());
    std::ofstream(paths.back(), std::ios::binary) << r.bytes;
  }
  const auto untouched = [&] {
    for (std::size_t i = 0; i < paths.size(); ++i)
      EXPECT_EQ(ScratchDir::read(paths[i]), refused[i].bytes) << paths[i];
    EXPECT_FALSE(fs::exists(paths[0] + ".old"));
  };

  for (const bool sound : {true, false}) {
    restart();
    myBoxes.prompts.clear();
    // Started on the first refused file; the others picked in turn, then a
    // sound database or Cancel.
    myBoxes.files = {paths[1], paths[2], paths[0]};
    myBoxes.files.push_back(sound ? std::optional<std::string>(database().string()) : std::nullopt);
    const bool started = TheMain::Start(quoted(paths[0]) + " 3");
    EXPECT_EQ(started, sound);
    const std::vector<std::string> boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 4u) << sound;
    const std::size_t order[] = {0, 1, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) {
      const Refused& r = refused[order[i]];
      EXPECT_EQ(boxes[i].rfind("Database file on command line or in kesp.ini invalid\nFile \"" + paths[order[i]] + "\", line ", 0), 0u)
          << boxes[i];
      EXPECT_NE(boxes[i].find(r.reason), std::string::npos) << boxes[i];
    }
    EXPECT_EQ(myBoxes.prompts.size(), 4u);
    EXPECT_TRUE(myBoxes.files.empty());
    untouched();
    if (sound) {
      ASSERT_NE(TheMain::mainWindow(), nullptr);
      EXPECT_EQ(program().DatabasePath, database().string());
      EXPECT_EQ(program().Model.Name, "Torsion model, holds No.4 and No.5");
    } else {
      EXPECT_TRUE(ended());
      EXPECT_EQ(TheMain::mainWindow(), nullptr);
    }
  }
}

TEST_F(DaririvStart, ACancelledDatabasePromptEndsTheProgram)
{
  myBoxes.files = {std::nullopt};
  EXPECT_FALSE(TheMain::Start(quoted(work() / "missing.ke2") + " 3"));
  EXPECT_TRUE(ended());
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Database file on command line or in kesp.ini invalid"});

  // The program's whole run: the event loop never entered, the status 1.
  restart();
  myBoxes.files = {std::nullopt};
  EXPECT_EQ(TheMain::Run(quoted(work() / "missing.ke2") + " 3"), 1);
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
}

TEST_F(DaririvStart, TheRunLivesInItsWindowUntilQuitAndThenEndsWell)
{
  // Quit chosen once the event loop runs (the start's own event processing
  // passes it by): an unchanged model asks nothing.
  bool shownAtQuit = false;
  QTimer quit;
  QObject::connect(&quit, &QTimer::timeout, [&] {
    if (QThread::currentThread()->loopLevel() == 0 || !TheMain::mainWindow())
      return;
    quit.stop();
    shownAtQuit = TheMain::mainWindow()->isVisible();
    TheMain::mainWindow()->ME_Quit->trigger();
  });
  quit.start(0);
  // A loop that would not end fails the test rather than hang it.
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(99); });
  stuck.start(20000);

  EXPECT_EQ(TheMain::Run(quoted(database()) + " 3"), 0);
  EXPECT_TRUE(shownAtQuit);
  EXPECT_TRUE(myModals.empty());
  EXPECT_EQ(TheMain::mainWindow(), nullptr) << "the windows closed at the end";
  EXPECT_FALSE(ended()) << "the end forgotten for the next start";
}

TEST_F(DaririvStart, SwitchesMarkTheTitleAndTheModes)
{
  FM_Main& window = start("/mil /KVB " + quoted(database()) + " 3");
  const SuiteProgram::State& suite = SuiteProgram::state();
  EXPECT_EQ(suite.Title, "VANDREL HULL Daririv KVB MIL");
  EXPECT_TRUE(suite.MilitaryMode);
  EXPECT_TRUE(suite.KvbMode);
  EXPECT_FALSE(suite.DebugMode);
  EXPECT_EQ(window.windowTitle().toStdString(), "VANDREL HULL Daririv KVB MIL - Torsion model, holds No.4 and No.5 - Vandrel Trader");
  EXPECT_EQ(program().ItemNumber, 3) << "\"/KVB\" is no refusal here";
}

TEST_F(DaririvStart, DebugModeWithoutAModelOffersTheModelsOfTheDatabase)
{
  myAnswerModal = [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Open Daririv Model");
    dialog.reject();
  };
  start("/d " + quoted(database()) + " 0");
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_SelSec"});
  EXPECT_EQ(program().Model.Name, "New Model for torsion") << "the choice cancelled";
}

TEST_F(DaririvStart, TheBackupSettingKeepsACopyOfTheDatabaseAtStart)
{
  const fs::path copy = work() / "bulk_carrier.old";
  startOnItem(3);
  EXPECT_FALSE(fs::exists(copy)) << "BAKFile 0";

  restart();
  WinProfile::WritePrivateProfileString("Config", "BAKFile", "1", TheMain::SettingsFile);
  startOnItem(3);
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(ScratchDir::read(copy), ScratchDir::read(database()));
}

// Started on a path relative to the folder it is started in, or through a
// link (to the database, or to its folder): the program works on that
// database and its model, asking for none, as every program of the suite
// does. It moves to its working folder only after it has taken the path.
TEST_F(DaririvStart, ARelativePathOrALinkNamesTheDatabase)
{
  const fs::path base = myScratch.path();
  fs::create_symlink(database(), base / "ship link.ke2");
  fs::create_directory_symlink(work(), base / "linked work");
  const std::pair<std::string, fs::path> cases[] = {
      {"\"work dir/bulk_carrier.ke2\" 3", database()},
      {"\"./work dir/../work dir/bulk_carrier.ke2\" 3", database()},
      {"\"ship link.ke2\" 3", base / "ship link.ke2"},
      {"\"linked work/bulk_carrier.ke2\" 3", base / "linked work" / "bulk_carrier.ke2"},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    restart();
    myBoxes.prompts.clear();
    fs::current_path(base);
    start(line);
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    EXPECT_TRUE(myBoxes.prompts.empty()) << "no database asked for";
    EXPECT_EQ(program().DatabasePath, expected.string());
    EXPECT_EQ(program().ItemNumber, 3);
    EXPECT_EQ(program().Model.Name, "Torsion model, holds No.4 and No.5");
    EXPECT_EQ(fs::current_path(), work()) << "then in its working folder";
  }
}
