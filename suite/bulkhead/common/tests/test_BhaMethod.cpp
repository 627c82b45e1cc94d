// The computed geometry of bulkhead arrangements, on small hand-made
// bulkheads: a 10 m by 8 m rectangle (closed or as a half outline from the
// centre line), with stools, primary members, stiffeners, strakes and
// corrugations.

#include "BhaMethod.h"
#include "Outils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {
// Makes a node reached by a straight segment. Since it marks every node Straight, a caller that
// needs a proper first node has to set that shape itself.
NodeRecord node(float y, float z)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = NodeShape::Straight;
  return n;
}

// The rectangle 0..10 by 0..8, from the centre line round and back to it;
// `closed` ends it on its first node, otherwise it stops at (0, 8).
BulkheadRecord rectangle(bool closed, const std::string& name = "BH 1")
{
  BulkheadRecord b;
  b.Name = name;
  // Slot 0 is a placeholder because the model counts from 1, so the corners are nodes 1 to 4 and
  // an outline of n nodes has n + 1 entries.
  b.Outline = {NodeRecord{}, node(0, 0), node(10, 0), node(10, 8), node(0, 8)};
  b.Outline[1].Shape.Cur = NodeShape::FirstNode;
  if (closed)
    b.Outline.push_back(node(0, 0));
  return b;
}

// Orientation 0 is a horizontal member, whose Pos is a height; 1 is a vertical one, whose Pos is a
// distance from the centre line.
PrimaryMemberRecord member(float position, std::int32_t orientation)
{
  PrimaryMemberRecord m;
  m.Pos = position;
  m.HV = orientation;
  return m;
}

// Carries no direction of its own: the bulkhead's HV decides whether the position is a height (0)
// or a distance from the centre line (1).
SecondaryStiffRecord stiffener(float position)
{
  SecondaryStiffRecord s;
  s.Pos = position;
  return s;
}

// Runs the computation on the arrangement and keeps its messages, formatted.
struct Arrangement
{
  BhaRecord bha;
  std::vector<std::string> messages;
  bool valid = false;

  // Puts a placeholder in slot 0 ahead of the given bulkheads, so the first one passed in is b(1),
  // matching the numbers used in the messages.
  explicit Arrangement(std::vector<BulkheadRecord> bulkheads, std::int32_t symmetry = 0)
  {
    bha.SymFlag = symmetry;
    bha.Bulkheads.assign(1, BulkheadRecord{});
    bha.Bulkheads.insert(bha.Bulkheads.end(), bulkheads.begin(), bulkheads.end());
  }
  Arrangement& compute(std::int16_t defaultMaterial = 4)
  {
    // ComputeGeometry returns at once when the flag is true, so it is cleared here to let a test
    // edit the records and compute again.
    valid = false;
    BhaMethod::ComputeGeometry(bha, valid, defaultMaterial, [this](const std::string& text, const Outils::Args& arguments) {
      // The callback gets a template and its arguments separately; they are joined here so said()
      // can compare whole texts. Messages pile up over repeated compute() calls, as the list is
      // not cleared.
      messages.push_back(Outils::FormatMessage(text, arguments));
    });
    return *this;
  }
  BulkheadRecord& b(int i = 1) { return bha.Bulkheads[static_cast<std::size_t>(i)]; }
  bool said(const std::string& text) const { return std::find(messages.begin(), messages.end(), text) != messages.end(); }
};

// Adds the unused slot 0, so a test can list just the real extremities and still compare the whole
// vector.
std::vector<float> ends(std::vector<float> values)
{
  values.insert(values.begin(), 0.0f);
  return values;
}
} // namespace

// Here the list holds just the placeholder. The computation must still finish and set the flag,
// leaving 0 as the number that stands for no current bulkhead.
TEST(BhaGeometry, AnArrangementWithoutBulkheadsHasNoCurrentOneAndIsValid)
{
  Arrangement run({});
  run.compute();
  EXPECT_TRUE(run.valid);
  EXPECT_EQ(run.bha.CurBulkhead, 0);
  EXPECT_TRUE(run.messages.empty());
}

