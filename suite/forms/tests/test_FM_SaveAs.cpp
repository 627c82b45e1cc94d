// The save-as dialog: the database's items of every kind listed with their
// numbers, the choice between replacing an item and a new name, and the
// refusals that keep an item from being overwritten or a name from being
// lost.

#include "FM_SaveAs.h"
#include "FrameFormsTest.h"
#include "Outils.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

namespace {
// Builds the lines of one item in the text database. The number has blanks around it, as the file
// writes it, and the name follows its own heading line. The caller picks the number, which need
// not match the item's place in the file.
std::vector<std::string> item(int n, const std::string& kind, const std::string& name)
{
  return {"------------------ SECTION ------------------",
          "*",
          " " + std::to_string(n) + " ",
          kind,
          "*",
          "------------------ MAIN ------------------",
          "* Name",
          name,
          " 10 "};
}

// Writes a small text database into the scratch folder before each test; every form is then opened
// on that file.
class SaveAs : public FrameFormsTest
{
protected:
  void SetUp() override
  {
    FrameFormsTest::SetUp();
    myDatabase = (myScratch.path() / "vessel.ke2").string();
    // Two plain sections and one item each of two other kinds. The list marks only the other
    // kinds, with "(bulkhead)" and "(torsion)" after the name.
    std::vector<std::vector<std::string>> items = {item(1, "SECTION", "Midship fr. 120"), item(2, "BHA", "Corrugated bulkhead"),
                                                   item(3, "DARIRIV", "Hull torsion"), item(4, "SECTION", "Fore hold")};
    // Binary mode, so that the lines end in exactly the carriage return and line feed given below.
    std::ofstream file(myDatabase, std::ios::binary);
    // The heading blocks come before the first item, and the items follow in the order of the
    // vector.
    for (const char* line : {"------------------ KESPWIN ------------------", "*", "* Old Windows text data base", "*",
                             "------------------ BSD ------------------", "*", "5", "Test ship"})
      file << line << "\r\n";
    for (const auto& lines : items)
      for (const std::string& line : lines)
        file << line << "\r\n";
  }

  static void clickOk(FM_SaveAs& form) { QTest::mouseClick(child<QPushButton>(form, "BT_Ok"), Qt::LeftButton); }
  static void choose(FM_SaveAs& form, int option) { child<QRadioButton>(form, option == 0 ? "OP_Choice_0" : "OP_Choice_1")->click(); }
  // Sets the whole text in one step, so characters outside the keyboard's range need no key
  // events.
  static void name(FM_SaveAs& form, const QString& text) { child<QLineEdit>(form, "TX_Name")->setText(text); }

  std::string myDatabase;
};
} // namespace

TEST_F(SaveAs, ListsEveryItemWithItsNumberAndProposesUntitled)
{
  std::vector<std::string> statusLines;
  // Set before the form is made, because the names are extracted in its constructor. It is taken
  // off straight afterwards, as it refers to a local vector.
  MHyperShared::SetChangeHandler([&] { statusLines.push_back(MHyperShared::mainWindow().Status); });
  FM_SaveAs form(myDatabase);
  MHyperShared::SetChangeHandler(nullptr);
  const QListWidget* list = child<QListWidget>(form, "LI_Sections");
  ASSERT_EQ(list->count(), 4);
  const char* names[] = {"Midship fr. 120", "Corrugated bulkhead (bulkhead)", "Hull torsion (torsion)", "Fore hold"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list->item(i)->text().toStdString(), names[i]);
    // The row counts from 0 and the item's number from 1. The number travels as the line's data,
    // so the choice does not depend on the row.
    EXPECT_EQ(list->item(i)->data(Qt::UserRole).toLongLong(), i + 1);
  }
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(child<QLineEdit>(form, "TX_Name")->text(), "Untitled");
  ASSERT_FALSE(statusLines.empty());
  // The first status line names the file being read, and the status is cleared again by the time
  // the form is ready.
  EXPECT_EQ(statusLines.front(), "Extracting names from " + myDatabase + "...");
  EXPECT_EQ(MHyperShared::mainWindow().Status, "");
  // A new name until the user asks to replace.
  EXPECT_EQ(form.choice(), FM_SaveAs::NewName);
  EXPECT_FALSE(list->isEnabled());
}

