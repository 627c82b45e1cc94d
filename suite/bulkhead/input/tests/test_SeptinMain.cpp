// The start of the bulkhead input program as the shell starts it, and the
// main window's file commands, refresh and undo.

#include "BhaEditorForm.h"
#include "BhaMethod.h"
#include "FM_BhaCBPanel.h"
#include "FM_SaveAs.h"
#include "FM_SelSec.h"
#include "FM_Second.h"
#include "Outils.h"
#include "ZqInput.h"
#include "SeptinMainTest.h"
#include "ZqToolbar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
bool contains(const std::vector<std::string>& texts, const std::string& part)
{
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

std::string caption(const FM_Main& window)
{
  return window.windowTitle().toStdString();
}
} // namespace

// Started on a database and an item that is no arrangement (item 1 is a
// section): the reader says so and the program starts a new arrangement.
// Started on a file that is no database, the program asks for another:
// each refused file picked is named with its line and reason, none is
// written, and the program works only on the sound database picked after
// them; a Cancel instead ends it without a window.
TEST_F(SeptinMainTest, RefusedFilesPickedAtStartAreEachNamedUntilASoundOneOrCancel)
{
  const std::filesystem::path notes = work() / "notes.ke2";
  const std::filesystem::path header = work() / "header.ke2";
  std::ofstream(notes, std::ios::binary) << "Some notes\r\n";
  std::ofstream(header, std::ios::binary) << "------------------ KESPWIN ------------------\r\n";
  for (const bool sound : {true, false}) {
    TheMain::End();
    BhaProgram::resetForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    myBoxes.messages.clear();
    myBoxes.prompts.clear();
    myBoxes.files = {header.string(), notes.string()};
    myBoxes.files.push_back(sound ? std::optional<std::string>(database().string()) : std::nullopt);
    EXPECT_EQ(TheMain::Start(quoted(notes)), sound);
    const std::vector<std::string> boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 3u) << sound;
    const std::pair<std::filesystem::path, const char*> named[] = {
        {notes, "this is no database"}, {header, "no basic ship data"}, {notes, "this is no database"}};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(boxes[i].rfind("Database file on command line or in kesp.ini invalid\nFile \"" + named[i].first.string() + "\", line ", 0), 0u)
          << boxes[i];
      EXPECT_NE(boxes[i].find(named[i].second), std::string::npos) << boxes[i];
    }
    EXPECT_EQ(myBoxes.prompts.size(), 3u);
    EXPECT_EQ(ScratchDir::read(notes), "Some notes\r\n");
    EXPECT_EQ(ScratchDir::read(header), "------------------ KESPWIN ------------------\r\n");
    if (sound) {
      ASSERT_NE(TheMain::mainWindow(), nullptr);
      EXPECT_EQ(BhaProgram::state().Config.CurrentDb, database().string());
    } else {
      EXPECT_TRUE(ended());
      EXPECT_EQ(TheMain::mainWindow(), nullptr);
    }
  }
}

TEST_F(SeptinMainTest, AnItemThatIsNoArrangementStartsANewOne)
{
  FM_Main& window = startOnItem(1);
  EXPECT_TRUE(contains(boxTexts(), "Can not find BHA 1"));
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, 0);
  EXPECT_EQ(std::count(myModals.begin(), myModals.end(), "FM_NewBha"), 1);
  EXPECT_EQ(BhaProgram::state().View.BhaExtraFlags, 33);
  EXPECT_EQ(BhaProgram::currentKind(), 1);
  EXPECT_EQ(BhaProgram::mouseMode(), BhaProgram::MouseSelect);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(ended());
}

TEST_F(SeptinMainTest, SwitchesMakeTheTitle)
{
  FM_Main& window = start("/mil /KVB " + quoted(database()) + " 1");
  EXPECT_EQ(SuiteProgram::state().Title, "VANDREL HULL Bha Input KVB MIL");
  EXPECT_EQ(caption(window).rfind("VANDREL HULL Bha Input KVB MIL", 0), 0u);
  EXPECT_TRUE(SuiteProgram::state().MilitaryMode);
  EXPECT_FALSE(BhaProgram::state().SolandixMode);
}

