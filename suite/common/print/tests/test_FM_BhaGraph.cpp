// The bulkhead drawing window: zooming about a point, the scroll bars, the
// hints under the mouse, what a pick makes current, and an empty
// arrangement that draws nothing.

#include "BhaTestHost.h"
#include "FM_BhaGraph.h"
#include "MHyperShared.h"
#include "PictureBoxControl.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using BhaForms::FM_Graph;

// Exercises the drawing window's zoom, scrolling, hints and picks. Most tests call MousePress,
// MouseMove or PIC_Section_Paint directly with drawing coordinates; the last sends real mouse
// events in pixels. What lies at a point comes from the host's hits table, filled before the press
// or move. A pick writes the current bulkhead, object kind and part into the arrangement and host
// state, and the calls counters show which refreshes followed.
class BhaGraphTest : public ::testing::Test, protected BhaTestHost
{
protected:
  BhaGraphTest()
  {
    // The hint is kept in the shared main window, so a text left by an earlier test must not carry
    // over.
    MHyperShared::ResetMainWindow();
    // The graph member is built before this body runs, so the settings made here take effect only
    // because they are read later, when a click or a repaint needs them.
    config.ZoomFactor = 1.5f;
    config.ClickTolerance = 3.0f;
    // 600 by 400 has the same 3 to 2 shape as the 30 by 20 view, which gives 20 pixels to the
    // metre both ways.
    graph.resize(600, 400);
  }
  // A view 30 wide and 20 high, y up, with (10, 5) at its centre.
  void view30By20()
  {
    Draw::PictureBox& picture = graph.PIC_Section->picture();
    // Left, top, right, bottom. The top (15) is greater than the bottom (-5), so ScaleHeight is
    // -20 and y grows upwards.
    picture.Scale(-5.0f, 15.0f, 25.0f, -5.0f);
    // The scale was changed behind the window's back, so the scroll bars have to be brought into
    // line with it.
    graph.SetScrollRanges();
  }
  const Draw::PictureBox& picture() { return graph.PIC_Section->picture(); }

  FM_Graph graph{host};
};

TEST_F(BhaGraphTest, ALeftClickZoomsInAboutThePointAndARightClickOut)
{
  view30By20();
  host.state.CurrentTool = ZoomTool;
  graph.MousePress(Qt::LeftButton, false, 10.0f, 5.0f);
  // 30 / 1.5 = 20, and the height goes from -20 to -13.3333 in the same way. The clicked point is
  // the old centre, so the centre stays put.
  EXPECT_NEAR(picture().ScaleWidth, 20.0f, 1e-4);
  EXPECT_NEAR(picture().ScaleHeight, -13.3333f, 1e-3) << "y still grows upwards";
  EXPECT_NEAR(picture().ScaleLeft + picture().ScaleWidth / 2, 10.0f, 1e-4);
  EXPECT_NEAR(picture().ScaleTop + picture().ScaleHeight / 2, 5.0f, 1e-4);
  EXPECT_FALSE(graph.HS_Section->isHidden()) << "13.3 m of a drawing 15 m high";
  // The bars count 32 steps to the metre: the centre at 10 m gives 320, and 5 m gives 160.
  EXPECT_EQ(graph.HS_Section->value(), 320);
  EXPECT_EQ(graph.VS_Section->value(), 160);
  EXPECT_EQ(calls["RefreshDrawing"], 1);
  // The busy count must be back at 0 once the zoom is done.
  EXPECT_EQ(SuiteProgram::state().Busy, 0);

  graph.MousePress(Qt::RightButton, false, 10.0f, 5.0f);
  // The right click multiplies by the same factor, 20 * 1.5 = 30, which restores the first view
  // exactly.
  EXPECT_NEAR(picture().ScaleWidth, 30.0f, 1e-4);
  EXPECT_NEAR(picture().ScaleHeight, -20.0f, 1e-4);
  EXPECT_NEAR(picture().ScaleLeft, -5.0f, 1e-4);
  EXPECT_TRUE(graph.HS_Section->isHidden()) << "the whole drawing shows";
  EXPECT_TRUE(graph.VS_Section->isHidden());
}

