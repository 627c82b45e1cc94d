// The basic ship data, edit and rule commands: the program chosen, the
// checks before, the command line, the shell locked while the program runs,
// and what is read again afterwards.

#include "BsdRecord.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "ShellTest.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <fstream>

namespace {
class LaunchCommands : public ShellTest
{
protected:
  void SetUp() override
  {
    ShellTest::SetUp();
    installPrograms({"Yarb2000", "KespIn2000", "KespRule2000", "KVB-Rules", "Septin", "Septrule", "Daririv"});
  }
};

TEST_F(LaunchCommands, TheRuleCommandHandsTheSwitchesTheDatabaseAndTheItem)
{
  struct Case
  {
    const char* switches;
    int item;
    std::string line;
  };
  const std::string db = quoted(database());
  const Case cases[] = {
      {"", 1, program("KespRule2000") + " " + db + " 1"},
      {"/mil", 2, program("KespRule2000") + " /mil " + db + " 2"},
      {"/d /mil", 2, program("KespRule2000") + " /d /mil " + db + " 2"},
      // The rules application gets exactly "/KVB", the database and the item.
      {"/KVB", 1, program("KVB-Rules") + " /KVB " + db + " 1"},
      {"/d /KVB", 2, program("KVB-Rules") + " /KVB " + db + " 2"},
      // A torsion model goes to Daririv, with its number, whatever the rule.
      {"/KVB", 3, program("Daririv") + " /KVB " + db + " 3"},
  };
  for (const Case& c : cases) {
    myLaunches.clear();
    FM_Main& window = start(std::string(c.switches) + " " + db);
    selectItem(window, c.item);
    if (c.item == 3)
      trigger(window, "ME_SectionKespRule"); // its button is hidden
    else
      child<QPushButton>(window, "BT_Rule")->click();
    EXPECT_EQ(myLaunches, std::vector<std::string>{c.line}) << c.switches << " " << c.item;
    TheMain::End();
  }
}

TEST_F(LaunchCommands, EditAndCreateCommandsStartTheEditorOfTheKind)
{
  FM_Main& window = startOnExample();
  const std::string db = quoted(database());
  selectItem(window, 2);
  child<QPushButton>(window, "BT_Open")->click();
  selectItem(window, 3);
  trigger(window, "ME_SectionInput");
  trigger(window, "ME_SectionNew");
  trigger(window, "ME_NewBulkhead");
  trigger(window, "ME_NewDaririv");
  child<QRadioButton>(window, "OP_Rule_2")->click();
  trigger(window, "ME_SectionNew");
  const std::vector<std::string> expected = {program("KespIn2000") + " " + db + " 2", program("Daririv") + " " + db + " 3",
                                             program("KespIn2000") + " " + db,        program("Septin") + " " + db,
                                             program("Daririv") + " " + db,           program("KespIn2000") + " /mil " + db};
  EXPECT_EQ(myLaunches, expected);
  EXPECT_EQ(MHyperShared::mainWindow().Status, "") << "cleared after the run";
}

TEST_F(LaunchCommands, KeysAndDoubleClickOnTheItemList)
{
  FM_Main& window = startOnExample();
  QTreeWidget& list = itemList(window);
  window.show();
  list.setFocus();
  list.setCurrentItem(list.topLevelItem(0));
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(KespShell::state().CurrentItem, 2) << "the key released shows the item";
  QTest::keyClick(&list, Qt::Key_Return);
  emit list.itemDoubleClicked(list.topLevelItem(1), 0);
  const std::string line = program("KespIn2000") + " " + quoted(database()) + " 2";
  EXPECT_EQ(myLaunches, (std::vector<std::string>{line, line}));
  myBoxes.answers = {WinPrompts::Answer::No};
  QTest::keyClick(&list, Qt::Key_Delete);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Are you sure to remove Section 2 from " + database().string() + " ?"});
}

TEST_F(LaunchCommands, CreatingASectionWithATorsionModelSelectedStartsTheSectionEditor)
{
  FM_Main& window = startOnExample();
  selectItem(window, 3);
  trigger(window, "ME_SectionNew");
  EXPECT_EQ(myLaunches, std::vector<std::string>{program("KespIn2000") + " " + quoted(database())});
}

TEST_F(LaunchCommands, TheShellIsLockedAndMinimisedWhileTheProgramRuns)
{
  FM_Main& window = startOnExample();
  bool locked = false;
  myDuringLaunch = [&] {
    locked = !child<QPushButton>(window, "BT_Rule")->isEnabled() && !child<QPushButton>(window, "BT_Bsd")->isEnabled() &&
             !itemList(window).isEnabled() && !child<QAction>(window, "ME_FileQuit")->isEnabled() &&
             !child<QAction>(window, "ME_FileNew")->isEnabled() && window.isMinimized();
  };
  child<QPushButton>(window, "BT_Rule")->click();
  ASSERT_EQ(myLaunches.size(), 1u);
  EXPECT_TRUE(locked);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(child<QPushButton>(window, "BT_Rule")->isEnabled());
  EXPECT_TRUE(child<QAction>(window, "ME_FileQuit")->isEnabled());
  EXPECT_EQ(window.RuleOption(), 0);
}

TEST_F(LaunchCommands, AMissingProgramIsNamedAndNothingStarts)
{
  std::filesystem::remove(programs() / "KespRule2000");
  FM_Main& window = startOnExample();
  child<QPushButton>(window, "BT_Rule")->click();
  EXPECT_TRUE(myLaunches.empty());
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"File " + program("KespRule2000") + " does not exist"});
  EXPECT_TRUE(child<QPushButton>(window, "BT_Rule")->isEnabled());
}