// A file that is no database brings message 1019 and the prompt; a chosen
// file that is no database either is refused again, a database is taken.
TEST_F(SeptinMainTest, ThePromptedFileIsTestedAsADatabase)
{
  const std::filesystem::path text = work() / "notes.ke2";
  {
    std::ofstream out(text);
    out << "not a database\n";
  }
  myBoxes.files = {text.string(), database().string()};
  start(quoted(text) + " 0");
  EXPECT_EQ(myBoxes.prompts.size(), 2u);
  const std::vector<std::string> texts = boxTexts();
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("Database file on command line") != std::string::npos; }),
            2);
  EXPECT_EQ(BhaProgram::state().Config.CurrentDb, database().string());
}

TEST_F(SeptinMainTest, ACancelledPromptEndsTheStart)
{
  myBoxes.files = {std::nullopt};
  EXPECT_FALSE(TheMain::Start(quoted(work() / "missing.ke2") + " 1"));
  EXPECT_TRUE(ended());
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
}

// With the backup setting every start copies the database to ".old"; a copy
// that fails is told and the start goes on.
TEST_F(SeptinMainTest, TheStartCopyIsMadeOrTold)
{
  WinProfile::WritePrivateProfileString("Config", "BAKFile", "1", "VandrelHull.ini");
  const std::filesystem::path old = work() / "bulk_carrier.old";
  std::filesystem::create_directories(old); // a folder where the copy should go
  FM_Main& window = startOnItem(1);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(std::filesystem::is_directory(old));
  EXPECT_TRUE(contains(boxTexts(), "cannot be written"));
  std::filesystem::remove(old);
  myBoxes.messages.clear();
  restartOnItem(1);
  EXPECT_TRUE(std::filesystem::is_regular_file(old));
}

// Save of a new arrangement appends it; a second Save writes the same item;
// the caption's mark goes and the item reads back as it was entered.
TEST_F(SeptinMainTest, SaveAppendsANewArrangementThenRewritesIt)
{
  FM_Main& window = startOnItem(0);
  const int items = FIke2::CountItems(database().string());
  importSection(2);
  BhaProgram::state().Bha.X = 108.5f;
  BhaProgramControls::SaveUndo("Main data changes");
  EXPECT_NE(caption(window).find(" *"), std::string::npos);
  ASSERT_TRUE(window.ME_Save_Click());
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, items + 1);
  EXPECT_EQ(FIke2::CountItems(database().string()), items + 1);
  EXPECT_EQ(caption(window).find(" *"), std::string::npos);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  ASSERT_TRUE(window.ME_Save_Click());
  EXPECT_EQ(FIke2::CountItems(database().string()), items + 1);

  BhaRecord read;
  ASSERT_GT(FIke2::ReadBha(database().string(), items + 1, read), 0.0f);
  const BhaRecord& saved = BhaProgram::state().Bha;
  EXPECT_EQ(read.Name, saved.Name);
  EXPECT_FLOAT_EQ(read.X, 108.5f);
  ASSERT_EQ(read.Bulkheads.size(), saved.Bulkheads.size());
  for (std::size_t b = 1; b < read.Bulkheads.size(); ++b) {
    EXPECT_EQ(read.Bulkheads[b].Name, saved.Bulkheads[b].Name);
    EXPECT_EQ(read.Bulkheads[b].Outline.size(), saved.Bulkheads[b].Outline.size());
  }
}

// "Yes" with a save that fails keeps the window open and the changes.
TEST_F(SeptinMainTest, AFailedSaveOnQuittingKeepsTheWindow)
{
  FM_Main& window = startOnItem(0);
  importSection(2);
  BhaProgramControls::SaveUndo("Main data changes");
  BhaProgram::state().Config.CurrentDb = (work() / "gone" / "ship.ke2").string();
  myBoxes.answers = {WinPrompts::Answer::Yes};
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(BhaProgram::state().ChangedSinceSaved);
  EXPECT_FALSE(ended());
  // "No" forgets them and closes.
  myBoxes.answers = {WinPrompts::Answer::No};
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(ended());
}

