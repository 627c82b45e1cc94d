// The report's chapters on the main data, the bulkheads and the nodes with
// their circle table, on small arrangements that show each rule.

#include "PrDataFixture.h"
#include "report/PrDataChapters.h"

#include <cmath>
#include <limits>

using namespace PrData;

namespace {
// The record lists filled here keep an unused entry at index 0, so the helpers put the first real
// bulkhead or node at index 1, and the numbers expected in the report count from 1. The tests fill
// bha(), record a chapter on the printer surface and then check the drawn texts or the recorded
// calls with their positions.
class PrDataChapter : public PrDataFixture
{
protected:
  // Where the text is first drawn (x of its box), NaN when never.
  double xOf(const std::string& text) const
  {
    // The text must match the whole drawn string, and the first match wins. The x is in the units
    // of the call's own mapping, not in device pixels, so it is only compared with other texts of
    // the same chapter.
    for (const Draw::RecordedCall& call : printer.calls())
      if (call.call == Draw::Call::Text && call.text == text && !call.points.empty())
        return call.points.front().x;
    return std::numeric_limits<double>::quiet_NaN();
  }

  // The reference points into the vector, and the next call may reallocate it. A test therefore
  // finishes one bulkhead, its nodes included, before it adds the next one.
  BulkheadRecord& addBulkhead(const std::string& name)
  {
    std::vector<BulkheadRecord>& list = bha().Bulkheads;
    if (list.empty())
      list.resize(1);
    list.emplace_back();
    list.back().Name = name;
    return list.back();
  }

  static NodeRecord node(float y, float z, std::int32_t curve, std::int16_t absn = 0)
  {
    NodeRecord n;
    n.y = y;
    n.z = z;
    n.Shape.Cur = curve;
    n.Absn = absn;
    return n;
  }
  static void setNodes(BulkheadRecord& bulkhead, std::vector<NodeRecord> nodes)
  {
    // Replaces the whole outline: entry 0 is a blank node and the given ones follow from index 1,
    // so a list of five makes an outline of six.
    bulkhead.Outline.assign(1, NodeRecord{});
    bulkhead.Outline.insert(bulkhead.Outline.end(), nodes.begin(), nodes.end());
  }
};
} // namespace

TEST_F(PrDataChapter, MainDataLinesWithoutAnyPageBreakCheck)
{
  // The four hopper measures all differ, so one value printed twice would leave another one
  // missing from the texts.
  bha().Name = "Transverse BHD";
  bha().X = 123.4f;
  bha().SymFlag = 1;
  bha().ForeHopBreadth = 4.5f;
  bha().ForeHopTop = 6.25f;
  bha().AftHopBreadth = 4.75f;
  bha().AftHopTop = 6.5f;
  bha().StoolVol = 1500.0f;
  // Start low on the page: the chapter prints there all the same.
  const std::vector<std::string> texts = recordChapter([](PrintTarget& target, ReportContext& c) { PrintMainData(target, c, 26.5); });
  for (const char* text : {"Bulkhead Arrangement", "Bulkhead identification:", "Transverse BHD", "Longitudinal location:", "123.400 m",
                           "Input of: Full section", "Hold Data", "Fore Hold Hopper", "Aft Hold Hopper", "4.500 m", "6.250 m", "4.750 m",
                           "6.500 m", "Stool", "Volume:"})
    EXPECT_TRUE(has(texts, text)) << text;
  EXPECT_EQ(count(texts, "Breadth:"), 2);
  EXPECT_EQ(count(texts, "Ztop/BL:"), 2);
  EXPECT_FALSE(has(texts, "Main Bulkhead Arrangement Data")) << "the chapter's own title is printed";
  int pages = 0;
  for (const Draw::RecordedCall& call : printer.calls())
    pages += call.call == Draw::Call::StartPage;
  EXPECT_EQ(pages, 1) << "no page break of its own";
}

TEST_F(PrDataChapter, StoolCellsOnlyForTheEnabledStools)
{
  // The heights are filled in even where the switch is not set, so finding such a height in the
  // texts would show that its cell ignores the switch. For the second bulkhead 3.25 must stay out
  // while 12.5 is printed.
  BulkheadRecord& none = addBulkhead("No stool");
  none.Stool1Z = 1.75f;
  none.Stool2Z = 21.5f;
  BulkheadRecord& upper = addBulkhead("Upper only");
  upper.Stool1Z = 3.25f;
  upper.Stool2On = SuiteTrue;
  upper.Stool2Z = 12.5f;
  BulkheadRecord& both = addBulkhead("Both");
  both.Stool1On = SuiteTrue;
  both.Stool1Z = 2.75f;
  both.Stool2On = SuiteTrue;
  both.Stool2Z = 14.125f;
  const std::vector<std::string> texts = recordChapter([](PrintTarget& target, ReportContext& c) { PrintBulkheads(target, c); });
  ASSERT_TRUE(has(texts, "Bulkhead Description"));
  for (const char* disabled : {"1.75", "21.5", "3.25"})
    EXPECT_FALSE(has(texts, disabled)) << disabled;
  const double lower = xOf("Lower"), upperX = xOf("Upper");
  // Tells the column of a value by which heading lies closer in x, since a value need not start
  // exactly where its heading does. A value that was never drawn gives NaN, for which the
  // comparison is false and the answer would be "Upper"; the check before it is what reports that
  // case.
  const auto nearer = [&](const std::string& value) {
    const double x = xOf(value);
    EXPECT_FALSE(std::isnan(x)) << value << " printed";
    return std::fabs(x - lower) < std::fabs(x - upperX) ? "Lower" : "Upper";
  };
  EXPECT_STREQ(nearer("12.5"), "Upper") << "an upper stool alone fills the upper cell";
  EXPECT_STREQ(nearer("2.75"), "Lower");
  EXPECT_STREQ(nearer("14.125"), "Upper");
  for (const char* name : {"No stool", "Upper only", "Both"})
    EXPECT_TRUE(has(texts, name)) << name;
}

