// The Data Viewer tab and the summary frame on the running program: a link
// followed on a page selects its object on the sketch, a click on the sketch
// shows the object's page, the toolbar's list buttons, Save HTML As.
#include "ActMan_Uri.h"
#include "HtmlViewer_Widget.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Wall.h"
#include "ScratchDir.h"
#include "SelMan_Manager.h"
#include "ShellTest.h"
#include "SkObj_Item.h"
#include "TabSys_Container.h"
#include "TabSys_HtmlViewer.h"
#include "TabSys_Tracelet.h"
#include "WSP_FormsViewer.h"
#include "WSP_FormsWindow.h"
#include "WSP_Toolbar.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {
void click(QAbstractScrollArea* area, const QPoint& at)
{
  sendMouse(area->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
  sendMouse(area->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Where the link to the target stands in the browser's window, scrolled
// into view.
QPoint linkPlace(QTextBrowser* browser, const QString& target)
{
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorHref() != target)
        continue;
      QTextCursor cursor(browser->document());
      cursor.setPosition(fragment.position() + fragment.length() / 2);
      browser->setTextCursor(cursor);
      browser->ensureCursorVisible();
      return browser->cursorRect(cursor).center();
    }
  return QPoint(-1, -1);
}
} // namespace

class DataViewerTab : public ShellTest
{
protected:
  void SetUp() override
  {
    ShellTest::SetUp();
    window->show();
    loadExample();
    QApplication::processEvents();
  }
  QTabWidget* tabs() const { return window->getTabContainer()->tabWidget(); }
  TabSys_Tracelet* sketchTab() const { return qobject_cast<TabSys_Tracelet*>(tabs()->widget(0)); }
  HtmlViewer_Widget* viewer() const { return qobject_cast<TabSys_HtmlViewer*>(tabs()->widget(1))->browser(); }
  static std::string selectedPath() { return ActMan_Uri::path(SelMan_Manager::self()->lastSelected()); }
  bool highlighted(const std::string& path) const
  {
    const std::vector<SkObj_Item*> items = sketchTab()->sketch()->currentView()->registeredItems(path);
    return !items.empty() && items.front()->isHighlighted();
  }
};

TEST_F(DataViewerTab, AClickedLinkSelectsTheObjectOnTheSketch)
{
  tabs()->setCurrentIndex(1);
  window->getToolbar()->button("NODES_BTN")->click();
  QApplication::processEvents();
  ASSERT_TRUE(viewer()->toPlainText().contains("Nodes of Section"));
  const SM_Tech_Node& node = *section().getPanelList()[1]->getWallList().front()->n2();
  const std::string path = ActMan_Uri::toPath(node);
  const QPoint place = linkPlace(viewer(), QString::fromStdString(path));
  ASSERT_GE(place.x(), 0);
  click(viewer(), place);
  QApplication::processEvents();
  EXPECT_EQ(selectedPath(), path);
  // The page of the node is shown, and the sketch highlights the node.
  EXPECT_TRUE(viewer()->toPlainText().contains(QString("Node  %1").arg(node.Id())));
  EXPECT_TRUE(highlighted(path));
  // The summary frame shows the node's summary.
  EXPECT_TRUE(window->getFormsWindow()->viewer()->toPlainText().contains("Position (Y;Z)"));
}

TEST_F(DataViewerTab, ASketchSelectionShowsItsPageWhenTheViewerComesToTheFront)
{
  SK2D_Sketch* sketch = sketchTab()->sketch();
  const SM_Tech_Node& node = *section().getPanelList().front()->getWallList().front()->n1();
  const std::vector<SkObj_Item*> items = sketch->currentView()->registeredItems(ActMan_Uri::toPath(node));
  ASSERT_FALSE(items.empty());
  const QString before = viewer()->toPlainText();
  const QPoint at = sketch->mapFromScene(items.front()->sceneBoundingRect().center());
  click(sketch, at);
  QApplication::processEvents();
  const std::string selected = selectedPath();
  ASSERT_FALSE(selected.empty());
  // Behind the sketch nothing changes on screen; in front, the page shows.
  EXPECT_EQ(viewer()->toPlainText(), before);
  EXPECT_TRUE(viewer()->pendingPage().contains(QString::fromStdString(selected.substr(selected.find('/') + 1))));
  tabs()->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(viewer()->toHtml().isEmpty(), false);
  EXPECT_TRUE(viewer()->toPlainText().contains("Main Dimensions and Features"));
}

TEST_F(DataViewerTab, BeforeTheCalculationTheModuliButtonShowsTheSectionData)
{
  tabs()->setCurrentIndex(1);
  // Before the calculation the button is disabled; its action, replayed,
  // shows the section's default page: its data, as it has no results.
  EXPECT_FALSE(window->getToolbar()->button("SECTMODULI_BTN")->isEnabled());
  ActMan_Manager::self()->actionStart(
      ActMan_Action("ui://WSP_Toolbar/QToolButton/SECTMODULI_BTN", ActMan_Action::Statement));
  QApplication::processEvents();
  EXPECT_TRUE(viewer()->toPlainText().contains("Main Dimensions and Features"));
  EXPECT_FALSE(viewer()->toPlainText().contains("Section Moduli and Inertia Results"));
}

TEST_F(DataViewerTab, SaveHtmlAsWritesTheShownPage)
{
  tabs()->setCurrentIndex(1);
  window->getToolbar()->button("PANELS_BTN")->click();
  ScratchDir dir;
  const std::string name = (dir.path() / "panels").string();
  prompts.files.push_back(name);
  action("m_acFileSaveAs")->trigger();
  QFile saved(QString::fromStdString(name + ".htm"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_TRUE(bytes.contains("charset=windows-1252"));
  EXPECT_TRUE(bytes.contains("Panels of"));
  EXPECT_TRUE(wasLogged("Html saved."));
}

TEST_F(DataViewerTab, AFailedSaveIsReported)
{
  tabs()->setCurrentIndex(1);
  window->getToolbar()->button("PANELS_BTN")->click();
  prompts.files.push_back("/nonexistent-folder/x/page.htm");
  action("m_acFileSaveAs")->trigger();
  EXPECT_FALSE(wasLogged("Html saved."));
  EXPECT_TRUE(wasLogged("Cannot save file:/nonexistent-folder/x/page.htm"));
}

// The Data Viewer after a calculation, left as a picture for a person to
// look at: the section's moduli beside the summary frame.
TEST_F(DataViewerTab, PictureOfTheModuliAfterTheCalculation)
{
  modal.answerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  window->getToolbar()->button("RUNCALC_BTN")->click();
  QApplication::processEvents();
  tabs()->setCurrentIndex(1);
  window->getToolbar()->button("SECTMODULI_BTN")->click();
  QApplication::processEvents();
  EXPECT_TRUE(viewer()->toPlainText().contains("Checks of Section Moduli and Inertia"));
  EXPECT_TRUE(window->getFormsWindow()->viewer()->toPlainText().contains("Section Moduli Results - Rules vs. Actual"));
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  const QByteArray folder = qgetenv("VH_SCREENSHOT_DIR");
  picture.save(QDir(folder.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(folder)).filePath("kvb-rules-data-viewer.png"));
}
