// The commands on the database and its items: new, open, save as, the
// import of basic ship data, copy and removal of an item, about.

#include "BsdRecord.h"
#include "FIke2.h"
#include "FM_Inport.h"
#include "FiBSD2000.h"
#include "KespFile.h"
#include "MKespShellDatabase.h"
#include "Outils.h"
#include "ShellTest.h"

#include <QLabel>
#include <fstream>

namespace {
using DatabaseCommands = ShellTest;

TEST_F(DatabaseCommands, ANewDatabaseHasTheBasicShipDataOfItsNameAndCannotCreateYet)
{
  FM_Main& window = startOnExample();
  const std::filesystem::path made = work() / "longshipname.ke2";
  // The prompts are answered from lists filled beforehand, in the order the prompts come up. The
  // one name here serves the first New; the second New below finds none left, which counts as a
  // cancelled prompt.
  myBoxes.files = {made.string()};
  trigger(window, "ME_FileNew");
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].title, "New database");
  EXPECT_EQ(myBoxes.prompts[0].filter, "VANDREL HULL DB (*.ke2)|*.ke2|");
  EXPECT_EQ(myBoxes.prompts[0].flags, WinPrompts::PromptToSave);
  EXPECT_EQ(KespShell::state().Config.CurrentDb, made.string());
  // The record is read back from the file just made, so the check covers what was written and not
  // what the shell holds in memory.
  BsdRecord written;
  FiBSD2000::ReadBsdFromDatabase(made.string(), written);
  // The file's name without its extension, longshipname, is put in capitals and cut to its first 8
  // letters. The 22 blanks then fill the field: 8 + 22 = 30 characters.
  EXPECT_EQ(written.Ident[5], "LONGSHIP" + std::string(22, ' '));
  EXPECT_EQ(itemList(window).topLevelItemCount(), 0);
  // A new database holds no ship dimensions yet, so no item can be created or opened. The button
  // for the ship data stays enabled, as it is the way out of this state.
  EXPECT_FALSE(child<QAction>(window, "ME_New_Menu")->isEnabled()) << "the basic ship data are incomplete";
  EXPECT_FALSE(child<QPushButton>(window, "BT_Open")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(window, "BT_Bsd")->isEnabled());
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Basic Ship Data not set or incomplete...");
  EXPECT_EQ(child<QLabel>(window, "LB_X")->text(), "");
  // Cancelling changes nothing.
  trigger(window, "ME_FileNew");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, made.string());
}

// A new database is proposed in the current one's folder; without one, in
// the engineer's home; never where the shell happens to run.
TEST_F(DatabaseCommands, ANewDatabaseIsProposedBesideTheCurrentOneOrAtHome)
{
  // A home inside the scratch folder makes the expected path known and different from both the
  // work folder and the programs folder.
  const std::filesystem::path home = myScratch / "home";
  std::filesystem::create_directories(home);
  // getenv may return null, and a std::string must not be built from null, hence the test. The
  // value is copied here because setenv may invalidate the pointer.
  const std::string keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", home.c_str(), 1);
  // The working folder is set to one that must not be proposed, so a fallback on it would show in
  // the checks below.
  std::filesystem::current_path(programs());

  // No file name is queued, so the prompt is cancelled, but the path it proposed is still
  // recorded. Both starts rely on this.
  trigger(start(""), "ME_FileNew");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, "") << "started without a database";
  TheMain::End();
  // The working folder is set again so that the second start begins from the same place as the
  // first, whatever the first one did to it.
  std::filesystem::current_path(programs());
  trigger(startOnExample(), "ME_FileNew");
  ::setenv("HOME", keptHome.c_str(), 1);

  ASSERT_EQ(myBoxes.prompts.size(), 2u);
  // The proposal is a folder with a closing slash and no file name: the engineer types the name.
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, home.string() + "/");
  EXPECT_EQ(myBoxes.prompts[1].proposedPath, work().string() + "/");
}

