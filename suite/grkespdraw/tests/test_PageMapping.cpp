#include "GrKespDraw.h"
#include "RecordingSurface.h"

#include "DrawFixtures.h"

#include <gtest/gtest.h>

using namespace DrawFixtures;
using Draw::Call;
using Draw::RecordingSurface;

TEST(ScaleWindow, PutsTheUpperLeftCornerOfTheWindowAtTheClientsUpperLeft)
{
  RecordingSurface dc(400, 300);
  ASSERT_TRUE(GrKesp::ScaleWindow(dc, -2.0f, -1.0f, 18.0f, 14.0f, 200));
  EXPECT_NEAR(dc.deviceX(-400), 0.0, 1e-9);
  EXPECT_NEAR(dc.deviceY(2800), 0.0, 1e-9);
  EXPECT_NEAR(dc.deviceX(3600), 400.0, 1e-9);
  EXPECT_NEAR(dc.deviceY(-200), 300.0, 1e-9);
}

TEST(ScaleWindow, AnEmptyWindowFails)
{
  RecordingSurface dc(400, 300);
  EXPECT_FALSE(GrKesp::ScaleWindow(dc, 1.0f, 0.0f, 1.0f, 5.0f, 200));
}

TEST(PageMapping, AScaleOf100OnA600DpiPrinterMakesOneMetre236Pixels)
{
  RecordingSurface printer(4960, 7015, 600);
  GrKesp::MapPage(printer, 20.0f, 15.0f, 0.1f, 100.0f, 0, 200, 0, 0);
  EXPECT_NEAR(printer.deviceX(200) - printer.deviceX(0), 236.0, 0.5);
  EXPECT_NEAR(printer.deviceY(0) - printer.deviceY(200), 236.0, 0.5);
  // The half breadth of 10 m (2362 pixels) and the depth lie on the page.
  EXPECT_GT(printer.deviceX(0), 0.0);
  EXPECT_LT(printer.deviceX(2000), 4960.0);
  EXPECT_GT(printer.deviceY(3000), 0.0);
  EXPECT_LT(printer.deviceY(0), 7015.0);
}

TEST(PageMapping, FittingKeepsProportionsAndTheMarginOnEverySide)
{
  // Symmetric section 20 m wide, margin 0.1: the model window spans
  // -11 m .. 11 m before the fit; on a square page the breadth decides.
  RecordingSurface dc(1000, 1000);
  GrKesp::MapPage(dc, 20.0f, 10.0f, 0.1f, 0.0f, 1, 200, 0, 0);
  EXPECT_NEAR(dc.deviceX(-11 * 200), 0.0, 1.0);
  EXPECT_NEAR(dc.deviceX(11 * 200), 1000.0, 1.0);
  // One metre is as long across as upward.
  EXPECT_NEAR(dc.deviceX(200) - dc.deviceX(0), dc.deviceY(0) - dc.deviceY(200), 0.01);
  // Z widened about the centre of -1 m .. 11 m.
  EXPECT_NEAR(dc.deviceY(5 * 200), 500.0, 1.0);
}

TEST(PageMapping, AGivenPageSizeLeavesTheLowestTenthForTheTitleBlock)
{
  RecordingSurface dc(600, 800);
  GrKesp::MapPage(dc, 20.0f, 15.0f, 0.1f, 0.0f, 0, 200, 600, 800);
  EXPECT_EQ(dc.mapping().viewportExt.cy, 720);
  // The whole model window lies in the upper 720 pixels.
  EXPECT_LE(dc.deviceY(-0.1 * 15 * 200), 720.5);
  EXPECT_GE(dc.deviceY(1.1 * 15 * 200), -0.5);
}

namespace {
CartoucheRecord titleBlock(const std::string& title)
{
  CartoucheRecord c;
  c.Title = title;
  c.Subtitle = "Midship section";
  c.InfoLeft1 = "Bulk carrier";
  c.CornerText = "VandrelHull";
  c.FontName = "Arial";
  c.FontHeight = 60;
  c.FrameOffset = 5;
  c.Scale = 100.0f;
  return c;
}

std::vector<LegendEntry> twoEntries()
{
  return {{Red, "below 0.5"}, {Blue, "above 1.0"}};
}
} // namespace

