// The start of the bulkhead calculation program: its command line, the
// refusal of "/KVB", the libraries it checks, the database and item it
// settles on, its defaults and the windows it opens, ending in the run
// dialog.

#include "BhaProgram.h"
#include "FM_BhaGraph.h"
#include "FM_Main.h"
#include "FM_SelSec.h"
#include "Outils.h"
#include "SeptruleMainTest.h"
#include "TheMain.h"
#include "ZqToolbar.h"

#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <sstream>

using namespace Septrule;
namespace fs = std::filesystem;

// Each row pairs one raw command line with the fields ParseCommandLine must give for it, and the
// line itself is printed on a failure so the row can be found.
TEST(SeptruleCommandLine, SwitchesPathAndItem)
{
  struct Case
  {
    std::string line;
    bool v, kvb, debug, military;
    std::string database, item;
  };
  // The path is the quoted part, in double or single quotes, and comes back without its quotes. In
  // the "/Vx" row the rejected switch stays an ordinary word and, coming first, becomes the item
  // text, so the later 4 is not used.
  const Case cases[] = {
      // As the shell writes it.
      {"/d /mil \"/data/ship one.ke2\" 4", false, false, true, true, "/data/ship one.ke2", "4"},
      {"\"/data/ship.ke2\" 4", false, false, false, false, "/data/ship.ke2", "4"},
      {"/KVB \"/data/ship.ke2\" 4", false, true, false, false, "/data/ship.ke2", "4"},
      // "/V" and "/KVB" anywhere, in any case.
      {"\"/data/ship.ke2\" 4 /v", true, false, false, false, "/data/ship.ke2", "4"},
      {"/d /kvb \"/data/ship.ke2\" 2", false, true, true, false, "/data/ship.ke2", "2"},
      {"/V /Kvb", true, true, false, false, "", ""},
      // A switch followed by a further letter is no switch.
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

// Rounding comes with a range: 2.6 gives 3 and 2.4 gives 2, while 32767 is still accepted and
// 99999 falls to 0. Negative, empty and non-numeric texts also give 0, which the start treats as
// no item named.
TEST(SeptruleCommandLine, ItemNumberIsRoundedToTheNearest)
{
  const std::pair<std::string, int> cases[] = {{"4", 4}, {"2.6", 3}, {"2.4", 2},   {"", 0},         {"two", 0},
                                               {"0", 0}, {"-2", 0},  {"99999", 0}, {"32767", 32767}};
  for (const auto& [text, item] : cases)
    EXPECT_EQ(TheMain::ItemNumber(text), item) << text;
}

// The labels are compared as a whole list, so adding, dropping or reordering a library fails here.
TEST(SeptruleCommandLine, LibrariesAreCheckedInOrder)
{
  const std::vector<Mgeneral::VersionCheck> checks = TheMain::VersionChecks();
  std::vector<std::string> labels;
  for (const Mgeneral::VersionCheck& check : checks)
    labels.push_back(check.Label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"GrKesp Data", "GrKesp Bulkhead Data", "GrKesp Bulkhead Result", "ZqUtil32", "BsdKesp", "Beam"}));
  // Exact versions for the data records, at least for the libraries.
  const std::pair<float, bool> wanted[] = {{2.002f, false}, {0.443f, false}, {0.006f, false}, {3.73f, true}, {5.0f, true}, {0.4f, true}};
  // The wanted pairs match the labels above by index, so a change to one list needs the same
  // change in the other.
  for (std::size_t i = 0; i < checks.size(); ++i) {
    EXPECT_FLOAT_EQ(checks[i].Expected, wanted[i].first) << checks[i].Label;
    EXPECT_EQ(checks[i].AtLeast, wanted[i].second) << checks[i].Label;
    // This runs the real Version() of each library: the first three must equal the expected
    // number, the last three may be newer.
    EXPECT_TRUE(checks[i].AtLeast ? checks[i].Version() >= checks[i].Expected : checks[i].Version() == checks[i].Expected)
        << checks[i].Label << " as built";
  }
}

using SeptruleStart = SeptruleMainTest;

