// Strakes along their panel, strake and stiffener numbers, and the bulkhead
// outline, its cuts and its members.

#include "GeometryFixtures.h"
#include "RuleResultRecord.h"

#include <array>
#include <gtest/gtest.h>

using namespace GrKesp;

namespace {
// (0,0) - (10,0) - (10,10): 20 m of plating.
PanelRecord elbow()
{
  PanelRecord panel = polyline({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}});
  computePanel(panel);
  SuiteList::resize(panel.NStrake, panel.Strakes, 0);
  return panel;
}
} // namespace

TEST(StrakeGeometry, StrakesFollowOneAnotherToThePanelEnd)
{
  PanelRecord panel = elbow();
  addStrake(panel, 4.0f, ByY);
  addStrake(panel, 3.0f, ByS);
  addStrake(panel, 5.0f, ByZ);
  addStrake(panel, 99.0f, ByS); // the last: its width comes from the panel end
  struct End
  {
    float y, z, s;
  };
  const End ends[] = {{4, 0, 4}, {7, 0, 7}, {10, 5, 15}, {10, 10, 20}};
  for (std::int16_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(ComputeStrake(panel, n, Tol), StrakeSound) << n;
    const StrakeRecord& k = panel.Strakes[std::size_t(n)];
    EXPECT_NEAR(k.Yend, ends[n - 1].y, 1e-5) << n;
    EXPECT_NEAR(k.Zend, ends[n - 1].z, 1e-5) << n;
    EXPECT_NEAR(k.Send, ends[n - 1].s, 1e-5) << n;
  }
  EXPECT_FLOAT_EQ(panel.Strakes[4].Wid, 5.0f);
  EXPECT_EQ(ComputeStrake(panel, 0, Tol), StrakeNumberZero);
}

TEST(StrakeGeometry, TheOnlyStrakeTakesThePanelsExtent)
{
  const struct
  {
    std::int32_t kind;
    float width;
  } cases[] = {{ByY, 10.0f}, {ByZ, 10.0f}, {ByS, 20.0f}, {ByS3, 1.5f}};
  for (const auto& c : cases) {
    PanelRecord panel = elbow();
    addStrake(panel, 1.5f, c.kind);
    EXPECT_EQ(ComputeStrake(panel, 1, Tol), StrakeSound);
    EXPECT_FLOAT_EQ(panel.Strakes[1].Wid, c.width) << c.kind;
    EXPECT_FLOAT_EQ(panel.Strakes[1].Send, 20.0f);
  }
}

TEST(StrakeGeometry, EndsThatCannotBeFound)
{
  PanelRecord panel = elbow();
  StrakeRecord& bys = addStrake(panel, 30.0f, ByS);
  bys.Yend = 1.0f;
  addStrake(panel, 12.0f, ByY);
  addStrake(panel, 1.0f, ByS);
  EXPECT_EQ(ComputeStrake(panel, 1, Tol), StrakeOffPanel);
  EXPECT_FLOAT_EQ(panel.Strakes[1].Send, 30.0f); // start plus width
  EXPECT_FLOAT_EQ(panel.Strakes[1].Yend, 1.0f);  // the point keeps its value
  panel.Strakes[1] = {};
  panel.Strakes[1].Wid = 2.0f;
  panel.Strakes[1].Cot = ByY;
  EXPECT_EQ(ComputeStrake(panel, 1, Tol), StrakeSound);
  EXPECT_EQ(ComputeStrake(panel, 2, Tol), StrakeEndNotFound);
}

TEST(StrakeGeometry, Holes)
{
  PanelRecord panel = elbow();
  StrakeRecord& first = addStrake(panel, 8.0f, ByY);
  first.HLoc = 1.0f;
  first.HBr = 2.0f;
  StrakeRecord& second = addStrake(panel, 4.0f, ByS);
  second.HLoc = 2.0f;
  second.HBr = 3.0f; // reaches beyond the strake's end
  StrakeRecord& last = addStrake(panel, 0.0f, ByS);
  last.HLoc = 1.0f;
  last.HBr = 0.5f;
  EXPECT_EQ(ComputeStrake(panel, 1, Tol), StrakeSound);
  EXPECT_FLOAT_EQ(panel.Strakes[1].YHole1, 1.0f);
  EXPECT_FLOAT_EQ(panel.Strakes[1].YHole2, 3.0f);
  EXPECT_EQ(ComputeStrake(panel, 2, Tol), StrakeHoleNotFound);
  EXPECT_FLOAT_EQ(panel.Strakes[2].Send, 12.0f); // the end is computed all the same
  EXPECT_EQ(ComputeStrake(panel, 3, Tol), StrakeSound);
  EXPECT_FLOAT_EQ(panel.Strakes[3].ZHole1, 3.0f);
  EXPECT_FLOAT_EQ(panel.Strakes[3].ZHole2, 3.5f);
}