TEST(Cartouche, DrawsFrameTitleBlockScaleLineAndLegend)
{
  RecordingSurface page(600, 800);
  GrKesp::Cartouche(page, titleBlock("FRAME 120"), twoEntries(), 600, 800);
  const auto texts = page.texts();
  for (const char* expected : {"FRAME 120", "Midship section", "Bulk carrier", "VandrelHull", "scale : 1 / 100", "below 0.5", "above 1.0"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  // Frame at k = 2 x 5 - 5 = 5 inside the page, then the legend boxes.
  const auto boxes = page.callsOf(Call::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].points, (std::vector<Draw::Point>{{5, -5}, {595, -795}}));
  EXPECT_EQ(boxes[1].brush.colour, Red);
  EXPECT_EQ(boxes[2].brush.colour, Blue);
  EXPECT_LT(boxes[2].points[0].y, boxes[1].points[0].y); // each entry below the one before
  // The caller's mapping comes back.
  EXPECT_EQ(page.mapping().mode, Draw::MapMode::Text);
}

TEST(Cartouche, TitleNoLeavesOutFrameTitleBlockAndScaleButKeepsTheLegend)
{
  RecordingSurface page(600, 800);
  GrKesp::Cartouche(page, titleBlock("NO"), twoEntries(), 600, 800);
  const auto texts = page.texts();
  EXPECT_EQ(texts, (std::vector<std::string>{"below 0.5", "above 1.0"}));
  EXPECT_TRUE(page.callsOf(Call::Line).empty());
  EXPECT_EQ(page.callsOf(Call::Rectangle).size(), 2u);
}

TEST(Cartouche, ATextWiderThanTheLeftCellIsMadeSmallerToStayInIt)
{
  RecordingSurface page(600, 800);
  CartoucheRecord c = titleBlock("FRAME 120");
  c.Subtitle = "Axis - Stiffeners - Welding joints - Strakes - Compartments";
  GrKesp::Cartouche(page, c, {}, 600, 800);
  // The left cell runs from k = 5 to a third of the page, 5 units in from
  // either side: 190 units for the text.
  const int cell = 600 / 3 - 5 - 2 * 5;
  int checked = 0;
  for (const Draw::RecordedCall& text : page.callsOf(Call::Text)) {
    if (text.text != c.Subtitle && text.text != c.Title)
      continue;
    ++checked;
    page.selectFont(text.font);
    EXPECT_LE(page.textExtent(text.text).cx, cell) << text.text;
    if (text.text == c.Title) {
      EXPECT_EQ(text.font.height, 60 / 3) << "a title that fits keeps the block's font";
    }
  }
  EXPECT_EQ(checked, 2);
}

// A result title longer than the left cell is set in the block's own font
// on as many lines as it needs, each within the cell, the subtitle below
// the last; one too long for five lines ends them with "...".
TEST(Cartouche, ALongTitleKeepsTheBlocksFontOnLinesOfItsOwn)
{
  // The printer's page: 209 mm wide, k = 25, the cell 2090 / 3 - 25 - 2 x 25.
  const int cell = 2090 / 3 - 25 - 2 * 25;
  const struct
  {
    std::string title;
    bool whole;
  } cases[] = {{"Shear induced by total internal torque (gross scantling) - case wave 60 deg.", true},
               {"Warping induced by warping moment (gross scantling) - case non uniform distribution of cargo (containers) "
                "as the rule for holds of container ships at sea asks",
                false},
               {"FRAME 120", true}};
  for (const auto& c : cases) {
    RecordingSurface printer(4960, 7015, 600);
    CartoucheRecord block = titleBlock(c.title);
    GrKesp::Cartouche(printer, block, {}, 0, 0);
    std::vector<Draw::RecordedCall> lines;
    int subtitleY = 0;
    for (const Draw::RecordedCall& text : printer.callsOf(Call::Text)) {
      if (text.text == block.Subtitle)
        subtitleY = text.points.at(0).y;
      else if (text.font.bold && text.points.at(0).x == (2090 / 3 - 25) / 2 + 25)
        lines.push_back(text);
    }
    ASSERT_FALSE(lines.empty()) << c.title;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Draw::RecordedCall& line = lines[i];
      EXPECT_EQ(line.font.height, block.FontHeight) << line.text << ": the block's font, never smaller";
      printer.selectFont(line.font);
      EXPECT_LE(printer.textExtent(line.text).cx, cell) << line.text;
      if (i > 0) {
        EXPECT_LT(line.points[0].y, lines[i - 1].points[0].y) << "each line below the one before";
      }
      joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_LT(subtitleY, lines.back().points[0].y) << "the subtitle under the title";
    if (c.whole) {
      EXPECT_EQ(joined, c.title);
    } else {
      EXPECT_EQ(lines.size(), 5u);
      EXPECT_TRUE(joined.ends_with("...")) << joined;
      EXPECT_EQ(c.title.rfind(joined.substr(0, joined.size() - 3), 0), 0u) << joined;
    }
  }
}

TEST(Cartouche, OnThePrintersPageWorksInTenthsOfAMillimetre)
{
  RecordingSurface printer(4960, 7015, 600);
  GrKesp::Cartouche(printer, titleBlock("FRAME 120"), {}, 0, 0);
  const auto frame = printer.callsOf(Call::Rectangle).at(0);
  EXPECT_EQ(frame.mapping.mode, Draw::MapMode::LoMetric);
  // k = 10 x 5 - 25 = 25 tenths of a millimetre; the page is 209 mm by 296 mm here.
  EXPECT_EQ(frame.points, (std::vector<Draw::Point>{{25, -25}, {2090 - 25, 25 - 2960}}));
}

TEST(PrintSection, OpensOneDocumentNamedAfterTheSectionWithOnePage)
{
  RecordingSurface printer(4960, 7015, 600);
  const SectionRecord section = boxSection();
  GrKesp::PrintSection(printer, section, fullView(), titleBlock("FRAME 120"), 20.0f, 15.0f, 0, 0, true);
  const auto& calls = printer.calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front().call, Call::StartDoc);
  EXPECT_EQ(calls.front().text, "Box");
  EXPECT_EQ(calls[1].call, Call::StartPage);
  EXPECT_EQ(calls[calls.size() - 2].call, Call::EndPage);
  EXPECT_EQ(calls.back().call, Call::EndDoc);
  EXPECT_EQ(printer.callsOf(Call::StartPage).size(), 1u);
  // The section is drawn at the title block's scale and the mapping is put back.
  EXPECT_EQ(printer.mapping().mode, Draw::MapMode::Text);
}

TEST(PrintSection, WithoutAColourTableNothingIsPrinted)
{
  RecordingSurface printer(4960, 7015, 600);
  ViewOptions view = fullView();
  view.Colors.Color.clear();
  GrKesp::PrintSection(printer, boxSection(), view, titleBlock("FRAME 120"), 20.0f, 15.0f, 0, 0, true);
  EXPECT_TRUE(printer.calls().empty());
}