// A database damaged by a stray number line after the arrangement's item
// header: the start names that line and goes on with a new arrangement; its
// Save, and the save asked for at Quit, are refused naming the same line,
// and the file stays byte for byte as it was, without a backup.
TEST_F(SeptinMainTest, ADamagedDatabaseIsNamedAndNeverWrittenInto)
{
  const auto contents = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::string text = contents(database());
  const std::string header = "------------------ SECTION ------------------\r\n*\r\n";
  const std::size_t arrangement = text.find(header + " 4 \r\nBHA\r\n");
  ASSERT_NE(arrangement, std::string::npos);
  text.insert(arrangement + header.size(), " 7 \r\n");
  std::ofstream(database(), std::ios::binary) << text;
  const std::string refusal = "File \"" + database().string() +
                              "\", line 845: this item header is followed by \"4\" where its kind (SECTION, BHA or DARIRIV) belongs";

  // The start names the file, the line and the reason, and asks for another
  // database; none chosen, the program ends without working on that file.
  myBoxes.files = {std::nullopt};
  EXPECT_FALSE(TheMain::Start(quoted(database()) + " 4"));
  ASSERT_FALSE(boxTexts().empty());
  EXPECT_NE(boxTexts().front().find(refusal), std::string::npos) << boxTexts().front();
  EXPECT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_TRUE(ended());
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
  EXPECT_EQ(contents(database()), text);
  EXPECT_FALSE(std::filesystem::exists(work() / "bulk_carrier.bak"));
}

// Undo after two changes reverts the second; the arrangement still differs
// from the saved one, so quitting asks.
TEST_F(SeptinMainTest, UndoLeavesTheChangeMark)
{
  FM_Main& window = startOnItem(0);
  ASSERT_TRUE(window.ME_Save_Click());
  BhaProgramControls::SaveUndo("Main data changes");
  BhaProgram::state().Bha.X = 1.0f;
  BhaProgramControls::SaveUndo("Add Bulkhead");
  BhaProgram::state().Bha.X = 2.0f;
  EXPECT_EQ(window.ME_EditUndo->text().toStdString(), "Undo Add Bulkhead");
  trigger(window, "ME_EditUndo");
  EXPECT_FLOAT_EQ(BhaProgram::state().Bha.X, 1.0f);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  EXPECT_EQ(window.ME_EditUndo->text().toStdString(), "Undo Add Bulkhead");
  EXPECT_NE(caption(window).find(" *"), std::string::npos);
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  EXPECT_FALSE(window.close());
  EXPECT_EQ(myBoxes.messages.back().buttons, WinPrompts::Buttons::YesNoCancel);
}

// Open changes the item and the arrangement together, only when the item
// reads: an item gone from the file leaves both as they were.
TEST_F(SeptinMainTest, OpenTakesTheItemOnlyWhenItReads)
{
  FM_Main& window = startOnItem(0);
  importSection(2);
  ASSERT_TRUE(window.ME_Save_Click());
  const int saved = BhaProgram::state().Config.ItemNumber;
  const std::string name = BhaProgram::state().Bha.Name;

  // A fresh program on the saved item, and the item chosen in Open.
  myModals.clear();
  FM_Main& again = restartOnItem(saved);
  EXPECT_EQ(BhaProgram::state().Bha.Name, name);
  EXPECT_TRUE(myModals.empty());
  BhaProgram::state().Bha.Name = "Edited";
  myAnswerModal = [&](QDialog& dialog) {
    auto* chooser = dynamic_cast<FM_SelSec*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    // The arrangements only: the example's item 4 and the one saved.
    ASSERT_EQ(chooser->LI_Sections->count(), 2);
    chooser->LI_Sections->setCurrentRow(1);
    // The file loses the item before it is read.
    std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database(),
                               std::filesystem::copy_options::overwrite_existing);
    chooser->BT_Ok->click();
  };
  BhaProgram::state().ChangedSinceSaved = false;
  trigger(again, "ME_Load");
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, saved);
  EXPECT_EQ(BhaProgram::state().Bha.Name, "Edited");
  EXPECT_TRUE(contains(boxTexts(), "Can not find BHA"));
}

