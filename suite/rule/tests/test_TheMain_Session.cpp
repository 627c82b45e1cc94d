// The program as the engineer meets it, started as the shell starts it on
// an item of a copy of the example and driven by clicks and keys alone: the
// run dialog the start opens, a run, the result windows it enables, the
// view options saved, Quit, and a second start.
//
// This program neither edits nor saves the section: it has no change mark,
// no undo and no save question. What it keeps over a restart is the view
// options window's choices, saved by its own button; the run dialog opens
// again on the start's choices.
#include "KespRuleMainTest.h"

#include "FM_Prerun.h"
#include "FM_Strake.h"
#include "FM_View.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <string>

namespace {
class KespRuleSession : public KespRuleMainTest
{
protected:
  static void clickToolButton(ZqToolbar& toolbar, int button)
  {
    auto* control = toolbar.findChild<QToolButton*>(QStringLiteral("Btn_%1").arg(button));
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
  }
  // A click on the box's square, at its left end (a box may be laid out
  // wider than its caption, and only the square and caption take a click).
  static void clickBox(QCheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.height() / 2, box.height() / 2)); }
  // The run dialog answered as the engineer answers it: the transverse
  // stiffeners ticked off, then Compute. The bulb tables lie beside the
  // installed programs, not beside the tests.
  void answerTheRunDialog()
  {
    myAnswerModal = [this](QDialog& dialog) {
      auto* run = qobject_cast<FM_Prerun*>(&dialog);
      if (!run)
        return;
      ++myRunDialogs;
      myTransverseOffered = run->OP_HS[1]->isChecked();
      Kespul::state().Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
      Kespul::state().Engine.TempFolder = (myScratch / "").string();
      run->show();
      clickBox(*run->OP_HS[1]);
      QTest::mouseClick(run->BT_Compute, Qt::LeftButton);
    };
  }

  int myRunDialogs = 0;
  bool myTransverseOffered = false;
};

TEST_F(KespRuleSession, WithoutShipDataTheRunComputesNothingAndNoResultIsOffered)
{
  // Ship data that do not read (a number no double holds): the start says so
  // once, and the run asked for at the start computes nothing.
  std::ifstream in(database(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  text.replace(text.find("14.2\t7.2\t"), 8, "14.2\t" + std::string(1200, '9'));
  std::ofstream(database(), std::ios::binary) << text;
  answerTheRunDialog();
  FM_Main& window = start(quoted(database()) + " 1");
  ASSERT_EQ(myRunDialogs, 1);
  ASSERT_EQ(boxTexts().size(), 2u);
  EXPECT_NE(boxTexts()[0].find("The program goes on without ship data"), std::string::npos) << boxTexts()[0];
  EXPECT_EQ(boxTexts()[1], "The basic ship data are incomplete: the rule length, the breadth, the depth and the block coefficient "
                           "must all be greater than 0. Nothing was computed.");
  for (int button = 0; button < 8; ++button)
    EXPECT_FALSE(window.SS_Objects->BtnEnabled(button)) << "result button " << button;
  EXPECT_FALSE(window.SS_Print->BtnEnabled(0)) << "nothing to print";
  EXPECT_FALSE(Kespul::state().Engine.Run.Options.HullGirderDone);
}

TEST_F(KespRuleSession, ARunItsResultWindowsAndTheViewOptionsKeptOverARestart)
{
  // The shell's command line: the database in quotes and the item.
  const std::string shellLine = quoted(database()) + " 1";
  answerTheRunDialog();
  FM_Main& window = start(shellLine);
  ASSERT_EQ(myRunDialogs, 1) << "the start lands in the run dialog";
  EXPECT_TRUE(myTransverseOffered);
  const KespRule::RunOptions& options = Kespul::state().Engine.Run.Options;
  EXPECT_TRUE(options.HullGirderDone) << "the run ran";
  EXPECT_FALSE(options.RunFlags[6]) << "the transverse stiffeners were ticked off";
  // The run enabled the views of what it computed, and only those.
  constexpr int strakesButton = 2, transverseButton = 4;
  EXPECT_TRUE(window.SS_Objects->BtnEnabled(strakesButton));
  EXPECT_FALSE(window.SS_Objects->BtnEnabled(transverseButton));
  EXPECT_TRUE(window.SS_Print->BtnEnabled(0)) << "the results can be printed";

  // The strakes' results: their window, stepped on by its button.
  clickToolButton(*window.SS_Objects, strakesButton);
  EXPECT_EQ(Kespul::viewKind(), Kespul::KindStrakes);
  auto* strakes = window.findChild<FM_Strake*>();
  ASSERT_NE(strakes, nullptr);
  EXPECT_TRUE(strakes->isVisible());
  const QString first = strakes->TX_Strake->text();
  EXPECT_TRUE(first.startsWith(QString::fromUtf8("Strake N°"))) << first.toStdString();
  QTest::mouseClick(strakes->BT_Next, Qt::LeftButton);
  EXPECT_NE(strakes->TX_Strake->text(), first) << "the next strake's results";
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();

  // The zoom button shows the view options: the nodes drawn always, saved.
  clickToolButton(*window.SS_Select, 0);
  FM_View& view = *Kespul::windows().view;
  ASSERT_TRUE(view.isVisible());
  QCheckBox& nodes = *view.OP_View[0];
  const bool nodesShown = nodes.isChecked();
  clickBox(nodes);
  ASSERT_NE(nodes.isChecked(), nodesShown);
  QTest::mouseClick(view.BT_Save, Qt::LeftButton);
  clickToolButton(*window.SS_Select, 0);

  // Quit by its key: no question, the settings written, the program ended.
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(endedWith(0));
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();

  // Started again on the same item: the run dialog on the start's choices,
  // the view options as saved.
  myRunDialogs = 0;
  FM_Main& again = restart(shellLine);
  EXPECT_EQ(myRunDialogs, 1);
  EXPECT_TRUE(myTransverseOffered) << "the run's choices are the start's again";
  EXPECT_EQ(Kespul::windows().view->OP_View[0]->isChecked(), !nodesShown);
  EXPECT_EQ(Kespul::state().Always.Nodes != SuiteFalse, !nodesShown) << "and the drawing follows them";
  EXPECT_TRUE(again.isVisible());
}
} // namespace