TEST_F(DatabaseCommands, ANewDatabaseThatCouldNotBeWrittenIsNotTaken)
{
  FM_Main& window = startOnExample();
  // The parent folder does not exist, so the write must fail whatever rights the tests run with.
  myBoxes.files = {(work() / "no such folder" / "new.ke2").string()};
  trigger(window, "ME_FileNew");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string());
  // The ship data in memory must still be those of the old database. Had they been reset before
  // the write was known to succeed, the shell would show blank data beside the old database's
  // name.
  EXPECT_EQ(Outils::Trim(KespShell::state().Bsd.Ident[1]), "Vandrel Trader");
  EXPECT_EQ(itemList(window).topLevelItemCount(), 4);
  EXPECT_EQ(myBoxes.messages.size(), 1u) << "the failure is told";
}

TEST_F(DatabaseCommands, CopyProposesTheTrimmedNameAndAppendsTheCopy)
{
  std::string text = ScratchDir::read(database());
  // The name is 20 characters long, which is the count replaced. The first match is item 2; the
  // bulkhead, item 4, holds the same words in its name but comes later in the file. The padded
  // name is written before the shell starts, so the shell reads it from the file.
  text.replace(text.find("Frame 129, hold No.5"), 20, "  Frame 129, hold No.5  ");
  std::ofstream(database(), std::ios::binary) << text;
  FM_Main& window = startOnExample();
  selectItem(window, 2);
  // One answer for each round of the loop: a cancelled prompt, a name of blanks alone, and a real
  // name with blanks around it. The first two must copy nothing, the third is trimmed before it is
  // stored.
  myBoxes.typed = {std::nullopt, std::string("   "), std::string("  Copy of the midship  ")};
  for (int k = 0; k < 3; ++k)
    trigger(window, "ME_SectionCopy");
  ASSERT_EQ(myBoxes.textPrompts.size(), 3u);
  EXPECT_EQ(myBoxes.textPrompts[0].label, "Input the name of the copy");
  // The two blanks on either side of the stored name are gone from the proposal; otherwise they
  // would stand in the middle of the text, after "Copy of".
  EXPECT_EQ(myBoxes.textPrompts[0].text, "Copy of Frame 129, hold No.5");
  EXPECT_EQ(myBoxes.textPrompts[0].title, "VANDREL HULL");
  QTreeWidget& list = itemList(window);
  ASSERT_EQ(list.topLevelItemCount(), 5) << "cancel and a blank answer copy nothing";
  EXPECT_EQ(list.topLevelItem(4)->text(0), "Copy of the midship");
  // Column 2 holds the item's number with its leading blank. The copy goes to the end, so it takes
  // the number after the last one: 4 + 1 = 5.
  EXPECT_EQ(list.topLevelItem(4)->text(2), " 5");
  EXPECT_EQ(KespShell::state().CurrentItem, 2) << "the current item stays on the copied one";
  EXPECT_TRUE(std::filesystem::exists(work() / "bulk_carrier.bak"));
}

TEST_F(DatabaseCommands, RemovingItemTwoRenumbersTheLaterOnes)
{
  FM_Main& window = startOnExample();
  selectItem(window, 2);
  // The first question is answered No and the second Yes, so the same command is seen both to
  // leave the database alone and to act.
  myBoxes.answers = {WinPrompts::Answer::No, WinPrompts::Answer::Yes};
  trigger(window, "ME_SectionRemove");
  EXPECT_EQ(itemList(window).topLevelItemCount(), 4) << "No removes nothing";
  trigger(window, "ME_SectionRemove");
  ASSERT_EQ(myBoxes.messages.size(), 2u);
  EXPECT_EQ(myBoxes.messages[1].text, "Are you sure to remove Section 2 from " + database().string() + " ?");
  EXPECT_EQ(myBoxes.messages[1].buttons, WinPrompts::Buttons::YesNo);
  QTreeWidget& list = itemList(window);
  ASSERT_EQ(list.topLevelItemCount(), 3);
  // The order is kept and the numbers close up: item 1 stays, the torsion model goes from 3 to 2
  // and the bulkhead from 4 to 3. Column 3 holds the kind and column 2 the number.
  EXPECT_EQ(list.topLevelItem(0)->text(0), "Midship section fr. 129, hold No.5");
  EXPECT_EQ(list.topLevelItem(1)->text(3), "Daririv");
  EXPECT_EQ(list.topLevelItem(1)->text(2), " 2");
  EXPECT_EQ(list.topLevelItem(2)->text(3), "Bulkhead");
  EXPECT_EQ(list.topLevelItem(2)->text(2), " 3");
  // Counted in the file itself, since the list could be right while the database was not.
  EXPECT_EQ(FIke2::CountItems(database().string()), 3);
}

