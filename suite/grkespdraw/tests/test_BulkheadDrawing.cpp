// The bulkhead drawing: what each mode draws, the colours of nodes, spans
// and strakes, what it writes back into the caller's records, the cell
// results, the page it prints, and a picture of it.

#include "BhaResultRecord.h"
#include "GrKespDraw.h"
#include "PainterSurface.h"
#include "RecordingSurface.h"
#include "ResultClasses.h"
#include "WinSysColors.h"
#include "ZqUtil32Colors.h"

#include "BhaFixtures.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace BhaFixtures;
using Draw::Call;
using Draw::RecordingSurface;

namespace {
RecordingSurface bulkheadWindow()
{
  RecordingSurface dc(800, 600);
  GrKesp::ScaleWindow(dc, -2.0f, -2.0f, 12.0f, 20.0f, 200);
  return dc;
}

// What one drawing drew, with the records it was given after it.
struct Drawn
{
  RecordingSurface dc = bulkheadWindow();
  BhaRecord bha = arrangement();
  ViewOptions view;
};

Drawn draw(int mode, const std::function<void(Drawn&)>& prepare = {})
{
  Drawn d;
  d.view = bulkheadView(mode);
  if (prepare)
    prepare(d);
  GrKesp::TraceBha(d.dc, d.bha, d.view);
  return d;
}

// The lines drawn along Y = y (the stiffeners of the fixture stand there).
std::vector<Draw::RecordedCall> verticalLinesAt(const RecordingSurface& dc, float y)
{
  return callsWhere(dc, Call::Line, [&](const auto& c) { return c.points[0].x == lp(y) && c.points[1].x == lp(y) && c.points[0].y != c.points[1].y; });
}
} // namespace

TEST(BulkheadFlags, FollowTheModeTheAxisSwitchAndTheExtraFlags)
{
  struct Case
  {
    int mode, subMode, extra;
    bool axis;
    int flags;
  };
  for (const Case& c : {Case{0, 0, 0, true, 32}, Case{0, 0, 0, false, 0}, Case{1, 0, 0, true, 7}, Case{1, 0, 32, false, 39},
                        Case{2, 0, 0, true, 38}, Case{7, 0, 0, false, 6}, Case{3, 0, 0, false, 24}, Case{4, 0, 0, false, 24},
                        Case{4, 3, 0, false, 88}, Case{4, 7, 0, true, 120}, Case{9, 3, 0, false, 24}, Case{11, 0, 0, false, 24},
                        Case{5, 0, 0, false, 270}, Case{6, 0, 0, true, 442}, Case{8, 0, 0, false, 410}, Case{10, 0, 0, false, 410},
                        Case{12, 0, 0, false, 154}, Case{13, 0, 0, true, 32}, Case{12, 0, 1, false, 155}}) {
    ViewOptions view;
    view.BhaMode = c.mode;
    view.BhaSubMode = c.subMode;
    view.BhaExtraFlags = c.extra;
    view.Axis = c.axis ? SuiteTrue : SuiteFalse;
    EXPECT_EQ(GrKesp::BulkheadFlags(view), c.flags) << "mode " << c.mode << " sub " << c.subMode;
  }
}

TEST(TraceBha, ModeOneDrawsStoolsNodesAndNumbersAndNoAxes)
{
  const Drawn d = draw(1, [](Drawn& x) { x.view.Axis = SuiteTrue; });
  EXPECT_EQ(d.view.BhaFlags, 7);
  const auto stools = callsWhere(d.dc, Call::Line, [](const auto& c) { return c.pen.style == Draw::PenStyle::Dot; });
  ASSERT_EQ(stools.size(), 1u) << "the lower stool of the current bulkhead";
  EXPECT_EQ(stools[0].points[0], (Draw::Point{0, lp(2.0f)}));
  EXPECT_EQ(stools[0].points[1], (Draw::Point{lp(10.0f), lp(2.0f)}));
  EXPECT_EQ(d.view.Nodes, SuiteTrue);
  EXPECT_EQ(d.view.NodeNumbers, SuiteTrue);
  // Five outline nodes squared, the current one (none here) again.
  EXPECT_EQ(d.dc.callsOf(Call::Rectangle).size(), 5u);
  EXPECT_TRUE(hasText(d.dc, "4"));
  EXPECT_FALSE(hasText(d.dc, "10")) << "no axis graduation";
}