// The switch is tried first, after another switch, and last in mixed case, because its place on
// the line must not matter.
TEST_F(SeptruleStart, KvbIsRefusedBeforeAnyWindow)
{
  for (const std::string& line :
       {"/KVB " + quoted(database()) + " 4", "/d /kvb " + quoted(database()) + " 4", quoted(database()) + " 4 /Kvb"}) {
    // The recorded boxes outlive one pass of the loop; without clearing them the second line would
    // find two messages and fail the count of one.
    myBoxes.messages.clear();
    EXPECT_FALSE(TheMain::Start(line)) << line;
    ASSERT_EQ(myBoxes.messages.size(), 1u) << line;
    const WinPrompts::Message& box = myBoxes.messages[0];
    EXPECT_EQ(box.text, "Execution Error : \rThis program cannot perform KVB calculation \r");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.buttons, WinPrompts::Buttons::OKCancel);
    EXPECT_EQ(box.icon, WinPrompts::Icon::Exclamation);
    EXPECT_EQ(TheMain::mainWindow(), nullptr) << line;
    // An empty database path shows that the refusal comes before the start takes one from the
    // settings or the command line.
    EXPECT_TRUE(BhaProgram::state().Config.CurrentDb.empty()) << "no settings read";
    EXPECT_EQ(runDialogs(), 0);
  }
}

TEST_F(SeptruleStart, TheShellsCommandLineShowsTheArrangementAndTheRunDialog)
{
  // The shell hands the program its arguments unquoted, one by one.
  const std::string path = database().string();
  // The first element stands for the program name, and the path element points into the string
  // above, which must therefore live until the arguments have been joined into one line.
  const char* const argv[] = {"Septrule", "/mil", path.c_str(), "4"};
  // Starts as true so that the check for false further down also fails if the hook is never
  // called.
  bool busyAtRun = true;
  myRun = [&busyAtRun] { busyAtRun = BhaProgram::busy(); };
  FM_Main& window = start(Outils::CommandLineFromArguments(4, argv));

  const SuiteProgram::State& suite = SuiteProgram::state();
  EXPECT_EQ(suite.Title, std::string(TheMain::ProgramTitle) + " MIL");
  EXPECT_TRUE(suite.MilitaryMode);
  EXPECT_TRUE(suite.BulkheadCalculation) << "the shared modules in this program's versions";
  // A find from the end limited to position 0 is a test for a prefix: the window title may go on
  // after the program title.
  EXPECT_EQ(window.windowTitle().toStdString().rfind(suite.Title, 0), 0u) << window.windowTitle().toStdString();

  const BhaProgram::State& state = BhaProgram::state();
  EXPECT_EQ(state.Config.CurrentDb, path);
  EXPECT_EQ(state.Config.ItemNumber, 4);
  EXPECT_EQ(state.Bha.Name, "Bulkhead from Frame 129, hold No.5");
  // The defaults: plating and stiffeners to compute, axes and stools
  // drawn, the normal pointer, the drawing margin.
  const BhaRunOptions& run = program().Results.Run;
  EXPECT_TRUE(run.Compute[1] && run.Compute[2]);
  EXPECT_FALSE(run.Compute[3]);
  EXPECT_EQ(state.View.BhaExtraFlags, 33);
  EXPECT_EQ(BhaProgram::mouseMode(), 5);
  EXPECT_EQ(state.View.Sizes.UnitsPerMetre, 200);

  // The main window with the drawing and the chooser, no Open, the run
  // dialog once with the program no longer busy.
  EXPECT_TRUE(window.isVisible());
  // This one stops the test on failure, because the next line uses the pointer.
  ASSERT_NE(BhaProgramControls::windows().graph, nullptr);
  EXPECT_TRUE(BhaProgramControls::windows().graph->isVisible());
  // Item 4 was named on the command line, so the chooser must not have opened.
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "FM_SelSec"), 0);
  EXPECT_EQ(runDialogs(), 1);
  EXPECT_FALSE(busyAtRun);
  EXPECT_TRUE(window.SS_Run->BtnValue(0));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(myBoxes.messages.empty()) << myBoxes.messages.front().text;
  EXPECT_FALSE(ended());
}

// With an empty command line the database comes from Current_DB in the settings, and the item from
// the chooser, which is answered here by a click.
TEST_F(SeptruleStart, WithoutAnItemTheUserOpensOneThenTheRunDialog)
{
  // The settings must be written before the start, which reads them.
  WinProfile::WritePrivateProfileString("Config", "Current_DB", database().string(), TheMain::SettingsFile);
  WinProfile::WritePrivateProfileString("Config", "BAKFile", "1", TheMain::SettingsFile);
  // With -1 as its first value, the comparison with 0 below fails both when the chooser never
  // opened and when it opened after the run dialog.
  int runsAtOpen = -1;
  myAnswerModal = [&](QDialog& dialog) {
    // The same handler answers every modal dialog, so the run dialog has to be let through before
    // the cast to the chooser is asserted.
    if (dialog.objectName() == "FM_Prerun")
      return; // closed without a run
    auto* chooser = dynamic_cast<FM_SelSec*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    runsAtOpen = runDialogs();
    EXPECT_EQ(chooser->windowTitle(), "Open section...");
    ASSERT_EQ(chooser->LI_Sections->count(), 1) << "the arrangements only";
    // The row is selected first because Ok acts on the current row.
    chooser->LI_Sections->setCurrentRow(0);
    chooser->BT_Ok->click();
  };
  start("");
  EXPECT_EQ(runsAtOpen, 0) << "Open comes before the run dialog";
  EXPECT_EQ(runDialogs(), 1);
  EXPECT_EQ(BhaProgram::state().Config.CurrentDb, database().string());
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, 4);
  EXPECT_EQ(BhaProgram::state().Bha.Name, "Bulkhead from Frame 129, hold No.5");
  fs::path old = database();
  // Only the extension is replaced: the copy is expected in the same folder under the same base
  // name.
  old.replace_extension(".old");
  EXPECT_TRUE(fs::exists(old)) << "BAKFile set: the \".old\" copy";
}