TEST(BhaGeometry, NothingIsRecomputedWhileTheGeometryIsValid)
{
  Arrangement run({rectangle(true)});
  bool valid = true;
  // Called directly because compute() would clear the flag first. A real run would have created a
  // band and chosen bulkhead 1, so the empty bands and the 0 show that nothing was touched.
  BhaMethod::ComputeGeometry(run.bha, valid, 1, [](const std::string&, const Outils::Args&) {});
  EXPECT_TRUE(run.b().Bands.empty());
  EXPECT_EQ(run.bha.CurBulkhead, 0);
}

// The open outline runs from (0, 0) to (0, 8), with both ends on the centre line. That counts as
// closed for symmetry 0 alone, while an outline ending on its first node is closed under the
// tested symmetries 0 and 1. EndsCoincide looks at the nodes and not at the symmetry.
TEST(BhaGeometry, ClosureDependsOnTheSymmetryForAHalfOutline)
{
  struct Case
  {
    bool endsOnFirst;
    std::int32_t symmetry;
    bool closed;
  };
  for (const Case c : {Case{false, 0, true}, Case{false, 1, false}, Case{false, 2, false}, Case{true, 1, true}, Case{true, 0, true}}) {
    Arrangement run({rectangle(c.endsOnFirst)}, c.symmetry);
    run.compute();
    EXPECT_EQ(run.b().ClosedOnCL == SuiteTrue, c.closed) << c.endsOnFirst << " " << c.symmetry;
    EXPECT_EQ(run.b().EndsCoincide == SuiteTrue, c.endsOnFirst);
    EXPECT_EQ(run.said("Bulkhead 1 is not closed"), !c.closed);
  }
}

// A bulkhead without nodes gives two messages, one for the failed geometry and one for the open
// contour, and must not end the loop over the bulkheads.
TEST(BhaGeometry, ABulkheadWithoutNodesIsReportedAndTheNextIsStillComputed)
{
  BulkheadRecord empty;
  empty.Name = "Empty";
  Arrangement run({empty, rectangle(true, "BH 2")});
  run.compute();
  EXPECT_TRUE(run.said("Can not compute geometry for bulkhead 1"));
  EXPECT_TRUE(run.said("Bulkhead 1 is not closed"));
  EXPECT_FALSE(BhaMethod::IsContourClosed(run.b(1), 0));
  EXPECT_FLOAT_EQ(run.b(2).Box[4], 10.0f);
  // The empty one has no extent, so the real one is the largest.
  EXPECT_EQ(run.bha.CurBulkhead, 2);
}

// The two stools act on different fields: the lower one raises Box[3] from 0 to 1, while the upper
// one lowers ZHigh to 7 and leaves the box top, Box[5], at the contour's 8.
TEST(BhaGeometry, TheBoxAndPlatingLimitsFollowTheStools)
{
  BulkheadRecord b = rectangle(true);
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 1.0f;
  b.Stool2On = SuiteTrue;
  b.Stool2Z = 7.0f;
  Arrangement run({b, rectangle(true)});
  run.compute();
  const BulkheadRecord& r = run.b();
  EXPECT_FLOAT_EQ(r.Box[1], 0.0f);
  EXPECT_FLOAT_EQ(r.Box[2], 0.0f);
  EXPECT_FLOAT_EQ(r.Box[3], 1.0f); // Z low: the lower stool
  EXPECT_FLOAT_EQ(r.Box[4], 10.0f);
  EXPECT_FLOAT_EQ(r.Box[5], 8.0f);
  EXPECT_FLOAT_EQ(r.ZHigh, 7.0f);
  // The cuts are where a horizontal line at the stool's height meets the contour: at z = 1 it
  // crosses the sides y = 0 and y = 10.
  EXPECT_FLOAT_EQ(r.Stool1Cut[1], 0.0f);
  EXPECT_FLOAT_EQ(r.Stool1Cut[2], 10.0f);
  // Without stools the limits are the contour's.
  EXPECT_FLOAT_EQ(run.b(2).Box[3], 0.0f);
  EXPECT_FLOAT_EQ(run.b(2).ZHigh, 8.0f);
  EXPECT_FALSE(run.said("Can not find stool positions for bulkhead 1"));
}

