// The shell as an engineer meets it: started by its own start-up on a copy
// of the example, driven through its widgets alone (clicks on the item
// list, the menus and the buttons), quit from its menu and started again.
//
// The shell keeps no data of its own to undo or to save: what its commands
// change goes into the database at once, so its window has no change mark,
// no Undo and no save question. What it offers is checked instead: an item
// chosen with the mouse, copied through the menu and found in the database,
// the basic ship data program started on that database, Quit writing the
// database back into the settings, and a new start opening it again.

#include "FIke2.h"
#include "ShellTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <fstream>
#include <iterator>

namespace {
class ShellAsStarted : public ShellTest
{
protected:
  // A click on the list line of the item number.
  static void clickItem(QTreeWidget& list, int number)
  {
    for (int k = 0; k < list.topLevelItemCount(); ++k) {
      QTreeWidgetItem* item = list.topLevelItem(k);
      if (item->text(2).trimmed().toInt() == number) {
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
        return;
      }
    }
    ADD_FAILURE() << "no item " << number << " in the list";
  }

  // A menu command chosen as a person does: the menu's title clicked in the
  // menu bar, then the command in the menu that opens.
  static void choose(FM_Main& window, const char* menuName, const char* commandName)
  {
    QMenuBar& bar = *window.menuBar();
    QMenu* menu = child<QMenu>(window, menuName);
    QAction* command = child<QAction>(window, commandName);
    ASSERT_TRUE(menu && command);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible()) << menuName << " did not open";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
  }

  static std::vector<std::string> listedNames(const QTreeWidget& list)
  {
    std::vector<std::string> names;
    for (int k = 0; k < list.topLevelItemCount(); ++k)
      names.push_back(list.topLevelItem(k)->text(0).toStdString());
    return names;
  }
};

