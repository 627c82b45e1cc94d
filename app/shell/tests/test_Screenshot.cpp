#include "SK2D_Sketch.h"
#include "ShellTest.h"
#include "TabSys_Container.h"
#include "TabSys_Tracelet.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_DlgReportConfig.h"
#include "WSP_MessageWindow.h"
#include "dlgAbout.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
// Where a test leaves the picture it rendered, for a person to look at.
} // namespace

class Screenshot : public ShellTest
{
};

namespace {
bool dark(QRgb pixel)
{
  return qGray(pixel) < 96;
}

// Dark pixels within the rectangle of the picture.
int darkPixels(const QImage& picture, const QRect& area)
{
  int count = 0;
  const QRect inside = area & picture.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      count += dark(picture.pixel(x, y));
  return count;
}
} // namespace

TEST_F(Screenshot, MainWindowWithTheExampleSection)
{
  window->show();
  QApplication::processEvents();
  auto sketch = [this] { return qobject_cast<TabSys_Tracelet*>(window->getTabContainer()->tabWidget()->widget(0))->sketch(); };
  const QRect sketchArea(sketch()->viewport()->mapTo(window, QPoint(0, 0)), sketch()->viewport()->size());
  const int emptyCanvas = darkPixels(window->grab().toImage(), sketchArea);

  loadExample(1); // new pages, a new sketch
  QApplication::processEvents();
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  picture.save(picturePath("kvb-rules-main-window.png"));
  EXPECT_EQ(picture.size(), window->size());

  // The walls are drawn in black: many dark pixels where there were none.
  EXPECT_EQ(emptyCanvas, 0);
  EXPECT_GT(darkPixels(picture, sketchArea), 1000);
  // The keel lies on the centre line at the base line: dark pixels there.
  const QPoint keel =
      sketch()->viewport()->mapTo(window, sketch()->mapFromScene(QPointF(SK2D_Sketch::GeomToPresX(0.0), SK2D_Sketch::GeomToPresY(0.0))));
  EXPECT_GT(darkPixels(picture, QRect(keel - QPoint(4, 4), QSize(9, 9))), 0);
  // And the middle of the hold, between the walls, is empty.
  const QPoint hold =
      sketch()->viewport()->mapTo(window, sketch()->mapFromScene(QPointF(SK2D_Sketch::GeomToPresX(5.0), SK2D_Sketch::GeomToPresY(10.0))));
  EXPECT_EQ(darkPixels(picture, QRect(hold - QPoint(4, 4), QSize(9, 9))), 0);
}

TEST_F(Screenshot, TheDialogs)
{
  WSP_DlgCalcOptions::resetRemembered();
  WSP_DlgCalcOptions options(window, nullptr, true);
  options.show();
  QApplication::processEvents();
  const QImage optionsPicture = options.grab().toImage();
  optionsPicture.save(picturePath("kvb-rules-calc-options.png"));
  EXPECT_EQ(optionsPicture.size(), QSize(888, 610));
  dlgAbout about(window, nullptr, true);
  about.show();
  QApplication::processEvents();
  const QImage aboutPicture = about.grab().toImage();
  aboutPicture.save(picturePath("kvb-rules-about.png"));
  EXPECT_EQ(aboutPicture.size(), QSize(420, 360));
}

TEST_F(Screenshot, TheReportDialogWithItsPages)
{
  loadExample(1);
  WSP_DlgReportConfig report(window, nullptr, true);
  report.setOutputFolder("/srv/reports/");
  report.show();
  report.loadReportPages();
  report.pageList()->expandAll();
  QApplication::processEvents();
  const QImage picture = report.grab().toImage();
  picture.save(picturePath("kvb-rules-report-config.png"));
  EXPECT_EQ(picture.size(), QSize(720, 541));
  // The page list shows its items: text in the list's area.
  const QRect list(report.pageList()->viewport()->mapTo(&report, QPoint(0, 0)), report.pageList()->viewport()->size());
  EXPECT_GT(darkPixels(picture, list), 200);
}