TEST_F(DatabaseCommands, RemovingTheLastItemLeavesNoCommandOnAnItemThatIsGone)
{
  FM_Main& window = startOnExample();
  selectItem(window, 4);
  myBoxes.answers = {WinPrompts::Answer::Yes};
  window.ME_SectionRemove_Click();
  EXPECT_EQ(myBoxes.messages[0].text, "Are you sure to remove Bulkhead 4 from " + database().string() + " ?");
  // Number 4 no longer exists once the last of four items is gone, so the current item falls back
  // to the new last one, 3. A command on an item would otherwise act on a number outside the
  // database.
  EXPECT_EQ(KespShell::state().CurrentItem, 3);
}

TEST_F(DatabaseCommands, SaveAsProposesTheFirstFreeNumberedName)
{
  const std::filesystem::path ship = work() / "ship.ke2";
  std::filesystem::copy_file(database(), ship);
  // The content is no database, and need not be: a name is taken as soon as a file bears it. With
  // "ship" and "ship 2" both present, the first free name is "ship 3".
  std::ofstream(work() / "ship 2.ke2") << "taken";
  FM_Main& window = start(quoted(ship));
  const std::filesystem::path target = work() / "renamed.ke2";
  myBoxes.files = {target.string()};
  trigger(window, "ME_FileSaveAs");
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, "ship 3.ke2");
  EXPECT_EQ(myBoxes.prompts[0].title, "Save database as");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, target.string());
  // The copy must match the source byte for byte, and the source is still there to compare with:
  // saving under a new name leaves the old file in place.
  EXPECT_EQ(ScratchDir::read(target), ScratchDir::read(ship));
  EXPECT_EQ(itemList(window).topLevelItemCount(), 4);
}

TEST_F(DatabaseCommands, SaveAsThatCannotWriteKeepsTheDatabase)
{
  FM_Main& window = startOnExample();
  const std::string target = (work() / "no such folder" / "copy.ke2").string();
  myBoxes.files = {target};
  trigger(window, "ME_FileSaveAs");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string());
  // The whole list of boxes is compared, so this also proves that the failure is told once and
  // that nothing else is said.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"The database " + database().string() + " could not be copied to " + target});
}

TEST_F(DatabaseCommands, ImportOfBasicShipDataFromAStandaloneFileAndFromADatabase)
{
  FM_Main& window = startOnExample();
  // A copy of the current data with another name: the rest stays complete, so the two later
  // imports still meet complete ship data and ask before erasing them.
  BsdRecord other = KespShell::state().Bsd;
  other.Ident[1] = "Standalone Trader";
  const std::string standalone = (work() / "trader.bsd").string();
  FiBSD2000::SaveBsdFile(standalone, other);
  const std::filesystem::path source = work() / "source.ke2";
  std::string text = ScratchDir::read(database());
  // Both names are 14 characters long, so the text keeps its length and nothing after the name
  // moves.
  text.replace(text.find("Vandrel Trader"), 14, "Database Trade");
  std::ofstream(source, std::ios::binary) << text;

  // Three imports, three questions. The cancelled one must stop before the file prompt, otherwise
  // it would use up the standalone file and the next two imports would each take the wrong one.
  myBoxes.answers = {WinPrompts::Answer::Cancel, WinPrompts::Answer::OK, WinPrompts::Answer::OK};
  myBoxes.files = {standalone, source.string()};
  trigger(window, "ME_FileImportBSD"); // the question cancelled
  EXPECT_TRUE(myBoxes.prompts.empty());
  trigger(window, "ME_FileImportBSD");
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].title, "Import");
  EXPECT_EQ(myBoxes.prompts[0].filter, "BSD files|*.kes;*.bsd;*.kew;*.ke2");
  EXPECT_EQ(myBoxes.messages[0].text, "You will erase the current BSD !");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::OKCancel);
  BsdRecord written;
  FiBSD2000::ReadBsdFromDatabase(database().string(), written);
  EXPECT_EQ(Outils::Trim(written.Ident[1]), "Standalone Trader");
  trigger(window, "ME_FileImportBSD");
  FiBSD2000::ReadBsdFromDatabase(database().string(), written);
  EXPECT_EQ(Outils::Trim(written.Ident[1]), "Database Trade");
  // The title must follow the imported name as well, not just the file.
  EXPECT_TRUE(window.windowTitle().endsWith("Database Trade"));
  EXPECT_EQ(FIke2::CountItems(database().string()), 4) << "the items stay";
}