TEST(StrakeGeometry, NumbersRunAcrossPanelsForStrakesNotForStiffeners)
{
  GrKesp::PanelList panels(3);
  for (int i = 1; i <= 2; ++i) {
    panels[std::size_t(i)] = elbow();
    for (int k = 0; k < i + 1; ++k)
      addStrake(panels[std::size_t(i)], 1.0f, ByS);
  }
  ComputeAbsStrake(panels, 2);
  EXPECT_EQ(panels[1].Strakes[2].AbsNo, 2);
  EXPECT_EQ(panels[2].Strakes[1].AbsNo, 3);
  EXPECT_EQ(panels[2].Strakes[3].AbsNo, 5);

  PanelRecord& panel = panels[1];
  for (const std::int16_t count : {2, 0, 3}) {
    StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
    SuiteList::resize(group.Nstiff, group.Stiffeners, count);
  }
  EXPECT_EQ(AbsStiff(panel, 1, 1), 1);
  EXPECT_EQ(AbsStiff(panel, 3, 1), 3);
  EXPECT_EQ(AbsStiff(panel, 3, 3), 5);
  EXPECT_EQ(AbsStiff(panel, 2, 1), 0);
  EXPECT_EQ(AbsStiff(panel, 4, 1), 0);
  std::int16_t g = 9, n = 9;
  RelStiff(4, panel, g, n);
  EXPECT_EQ(g, 3);
  EXPECT_EQ(n, 2);
  RelStiff(6, panel, g, n);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(n, 0);
}

namespace {
// A half bulkhead: bottom, side, top back to the centre line.
BulkheadRecord halfBulkhead(bool closedTop)
{
  BulkheadRecord b;
  PanelRecord outline = closedTop ? polyline({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}})
                                  : polyline({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}});
  b.Outline = outline.Nodes;
  return b;
}
} // namespace

