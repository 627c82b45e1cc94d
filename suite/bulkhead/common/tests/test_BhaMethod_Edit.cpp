// The editing services of the bulkhead model: an empty arrangement, nodes
// appended to an outline, end bracket lengths, stiffener selection, sorting
// and the curve type texts.

#include "BhaMethod.h"

#include <gtest/gtest.h>

using namespace BhaMethod;

namespace {
NodeRecord pointNode(float y, float z, std::int32_t curve = NodeShape::Straight)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = curve;
  return n;
}

// The tests use the material as a tag that tells records apart once they have been swapped or
// sorted.
SecondaryStiffRecord oneStiffener(float position, std::int16_t material = 0)
{
  SecondaryStiffRecord s;
  s.Pos = position;
  s.Material = material;
  return s;
}

// Slot 0 stays an unused placeholder. The materials count 1, 2, 3 in the order given, so after a
// sort they show where each record came from.
std::vector<SecondaryStiffRecord> stiffenerList(std::initializer_list<float> positions)
{
  std::vector<SecondaryStiffRecord> list(1);
  std::int16_t n = 0;
  for (float p : positions)
    list.push_back(oneStiffener(p, ++n));
  return list;
}
} // namespace

TEST(BhaMethodEdit, InitBhaRecordLeavesNothingOfTheOldArrangement)
{
  BhaRecord bha;
  bha.Name = "Hold 3";
  bha.ID = "X1";
  bha.X = 42.0f;
  bha.SymFlag = 1;
  bha.CurBulkhead = 1;
  // Resized so that the reset has bulkheads to discard. An empty arrangement has no entries at
  // all, not even the placeholder in slot 0.
  bha.Bulkheads.resize(3);
  bha.FrameBreadth = 5.0f;
  InitBhaRecord(bha);
  EXPECT_EQ(bha, BhaRecord{});
  EXPECT_TRUE(bha.Bulkheads.empty());
  EXPECT_TRUE(bha.Name.empty());
}

// Shapes that a later node may not have, first node and corrugation, become straight lines, while
// both arc types stay. A negative position code becomes 0, the intersection count is cleared, and
// Absn takes the node's own number.
TEST(BhaMethodEdit, AddNodeNumbersAndNormalisesTheAppendedNode)
{
  struct Case
  {
    const char* what;
    std::int32_t curve;
    std::int32_t positionCode;
    std::int32_t expectedCurve;
    std::int32_t expectedCode;
  };
  const Case cases[] = {{"first node", NodeShape::FirstNode, 0, NodeShape::Straight, 0},
                        {"corrugated", NodeShape::Corrugation, 0, NodeShape::Straight, 0},
                        {"line", NodeShape::Straight, 2, NodeShape::Straight, 2},
                        {"arc", NodeShape::Arc, -3, NodeShape::Arc, 0},
                        {"tangent arc", NodeShape::TangentCircle, 1, NodeShape::TangentCircle, 1}};
  for (const Case& c : cases) {
    BulkheadRecord b;
    // This first node is needed because node 1 is forced to the first-node shape; the curve rules
    // under test show on node 2.
    AddNode(b, pointNode(0, 0));
    NodeRecord n = pointNode(5, 2, c.curve);
    n.PCod = c.positionCode;
    n.Inter = 3;
    n.Shape.R = -2.5f; // the radius is the user's, kept with its sign
    AddNode(b, n);
    ASSERT_EQ(b.Outline.size(), 3u) << c.what;
    const NodeRecord& added = b.Outline[2];
    EXPECT_EQ(added.Shape.Cur, c.expectedCurve) << c.what;
    EXPECT_EQ(added.PCod, c.expectedCode) << c.what;
    EXPECT_EQ(added.Inter, 0) << c.what;
    EXPECT_EQ(added.Absn, 2) << c.what;
    EXPECT_FLOAT_EQ(added.Shape.R, -2.5f) << c.what;
    EXPECT_FLOAT_EQ(added.y, 5.0f) << c.what;
  }
}

// Whatever curve the first appended node brings, here an arc, it is turned into a first node. The
// rule is applied again on later calls, which repairs an outline that was changed in between.
TEST(BhaMethodEdit, TheOutlinesFirstNodeIsAlwaysAFirstNode)
{
  BulkheadRecord b;
  AddNode(b, pointNode(1, 1, NodeShape::Arc));
  ASSERT_EQ(b.Outline.size(), 2u);
  EXPECT_EQ(b.Outline[1].Shape.Cur, NodeShape::FirstNode);
  EXPECT_EQ(b.Outline[1].Absn, 1);

  // An outline whose first node was edited into a line gets it back.
  b.Outline[1].Shape.Cur = NodeShape::Straight;
  AddNode(b, pointNode(2, 1));
  EXPECT_EQ(b.Outline[1].Shape.Cur, NodeShape::FirstNode);
}