TEST_F(DatabaseCommands, ImportIntoIncompleteBasicShipDataAsksNothing)
{
  FM_Main& window = startOnExample();
  // A zero here is enough to make the ship data incomplete. There is then nothing worth
  // protecting, so the question about erasing is left out and the file prompt comes up directly.
  KespShell::state().Bsd.Sd[1] = 0.0f;
  myBoxes.files = {std::nullopt};
  trigger(window, "ME_FileImportBSD");
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.prompts.size(), 1u);
}

TEST_F(DatabaseCommands, ImportFromAnOldDatabaseGoesThroughItsReader)
{
  FM_Main& window = startOnExample();
  // An old fixed-record database, which the text reader cannot read.
  const std::filesystem::path old = work() / "old.kes";
  const BsdRecord oldShip = oldShipData("OLD DATABASE SHIP");
  // The old database is written with no section and with ship data alone, which is all this import
  // needs.
  writeKes(old.string(), {}, &oldShip);
  myBoxes.answers = {WinPrompts::Answer::OK};
  myBoxes.files = {old.string()};
  trigger(window, "ME_FileImportBSD");
  BsdRecord written;
  FiBSD2000::ReadBsdFromDatabase(database().string(), written);
  EXPECT_EQ(Outils::Trim(written.Ident[1]), "OLD DATABASE SHIP");
  // The import has to reach both places: the database, checked above, and the copy the shell works
  // on.
  EXPECT_EQ(Outils::Trim(KespShell::state().Bsd.Ident[1]), "OLD DATABASE SHIP");
}

TEST_F(DatabaseCommands, ShipDataOfAnOldDatabaseAreImportedAndAFailedReadChangesNothing)
{
  FM_Main& window = startOnExample();
  BsdRecord before;
  // The reference is read from the database before anything is imported; both the file and the
  // shell's memory are compared with it after the failed read.
  FiBSD2000::ReadBsdFromDatabase(database().string(), before);
  const std::string withData = (work() / "ship.kes").string(), without = (work() / "empty.kes").string();
  const BsdRecord old = oldShipData();
  writeKes(withData, {}, &old);
  writeKes(without, {}, nullptr);

  // No ship data in the old database: told, and the current ones stay.
  myBoxes.answers = {WinPrompts::Answer::OK};
  myBoxes.files = {without};
  trigger(window, "ME_FileImportBSD");
  // Calling back() on an empty vector is undefined, so the test stops here if no box came up.
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().text,
            "Import from " + without + " failed (returned value : 2)\rThe old database holds no basic ship data.");
  BsdRecord written;
  FiBSD2000::ReadBsdFromDatabase(database().string(), written);
  EXPECT_EQ(written.Ident[1], before.Ident[1]);
  EXPECT_EQ(KespShell::state().Bsd.Ident[1], before.Ident[1]);

  myBoxes.answers = {WinPrompts::Answer::OK};
  myBoxes.files = {withData};
  trigger(window, "ME_FileImportBSD");
  FiBSD2000::ReadBsdFromDatabase(database().string(), written);
  // The bytes C3 A9 are é in UTF-8. The literal is split after them because C is a hexadecimal
  // digit: in one piece, the escape would run on into the C of COLE.
  EXPECT_EQ(Outils::Trim(written.Ident[1]), "NAVIRE \xC3\xA9" "COLE") << "turned from the OEM code page";
  EXPECT_EQ(written.Sd[2], 20.0f);
}