TEST_F(PrDataChapter, NoBulkheadMainDataInFullNothingElse)
{
  const std::vector<std::string> texts = recordChapter([](PrintTarget& target, ReportContext& c) {
    PrintMainData(target, c);
    PrintBulkheads(target, c);
    PrintNodes(target, c);
  });
  EXPECT_TRUE(has(texts, "Hold Data"));
  EXPECT_FALSE(has(texts, "Bulkhead Description"));
  EXPECT_FALSE(has(texts, "Nodes - Geometry"));
}

TEST_F(PrDataChapter, NodeRowsCutsAndTheCircleTable)
{
  BulkheadRecord& first = addBulkhead("First");
  NodeRecord cut = node(5.0f, 1.5f, NodeShape::Straight, 17);
  cut.Inter = 1;
  NodeRecord arc = node(6.0f, 2.5f, NodeShape::Arc, 18);
  arc.Shape.R = 1.25f;
  arc.Shape.cY = 5.5f;
  arc.Shape.cZ = 2.75f;
  NodeRecord tangent = node(7.0f, 3.5f, NodeShape::TangentCircle, 0);
  tangent.Shape.yT = 6.625f;
  tangent.Shape.zT = 3.375f;
  tangent.Inter = 2;
  NodeRecord imported = node(8.0f, 4.0f, NodeShape::Straight, 19);
  imported.Inter = 3;
  setNodes(first, {node(4.0f, 0.5f, NodeShape::FirstNode, 0), cut, arc, tangent, imported});
  addBulkhead("Without nodes");
  BulkheadRecord& third = addBulkhead("Third");
  setNodes(third, {node(9.0f, 0.0f, NodeShape::FirstNode, 21)});
  ASSERT_EQ(CountCircleNodes(bha()), 2);

  const std::vector<std::string> texts = recordChapter([](PrintTarget& target, ReportContext& c) { PrintNodes(target, c); });
  ASSERT_TRUE(has(texts, "Nodes - Geometry"));
  EXPECT_FALSE(has(texts, "2")) << "the bulkhead without nodes has no line";
  EXPECT_EQ(count(texts, "3"), 1) << "its number on its first line only";
  // The second circle line also belongs to bulkhead 1 but leaves the number out, as the later node
  // lines do; otherwise the count would be 3 or more.
  EXPECT_EQ(count(texts, "1"), 2) << "bulkhead 1: first node line and first circle line";
  // Three nodes carry an Inter value, 1, 2 and 3, yet each of these two labels is expected once,
  // so one of the three values prints neither label.
  EXPECT_EQ(count(texts, "z comp."), 1);
  EXPECT_EQ(count(texts, "y comp."), 1);
  EXPECT_EQ(count(texts, "17"), 1) << "node table";
  EXPECT_EQ(count(texts, "18"), 2) << "node table and circle table";
  // Two nodes have number 0, the first node and the tangent circle. Both cells stay empty in the
  // node table, and only the tangent circle has a line in the circle table, which leaves one "0".
  EXPECT_EQ(count(texts, "0"), 1) << "an unset node number is empty in the node table, printed in the circle table";
  for (const char* curve : {"First Node", "Line", "Circle", "Tang. Circle"})
    EXPECT_TRUE(has(texts, curve)) << curve;
  EXPECT_TRUE(has(texts, "Circles"));
  EXPECT_EQ(count(texts, "no tan."), 1) << "the circle, not the tangent circle";
  for (const char* value : {"6.625", "3.375", "1.250", "5.500", "2.750"})
    EXPECT_TRUE(has(texts, value)) << value;
  bool sketch = false;
  for (const Draw::RecordedCall& call : printer.calls())
    sketch = sketch || (call.call == Draw::Call::Picture && call.image && !call.image->isNull());
  EXPECT_TRUE(sketch) << "the circle sketch beside the table";
}

