/*
 * These tests drive drawing surfaces through the calls they share: a recorder checks coordinates,
 * state and text extents, picture surfaces are checked pixel by pixel, and a PDF surface by
 * reading its file back. Tests that paint call ensureApplication before they make a surface or a
 * picture. Several tests share mapYUp, under which one pixel is five logical units each way.
 * Replay tests draw into a recorder first, then play its calls onto a fresh picture.
 */
#include "PainterSurface.h"
#include "RecordingSurface.h"

#include "OffscreenApplication.h"
#include "ScratchDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Draw;

namespace {
// Surface colours hold red in the lowest byte and blue in the third, so Red here reads back as
// QColor(255, 0, 0).
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Blue = 0xFF0000;

// A window of 0..1000 by 0..500 logical units, y up, on a 200 by 100 picture.
void mapYUp(DrawSurface& surface)
{
  surface.setMapMode(MapMode::Anisotropic);
  // The negative height turns y upward: with the origin at 500, y = 500 lands on 0 and y = 0 on (0
  // - 500) * 100 / -500 = 100.
  surface.setWindowExt(1000, -500);
  surface.setViewportExt(200, 100);
  surface.setWindowOrg(0, 500);
}
} // namespace

TEST(DrawSurfaceMapping, AnisotropicWindowPutsItsOriginAtTheUpperLeftAndYGrowsUpward)
{
  RecordingSurface surface(200, 100);
  mapYUp(surface);
  EXPECT_DOUBLE_EQ(surface.deviceX(0), 0.0);
  EXPECT_DOUBLE_EQ(surface.deviceY(500), 0.0);
  EXPECT_DOUBLE_EQ(surface.deviceX(1000), 200.0);
  EXPECT_DOUBLE_EQ(surface.deviceY(0), 100.0);
  EXPECT_DOUBLE_EQ(surface.scaleY(), -0.2);
}

TEST(DrawSurfaceMapping, ZeroExtentsAreRefusedAndTheMappingStays)
{
  RecordingSurface surface;
  mapYUp(surface);
  EXPECT_FALSE(surface.setWindowExt(0, 10));
  EXPECT_FALSE(surface.setViewportExt(10, 0));
  // Both refused calls must leave the earlier extents whole, not half replaced.
  EXPECT_EQ(surface.mapping().windowExt, (Extent{1000, -500}));
}

TEST(DrawSurfaceMapping, MetricModeIsTenthsOfAMillimetreWithYUp)
{
  RecordingSurface surface(4960, 7016, 600);
  surface.setMapMode(MapMode::LoMetric);
  // 254 tenths of a millimetre are one inch: 600 pixels.
  EXPECT_DOUBLE_EQ(surface.deviceX(254), 600.0);
  // With y up, a point below the origin has a negative y but a positive device row.
  EXPECT_DOUBLE_EQ(surface.deviceY(-254), 600.0);
  // 4960 pixels at 600 per inch are 209.97 mm; the whole number is cut, not rounded.
  EXPECT_EQ(surface.widthMillimetres(), 209);
}

TEST(DrawSurfaceText, ExtentIsInLogicalUnitsOfTheMapping)
{
  RecordingSurface surface(200, 100);
  mapYUp(surface);
  // A character height of 50 logical units is 10 pixels on this mapping.
  surface.selectFont({"Arial", -50, false, false});
  const Extent extent = surface.textExtent("MM");
  EXPECT_EQ(extent.cx, 55); // 2 x 5.5 pixels = 11 pixels = 55 units
  // The cell is 1.2 x 10 = 12 pixels high, which is 60 units at five units a pixel.
  EXPECT_EQ(extent.cy, 60);
}

TEST(DrawSurfaceArc, RunsCounterclockwiseInLogicalUnits)
{
  // From (1, 0) to (0, 1) on the unit circle counterclockwise is a quarter
  // turn through the first quadrant; from (0, 1) to (1, 0) three quarters.
  const auto quarter = ArcPoints({-100, -100}, {100, 100}, {100, 0}, {0, 100}, 1.0);
  // Without this check an empty arc would pass the loop below untested.
  ASSERT_FALSE(quarter.empty());
  for (const auto& [x, y] : quarter) {
    // The tolerance admits rounding at the arc's ends, which lie on the axes.
    EXPECT_GE(x, -1e-9);
    EXPECT_GE(y, -1e-9);
  }
  const auto most = ArcPoints({-100, -100}, {100, 100}, {0, 100}, {100, 0}, 1.0);
  // The long way round passes about (-71, -71), halfway through the third quadrant; the short way
  // never has both coordinates negative.
  bool passesThirdQuadrant = false;
  for (const auto& [x, y] : most)
    passesThirdQuadrant |= x < -50 && y < -50;
  EXPECT_TRUE(passesThirdQuadrant);
  // A box without width holds no ellipse, so no points come back.
  EXPECT_TRUE(ArcPoints({0, 0}, {0, 100}, {0, 0}, {0, 1}, 1.0).empty());
}