TEST(TraceBha, ModeZeroDrawsAxesAndOutlinesOnlyWithNoCurrentBulkhead)
{
  const Drawn d = draw(0, [](Drawn& x) { x.view.Axis = SuiteTrue; });
  EXPECT_EQ(d.bha.CurBulkhead, 0);
  EXPECT_EQ(d.view.NodeNumbers, SuiteFalse);
  EXPECT_TRUE(hasText(d.dc, "10")) << "the axes are graduated";
  EXPECT_TRUE(d.dc.callsOf(Call::Rectangle).empty());
  EXPECT_TRUE(d.dc.callsOf(Call::Polygon).empty());
  // Both outlines, four pieces each, in the colour 6 every node got.
  const auto outline = callsWhere(d.dc, Call::Line, [](const auto& c) { return c.pen.colour == CurrentPanels; });
  EXPECT_EQ(outline.size(), 8u);

  const Drawn noAxis = draw(0);
  EXPECT_FALSE(hasText(noAxis.dc, "10"));
}

TEST(TraceBha, NodeColoursMarkTheCurrentBulkheadAndItsCurrentNode)
{
  const Drawn two = draw(2, [](Drawn& x) { x.bha.Bulkheads[1].CurNode = 3; });
  const std::uint32_t scrollBar = WinSysColors::GetSysColor(0);
  for (int k = 1; k <= 5; ++k) {
    const NodeRecord& current = two.bha.Bulkheads[1].Outline[static_cast<std::size_t>(k)];
    EXPECT_EQ(static_cast<std::uint32_t>(current.Colour), k == 3 ? CurrentNodes : CurrentPanels) << k;
    EXPECT_EQ(current.CodeColour, current.Colour);
    EXPECT_EQ(static_cast<std::uint32_t>(two.bha.Bulkheads[2].Outline[static_cast<std::size_t>(k)].Colour), scrollBar);
  }
  const Drawn five = draw(5);
  EXPECT_EQ(static_cast<std::uint32_t>(five.bha.Bulkheads[1].Outline[3].Colour), CurrentPanels);
  EXPECT_EQ(static_cast<std::uint32_t>(five.bha.Bulkheads[2].Outline[3].Colour), scrollBar);
  const Drawn eight = draw(8);
  EXPECT_EQ(static_cast<std::uint32_t>(eight.bha.Bulkheads[2].Outline[3].Colour), CurrentPanels);
}

TEST(TraceBha, OnlyTheCurrentBulkheadShowsItsDetailsWhenOneIsCurrent)
{
  // Mode 3: members and stiffeners; the two bulkheads lie on each other, so
  // the stiffener lines count the bulkheads that drew them.
  const Drawn current = draw(3);
  EXPECT_EQ(verticalLinesAt(current.dc, 2.0f).size(), 3u) << "three spans of one bulkhead";
  const Drawn none = draw(3, [](Drawn& x) { x.bha.CurBulkhead = 0; });
  EXPECT_EQ(verticalLinesAt(none.dc, 2.0f).size(), 6u) << "both bulkheads without a current one";
}

// The two bulkheads of the fixture lie on each other: a view that drew both
// would show the second's stiffeners and strakes over the first's. The
// ratio views show the chosen one's, the arrangement view and the checks
// every bulkhead's.
TEST(TraceBha, TheRatioViewsShowTheChosenBulkheadTheChecksEveryOne)
{
  struct Case
  {
    int mode;
    std::int16_t currentAfter;
    std::size_t stiffenerLines, strakes;
  };
  for (const Case& c : {Case{8, 2, 3, 3}, Case{9, 2, 3, 0}, Case{10, 0, 6, 6}, Case{11, 0, 6, 0}, Case{12, 0, 6, 6}}) {
    const Drawn d = draw(c.mode, [](Drawn& x) { x.bha.CurBulkhead = 2; });
    EXPECT_EQ(d.bha.CurBulkhead, c.currentAfter) << "mode " << c.mode;
    EXPECT_EQ(verticalLinesAt(d.dc, 2.0f).size(), c.stiffenerLines) << "mode " << c.mode;
    EXPECT_EQ(callsWhere(d.dc, Call::Polygon, [](const auto& call) { return call.points.size() == 5; }).size(), c.strakes) << "mode " << c.mode;
  }
}