// The sketch of the circle columns stays within the printable width,
// beside the table when there is room, else made smaller or put below it;
// no text of the chapter is printed over it.
TEST_F(PrDataChapter, TheCircleSketchLiesWithinThePrintableWidth)
{
  BulkheadRecord& first = addBulkhead("First");
  NodeRecord arc = node(6.0f, 2.5f, NodeShape::Arc, 18);
  arc.Shape.R = 1.25f;
  setNodes(first, {node(4.0f, 0.5f, NodeShape::FirstNode, 1), arc});
  const struct
  {
    int fontSize;
    float leftMargin;
  } cases[] = {{10, 2.2f}, {8, 1.0f}, {6, 1.0f}, {12, 3.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE("font " + std::to_string(c.fontSize) + ", margin " + std::to_string(c.leftMargin));
    // A new surface for each case drops the calls of the case before, so exactly one picture is
    // expected each time.
    printer = Draw::RecordingSurface{2100, 2970, 254};
    settings.FontSize = static_cast<std::int16_t>(c.fontSize);
    settings.LeftMargin = c.leftMargin;
    double rightEdge = 0.0;
    recordChapter([&](PrintTarget& target, ReportContext& context) {
      rightEdge = target.ScaleLeft() + target.ScaleWidth();
      PrintNodes(target, context);
    });
    // Recorded points are in the units of the mapping in force when they were drawn. Setting that
    // mapping on a surface of the same size and resolution turns them into device pixels, so the
    // picture and the texts can be compared even if their mappings differ.
    Draw::RecordingSurface scratch(2100, 2970, 254);
    const auto device = [&](const Draw::RecordedCall& call, const Draw::Point& p) {
      scratch.setMapping(call.mapping);
      return std::pair{scratch.deviceX(p.x), scratch.deviceY(p.y)};
    };
    const std::vector<Draw::RecordedCall> pictures = printer.callsOf(Draw::Call::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const auto [left, top] = device(pictures[0], pictures[0].points[0]);
    const auto [right, bottom] = device(pictures[0], pictures[0].points[1]);
    // The printable area ends at the right edge (cm from the left margin),
    // 0.1 mm a pixel on this printer.
    EXPECT_LE(right, (c.leftMargin + rightEdge) * 100.0 + 1.0);
    EXPECT_GE(left, 0.0);
    // 180 units at 96 to the inch are about 476 pixels at this printer's 254 to the inch, so a
    // sketch made smaller must still be wider than 238.
    EXPECT_GT(right - left, 0.5 * 180 * 254.0 / 96.0) << "at least half its own size";
    for (const Draw::RecordedCall& text : printer.callsOf(Draw::Call::Text)) {
      const auto [x, y] = device(text, text.points[0]);
      EXPECT_FALSE(x > left && x < right && y > top && y < bottom) << "\"" << text.text << "\" under the sketch";
    }
  }
}

TEST_F(PrDataChapter, NoCircleNodeNoCircleTable)
{
  BulkheadRecord& only = addBulkhead("Plain");
  setNodes(only, {node(0.0f, 0.0f, NodeShape::FirstNode, 1), node(1.0f, 0.0f, NodeShape::Straight, 2)});
  EXPECT_EQ(CountCircleNodes(bha()), 0);
  const std::vector<std::string> texts = recordChapter([](PrintTarget& target, ReportContext& c) { PrintNodes(target, c); });
  EXPECT_TRUE(has(texts, "Nodes - Geometry"));
  EXPECT_FALSE(has(texts, "Circles"));
  EXPECT_FALSE(has(texts, "no tan."));
}

TEST_F(PrDataChapter, HeadingRepeatedBetweenBulkheadsNotInsideOne)
{
  struct Case
  {
    std::vector<int> nodes; // per bulkhead
    int headings;           // "Bulk." heads each heading printed
    int pages;
  };
  // From mid-page: two bulkheads of 40 nodes each need a page of their
  // own, the heading printed again on each; one of 120 nodes runs on over
  // two page breaks with the heading printed once more, before it.
  const std::vector<Case> cases = {{{40, 40}, 3, 3}, {{120}, 2, 4}};
  for (const Case& each : cases) {
    // The cases share one fixture: without clearing, the second would also print the bulkheads of
    // the first. The next addBulkhead puts the blank entry 0 back.
    bha().Bulkheads.clear();
    printer = Draw::RecordingSurface{2100, 2970, 254};
    std::int16_t number = 100;
    for (const int n : each.nodes) {
      BulkheadRecord& bulkhead = addBulkhead("B");
      std::vector<NodeRecord> nodes;
      for (int i = 0; i < n; ++i)
        nodes.push_back(node(float(i), 0.0f, i == 0 ? NodeShape::FirstNode : NodeShape::Straight, number++));
      setNodes(bulkhead, nodes);
    }
    const std::vector<std::string> texts = recordChapter([](PrintTarget& target, ReportContext& c) { PrintNodes(target, c, 14.0); });
    int pages = 0;
    for (const Draw::RecordedCall& call : printer.calls())
      pages += call.call == Draw::Call::StartPage;
    EXPECT_EQ(pages, each.pages) << each.nodes.size() << " bulkheads";
    EXPECT_EQ(count(texts, "Bulk."), each.headings) << each.nodes.size() << " bulkheads";
  }
}
