// What the engineer sees first: the section drawn in the view once the
// program has started on an item, and again after the window is resized.
#include "KespInMainTest.h"

#include "FM_Main.h"
#include "KespInState.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QApplication>
#include <QImage>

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