TEST(BhaGeometry, AStoolAboveTheContourIsReported)
{
  BulkheadRecord b = rectangle(true);
  b.Stool2On = SuiteTrue;
  // The contour ends at z = 8, so a horizontal line at 12 meets no side and there are no cuts to
  // store.
  b.Stool2Z = 12.0f;
  Arrangement run({b});
  run.compute();
  EXPECT_TRUE(run.said("Can not find stool positions for bulkhead 1"));
}

TEST(BhaGeometry, TheLargestBulkheadBecomesCurrentTheFirstOnATie)
{
  Arrangement tie({rectangle(true, "A"), rectangle(true, "B")});
  tie.compute();
  EXPECT_EQ(tie.bha.CurBulkhead, 1);

  BulkheadRecord big = rectangle(true, "Big");
  // Nodes 3 and 4 are the two top corners, so this makes the bulkhead 10 by 9 against the other's
  // 10 by 8.
  big.Outline[3].z = big.Outline[4].z = 9.0f;
  Arrangement larger({rectangle(true, "A"), big});
  larger.compute();
  EXPECT_EQ(larger.bha.CurBulkhead, 2);

  Arrangement chosen({rectangle(true, "A"), big});
  // A current bulkhead that is already set is kept, even though the second one is larger; the
  // choice by size applies when the number is still 0.
  chosen.bha.CurBulkhead = 1;
  chosen.compute();
  EXPECT_EQ(chosen.bha.CurBulkhead, 1);
}

// With the upper stool at 7 the plating spans 0 to 7 in height and 0 to 10 across. Member 1 comes
// down from 9 to 7 and member 3 in from 12 to 10, each with a message. Member 2 sits exactly on
// the limit, which counts as within it.
TEST(BhaGeometry, PrimaryMembersAreHeldWithinThePlating)
{
  BulkheadRecord b = rectangle(true);
  b.Stool2On = SuiteTrue;
  b.Stool2Z = 7.0f;
  b.Members = {PrimaryMemberRecord{}, member(9.0f, 0), member(7.0f, 0), member(12.0f, 1), member(4.0f, 0)};
  Arrangement run({b});
  run.compute();
  const BulkheadRecord& r = run.b();
  EXPECT_FLOAT_EQ(r.Members[1].Pos, 7.0f);
  EXPECT_TRUE(run.said("Primary supporting member 1 in 'BH 1' was out of bounds"));
  EXPECT_FALSE(run.said("Primary supporting member 2 in 'BH 1' was out of bounds"));
  EXPECT_FLOAT_EQ(r.Members[3].Pos, 10.0f);
  EXPECT_TRUE(run.said("Primary supporting member 3 in 'BH 1' was out of bounds"));
  // The horizontal member at 4 runs across the contour and is cut by the
  // vertical one on the contour's side.
  EXPECT_EQ(r.Members[4].Ends, ends({0.0f, 10.0f, 10.0f}));
  // The vertical member stops at the upper stool, and is crossed by the
  // horizontal members.
  EXPECT_FLOAT_EQ(r.Members[3].Ends[1], 0.0f);
  EXPECT_FLOAT_EQ(r.Members[3].Ends.back(), 7.0f);
}

