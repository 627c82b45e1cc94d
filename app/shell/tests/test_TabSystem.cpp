/*
 * Checks the two-page container of the main window: how its pages are made and removed, when a
 * page holds up closing, and what Print does depending on the page in front. Page 0 is the
 * sketcher and page 1 the data viewer, and the tests reach them by these positions. Where messages
 * are counted, the log history is cleared just before the action, so that only its own messages
 * remain.
 */
#include "PrinterChoice.h"
#include "ReportPages.h"
#include "ScratchDir.h"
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
  // A QPointer turns null when its widget is destroyed. It proves that the old page is gone, which
  // comparing addresses could not, as a new page may reuse one.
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
  // Other messages may lie between the first and the last, so only a minimum is asked; it also
  // makes front() and back() valid.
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
  // Removing again with no page left must do no harm, and an empty container has nothing to ask
  // before closing.
  container->removeAllTabs();
  EXPECT_TRUE(container->canClose());
}

TEST_F(TabSystem, OnlyModifiedPagesAreAskedAndBroughtToTheFront)
{
  TabSys_Container* container = window->getTabContainer();
  EXPECT_TRUE(container->canClose());
  EXPECT_EQ(container->tabWidget()->currentIndex(), 0);
  auto* viewer = qobject_cast<TabSys_HtmlViewer*>(container->tabWidget()->widget(1));
  // From here canClose refuses and moves the viewer from behind to the front; before, with nothing
  // modified, it left page 0 there.
  viewer->browser()->setModified(true);
  EXPECT_FALSE(container->canClose());
  EXPECT_EQ(container->currentTab(), viewer);
  EXPECT_TRUE(viewer->saveDocument(QString()));
  EXPECT_TRUE(wasLogged("Save function is not yet implemented"));
  // After the save call the page no longer holds up closing.
  EXPECT_TRUE(container->canClose());
}

TEST_F(TabSystem, PrintWhileAnotherPageIsInFrontOnlySaysSo)
{
  loadExample();
  window->getTabContainer()->tabWidget()->setCurrentIndex(1);
  // Cleared after the page change, so the two messages counted below come from Print alone.
  ML_Tracklog::GetInstance()->ClearHistory();
  action("m_acFilePrint")->trigger();
  const std::vector<ML_Message> history = ML_Tracklog::GetInstance()->History();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0], (ML_Message{ML_MSG_WARNING, "Sketcher 2D contents cannot be printed now"}));
  EXPECT_EQ(history[1], (ML_Message{ML_MSG_HINT, "Promote Sketcher 2D to foreground to enable printing"}));
  // The Data Viewer in front prints its page: without a printer, into the
  // PDF file the prompt asks for, proposed beside the database (cancelled
  // here: nothing is printed and nothing more is said).
  ASSERT_EQ(prompts.prompts.size(), 1u);
  EXPECT_EQ(prompts.prompts[0].title, "PDF file");
  const std::string database = exampleDatabase();
  // The proposal swaps whatever follows the last dot: a database ship.ke2 gives ship.pdf in the
  // same folder.
  EXPECT_EQ(prompts.prompts[0].proposedPath, database.substr(0, database.rfind('.')) + ".pdf");
}

// On a machine with no printer the Data Viewer's Print writes its page into
// a PDF file: the page's tables on numbered A4 pages.
TEST_F(TabSystem, PrintWithoutAPrinterWritesThePageIntoAPdfFile)
{
  loadExample();
  // Replaces the list of printers with an empty one, so the test takes the PDF way even on a
  // machine that has printers.
  PrinterChoice::setInstalledPrinters([] { return std::vector<std::string>{}; });
  window->getTabContainer()->tabWidget()->setCurrentIndex(1);
  ScratchDir scratch;
  const std::string pdf = (scratch / "data.pdf").string();
  // This is the answer to the file prompt; the test above gives none, and there the prompt counts
  // as cancelled.
  prompts.files = {pdf};
  ML_Tracklog::GetInstance()->ClearHistory();
  action("m_acFilePrint")->trigger();
  // Put back before the checks, because a failing ASSERT leaves the test at once and would skip
  // it.
  PrinterChoice::setInstalledPrinters({});
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  const std::vector<QString> pages = ReportPages::Pdf(pdf);
  ASSERT_GE(pages.size(), 1u);
  // The page's own lines are on the paper, and the page number at its foot.
  const QString first = pages[0].simplified();
  auto* viewer = qobject_cast<TabSys_HtmlViewer*>(window->getTabContainer()->tabWidget()->widget(1));
  const QStringList lines = viewer->browser()->toPlainText().split('\n', Qt::SkipEmptyParts);
  // indexOf wants the whole line to match and gives -1 if none does, hence the check before it is
  // used as an index.
  const int table = lines.indexOf("Main Dimensions and Features");
  ASSERT_GE(table, 0);
  ASSERT_GT(lines.size(), table + 12);
  for (int n = table; n <= table + 12; ++n)
    EXPECT_TRUE(first.contains(lines[n].simplified())) << lines[n].toStdString() << " not in: " << first.left(600).toStdString();
  EXPECT_TRUE(first.endsWith("1")) << "page number at the foot: " << first.right(40).toStdString();
  // Pages are counted from 0 here but numbered from 1 on paper, so pages[1] must end in 2.
  for (std::size_t n = 1; n < pages.size(); ++n)
    EXPECT_TRUE(pages[n].simplified().endsWith(QString::number(n + 1)));
}