// Save As offers only arrangements to replace; "New Bulkhead Arrangement"
// in any case is proposed as it stands, another name as a copy.
TEST_F(SeptinMainTest, SaveAsReplacesArrangementsOnly)
{
  FM_Main& window = startOnItem(0);
  importSection(2);
  ASSERT_TRUE(window.ME_Save_Click());
  const int first = BhaProgram::state().Config.ItemNumber;
  std::string proposed;
  int listed = -1;
  myAnswerModal = [&](QDialog& dialog) {
    auto* saveAs = dynamic_cast<FM_SaveAs*>(&dialog);
    ASSERT_NE(saveAs, nullptr);
    proposed = saveAs->findChild<QLineEdit*>("TX_Name")->text().toStdString();
    listed = saveAs->findChild<QListWidget*>("LI_Sections")->count();
    saveAs->findChild<QPushButton*>("BT_Ok")->click();
  };
  trigger(window, "ME_SaveAs");
  EXPECT_EQ(listed, 2); // the example's arrangement and the one saved
  EXPECT_EQ(proposed, "Copy of Bulkhead from Frame 129, hold No.5");
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, first + 1);
  EXPECT_EQ(FIke2::CountItems(database().string()), first + 1);

  BhaProgram::state().Bha.Name = "new BULKHEAD arrangement";
  trigger(window, "ME_SaveAs");
  EXPECT_EQ(listed, 3);
  EXPECT_EQ(proposed, "new BULKHEAD arrangement");
}

// The object commands follow the ship data and the current bulkhead.
TEST_F(SeptinMainTest, ObjectButtonsFollowTheArrangement)
{
  FM_Main& window = startOnItem(0);
  BhaProgramControls::RefreshAll();
  EXPECT_TRUE(window.SS_Objects->BtnEnabled(0));
  EXPECT_FALSE(window.SS_Objects->BtnEnabled(1));
  EXPECT_FALSE(window.ME_NextPanel->isEnabled());

  importSection(2);
  BhaProgramControls::RefreshAll();
  BhaRecord& bha = BhaProgram::state().Bha;
  ASSERT_GE(bha.CurBulkhead, 1);
  for (int i = 0; i <= 6; ++i)
    EXPECT_EQ(window.SS_Objects->BtnEnabled(i), i != 4) << i;
  EXPECT_TRUE(window.ME_NextPanel->isEnabled());

  bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)].Type = Corrugated;
  window.RefreshMenuToolBar();
  EXPECT_FALSE(window.SS_Objects->BtnEnabled(3));
  EXPECT_TRUE(window.SS_Objects->BtnEnabled(4));

  // A bulkhead without nodes: only Bulkhead and Nodes.
  bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)].Outline.clear();
  window.RefreshMenuToolBar();
  for (int i = 0; i <= 6; ++i)
    EXPECT_EQ(window.SS_Objects->BtnEnabled(i), i <= 1) << i;

  // Incomplete ship data: no object commands at all.
  BhaProgram::state().Bsd.Sd[9] = 0.0f;
  window.RefreshMenuToolBar();
  EXPECT_FALSE(window.SS_Objects->isEnabled());
  EXPECT_FALSE(window.ME_Bha->isEnabled());
  EXPECT_FALSE(window.ME_Zoom->isEnabled());
}

// Releasing the pressed kind shows the display options with kind 0; a kind
// button makes its kind current; the Add texts follow the kind.
TEST_F(SeptinMainTest, KindButtonsChooseTheEditor)
{
  FM_Main& window = startOnItem(0);
  importSection(2);
  BhaProgramControls::RefreshAll();
  window.SS_Objects->setBtnValue(2, true);
  EXPECT_EQ(BhaProgram::currentKind(), 3);
  EXPECT_FALSE(window.SS_Objects->BtnValue(0));
  EXPECT_EQ(window.SS_AddDel->BtnCaption(0).toStdString(), "Add Primary supporting members");
  window.SS_Objects->setBtnValue(2, false);
  EXPECT_EQ(BhaProgram::currentKind(), 0);
  EXPECT_FALSE(window.ME_Add->isEnabled());
  EXPECT_FALSE(window.ME_Insert->isEnabled());
}

