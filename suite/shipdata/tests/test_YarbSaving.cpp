// Saving and closing: the record back in its file, the closing question,
// a cancelled or refused save.
#include "YarbWindowTest.h"

#include "Yarb.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <sys/stat.h>

namespace {
// What a person sees in the window: every entry's text, every list's
// choice, every check and option, every material cell.
std::vector<std::string> windowContent(const FM_Bsd& form)
{
  std::vector<std::string> content;
  for (const QLineEdit* entry : form.findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(entry->parentWidget()))
      content.push_back(entry->objectName().toStdString() + "=" + entry->text().toStdString());
  for (const QComboBox* list : form.findChildren<QComboBox*>())
    content.push_back(list->objectName().toStdString() + "=" + std::to_string(list->currentIndex()));
  for (const QAbstractButton* option : form.findChildren<QAbstractButton*>())
    if (option->isCheckable())
      content.push_back(option->objectName().toStdString() + "=" + (option->isChecked() ? "1" : "0"));
  for (int row = 0; row < 6; ++row)
    for (int column = 1; column < 4; ++column)
      content.push_back("SPR_Mat " + std::to_string(row) + "," + std::to_string(column) + "=" +
                        form.SPR_Mat->item(row, column)->text().toStdString());
  return content;
}
} // namespace

TEST_F(YarbWindowTest, EditSaveReopenChangesOnlyThatLine)
{
  const std::vector<std::string> before = lines(database());
  FM_Bsd& form = startOnExample();
  type(*form.FTX_Main[2], "0.80");
  EXPECT_TRUE(Yarb::state().BsdModified);
  form.ToolClicked(0);
  EXPECT_FALSE(Yarb::state().BsdModified);
  EXPECT_TRUE(myPrompts.messages.empty());

  const std::vector<std::string> after = lines(database());
  ASSERT_EQ(after.size(), before.size());
  // The block coefficient changed, nothing else: the section number, shown
  // in capitals, is stored as typed, the example's "Fr. 129".
  std::vector<std::string> expected = before;
  for (std::string& line : expected)
    if (line.rfind("14.2\t7.2\t0\t0.86\t", 0) == 0)
      line.replace(11, 4, "0.8");
  ASSERT_NE(expected, before);
  EXPECT_EQ(after, expected);

  resetProgram();
  FM_Bsd& again = startOnExample();
  EXPECT_NEAR(again.FTX_Main[2]->value(), 0.80, 1e-6);
  EXPECT_EQ(again.FTX_Main[2]->text(), "0.8");
}

// Saved with no edit, the database keeps every stored value: the section
// number shown in capitals is written as stored; a section number typed is
// written as typed.
TEST_F(YarbWindowTest, SaveWithoutEditKeepsTheFileAndTypedTextIsWrittenAsTyped)
{
  const std::vector<std::string> before = lines(database());
  FM_Bsd& form = startOnExample();
  EXPECT_EQ(form.TX_SecNum->text(), "FR. 129");
  form.ToolClicked(0);
  EXPECT_EQ(lines(database()), before);

  type(*form.TX_SecNum, "Fr. 130 aft");
  form.ToolClicked(0);
  std::vector<std::string> expected = before;
  for (std::string& line : expected)
    if (line.rfind("Fr. 129 ", 0) == 0)
      line.replace(0, 11, "Fr. 130 aft");
  EXPECT_EQ(lines(database()), expected);
}

// Zone materials and a sailing factor stored as 0, which the reader gives as
// the first material and 0.85: a save with no edit writes them as stored.
TEST_F(YarbWindowTest, SaveWithoutEditKeepsValuesTheReaderDefaults)
{
  BsdRecord stored = readRecord(database());
  stored.MatIndexes = {0, 0, 0, 0};
  stored.SailingFactor = 0.0f;
  FiBSD2000::WriteBsdToDatabase(database(), stored);
  const std::vector<std::string> before = lines(database());
  FM_Bsd& form = startOnExample();
  EXPECT_FLOAT_EQ(Yarb::state().Bsd.SailingFactor, 0.85f);
  EXPECT_EQ(Yarb::state().Bsd.MatIndexes[1], 1);
  form.ToolClicked(0);
  EXPECT_EQ(lines(database()), before);
}

TEST_F(YarbWindowTest, StandaloneFileSavedAndReopenedShowsTheSameWindow)
{
  FM_Bsd& form = startOnExample();
  const std::vector<std::string> shown = windowContent(form);
  const std::string standalone = scratch("ship.bsd");
  EXPECT_TRUE(FM_Bsd::SaveRecordToFile(standalone, Yarb::state().Bsd));

  resetProgram();
  FM_Bsd& reopened = start("\"" + standalone + "\"");
  EXPECT_EQ(Yarb::state().BsdPath, standalone);
  EXPECT_EQ(windowContent(reopened), shown);

  // Saved from the window it stays a standalone file: the record text only.
  type(*reopened.TX_Name[1], "Other Yard");
  reopened.ToolClicked(0);
  EXPECT_EQ(readFile(standalone).find("BSD ---"), std::string::npos);
  EXPECT_EQ(readRecord(standalone).Ident[2].substr(0, 10), "Other Yard");
}