TEST(DrawSurfaceImage, DrawsThroughTheMappingInThePenColour)
{
  ensureApplication();
  ImageSurface surface(200, 100);
  mapYUp(surface);
  surface.selectPen({Red, 0, PenStyle::Solid});
  surface.selectBrush({Blue, BrushStyle::Solid});
  surface.rectangle(500, 0, 1000, 250); // lower right quarter
  const QImage& image = surface.image();
  // The rectangle covers pixels 100..200 by 50..100. The probe lies well inside it and has 2400
  // pixels, so the pen's outline does not matter.
  EXPECT_GT(countColour(image, QRect(110, 60, 80, 30), QColor(0, 0, 255)), 2000);
  EXPECT_EQ(countColour(image, QRect(0, 0, 90, 45), QColor(0, 0, 255)), 0);
}

TEST(DrawSurfaceImage, MaskPenKeepsOnlyWhatBothColoursShare)
{
  ensureApplication();
  ImageSurface surface(50, 50);
  // Without a pen there is no outline, and the fills alone decide the pixels.
  surface.selectPen({0, 0, PenStyle::Null});
  surface.selectBrush({0x00FFFF, BrushStyle::Solid}); // yellow
  surface.rectangle(0, 0, 50, 50);
  surface.setMixMode(MixMode::MaskPen);
  surface.selectBrush({0xFFFF00, BrushStyle::Solid}); // cyan
  surface.rectangle(10, 10, 40, 40);
  const QImage& image = surface.image();
  // Yellow 0x00FFFF and cyan 0xFFFF00 have only the green byte 0x00FF00 in common.
  EXPECT_EQ(image.pixelColor(25, 25), QColor(0, 255, 0));
  // This pixel lies outside the second rectangle and keeps the first fill.
  EXPECT_EQ(image.pixelColor(3, 3), QColor(255, 255, 0));
}

TEST(DrawSurfaceImage, PaintsWhereARingMeetsAWedgeAndNowhereElse)
{
  ensureApplication();
  ImageSurface surface(100, 100);
  surface.selectBrush({Blue, BrushStyle::Solid});
  // A ring between radii 20 and 40 around (50, 50), cut to the wedge to
  // the right of the centre.
  const Region ring = Region::combine(Region::ellipse({10, 10}, {90, 90}), Region::ellipse({30, 30}, {70, 70}), Region::Kind::Xor);
  // The wedge opens from the centre to the right edge. The four pixels below lie 30, 5, 30 and 45
  // from the centre, so each tests a different side of the two conditions.
  surface.paintRegion(Region::combine(ring, Region::polygon({{50, 50}, {100, 0}, {100, 100}}), Region::Kind::And));
  const QImage& image = surface.image();
  EXPECT_EQ(image.pixelColor(80, 50), QColor(0, 0, 255)) << "in the ring and the wedge";
  EXPECT_EQ(image.pixelColor(55, 50), QColor(255, 255, 255)) << "inside the inner circle";
  EXPECT_EQ(image.pixelColor(20, 50), QColor(255, 255, 255)) << "in the ring, outside the wedge";
  EXPECT_EQ(image.pixelColor(95, 50), QColor(255, 255, 255)) << "in the wedge, outside the ring";

  // A null brush paints nothing; the recorder keeps the region and plays it
  // again.
  ImageSurface untouched(100, 100);
  untouched.selectBrush({Blue, BrushStyle::Null});
  untouched.paintRegion(ring);
  EXPECT_EQ(countColour(untouched.image(), QRect(0, 0, 100, 100), QColor(0, 0, 255)), 0);
  RecordingSurface recorder(100, 100);
  recorder.selectBrush({Red, BrushStyle::Solid});
  recorder.paintRegion(ring);
  ASSERT_EQ(recorder.callsOf(Call::Region).size(), 1u);
  EXPECT_EQ(recorder.calls()[0].region, ring);
  ImageSurface replayed(100, 100);
  recorder.replay(replayed);
  // The whole ring was recorded, without the wedge, so a pixel 35 to the left of the centre is
  // painted too.
  EXPECT_EQ(replayed.image().pixelColor(15, 50), QColor(255, 0, 0));
}