// Next bulkhead on the last selects the first; Previous on the first the last.
TEST_F(SeptinMainTest, BulkheadStepsWrapAround)
{
  FM_Main& window = startOnItem(0);
  importSection(2);
  BhaProgramControls::RefreshAll();
  BhaRecord& bha = BhaProgram::state().Bha;
  const int n = static_cast<int>(bha.Bulkheads.size()) - 1;
  ASSERT_EQ(n, 4);
  bha.CurBulkhead = static_cast<std::int16_t>(n);
  BhaProgramControls::windows().chooser->RefreshControls();
  trigger(window, "ME_NextPanel");
  EXPECT_EQ(bha.CurBulkhead, 1);
  trigger(window, "ME_PreviousPanel");
  EXPECT_EQ(bha.CurBulkhead, n);
}

// Zoom swaps the editor for the display options and the mouse mode.
TEST_F(SeptinMainTest, ZoomModeAndBack)
{
  FM_Main& window = startOnItem(0);
  trigger(window, "ME_Zoom");
  EXPECT_EQ(BhaProgram::mouseMode(), BhaProgram::MouseZoom);
  EXPECT_EQ(window.ME_Zoom->text().toStdString(), "E&xit zoom");
  window.SS_Select->findChild<QToolButton*>("Btn_1")->click();
  EXPECT_EQ(BhaProgram::mouseMode(), BhaProgram::MouseSelect);
  EXPECT_EQ(window.ME_Zoom->text().toStdString(), "&Zoom");
  EXPECT_FALSE(window.SS_Select->BtnValue(0));
}

// The example's arrangement, started as the shell starts an item: read,
// computed, drawn; saved, then saved again by another user: each save
// differs from the example as it came only in the version lines (program,
// user and date).
TEST_F(SeptinMainTest, TheExampleArrangementReadsAndSavesAsItWas)
{
  FM_Main& window = startOnItem(4);
  const BhaRecord& bha = BhaProgram::state().Bha;
  EXPECT_TRUE(myModals.empty());
  EXPECT_EQ(caption(window), "VANDREL HULL Bha Input - Bulkhead from Frame 129, hold No.5");
  ASSERT_EQ(bha.Bulkheads.size(), 5u);
  EXPECT_EQ(bha.Bulkheads[1].Name, "No.5 Cargo hold");
  EXPECT_EQ(bha.CurBulkhead, 1);
  EXPECT_TRUE(BhaProgram::state().GeometryValid);
  EXPECT_FLOAT_EQ(bha.X, 108.5f);

  auto lines = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> read;
    for (std::string line; std::getline(in, line);)
      read.push_back(line);
    return read;
  };
  const std::vector<std::string> example = lines(database());
  const auto expectAsTheExample = [&](const std::filesystem::path& saved) {
    const std::vector<std::string> after = lines(saved);
    ASSERT_EQ(after.size(), example.size());
    for (std::size_t i = 0; i < example.size(); ++i)
      if (example[i] != after[i]) {
        const std::string head = after[i].substr(0, after[i].find(':'));
        EXPECT_TRUE(head == "* Software version " || head == "* User " || head == "* Login ") << after[i];
      }
  };
  ASSERT_TRUE(window.ME_Save_Click());
  expectAsTheExample(database());
  BhaProgram::State& state = BhaProgram::state();
  state.Config.CurrentDb = (work() / "second.ke2").string();
  std::filesystem::copy_file(database(), state.Config.CurrentDb);
  WinProfile::WritePrivateProfileString("Print Data", "User", "Another Engineer", "VandrelHull.ini");
  ASSERT_TRUE(window.ME_Save_Click());
  expectAsTheExample(state.Config.CurrentDb);
}

