/*
 * A WSP_Modal::Script on the stack stands in for the user: answers are queued first, then exec or
 * popup consumes them and the script records what was shown. When no answer is left, a dialog is
 * rejected and a menu is cancelled, so no test waits for input. Scripts nest, and the innermost
 * one living is the active one.
 */
#include "ShellTest.h"

#include <QCheckBox>
#include <QDialog>
#include <QMenu>

TEST(Modal, ScriptedUserWorksTheDialogAndItsAnswerIsTheResult)
{
  ensureShellApplication();
  WSP_Modal::Script script;
  QDialog dialog;
  dialog.setObjectName("WSP_DlgCalcOptions");
  dialog.setWindowTitle("KVB Calculation Options");
  auto* box = new QCheckBox(&dialog);
  // The answer runs on the dialog while it is shown, and the value it returns becomes the result
  // of exec.
  script.answerDialog([](QDialog& shown) {
    shown.findChild<QCheckBox*>()->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  });
  EXPECT_EQ(WSP_Modal::exec(dialog), QDialog::Accepted);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Nothing scripted: the user closes it.
  EXPECT_EQ(WSP_Modal::exec(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(script.dialogs().size(), 2u);
  EXPECT_EQ(script.dialogs()[0].name, "WSP_DlgCalcOptions");
  EXPECT_EQ(script.dialogs()[0].caption, "KVB Calculation Options");
}

TEST(Modal, ScriptedMenuChoiceFiresTheEntryOfASubmenuButNoHiddenOne)
{
  ensureShellApplication();
  WSP_Modal::Script script;
  QMenu menu("Results");
  QMenu* strakes = menu.addMenu("Strake Ratios");
  // addAction does not take ownership, so the entries can live on the stack; declared after the
  // menu, they are destroyed before it.
  QAction yield("Yielding");
  yield.setObjectName("m_acYield");
  QAction hidden("Envelope");
  hidden.setObjectName("m_acStrakeRatioEnvelope");
  hidden.setVisible(false);
  strakes->addAction(&yield);
  strakes->addAction(&hidden);
  int fired = 0;
  QObject::connect(&yield, &QAction::triggered, [&fired] { ++fired; });

  script.answerMenu("m_acYield");
  // Answers are used in order: the first popup gets the visible entry, the second names the hidden
  // one and so returns null without firing anything.
  script.answerMenu("m_acStrakeRatioEnvelope");
  EXPECT_EQ(WSP_Modal::popup(menu, QPoint(10, 10)), &yield);
  EXPECT_EQ(WSP_Modal::popup(menu, QPoint(10, 10)), nullptr);
  EXPECT_EQ(WSP_Modal::popup(menu, QPoint(10, 10)), nullptr); // nothing scripted: cancelled
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(script.menus().size(), 3u);
  EXPECT_EQ(script.menus()[0].name, "Results");
  EXPECT_TRUE(script.menus()[0].entries.contains("m_acYield"));
}

TEST(Modal, InnerScriptAnswersUntilItEnds)
{
  ensureShellApplication();
  WSP_Modal::Script outer;
  QDialog dialog;
  outer.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  {
    WSP_Modal::Script inner;
    EXPECT_EQ(WSP_Modal::Script::active(), &inner);
    // The inner script has no answer, so the dialog is rejected; the outer script's answer is not
    // borrowed and is still there for the last exec.
    EXPECT_EQ(WSP_Modal::exec(dialog), QDialog::Rejected);
  }
  EXPECT_EQ(WSP_Modal::Script::active(), &outer);
  EXPECT_EQ(WSP_Modal::exec(dialog), QDialog::Accepted);
}