TEST_F(BhaGraphTest, ScrollingRecentresTheView)
{
  view30By20();
  host.state.CurrentTool = ZoomTool;
  graph.MousePress(Qt::LeftButton, false, 10.0f, 5.0f);
  graph.HS_Section->setValue(384); // 12 m
  EXPECT_NEAR(picture().ScaleLeft + picture().ScaleWidth / 2, 12.0f, 1e-4);
  // Scrolling moves the centre but must not alter the zoom.
  EXPECT_NEAR(picture().ScaleWidth, 20.0f, 1e-4);
  // Qt holds back the resize event of a hidden widget, so the window must be shown for the resize
  // to reach it.
  graph.show();
  graph.resize(500, 400);
  EXPECT_TRUE(graph.HS_Section->isHidden()) << "a resize shows the whole drawing";
}

TEST_F(BhaGraphTest, TheRepaintFitsTheWholeDrawingAndSetsThePickTolerance)
{
  // Zero sizes make the repaint fill them in from the ship's data.
  bha.FrameBreadth = bha.FrameDepth = 0.0f;
  graph.PIC_Section_Paint();
  // The arrangement takes the ship's breadth and least depth as its size.
  EXPECT_FLOAT_EQ(bha.FrameBreadth, 20.0f);
  EXPECT_FLOAT_EQ(bha.FrameDepth, 15.0f);
  // The fitted view may be larger than the drawing, as the window's shape decides which direction
  // has room to spare.
  EXPECT_GE(std::abs(picture().ScaleWidth), 20.0f);
  EXPECT_GE(std::abs(picture().ScaleHeight), 15.0f);
  // The tolerance is set in pixels and converted with the width of the view: in a view 30 m wide,
  // 3 pixels of 600 would be 0.15 m.
  EXPECT_NEAR(graph.PickTolerance, 3.0f * std::abs(picture().ScaleWidth) / 600.0f, 1e-5);
  const float fitted = picture().ScaleWidth;
  host.state.CurrentTool = ZoomTool;
  graph.MousePress(Qt::LeftButton, false, 5.0f, 5.0f);
  graph.PIC_Section_Paint();
  EXPECT_NEAR(picture().ScaleWidth, fitted / 1.5f, 1e-3) << "the zoomed view stays while nothing changed";
  bsd.Sd[2] = 24.0f;
  graph.PIC_Section_Paint();
  // The margin of 0.3 still tells a new fit from the kept zoom, whose ratio would be 1 / 1.5,
  // about 0.67.
  EXPECT_NEAR(picture().ScaleWidth / fitted, 1.0f, 0.3f) << "a change of the ship's dimensions fits anew";
}

TEST_F(BhaGraphTest, AnEmptyArrangementDrawsNothing)
{
  bha.Bulkheads.clear();
  // Options are switched on, so a blank picture is due to the missing bulkheads and not to
  // everything being turned off.
  view.BhaExtraFlags = 32 + 128;
  graph.PIC_Section_Paint();
  // Size and format are taken from the picture, because images that differ in either do not
  // compare equal.
  QImage white(graph.PIC_Section->image().size(), graph.PIC_Section->image().format());
  white.fill(Qt::white);
  EXPECT_EQ(graph.PIC_Section->image(), white);
  // The table still reports bulkhead 1, so it is the window that must notice the bulkhead has
  // gone.
  hits[{1.0f, 1.0f}] = {1, 1};
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(calls["RefreshAll"], 0) << "a bulkhead that is not there is not picked";
}