TEST_F(DatabaseCommands, OpenTakesTheDialogsChoiceAndRefusesWhatIsNoFile)
{
  FM_Main& window = startOnExample();
  const std::filesystem::path other = work() / "other.ke2";
  std::filesystem::copy_file(database(), other);
  // One answer per opening, in order: cancelled, empty, a folder with a database's extension, then
  // a real file. The lambda below takes the front one each time, so the test must not open more
  // than four times; it clicks three times and triggers once.
  std::vector<std::string> answers = {"Cancel", "", (work() / "folder.ke2").string(), other.string()};
  std::filesystem::create_directory(work() / "folder.ke2");
  std::string askedFolder, askedFile;
  KespShell::state().Dialogs.OpenDatabase = [&](const std::string& folder, const std::string& file) {
    askedFolder = folder;
    askedFile = file;
    const std::string answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };
  for (int k = 0; k < 3; ++k)
    child<QPushButton>(window, "Command1")->click();
  EXPECT_EQ(askedFolder, work().string());
  EXPECT_EQ(askedFile, "bulk_carrier.ke2");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string());
  // The cancelled and the empty answer pass in silence; the folder alone brings up a box, and all
  // three leave the database as it was.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{(work() / "folder.ke2").string() + " is a folder, not a file"});
  // Set away from 1 first, so that the check below proves that opening another database goes back
  // to its first item.
  KespShell::state().CurrentItem = 3;
  trigger(window, "ME_FileOpen");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, other.string());
  EXPECT_EQ(KespShell::state().CurrentItem, 1);
  EXPECT_TRUE(window.windowTitle().startsWith("VANDREL HULL - other - "));
}

TEST_F(DatabaseCommands, AnOldExtensionIsCopiedOnlyWhenAskedAndAFailedCopyOpensNothing)
{
  FM_Main& window = startOnExample();
  const std::filesystem::path kew = work() / "old.kew";
  std::filesystem::copy_file(database(), kew);
  KespShell::state().Dialogs.OpenDatabase = [&kew](const std::string&, const std::string&) { return kew.string(); };
  const std::string unwritable = (work() / "missing folder" / "old.ke2").string();
  const std::filesystem::path copy = work() / "copied.ke2";
  // In order: Yes to the copy, OK to the warning that it failed, Yes to the copy at the second
  // opening, No at the third. The four answers and the two file names are used up across all three
  // openings.
  myBoxes.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::OK, WinPrompts::Answer::Yes, WinPrompts::Answer::No};
  myBoxes.files = {unwritable, copy.string()};
  // Yes, then a copy that cannot be made: a warning naming the file, nothing opened.
  trigger(window, "ME_FileOpen");
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  // The proposal keeps the old file's name and changes its extension: old.kew gives old.ke2.
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, "old.ke2");
  EXPECT_EQ(myBoxes.messages[0].text, "This file has an old Kesp extension. Do you want to make a copy ?");
  EXPECT_EQ(myBoxes.messages[1].text, "The database " + kew.string() + " could not be copied to " + unwritable);
  EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string());
  // Yes and a copy made: the copy is opened.
  trigger(window, "ME_FileOpen");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, copy.string());
  EXPECT_EQ(ScratchDir::read(copy), ScratchDir::read(kew));
  // No: the file itself.
  trigger(window, "ME_FileOpen");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, kew.string());
  // Three openings but two file prompts: after No there is nothing to copy, so no name is asked.
  EXPECT_EQ(myBoxes.prompts.size(), 2u);
}

TEST_F(DatabaseCommands, OpenShowsTheDatabaseDialogAndItsCancelChangesNothing)
{
  FM_Main& window = startOnExample();
  QString caption;
  FM_Inport::Player user([&caption](FM_Inport& form) {
    caption = form.windowTitle();
    form.findChild<QPushButton*>("BT_Cancel")->click();
    return form.result();
  });
  trigger(window, "ME_FileOpen");
  EXPECT_EQ(caption, "Open database");
  EXPECT_TRUE(boxTexts().empty()) << "the dialog is there, no \"Not implemented\"";
  EXPECT_EQ(KespShell::state().Config.CurrentDb, database().string());
}