// The fixture's two bulkheads share every node, and each closes its
// outline on its first node: with no current bulkhead all their numbers
// are drawn at the same points, the second's numbered on from 11. None
// runs into another on its line ("4" and "15" would read "415").
TEST(TraceBha, NodeNumbersAtOnePointStandApart)
{
  const Drawn d = draw(1, [](Drawn& x) {
    x.bha.CurBulkhead = 0;
    for (NodeRecord& node : x.bha.Bulkheads[2].Outline)
      node.Absn = static_cast<std::int16_t>(node.Absn + 10);
  });
  struct Label
  {
    Draw::Point at;
    Draw::Extent size;
    std::string text;
  };
  std::vector<Label> labels;
  RecordingSurface measure = bulkheadWindow();
  for (const auto& call : callsWhere(d.dc, Call::Text, [](const auto& c) { return !c.text.empty() && std::isdigit(c.text[0]); })) {
    measure.selectFont(call.font);
    labels.push_back({call.points[0], measure.textExtent(call.text), call.text});
  }
  ASSERT_EQ(labels.size(), 10u) << "five numbers a bulkhead";
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const Label &a = labels[i], &b = labels[j];
      const bool oneLine = std::abs(a.at.y - b.at.y) < std::abs(a.size.cy);
      const bool apart = a.at.x + a.size.cx < b.at.x || b.at.x + b.size.cx < a.at.x;
      EXPECT_TRUE(!oneLine || apart) << a.text << " at " << a.at.x << "," << a.at.y << " and " << b.text << " at " << b.at.x << "," << b.at.y;
    }
}

TEST(TraceBha, PrimaryMembersTakeTheirColoursAndLabels)
{
  const Drawn d = draw(3, [](Drawn& x) { x.bha.Bulkheads[1].CurMember = 2; });
  const auto at5 = verticalLinesAt(d.dc, 5.0f), at8 = verticalLinesAt(d.dc, 8.0f);
  ASSERT_EQ(at5.size(), 1u);
  ASSERT_EQ(at8.size(), 1u);
  EXPECT_EQ(at5[0].pen.colour, 0x2200FFu);
  EXPECT_EQ(at8[0].pen.colour, 0x2100FFu) << "the current member in colour 21";
  EXPECT_GT(at8[0].pen.width, 0) << "4c wide";
  EXPECT_EQ(at8[0].pen.width, at5[0].pen.width);
  EXPECT_TRUE(hasText(d.dc, "1"));
  EXPECT_TRUE(hasText(d.dc, "2"));
  // The current member is drawn last.
  const auto lines = d.dc.callsOf(Call::Line);
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const auto& c) { return c.pen.colour == 0x2100FFu || c.pen.colour == 0x2200FFu; });
  EXPECT_EQ(last->pen.colour, 0x2100FFu);

  const Drawn four = draw(4, [](Drawn& x) { x.bha.Bulkheads[1].CurMember = 2; });
  EXPECT_EQ(four.bha.Bulkheads[1].CurMember, 0) << "mode 4 clears the current member";
  EXPECT_EQ(four.bha.Bulkheads[2].CurMember, 0);
}

TEST(TraceBha, SpansByResultTakeTheRatioClassOfTheirValue)
{
  // Mode 9: every stiffener by result, coloured by its ratio class.
  const Drawn d = draw(9, [](Drawn& x) {
    auto& spans = x.bha.Bulkheads[1].Stiffeners[1].Spans;
    spans[1].Result = 1.0f;
    spans[2].Result = 1.0001f;
    x.bha.Bulkheads[1].Stiffeners[2].Spans[1].Result = -0.1f;
    x.bha.Bulkheads[1].Stiffeners[2].Spans[2].Result = 0.5f;
  });
  EXPECT_EQ(d.bha.CurBulkhead, 1) << "the ratio view keeps the chosen bulkhead";
  const auto first = verticalLinesAt(d.dc, 2.0f), second = verticalLinesAt(d.dc, 4.0f);
  ASSERT_GE(first.size(), 3u);
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(first[0].pen.colour, legendColour(6)) << "exactly 1.0 is class 6";
  EXPECT_EQ(first[1].pen.colour, legendColour(7)) << "above 1.0 is class 7";
  EXPECT_EQ(second[0].pen.colour, 0u) << "a negative value takes colour 0";
  EXPECT_EQ(second[1].pen.colour, legendColour(0)) << "0.5 exceeds no threshold";
  EXPECT_GT(first[0].pen.width, 0) << "drawn by result: wider";
}