TEST_F(BhaGraphTest, TheHintNamesWhatIsUnderTheMouse)
{
  struct Case
  {
    // The numbers are the kind of object, the bulkhead, the object and its part: {3, 2, 1, 3} is
    // strake 3 of band 1 on bulkhead 2.
    BhaHit hit;
    const char* hint;
  };
  const Case cases[] = {{{1, 2, 0, 0}, "BulkH 2"},
                        {{2, 1, 4, 0}, "Node 4 bh 1"},
                        {{3, 2, 1, 3}, "Band 1 strk 3 bh 2"},
                        {{5, 1, 2, 3}, "Sec 2 span 3 bh 1"},
                        {{7, 2, 1, 0}, "Prim 1 bh 2"},
                        {{4, 1, 1, 0}, ""},
                        {{0, 0, 0, 0}, ""}};
  for (const Case& c : cases) {
    // An old hint is put up first, so the cases with no text prove that the hint is cleared and
    // not merely left alone.
    MHyperShared::ShowHint("previous");
    hits[{2.5f, 3.25f}] = c.hit;
    graph.MouseMove(2.5f, 3.25f);
    EXPECT_EQ(MHyperShared::mainWindow().Hint, c.hint);
  }
  EXPECT_EQ(coordinates, "2.50,3.25");
}

TEST_F(BhaGraphTest, APickMakesItsObjectCurrent)
{
  host.state.ObjectKind = 0;
  // Members left out of the braces are zero, so this hit has no part number.
  hits[{1.0f, 1.0f}] = {2, 2, 3};
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(bha.CurBulkhead, 2);
  // Hit kinds and object kinds are numbered differently: a hit of kind 2 gives object kind 1, 3
  // gives 6, 5 gives 4 and 7 gives 3.
  EXPECT_EQ(host.state.ObjectKind, 1);
  EXPECT_EQ(bha.Bulkheads[2].CurNode, 3);

  hits[{2.0f, 2.0f}] = {3, 1, 2, 1};
  graph.MousePress(Qt::LeftButton, false, 2.0f, 2.0f);
  EXPECT_EQ(bha.CurBulkhead, 1);
  EXPECT_EQ(host.state.ObjectKind, 6);
  EXPECT_EQ(bha.Bulkheads[1].CurBand, 2);
  EXPECT_EQ(bha.Bulkheads[1].Bands[2].CurStrake, 1);

  hits[{3.0f, 3.0f}] = {7, 2, 2};
  graph.MousePress(Qt::LeftButton, false, 3.0f, 3.0f);
  EXPECT_EQ(host.state.ObjectKind, 3);
  EXPECT_EQ(bha.Bulkheads[2].CurMember, 2);
  EXPECT_EQ(calls["RefreshAll"], 3);

  // No hit was entered for this point.
  graph.MousePress(Qt::LeftButton, false, 9.0f, 9.0f);
  EXPECT_EQ(calls["RefreshAll"], 3) << "a press on nothing changes nothing";
}

TEST_F(BhaGraphTest, ShiftKeepsTheOtherSelectedStiffeners)
{
  host.state.CurrentCheck = 3;
  hits[{1.0f, 1.0f}] = {5, 1, 1, 2};
  hits[{2.0f, 2.0f}] = {5, 1, 2, 3};
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(host.state.ObjectKind, 4);
  EXPECT_EQ(bha.Bulkheads[1].CurLevel, 2) << "check 3 makes the picked span current";
  graph.MousePress(Qt::LeftButton, true, 2.0f, 2.0f);
  // The pairs are bulkhead and stiffener; Shift added the second without dropping the first.
  EXPECT_EQ(selected, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}}));
  EXPECT_TRUE(connectionFrame);
  EXPECT_FALSE(spanBracket) << "the stiffener has three spans";
  // Stiffener 1 is still selected here. Clearing the others removes stiffener 2, and the toggle
  // then switches stiffener 1 off, which leaves nothing.
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(selected, (std::set<std::pair<int, int>>{})) << "a plain click clears the others and toggles its own";
}

