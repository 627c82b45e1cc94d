// A printed or previewed drawing keeps clear of its title block: the
// structure lies on the page above the block and beside or below the
// legend, whatever the page and the drawing's proportions; and the whole
// arrangement, its contours above the deck included, is on the page.

#include "GrKespDraw.h"
#include "PainterSurface.h"
#include "RecordingSurface.h"

#include "BhaFixtures.h"
#include "OffscreenApplication.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace BhaFixtures;
using Draw::Call;
using Draw::RecordingSurface;

// Helper names of this file's own: the test files of a program are
// compiled together.
namespace {
struct DeviceBox
{
  double left = std::numeric_limits<double>::max(), top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest(), bottom = std::numeric_limits<double>::lowest();
  void add(double x, double y)
  {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool empty() const { return left > right; }
  bool meets(const DeviceBox& other) const
  {
    return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

std::ostream& operator<<(std::ostream& out, const DeviceBox& b)
{
  return out << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

CartoucheRecord layoutTitleBlock(float scale = 0.0f)
{
  CartoucheRecord c;
  c.Title = "Check Thickness";
  c.Subtitle = "engineer computer";
  c.CornerText = "01/02/2024";
  c.CornerSmallText = "VANDREL HULL Bha Input v1.0";
  c.InfoLeft1 = "Bulk Star";
  c.InfoLeft2 = "Hold 3";
  c.FontName = "Arial";
  c.FontHeight = 50;
  c.FrameOffset = 10;
  c.Scale = scale;
  return c;
}

// An arrangement across the whole breadth whose hold contours rise to the
// hatch coaming's top, 3 m above the ship's depth.
BhaRecord fullBreadthArrangement()
{
  BhaRecord bha;
  bha.Name = "Hold 5";
  bha.SymFlag = 1;
  bha.FrameBreadth = 32.0f;
  bha.FrameDepth = 20.0f;
  BulkheadRecord b;
  b.Name = "Frame 129";
  b.HV = 1;
  b.Outline.emplace_back();
  for (const auto& [y, z] : {std::pair{-9.0f, 23.0f}, {-9.0f, 20.0f}, {-16.0f, 19.0f}, {-16.0f, 7.0f}, {-8.0f, 1.5f}, {8.0f, 1.5f},
                             {16.0f, 7.0f}, {16.0f, 19.0f}, {9.0f, 20.0f}, {9.0f, 23.0f}, {-9.0f, 23.0f}})
    addOutlineNode(b, y, z);
  bha.Bulkheads = {{}, b};
  bha.CurBulkhead = 1;
  return bha;
}

// The device point of a logical one under the mapping a call was drawn with.
struct DeviceOf
{
  explicit DeviceOf(const RecordingSurface& page) : scratch(page.pixelWidth(), page.pixelHeight(), page.dotsPerInchX()) {}
  void add(DeviceBox& box, const Draw::RecordedCall& call, int x, int y)
  {
    scratch.setMapping(call.mapping);
    box.add(scratch.deviceX(x), scratch.deviceY(y));
  }
  RecordingSurface scratch;
};

struct PageParts
{
  DeviceBox structure, legend, frame;
  double blockTop = 0.0;
};

// What the page shows: the calls the title block makes come first (as
// many as it makes alone), then those of the drawing.
PageParts partsOf(const RecordingSurface& page, const CartoucheRecord& cartouche, const ViewOptions& view, int pageWidth, int pageHeight)
{
  RecordingSurface alone(page.pixelWidth(), page.pixelHeight(), page.dotsPerInchX());
  GrKesp::Cartouche(alone, cartouche, view.Legend, pageWidth, pageHeight);
  const std::size_t blockCalls = alone.calls().size();
  PageParts parts;
  DeviceOf device(page);
  const auto& calls = page.calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const Draw::RecordedCall& call = calls[i];
    if (i < blockCalls) {
      const bool legendBox = call.call == Call::Rectangle && call.brush.style == Draw::BrushStyle::Solid;
      const bool legendText = call.call == Call::Text && call.text == "band";
      if (legendBox)
        for (const Draw::Point& p : call.points)
          device.add(parts.legend, call, p.x, p.y);
      if (call.call == Call::Rectangle && call.brush.style == Draw::BrushStyle::Null && parts.frame.empty())
        for (const Draw::Point& p : call.points)
          device.add(parts.frame, call, p.x, p.y);
      if (legendText) {
        device.scratch.setMapping(call.mapping);
        device.scratch.selectFont(call.font);
        const Draw::Extent text = device.scratch.textExtent(call.text);
        device.add(parts.legend, call, call.points[0].x, call.points[0].y);
        device.add(parts.legend, call, call.points[0].x + text.cx, call.points[0].y + text.cy);
      }
      if (call.call == Call::Line && parts.blockTop == 0.0) {
        DeviceBox line;
        device.add(line, call, call.points[0].x, call.points[0].y);
        parts.blockTop = line.top; // the block's upper line comes first
      }
      continue;
    }
    for (const Draw::Point& p : call.points)
      device.add(parts.structure, call, p.x, p.y);
  }
  return parts;
}
} // namespace

TEST(PageLayout, TheStructureLiesClearOfTheLegendAndAboveTheBlockOnEveryPage)
{
  const struct
  {
    const char* page;
    int deviceWidth, deviceHeight, dpi, pageWidth, pageHeight;
    bool fullBreadth;
  } cases[] = {
      {"preview, upright", 600, 850, 96, 600, 850, false}, {"preview, upright", 600, 850, 96, 600, 850, true},
      {"bitmap, across", 800, 600, 96, 800, 600, false},   {"bitmap, across", 800, 600, 96, 800, 600, true},
      {"bitmap, tall", 300, 900, 96, 300, 900, true},      {"printer A4", 2480, 3508, 300, 0, 0, false},
      {"printer A4", 2480, 3508, 300, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + (c.fullBreadth ? ", whole breadth" : ", one side"));
    RecordingSurface page(c.deviceWidth, c.deviceHeight, c.dpi);
    BhaRecord bha = c.fullBreadth ? fullBreadthArrangement() : arrangement();
    ViewOptions view = bulkheadView(10); // a check: its legend on the page
    const CartoucheRecord cartouche = layoutTitleBlock();
    GrKesp::PrintBha(page, bha, view, cartouche, bha.FrameBreadth, bha.FrameDepth, c.pageWidth, c.pageHeight, false);
    const PageParts parts = partsOf(page, cartouche, view, c.pageWidth, c.pageHeight);
    ASSERT_FALSE(parts.structure.empty());
    ASSERT_FALSE(parts.legend.empty());
    EXPECT_FALSE(parts.structure.meets(parts.legend)) << "structure " << parts.structure << ", legend " << parts.legend;
    EXPECT_LE(parts.structure.bottom, parts.blockTop) << "the title block's upper line";
    ASSERT_FALSE(parts.frame.empty());
    EXPECT_GT(parts.structure.left, parts.frame.left) << "inside the frame";
    EXPECT_GT(parts.structure.top, parts.frame.top) << "the coaming above the deck is on the page, inside the frame";
    EXPECT_LT(parts.structure.right, parts.frame.right);
    // Fitted, the drawing still uses the page: it is not shrunk to a corner.
    EXPECT_TRUE(parts.structure.right - parts.structure.left > 0.4 * c.deviceWidth ||
                parts.structure.bottom - parts.structure.top > 0.4 * c.deviceHeight)
        << parts.structure;
  }
}

TEST(PageLayout, AtAFixedScaleTheDrawingIsCentredOnThePartTheBlockLeaves)
{
  RecordingSurface printer(2480, 3508, 300);
  BhaRecord bha = arrangement();
  ViewOptions view = bulkheadView(10); // a check: its legend on the page
  const CartoucheRecord cartouche = layoutTitleBlock(200.0f);
  GrKesp::PrintBha(printer, bha, view, cartouche, bha.FrameBreadth, bha.FrameDepth, 0, 0, false);
  const PageParts parts = partsOf(printer, cartouche, view, 0, 0);
  EXPECT_FALSE(parts.structure.meets(parts.legend)) << "structure " << parts.structure << ", legend " << parts.legend;
  EXPECT_LE(parts.structure.bottom, parts.blockTop);
  // The scale holds: 10 m of the bulkhead are 50 mm on paper (590 pixels).
  RecordingSurface scratch(2480, 3508, 300);
  scratch.setMapping(printer.calls().back().mapping);
  EXPECT_NEAR(scratch.deviceX(lp(10.0f)) - scratch.deviceX(0), 10.0 / 200.0 / 0.0254 * 300.0, 3.0);
}

TEST(PageLayout, WithoutATitleBlockTheDrawingMayTakeThePageFoot)
{
  // A tall arrangement, whose height decides the fit on an upright page.
  BhaRecord bha = fullBreadthArrangement();
  bha.FrameBreadth = 12.0f;
  for (NodeRecord& node : bha.Bulkheads[1].Outline)
    node.y *= 0.3f;
  const CartoucheRecord titled = layoutTitleBlock();
  RecordingSurface withBlock(2480, 3508, 300);
  ViewOptions view = bulkheadView(10); // a check: its legend on the page
  GrKesp::PrintBha(withBlock, bha, view, titled, bha.FrameBreadth, bha.FrameDepth, 0, 0, false);
  const PageParts block = partsOf(withBlock, titled, view, 0, 0);

  CartoucheRecord untitled = titled;
  untitled.Title = "NO";
  RecordingSurface printer(2480, 3508, 300);
  GrKesp::PrintBha(printer, bha, view, untitled, bha.FrameBreadth, bha.FrameDepth, 0, 0, false);
  const PageParts parts = partsOf(printer, untitled, view, 0, 0);
  EXPECT_FALSE(parts.structure.meets(parts.legend));
  EXPECT_GT(parts.structure.bottom, block.structure.bottom) << "no block to keep clear of: the page's foot is used";
  EXPECT_GT(parts.structure.bottom - parts.structure.top, block.structure.bottom - block.structure.top) << "and the drawing is larger";
}

// Looked at as pixels: in a fitted preview no pixel of the legend lies in
// the box of the section drawn.
TEST(PageLayout, AFittedPreviewHasNoLegendPixelInTheSectionsBox)
{
  ensureApplication();
  constexpr std::uint32_t LegendGreen = 0x00FF00;
  for (const bool fullBreadth : {false, true}) {
    SCOPED_TRACE(fullBreadth ? "whole breadth" : "one side");
    Draw::ImageSurface surface(600, 850);
    BhaRecord bha = fullBreadth ? fullBreadthArrangement() : arrangement();
    ViewOptions view = bulkheadView(10); // a check: its legend on the page
    for (LegendEntry& entry : view.Legend)
      entry.Color = LegendGreen;
    GrKesp::PrintBha(surface, bha, view, layoutTitleBlock(), bha.FrameBreadth, bha.FrameDepth, 600, 850, false);
    const QImage& image = surface.image();
    // The outlines in colour 6 (0x0000AA: red 170).
    const auto outline = [](QRgb p) {
      return (qRed(p) < 80 && qGreen(p) > 120 && qBlue(p) > 120) || (qRed(p) > 110 && qGreen(p) < 90 && qBlue(p) < 90);
    };
    const auto legendGreen = [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60; };
    DeviceBox section;
    int legendPixels = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (outline(pixel))
          section.add(x, y);
        if (legendGreen(pixel))
          ++legendPixels;
      }
    ASSERT_FALSE(section.empty()) << "the strakes are drawn";
    ASSERT_GT(legendPixels, 0) << "the legend is drawn";
    int inside = 0;
    for (int y = static_cast<int>(section.top); y <= static_cast<int>(section.bottom); ++y)
      for (int x = static_cast<int>(section.left); x <= static_cast<int>(section.right); ++x)
        if (legendGreen(image.pixel(x, y)))
          ++inside;
    EXPECT_EQ(inside, 0) << "section " << section;
  }
}