TEST_F(DatabaseCommands, AboutShowsTheTitleAndVersion)
{
  FM_Main& window = startOnExample();
  trigger(window, "ME_HelpAbout");
  EXPECT_EQ(myModals, std::vector<QString>{"FM_About"});
  EXPECT_EQ(myModalTitles, std::vector<QString>{"VANDREL HULL\nv6.1b"});
}

TEST_F(DatabaseCommands, QuitEndsTheProgram)
{
  FM_Main& window = startOnExample();
  trigger(window, "ME_FileQuit");
  EXPECT_TRUE(SuiteStart::Ended());
  EXPECT_EQ(SuiteStart::EndStatus(), 0);
  // The main window is gone from here on, so the reference `window` must not be used any more.
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
  EXPECT_EQ(setting("Current_DB"), database().string()) << "the next start opens the same database";
}
} // namespace

TEST_F(DatabaseCommands, OpenStartsBesideTheCurrentDatabaseNotInTheWorkingOrProgramFolder)
{
  const std::filesystem::path elsewhere = myScratch / "ships";
  std::filesystem::create_directories(elsewhere);
  // The ship lies neither in the work folder nor in the programs folder, so the folder passed to
  // the dialog can come from the current database alone.
  const std::filesystem::path ship = elsewhere / "ship.ke2";
  std::filesystem::copy_file(database(), ship);
  FM_Main& window = start(quoted(ship));
  std::string askedFolder, askedFile;
  KespShell::state().Dialogs.OpenDatabase = [&](const std::string& folder, const std::string& file) {
    askedFolder = folder;
    askedFile = file;
    return std::string("Cancel");
  };
  trigger(window, "ME_FileOpen");
  EXPECT_EQ(askedFolder, elsewhere.string());
  EXPECT_EQ(askedFile, "ship.ke2");
  EXPECT_EQ(KespShell::state().Config.CurrentDb, ship.string());
}

namespace {
// Another program removes item 1 while the shell shows item 3 (the torsion
// model) selected: Remove and Copy act on the torsion model, now item 2.
TEST_F(DatabaseCommands, RemoveAndCopyActOnTheItemSelectedWhereverAnotherProgramMovedIt)
{
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "Remove" : "Copy");
    // The example is laid down afresh for each round, because the round before has removed an item
    // from it.
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database(),
                               std::filesystem::copy_options::overwrite_existing);
    FM_Main& window = startOnExample();
    selectItem(window, 3);
    // This goes to the file directly, behind the shell's back. The file now holds the section as
    // 1, the torsion model as 2 and the bulkhead as 3, while the shell still has 3 as the selected
    // number: going by the number would hit the bulkhead.
    FIke2::RemoveItem(database().string(), 1, false);
    myBoxes.answers = {WinPrompts::Answer::Yes};
    myBoxes.typed = {std::string("Copy of the model")};
    trigger(window, remove ? "ME_SectionRemove" : "ME_SectionCopy");
    DatabaseItemList items;
    FIke2::ListItems(database().string(), items);
    // Names begins with an empty entry, so that an item's number is its index. Two items are left
    // of four: one went by the other program, one by the command.
    if (remove)
      EXPECT_EQ(items.Names, (std::vector<std::string>{"", "Frame 129, hold No.5", "Bulkhead from Frame 129, hold No.5"}))
          << "the torsion model went, the section now item 2 stayed";
    else
      EXPECT_EQ(items.Names.back(), "Torsion model, holds No.4 and No.5") << "the model is copied, not the arrangement";
    // The shell is ended inside the loop, so the next round can put the example back and start
    // anew.
    TheMain::End();
  }
}

