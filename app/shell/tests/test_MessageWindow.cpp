/*
 * These tests log through the shared ML_Tracklog and read the result back from the message
 * window's list, so they cover the whole path from logger to row. They check which rows are kept,
 * how severity and text are shown, and what happens while no main window is registered. The last
 * two tests drive the dock height and the scroll position. Layout and scrolling settle through the
 * event loop, so events are processed before positions and real heights are read.
 */
#include "ShellTest.h"
#include "WSP_MessageWindow.h"

#include <QScrollBar>
#include <QTreeWidget>

class MessageWindow : public ShellTest
{
};

TEST_F(MessageWindow, KeepsTheLatest251RowsNewestLast)
{
  // Starting from an empty list makes the rows below depend on this test's messages alone.
  window->getMessageWindow()->clear();
  for (int i = 1; i <= 300; ++i)
    ML_Tracklog::GetInstance()->AppendInfo(("message " + std::to_string(i)).c_str(), false);
  const auto rows = messageRows();
  ASSERT_EQ(rows.size(), 251u);
  // With 300 messages and room for 251, the oldest 49 are dropped: 300 - 251 + 1 = 50 is the first
  // one left.
  EXPECT_EQ(rows.front().second, "message 50");
  EXPECT_EQ(rows.back().second, "message 300");
}

TEST_F(MessageWindow, OneRowPerMessageWithItsSeverityLabel)
{
  window->getMessageWindow()->clear();
  ML_Tracklog* logger = ML_Tracklog::GetInstance();
  // The line break has to become a space, because one message may take only one row.
  logger->AppendHint("first line\nsecond line", false);
  logger->AppendWarning("w", false);
  logger->AppendError("e", false);
  // Type 9 has no label of its own and falls back to "Unknown", which has no colon, yet the row is
  // still added.
  WSP_MessageWindow::addMessage(9, "odd");
  const auto rows = messageRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Hint : ", "first line second line"}));
  EXPECT_EQ(rows[1].first, "Warning : ");
  EXPECT_EQ(rows[2].first, "Error : ");
  EXPECT_EQ(rows[3].first, "Unknown");
  EXPECT_FALSE(window->getMessageWindow()->list()->topLevelItem(0)->icon(0).isNull());
  EXPECT_EQ(WSP_MessageWindow::typeLabel(2), "Information : ");
  EXPECT_EQ(WSP_MessageWindow::typeLabel(5), "Fatal Error : ");
}

TEST_F(MessageWindow, MessagesBeforeTheMainWindowExistsAreDropped)
{
  // The pointer is program-wide state, so it is put back before the checks; the fixture's own
  // pointer still reaches the list meanwhile.
  WSP_MainWindowBase* saved = WSP_Program::state().mainWindow;
  WSP_Program::state().mainWindow = nullptr;
  const int before = window->getMessageWindow()->list()->topLevelItemCount();
  ML_Tracklog::GetInstance()->AppendInfo("too early", false);
  WSP_Program::state().mainWindow = saved;
  EXPECT_EQ(window->getMessageWindow()->list()->topLevelItemCount(), before);
  EXPECT_TRUE(wasLogged("too early")); // still in the logger's history
}

TEST_F(MessageWindow, HeightAfterACalculationAndWhenAProjectCloses)
{
  window->resize(1200, 1000);
  window->show();
  QApplication::processEvents();
  WSP_MessageWindow* messages = window->getMessageWindow();
  messages->resetHeight();
  EXPECT_EQ(messages->fixedExtentHeight(), 100);
  messages->expandHeight();
  EXPECT_EQ(messages->fixedExtentHeight(), 200);
  QApplication::processEvents();
  // The fixed extent is exact, while the height the layout really gives may be off by a pixel or
  // two.
  EXPECT_NEAR(messages->height(), 200, 2);
  // Already high enough: unchanged.
  window->resizeDocks({messages}, {300}, Qt::Vertical);
  QApplication::processEvents();
  messages->expandHeight();
  EXPECT_EQ(messages->fixedExtentHeight(), 200);
  messages->resetHeight();
  EXPECT_EQ(messages->fixedExtentHeight(), 100);
}

TEST_F(MessageWindow, TheNewestRowStaysInSightWhenTheListShrinksUntilTheUserScrollsAway)
{
  window->resize(1200, 900);
  window->show();
  QApplication::processEvents();
  WSP_MessageWindow* messages = window->getMessageWindow();
  messages->clear();
  // The dock is raised first so that the later reset from 200 to 100 really shrinks the list.
  messages->expandHeight();
  QApplication::processEvents();
  for (int i = 1; i <= 40; ++i)
    ML_Tracklog::GetInstance()->AppendInfo(("message " + std::to_string(i)).c_str(), false);
  // A project closed or opened sets the dock lower: the newest row stays in sight.
  messages->resetHeight();
  QApplication::processEvents();
  QTreeWidget* list = messages->list();
  QScrollBar* bar = list->verticalScrollBar();
  // Without a scroll range, value and maximum would both be 0 and the next check would prove
  // nothing.
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  const QTreeWidgetItem* newest = list->topLevelItem(list->topLevelItemCount() - 1);
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(newest)));

  // Scrolled back by the user, the list stays there when it changes size.
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  // Growing and shrinking again covers both directions, since either resize could pull the list
  // back to its end.
  messages->expandHeight();
  QApplication::processEvents();
  messages->resetHeight();
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  // A new message brings the end back into sight.
  ML_Tracklog::GetInstance()->AppendInfo("message 41", false);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), bar->maximum());
}
