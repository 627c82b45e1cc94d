// Start-up on a database or a standalone file, the switches, bad input.
#include "YarbWindowTest.h"

#include "EndedInsideModal.h"
#include "Yarb.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

namespace {
// Finds the entry by its object name, not through a member of the form, so a check with it also
// depends on the name the form gave the control.
double shown(const FM_Bsd& form, const QString& name)
{
  return YarbWindowTest::child<ZqInput>(form, name).value();
}

// Gives the code stored as the item's data, not its row: the two differ, for example row 7 of the
// merchant services holds code 20. The explicit -1 keeps "nothing chosen" apart from a code of 0,
// which the empty data would otherwise convert to.
int chosenCode(const QComboBox& list)
{
  return list.currentIndex() < 0 ? -1 : list.currentData().toInt();
}
} // namespace

TEST_F(YarbWindowTest, OpeningTheExampleFillsEveryTab)
{
  // Read from the file before the program starts, so the window is compared with what is stored
  // and not with the program's own copy of the record.
  const BsdRecord stored = readRecord(database());
  // The limit of one second is wall-clock time and covers the whole start, reading and filling
  // included.
  QElapsedTimer clock;
  clock.start();
  FM_Bsd& form = startOnExample();
  EXPECT_LT(clock.elapsed(), 1000);

  // The title shows the section number as stored, while its entry below shows it in capitals.
  EXPECT_EQ(form.windowTitle(), "Yarb2000 - Vandrel Trader - Fr. 129");
  // General
  EXPECT_EQ(form.TX_Name[0]->text(), "Vandrel Trader");
  EXPECT_EQ(form.TX_Name[3]->text(), "Panamax bulk carrier");
  EXPECT_EQ(form.TX_SecNum->text(), "FR. 129");
  EXPECT_EQ(shown(form, "FTX_Misc_0"), stored.SdN[5]);
  EXPECT_EQ(chosenCode(*form.CMD_Bulb), stored.SdN[7]);
  // Notations and main data
  EXPECT_EQ(chosenCode(*form.CMD_Serv), stored.SdN[1]);
  EXPECT_EQ(chosenCode(*form.CMD_Navi), stored.SdN[2]);
  EXPECT_DOUBLE_EQ(shown(form, "FTX_Main_0"), 217.0);
  // 0.86 has no exact float form, hence a tolerance; 217 has one and is compared as it is.
  EXPECT_NEAR(shown(form, "FTX_Main_2"), 0.86, 1e-6);
  EXPECT_NEAR(shown(form, "FTX_Depth_0"), stored.Sd[3], 1e-4);
  EXPECT_NEAR(shown(form, "FTX_Loc_1"), stored.Sd[20], 1e-4);
  // Moments and draughts, scantling condition
  EXPECT_TRUE(form.OP_Condition[0]->isChecked());
  EXPECT_EQ(Yarb::state().CurrentCondition, 1);
  // The file keeps signed moments and the window shows their magnitude. The tolerance of 0.5
  // leaves room for a display in whole numbers.
  EXPECT_NEAR(shown(form, "FTX_m_0"), std::fabs(stored.Swbm[1][1]), 0.5);
  EXPECT_NEAR(shown(form, "FTX_m_3"), std::fabs(stored.Vwbm[1]), 0.5);
  EXPECT_FALSE(form.OP_Vertical->isChecked());
  EXPECT_NEAR(shown(form, "FTX_Draft_0"), stored.Sd[6], 1e-4);
  EXPECT_EQ(form.LAB_Draft[0]->text().isEmpty(), false);
  // Bow flare
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(form.FTX_BowFlare[k]->value(), stored.BowFlare[k + 1], 1e-4);
  // Materials: the stored ones, the rest blank and locked
  ASSERT_EQ(stored.SdN[9], 3);
  // Materials count from 1 and table rows from 0: material 3 stands in row 2, so row 3, checked
  // after the loop, is the first one without a material.
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(row - 1, 0))->currentIndex(), std::lround(stored.MaterialIndexes[row]));
    EXPECT_DOUBLE_EQ(form.SPR_Mat->item(row - 1, 1)->text().toDouble(), stored.MatProps[row][1]);
  }
  EXPECT_EQ(qobject_cast<QComboBox*>(form.SPR_Mat->cellWidget(3, 0))->currentIndex(), 0);
  EXPECT_FALSE(form.SPR_Mat->item(3, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(chosenCode(*form.CMD_Mat), stored.SdN[8]);
  // Frames
  EXPECT_DOUBLE_EQ(shown(form, "FTX_Frame_1"), stored.FirstFrame);
  EXPECT_NEAR(shown(form, "FTX_Frame_0"), stored.FrameX0, 1e-5);
  // No dredger: no hopper wells; calculation and print shown
  EXPECT_FALSE(form.TAB_Bsd->isTabVisible(FM_Bsd::HopperWells));
  EXPECT_TRUE(form.TAB_Bsd->isTabVisible(FM_Bsd::CalculationPrint));
  EXPECT_EQ(form.LB_RuleEdition->text(), "Pelk Rules 2001");
  // Filling the controls must not count as an edit, or closing an untouched window would ask to
  // save.
  EXPECT_FALSE(Yarb::state().BsdModified);
  EXPECT_TRUE(myPrompts.messages.empty());
}

TEST_F(YarbWindowTest, SwitchesAnyCaseAndOnlyWhole)
{
  struct Case
  {
    std::string line;
    bool browse;
  };
  for (const Case& c : {Case{"/B ", true}, Case{"/b ", true}, Case{"", false}}) {
    // The browse mode lives in state shared by all rounds. Without the reset, the last case, which
    // has no switch, could still see the mode set by the one before it.
    resetProgram();
    startOnExample(c.line);
    EXPECT_EQ(Yarb::state().BrowseMode, c.browse) << c.line;
  }
  // "/bx" is no browse switch and no file either.
  resetProgram();
  EXPECT_FALSE(TheMain::Start("/bx"));
  // Guards against a match on the first letters only: "/bx" begins with "/b" and must still leave
  // the mode off.
  EXPECT_FALSE(Yarb::state().BrowseMode);
}

TEST_F(YarbWindowTest, MilitaryModeOffersTwoServices)
{
  FM_Bsd& form = startOnExample("/mil ");
  // The rows are 0 and 1 but the codes 5 and 19, so whatever reads the choice has to take the
  // item's data and not its row.
  ASSERT_EQ(form.CMD_Serv->count(), 2);
  EXPECT_EQ(form.CMD_Serv->itemData(0).toInt(), 5);
  EXPECT_EQ(form.CMD_Serv->itemData(1).toInt(), 19);
  EXPECT_EQ(form.CMD_Serv->itemText(0).toStdString(), "MIL Combat Ship");
  // isHidden tells whether the control itself was hidden. isVisible would also be false for as
  // long as the window around it is not shown.
  EXPECT_FALSE(form.FTX_Main[4]->isHidden());
  EXPECT_EQ(form.LAB_Main[3]->text(), "Max Speed :");
  EXPECT_EQ(SuiteProgram::state().Title, "Yarb2000 MIL");
}

TEST_F(YarbWindowTest, MerchantServicesInTheirOrder)
{
  FM_Bsd& form = startOnExample();
  // Codes 20 and 21 stand between 7 and 8, so the list is not sorted by code and a row cannot be
  // computed from one.
  const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 20, 21, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  std::vector<int> codes;
  for (int i = 0; i < form.CMD_Serv->count(); ++i)
    codes.push_back(form.CMD_Serv->itemData(i).toInt());
  EXPECT_EQ(codes, expected);
  EXPECT_TRUE(form.FTX_Main[4]->isHidden());
  EXPECT_TRUE(form.CMD_Asf->isHidden());
}

TEST_F(YarbWindowTest, KvbModeShowsBulkNotationAndHeavyBallast)
{
  // Both switches are given together, and each must leave its mark in the title.
  FM_Bsd& form = startOnExample("/KVB /mil ");
  EXPECT_EQ(SuiteProgram::state().Title, "Yarb2000 KVB MIL");
  EXPECT_FALSE(form.CMD_Asf->isHidden());
  ASSERT_EQ(form.CMD_Asf->count(), 3);
  EXPECT_EQ(form.CMD_Asf->itemText(2), "BC-C");
  EXPECT_FALSE(form.FTX_Grab->isHidden());
  EXPECT_FALSE(form.OP_Condition[3]->isHidden());
  EXPECT_TRUE(form.FTX_Draft[3]->isHidden());
  EXPECT_FALSE(form.TAB_Bsd->isTabVisible(FM_Bsd::CalculationPrint));
  EXPECT_EQ(form.LB_RuleEdition->text(), "Pelk Rules 2005 for Naval Ships");
  // The example is BC-A with a grab of 20 t.
  EXPECT_EQ(form.CMD_Asf->currentIndex(), 0);
  EXPECT_EQ(form.FTX_Grab->value(), 20);

  // Heavy ballast: its draught in the first entry, its panels disabled.
  form.OP_Condition[3]->setChecked(true);
  EXPECT_EQ(Yarb::state().CurrentCondition, 4);
  EXPECT_EQ(form.LAB_Draft[0]->text(), "Heavy ballast draught");
  EXPECT_FALSE(form.PAN_SWBM->isEnabled());
  // The first draught entry is shared by the conditions: it shows Sd[6] in the scantling condition
  // and Sd[17] here.
  EXPECT_NEAR(form.FTX_Draft[0]->value(), readRecord(database()).Sd[17], 1e-4);

  // BC-C takes the grab to 0, BC-B back to 20.
  form.CMD_Asf->setCurrentIndex(2);
  EXPECT_EQ(form.FTX_Grab->value(), 0);
  form.CMD_Asf->setCurrentIndex(1);
  EXPECT_EQ(form.FTX_Grab->value(), 20);
  EXPECT_TRUE(Yarb::state().BsdModified);
}

TEST_F(YarbWindowTest, BrowseLocksEveryInputAndNeverWrites)
{
  const std::string before = readFile(database());
  FM_Bsd& form = startOnExample("/b ");
  for (QLineEdit* entry : form.findChildren<QLineEdit*>()) {
    // An editable list has a line edit of its own inside it. It is left out here because lists are
    // locked by being disabled, which the next loop checks, and not by being read-only.
    if (!qobject_cast<QComboBox*>(entry->parentWidget())) {
      EXPECT_TRUE(entry->isReadOnly()) << entry->objectName().toStdString();
    }
  }
  for (QComboBox* list : form.findChildren<QComboBox*>())
    EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
  for (QRadioButton* option : form.findChildren<QRadioButton*>())
    EXPECT_FALSE(option->isEnabled()) << option->objectName().toStdString();
  EXPECT_FALSE(form.OP_Vertical->isEnabled());
  for (int row = 0; row < 6; ++row) {
    // Column 0 holds a list as cell widget, already covered by the loop over the lists; only
    // columns 1 to 3 have items with an editable flag.
    for (int column = 1; column < 4; ++column)
      EXPECT_FALSE(form.SPR_Mat->item(row, column)->flags() & Qt::ItemIsEditable);
  }
  EXPECT_FALSE(form.BT_Valid->isEnabled());
  EXPECT_FALSE(form.BT_Delete->isEnabled());
  EXPECT_FALSE(form.SSToolbar1->actions().at(0)->isVisible());

  // Whatever is done, nothing reaches the file and closing asks nothing.
  form.ZoneDropped(0, 2000);
  EXPECT_FALSE(form.SaveData(true));
  form.ToolClicked(0);
  // Set by force to give closing a reason to ask. The missing question then comes from browse
  // mode, not from an unmodified record.
  Yarb::state().BsdModified = true;
  EXPECT_TRUE(form.close());
  EXPECT_EQ(readFile(database()), before);
  EXPECT_TRUE(myPrompts.messages.empty());
}

TEST_F(YarbWindowTest, MissingFileTakesTheSettingsDatabase)
{
  // The temporary stream closes at the end of the statement, so the settings are on disk before
  // the program starts.
  std::ofstream(std::string(std::getenv("VANDRELHULL_WINDOWS_DIR")) + "/VandrelHull.ini") << "[Config]\r\nCurrent_DB=" << database()
                                                                                           << "\r\n";
  FM_Bsd& form = start("\"" + scratch("nowhere.ke2") + "\"");
  // The path kept is the one from the settings, so a later save goes there and not to the missing
  // file named on the command line.
  EXPECT_EQ(Yarb::state().BsdPath, database());
  EXPECT_EQ(form.TX_Name[0]->text(), "Vandrel Trader");
}

TEST_F(YarbWindowTest, StartUpEndsWithOneWarning)
{
  struct Case
  {
    std::string file;   // made in the scratch folder; empty: none
    std::string content;
    // Only a part of the message, so the folder in front of the file name does not matter.
    std::string warning;
  };
  const std::string example = readFile(database());
  std::string broken = example;
  // Replaces the nine characters of the first two fields; the first keeps its value and the second
  // becomes text.
  broken.replace(broken.find("217\t32.26"), 9, "217\tabc");
  // A field of 1,200 digits, beyond any double: named with its file and
  // line like any other, not a bare "Overflow".
  std::string overlong = example;
  // The search includes the tab after 7.2, but only eight characters are replaced. That tab stays,
  // so the line keeps its number of fields and only the size of the number is wrong.
  overlong.replace(overlong.find("14.2\t7.2\t"), 8, "14.2\t" + std::string(1200, '9'));
  // Databases every program refuses at start: refused here by the same
  // verdict, naming the file and the line, never read and never written.
  std::string damaged = example;
  const std::string second = "------------------ SECTION ------------------\r\n*\r\n 2 \r\n";
  // The searched text ends in " 2 " and a two-character line end, so its size less 5 is where the
  // item number starts. Three characters replace three, and no line moves.
  damaged.replace(damaged.find(second) + second.size() - 5, 3, " 7 ");
  const std::string header = "------------------ KESPWIN ------------------\r\n";
  const std::vector<Case> cases{
      {"", "", "Please specify a BSD or KEW file on the command line"},
      {"letter.ke2", "Dear sir,\r\n", "letter.ke2\", line 1: this is no database"},
      {"marked.ke2", "\xEF\xBB\xBF" + example, "marked.ke2\", line 1: the file begins with a UTF-8 byte-order mark"},
      {"damaged.ke2", damaged, "damaged.ke2\", line 500: this item is numbered 7 but it is item 2"},
      {"headonly.kew", header, "headonly.kew\", line 1: the database holds no basic ship data"},
      {"ship.txt", "text", "I can't read txt files"},
      {"broken.ke2", broken, "line"},
      {"overlong.ke2", overlong, "\", line 21: the number \"999999999999999999999999...\" in the main data Sd(6) to Sd(10) is too large"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh program and an empty message list, since exactly one message is
    // counted below.
    resetProgram();
    myPrompts.messages.clear();
    std::string path = scratch("none.ke2");
    if (!c.file.empty()) {
      path = scratch(c.file);
      // Binary mode writes the line ends as given, so the file can be compared byte for byte after
      // the refusal.
      std::ofstream(path, std::ios::binary) << c.content;
    }
    EXPECT_FALSE(TheMain::Start("\"" + path + "\"")) << c.file;
    EXPECT_EQ(TheMain::mainWindow(), nullptr);
    // Stops the test here if there is no message, as the next line reads the first one.
    ASSERT_EQ(myPrompts.messages.size(), 1u) << c.file;
    EXPECT_NE(myPrompts.messages[0].text.find(c.warning), std::string::npos) << myPrompts.messages[0].text;
    if (!c.file.empty()) {
      EXPECT_EQ(readFile(path), c.content);
    }
  }
}

TEST_F(YarbWindowTest, UpperCaseDatabaseExtensionReadsTheDatabase)
{
  // Only the case of the extension differs from a database that opens. The extension matters at
  // start: a txt file is refused by it.
  const std::string upper = scratch("SHIP.KE2");
  std::filesystem::copy_file(database(), upper);
  FM_Bsd& form = start("\"" + upper + "\"");
  EXPECT_EQ(form.TX_Name[0]->text(), "Vandrel Trader");
}

// The display gone while the print dialog is open: the toolkit ends the
// program with exit() inside the dialog's loop. It ends with that status;
// no static deletes the main window, nor with it the dialog that lives on
// the stack of the print command.
TEST_F(YarbWindowTest, EndedWhileThePrintDialogIsOpenNothingIsFreedOnTheWayOut)
{
  // In this style the child process runs the test program afresh up to the statement below,
  // instead of going on from a bare fork, which is unreliable once threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child process only, so the replaced ShowModal does not reach other
  // tests. The empty pattern accepts whatever is printed; the exit status alone decides.
  EXPECT_EXIT(
      {
        FM_Bsd& form = startOnExample();
        form.show();
        Yarb::services().ShowModal = {}; // the real modal loop
        EndedInsideModal::EndWhileOpen(form, [&form] { form.BT_Print->click(); });
      },
      ::testing::ExitedWithCode(EndedInsideModal::Ended), "");
}
