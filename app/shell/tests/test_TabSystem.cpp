#include "ShellTest.h"
#include "TabSys_Container.h"
#include "HtmlViewer_Widget.h"
#include "TabSys_HtmlViewer.h"
#include "TabSys_Tracelet.h"

#include <QPointer>
#include <QTabWidget>
#include <QTextBrowser>

class TabSystem : public ShellTest
{
};

TEST_F(TabSystem, ConfigurationMakesTheTwoPagesSketcherInFront)
{
  TabSys_Container* container = window->getTabContainer();
  QPointer<QWidget> first = container->tabWidget()->widget(0);
  ML_Tracklog::GetInstance()->ClearHistory();
  EXPECT_TRUE(container->autoConfigure());
  QTabWidget* tabs = container->tabWidget();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Sketcher 2D");
  EXPECT_EQ(tabs->tabText(1), "Data Viewer");
  EXPECT_NE(qobject_cast<TabSys_Tracelet*>(tabs->widget(0)), nullptr);
  EXPECT_NE(qobject_cast<TabSys_HtmlViewer*>(tabs->widget(1)), nullptr);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(first.isNull()); // fresh pages
  const std::vector<std::string> infos = logged(ML_MSG_INFO);
  ASSERT_GE(infos.size(), 2u);
  EXPECT_EQ(infos.front(), "Auto-configuration started");
  EXPECT_EQ(infos.back(), "Auto-configuration completed");
}

TEST_F(TabSystem, RemovingLeavesNoPageAndNoCurrentPage)
{
  TabSys_Container* container = window->getTabContainer();
  container->removeAllTabs();
  EXPECT_EQ(container->tabWidget()->count(), 0);
  EXPECT_EQ(container->currentTab(), nullptr);
  container->removeAllTabs();
  EXPECT_TRUE(container->canClose());
}

TEST_F(TabSystem, OnlyModifiedPagesAreAskedAndBroughtToTheFront)
{
  TabSys_Container* container = window->getTabContainer();
  EXPECT_TRUE(container->canClose());
  EXPECT_EQ(container->tabWidget()->currentIndex(), 0);
  auto* viewer = qobject_cast<TabSys_HtmlViewer*>(container->tabWidget()->widget(1));
  viewer->browser()->setModified(true);
  EXPECT_FALSE(container->canClose());
  EXPECT_EQ(container->currentTab(), viewer);
  EXPECT_TRUE(viewer->saveDocument(QString()));
  EXPECT_TRUE(wasLogged("Save function is not yet implemented"));
  EXPECT_TRUE(container->canClose());
}

TEST_F(TabSystem, PrintWhileAnotherPageIsInFrontOnlySaysSo)
{
  loadExample();
  window->getTabContainer()->tabWidget()->setCurrentIndex(1);
  ML_Tracklog::GetInstance()->ClearHistory();
  action("m_acFilePrint")->trigger();
  const std::vector<ML_Message> history = ML_Tracklog::GetInstance()->History();
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[0], (ML_Message{ML_MSG_WARNING, "Sketcher 2D contents cannot be printed now"}));
  EXPECT_EQ(history[1], (ML_Message{ML_MSG_HINT, "Promote Sketcher 2D to foreground to enable printing"}));
  // The Data Viewer in front prints its page, on a printer there is none of.
  EXPECT_EQ(history[2], (ML_Message{ML_MSG_ERROR, "Cannot print data tables: there is no printer available"}));
}
