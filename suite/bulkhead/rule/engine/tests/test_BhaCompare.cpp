/*
 * Checks the flag and the exact report text of FIke2::CompareBha for pairs of bulkhead
 * arrangements. compareTwoBulkheads builds equal records, a test changes a few values, and
 * compareArrangements checks the flag and returns the report for matching. The expected texts show
 * an order of levels: number of bulkheads, nodes, primary supporting members, stiffeners, strakes.
 * A difference at one level is listed for both bulkheads, and the later levels are then left out.
 */
#include "BhaCompare.h"

#include <gtest/gtest.h>

namespace {
// Two bulkheads, each with the run's box outline, a horizontal member at 23,
// two stiffeners and one band of two strakes.
BhaRecord compareTwoBulkheads(const char* name)
{
  BhaRecord bha;
  bha.Name = name;
  // Lists count from 1 and slot 0 is a placeholder, so a size of 3 holds two bulkheads; the
  // members, stiffeners, bands and strakes below follow the same rule.
  bha.Bulkheads.resize(3);
  for (std::size_t b = 1; b <= 2; ++b) {
    BulkheadRecord& bh = bha.Bulkheads[b];
    // With the placeholder in place, the five points land at nodes 1 to 5. The fifth repeats the
    // first and closes the box.
    bh.Outline.resize(1);
    for (const auto& [y, z] :
         std::vector<std::pair<float, float>>{{0.0f, 20.0f}, {0.8f, 20.0f}, {0.8f, 26.0f}, {0.0f, 26.0f}, {0.0f, 20.0f}}) {
      NodeRecord n;
      n.y = y;
      n.z = z;
      // The size is 1 only before the first point is added, so node 1 becomes FirstNode and nodes
      // 2 to 5 Straight.
      n.Shape.Cur = bh.Outline.size() == 1 ? NodeShape::FirstNode : NodeShape::Straight;
      bh.Outline.push_back(n);
    }
    bh.Members.resize(2);
    bh.Members[1].Pos = 23.0f;
    bh.Stiffeners.resize(3);
    bh.Stiffeners[1].Pos = 0.2f;
    bh.Stiffeners[2].Pos = 0.4f;
    bh.Bands.resize(2);
    bh.Bands[1].z = 26.0f;
    bh.Bands[1].Strakes.resize(3);
    bh.Bands[1].Strakes[1].y = 0.4f;
    bh.Bands[1].Strakes[2].y = 0.8f;
  }
  return bha;
}

const std::string CompareHeading = "Differences between Built and Reassessed :\r";

std::string compareArrangements(const BhaRecord& first, const BhaRecord& second, bool expected)
{
  // The old text makes the match fail if the report is appended to instead of replaced.
  std::string report = "old text";
  EXPECT_EQ(FIke2::CompareBha(first, second, report), expected);
  return report;
}
} // namespace

TEST(BhaCompare, IdenticalArrangementsHaveOnlyTheHeading)
{
  // The blanks around the names must not reach the heading, which is the same as for the bare
  // names.
  const BhaRecord a = compareTwoBulkheads("  Built "), b = compareTwoBulkheads("Reassessed  ");
  EXPECT_EQ(compareArrangements(a, b, true), CompareHeading);
  EXPECT_EQ(compareArrangements(BhaRecord{}, BhaRecord{}, true), "Differences between  and  :\r") << "no bulkheads on either side";
}

TEST(BhaCompare, BulkheadCountAloneEndsTheReport)
{
  BhaRecord a = compareTwoBulkheads("Built"), b = compareTwoBulkheads("Reassessed");
  b.Bulkheads.resize(2);
  b.Bulkheads[1].Outline.resize(3); // would be a node difference
  // This line carries no closing carriage return, unlike the lines of the later levels.
  EXPECT_EQ(compareArrangements(a, b, false), CompareHeading + "Number of bulkheads");
}

TEST(BhaCompare, NodesWithinTheToleranceAreTheSamePoint)
{
  BhaRecord a = compareTwoBulkheads("Built"), b = compareTwoBulkheads("Reassessed");
  // Shifts of 0.0005 in y and z, one up and one down, count as equal, while 0.01 below is a
  // difference. The small shifts stay in place for the second call and still go unreported.
  b.Bulkheads[1].Outline[3].y += 0.0005f;
  b.Bulkheads[1].Outline[4].z -= 0.0005f;
  EXPECT_EQ(compareArrangements(a, b, true), CompareHeading);
  b.Bulkheads[2].Outline[2].z += 0.01f;
  EXPECT_EQ(compareArrangements(a, b, false), CompareHeading + "Position of node 2 in bulkhead 2\r");
}

