/*
 * Draws small hand-built sections with GrKesp::TraceSection into a RecordingSurface and checks the
 * calls it recorded. A test sets up a section and its view options, opens a window with windowOn,
 * traces, then picks out calls by kind, pen or brush colour, font or text. Positions are in
 * drawing units, 200 to the metre, so an expected x of 2000 means 10 m. A surface keeps adding to
 * its list of calls, so tests that compare two drawings give each one its own surface.
 */
#include "GrKespDraw.h"
#include "RecordingSurface.h"
#include "WinPrompts.h"

#include "DrawFixtures.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace DrawFixtures;
using Draw::Call;
using Draw::RecordingSurface;

namespace {
// A window of the box section at 200 units per metre.
RecordingSurface windowOn(const SectionRecord& section)
{
  RecordingSurface dc(800, 600);
  // The limits are in metres and follow the section's size: 20 by 15 m gives -2, -2, 12 and 16.5.
  // The surface is scaled before it is returned, so a test can trace or measure text on it at
  // once.
  GrKesp::ScaleWindow(dc, -2.0f, -2.0f, section.DrawWidth * 0.6f, section.DrawHeight * 1.1f, 200);
  return dc;
}

// Keeps the drawing order, so an index into the result is also the order in which the lines were
// drawn. Colour is the only filter: a test must give its subject a colour that nothing else in the
// view uses, or switch the rest off.
std::vector<Draw::RecordedCall> linesInColour(const RecordingSurface& dc, std::uint32_t colour)
{
  std::vector<Draw::RecordedCall> found;
  for (const auto& call : dc.callsOf(Call::Line))
    if (call.pen.colour == colour)
      found.push_back(call);
  return found;
}
} // namespace

TEST(TraceSection, DrawsNothingWithoutUnitsPanelsOrColours)
{
  // Each pair below lacks just one thing, so a failure points to the condition that was not
  // checked.
  const SectionRecord section = boxSection();
  ViewOptions noUnits = fullView();
  noUnits.Sizes.UnitsPerMetre = 0;
  ViewOptions noColours = fullView();
  noColours.Colors.Color.clear();
  SectionRecord noPanels = section;
  // Only the array is emptied; NPanels keeps its value. The trace therefore cannot rely on the
  // count alone before it indexes a panel.
  noPanels.Panels.clear();
  for (const auto& [record, view] : {std::pair{section, noUnits}, std::pair{section, noColours}, std::pair{noPanels, fullView()}}) {
    // Scaling must not be recorded as a call either, since the whole list is expected to be empty.
    RecordingSurface dc = windowOn(section);
    GrKesp::TraceSection(dc, record, view);
    EXPECT_TRUE(dc.calls().empty());
  }
}

TEST(TraceSection, GraduatesNegativeYOnlyForQuasiSymmetricalSections)
{
  // Only flag 1 brings out "-5"; the positive graduation and the axis letters must appear for all
  // three values.
  for (const int symmetry : {0, 1, 2}) {
    SectionRecord section = boxSection();
    section.Main.SymFlag = symmetry;
    RecordingSurface dc = windowOn(section);
    GrKesp::TraceSection(dc, section, fullView());
    EXPECT_TRUE(hasText(dc, "5")) << symmetry;
    EXPECT_TRUE(hasText(dc, "z"));
    EXPECT_TRUE(hasText(dc, "y"));
    EXPECT_EQ(hasText(dc, "-5"), symmetry == 1) << symmetry;
  }
}

TEST(TraceSection, NumbersStiffenersOneAndEveryFifthAndSpecialOnesAlways)
{
  SectionRecord section = boxSection();
  // Panels, groups and stiffeners are numbered from 1. The reference stays valid through both
  // drawings because nothing is appended to the list.
  auto& stiffeners = section.Panels[1].Groups[1].Stiffeners;
  // 7 is neither 1 nor a multiple of 5, so it stays unwritten; 10 and 1 cover the two cases that
  // are written.
  stiffeners[1].AbsNo = 7;
  stiffeners[2].AbsNo = 10;
  stiffeners[3].AbsNo = 1;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, fullView());
  EXPECT_FALSE(hasText(dc, "7"));
  EXPECT_TRUE(hasText(dc, "10"));
  EXPECT_TRUE(hasText(dc, "1"));

  // The same stiffener 7 with type 20 is now numbered in spite of the rule of five, and its number
  // gets the prefix "C".
  stiffeners[1].Scant.Type = 20;
  RecordingSurface again = windowOn(section);
  GrKesp::TraceSection(again, section, fullView());
  EXPECT_TRUE(hasText(again, "C7"));
}