TEST_F(LaunchCommands, RefusalsBeforeAnyStart)
{
  FM_Main& window = startOnExample();
  // No item: the rule command asks for one.
  KespShell::state().CurrentItem = 0;
  window.ME_SectionKespRule_Click();
  // Incomplete basic ship data: no editor (on the item selected).
  selectItem(window, 1);
  KespShell::state().Bsd.Sd[1] = 0.0f;
  window.ME_SectionInput_Click();
  trigger(window, "ME_SectionNew");
  EXPECT_TRUE(myLaunches.empty());
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select a section in the list !", "Please input valid BSD first",
                                                  "Please input valid BSD first"}));
  // No database file: the basic ship data and edit commands do nothing.
  myBoxes.messages.clear();
  KespShell::state().Config.CurrentDb = (work() / "gone.ke2").string();
  window.ME_FileBSD_Click();
  window.ME_SectionInput_Click();
  EXPECT_TRUE(myLaunches.empty());
  EXPECT_TRUE(myBoxes.messages.empty());
}

// A Ctrl+click on the selected item clears the selection: no item is
// current any more, and neither Rule nor Edit starts a program, whatever
// kind the item last selected was; the "Create" commands still start a new
// item's editor.
TEST_F(LaunchCommands, WithTheSelectionClearedNoProgramStartsOnTheItemLastSelected)
{
  const std::string db = quoted(database());
  const struct
  {
    int item;
    std::string rule; // what Rule starts once the item is selected again
  } cases[] = {{1, program("KespRule2000") + " " + db + " 1"},
               {3, program("Daririv") + " " + db + " 3"},
               {4, program("Septrule") + " " + db + " 4"}};
  for (const auto& c : cases) {
    myLaunches.clear();
    myBoxes.messages.clear();
    FM_Main& window = startOnExample();
    window.show();
    QTreeWidget& list = itemList(window);
    QTreeWidgetItem* row = nullptr;
    for (int k = 0; k < list.topLevelItemCount(); ++k)
      if (list.topLevelItem(k)->text(2).trimmed().toInt() == c.item)
        row = list.topLevelItem(k);
    ASSERT_NE(row, nullptr) << c.item;
    const QPoint at = list.visualItemRect(row).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(KespShell::state().CurrentItem, c.item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_TRUE(list.selectedItems().isEmpty()) << c.item;

    EXPECT_EQ(KespShell::state().CurrentItem, 0) << c.item;
    EXPECT_EQ(child<QMenu>(window, "ME_Section")->title(), QStringLiteral("Section")) << "no kind of the item gone";
    for (const char* button : {"BT_Open", "BT_Rule"})
      EXPECT_FALSE(child<QPushButton>(window, button)->isEnabled()) << button;
    for (const char* entry : {"ME_SectionInput", "ME_SectionKespRule", "ME_SectionCopy", "ME_SectionRemove"})
      EXPECT_FALSE(child<QAction>(window, entry)->isEnabled()) << entry;
    QTest::mouseClick(child<QPushButton>(window, "BT_Rule"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "BT_Open"), Qt::LeftButton);
    EXPECT_TRUE(boxTexts().empty()) << "the buttons are off";
    // The commands reached all the same (the menu entries' shortcuts, the
    // list's Enter key, a caller) are refused with the catalogue's text.
    trigger(window, "ME_SectionKespRule");
    trigger(window, "ME_SectionInput");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    window.ME_SectionKespRule_Click();
    window.ME_SectionInput_Click();
    EXPECT_TRUE(myLaunches.empty()) << c.item << ": " << (myLaunches.empty() ? "" : myLaunches.front());
    EXPECT_EQ(boxTexts(), std::vector<std::string>(5, "Please select a section in the list !")) << c.item;

    // A new item is still made from the "Create" menu.
    trigger(window, "ME_SectionNew");
    EXPECT_EQ(myLaunches, std::vector<std::string>{program("KespIn2000") + " " + db}) << c.item;
    // Selected again, the item gets its own program.
    myLaunches.clear();
    selectItem(window, c.item);
    trigger(window, "ME_SectionKespRule");
    EXPECT_EQ(myLaunches, std::vector<std::string>{c.rule});
    TheMain::End();
  }
}

// The selection cleared, switching the rule option (which refreshes the
// window) selects nothing again: a following Return starts no program on
// item 1.
TEST_F(LaunchCommands, TheRuleOptionKeepsAClearedSelectionCleared)
{
  FM_Main& window = startOnExample();
  window.show();
  QApplication::setActiveWindow(&window);
  QTreeWidget& list = itemList(window);
  QTreeWidgetItem* row = list.topLevelItem(1);
  const QPoint at = list.visualItemRect(row).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
  ASSERT_TRUE(list.selectedItems().isEmpty());
  for (const char* option : {"OP_Rule_1", "OP_Rule_2", "OP_Rule_0"}) {
    SCOPED_TRACE(option);
    QTest::mouseClick(child<QRadioButton>(window, option), Qt::LeftButton);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(KespShell::state().CurrentItem, 0);
    EXPECT_FALSE(child<QPushButton>(window, "BT_Open")->isEnabled());
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
  }
  EXPECT_TRUE(myLaunches.empty()) << myLaunches.front();
  EXPECT_EQ(boxTexts(), std::vector<std::string>(3, "Please select a section in the list !"));
  // An item chosen again is current, and stays so through the switch.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseClick(child<QRadioButton>(window, "OP_Rule_1"), Qt::LeftButton);
  EXPECT_EQ(KespShell::state().CurrentItem, 2);
  ASSERT_EQ(list.selectedItems().size(), 1);
  EXPECT_EQ(list.selectedItems().front()->text(2).trimmed(), "2");
}

TEST_F(LaunchCommands, TheBasicShipDataAreReadAgainOnlyWhenTheFileChanged)
{
  FM_Main& window = startOnExample();
  BsdRecord& bsd = KespShell::state().Bsd;
  // The program ends without saving: the record is not read again.
  bsd.Ident[1] = "Held in the shell";
  child<QPushButton>(window, "BT_Bsd")->click();
  EXPECT_EQ(myLaunches, std::vector<std::string>{program("Yarb2000") + " " + quoted(database())});
  EXPECT_EQ(bsd.Ident[1], "Held in the shell");
  // The program saves a new ship name.
  myDuringLaunch = [this] {
    std::string text = ScratchDir::read(database());
    text.replace(text.find("Vandrel Trader"), 14, "Renamed Trader");
    std::ofstream(database(), std::ios::binary) << text;
    std::filesystem::last_write_time(database(), std::filesystem::last_write_time(database()) + std::chrono::seconds(2));
  };
  trigger(window, "ME_FileBSD");
  EXPECT_EQ(Outils::Trim(bsd.Ident[1]), "Renamed Trader");
  EXPECT_TRUE(window.windowTitle().endsWith("Renamed Trader"));
}

TEST_F(LaunchCommands, ARealProgramGetsItsArgumentsAndStartsInTheWorkingFolder)
{
  ZqUtil32::SetLauncher({});
  std::filesystem::copy_file(VH_ARGUMENTS_PROBE, programs() / "KespRule2000", std::filesystem::copy_options::overwrite_existing);
  FM_Main& window = start("/mil " + quoted(database()));
  selectItem(window, 2);
  child<QPushButton>(window, "BT_Rule")->click();
  const std::string written = ScratchDir::read(work() / "arguments.txt");
  EXPECT_EQ(written, work().string() + "\n/mil\n" + database().string() + "\n2\n");
}
} // namespace