// The comparison has a small tolerance in each coordinate: 0.0005 off in both still counts as the
// same node, while 0.002 off in one of them makes a new node. Only the last node is compared, as
// otherwise an outline could not be closed on its start.
TEST(BhaMethodEdit, AddNodeSkipsARepeatOfTheLastNodeOnly)
{
  struct Case
  {
    float y, z;
    bool added;
  };
  const Case cases[] = {{3.0f, 4.0f, false},
                        {3.0005f, 3.9995f, false},
                        {3.002f, 4.0f, true},
                        {3.0f, 4.002f, true},
                        // the first node is no obstacle: closing the outline on it is allowed
                        {0.0f, 0.0f, true}};
  for (const Case& c : cases) {
    BulkheadRecord b;
    AddNode(b, pointNode(0, 0));
    AddNode(b, pointNode(3, 4));
    // Asked before AddNode, since afterwards the node itself would be the last one and the answer
    // would be true in either case.
    EXPECT_EQ(IsLastNode(pointNode(c.y, c.z), b), !c.added) << c.y << ", " << c.z;
    AddNode(b, pointNode(c.y, c.z));
    EXPECT_EQ(b.Outline.size(), c.added ? 4u : 3u) << c.y << ", " << c.z;
  }
  EXPECT_FALSE(IsLastNode(pointNode(0, 0), BulkheadRecord{}));
}

// Meeting ends close the contour even for a full section. Ends that are apart close it only for
// symmetry 0 and only if both have y = 0; the last case ends at y = 1 and stays open.
TEST(BhaMethodEdit, IsContourClosedByMeetingEndsOrOnTheCentreLineOfAHalfSection)
{
  struct Case
  {
    const char* what;
    std::vector<NodeRecord> nodes;
    std::int32_t symmetry;
    bool closed;
  };
  const Case cases[] = {
      {"no nodes", {}, 0, false},
      {"ends meet", {pointNode(0, 0), pointNode(5, 0), pointNode(5, 5), pointNode(0, 0)}, 1, true},
      {"half section, both ends on the centre line", {pointNode(0, 0), pointNode(5, 0), pointNode(5, 5), pointNode(0, 5)}, 0, true},
      {"full section, both ends on the centre line", {pointNode(0, 0), pointNode(5, 0), pointNode(5, 5), pointNode(0, 5)}, 1, false},
      {"thin walled, both ends on the centre line", {pointNode(0, 0), pointNode(5, 0), pointNode(5, 5), pointNode(0, 5)}, 2, false},
      {"half section, one end off the centre line", {pointNode(0, 0), pointNode(5, 0), pointNode(5, 5), pointNode(1, 5)}, 0, false}};
  for (const Case& c : cases) {
    BulkheadRecord b;
    for (const NodeRecord& n : c.nodes)
      AddNode(b, n);
    EXPECT_EQ(IsContourClosed(b, c.symmetry), c.closed) << c.what;
  }
}

TEST(BhaMethodEdit, SyncEndBracketLengthsFillsTheOuterSpansOnly)
{
  SecondaryStiffRecord s;
  // Four entries are three spans and the placeholder. The 9.0 written into them marks the lengths
  // that must not be touched.
  s.Spans.resize(4);
  for (std::size_t j = 1; j < 4; ++j)
    s.Spans[j].LowerBrackLen = s.Spans[j].UpperBrackLen = 9.0f;
  s.Brackets[1].Length = 0.4f;
  s.Brackets[1].Enabled = SuiteFalse; // disabled brackets count too
  s.Brackets[2].Length = 0.6f;
  s.Brackets[2].Enabled = SuiteTrue;
  // Bracket 1 goes to the lower end of the first span and bracket 2 to the upper end of the last,
  // whether or not the bracket is enabled.
  SyncEndBracketLengths(s);
  EXPECT_FLOAT_EQ(s.Spans[1].LowerBrackLen, 0.4f);
  EXPECT_FLOAT_EQ(s.Spans[3].UpperBrackLen, 0.6f);
  EXPECT_FLOAT_EQ(s.Spans[1].UpperBrackLen, 9.0f);
  EXPECT_FLOAT_EQ(s.Spans[2].LowerBrackLen, 9.0f);
  EXPECT_FLOAT_EQ(s.Spans[2].UpperBrackLen, 9.0f);
  EXPECT_FLOAT_EQ(s.Spans[3].LowerBrackLen, 9.0f);

  // One span takes both lengths.
  SecondaryStiffRecord one;
  one.Spans.resize(2);
  one.Brackets[1].Length = 0.3f;
  one.Brackets[2].Length = 0.5f;
  SyncEndBracketLengths(one);
  EXPECT_FLOAT_EQ(one.Spans[1].LowerBrackLen, 0.3f);
  EXPECT_FLOAT_EQ(one.Spans[1].UpperBrackLen, 0.5f);

  // Without spans nothing is written, and nothing breaks.
  SecondaryStiffRecord none;
  none.Brackets[1].Length = 0.3f;
  SyncEndBracketLengths(none);
  EXPECT_TRUE(none.Spans.empty());
}