TEST(TraceSection, AStrakeWithAnOpeningLeavesAGapBetweenItsEdges)
{
  SectionRecord section = boxSection();
  StrakeRecord& strake = section.Panels[1].Strakes[1];
  // HBr agrees with the distance between the two edges, 2.5 - 1.5 = 1 m. In drawing units the
  // opening runs from 300 to 500, with its middle at 400.
  strake.HBr = 1.0f;
  strake.YHole1 = 1.5f;
  strake.YHole2 = 2.5f;
  ViewOptions view = fullView();
  // The other layers are switched off so that the green lines along the bottom can be counted as
  // strake pieces.
  view.Axis = view.Nodes = view.NodeNumbers = view.Stiffeners = view.PanelOutlines = view.Welding = view.Thickness = 0;
  view.PanelDirection = view.PanelNumbers = 0;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  bool gapCovered = false;
  int pieces = 0;
  for (const auto& line : linesInColour(dc, Green)) {
    const int x1 = std::min(line.points[0].x, line.points[1].x), x2 = std::max(line.points[0].x, line.points[1].x);
    // Both ends at height 0 and no end past 2000 units (10 m) keep the count to the bottom
    // plating. The ends are sorted first because a line may be drawn in either direction.
    if (line.points[0].y == 0 && line.points[1].y == 0 && x2 <= 2000) {
      ++pieces;
      gapCovered |= x1 < 400 && x2 > 400; // 2 m, inside the opening
    }
  }
  EXPECT_EQ(pieces, 3); // before the opening, after it, the second strake
  EXPECT_FALSE(gapCovered);
}

TEST(TraceSection, AZoneWhoseNodeLiesOnAPanelBeyondTheCountIsNotDrawn)
{
  SectionRecord section = boxSection();
  // The reference is used again for the second drawing, so nothing may be appended to this Trans
  // list in between.
  TransStiffRecord& zone = SuiteList::append(section.Panels[1].NTrans, section.Panels[1].Trans);
  zone.Ipan1 = 1;
  zone.Inod1 = 1;
  zone.Ipan2 = 3; // there are two panels
  zone.Inod2 = 1;
  // A colour of its own lets linesInColour find this zone and nothing else.
  zone.Colour = 0x123456;
  ViewOptions view = fullView();
  view.Transverse = -1;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  EXPECT_TRUE(linesInColour(dc, 0x123456).empty());

  // Now both ends name nodes of panel 1, which shows that the missing panel, and not some other
  // setting, kept the zone from being drawn.
  zone.Ipan2 = 1;
  zone.Inod2 = 2;
  RecordingSurface drawn = windowOn(section);
  GrKesp::TraceSection(drawn, section, view);
  ASSERT_EQ(linesInColour(drawn, 0x123456).size(), 1u);
  // From node 1 at the origin to node 2 at 10 m: 10 * 200 = 2000 units.
  EXPECT_EQ(linesInColour(drawn, 0x123456)[0].points, (std::vector<Draw::Point>{{0, 0}, {2000, 0}}));
}

TEST(TraceSection, TheCurrentPanelsNodesComeLastButStiffenersKeepTheirOrder)
{
  SectionRecord section = boxSection();
  // One marked node in each panel is enough to read the order of the panels from the fill colours.
  section.Panels[1].Nodes[1].Colour = 0x111111;
  section.Panels[2].Nodes[2].Colour = 0x222222;
  // Panel 1 would come first in plain counting order, so finding it last proves that the current
  // panel was held back.
  section.CurPanel = 1;
  ViewOptions view = fullView();
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  std::vector<std::uint32_t> squares;
  for (const auto& box : dc.callsOf(Call::Rectangle))
    if (box.brush.colour == 0x111111 || box.brush.colour == 0x222222)
      squares.push_back(box.brush.colour);
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_EQ(squares[0], 0x222222u); // panel 2 first
  EXPECT_EQ(squares[1], 0x111111u); // the current panel last
}

