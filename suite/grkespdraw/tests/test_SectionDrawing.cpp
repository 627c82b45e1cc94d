#include "GrKespDraw.h"
#include "RecordingSurface.h"
#include "WinPrompts.h"

#include "DrawFixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace DrawFixtures;
using Draw::Call;
using Draw::RecordingSurface;

namespace {
// A window of the box section at 200 units per metre.
RecordingSurface windowOn(const SectionRecord& section)
{
  RecordingSurface dc(800, 600);
  GrKesp::ScaleWindow(dc, -2.0f, -2.0f, section.DrawWidth * 0.6f, section.DrawHeight * 1.1f, 200);
  return dc;
}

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
  const SectionRecord section = boxSection();
  ViewOptions noUnits = fullView();
  noUnits.Sizes.UnitsPerMetre = 0;
  ViewOptions noColours = fullView();
  noColours.Colors.Color.clear();
  SectionRecord noPanels = section;
  noPanels.Panels.clear();
  for (const auto& [record, view] : {std::pair{section, noUnits}, std::pair{section, noColours}, std::pair{noPanels, fullView()}}) {
    RecordingSurface dc = windowOn(section);
    GrKesp::TraceSection(dc, record, view);
    EXPECT_TRUE(dc.calls().empty());
  }
}

TEST(TraceSection, GraduatesNegativeYOnlyForQuasiSymmetricalSections)
{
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
  auto& stiffeners = section.Panels[1].Groups[1].Stiffeners;
  stiffeners[1].AbsNo = 7;
  stiffeners[2].AbsNo = 10;
  stiffeners[3].AbsNo = 1;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, fullView());
  EXPECT_FALSE(hasText(dc, "7"));
  EXPECT_TRUE(hasText(dc, "10"));
  EXPECT_TRUE(hasText(dc, "1"));

  stiffeners[1].Scant.Type = 20;
  RecordingSurface again = windowOn(section);
  GrKesp::TraceSection(again, section, fullView());
  EXPECT_TRUE(hasText(again, "C7"));
}

TEST(TraceSection, AStrakeWithAnOpeningLeavesAGapBetweenItsEdges)
{
  SectionRecord section = boxSection();
  StrakeRecord& strake = section.Panels[1].Strakes[1];
  strake.HBr = 1.0f;
  strake.YHole1 = 1.5f;
  strake.YHole2 = 2.5f;
  ViewOptions view = fullView();
  view.Axis = view.Nodes = view.NodeNumbers = view.Stiffeners = view.PanelOutlines = view.Welding = view.Thickness = 0;
  view.PanelDirection = view.PanelNumbers = 0;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  bool gapCovered = false;
  int pieces = 0;
  for (const auto& line : linesInColour(dc, Green)) {
    const int x1 = std::min(line.points[0].x, line.points[1].x), x2 = std::max(line.points[0].x, line.points[1].x);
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
  TransStiffRecord& zone = SuiteList::append(section.Panels[1].NTrans, section.Panels[1].Trans);
  zone.Ipan1 = 1;
  zone.Inod1 = 1;
  zone.Ipan2 = 3; // there are two panels
  zone.Inod2 = 1;
  zone.Colour = 0x123456;
  ViewOptions view = fullView();
  view.Transverse = -1;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  EXPECT_TRUE(linesInColour(dc, 0x123456).empty());

  zone.Ipan2 = 1;
  zone.Inod2 = 2;
  RecordingSurface drawn = windowOn(section);
  GrKesp::TraceSection(drawn, section, view);
  ASSERT_EQ(linesInColour(drawn, 0x123456).size(), 1u);
  EXPECT_EQ(linesInColour(drawn, 0x123456)[0].points, (std::vector<Draw::Point>{{0, 0}, {2000, 0}}));
}

TEST(TraceSection, TheCurrentPanelsNodesComeLastButStiffenersKeepTheirOrder)
{
  SectionRecord section = boxSection();
  section.Panels[1].Nodes[1].Colour = 0x111111;
  section.Panels[2].Nodes[2].Colour = 0x222222;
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
  for (int i = 1; i <= 1200; ++i)
    addNode(panel, 0.01f * float(i), 0.0f, i);
  ViewOptions view = fullView();
  view.Axis = 0;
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
  view.Axis = 0;
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, view);
  const auto texts = dc.callsOf(Call::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].points[0], texts[1].points[0]);
  EXPECT_TRUE(texts[0].font.bold);
}

TEST(TraceSection, StrakeTagsShowNumberAndThicknessWithOneDecimal)
{
  SectionRecord section = boxSection();
  RecordingSurface dc = windowOn(section);
  GrKesp::TraceSection(dc, section, fullView());
  EXPECT_TRUE(hasText(dc, "15.5"));
  EXPECT_TRUE(hasText(dc, "14.0"));
  EXPECT_TRUE(hasText(dc, "12.0"));
}