// Without toggle the entry takes the value and the others are cleared. With toggle the entry is
// flipped, the others stay and the value is ignored, which is why the toggle cases pass the
// opposite value.
TEST(BhaMethodEdit, ToggleSelectionSetsOrTogglesTheEntry)
{
  struct Case
  {
    const char* what;
    std::vector<bool> before;
    // Counts from 1 like the list, while before and after start at 0: index 2 means the second
    // entry of those vectors.
    std::int32_t index;
    bool value, toggle;
    std::vector<bool> after;
  };
  const Case cases[] = {{"set one, clear the others", {true, false, true}, 2, true, false, {false, true, false}},
                        {"clear one, clear the others", {true, true, true}, 2, false, false, {false, false, false}},
                        {"toggle on, others kept", {true, false, true}, 2, false, true, {true, true, true}},
                        {"toggle off, others kept", {true, true, false}, 1, true, true, {false, true, false}},
                        {"index beyond the list clears all", {true, true, false}, 7, true, false, {false, false, false}},
                        {"index beyond the list toggles nothing", {true, false, true}, 0, true, true, {true, false, true}}};
  for (const Case& c : cases) {
    std::vector<SecondaryStiffRecord> list(1);
    for (bool selected : c.before) {
      list.emplace_back();
      list.back().ResultSwitch = selected ? SuiteTrue : SuiteFalse;
    }
    ToggleSelection(list, c.index, c.value, c.toggle);
    for (std::size_t i = 0; i < c.after.size(); ++i)
      EXPECT_EQ(list[i + 1].ResultSwitch, c.after[i] ? SuiteTrue : SuiteFalse) << c.what << ", stiffener " << i + 1;
  }
}

TEST(BhaMethodEdit, SwapStiffenersExchangesTheWholeRecords)
{
  SecondaryStiffRecord a = oneStiffener(1.0f, 3), b = oneStiffener(2.0f, 4);
  a.Spans.resize(3);
  a.Brackets[2].Length = 0.7f;
  b.ResultSwitch = SuiteTrue;
  // Whole copies taken before the swap, so the comparison also covers spans, brackets and the
  // selection flag.
  const SecondaryStiffRecord oldA = a, oldB = b;
  SwapStiffeners(a, b);
  EXPECT_EQ(a, oldB);
  EXPECT_EQ(b, oldA);
}

// Equal positions must keep their order: for 1, 3, 2, 3 the tags come out as 1, 3, 2, 4, with the
// earlier 3 (tag 2) ahead of the later one (tag 4).
TEST(BhaMethodEdit, SortStiffenersOrdersByPositionAndKeepsEqualOnesInOrder)
{
  struct Case
  {
    std::initializer_list<float> positions;
    std::vector<std::int16_t> materials; // the records' identity after the sort
  };
  const Case cases[] = {{{3, 1, 2}, {2, 3, 1}},
                        {{1, 2, 3}, {1, 2, 3}},
                        {{2, 2}, {1, 2}},
                        {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
                        {{1, 3, 2, 3}, {1, 3, 2, 4}},
                        {{7}, {1}}};
  for (const Case& c : cases) {
    auto list = stiffenerList(c.positions);
    SortStiffeners(list);
    ASSERT_EQ(list.size(), c.materials.size() + 1);
    for (std::size_t i = 1; i + 1 < list.size(); ++i)
      EXPECT_LE(list[i].Pos, list[i + 1].Pos);
    for (std::size_t i = 0; i < c.materials.size(); ++i)
      EXPECT_EQ(list[i + 1].Material, c.materials[i]) << "place " << i + 1;
  }
  // This list lacks even the placeholder, so the sort may not assume that slot 0 exists.
  std::vector<SecondaryStiffRecord> empty;
  SortStiffeners(empty);
  EXPECT_TRUE(empty.empty());
}

// The selection flag is part of the record and moves with it: the stiffener at 3 goes from place 1
// to place 3, and no flag stays behind at place 1.
TEST(BhaMethodEdit, TheSelectedStiffenerStaysSelectedThroughTheSort)
{
  auto list = stiffenerList({3, 1, 2});
  list[1].ResultSwitch = SuiteTrue; // the one at 3
  SortStiffeners(list);
  EXPECT_EQ(list[3].ResultSwitch, SuiteTrue);
  EXPECT_FLOAT_EQ(list[3].Pos, 3.0f);
  EXPECT_EQ(list[1].ResultSwitch, SuiteFalse);
  EXPECT_EQ(list[2].ResultSwitch, SuiteFalse);
}

// Values without a text of their own, here 0, 2 and -1, fall back to the first node's text.
TEST(BhaMethodEdit, CurveTypeNames)
{
  const std::pair<std::int32_t, const char*> cases[] = {{1, "Line"},       {3, "Circle"},     {4, "Tang. Circle"}, {5, "Corrugated"},
                                                        {0, "First Node"}, {2, "First Node"}, {-1, "First Node"}};
  for (const auto& [curve, text] : cases)
    EXPECT_EQ(CurveTypeName(curve), text) << curve;
}