TEST(StiffenerResults, TheFirstResultOfTheKindThatNamesTheStiffener)
{
  // Elements 1 and 2 belong to stiffeners (1, 1) and (1, 2), numbered 1
  // and 2 in the panel; element 3 to (2, 1), numbered 3.
  PanelShear shear;
  shear.Elements.resize(4);
  const std::array<std::array<std::int16_t, 3>, 3> names = {{{1, 1, 1}, {1, 2, 2}, {2, 1, 3}}};
  for (std::size_t i = 1; i <= 3; ++i) {
    shear.Elements[i].Group = names[i - 1][0];
    shear.Elements[i].Stiffener = names[i - 1][1];
    shear.Elements[i].StiffNumber = names[i - 1][2];
  }
  PanelResults results;
  // Results: element 2 of kind 2, element 2 of kind 1, element 9 (none) of
  // kind 1, element 3 of kind 1, element 3 of kind 4.
  results.Stiffeners = {{}, {2, 2, 0.0f}, {1, 2, 0.0f}, {1, 9, 0.0f}, {1, 3, 0.0f}, {4, 3, 0.0f}};
  struct Case
  {
    std::int16_t a, b;
    std::int32_t kind;
    std::int16_t index;
  };
  const Case cases[] = {
      {1, 2, 1, 2}, // kind 1: group and place; the kind-2 result before it does not count
      {2, 1, 1, 4},
      {1, 1, 1, 0}, // no result names it
      {0, 2, 2, 1}, // another kind: by the stiffener's number alone
      {7, 3, 4, 5},
      {1, 3, 1, 0}, // kind 1 does not read the number
      {0, 1, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GrKesp::iStiffRes(results, shear, c.a, c.b, c.kind), c.index) << c.a << ", " << c.b << ", kind " << c.kind;
  EXPECT_EQ(GrKesp::iStiffRes(PanelResults{}, shear, 1, 1, 1), 0);
}

TEST(BulkheadGeometry, OutlineNodesAreNumberedAndMeasured)
{
  BulkheadRecord b = halfBulkhead(true);
  b.Outline[3].Shape.Cur = NodeShape::Corrugation; // measured as a straight piece here
  ASSERT_TRUE(ComputeBHeadGeometry(b));
  EXPECT_EQ(b.Outline[3].Absn, 3);
  EXPECT_FLOAT_EQ(b.Outline[3].S, 20.0f);
  EXPECT_FLOAT_EQ(b.Outline[4].S, 30.0f);
  float s = 0;
  ASSERT_TRUE(YZToSBhead(b, 10.0f, 5.0f, s, nullptr, Tol));
  EXPECT_FLOAT_EQ(s, 15.0f);
  BulkheadRecord empty;
  EXPECT_FALSE(ComputeBHeadGeometry(empty));
}

TEST(BulkheadGeometry, CutsWithALevel)
{
  BulkheadRecord b = halfBulkhead(true);
  ASSERT_TRUE(ComputeBHeadGeometry(b));
  OneBased<float, 2> cuts{};
  EXPECT_EQ(FindBheadCut(b, 5.0f, ByZ, cuts), 1);
  EXPECT_FLOAT_EQ(cuts[1], 10.0f);
  EXPECT_FLOAT_EQ(cuts[2], 10.0f);
  // Closed on the centre line: the closing segment counts at Y = 0.
  b.ClosedOnCL = SuiteTrue;
  EXPECT_EQ(FindBheadCut(b, 5.0f, ByZ, cuts), 2);
  EXPECT_FLOAT_EQ(cuts[1], 0.0f);
  EXPECT_FLOAT_EQ(cuts[2], 10.0f);
  // A vertical line through the node shared by the bottom and the side.
  EXPECT_EQ(FindBheadCut(b, 10.0f, ByY, cuts), 3);
  EXPECT_FLOAT_EQ(cuts[1], 0.0f);
  EXPECT_FLOAT_EQ(cuts[2], 10.0f);
  EXPECT_EQ(FindBheadCut(b, 20.0f, ByZ, cuts), 0);
  EXPECT_FLOAT_EQ(cuts[1], 1e10f);
  EXPECT_FLOAT_EQ(cuts[2], -1e10f);
}

TEST(BulkheadGeometry, StoolsArePlacedWhereTheOutlineIsCutTwice)
{
  BulkheadRecord b = halfBulkhead(false);
  b.ClosedOnCL = SuiteTrue; // the closing segment runs from (10,10) back to (0,0)
  ASSERT_TRUE(ComputeBHeadGeometry(b));
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 2.0f;
  EXPECT_FALSE(ComputeBHeadStoolPosition(b)); // Y = 0 is not on the closing segment at Z = 2
  b.Outline[3].y = 0.0f;                     // the outline now ends on the centre line
  ASSERT_TRUE(ComputeBHeadGeometry(b));
  EXPECT_TRUE(ComputeBHeadStoolPosition(b));
  EXPECT_FLOAT_EQ(b.Stool1Cut[1], 0.0f);
  EXPECT_FLOAT_EQ(b.Stool1Cut[2], 8.0f);
  b.Stool2On = SuiteTrue;
  b.Stool2Z = 12.0f;
  EXPECT_FALSE(ComputeBHeadStoolPosition(b));
  BulkheadRecord empty;
  empty.Stool1On = SuiteTrue;
  EXPECT_TRUE(ComputeBHeadStoolPosition(empty));
}

TEST(BulkheadGeometry, MemberAndSpanEnds)
{
  SecondaryStiffRecord stiffener;
  stiffener.Pos = 7.0f;
  stiffener.Ends = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  float y1 = -1, z1 = -1, y2 = -1, z2 = -1;
  SecondarySegment(stiffener, 0, y1, z1, y2, z2, 3);
  EXPECT_EQ((std::array{y1, z1, y2, z2}), (std::array{3.0f, 7.0f, 4.0f, 7.0f}));
  SecondarySegment(stiffener, 1, y1, z1, y2, z2, 0);
  EXPECT_EQ((std::array{y1, z1, y2, z2}), (std::array{7.0f, 1.0f, 7.0f, 4.0f}));
  y1 = z1 = y2 = z2 = -1;
  SecondarySegment(stiffener, 1, y1, z1, y2, z2, 4); // no extremity 5
  EXPECT_EQ((std::array{y1, z1, y2, z2}), (std::array{-1.0f, -1.0f, -1.0f, -1.0f}));

  PrimaryMemberRecord member;
  member.Pos = 2.5f;
  member.HV = 1;
  member.Ends = {0.0f, 1.0f, 6.0f, 9.0f};
  PrimarySegment(member, y1, z1, y2, z2);
  EXPECT_EQ((std::array{y1, z1, y2, z2}), (std::array{2.5f, 1.0f, 2.5f, 9.0f}));
}
