// The preview: each page is drawn once and stored, the buttons page through
// the stored pages while the report waits, and closing the window stops
// the report.

#include "PrintTestSupport.h"

#include "FM_PrintScreen.h"
#include "PictureBoxControl.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

using namespace PrintUtilities;

namespace {
class PreviewPaging : public PrintTest
{
protected:
  PreviewPaging()
  {
    myWindow->show();
    // While the report waits (busy flag set), the next step of the script
    // looks at the window and presses a button.
    QObject::connect(&myTimer, &QTimer::timeout, [this] {
      if (SuiteProgram::state().Busy == 0)
        return;
      if (myScript.empty()) {
        ADD_FAILURE() << "the report waits and the script has no step left";
        myWindow->close();
        return;
      }
      const auto step = myScript.front();
      myScript.pop_front();
      step(*myWindow);
    });
    myTimer.start(1);
  }

  // A disabled button would leave the report waiting: the window is closed instead.
  static void click(FM_PrintScreen& window, int button)
  {
    if (window.BT_Print(button).isEnabled())
      QTest::mouseClick(&window.BT_Print(button), Qt::LeftButton);
    else {
      ADD_FAILURE() << "button " << button << " is disabled";
      window.close();
    }
  }
  static std::function<void(FM_PrintScreen&)> press(int button)
  {
    return [button](FM_PrintScreen& window) { click(window, button); };
  }
  // Presses the button after checking which page is shown and which of
  // previous and next can be pressed.
  std::function<void(FM_PrintScreen&)> expectThenPress(int page, bool previous, bool next, int button)
  {
    return [=, this](FM_PrintScreen& window) {
      EXPECT_EQ(state().PreviewPage, page);
      EXPECT_EQ(window.BT_Print(0).isEnabled(), previous) << "page " << page;
      EXPECT_EQ(window.BT_Print(1).isEnabled(), next) << "page " << page;
      EXPECT_EQ(window.PIC_Print().image(), myTarget.PIC_Store()[static_cast<std::size_t>(page)]) << "page " << page;
      click(window, button);
    };
  }

  // A report of `pages` pages, each drawn by one call (counted).
  void printPages(int pages)
  {
    InitPage(myTarget, mySettings);
    for (int page = 0; page < pages && !PrintCancelled(myTarget); ++page) {
      ++myDrawn;
      myTarget.CurrentY = 1.0 + page;
      myTarget.Print(QStringLiteral("page %1").arg(page + 1), true);
      CheckPageBreak(myTarget, mySettings, page + 1 < pages ? ForcedBreak : EndOfDocument, page + 1 == pages);
    }
  }

  std::unique_ptr<FM_PrintScreen> myWindow = MakePreviewWindow("Sample");
  PrintTarget myTarget{*myWindow};
  std::deque<std::function<void(FM_PrintScreen&)>> myScript;
  QTimer myTimer;
  int myDrawn = 0;
};
} // namespace

TEST_F(PreviewPaging, PagingBackAndForthShowsStoredPagesAndNeverRedrawsOne)
{
  myScript = {press(1),                             // page 1 stored: on to page 2
              press(0), press(1), press(1),         // back to 1, forth to 2, on to page 3
              expectThenPress(2, true, false, 0),   // the end: next disabled on page 3
              expectThenPress(1, true, true, 0),
              expectThenPress(0, false, true, 1),   // previous disabled on page 1
              expectThenPress(1, true, true, 1),
              expectThenPress(2, true, false, 2)};  // close
  printPages(3);
  EXPECT_TRUE(myScript.empty());
  EXPECT_EQ(myDrawn, 3);
  EXPECT_EQ(myTarget.PIC_Store().size(), 3u);
  EXPECT_NE(myTarget.PIC_Store()[0], myTarget.PIC_Store()[1]);
  EXPECT_EQ(state().PreviewLastPage, 2);
  EXPECT_FALSE(myWindow->isVisible());
  EXPECT_TRUE(PrintCancelled(myTarget));
}

TEST_F(PreviewPaging, ClosingInTheMiddleStopsTheReport)
{
  myScript = {press(1), press(2)};
  printPages(5);
  EXPECT_EQ(myDrawn, 2);
  EXPECT_FALSE(myWindow->isVisible());
  EXPECT_TRUE(PrintCancelled(myTarget));
}

TEST_F(PreviewPaging, ClosingTheWindowItselfEndsTheWait)
{
  myScript = {[](FM_PrintScreen& window) { window.close(); }};
  printPages(4);
  EXPECT_EQ(myDrawn, 1);
  EXPECT_EQ(myWindow->tag(), "2");
  EXPECT_TRUE(PrintCancelled(myTarget));
}

TEST_F(PreviewPaging, AWindowNobodySeesEndsTheDocumentInsteadOfWaitingForEver)
{
  InitPage(myTarget, mySettings);
  myTarget.Print("page 1", true);
  myWindow->hide();
  EXPECT_TRUE(CheckPageBreak(myTarget, mySettings, ForcedBreak));
  EXPECT_TRUE(PrintCancelled(myTarget));
  EXPECT_EQ(SuiteProgram::state().Busy, 0);
  EXPECT_EQ(myTarget.PIC_Store().size(), 2u);
}

TEST_F(PreviewPaging, ThePreviewPageBreaksAboveItsOwnBottomMargin)
{
  InitPage(myTarget, mySettings);
  const double h = myTarget.TextHeight("Ég");
  myTarget.CurrentY = myTarget.ScaleHeight() - PreviewBottomMargin - 2.0 * h - 0.01;
  EXPECT_FALSE(CheckPageBreak(myTarget, mySettings, 2));
  EXPECT_EQ(myDrawn, 0);
  EXPECT_TRUE(myScript.empty());
}

// The preview's page is taller than a small screen: the window stays within
// the screen's free area, its buttons in sight, and the page scrolls in it
// at its own size.
TEST_F(PreviewPaging, OnASmallScreenTheButtonsStayInSightAndThePageScrolls)
{
  myScript = {[](FM_PrintScreen& window) {
    const QRect free = window.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window.geometry())) << window.geometry().width() << "x" << window.geometry().height();
    for (int i = 0; i < window.buttonCount(); ++i) {
      const QRect button(window.BT_Print(i).mapToGlobal(QPoint(0, 0)), window.BT_Print(i).size());
      EXPECT_TRUE(window.BT_Print(i).isVisible()) << i;
      EXPECT_TRUE(free.contains(button)) << "button " << i;
    }
    EXPECT_EQ(window.PIC_Print().size(), QSize(640, 905)) << "the page keeps its picture";
    // The offscreen test screen (800x600) is lower than the page.
    ASSERT_LT(free.height(), 905);
    auto* page = window.findChild<QScrollArea*>("SC_Print");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->verticalScrollBar()->isVisible());
    click(window, 2);
  }};
  printPages(1);
  EXPECT_TRUE(myScript.empty());
}