// A missing item does not end the start: after the message and a cancelled chooser the item number
// is 0 and the run dialog still opens once.
TEST_F(SeptruleStart, AnItemNotInTheFileIsToldAndOpenIsOffered)
{
  fs::path old = database();
  old.replace_extension(".old");
  // Only the chooser is cancelled; other dialogs, the run dialog among them, pass through
  // unanswered.
  myAnswerModal = [](QDialog& dialog) {
    if (auto* chooser = dynamic_cast<FM_SelSec*>(&dialog))
      chooser->BT_Cancel->click();
  };
  startOnItem(9);
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_NE(myBoxes.messages[0].text.find("Can not find BHA 9"), std::string::npos) << myBoxes.messages[0].text;
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, 0);
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "FM_SelSec"), 1) << "as if no item had been named";
  EXPECT_EQ(runDialogs(), 1);
  EXPECT_FALSE(fs::exists(old)) << "BAKFile 0: no copy";
}

// Two refusals lead to two prompts: the first for the missing file named in the settings, the
// second for the text file chosen at the first prompt. The real database, chosen next, ends the
// loop.
TEST_F(SeptruleStart, AChosenFileThatIsNoDatabaseIsRefusedAndAskedAgain)
{
  // Not a database: a text file without the database header.
  const fs::path notes = work() / "notes.ke2";
  std::ofstream(notes) << "Some notes\r\n";
  WinProfile::WritePrivateProfileString("Config", "Current_DB", (work() / "none.ke2").string(), TheMain::SettingsFile);
  // The prompts are answered from this list in order, so the bad file must stand before the good
  // one.
  myBoxes.files = {notes.string(), database().string()};
  start("");
  ASSERT_EQ(myBoxes.prompts.size(), 2u) << "asked again after a file that is no database";
  EXPECT_EQ(myBoxes.prompts[0].title, "Select database");
  const std::vector<std::string> texts = boxTexts();
  // The message is matched by its beginning because the box for the chosen text file carries a
  // further line with the reason.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.rfind("Database file on command line or in kesp.ini invalid", 0) == 0; }),
            2);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
    return t.find("File \"" + notes.string() + "\", line 1: this is no database") != std::string::npos;
  })) << "the file chosen is named with the reason";
  EXPECT_EQ(BhaProgram::state().Config.CurrentDb, database().string());
}

// No file is queued for the prompt, which therefore counts as cancelled. The start then returns
// false, opens no main window and marks the program as ended.
TEST_F(SeptruleStart, NoDatabaseChosenEndsTheProgram)
{
  WinProfile::WritePrivateProfileString("Config", "Current_DB", (work() / "none.ke2").string(), TheMain::SettingsFile);
  EXPECT_FALSE(TheMain::Start("")) << "the prompt was cancelled";
  ASSERT_FALSE(myBoxes.messages.empty());
  // The whole text is compared here: a file that does not exist adds no reason to the message.
  EXPECT_EQ(myBoxes.messages[0].text, "Database file on command line or in kesp.ini invalid");
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
  EXPECT_TRUE(ended());
  EXPECT_EQ(runDialogs(), 0);
}

// The debug message must be the first box, and the folder in it is the Kesp_Path setting as
// written, with its closing slash.
TEST_F(SeptruleStart, DebugMovesToTheProgramFolderFirst)
{
  WinProfile::WritePrivateProfileString("Config", "Kesp_Path", work().string() + "/", TheMain::SettingsFile);
  start("/d " + quoted(database()) + " 4");
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages[0].text, "Debug : change dir to exe dir : " + work().string() + "/");
  EXPECT_TRUE(SuiteProgram::state().DebugMode);
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, 4) << "the start goes on";
  EXPECT_EQ(runDialogs(), 1);
}
