/*
 * Checks that prompts made while a script lives are answered from it, without a user. A test
 * queues answers on the fixture's script, calls the prompt functions as a window would, and then
 * compares the results with the prompts recorded. Answers wait in a separate queue for each kind
 * of prompt and are used in the order given; once a queue is empty, the prompt ends as if the user
 * had closed it. The order of the scripted answers therefore has to match the order of the calls
 * of that kind.
 */
#include "OffscreenApplication.h"
#include "Win_Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>

namespace {
class PromptsTest : public ::testing::Test
{
protected:
  // Members are constructed before this body runs, so the script is already there when the
  // application is made; both are ready before a test builds its widgets.
  PromptsTest() { ensureApplication(); }
  Win::PromptScript script;
};
} // namespace

TEST_F(PromptsTest, BoxesTakeTheScriptedButtonsInOrderThenTheirDefault)
{
  // Answers are used first in, first out: No goes to the question about a, Yes to the one about b.
  script.answerBox(QMessageBox::No);
  script.answerBox(QMessageBox::Yes);
  const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  EXPECT_EQ(Win::messageBox(nullptr, Win::BoxIcon::Warning, "Overriding a", "File a exists", buttons), QMessageBox::No);
  EXPECT_EQ(Win::messageBox(nullptr, Win::BoxIcon::Warning, "Overriding b", "File b exists", buttons), QMessageBox::Yes);
  // Nothing scripted: the default button, else the first one in Qt's order.
  EXPECT_EQ(Win::messageBox(nullptr, Win::BoxIcon::Warning, "t", "x", buttons, QMessageBox::Cancel), QMessageBox::Cancel);
  EXPECT_EQ(Win::messageBox(nullptr, Win::BoxIcon::Critical, "DML Exception", "bad"), QMessageBox::Ok);
  // The buttons are a set of flags, so writing No first changes nothing; Yes comes first in Qt's
  // order and is the default.
  EXPECT_EQ(Win::messageBox(nullptr, Win::BoxIcon::Question, "t", "x", QMessageBox::No | QMessageBox::Yes), QMessageBox::Yes);

  // Boxes that fell back to their default are recorded too. Index 3 is the fourth call, the
  // critical box.
  ASSERT_EQ(script.shown().size(), 5u);
  EXPECT_EQ(script.shown()[0].title, "Overriding a");
  EXPECT_EQ(script.shown()[3].text, "bad");
  EXPECT_EQ(script.shown()[3].icon, Win::BoxIcon::Critical);
}

TEST_F(PromptsTest, FilePromptIsCancelledWhenNothingIsScripted)
{
  script.answerFile("/data/ship.ke2");
  EXPECT_EQ(Win::openFileName(nullptr, "Load Data", "", "", "KE2 files (*.ke2);;All files (*.*)"), "/data/ship.ke2");
  EXPECT_TRUE(Win::openFileName(nullptr, "Load Data", "", "", "KE2 files (*.ke2)").isEmpty());
  // The cancelled prompt counts as well, so a test can tell that the user was asked even though no
  // file came back.
  ASSERT_EQ(script.shown(Win::Prompt::OpenFile).size(), 2u);
  EXPECT_EQ(script.shown(Win::Prompt::OpenFile)[0].title, "Load Data");
  EXPECT_EQ(script.shown(Win::Prompt::OpenFile)[0].text, "KE2 files (*.ke2);;All files (*.*)");
}

TEST_F(PromptsTest, ItemChoiceRefusesAnIndexOutsideTheItems)
{
  const QStringList items{"1 - Midship", "2 - Midship, alternate"};
  script.answerItem(1);
  // With two items the valid indices are 0 and 1, so 2 is used up but gives -1. The third call
  // also gives -1, because nothing is left.
  script.answerItem(2);
  EXPECT_EQ(Win::chooseItem(nullptr, "Open", "Section item:", items), 1);
  EXPECT_EQ(Win::chooseItem(nullptr, "Open", "Section item:", items), -1);
  EXPECT_EQ(Win::chooseItem(nullptr, "Open", "Section item:", items), -1);
  EXPECT_EQ(script.shown(Win::Prompt::ChooseItem)[0].items, items);
}

TEST_F(PromptsTest, ScriptedUserWorksTheDialogAndItsAnswerIsTheResult)
{
  QDialog dialog;
  dialog.setObjectName("WSP_DlgCalcOptions");
  auto* box = new QCheckBox(&dialog);
  // The function works on the caller's own dialog, so the tick it sets can be read from box
  // afterwards, and its return value becomes the result.
  script.answerDialog([](QDialog& shown) {
    shown.findChild<QCheckBox*>()->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  });
  EXPECT_EQ(Win::execDialog(dialog), QDialog::Accepted);
  EXPECT_TRUE(box->isChecked());
  // The result is stored in the dialog as well as returned, so code that asks the dialog later
  // sees the same answer.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Win::execDialog(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PromptsTest, InnerScriptAnswersUntilItEnds)
{
  script.answerItem(0);
  {
    Win::PromptScript inner;
    EXPECT_EQ(Win::PromptScript::active(), &inner);
    // The outer script still holds the answer 0, but an inner script without answers cancels and
    // does not pass the prompt outward. That answer is still waiting when the inner script ends.
    EXPECT_EQ(Win::chooseItem(nullptr, "t", "l", {"a", "b"}), -1);
    EXPECT_EQ(inner.shown().size(), 1u);
  }
  EXPECT_EQ(Win::PromptScript::active(), &script);
  EXPECT_EQ(Win::chooseItem(nullptr, "t", "l", {"a", "b"}), 0);
  // The prompt shown during the inner script was recorded there alone.
  EXPECT_EQ(script.shown().size(), 1u);
}

TEST_F(PromptsTest, ScriptedMenuChoiceFiresTheEntryFromASubmenu)
{
  QMenu menu("Results");
  QMenu* strakes = menu.addMenu("Strake Ratios");
  QAction yield("Yielding");
  yield.setObjectName("m_acYield");
  QAction hidden("Envelope");
  hidden.setObjectName("m_acStrakeRatioEnvelope");
  // The entry is in the menu and can be found by its name, but a user could not see it, so
  // scripting it must choose nothing.
  hidden.setVisible(false);
  strakes->addAction(&yield);
  strakes->addAction(&hidden);
  int fired = 0;
  QObject::connect(&yield, &QAction::triggered, [&fired] { ++fired; });

  script.answerMenu("m_acYield");
  script.answerMenu("m_acStrakeRatioEnvelope");
  EXPECT_EQ(Win::popupMenu(menu, QPoint(10, 10)), &yield);
  EXPECT_EQ(Win::popupMenu(menu, QPoint(10, 10)), nullptr); // hidden entries cannot be chosen
  EXPECT_EQ(Win::popupMenu(menu, QPoint(10, 10)), nullptr); // nothing scripted: cancelled
  // The chosen entry fires once, and neither the hidden entry nor the cancelled menu adds to the
  // count.
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(script.shown(Win::Prompt::Menu).size(), 3u);
  // The recorded names include entries of submenus: m_acYield lies in Strake Ratios, not in the
  // menu that was popped up.
  EXPECT_TRUE(script.shown(Win::Prompt::Menu)[0].items.contains("m_acYield"));
}