// Follows one vertical stiffener through the bays made by the horizontal members, then removes
// members and computes again to see what survives in the span records.
TEST(BhaGeometry, StiffenersAreCutIntoSpansByTheCrossingMembersAndKeepThemWhenOneGoes)
{
  BulkheadRecord b = rectangle(true);
  b.HV = 1; // vertical stiffeners
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 1.0f;
  // Only the horizontal members at 5 and 3 divide a vertical stiffener; the vertical one at 6 runs
  // parallel to it and makes no bay.
  b.Members = {PrimaryMemberRecord{}, member(5.0f, 0), member(3.0f, 0), member(6.0f, 1)};
  SecondaryStiffRecord s = stiffener(2.0f);
  s.SpanRed = 0.5f;
  s.Brackets[1].Length = 0.3f;
  s.Brackets[2].Length = 0.4f;
  b.Stiffeners = {SecondaryStiffRecord{}, s};
  Arrangement run({b});
  run.compute();
  BulkheadRecord& r = run.b();
  // Bays in order of height though the members were given out of order.
  ASSERT_EQ(r.Levels.size(), 4u);
  // Each bay holds its lower height and the member there, then its upper height and the member
  // there, with 0 for no member. The first runs from the stool at 1 up to member 2 at 3.
  EXPECT_EQ(r.Levels[1], (BhaLevelRecord{1.0f, 0.0f, 3.0f, 2.0f}));
  EXPECT_EQ(r.Levels[2], (BhaLevelRecord{3.0f, 2.0f, 5.0f, 1.0f}));
  EXPECT_EQ(r.Levels[3], (BhaLevelRecord{5.0f, 1.0f, 8.0f, 0.0f}));
  SecondaryStiffRecord& st = r.Stiffeners[1];
  EXPECT_EQ(st.Ends, ends({1.0f, 3.0f, 5.0f, 8.0f}));
  ASSERT_EQ(st.Spans.size(), 4u);
  // The reduction of 0.5 is dropped once the stiffener has more than one span.
  EXPECT_FLOAT_EQ(st.SpanRed, 0.0f);
  EXPECT_EQ(st.SpanOfBay, (std::vector<std::int16_t>{0, 1, 2, 3}));
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(st.Spans[static_cast<std::size_t>(k)].Level, k);
  // Bracket 1 belongs to the stiffener's lower end and bracket 2 to its upper end, so they land on
  // the first and last spans.
  EXPECT_FLOAT_EQ(st.Spans[1].LowerBrackLen, 0.3f);
  EXPECT_FLOAT_EQ(st.Spans[3].UpperBrackLen, 0.4f);

  // One member deleted: two spans, the first two kept as they were.
  st.Spans[2].OwnScant = SuiteTrue;
  st.Spans[2].Material = 7;
  // The two calls drop the vertical member at 6 and then the horizontal one at 3. Only the one at
  // 5 is left to cut the stiffener, which gives the extremities 1, 5 and 8.
  r.Members.pop_back();
  r.Members.pop_back();
  run.compute();
  ASSERT_EQ(run.b().Stiffeners[1].Spans.size(), 3u);
  // The 7 was set by hand on span 2 before the second run, so finding it again shows that the span
  // records were shortened and not rebuilt.
  EXPECT_EQ(run.b().Stiffeners[1].Spans[2].Material, 7);
  EXPECT_EQ(run.b().Stiffeners[1].Ends, ends({1.0f, 5.0f, 8.0f}));
}

TEST(BhaGeometry, AStiffenerWithOneSpanKeepsItsReductionAndOneOutsideHasNoSize)
{
  BulkheadRecord b = rectangle(true);
  b.HV = 0; // horizontal stiffeners
  SecondaryStiffRecord inside = stiffener(4.0f);
  inside.SpanRed = 0.5f;
  // A horizontal line at 20 misses the contour, which ends at 8, so the second stiffener gets no
  // extremities and is reported as having no size.
  b.Stiffeners = {SecondaryStiffRecord{}, inside, stiffener(20.0f)};
  Arrangement run({b});
  run.compute();
  EXPECT_FLOAT_EQ(run.b().Stiffeners[1].SpanRed, 0.5f);
  EXPECT_EQ(run.b().Stiffeners[1].Ends, ends({0.0f, 10.0f}));
  EXPECT_FALSE(run.said("Ordinary 1 in 'BH 1' has no size"));
  EXPECT_TRUE(run.said("Ordinary 2 in 'BH 1' has no size"));
}

TEST(BhaGeometry, ANewBulkheadGetsOneBandWithOneStrakeCoveringIt)
{
  Arrangement run({rectangle(true)});
  run.compute();
  const BulkheadRecord& r = run.b();
  ASSERT_EQ(r.Bands.size(), 2u);
  // A band's z is its upper edge and a strake's y its outer edge, so 8 and 10 make this single
  // strake cover the whole rectangle.
  EXPECT_FLOAT_EQ(r.Bands[1].z, 8.0f);
  ASSERT_EQ(r.Bands[1].Strakes.size(), 2u);
  const BhaStrakeRecord& s = r.Bands[1].Strakes[1];
  // A strake created by the computation gets material 1, not the default of 4 that compute()
  // passes in.
  EXPECT_EQ(s.Material, 1);
  EXPECT_EQ(r.Bands[1].CurStrake, 1);
  EXPECT_EQ(s.Number, 1);
  EXPECT_FLOAT_EQ(s.y, 10.0f);
  ASSERT_EQ(s.Contour.size(), 5u); // the four corners, each once
}