TEST(TraceBha, GreyLevelsAndTheCurrentLevelBand)
{
  const Drawn grey = draw(11, [](Drawn& x) { x.bha.Bulkheads[1].Stiffeners[1].Spans[1].Result = 7.9f; });
  EXPECT_EQ(verticalLinesAt(grey.dc, 2.0f)[0].pen.colour, 0x777777u) << "grey level Item(7)";

  // Mode 4 with sub-mode 3: the current level as a band, and the pen of a
  // span by result wide only on that level.
  const Drawn level = draw(4, [](Drawn& x) {
    x.view.BhaSubMode = 3;
    x.bha.Bulkheads[1].Stiffeners[1].ResultSwitch = SuiteTrue;
  });
  const auto bands = callsWhere(level.dc, Call::Rectangle, [](const auto& c) { return c.brush.colour == CurrentLevel; });
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].mix, Draw::MixMode::MaskPen);
  EXPECT_EQ(bands[0].points[0], (Draw::Point{0, 0}));
  EXPECT_EQ(bands[0].points[1], (Draw::Point{lp(10.0f), lp(6.0f)}));
  const auto spans = verticalLinesAt(level.dc, 2.0f);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_GT(spans[0].pen.width, 0) << "span on the current level";
  EXPECT_EQ(spans[1].pen.width, 0);
  EXPECT_TRUE(hasText(level.dc, "1")) << "stiffener numbers in mode 4";
}

TEST(TraceBha, BracketsAtSpanEndsAndAtTheStiffenersEnds)
{
  const Drawn d = draw(3, [](Drawn& x) {
    SecondaryStiffRecord& s = x.bha.Bulkheads[1].Stiffeners[1];
    s.Spans[1].LowerBrackLen = 0.5f; // at the stiffener's lower end: not drawn
    s.Spans[1].UpperBrackLen = 0.4f;
    s.Spans[2].LowerBrackLen = 0.3f;
    s.Brackets[1].Enabled = SuiteTrue;
    s.Brackets[1].Length = 0.6f;
    s.Brackets[2].Enabled = SuiteTrue;
    s.Brackets[2].Length = 0.0f;
  });
  const auto triangles = callsWhere(d.dc, Call::Polygon, [](const auto& c) { return c.points.size() == 3; });
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_EQ(triangles[0].points[0], (Draw::Point{lp(2.0f), lp(2.0f)}));
  EXPECT_EQ(triangles[0].points[1], (Draw::Point{lp(2.0f), lp(2.0f - 0.4f)}));
  EXPECT_EQ(triangles[1].points[1], (Draw::Point{lp(2.0f), lp(2.0f + 0.3f)}));
  const auto filled = callsWhere(d.dc, Call::Polygon, [](const auto& c) { return c.points.size() == 4; });
  ASSERT_EQ(filled.size(), 1u) << "the lower bracket of 0.6 m";
  const auto hatched = callsWhere(d.dc, Call::Rectangle, [](const auto& c) { return c.brush.style == Draw::BrushStyle::DiagCross; });
  ASSERT_EQ(hatched.size(), 1u) << "the upper bracket without length";
  EXPECT_EQ(hatched[0].brush.colour, 0x007918u);
  EXPECT_EQ(hatched[0].pen.width, 20);
}