TEST_F(YarbWindowTest, IncompleteRecordIsQuestionedAndCancelKeepsTheClosingQuestion)
{
  const std::string before = readFile(database());
  FM_Bsd& form = startOnExample();
  type(*form.FTX_Depth[0], "0"); // no depth at strength deck: the record is incomplete
  myPrompts.answers = {WinPrompts::Answer::Cancel};
  EXPECT_FALSE(form.SaveData(true));
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(myPrompts.messages[0].text,
            "Scantling length, Breadth moulded, Depths at strength deck and Block Coefficient\rshould have a value !");
  EXPECT_EQ(readFile(database()), before);
  // Nothing was written: closing still asks, and No leaves the file.
  EXPECT_TRUE(Yarb::state().BsdModified);
  myPrompts.answers = {WinPrompts::Answer::No};
  EXPECT_TRUE(form.close());
  ASSERT_EQ(myPrompts.messages.size(), 2u);
  EXPECT_EQ(myPrompts.messages[1].text, "Do you want to save data ?");
  EXPECT_EQ(myPrompts.messages[1].buttons, WinPrompts::Buttons::YesNoCancel);
  EXPECT_EQ(readFile(database()), before);
  EXPECT_TRUE(SuiteStart::Ended());
}

TEST_F(YarbWindowTest, IncompleteRecordWrittenAfterOk)
{
  FM_Bsd& form = startOnExample();
  type(*form.FTX_Depth[0], "0"); // no depth at strength deck: the record is incomplete
  myPrompts.answers = {WinPrompts::Answer::OK};
  EXPECT_TRUE(form.SaveData(true));
  EXPECT_EQ(readRecord(database()).Sd[3], 0.0f);
  EXPECT_FALSE(Yarb::state().BsdModified);
}

TEST_F(YarbWindowTest, ClosingYesSavesWithoutTheCompletenessQuestion)
{
  FM_Bsd& form = startOnExample();
  type(*form.FTX_Depth[0], "0"); // no depth at strength deck: the record is incomplete
  myPrompts.answers = {WinPrompts::Answer::Yes};
  EXPECT_TRUE(form.close());
  ASSERT_EQ(myPrompts.messages.size(), 1u);
  EXPECT_EQ(readRecord(database()).Sd[3], 0.0f);
  EXPECT_TRUE(SuiteStart::Ended());
}

TEST_F(YarbWindowTest, ClosingCancelKeepsTheWindow)
{
  FM_Bsd& form = startOnExample();
  form.show();
  type(*form.TX_Name[0], "Renamed");
  EXPECT_EQ(form.windowTitle(), "Yarb2000 - Renamed - Fr. 129");
  myPrompts.answers = {WinPrompts::Answer::Cancel};
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_TRUE(Yarb::state().BsdModified);
}

TEST_F(YarbWindowTest, ClosingWithoutChangesAsksNothing)
{
  FM_Bsd& form = startOnExample();
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(myPrompts.messages.empty());
  EXPECT_TRUE(SuiteStart::Ended());
}

TEST_F(YarbWindowTest, ReadOnlyFileRefusedOnClosingKeepsWindowAndEdits)
{
  const std::string before = readFile(database());
  FM_Bsd& form = startOnExample();
  form.show();
  type(*form.FTX_Main[2], "0.80");
  ::chmod(database().c_str(), 0444);
  myPrompts.answers = {WinPrompts::Answer::Yes};
  EXPECT_FALSE(form.close());
  ::chmod(database().c_str(), 0644);
  ASSERT_EQ(myPrompts.messages.size(), 2u);
  EXPECT_EQ(myPrompts.messages[1].text, database() + " is read only!");
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_TRUE(Yarb::state().BsdModified);
  EXPECT_EQ(form.FTX_Main[2]->text(), "0.80");
  EXPECT_EQ(readFile(database()), before);

  // Writable again, the next save goes through.
  myPrompts.answers = {WinPrompts::Answer::Yes};
  EXPECT_TRUE(form.close());
  EXPECT_NEAR(readRecord(database()).Sd[9], 0.80, 1e-6);
}

TEST_F(YarbWindowTest, HiddenHeavyCargoBoxKeepsTheStoredMark)
{
  FM_Bsd& form = startOnExample();
  BsdRecord& bsd = Yarb::state().Bsd;
  bsd.SdN[1] = 1;
  bsd.SdN[4] = 1;
  Yarb::FillForm(form, bsd);
  EXPECT_TRUE(form.OP_Cargo->isHidden());
  Yarb::ReadForm(form, bsd);
  EXPECT_EQ(bsd.SdN[4], 1);
  EXPECT_TRUE(form.SaveData(false));
  EXPECT_EQ(readRecord(database()).SdN[4], 1);
}

TEST_F(YarbWindowTest, BrowseShowsTheHeavyCargoMarkOfService1)
{
  BsdRecord record = readRecord(database());
  record.SdN[1] = 1;
  record.SdN[4] = 1;
  FiBSD2000::WriteBsdToDatabase(database(), record);
  FM_Bsd& form = startOnExample("/b ");
  EXPECT_FALSE(form.OP_Cargo->isHidden());
  EXPECT_TRUE(form.OP_Cargo->isChecked());
}