// Band 1 ends at 2 and band 2 is stretched from 5 to the upper stool at 6. Strake numbers run on
// from band to band, so the first strake of band 2 is number 3.
TEST(BhaGeometry, BandsAndStrakesAreHeldNumberedAndOutlined)
{
  BulkheadRecord b = rectangle(true);
  b.Stool2On = SuiteTrue;
  b.Stool2Z = 6.0f;
  StrakeBandRecord low, high;
  low.z = 2.0f;
  BhaStrakeRecord left, right;
  left.y = 4.0f;
  right.y = 12.0f; // the last strake always ends at the contour's side
  low.Strakes = {BhaStrakeRecord{}, left, right};
  high.z = 5.0f;
  high.Strakes = {BhaStrakeRecord{}, right};
  b.Bands = {StrakeBandRecord{}, low, high};
  Arrangement run({b});
  run.compute(9);
  const BulkheadRecord& r = run.b();
  EXPECT_FLOAT_EQ(r.Bands[1].z, 2.0f);
  EXPECT_FLOAT_EQ(r.Bands[2].z, 6.0f); // the last band ends at the upper stool
  EXPECT_EQ(r.Bands[1].Strakes[1].Number, 1);
  EXPECT_EQ(r.Bands[1].Strakes[2].Number, 2);
  EXPECT_EQ(r.Bands[2].Strakes[1].Number, 3);
  // Strakes that were entered without a material take the default given to the computation, here
  // 9.
  EXPECT_EQ(r.Bands[1].Strakes[2].Material, 9);
  EXPECT_FLOAT_EQ(r.Bands[1].Strakes[2].y, 10.0f);
  // The first strake is the rectangle 0..4 by 0..2.
  const auto& outline = r.Bands[1].Strakes[1].Contour;
  ASSERT_EQ(outline.size(), 5u);
  for (std::size_t k = 1; k < outline.size(); ++k) {
    EXPECT_TRUE(outline[k].Y == 0.0f || outline[k].Y == 4.0f) << k;
    EXPECT_TRUE(outline[k].Z == 0.0f || outline[k].Z == 2.0f) << k;
  }
  // Moving the last band and the last strakes to their limits is done silently. The text after <<
  // is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(run.messages.empty()) << run.messages.front();
}

TEST(BhaGeometry, StrakesAndBandsWithoutSizeAreReported)
{
  BulkheadRecord b = rectangle(true);
  StrakeBandRecord band;
  band.z = 0.0f; // on the contour's bottom: no height
  BhaStrakeRecord first, second;
  first.y = 5.0f;
  second.y = 5.0f; // ends where the first does: no width
  BhaStrakeRecord last;
  last.y = 8.0f;
  band.Strakes = {BhaStrakeRecord{}, first, second, last};
  // Band 2 is left at its default height. As the last band it is extended to the contour's top at
  // 8, so it has size and must not be reported.
  b.Bands = {StrakeBandRecord{}, band, StrakeBandRecord{}};
  b.Bands[2].Strakes = {BhaStrakeRecord{}, BhaStrakeRecord{}};
  Arrangement run({b});
  run.compute();
  EXPECT_TRUE(run.said("Strake band 1 has no size in Bulkhead 'BH 1'"));
  EXPECT_FLOAT_EQ(run.b().Bands[1].Strakes[1].y, 5.0f);
  // Strake 1 runs from 0 to 5 and has a width, although its band has no height; strake 2 runs from
  // 5 to 5. The strake message therefore looks at the width alone.
  EXPECT_FALSE(run.said("Strake 1 has no size in Bulkhead 'BH 1'"));
  EXPECT_TRUE(run.said("Strake 2 has no size in Bulkhead 'BH 1'"));
  EXPECT_FALSE(run.said("Strake band 2 has no size in Bulkhead 'BH 1'"));
}