TEST_F(ShellAsStarted, AnItemCopiedThroughTheMenuIsThereAfterQuitAndANewStart)
{
  installPrograms({"Yarb2000"});
  FM_Main& window = startOnExample();
  ASSERT_TRUE(window.isVisible());
  QTreeWidget& list = itemList(window);
  ASSERT_EQ(list.topLevelItemCount(), 4);

  // Item 2 chosen with the mouse: it becomes the current item.
  clickItem(list, 2);
  EXPECT_EQ(KespShell::state().CurrentItem, 2);
  const std::string second = listedNames(list)[1];

  // Section > Copy..., the copy's name typed in the box the shell shows.
  myBoxes.typed = {std::string("Copy made by the engineer")};
  choose(window, "ME_Section", "ME_SectionCopy");
  ASSERT_EQ(myBoxes.textPrompts.size(), 1u);
  EXPECT_EQ(myBoxes.textPrompts[0].text, "Copy of " + second);
  std::vector<std::string> expected = {"Midship section fr. 129, hold No.5", second, listedNames(list)[2], listedNames(list)[3],
                                       "Copy made by the engineer"};
  EXPECT_EQ(listedNames(list), expected) << "the list shows the copy";
  DatabaseItemList items;
  ASSERT_EQ(FIke2::ListItems(database().string(), items), 5) << "the copy is in the database at once";
  EXPECT_EQ(items.Names[5], "Copy made by the engineer");

  // Basic Data starts the basic ship data program on the database.
  QTest::mouseClick(child<QPushButton>(window, "BT_Bsd"), Qt::LeftButton);
  EXPECT_EQ(myLaunches, std::vector<std::string>{program("Yarb2000") + " " + quoted(database())});

  // File > Quit ends the shell and keeps the database for the next start.
  choose(window, "ME_File", "ME_FileQuit");
  EXPECT_TRUE(SuiteStart::Ended());
  EXPECT_EQ(SuiteStart::EndStatus(), 0);
  EXPECT_EQ(TheMain::mainWindow(), nullptr);
  EXPECT_TRUE(myBoxes.messages.empty()) << "no question on the way out";
  EXPECT_EQ(setting("Current_DB"), database().string());

  // Started again without a database: the settings' one, with the copy.
  TheMain::End();
  FM_Main& again = start("");
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_EQ(child<QLineEdit>(again, "TX_DataBase")->text().toStdString(), database().string());
  EXPECT_EQ(listedNames(itemList(again)), expected);
  EXPECT_EQ(again.windowTitle(), "VANDREL HULL - bulk_carrier - Vandrel Trader");
}
TEST_F(ShellAsStarted, TheListOfADamagedOrCutDatabaseShowsEachItemUnderItsOwnNumber)
{
  // Item 1's number line spoilt: its header is damaged and left out; the
  // others keep their numbers. A header the file ends inside follows them.
  std::ifstream in(database(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string first = "------------------ SECTION ------------------\r\n*\r\n 1 \r\n";
  ASSERT_NE(text.find(first), std::string::npos);
  text.replace(text.find(first) + first.size() - 5, 3, " x ");
  text += "------------------ SECTION ------------------\r\n*\r\n 5 \r\n";
  std::ofstream(database(), std::ios::binary) << text;

  FM_Main& window = startOnExample();
  QTreeWidget& list = itemList(window);
  // The items, then a line that is none, saying why none can be opened.
  ASSERT_EQ(list.topLevelItemCount(), 5);
  EXPECT_EQ(list.topLevelItem(4)->text(0).toStdString().rfind(
                "(no item can be opened: File \"" + database().string() + "\", line 82: this item header is followed by", 0),
            0u)
      << list.topLevelItem(4)->text(0).toStdString();
  std::vector<std::string> ids, types;
  for (int k = 0; k < 4; ++k) {
    ids.push_back(list.topLevelItem(k)->text(2).trimmed().toStdString());
    types.push_back(list.topLevelItem(k)->text(3).toStdString());
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_EQ(types, (std::vector<std::string>{"Section", "Daririv", "Bulkhead", "Cut"}));
  EXPECT_EQ(listedNames(list)[0], "Frame 129, hold No.5");
  EXPECT_EQ(listedNames(list)[3], "(cut: the file ends inside this item's header)");

  // Item 2 chosen with the mouse is item 2; a copy of it is refused, naming
  // the file and the damaged header's line, and the file stays as it was.
  clickItem(list, 2);
  EXPECT_EQ(KespShell::state().CurrentItem, 2);
  myBoxes.typed = {std::string("Copy")};
  choose(window, "ME_Section", "ME_SectionCopy");
  ASSERT_FALSE(myBoxes.messages.empty());
  EXPECT_EQ(myBoxes.messages.back().text.rfind("File \"" + database().string() + "\", line 82: this item header is followed by", 0), 0u)
      << myBoxes.messages.back().text;
  std::ifstream after(database(), std::ios::binary);
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == text);
}

TEST_F(ShellAsStarted, AFileThatIsNoDatabaseListsNoItemAndSaysWhy)
{
  std::ifstream in(database(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::ofstream(database(), std::ios::binary) << "\xEF\xBB\xBF" + text;
  // The example saved with a byte-order mark: no item is listed, and the
  // list says why in a line that cannot be chosen.
  FM_Main& window = startOnExample();
  QTreeWidget& list = itemList(window);
  ASSERT_EQ(list.topLevelItemCount(), 1);
  const QTreeWidgetItem& why = *list.topLevelItem(0);
  EXPECT_EQ(why.text(0).toStdString(), "(no item can be opened: File \"" + database().string() +
                                           "\", line 1: the file begins with a UTF-8 byte-order mark (an editor's \"UTF-8 with "
                                           "BOM\"), and a database is Windows-1252 text without it; it is not read as a database, "
                                           "nor written into, until it is saved again without the mark)");
  EXPECT_EQ(why.flags(), Qt::NoItemFlags);
  EXPECT_FALSE(child<QAction>(window, "ME_SectionCopy")->isEnabled());
  // The list's line is cut at its column and shows no tooltip while the list
  // is disabled: the reason stands whole, wrapped, beside the list.
  const QLabel* reason = child<QLabel>(window, "LB_Preview");
  EXPECT_FALSE(reason->isHidden());
  EXPECT_TRUE(reason->wordWrap());
  EXPECT_EQ(reason->text().toStdString(), "No item can be opened: " + why.toolTip(0).toStdString());
}

// A last item no reader can read, whether the file ends inside its header
// or after its kind line before its MAIN block, is listed as cut under its
// number, with no name and no position; the line's tooltip says why, naming
// the file and the line, as a copy refused on it does.
TEST_F(ShellAsStarted, ALastItemEndingBeforeItsMainBlockIsListedAsCutWithItsReason)
{
  std::ifstream in(database(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string header = "------------------ SECTION ------------------\r\n";
  const auto linesOfText = [](const std::string& bytes) { return std::count(bytes.begin(), bytes.end(), '\n'); };
  struct Case
  {
    std::string tail;
    std::string summary;
    std::string reason; // after the file and the line
    std::size_t line;   // of the file, from 1
  };
  const std::size_t headerLine = static_cast<std::size_t>(linesOfText(text)) + 1;
  const Case cases[] = {
      {header + "*\r\n 5 \r\n", "the file ends inside this item's header", "the file ends after this item header and its number", headerLine},
      {header + "*\r\n 5 \r\nSECTION\r\n", "the file ends before its MAIN block", "item 5 is cut: the file ends before its MAIN block",
       headerLine + 3},
      {header + "*\r\n 5 \r\nSECTION\r\n*\r\n", "the file ends before its MAIN block", "item 5 is cut: the file ends before its MAIN block",
       headerLine + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    std::ofstream(database(), std::ios::binary) << text + c.tail;
    FM_Main& window = startOnExample();
    QTreeWidget& list = itemList(window);
    ASSERT_EQ(list.topLevelItemCount(), 5);
    const QTreeWidgetItem& cut = *list.topLevelItem(4);
    EXPECT_EQ(cut.text(0).toStdString(), "(cut: " + c.summary + ")");
    EXPECT_EQ(cut.text(1).toStdString(), "") << "no position";
    EXPECT_EQ(cut.text(2).trimmed().toStdString(), "5");
    EXPECT_EQ(cut.text(3).toStdString(), "Cut");
    const std::string where = "File \"" + database().string() + "\", line " + std::to_string(c.line) + ": ";
    const std::string reason = cut.toolTip(0).toStdString();
    EXPECT_EQ(reason.rfind(where + c.reason, 0), 0u) << reason;
    EXPECT_NE(reason.find("restore"), std::string::npos) << "what to do: " << reason;
    // The items before it are listed whole.
    EXPECT_EQ(list.topLevelItem(0)->text(0).toStdString(), "Midship section fr. 129, hold No.5");
    EXPECT_EQ(list.topLevelItem(0)->toolTip(0).toStdString(), "");

    // A copy of the cut item is refused for the reason its line gives, and
    // the file stays as it was.
    clickItem(list, 5);
    myBoxes.messages.clear();
    myBoxes.typed = {std::string("Copy")};
    choose(window, "ME_Section", "ME_SectionCopy");
    ASSERT_FALSE(myBoxes.messages.empty());
    EXPECT_EQ(myBoxes.messages.front().text.rfind(where + c.reason, 0), 0u) << myBoxes.messages.front().text;
    std::ifstream after(database(), std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == text + c.tail);
    TheMain::End();
  }
}

// A cut last item, whether the file ends after its number line or before
// it: Copy, Delete and Edit chosen on it as a person does say the same, and
// the file stays as it was.
TEST_F(ShellAsStarted, CopyDeleteAndEditOfACutItemDoTheSameWithOrWithoutItsNumberLine)
{
  std::ifstream in(database(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string header = "------------------ SECTION ------------------\r\n";
  const auto linesOfText = [](const std::string& bytes) { return std::count(bytes.begin(), bytes.end(), '\n'); };
  std::vector<std::vector<std::string>> said;
  for (const std::string& tail : {header + "*\r\n 5 \r\n", header + "*\r\n", header}) {
    SCOPED_TRACE(tail);
    std::ofstream(database(), std::ios::binary) << text + tail;
    FM_Main& window = startOnExample();
    QTreeWidget& list = itemList(window);
    ASSERT_EQ(list.topLevelItemCount(), 5);
    EXPECT_EQ(list.topLevelItem(4)->text(3).toStdString(), "Cut");
    EXPECT_EQ(list.topLevelItem(4)->text(2).trimmed().toStdString(), "5");
    clickItem(list, 5);
    EXPECT_EQ(KespShell::state().CurrentItem, 5);
    myBoxes.messages.clear();
    myLaunches.clear();
    // Each refusal names the cut item's header line; the list shown again
    // after each command says again why the item cannot be shown.
    const std::string headerLine = "File \"" + database().string() + "\", line " + std::to_string(linesOfText(text) + 1) + ": ";
    myBoxes.typed = {std::string("Copy")};
    choose(window, "ME_Section", "ME_SectionCopy");
    ASSERT_FALSE(myBoxes.messages.empty());
    const std::string copyRefusal = myBoxes.messages.front().text;
    EXPECT_EQ(copyRefusal.rfind(headerLine, 0), 0u) << copyRefusal;
    EXPECT_NE(copyRefusal.find("its last item is cut"), std::string::npos) << copyRefusal;
    myBoxes.messages.clear();
    myBoxes.answers = {WinPrompts::Answer::Yes};
    choose(window, "ME_Section", "ME_SectionRemove");
    ASSERT_GE(myBoxes.messages.size(), 2u);
    EXPECT_EQ(myBoxes.messages[0].text.rfind("Are you sure to remove Section 5 from ", 0), 0u) << myBoxes.messages[0].text;
    EXPECT_EQ(myBoxes.messages[1].text, copyRefusal) << "the removal refused as the copy";
    for (const std::string& box : boxTexts())
      EXPECT_EQ(box.find("Section 0"), std::string::npos) << box;
    const std::string removalBoxes = std::to_string(boxTexts().size());

    // Edit starts the section input on item 5, which says why it cannot
    // open it, as for any cut item; the shell asks no selection first.
    myBoxes.messages.clear();
    installPrograms({"KespIn2000"});
    choose(window, "ME_Section", "ME_SectionInput");
    for (const std::string& box : boxTexts())
      EXPECT_EQ(box.find("Please select"), std::string::npos) << box;
    said.push_back({removalBoxes, myLaunches.empty() ? std::string("no program started") : myLaunches.back()});

    std::ifstream after(database(), std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == text + tail);
    TheMain::End();
  }
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0][1], program("KespIn2000") + " " + quoted(database()) + " 5") << "the section input started on item 5";
  EXPECT_EQ(said[1], said[0]);
  EXPECT_EQ(said[2], said[0]);
}
} // namespace