TEST_F(SaveAs, TheChoiceEnablesTheListOrTheNameAndANewNameClearsTheSelection)
{
  FM_SaveAs form(myDatabase);
  QListWidget* list = child<QListWidget>(form, "LI_Sections");
  QLineEdit* typed = child<QLineEdit>(form, "TX_Name");
  choose(form, 0);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_FALSE(typed->isEnabled());
  list->item(3)->setSelected(true);
  // Row 3 holds item 4, and the number is what the form returns.
  EXPECT_EQ(form.chosenItem(), 4);
  choose(form, 1);
  EXPECT_FALSE(list->isEnabled());
  EXPECT_TRUE(typed->isEnabled());
  // Going over to a new name drops the selection, so no item is left that could be replaced by
  // mistake.
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(form.chosenItem(), std::nullopt);
}

TEST_F(SaveAs, ReplacingNeedsAnItemChosen)
{
  FM_SaveAs form(myDatabase);
  // Shown first, so that visibility tells afterwards whether OK closed the dialog or kept it open.
  form.show();
  choose(form, 0);
  clickOk(form);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Please select a section"});
  // An item chosen, then the choice changed and changed back: the item
  // must be chosen again.
  child<QListWidget>(form, "LI_Sections")->item(1)->setSelected(true);
  choose(form, 1);
  choose(form, 0);
  clickOk(form);
  EXPECT_TRUE(form.isVisible());
  // The messages add up over the test: one from the first refusal and one from this.
  EXPECT_EQ(boxTexts().size(), 2u);
  child<QListWidget>(form, "LI_Sections")->item(0)->setSelected(true);
  clickOk(form);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.tag(), "");
  // After the accepted OK the choice and the item's number can still be read from the closed form.
  EXPECT_EQ(form.choice(), FM_SaveAs::ReplaceItem);
  EXPECT_EQ(form.chosenItem(), 1);
}

TEST_F(SaveAs, ANewNameMustBeOneTheDatabaseCanHold)
{
  // One typed name and a part of the message expected for it.
  struct Case
  {
    const char* typed;
    const char* refusal; // empty when the name is taken
  };
  // A name is a line of its own in the text file. One that begins with a star would read as a
  // comment, and one that begins with dashes as the start of a block, so both are refused.
  const Case cases[] = {
      {"New section", "Please have a valid name"},
      {"", "Please have a valid name"},
      {"   ", "Please have a valid name"},
      {"*Hold 3", "comment"},
      {"------ Hold", "block marker"},
      {"Hold \xE2\x82\xAC 3", ""}, // the euro sign is in the file's code page
      {"Hold \xE4\xB8\x89", "a character that a database file cannot hold"},
      {" New section ", ""},
      {"  Midship copy  ", ""},
  };
  for (const Case& c : cases) {
    // Each case counts its own messages and opens a new form, so nothing carries over from the
    // case before.
    myBoxes.messages.clear();
    FM_SaveAs form(myDatabase);
    form.show();
    name(form, QString::fromUtf8(c.typed));
    clickOk(form);
    const std::string refusal = c.refusal;
    // A refusal leaves the dialog open; an accepted name closes it.
    EXPECT_EQ(form.isVisible(), !refusal.empty()) << c.typed;
    if (refusal.empty()) {
      EXPECT_TRUE(myBoxes.messages.empty()) << c.typed;
      // The blanks around a name are not kept: "  Midship copy  " is returned as "Midship copy".
      EXPECT_EQ(form.newName(), Outils::Trim(c.typed));
      continue;
    }
    ASSERT_EQ(myBoxes.messages.size(), 1u) << c.typed;
    // Only a part is looked for, because the full message may say more than the reason.
    EXPECT_NE(myBoxes.messages[0].text.find(refusal), std::string::npos) << c.typed << ": " << myBoxes.messages[0].text;
  }
}

TEST_F(SaveAs, CancelEscapeAndClosingSaveNothing)
{
  // The three ways out are the button, the Escape key and closing the window.
  for (int way = 0; way < 3; ++way) {
    FM_SaveAs form(myDatabase);
    form.show();
    choose(form, 0);
    // With an item chosen, OK would have been accepted, so the result below comes from the way the
    // dialog was left.
    child<QListWidget>(form, "LI_Sections")->item(0)->setSelected(true);
    if (way == 0)
      QTest::mouseClick(child<QPushButton>(form, "BT_cancel"), Qt::LeftButton);
    else if (way == 1)
      QTest::keyClick(&form, Qt::Key_Escape);
    else
      form.close();
    EXPECT_FALSE(form.isVisible()) << way;
    // The caller learns of a cancel from this tag, and it must be the same for all three ways.
    EXPECT_EQ(form.tag(), "Cancel") << way;
  }
}