TEST(BhaGeometry, MissingCompartmentsAreCreatedAndComputedFromTheOutline)
{
  Arrangement run({rectangle(true)});
  run.compute();
  const BulkheadRecord& r = run.b();
  EXPECT_EQ(r.Compartments[1].Name, "Forward compartment (BH 1)");
  EXPECT_EQ(r.Compartments[2].Name, "Aftward compartment (BH 1)");
  for (std::size_t c = 1; c <= 2; ++c) {
    EXPECT_EQ(r.Compartments[c].Type, 1);
    EXPECT_EQ(r.Compartments[c].MainDest, 1);
    EXPECT_EQ(r.Compartments[c].UseCalcYZ, SuiteTrue);
    // Indices 6 and 7 hold the centroid of the 10 by 8 rectangle, (5, 4).
    EXPECT_NEAR(r.Compartments[c].VcoG[6], 5.0f, 1e-4);
    EXPECT_NEAR(r.Compartments[c].VcoG[7], 4.0f, 1e-4);
    EXPECT_FLOAT_EQ(r.Compartments[c].VcoG[9], 8.0f);
  }

  // Existing compartments keep their names.
  BulkheadRecord named = rectangle(true);
  named.Compartments[1].Name = "Hold 4";
  Arrangement kept({named});
  kept.compute();
  EXPECT_EQ(kept.b().Compartments[1].Name, "Hold 4");
  // One name is enough for the compartments to count as existing; the unnamed one is then left as
  // it is and gets no generated name.
  EXPECT_TRUE(kept.b().Compartments[2].Name.empty());
}

// The area comes from the outline's points, 10 times 8 = 80, with the last point joined back to
// the first, so the repeated end node of the closed outline adds nothing. A single node encloses
// no area.
TEST(BhaGeometry, TheCompartmentAreaIsThatOfTheOutline)
{
  CompartmentRecord c;
  EXPECT_FLOAT_EQ(BhaMethod::BulkheadCompartmentArea(rectangle(true), c), 80.0f);
  EXPECT_FLOAT_EQ(BhaMethod::BulkheadCompartmentArea(rectangle(false), c), 80.0f); // closed by the centre line
  BulkheadRecord single;
  single.Outline = {NodeRecord{}, node(1, 1)};
  EXPECT_FLOAT_EQ(BhaMethod::BulkheadCompartmentArea(single, c), 0.0f);
}

// From the start at 0 the steps alternate between CorrS1 - CorrA = 2 and CorrA = 1, giving 0, 2,
// 3, 5, 6, 8, 9. The next step would reach 11, beyond the side at 10, so the lines end there.
TEST(BhaGeometry, CorrugationLinesAlternateTheirSpacingsUpToThePlatingEnd)
{
  BulkheadRecord b = rectangle(true);
  b.HV = 1;
  b.CorrS1 = 3.0f;
  b.CorrA = 1.0f;
  Arrangement run({b});
  run.compute();
  std::vector<float> positions;
  for (std::size_t i = 1; i < run.b().Corrugations.size(); ++i)
    positions.push_back(run.b().Corrugations[i].Y);
  EXPECT_EQ(positions, (std::vector<float>{0, 2, 3, 5, 6, 8, 9}));
  EXPECT_EQ(run.b().Corrugations[2].Values, ends({0.0f, 8.0f}));
  EXPECT_EQ(run.b().Corrugations[1].Values, ends({0.0f, 8.0f})); // along the contour's side
  EXPECT_TRUE(run.messages.empty()) << run.messages.front();
  EXPECT_FALSE(run.said("Bad data for corrugation in BH 1"));
}