TEST_F(DatabaseCommands, RemoveAndCopyOfAnItemAnotherProgramRemovedAreRefused)
{
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "Remove" : "Copy");
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database(),
                               std::filesystem::copy_options::overwrite_existing);
    FM_Main& window = startOnExample();
    selectItem(window, 2);
    FIke2::RemoveItem(database().string(), 2, false);
    // Taken after the other program's removal, so that any difference later on is the shell's own
    // writing.
    const std::string before = ScratchDir::read(database());
    // Boxes from the start are dropped; those of the command alone are searched below.
    myBoxes.messages.clear();
    myBoxes.answers = {WinPrompts::Answer::Yes, WinPrompts::Answer::OK};
    myBoxes.typed = {std::string("Copy")};
    trigger(window, remove ? "ME_SectionRemove" : "ME_SectionCopy");
    EXPECT_EQ(ScratchDir::read(database()), before) << "nothing written";
    // Remove may ask its question before it refuses, so the refusal is looked for in all the boxes
    // and not at a fixed place.
    bool told = false;
    for (const WinPrompts::Message& box : myBoxes.messages)
      told = told || box.text.find("no longer holds a section \"Frame 129, hold No.5\"") != std::string::npos;
    EXPECT_TRUE(told) << "the refusal names the section and what happened";
    TheMain::End();
  }
}
} // namespace

#include "SafeFile.h"

#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A child that takes the lock of `target` (of its folder while it does not
// exist), says so and holds it for `holdMilliseconds`.
pid_t holdLock(const std::filesystem::path& target, int holdMilliseconds)
{
  // The pipe carries one byte from child to parent. The parent waits for it, so when this function
  // returns the lock is already held and the caller cannot get ahead of it.
  int ready[2];
  if (::pipe(ready) != 0)
    return -1;
  // If fork fails, the parent closes the writing end, reads nothing and returns -1, just as when
  // the lock was not obtained.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    // The lock lasts as long as the child: it leaves by _exit, which runs neither destructors nor
    // the exit handlers inherited from the test program.
    SafeFile::FileLock lock(target.string(), 0);
    const char answer = lock.held() ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    ::usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
    ::_exit(0);
  }
  ::close(ready[1]);
  // Starts as neither 'y' nor 'n', so a child that dies before it answers counts as a failure.
  char answer = 0;
  (void)!::read(ready[0], &answer, 1);
  ::close(ready[0]);
  return answer == 'y' ? child : -1;
}

// File > New and Save As write a database as every save does: while another
// program writes the file chosen, they wait for it, then write it whole.
TEST_F(DatabaseCommands, NewAndSaveAsWaitForAProgramWritingTheFileChosen)
{
  FM_Main& window = startOnExample();
  const struct
  {
    const char* command;
    std::filesystem::path target;
    bool exists;
  } commands[] = {{"ME_FileNew", work() / "new ship.ke2", false},
                  {"ME_FileNew", work() / "written over.ke2", true},
                  {"ME_FileSaveAs", work() / "copy of the ship.ke2", true}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.target.string());
    if (c.exists)
      std::filesystem::copy_file(database(), c.target);
    // Noted before the command, since each round changes the current database. In the third round
    // it is the empty database made in the second, while the target holds the example, so equal
    // contents prove that the target was really replaced.
    const std::string source = KespShell::state().Config.CurrentDb;
    myBoxes.files = {c.target.string()};
    myBoxes.answers = {WinPrompts::Answer::Yes};
    const pid_t holder = holdLock(c.target, 600);
    ASSERT_GT(holder, 0);
    // The clock starts after the child has reported its lock, so part of the 600 ms may already be
    // gone. The 450 ms asked for below leave 150 ms for that.
    const auto start = std::chrono::steady_clock::now();
    trigger(window, c.command);
    const auto waited = std::chrono::steady_clock::now() - start;
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_GE(waited, std::chrono::milliseconds(450)) << "written while another program held the file";
    EXPECT_EQ(KespShell::state().Config.CurrentDb, c.target.string());
    EXPECT_TRUE(FIke2::IsDatabaseFile(c.target.string()));
    // A new database has no source to be compared with; for it, being recognised as a database is
    // the check.
    if (std::string(c.command) == "ME_FileSaveAs") {
      EXPECT_EQ(ScratchDir::read(c.target), ScratchDir::read(source));
    }
  }
}
} // namespace
