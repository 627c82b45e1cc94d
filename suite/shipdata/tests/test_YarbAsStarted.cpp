// The basic ship data program as an engineer meets it: started by its own
// start-up on a copy of the example with the line the shell gives it (the
// database alone), driven through its widgets alone (clicks and typed
// keys), quit from its toolbar, saved, and started again.
//
// The program keeps no undo, and its caption names the ship and section
// without a change mark: an edit shows as the question on quitting, which
// a save answers. Those are checked, with the value read back by a new
// start.

#include "YarbWindowTest.h"

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

namespace {
class YarbAsStarted : public YarbWindowTest
{
protected:
  static void clickTab(FM_Bsd& form, int tab)
  {
    QTabBar& bar = *form.TAB_Bsd->tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab).center());
  }
  // A click on the toolbar's button (0 save, 1 print, 2 quit).
  static void clickTool(FM_Bsd& form, int tool)
  {
    QWidget* button = form.SSToolbar1->widgetForAction(form.SSToolbar1->actions().at(tool));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
};

TEST_F(YarbAsStarted, ALengthTypedIsAskedAboutOnQuitSavedAndThereAtTheNextStart)
{
  FM_Bsd& form = start("\"" + database() + "\"");
  ASSERT_TRUE(form.isVisible());
  QApplication::setActiveWindow(&form);
  const QString caption = form.windowTitle();
  EXPECT_EQ(caption, "Yarb2000 - Vandrel Trader - Fr. 129");

  // The scantling length typed on its page, Enter to the next box.
  clickTab(form, FM_Bsd::Notations);
  ASSERT_EQ(form.TAB_Bsd->currentIndex(), FM_Bsd::Notations);
  ZqInput& length = *form.FTX_Main[0];
  QTest::mouseClick(&length, Qt::LeftButton);
  QTest::keyClick(&length, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&length, "200.5");
  QTest::keyClick(&length, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(length.value(), 200.5);
  EXPECT_NE(form.focusWidget(), &length) << "Enter moves on";
  EXPECT_EQ(form.windowTitle(), caption) << "no change mark in the caption";

  // Quit: the save question; Cancel keeps the window and the edit.
  myPrompts.answers = {WinPrompts::Answer::Cancel};
  clickTool(form, 2);
  ASSERT_EQ(messageTexts(), std::vector<std::string>{"Do you want to save data ?"});
  EXPECT_EQ(myPrompts.messages[0].buttons, WinPrompts::Buttons::YesNoCancel);
  EXPECT_EQ(myPrompts.messages[0].title, "Yarb2000");
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_TRUE(form.isVisible());
  EXPECT_NE(readRecord(database()).Sd[1], 200.5f) << "nothing written yet";

  // Save from the toolbar, then Quit asks nothing more and ends.
  clickTool(form, 0);
  EXPECT_EQ(readRecord(database()).Sd[1], 200.5f);
  EXPECT_EQ(myPrompts.messages.size(), 1u);
  clickTool(form, 2);
  EXPECT_EQ(myPrompts.messages.size(), 1u) << "nothing left to save";
  EXPECT_TRUE(SuiteStart::Ended());
  EXPECT_EQ(SuiteStart::EndStatus(), 0);

  // Started again as the shell starts it: the length is there.
  TheMain::End();
  FM_Bsd& again = start("\"" + database() + "\"");
  EXPECT_FALSE(SuiteStart::Ended());
  EXPECT_DOUBLE_EQ(again.FTX_Main[0]->value(), 200.5);
  EXPECT_EQ(again.FTX_Main[0]->text(), "200.5");
}
} // namespace

// The database moved away (or deleted) while the program has it open: Save
// says the database is gone and writes nothing anywhere; the edit is kept,
// so Quit asks the save question, and No ends without a word more. A
// second start on the database where it now lies finds it as it was.
TEST_F(YarbAsStarted, ASaveIntoAMovedDatabaseIsRefusedAloudAndQuitStillAsks)
{
  for (const bool deleted : {false, true}) {
    SCOPED_TRACE(deleted ? "deleted" : "moved");
    resetProgram();
    myPrompts.messages.clear();
    FM_Bsd& form = start("\"" + database() + "\"");
    QApplication::setActiveWindow(&form);
    clickTab(form, FM_Bsd::Notations);
    ZqInput& length = *form.FTX_Main[0];
    QTest::mouseClick(&length, Qt::LeftButton);
    QTest::keyClick(&length, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&length, "201.5");
    QTest::keyClick(&length, Qt::Key_Return);

    const std::string moved = scratch("moved.ke2");
    const std::string before = readFile(database());
    std::filesystem::rename(database(), moved);
    if (deleted)
      std::filesystem::remove(moved);

    clickTool(form, 0);
    ASSERT_EQ(myPrompts.messages.size(), 1u);
    EXPECT_NE(myPrompts.messages[0].text.find("\"" + database() + "\" no longer exists"), std::string::npos)
        << myPrompts.messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(database())) << "no new database made in its place";
    EXPECT_TRUE(Yarb::state().BsdModified) << "the edit is kept";
    EXPECT_DOUBLE_EQ(length.value(), 201.5);

    myPrompts.answers = {WinPrompts::Answer::No};
    clickTool(form, 2);
    ASSERT_EQ(myPrompts.messages.size(), 2u);
    EXPECT_EQ(myPrompts.messages[1].text, "Do you want to save data ?");
    EXPECT_TRUE(SuiteStart::Ended());
    TheMain::End();
    if (!deleted) {
      EXPECT_EQ(readFile(moved), before) << "the moved database as it was";
      std::filesystem::rename(moved, database());
    } else {
      std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", database());
    }
  }
}