TEST(BhaGeometry, CorrugationDataWithoutSpacingIsReportedAndStops)
{
  BulkheadRecord b = rectangle(true);
  b.HV = 0;
  b.CorrStart = 1.0f;
  b.CorrS1 = 1.0f;
  // CorrS1 - CorrA is 0 here, so the next line would fall on the one before. The loop has to stop
  // with a message instead of repeating the same position.
  b.CorrA = 1.0f;
  Arrangement run({b});
  run.compute();
  EXPECT_TRUE(run.said("Bad data for corrugation in BH 1"));
  ASSERT_EQ(run.b().Corrugations.size(), 2u); // only the first line, at the start
  EXPECT_FLOAT_EQ(run.b().Corrugations[1].Y, 1.0f);
  EXPECT_EQ(run.b().Corrugations[1].Values, ends({0.0f, 10.0f}));
}

TEST(BhaGeometry, AnArcIsFlattenedIntoChordPoints)
{
  BulkheadRecord b;
  b.Outline = {NodeRecord{}, node(1, 0), node(0, 1)};
  // The shape is stored on the node where the segment ends, so the arc from node 1 to node 2 is
  // described by node 2.
  NodeShape& arc = b.Outline[2].Shape;
  arc.Cur = NodeShape::Arc;
  arc.R = 1.0f;
  arc.a1 = 0.0f;
  arc.a2 = std::numbers::pi_v<float> / 2.0f;
  EXPECT_TRUE(BhaMethod::HasArcNodes(b));
  const BhaMethod::Polygon points = BhaMethod::FlattenOutline(b);
  // (1, 0), then angles 0.2 .. 1.4 (0 is the first node again), then the node.
  ASSERT_EQ(points.size(), 10u);
  for (std::size_t k = 2; k <= 8; ++k) {
    const float a = 0.2f * float(k - 1);
    EXPECT_NEAR(points[k].Y, std::cos(a), 1e-5) << k;
    EXPECT_NEAR(points[k].Z, std::sin(a), 1e-5) << k;
  }
  EXPECT_FLOAT_EQ(points[9].Y, 0.0f);
  EXPECT_FLOAT_EQ(points[9].Z, 1.0f);
  EXPECT_FALSE(BhaMethod::HasArcNodes(rectangle(true)));
}

// With symmetry 0 the missing side from (0, 8) down to (0, 0) is supplied by the centre line, so
// cuts, strake outline and area come out as for the fully drawn rectangle.
TEST(BhaGeometry, AHalfOutlineIsClosedByTheCentreLineForItsStrakesAndCuts)
{
  BulkheadRecord b = rectangle(false);
  b.HV = 0;
  b.Stiffeners = {SecondaryStiffRecord{}, stiffener(4.0f)};
  Arrangement run({b}, 0);
  run.compute();
  const BulkheadRecord& r = run.b();
  ASSERT_EQ(r.ClosedOnCL, SuiteTrue);
  EXPECT_EQ(r.EndsCoincide, SuiteFalse);
  // The stiffener starts on the centre line although no node lies there.
  EXPECT_EQ(r.Stiffeners[1].Ends, ends({0.0f, 10.0f}));
  const auto& outline = r.Bands[1].Strakes[1].Contour;
  ASSERT_EQ(outline.size(), 5u);
  CompartmentRecord c;
  EXPECT_FLOAT_EQ(BhaMethod::BulkheadCompartmentArea(r, c), 80.0f);
}

// The lower limit depends on the direction: the horizontal member rises from 0.5 to the stool at
// 1.5, while the vertical one moves from -3 to the contour's side at 0, whatever the stool's
// height.
TEST(BhaGeometry, AHorizontalMemberBelowTheLowerStoolIsRaisedToIt)
{
  BulkheadRecord b = rectangle(true);
  b.Stool1On = SuiteTrue;
  b.Stool1Z = 1.5f;
  b.Members = {PrimaryMemberRecord{}, member(0.5f, 0), member(-3.0f, 1)};
  Arrangement run({b});
  run.compute();
  EXPECT_FLOAT_EQ(run.b().Members[1].Pos, 1.5f);
  EXPECT_TRUE(run.said("Primary supporting member 1 in 'BH 1' was out of bounds"));
  EXPECT_FLOAT_EQ(run.b().Members[2].Pos, 0.0f);
  EXPECT_TRUE(run.said("Primary supporting member 2 in 'BH 1' was out of bounds"));
}