TEST(TraceSection, ALabelPastTheThousandthGivesOneMessageForTheWholeDrawing)
{
  // 1200 numbered nodes on one panel.
  SectionRecord section;
  section.DrawWidth = 20.0f;
  section.DrawHeight = 15.0f;
  PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
  // The nodes lie 0.01 m, or 2 units, apart and end at 12 m, the edge of the window. 1200 of them
  // pass the limit by 200, yet only one message may come.
  for (int i = 1; i <= 1200; ++i)
    addNode(panel, 0.01f * float(i), 0.0f, i);
  ViewOptions view = fullView();
  view.Axis = 0;
  // Must exist before the trace, as it collects the messages the drawing raises.
  WinPrompts::ScriptedPrompts prompts;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Too many nodes");
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Information);
  // The drawing goes on: every number is written.
  EXPECT_TRUE(hasText(dc, "1200"));

  // The next drawing starts with an empty table and may warn again.
  GrKesp::TraceSection(dc, section, view);
  // The list runs on over both drawings: one message from each makes 2.
  EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST(TraceSection, NodeNumbersMoveClearOfNumbersAlreadyPlaced)
{
  SectionRecord section;
  section.DrawWidth = 20.0f;
  section.DrawHeight = 15.0f;
  PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
  addNode(panel, 1.0f, 1.0f, 1);
  addNode(panel, 1.0f, 1.0f, 2); // the same point
  ViewOptions view = fullView();
  // Without the axes the two node numbers are the only texts, which the count of 2 below depends
  // on.
  view.Axis = 0;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  const auto texts = dc.callsOf(Call::Text);
  ASSERT_EQ(texts.size(), 2u);
  // Both nodes share one point, so equal text positions would mean that the second number was
  // written over the first.
  EXPECT_NE(texts[0].points[0], texts[1].points[0]);
  EXPECT_TRUE(texts[0].font.bold);
}

TEST(TraceSection, StrakeTagsShowNumberAndThicknessWithOneDecimal)
{
  SectionRecord section = boxSection();
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, fullView());
  EXPECT_TRUE(hasText(dc, "15.5"));
  // A whole thickness keeps its decimal: 14 is written "14.0".
  EXPECT_TRUE(hasText(dc, "14.0"));
  EXPECT_TRUE(hasText(dc, "12.0"));
}

