// The breadth range of the compartments' contours and the height of their
// upper walls sloping toward the centre line.

#include "CRuleKernel.h"
#include "KernelFixtures.h"

#include <cmath>

namespace {
using CompartmentExtentsTest = KernelTest;

// A hold of a half section, walked from the centre line along the bottom
// and up the side, whose upper corner is cut by walls up to the deck
// through `upper` (each nearer the centre line than the one before).
std::vector<KernelPoint> holdWithUpperWalls(const std::vector<KernelPoint>& upper)
{
  // The fixed part ends at the corner (10, 12), where every wall passed in `upper` begins.
  std::vector<KernelPoint> points = {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 12.0f}};
  points.insert(points.end(), upper.begin(), upper.end());
  // The deck takes the height of the last wall's end, so it is level: {6, 16} gives (0, 0), (10,
  // 0), (10, 12), (6, 16), (0, 16).
  points.push_back({0.0f, points.back().second});
  return points;
}

// Runs both steps on a section with one compartment and returns its record, which is number 1
// because slot 0 is unused. The extents come first: that step makes the records afresh with a zero
// SlopeHeight, so running it second would wipe the result.
CompartmentExtents slopeOf(const std::vector<KernelPoint>& points, float yG, float zG, float height)
{
  SectionRecord section;
  addKernelCompartment(section, points, yG, zG, height);
  std::vector<CompartmentExtents> extents;
  CRuleKernel::ComputeCompartmentExtents(section, extents);
  CRuleKernel::ComputeUpperSlopeHeights(section, extents);
  return extents.at(1);
}

// The end of a wall that leaves the corner (10, 12) at `degrees` from the horizontal and climbs
// `rise`. The run toward the centre line is rise / tan: 45 degrees and a rise of 4 give (6, 16).
KernelPoint atAngle(double degrees, float rise)
{
  const double run = rise / std::tan(degrees * 3.141593 / 180.0);
  return {static_cast<float>(10.0 - run), 12.0f + rise};
}
} // namespace

TEST_F(CompartmentExtentsTest, BreadthRangeOfEachContour)
{
  SectionRecord section;
  addKernelCompartment(section, {{-5.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 4.0f}, {-5.0f, 4.0f}}, 0.0f, 2.0f, 4.0f);
  addKernelCompartment(section, holdWithUpperWalls({{6.0f, 16.0f}}), 4.0f, 8.0f, 16.0f);
  // A compartment whose contour could not be built has no stretches.
  CompartmentRecord& empty = SuiteList::append(section.NComp, section.Compartments);
  empty.Contour.assign(2, CompartmentStretch{});
  // Seven records, one of them already filled, show that the call both cuts the list to the
  // compartments plus slot 0 and clears old values.
  std::vector<CompartmentExtents> extents(7);
  extents[1].SlopeHeight = 9.0f;
  CRuleKernel::ComputeCompartmentExtents(section, extents);
  ASSERT_EQ(extents.size(), 4u);
  EXPECT_EQ(extents[1].HighY, 5.0f);
  EXPECT_EQ(extents[1].LowY, -5.0f);
  EXPECT_EQ(extents[1].SlopeHeight, 0.0f) << "the records are made afresh";
  EXPECT_EQ(extents[2].HighY, 10.0f);
  EXPECT_EQ(extents[2].LowY, 0.0f);
  EXPECT_EQ(extents[3], CompartmentExtents{});
}

