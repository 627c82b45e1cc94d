// Corrugated pieces: the profile built between two nodes, and the abscissa,
// developed length and cuts measured on it.

#include "GeometryFixtures.h"

#include <gtest/gtest.h>

using namespace GrKesp;

namespace {
// A corrugated piece from (0,0) to the end point: initial flat x0, webs of
// depth 0.4 (first one 0.2) over 0.5, flanges of 0.5.
PanelRecord corrugated(float x0, std::int16_t ncorr, std::size_t points, float yEnd = 10.0f, float zEnd = 0.0f)
{
  PanelRecord panel = polyline({{0.0f, 0.0f}});
  NodeRecord& node = addNode(panel, yEnd, zEnd, NodeShape::Corrugation);
  node.Shape.Corr = CorrugationRecord{x0, 0.2f, 0.5f, 0.5f, 0.4f, ncorr, std::vector<CorrugationPoint>(points)};
  computePanel(panel);
  return panel;
}

struct Expected
{
  float u, v;
};

void expectProfile(const PanelRecord& panel, std::initializer_list<Expected> points)
{
  const CorrugationRecord& c = *panel.Nodes[2].Shape.Corr;
  ASSERT_EQ(std::size_t(c.Ncorr) + 1, points.size());
  std::size_t j = 0;
  for (const Expected& p : points) {
    EXPECT_NEAR(c.Points[j].Y, p.u, 1e-5) << j;
    EXPECT_NEAR(c.Points[j].Z, p.v, 1e-5) << j;
    EXPECT_NEAR(c.Points[j].S, p.u, 1e-5) << j;
    ++j;
  }
}
} // namespace

TEST(CorrugationGeometry, ProfileWithInitialFlat)
{
  // An even count of 6 becomes 7.
  const PanelRecord panel = corrugated(1.0f, 6, 8);
  EXPECT_EQ(panel.Nodes[2].Err, 0);
  expectProfile(panel, {{0, 0}, {1, 0}, {1.25f, 0.2f}, {1.75f, 0.2f}, {2.25f, -0.2f}, {2.75f, -0.2f}, {3.0f, 0}, {10, 0}});
  // The abscissa counts the chord, the developed length the profile.
  EXPECT_FLOAT_EQ(panel.Nodes[2].S, 10.0f);
  const float slope1 = std::hypot(0.25f, 0.2f), slope2 = std::hypot(0.5f, 0.4f);
  EXPECT_NEAR(SToRealS(panel, 10.0f), 1.0f + 2 * slope1 + 0.5f + slope2 + 0.5f + 7.0f, 1e-4);
  EXPECT_NEAR(SToRealS(panel, 1.5f), 1.0f + slope1 + 0.25f, 1e-4);
}

TEST(CorrugationGeometry, ProfileWithoutInitialFlatHasOneSegmentLess)
{
  const PanelRecord panel = corrugated(0.0f, 6, 7);
  EXPECT_EQ(panel.Nodes[2].Err, 0);
  expectProfile(panel, {{0, 0}, {0.25f, 0.2f}, {0.75f, 0.2f}, {1.25f, -0.2f}, {1.75f, -0.2f}, {2.0f, 0}, {10, 0}});
}

TEST(CorrugationGeometry, AShortChordLowersTheCount)
{
  const PanelRecord panel = corrugated(1.0f, 7, 8, 3.5f);
  EXPECT_EQ(panel.Nodes[2].Err, 0);
  expectProfile(panel, {{0, 0}, {1, 0}, {1.25f, 0.2f}, {1.75f, 0.2f}, {2.0f, 0}, {3.5f, 0}});
}

TEST(CorrugationGeometry, ASingleSegmentWithoutFlatIsJustTheEndPoint)
{
  const PanelRecord panel = corrugated(0.0f, 1, 2);
  EXPECT_EQ(panel.Nodes[2].Err, 0);
  expectProfile(panel, {{10, 0}});
}