// Each kind button shows its editor beside the drawing; a check of the Check
// menu shows the checks window with the legend of that check.
TEST_F(SeptinMainTest, KindsAndChecksShowTheirForms)
{
  FM_Main& window = startOnItem(4);
  QWidget& client = *window.client;
  auto shownForm = [&client]() -> std::string {
    for (QWidget* form : client.findChildren<BhaEditorForm*>(QString(), Qt::FindDirectChildrenOnly))
      if (form->isVisible())
        return form->objectName().toStdString();
    return {};
  };
  const std::pair<int, const char*> kinds[] = {{0, "FM_Bh"}, {1, "FM_Node"}, {2, "FM_Prim"}, {3, "FM_Second"}, {5, "FM_Band"}, {6, "FM_Comp"}};
  for (const auto& [button, form] : kinds) {
    window.SS_Objects->setBtnValue(button, true);
    EXPECT_EQ(BhaProgram::currentKind(), button + 1);
    EXPECT_EQ(shownForm(), form) << button;
  }
  trigger(window, "ME_CheckThick");
  EXPECT_EQ(BhaProgram::currentKind(), 10);
  EXPECT_EQ(BhaProgram::currentDetail(), 6);
  EXPECT_EQ(shownForm(), "FM_MatForm");
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  // The example's strakes: 12 mm on the tanks, 15 and 12.5 mm on the hold.
  ASSERT_EQ(legend.size(), 3u);
  EXPECT_NE(legend[0].Text.find("12.0 mm"), std::string::npos) << legend[0].Text;
  EXPECT_NE(legend[1].Text.find("12.5 mm"), std::string::npos) << legend[1].Text;
  EXPECT_NE(legend[2].Text.find("15.0 mm"), std::string::npos) << legend[2].Text;
  EXPECT_FALSE(window.ME_Add->isEnabled());
}

// As a new user would: on the example's arrangement, three stiffeners of the
// hold get a deeper web; saved, the item reads back with it; an Undo after a
// further change leaves the arrangement unsaved, so quitting asks.
TEST_F(SeptinMainTest, AGroupOfStiffenersEditedSavedAndReadBack)
{
  FM_Main& window = startOnItem(4);
  window.show();
  window.SS_Objects->setBtnValue(3, true);
  auto* editor = window.client->findChild<FM_Second*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_GE(editor->LI_Stiff->count(), 3);
  editor->LI_Stiff->clearSelection();
  for (int row : {0, 1, 2})
    editor->LI_Stiff->item(row)->setSelected(true);
  ZqInput* web = editor->FTX_Stiff[0];
  ASSERT_TRUE(web->isEnabled());
  web->setFocus();
  web->selectAll();
  QTest::keyClicks(web, "350");
  QTest::keyClick(web, Qt::Key_Return);
  const BulkheadRecord& hold = BhaProgram::state().Bha.Bulkheads[1];
  for (std::size_t i : {1u, 2u, 3u})
    EXPECT_FLOAT_EQ(hold.Stiffeners[i].Scant.hweb, 350.0f) << i;
  EXPECT_FLOAT_EQ(hold.Stiffeners[4].Scant.hweb, 300.0f);
  ASSERT_TRUE(window.ME_Save_Click());

  BhaRecord read;
  ASSERT_GT(FIke2::ReadBha(database().string(), 4, read), 0.0f);
  for (std::size_t i : {1u, 2u, 3u})
    EXPECT_FLOAT_EQ(read.Bulkheads[1].Stiffeners[i].Scant.hweb, 350.0f) << i;
  EXPECT_FLOAT_EQ(read.Bulkheads[1].Stiffeners[4].Scant.hweb, 300.0f);

  web->setFocus();
  web->selectAll();
  QTest::keyClicks(web, "400");
  QTest::keyClick(web, Qt::Key_Return);
  trigger(window, "ME_EditUndo");
  EXPECT_FLOAT_EQ(BhaProgram::state().Bha.Bulkheads[1].Stiffeners[1].Scant.hweb, 350.0f);
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  EXPECT_FALSE(window.close());
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().buttons, WinPrompts::Buttons::YesNoCancel);
}