TEST_F(CompartmentExtentsTest, UpperSlopeHeights)
{
  struct Case
  {
    const char* name;
    std::vector<KernelPoint> points;
    // The centre of gravity and the height are given, not worked out from the points: the two 10 m
    // cases have contours reaching 14.5 m and 15 m.
    float yG, zG, height;
    float slope;
    // Expected only for a slope that is found and is small against the height: 4 of 16 and 2.5 of
    // 10 are low, 3 of 10 is not.
    bool low;
  };
  // The angle cases bracket the limits of 20 and 70 degrees by 0.1 degree. A rise of 4 at 69.9
  // degrees runs about 1.46 inward, ending near y = 8.54.
  const Case cases[] = {
      {"a rectangle has no slope", {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 16.0f}, {0.0f, 16.0f}}, 5.0f, 8.0f, 16.0f, 0.0f, false},
      {"a wall at 45 degrees", holdWithUpperWalls({{6.0f, 16.0f}}), 4.0f, 8.0f, 16.0f, 4.0f, true},
      {"the same hold walked the other way",
       {{10.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 16.0f}, {6.0f, 16.0f}, {10.0f, 12.0f}}, 4.0f, 8.0f, 16.0f, 4.0f, true},
      {"just below 70 degrees", holdWithUpperWalls({atAngle(69.9, 4.0f)}), 4.0f, 8.0f, 16.0f, 4.0f, true},
      {"just above 70 degrees is a side", holdWithUpperWalls({atAngle(70.1, 4.0f)}), 4.0f, 8.0f, 16.0f, 0.0f, false},
      {"just above 20 degrees", holdWithUpperWalls({atAngle(20.1, 1.0f)}), 4.0f, 8.0f, 16.0f, 1.0f, true},
      {"just below 20 degrees is a deck", holdWithUpperWalls({atAngle(19.9, 1.0f)}), 4.0f, 8.0f, 16.0f, 0.0f, false},
      {"a wall going outward as it goes up", {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 12.0f}, {14.0f, 16.0f}, {0.0f, 16.0f}}, 4.0f, 8.0f, 16.0f, 0.0f, false},
      {"two segments on one line form one slope", holdWithUpperWalls({{8.0f, 14.0f}, {6.0f, 16.0f}}), 4.0f, 8.0f, 16.0f, 4.0f, true},
      {"a slope below the centre of gravity", holdWithUpperWalls({{6.0f, 16.0f}}), 4.0f, 16.0f, 16.0f, 0.0f, false},
      {"a slope inside the centre's breadth", holdWithUpperWalls({{6.0f, 16.0f}}), 7.0f, 8.0f, 16.0f, 0.0f, false},
      {"2.5 m of slope in a 10 m compartment", holdWithUpperWalls({{7.5f, 14.5f}}), 4.0f, 8.0f, 10.0f, 2.5f, true},
      {"3 m of slope in a 10 m compartment", holdWithUpperWalls({{7.0f, 15.0f}}), 4.0f, 8.0f, 10.0f, 3.0f, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CompartmentExtents e = slopeOf(c.points, c.yG, c.zG, c.height);
    EXPECT_NEAR(e.SlopeHeight, c.slope, 1e-5);
    EXPECT_EQ(e.LowSlope, c.low ? SuiteTrue : SuiteFalse);
  }
}

TEST_F(CompartmentExtentsTest, SlopeAngleAndWalkingSense)
{
  NodeRecord a, b;
  a.y = 10.0f;
  a.z = 12.0f;
  b.y = 6.0f;
  b.z = 16.0f;
  EXPECT_NEAR(CRuleKernel::SlopeAngle(a, b), 45.0, 1e-4);
  EXPECT_NEAR(CRuleKernel::SlopeAngle(b, a), 45.0, 1e-4) << "the angle is that of the line";
  // The distance from the centre line grows from 10 to 14 while z rises by 4, hence the negative
  // angle.
  b.y = -14.0f; // beyond the centre line: farther from it
  EXPECT_NEAR(CRuleKernel::SlopeAngle(a, b), -45.0, 1e-4);
  b.y = 10.0f;
  // With equal y the run is zero, and the result must still be exactly 90.
  EXPECT_EQ(CRuleKernel::SlopeAngle(a, b), 90.0);
  EXPECT_TRUE(CRuleKernel::IsOutwardOrUpward(a, b));
  EXPECT_FALSE(CRuleKernel::IsOutwardOrUpward(b, a));
  b.y = -11.0f;
  EXPECT_TRUE(CRuleKernel::IsOutwardOrUpward(a, b));
}