TEST(TraceBha, StrakesOfTheCurrentBandInModeSix)
{
  const Drawn d = draw(6);
  const auto strakes = d.dc.callsOf(Call::Polygon);
  ASSERT_EQ(strakes.size(), 3u) << "the current bulkhead's three strakes";
  for (const auto& s : strakes)
    EXPECT_EQ(s.mix, Draw::MixMode::MaskPen);
  // The other band first, then the current band with its current strake last.
  EXPECT_EQ(strakes[0].brush.colour, 0u) << "outside the current band: colour 0";
  EXPECT_EQ(strakes[1].brush.colour, ZqUtil32::LightColor(CurrentStrakes, 2.1)) << "not the current strake";
  EXPECT_EQ(strakes[2].brush.colour, CurrentStrakes);
  EXPECT_EQ(strakes[2].points.size(), 5u) << "closed back to its first point";
  // Tags for the strakes of the current band; the edges of the current
  // strake at its y and of the band at its z in colour 6.
  EXPECT_TRUE(hasText(d.dc, "14.5"));
  EXPECT_TRUE(hasText(d.dc, "13.0"));
  const auto edges = callsWhere(d.dc, Call::Line, [](const auto& c) { return c.pen.colour == CurrentPanels && c.pen.width > 0; });
  EXPECT_FALSE(edges.empty());
  const bool strakeEdge = std::any_of(edges.begin(), edges.end(), [](const auto& c) { return c.points[0].x == lp(5.0f) && c.points[1].x == lp(5.0f); });
  const bool bandEdge = std::any_of(edges.begin(), edges.end(), [](const auto& c) { return c.points[0].y == lp(6.0f) && c.points[1].y == lp(6.0f); });
  EXPECT_TRUE(strakeEdge);
  EXPECT_TRUE(bandEdge);
}

// Results shown: the strakes window tags its current strake only, the
// strake ratio view every strake of the chosen bulkhead, whichever strake
// (if any) the strakes window last stepped to, so that screen and paper do
// not depend on how the user clicked around.
TEST(TraceBha, TheStrakeRatioViewTagsEveryStrakeWhateverIsCurrent)
{
  struct Case
  {
    int mode;
    std::int16_t band, strake;
    std::vector<const char*> tagged, untagged;
  };
  const Case cases[] = {
      {8, 1, 1, {"14.5", "13.0", "11.0"}, {}},
      {8, 2, 1, {"14.5", "13.0", "11.0"}, {}},
      {8, 0, 0, {"14.5", "13.0", "11.0"}, {}},
      // each band's current strake only
      {6, 1, 1, {"14.5", "11.0"}, {"13.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " band " + std::to_string(c.band) + " strake " + std::to_string(c.strake));
    const Drawn d = draw(c.mode, [&](Drawn& x) {
      x.view.Extensions = SuiteTrue;
      x.bha.CurBulkhead = 2;
      BulkheadRecord& b = x.bha.Bulkheads[2];
      b.CurBand = c.band;
      for (StrakeBandRecord& band : b.Bands)
        band.CurStrake = c.strake;
    });
    const std::vector<std::string> texts = d.dc.texts();
    for (const char* tag : c.tagged)
      EXPECT_EQ(std::count(texts.begin(), texts.end(), tag), 1) << tag << ": the chosen bulkhead's strake once, no other's";
    for (const char* tag : c.untagged)
      EXPECT_EQ(std::count(texts.begin(), texts.end(), tag), 0) << tag;
  }
}

// A page (PDF file, printer) paints the strake fills opaque where the
// screen masks them: the fills come first, the outline, the nodes and their
// numbers, the stiffeners and the strake tags after them, so that the page
// shows every one of them as the screen does.
TEST(TraceBha, StrakeFillsLieUnderEverythingElse)
{
  // Mode 0 draws both bulkheads with their details: the second one's fills
  // must not cover the first one's stiffeners either.
  for (const int mode : {0, 1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const Drawn d = draw(mode, [](Drawn& x) { x.view.BhaExtraFlags = 2 | 4 | 16 | 128; });
    const auto& calls = d.dc.calls();
    long lastFill = -1, firstOther = -1;
    long fills = 0, stiffenerLines = 0, numbers = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const Draw::RecordedCall& c = calls[i];
      const bool fill = c.call == Call::Polygon && c.brush.style == Draw::BrushStyle::Solid;
      const bool stiffener = c.call == Call::Line && c.points[0].x == c.points[1].x && (c.points[0].x == lp(2.0f) || c.points[0].x == lp(4.0f));
      const bool number = c.call == Call::Text && (c.text == "1" || c.text == "2" || c.text == "3" || c.text == "4");
      if (fill) {
        ++fills;
        lastFill = static_cast<long>(i);
      }
      if (stiffener || number) {
        stiffenerLines += stiffener ? 1 : 0;
        numbers += number ? 1 : 0;
        if (firstOther < 0)
          firstOther = static_cast<long>(i);
      }
    }
    ASSERT_GT(fills, 0) << "the strakes are filled";
    EXPECT_GT(stiffenerLines, 0);
    EXPECT_GT(numbers, 0) << "node numbers (or strake tags) written";
    EXPECT_LT(lastFill, firstOther) << "a fill drawn over a stiffener or a number";
  }
}

TEST(TraceBha, AStrakeContourOfMoreThanAThousandPointsIsDrawnWhole)
{
  const Drawn d = draw(12, [](Drawn& x) {
    BhaStrakeRecord& s = x.bha.Bulkheads[1].Bands[1].Strakes[1];
    s.Contour.assign(1, {});
    for (int i = 0; i < 1500; ++i)
      s.Contour.push_back({5.0f * float(i) / 1500.0f, i % 2 ? 6.0f : 0.0f, 0.0f});
  });
  const auto big = callsWhere(d.dc, Call::Polygon, [](const auto& c) { return c.points.size() > 1000; });
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0].points.size(), 1501u);
}