TEST(CorrugationGeometry, BadShapes)
{
  // An even count whose list holds one point more than it: short once the flat is added.
  const PanelRecord shortList = corrugated(1.0f, 6, 7);
  EXPECT_EQ(shortList.Nodes[2].Err, 2);
  EXPECT_EQ(shortList.Nodes[2].Shape.Corr->Ncorr, 7);
  EXPECT_EQ(corrugated(1.0f, 7, 0).Nodes[2].Err, 2);        // no point list
  EXPECT_EQ(corrugated(1.0f, 7, 8, 0.0005f).Nodes[2].Err, 2); // chord below the tolerance
  EXPECT_EQ(corrugated(3.0f, 3, 8, 2.0f).Nodes[2].Err, 2);    // no count left after fitting

  PanelRecord noRecord = polyline({{0.0f, 0.0f}});
  addNode(noRecord, 5.0f, 0.0f, NodeShape::Corrugation);
  computePanel(noRecord);
  EXPECT_EQ(noRecord.Nodes[2].Err, 2);
  EXPECT_FLOAT_EQ(noRecord.Nodes[2].S, 5.0f);
  EXPECT_EQ(SToRealS(noRecord, 2.0f), 0.0f);
}

TEST(CorrugationGeometry, ProfileTurnsWithTheChord)
{
  const PanelRecord panel = corrugated(1.0f, 6, 8, 0.0f, 10.0f);
  const CorrugationRecord& c = *panel.Nodes[2].Shape.Corr;
  EXPECT_NEAR(c.Points[2].Y, -0.2f, 1e-5);
  EXPECT_NEAR(c.Points[2].Z, 1.25f, 1e-5);
  EXPECT_NEAR(c.Points[2].S, 1.25f, 1e-5);
}

TEST(CorrugationGeometry, AbscissaPointsAndCutsOnTheProfile)
{
  const PanelRecord panel = corrugated(1.0f, 6, 8);
  float s = 0, y = 0, z = 0;
  // A point of a flange: its abscissa is its foot on the chord.
  ASSERT_TRUE(YZToS(panel, 1.5f, 0.2f, s, nullptr, Tol));
  EXPECT_NEAR(s, 1.5f, 1e-5);
  ASSERT_TRUE(SToYZ(panel, 1.5f, y, z, nullptr, Tol));
  EXPECT_NEAR(y, 1.5f, 1e-5);
  EXPECT_NEAR(z, 0.2f, 1e-5);
  ASSERT_TRUE(YZToS(panel, 10.0f, 0.0f, s, nullptr, Tol)); // the end node
  EXPECT_NEAR(s, 10.0f, 1e-5);
  EXPECT_FALSE(YZToS(panel, 1.5f, 0.0f, s, nullptr, Tol)); // on the chord, off the profile
  // The first profile segment that reaches the line.
  y = 2.0f;
  ASSERT_TRUE(PanelInterpole(panel, 1, ByY, y, z, Tol));
  EXPECT_NEAR(z, 0.0f, 1e-5);
  y = 1.5f;
  ASSERT_TRUE(PanelInterpole(panel, 1, ByY, y, z, Tol));
  EXPECT_NEAR(z, 0.2f, 1e-5);
}

TEST(CorrugationGeometry, SizedPointListsHoldTheBuiltProfile)
{
  // Each count with and without an initial flat: the list sized by the one
  // rule builds without error, where points 0 to Ncorr fell one short for an
  // even count with a flat.
  for (const std::int16_t ncorr : {1, 2, 3, 4, 5, 6, 7, 8}) {
    for (const float x0 : {0.0f, 1.0f}) {
      CorrugationRecord c{x0, 0.2f, 0.5f, 0.5f, 0.4f, ncorr, {}};
      SizeCorrugationPoints(c);
      ASSERT_EQ(c.Points.size(), std::size_t(ncorr) + 5);
      PanelRecord panel = polyline({{0.0f, 0.0f}});
      addNode(panel, 10.0f, 0.0f, NodeShape::Corrugation).Shape.Corr = c;
      computePanel(panel);
      EXPECT_EQ(panel.Nodes[2].Err, 0) << "Ncorr " << ncorr << ", x0 " << x0;
      const CorrugationRecord& built = *panel.Nodes[2].Shape.Corr;
      EXPECT_FLOAT_EQ(built.Points[std::size_t(built.Ncorr)].Y, 10.0f) << "the profile ends on the node";
    }
  }
}

TEST(CorrugationGeometry, SizingClearsOldPointsAndTakesANegativeCountAsNone)
{
  CorrugationRecord c;
  c.Ncorr = 2;
  c.Points.assign(3, CorrugationPoint{1.0f, 2.0f, 3.0f});
  SizeCorrugationPoints(c);
  ASSERT_EQ(c.Points.size(), 7u);
  EXPECT_EQ(c.Points[0], CorrugationPoint());
  c.Ncorr = -3;
  SizeCorrugationPoints(c);
  EXPECT_EQ(c.Points.size(), 5u);
}