TEST(BhaCompare, NodeLevelListsEveryBulkheadAndStopsThere)
{
  BhaRecord a = compareTwoBulkheads("Built"), b = compareTwoBulkheads("Reassessed");
  b.Bulkheads[1].Outline.resize(5);                     // one node fewer
  // A segment belongs to the node at its end, so a change at node 2 is reported as the segment
  // from node 1 to node 2.
  b.Bulkheads[2].Outline[2].Shape.Cur = NodeShape::Arc; // a segment of another kind
  b.Bulkheads[2].Outline[3].y = 0.9f;                   // a moved node: its kind is not looked at
  b.Bulkheads[2].Outline[3].Shape.Cur = NodeShape::Arc;
  // Position and kind agree on both sides here, which leaves the radius, 0.5 against 0.6, as the
  // difference.
  a.Bulkheads[2].Outline[4].Shape.Cur = NodeShape::TangentCircle;
  a.Bulkheads[2].Outline[4].Shape.R = 0.5f;
  b.Bulkheads[2].Outline[4].Shape.Cur = NodeShape::TangentCircle;
  b.Bulkheads[2].Outline[4].Shape.R = 0.6f;
  a.Bulkheads[2].Outline[5].Shape.R = 0.5f; // straight: its radius is not compared
  b.Bulkheads[2].Members[1].Pos = 24.0f;    // a later level: not reported
  EXPECT_EQ(compareArrangements(a, b, false), CompareHeading + "Number of nodes in bulkhead 1\r" +
                                                  "Segment from node 1 to node 2 in bulkhead 2\r" + "Position of node 3 in bulkhead 2\r" +
                                                  "Radius of the circular segment from node 3 to node 4 in bulkhead 2\r");
}

TEST(BhaCompare, MembersOrientationAndCoordinateAreTwoLines)
{
  BhaRecord a = compareTwoBulkheads("Built"), b = compareTwoBulkheads("Reassessed");
  b.Bulkheads[1].Members[1].HV = 1;
  b.Bulkheads[1].Members[1].Pos = 0.4f;
  // Two members against one: only the count is reported for this bulkhead.
  b.Bulkheads[2].Members.resize(3);
  b.Bulkheads[2].Stiffeners[1].Pos = 0.3f; // a later level
  EXPECT_EQ(compareArrangements(a, b, false), CompareHeading + "Orientation of primary supporting member  1 of bulkhead 1\r" +
                                                  "Coordinate of primary supporting member  1 of bulkhead 1\r" +
                                                  "Number of primary supporting members in bulkhead 2\r");
}

TEST(BhaCompare, StiffenersThenStrakes)
{
  BhaRecord a = compareTwoBulkheads("Built"), b = compareTwoBulkheads("Reassessed");
  b.Bulkheads[1].Stiffeners.resize(2);
  // Both sides still have two stiffeners in this bulkhead, so positions are compared: 0.4 against
  // 0.45.
  b.Bulkheads[2].Stiffeners[2].Pos = 0.45f;
  b.Bulkheads[2].Bands[1].Strakes[1].y = 0.5f;
  EXPECT_EQ(compareArrangements(a, b, false),
            CompareHeading + "Number of odinary stiffeners in bulkhead 1\r" + "Coordinate of odinary stiffeners  2 of bulkhead 2\r");

  // A fresh copy drops the stiffener differences, which would otherwise keep the strake level out
  // of the report.
  b = compareTwoBulkheads("Reassessed");
  b.Bulkheads[1].Bands.resize(3);
  b.Bulkheads[2].Bands[1].Strakes[2].y = 0.7f;
  EXPECT_EQ(compareArrangements(a, b, false),
            CompareHeading + "Number of strake band in bulkhead 1\r" + "Coordinate of 2 strake in band 1 of bulkhead 2\r");

  b = compareTwoBulkheads("Reassessed");
  b.Bulkheads[2].Bands[1].Strakes.resize(2);
  EXPECT_EQ(compareArrangements(a, b, false), CompareHeading + "Number of strake in band 1 of bulkhead 2\r");
}

TEST(BhaCompare, WhatIsNotComparedDoesNotCount)
{
  BhaRecord a = compareTwoBulkheads("Built"), b = compareTwoBulkheads("Reassessed");
  // A result of true does not mean equal records: type, side, orientation, stool flag, stiffener
  // scantlings and strake thickness may all differ.
  b.Bulkheads[1].Type = Corrugated;
  b.Bulkheads[1].Side = 2;
  b.Bulkheads[1].HV = 1;
  b.Bulkheads[1].Stool1On = SuiteTrue;
  b.Bulkheads[1].Stiffeners[1].Scant.Type = 2;
  b.Bulkheads[1].Bands[1].Strakes[1].Th = 15.0f;
  EXPECT_EQ(compareArrangements(a, b, true), CompareHeading);
}