TEST(TraceBha, CorrugationsAndTheirProfile)
{
  const Drawn d = draw(5, [](Drawn& x) {
    BulkheadRecord& b = x.bha.Bulkheads[1];
    b.Type = Corrugated;
    b.CorrHeight = 1.0f;
    // Extremities 1..n (element 0 unused): from 1 m up to 15 m.
    b.Corrugations = {{}, {2.0f, {0.0f, 1.0f, 15.0f}}, {3.0f, {0.0f, 1.0f, 15.0f}}, {4.0f, {0.0f, 1.0f, 15.0f}}};
  });
  const auto polylines = d.dc.callsOf(Call::Polyline);
  ASSERT_EQ(polylines.size(), 4u) << "three corrugation lines and the profile";
  // A line runs between its own extremities, not from the unused element.
  const std::vector<Draw::Point> first{{lp(2.0f), lp(1.0f)}, {lp(2.0f), lp(15.0f)}};
  EXPECT_EQ(polylines.front().points, first);
  const auto& profile = polylines.back().points;
  const int low = static_cast<int>(1.05f * 200.0f * 15.0f), high = static_cast<int>((1.05f * 15.0f + 1.0f) * 200.0f);
  const std::vector<Draw::Point> expected{{0, low}, {lp(2.0f), low}, {lp(3.0f), high}, {lp(4.0f), high}, {lp(10.0f), low}};
  EXPECT_EQ(profile, expected);
  const auto dotted = callsWhere(d.dc, Call::Line, [&](const auto& c) { return c.pen.style == Draw::PenStyle::Dot && c.points[1].y == lp(15.0f); });
  EXPECT_EQ(dotted.size(), 3u) << "from each corrugation point down to its projection line";
}

TEST(TraceBha, CompartmentCrossesInModeSeven)
{
  const Drawn d = draw(7);
  EXPECT_EQ(d.dc.callsOf(Call::Line).size() - draw(2).dc.callsOf(Call::Line).size(), 4u) << "two crosses of two strokes";
}