TEST(DrawSurfaceRecording, KeepsCallsWithTheirStateAndReplaysThem)
{
  ensureApplication();
  RecordingSurface recorder(200, 100);
  mapYUp(recorder);
  recorder.selectPen({Red, 10, PenStyle::Dot});
  recorder.line(0, 0, 1000, 500);
  recorder.setTextColor(Blue);
  recorder.setTextAlign(AlignCenter | AlignBaseline);
  recorder.textOut(500, 250, "z");
  recorder.textOut(0, 0, ""); // nothing to draw
  // Choosing a pen, a mapping or a text setting adds no call of its own; its value travels with
  // the next drawing call.
  ASSERT_EQ(recorder.calls().size(), 2u);
  EXPECT_EQ(recorder.calls()[0].pen, (Pen{Red, 10, PenStyle::Dot}));
  // The points stay in logical units, not in pixels of the 200 by 100 device.
  EXPECT_EQ(recorder.calls()[0].points, (std::vector<Point>{{0, 0}, {1000, 500}}));
  EXPECT_EQ(recorder.texts(), std::vector<std::string>{"z"});
  EXPECT_EQ(recorder.calls()[1].textColour, Blue);

  ImageSurface image(200, 100);
  recorder.replay(image);
  // The sum asks only that something was drawn, by the line or by the text.
  EXPECT_GT(countColour(image.image(), QRect(0, 0, 200, 100), QColor(255, 0, 0)) + countColour(image.image(), QRect(0, 0, 200, 100), QColor(0, 0, 255)), 0);
}

TEST(DrawSurfacePdf, WritesOnePagePerStartedPageAtTheResolutionAsked)
{
  ensureApplication();
  ScratchDir dir;
  const std::string path = (dir / "page.pdf").string();
  {
    // The surface lives in its own block, so it is destroyed before the file is read below.
    PdfSurface printer(path, 600);
    EXPECT_EQ(printer.dotsPerInchX(), 600);
    EXPECT_GT(printer.pixelWidth(), 4000); // A4 is 8.27 inches wide
    ASSERT_TRUE(printer.startDoc("Test"));
    printer.startPage();
    printer.line(0, 0, 1000, 1000);
    printer.textOut(100, 100, "page one");
    printer.endPage();
    // A page with nothing on it still counts and is still written.
    printer.startPage();
    printer.endPage();
    EXPECT_TRUE(printer.endDoc());
    EXPECT_EQ(printer.pagesStarted(), 2);
  }
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The character after "Page" keeps the page tree's "/Type /Pages" out of the count.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

TEST(DrawSurfacePdf, DrawingBeforeTheDocumentStartsDoesNothingAndDoesNotFail)
{
  ensureApplication();
  ScratchDir dir;
  PdfSurface printer((dir / "never.pdf").string());
  printer.line(0, 0, 10, 10);
  printer.textOut(0, 0, "x");
  // No document was started, so there is none to end.
  EXPECT_FALSE(printer.endDoc());
}

TEST(DrawSurfacePicture, IsStretchedOverItsBoxAndReplayed)
{
  ensureApplication();
  QImage red(4, 2, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  RecordingSurface recorder(200, 100);
  mapYUp(recorder);
  recorder.picture(0, 500, 500, 250, red);
  const auto pictures = recorder.callsOf(Call::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // The corners are kept in the order given, upper left first under this mapping.
  EXPECT_EQ(pictures[0].points, (std::vector<Point>{{0, 500}, {500, 250}}));
  ASSERT_TRUE(pictures[0].image);
  EXPECT_EQ(pictures[0].image->size(), red.size());

  // Logical 0..500 by 250..500 is the left half of the upper half: 100 by 50 pixels.
  ImageSurface surface(200, 100);
  // This surface was given no mapping of its own: the box lands correctly only if replay applies
  // the recorded one.
  recorder.replay(surface);
  const QImage drawn = surface.image();
  // The 4 by 2 picture grows 25 times each way and must fill its box to the last pixel, with no
  // blended edge.
  EXPECT_EQ(countColour(drawn, QRect(0, 0, 100, 50), QColor(255, 0, 0)), 100 * 50);
  EXPECT_EQ(countColour(drawn, QRect(100, 0, 100, 100), QColor(255, 0, 0)), 0);
  EXPECT_EQ(countColour(drawn, QRect(0, 50, 100, 50), QColor(255, 0, 0)), 0);
}