// The example's bulkhead arrangement opened and saved without an edit: the
// database is the same, byte for byte, but for the lines that name the save.
TEST_F(SeptinMainTest, APlainOpenAndSaveChangesNothingInTheFile)
{
  const auto linesBesidesTheSave = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("* User :", 0) != 0 && line.rfind("* Login :", 0) != 0 && line.rfind("* Software version :", 0) != 0)
        lines.push_back(line);
    return lines;
  };
  const std::vector<std::string> before = linesBesidesTheSave(database());
  FM_Main& window = startOnItem(4);
  ASSERT_EQ(BhaProgram::state().Config.ItemNumber, 4);
  ASSERT_TRUE(window.ME_Save_Click());
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  const std::vector<std::string> after = linesBesidesTheSave(database());
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i]) << "line " << i + 1 << " besides the save's own";
}

// Started on an item that is no arrangement and the new arrangement
// cancelled, the program holds no item: Save asks for a name, and nothing
// is written while none is given.
TEST_F(SeptinMainTest, AfterARefusedItemSaveAsksForANameFirst)
{
  myAnswerModal = [](QDialog& dialog) { dialog.reject(); };
  FM_Main& window = startOnItem(1);
  ASSERT_EQ(BhaProgram::state().Config.ItemNumber, 0);
  ASSERT_TRUE(Outils::Trim(BhaProgram::state().Bha.Name).empty());
  const std::string before = ScratchDir::read(database());
  myModals.clear();
  EXPECT_FALSE(window.ME_Save_Click());
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_SaveAs"});
  EXPECT_EQ(ScratchDir::read(database()), before) << "nothing written unasked";
}

// The program holds the arrangement (item 4) while another program removes
// item 1: Save writes the arrangement where it stands now, item 3.
TEST_F(SeptinMainTest, AnArrangementMovedByAnotherProgramIsSavedWhereItStands)
{
  FM_Main& window = startOnItem(4);
  FIke2::RemoveItem(database().string(), 1, false);
  BhaProgram::state().Bha.Name = "Edited arrangement";
  ASSERT_TRUE(window.ME_Save_Click());
  DatabaseItemList items;
  FIke2::ListItems(database().string(), items);
  EXPECT_EQ(items.Names, (std::vector<std::string>{"", "Frame 129, hold No.5", "Torsion model, holds No.4 and No.5", "Edited arrangement"}));
  EXPECT_EQ(BhaProgram::state().Config.ItemNumber, 3);
}

// Started as the shell or an engineer at a prompt starts it, on a path
// relative to the folder it is started in, or through a link (to the
// database, or to its folder): the program works on that database and its
// arrangement, asking for none. It moves to its working folder only after
// it has taken the path.
TEST_F(SeptinMainTest, ARelativePathOrALinkNamesTheDatabase)
{
  namespace fs = std::filesystem;
  const fs::path base = myScratch.path();
  fs::create_symlink(database(), base / "ship link.ke2");
  fs::create_directory_symlink(work(), base / "linked work");
  fs::current_path(base);
  const std::pair<std::string, fs::path> cases[] = {
      {"\"work dir/bulk_carrier.ke2\" 4", database()},
      {"\"./work dir/../work dir/bulk_carrier.ke2\" 4", database()},
      {"\"ship link.ke2\" 4", base / "ship link.ke2"},
      {"\"linked work/bulk_carrier.ke2\" 4", base / "linked work" / "bulk_carrier.ke2"},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    TheMain::End();
    BhaProgram::resetForTest();
    SuiteProgram::state() = {};
    MHyperShared::ResetMainWindow();
    myBoxes.messages.clear();
    fs::current_path(base);
    ASSERT_TRUE(TheMain::Start(line));
    EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    EXPECT_TRUE(myBoxes.prompts.empty()) << "no database asked for";
    EXPECT_EQ(BhaProgram::state().Config.CurrentDb, expected.string());
    EXPECT_EQ(BhaProgram::state().Config.ItemNumber, 4);
    EXPECT_EQ(BhaProgram::state().Bha.Name, "Bulkhead from Frame 129, hold No.5");
    EXPECT_EQ(fs::current_path(), work()) << "then in its working folder";
  }
}