TEST(TraceBhaResults, CellsOfTheCurrentStrake)
{
  BhaResults results;
  BhaCellGrid grid;
  grid.LevelsY = {0.0f, 2.5f, 5.0f};
  grid.LevelsZ = {0.0f, 3.0f, 6.0f};
  grid.dimensionCells();
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i) {
      const float y0 = 2.5f * float(i - 1), z0 = 3.0f * float(j - 1);
      grid.cell(i, j) = {true, {{}, {y0, z0, 0.0f}, {y0 + 2.5f, z0, 0.0f}, {y0 + 2.5f, z0 + 3.0f, 0.0f}, {y0, z0 + 3.0f, 0.0f}}};
    }
  results.Cells = {{}, grid};
  BhaStrakeResult strake;
  strake.CurEpp = 2;
  strake.NbEpp = 2;
  strake.Epp.resize(3);
  strake.Epp[1].CellY = 1;
  strake.Epp[1].CellZ = 1;
  strake.Epp[1].Ratio = 0.4f;
  strake.Epp[2].CellY = 2;
  strake.Epp[2].CellZ = 2;
  strake.Epp[2].Ratio = 0.96f;
  BhaBulkheadResult bulkheadResult;
  bulkheadResult.Strakes = {{}, strake};
  results.Bulkheads = {{}, bulkheadResult};

  for (const int mode : {6, 8}) {
    RecordingSurface dc = bulkheadWindow();
    BhaRecord bha = arrangement();
    ViewOptions view = bulkheadView(mode);
    view.ShowStrakeResults = SuiteTrue;
    GrKesp::TraceBhaResults(dc, bha, view, results);
    EXPECT_EQ(view.Extensions, SuiteTrue);
    const auto cellsDrawn = callsWhere(dc, Call::Polygon, [](const auto& c) { return c.brush.style == Draw::BrushStyle::Solid && c.pen.colour == c.brush.colour; });
    if (mode == 6) {
      ASSERT_EQ(cellsDrawn.size(), 1u) << "the current cell only";
      EXPECT_EQ(cellsDrawn[0].brush.colour, 0x969696u);
      EXPECT_EQ(cellsDrawn[0].points[0], (Draw::Point{lp(2.5f), lp(3.0f)})) << "the current EPP: cell (2, 2)";
    } else {
      ASSERT_EQ(cellsDrawn.size(), 2u);
      EXPECT_EQ(cellsDrawn[0].brush.colour, legendColour(0));
      EXPECT_EQ(cellsDrawn[1].brush.colour, legendColour(5));
      EXPECT_EQ(cellsDrawn[1].mix, Draw::MixMode::MaskPen);
    }
  }

  // Without results for the current bulkhead, or in another mode: the
  // arrangement only.
  RecordingSurface dc = bulkheadWindow();
  BhaRecord bha = arrangement();
  bha.CurBulkhead = 2;
  ViewOptions view = bulkheadView(8);
  view.ShowStrakeResults = SuiteTrue;
  GrKesp::TraceBhaResults(dc, bha, view, results);
  EXPECT_TRUE(callsWhere(dc, Call::Polygon, [](const auto& c) { return c.brush.colour == 0x969696u; }).empty());
}

TEST(PrintBha, PrintsOneDocumentNamedBulkhead)
{
  RecordingSurface dc(2400, 3400, 300);
  BhaRecord bha = arrangement();
  ViewOptions view = bulkheadView(6);
  CartoucheRecord cartouche;
  cartouche.Title = "BULKHEADS";
  cartouche.FontName = "Arial";
  cartouche.FontHeight = 60;
  cartouche.FrameOffset = 10;
  GrKesp::PrintBha(dc, bha, view, cartouche, 20.0f, 15.0f, 0, 0, true);
  const auto docs = dc.callsOf(Call::StartDoc);
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].text, "Bulkhead");
  EXPECT_EQ(dc.callsOf(Call::EndDoc).size(), 1u);
  EXPECT_TRUE(hasText(dc, "BULKHEADS"));
  EXPECT_FALSE(dc.callsOf(Call::Polygon).empty()) << "the strakes are on the page";
}

TEST(TraceBha, APictureShowsTheStrakesAndTheStiffeners)
{
  ensureApplication();
  Draw::ImageSurface picture(560, 880);
  BhaRecord bha = arrangement();
  ViewOptions view = bulkheadView(6);
  view.Colors.Color[13] = 0x0000C0;
  view.Colors.Color[14] = 0x0000C0;
  GrKesp::ScaleWindow(picture, -1.0f, -1.0f, 13.0f, 21.0f, 200);
  GrKesp::TraceBha(picture, bha, view);
  ScratchDir scratch;
  const char* folder = std::getenv("VH_DRAW_OUTPUT");
  picture.image().save(QString::fromStdString(((folder && *folder) ? std::filesystem::path(folder) : scratch.path()).string() + "/bulkhead.png"));
  int strakePixels = 0;
  for (int y = 0; y < picture.image().height(); ++y)
    for (int x = 0; x < picture.image().width(); ++x)
      strakePixels += picture.image().pixelColor(x, y).rgb() == QColor(0x00, 0xAA, 0xAA).rgb();
  EXPECT_GT(strakePixels, 2000) << "the current strake filled in colour 11";
}