TEST_F(BhaGraphTest, NothingIsPickedWhilePickingIsOff)
{
  hits[{1.0f, 1.0f}] = {2, 2, 3};
  host.state.ObjectKind = 9;
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  host.state.ObjectKind = 8;
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(calls["RefreshAll"], 0);
  // Picking is now on, but the hit is still a node, which mode 8 does not accept.
  host.state.BandPicking = true;
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(calls["RefreshAll"], 0) << "mode 8 takes only a strake";
  hits[{1.0f, 1.0f}] = {3, 1, 1, 1};
  graph.MousePress(Qt::LeftButton, false, 1.0f, 1.0f);
  EXPECT_EQ(calls["RefreshAll"], 1);
  // The mode stays at 8, whereas a strake picked in the ordinary way sets 6.
  EXPECT_EQ(host.state.ObjectKind, 8);
}
} // namespace

namespace {
TEST_F(BhaGraphTest, NoZoomGoesBackToTheWholeDrawing)
{
  view30By20();
  host.state.CurrentTool = ZoomTool;
  graph.MousePress(Qt::LeftButton, false, 10.0f, 5.0f);
  graph.PIC_Section_Paint();
  // Makes sure the repaint stored an extent, so that the 0 afterwards is the work of NoZoom.
  ASSERT_NE(graph.LastExtent, 0.0f);
  graph.NoZoom();
  EXPECT_EQ(graph.LastExtent, 0.0f);
  EXPECT_TRUE(graph.HS_Section->isHidden());
  // One refresh from the zooming click and one from NoZoom.
  EXPECT_EQ(calls["RefreshDrawing"], 2);
}

TEST_F(BhaGraphTest, TheZoomToolHasItsOwnPointer)
{
  host.state.CurrentTool = ZoomTool;
  graph.ChangeCursor();
  EXPECT_EQ(graph.PIC_Section->cursor().shape(), Qt::BitmapCursor);
  host.state.CurrentTool = 5;
  graph.ChangeCursor();
  EXPECT_EQ(graph.PIC_Section->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BhaGraphTest, TheSpanBracketShowsForASelectedStiffenerWithFewEnds)
{
  bha.CurBulkhead = 1;
  bha.Bulkheads[1].CurLevel = 1;
  selected = {{1, 1}};
  // Starts as true so that the first update has to switch it off.
  spanBracket = true;
  graph.UpdateStiffenerCommands();
  EXPECT_FALSE(spanBracket) << "four ends";
  // A shorter list of ends is enough to bring the bracket back while the selection stays as it
  // was.
  bha.Bulkheads[1].Stiffeners[1].Ends = {0.0f, 0.0f, 15.0f};
  graph.UpdateStiffenerCommands();
  EXPECT_TRUE(spanBracket);
  bha.Bulkheads[1].CurLevel = 0;
  graph.UpdateStiffenerCommands();
  EXPECT_FALSE(spanBracket) << "no current span";
}
} // namespace

namespace {
TEST_F(BhaGraphTest, TheMouseOverThePictureSpeaksInDrawingUnits)
{
  graph.show();
  QApplication::processEvents(); // the first repaint fits the whole drawing
  // Must follow the first repaint, which would otherwise replace this view with the fitted one.
  view30By20();
  ASSERT_EQ(graph.PIC_Section->size(), QSize(600, 400));
  hits[{10.0f, 5.0f}] = {1, 2};
  // At 20 pixels to the metre, pixel 300 is -5 + 15 = 10 and pixel 200 is 15 - 10 = 5, so the
  // point entered in the table is met exactly.
  QTest::mouseMove(graph.PIC_Section, QPoint(300, 200));
  EXPECT_EQ(coordinates, "10.00,5.00");
  EXPECT_EQ(MHyperShared::mainWindow().Hint, "BulkH 2");
  QTest::mouseClick(graph.PIC_Section, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(bha.CurBulkhead, 2);
  EXPECT_EQ(calls["RefreshAll"], 1);
}
} // namespace