// A strake's tag stands 15 character units off its plating; where a
// stiffener's number is written there, the tag moves clear of it: over
// the number, "17.0" beside a "5" read "17.05". A tag with nothing in its
// way stays where it was.
TEST(TraceSection, StrakeTagsKeepOffStiffenerNumbers)
{
  SectionRecord section = boxSection();
  // The first stiffener's web hangs below the bottom: its number is written
  // where the first strake's tag stands.
  StiffenerRecord& hanging = section.Panels[1].Groups[1].Stiffeners[1];
  // 0.4 m below the bottom is 80 drawing units. Element 0 of ZFl is unused; the flange ends are 1
  // and 2.
  hanging.Calc.ZTop = -0.4f;
  hanging.Calc.ZFl = {0.0f, -0.4f, -0.4f};
  const ViewOptions view = fullView();
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);

  // The fill colour tells the tag boxes from other rectangles; one is expected for each of the
  // three strakes.
  const auto tags = callsWhere(dc, Call::Rectangle, [](const auto& c) { return c.brush.colour == 0xC0FFFFu; });
  ASSERT_EQ(tags.size(), 3u);
  // Node numbers can also read "1", but they are bold; italic singles out the stiffener's number.
  const auto numbers = callsWhere(dc, Call::Text, [](const auto& c) { return c.text == "1" && c.font.italic; });
  ASSERT_EQ(numbers.size(), 1u);
  const Draw::RecordedCall& number = numbers[0];
  // Text size depends on the font and the window scale, so it is measured on a surface scaled
  // alike with the number's own font.
  RecordingSurface measure = windowOn(section);
  measure.selectFont(number.font);
  const Draw::Extent extent = measure.textExtent("1");
  // Centred on its point, its top there, written downward (Z up).
  const int nx1 = number.points[0].x - extent.cx / 2, nx2 = number.points[0].x + extent.cx / 2;
  const int ny1 = number.points[0].y - extent.cy, ny2 = number.points[0].y;
  for (const auto& tag : tags) {
    const int x1 = std::min(tag.points[0].x, tag.points[1].x), x2 = std::max(tag.points[0].x, tag.points[1].x);
    const int y1 = std::min(tag.points[0].y, tag.points[1].y), y2 = std::max(tag.points[0].y, tag.points[1].y);
    // Two boxes overlap only if they do so in both x and y. The comparisons are strict, so boxes
    // that just touch pass.
    EXPECT_FALSE(x1 < nx2 && nx1 < x2 && y1 < ny2 && ny1 < y2) << "a tag over the number at " << number.points[0].x << ", "
                                                                 << number.points[0].y;
  }
  // The second strake's tag, with nothing in its way, stands where it did:
  // 15 character units below the middle of its stretch (y 7 m).
  RecordingSurface plain = windowOn(section);
  GrKesp::TraceSection(plain, boxSection(), view);
  const auto plainTags = callsWhere(plain, Call::Rectangle, [](const auto& c) { return c.brush.colour == 0xC0FFFFu; });
  ASSERT_EQ(plainTags.size(), 3u);
  // Both drawings list their tags in the same order, so equal indexes compare the same strake with
  // and without the hanging stiffener.
  EXPECT_EQ(tags[1].points, plainTags[1].points);
  EXPECT_NE(tags[0].points, plainTags[0].points) << "the first tag moved";
}


TEST(TraceSection, StiffenerNumbersKeepOffNodeNumbers)
{
  const ViewOptions view = fullView();
  const auto drawn = [&view](const SectionRecord& section) {
    RecordingSurface dc = windowOn(section);
    GrKesp::TraceSection(dc, section, view);
    return dc;
  };
  const auto numberOne = [](const RecordingSurface& dc) {
    const auto found = callsWhere(dc, Call::Text, [](const auto& c) { return c.text == "1" && c.font.italic; });
    return found.empty() ? Draw::Point{} : found[0].points[0];
  };
  SectionRecord section = boxSection();
  const RecordingSurface first = drawn(section);
  const auto nodeNumbers = callsWhere(first, Call::Text, [](const auto& c) { return c.font.bold; });
  ASSERT_FALSE(nodeNumbers.empty());
  const Draw::Point node = nodeNumbers[0].points[0];
  const Draw::Point number = numberOne(first);

  // The first stiffener moved so that its number falls on the node's.
  const float dy = float(node.x - number.x) / 200.0f, dz = float(node.y - number.y) / 200.0f;
  // Every coordinate gets the same shift, so the stiffener keeps its shape and its number moves
  // along with it. The shift is in metres: 40 units between the two numbers become 0.2 m.
  StiffenerCalc& calc = section.Panels[1].Groups[1].Stiffeners[1].Calc;
  calc.Y += dy;
  calc.YTop += dy;
  calc.Z += dz;
  calc.ZTop += dz;
  for (std::size_t end = 1; end <= 2; ++end) {
    calc.YFl[end] += dy;
    calc.ZFl[end] += dz;
  }
  const RecordingSurface moved = drawn(section);
  const Draw::Point placed = numberOne(moved);
  // The height of a node number's letter serves as the yardstick, measured in the same font and
  // scale as the drawing.
  const Draw::Extent letter = [&] {
    RecordingSurface measure = windowOn(section);
    measure.selectFont(nodeNumbers[0].font);
    return measure.textExtent("1");
  }();
  // The larger of the two distances counts, so being clear in one direction is enough. A number
  // left unmoved would give about 0.
  EXPECT_GT(std::max(std::abs(placed.x - node.x), std::abs(placed.y - node.y)), letter.cy)
      << "the stiffener's number stands off the node's, at " << placed.x << ", " << placed.y;
}
