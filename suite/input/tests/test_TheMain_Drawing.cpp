// What the engineer sees first: the section drawn in the view once the
// program has started on an item, and again after the window is resized;
// keys typed on the view and its scroll bars reach the view's handlers.
#include "KespInMainTest.h"

#include "FM_Main.h"
#include "KespInState.h"
#include "Mkespin.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
using MainDrawing = KespInMainTest;

// Pixels that are neither white nor the background of the picture.
int drawnPixels(const QImage& image)
{
  int drawn = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        ++drawn;
  return drawn;
}
} // namespace

TEST_F(MainDrawing, TheSectionIsDrawnAtStartAndAfterAResize)
{
  FM_Main& window = startOnItem(1);
  window.resize(1200, 800);
  window.show();
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  FM_Graph* graph = Kespin::windows().graph;
  ASSERT_NE(graph, nullptr);
  EXPECT_FALSE(Kespin::state().EmptySection);
  EXPECT_GT(drawnPixels(graph->PIC_Section->image()), 200);
  window.resize(1000, 700);
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  EXPECT_GT(drawnPixels(graph->PIC_Section->image()), 200);
}

TEST_F(MainDrawing, KeysTypedOnTheViewReachTheHandler)
{
  startOnItem(1);
  FM_Graph& view = *Kespin::windows().graph;
  bool ended = false;
  // The phrase plays the animated display, which the next refresh ends.
  QTimer::singleShot(60, [&] {
    ended = true;
    Mkespin::RefreshViews();
  });
  QTest::keyClicks(view.PIC_Section, "Vandrel Hull");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Kespin::filling());
}

TEST_F(MainDrawing, ScrollingRecentresTheViewUnlessBusy)
{
  startOnItem(1);
  FM_Graph& view = *Kespin::windows().graph;
  view.HS_Section->setRange(-1000, 1000);
  view.VS_Section->setRange(-1000, 1000);
  Draw::PictureBox& picture = view.PIC_Section->picture();
  const float width = picture.ScaleWidth, left = picture.ScaleLeft;
  Kespin::setFilling(true);
  view.HS_Section->setValue(320);
  EXPECT_EQ(picture.ScaleLeft, left) << "a change by code while filling moves nothing";
  Kespin::setFilling(false);
  view.VS_Section->setValue(64);
  EXPECT_FLOAT_EQ(picture.ScaleLeft + picture.ScaleWidth / 2.0f, 10.0f);
  EXPECT_FLOAT_EQ(picture.ScaleTop + picture.ScaleHeight / 2.0f, 2.0f);
  EXPECT_FLOAT_EQ(picture.ScaleWidth, width) << "at the present scale";
}
