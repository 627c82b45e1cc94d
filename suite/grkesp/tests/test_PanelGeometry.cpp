// Nodes, abscissae and the searches along a panel.

#include "DrawingRecords.h"
#include "GeometryFixtures.h"

#include <gtest/gtest.h>

using namespace GrKesp;

namespace {
// A bottom, a bilge arc of radius 2 and a side: (0,0) - (10,0) - arc - (12,2) - (12,10).
PanelRecord bilgePanel()
{
  PanelRecord panel = polyline({{0.0f, 0.0f}, {10.0f, 0.0f}});
  addNode(panel, 12.0f, 2.0f, NodeShape::Arc, 2.0f);
  addNode(panel, 12.0f, 10.0f);
  computePanel(panel);
  return panel;
}
} // namespace

TEST(PanelGeometry, AbscissaGrowsByTheLengthOfEachPiece)
{
  const PanelRecord panel = bilgePanel();
  EXPECT_FLOAT_EQ(panel.Nodes[1].S, 0.0f);
  EXPECT_EQ(panel.Nodes[1].Shape.Cur, NodeShape::FirstNode);
  EXPECT_FLOAT_EQ(panel.Nodes[2].S, 10.0f);
  EXPECT_NEAR(panel.Nodes[3].S, 10.0f + Pi, 1e-4);
  EXPECT_NEAR(panel.Nodes[4].S, 18.0f + Pi, 1e-4);
  // The arc's centre lies inside the bilge.
  EXPECT_NEAR(panel.Nodes[3].Shape.cY, 10.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[3].Shape.cZ, 2.0f, 1e-5);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(panel.Nodes[std::size_t(k)].Err, 0) << k;
}

TEST(PanelGeometry, PointsAndAbscissaeConvertBothWays)
{
  const PanelRecord panel = bilgePanel();
  const float r = 2.0f;
  struct Case
  {
    float s, y, z;
    std::int16_t piece;
  };
  const float diagonal = 10.0f + r * std::sin(Pi / 4);
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, 2},
      {4.0f, 4.0f, 0.0f, 2},
      {10.0f + Pi / 2, diagonal, 2.0f - r * std::cos(Pi / 4), 3},
      {15.0f + Pi, 12.0f, 7.0f, 4},
      {18.0f + Pi, 12.0f, 10.0f, 4},
  };
  for (const Case& c : cases) {
    float y = -1, z = -1;
    std::int16_t piece = -1;
    ASSERT_TRUE(SToYZ(panel, c.s, y, z, &piece, Tol)) << c.s;
    EXPECT_NEAR(y, c.y, 1e-4) << c.s;
    EXPECT_NEAR(z, c.z, 1e-4) << c.s;
    EXPECT_EQ(piece, c.piece) << c.s;
    float s = -1;
    piece = 0;
    ASSERT_TRUE(YZToS(panel, c.y, c.z, s, &piece, Tol)) << c.s;
    EXPECT_NEAR(s, c.s, 1e-4);
    EXPECT_EQ(piece, c.piece) << c.s;
  }
}

TEST(PanelGeometry, AbscissaBeyondTheEnd)
{
  const PanelRecord panel = bilgePanel();
  const float end = panel.Nodes[4].S;
  float y = -1, z = -1;
  EXPECT_TRUE(SToYZ(panel, end + 0.0005f, y, z, nullptr, Tol));
  EXPECT_NEAR(y, 12.0f, 1e-4);
  EXPECT_NEAR(z, 10.0f, 1e-3);
  EXPECT_FALSE(SToYZ(panel, end + 0.01f, y, z, nullptr, Tol));
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(z, 0.0f);
  float s = -1;
  EXPECT_FALSE(YZToS(panel, 5.0f, 1.0f, s, nullptr, Tol)); // off the panel
  EXPECT_EQ(s, 0.0f);
}

TEST(PanelGeometry, APanelOfOneNodeHasNoLength)
{
  PanelRecord panel = polyline({{1.0f, 1.0f}});
  panel.Nodes[1].Shape.Cur = NodeShape::Straight;
  panel.Nodes[1].S = 5.0f;
  computePanel(panel);
  EXPECT_EQ(panel.Nodes[1].Shape.Cur, NodeShape::FirstNode);
  EXPECT_EQ(panel.Nodes[1].S, 0.0f);
  float s = 0, y = 0, z = 0;
  EXPECT_FALSE(YZToS(panel, 1.0f, 1.0f, s, nullptr, Tol));
  EXPECT_FALSE(SToYZ(panel, 0.0f, y, z, nullptr, Tol));
  EXPECT_EQ(SToRealS(panel, 0.0f), 0.0f);
}

TEST(PanelGeometry, APointOnTwoPiecesTakesThePieceAskedFor)
{
  // The panel goes out along Z = 0 and comes back over itself.
  PanelRecord panel = polyline({{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 1.0f}, {4.0f, 0.0f}, {0.0f, 0.0f}});
  computePanel(panel);
  float s = 0;
  std::int16_t piece = 0;
  ASSERT_TRUE(YZToS(panel, 2.0f, 0.0f, s, &piece, Tol));
  EXPECT_FLOAT_EQ(s, 2.0f);
  EXPECT_EQ(piece, 2);
  piece = 5;
  ASSERT_TRUE(YZToS(panel, 2.0f, 0.0f, s, &piece, Tol));
  EXPECT_FLOAT_EQ(s, 8.0f);
  EXPECT_EQ(piece, 5);
  // Each node gets the abscissa of its own piece.
  GrKesp::PanelList panels{PanelRecord{}, panel};
  ComputeSNodes(panels, 1, Tol);
  EXPECT_FLOAT_EQ(panels[1].Nodes[2].S, 4.0f);
  EXPECT_FLOAT_EQ(panels[1].Nodes[4].S, 6.0f);
}

TEST(PanelGeometry, PointFromYTakesTheCutNearerThePanelStart)
{
  // A trough: down from (0,5) to (2,0), along to (8,0), up to (10,5).
  PanelRecord panel = polyline({{0.0f, 5.0f}, {2.0f, 0.0f}, {8.0f, 0.0f}, {10.0f, 5.0f}});
  computePanel(panel);
  float s = 0, y = 0, z = 0;
  // From Y = 5 on the floor, 4 further in Y: Y = 9 (rising side) or Y = 1 (falling side, before the start point).
  ASSERT_TRUE(ComputePointFromYZ(panel, 5.0f, 0.0f, 4.0f, ByY, s, y, z, nullptr, Tol));
  EXPECT_NEAR(y, 9.0f, 1e-5);
  EXPECT_NEAR(z, 2.5f, 1e-5);
  // From the start, a width of -1 or 1 in Y: Y = 1 on the first piece comes first.
  ASSERT_TRUE(ComputePointFromYZ(panel, 0.0f, 5.0f, 1.0f, ByY, s, y, z, nullptr, Tol));
  EXPECT_NEAR(y, 1.0f, 1e-5);
  EXPECT_NEAR(z, 2.5f, 1e-5);
  // By Z down 5 from the start: the floor at its first point.
  ASSERT_TRUE(ComputePointFromYZ(panel, 0.0f, 5.0f, 5.0f, ByZ, s, y, z, nullptr, Tol));
  EXPECT_NEAR(y, 2.0f, 1e-5);
  EXPECT_NEAR(z, 0.0f, 1e-5);
  // Beyond the panel's reach in Y.
  EXPECT_FALSE(ComputePointFromYZ(panel, 0.0f, 5.0f, 12.0f, ByY, s, y, z, nullptr, Tol));
  EXPECT_FALSE(ComputePointFromYZ(panel, 0.0f, 5.0f, 1.0f, ByS3, s, y, z, nullptr, Tol));
}

TEST(PanelGeometry, DirectionAndTangent)
{
  const PanelRecord panel = bilgePanel();
  std::int16_t direction = 7;
  ComputePanelDirection(panel, 0.0f, 0.0f, 0.0f, ByY, direction, Tol);
  EXPECT_EQ(direction, 1);
  // Along the side Y no longer changes; Z grows.
  ComputePanelDirection(panel, 15.0f + Pi, 12.0f, 7.0f, ByZ, direction, Tol);
  EXPECT_EQ(direction, 1);
  ComputePanelDirection(panel, 15.0f + Pi, 12.0f, 7.0f, ByY, direction, Tol);
  EXPECT_EQ(direction, 0); // Y stays 12 up to the end
  ComputePanelDirection(panel, 15.0f + Pi, 12.0f, 7.0f, ByS, direction, Tol);
  EXPECT_EQ(direction, 1);
  ComputePanelDirection(panel, panel.Nodes[4].S, 12.0f, 10.0f, ByZ, direction, Tol);
  EXPECT_EQ(direction, 0); // nothing after the end

  float uy = 9, uz = 9;
  ASSERT_TRUE(UnitVector(panel, panel.Nodes[2], 1, uy, uz, 0.0f));
  EXPECT_NEAR(uy, 1.0f, 1e-3);
  EXPECT_NEAR(uz, 0.0f, 1e-2);
  // At the very end the forward point is off the panel: the backward one, reversed.
  ASSERT_TRUE(UnitVector(panel, panel.Nodes[4], 1, uy, uz, 2.0f));
  EXPECT_NEAR(uy, 0.0f, 1e-3);
  EXPECT_NEAR(uz, 2.0f, 1e-2);
  // Neither 0.01 ahead nor 0.01 behind lies on a panel this short.
  PanelRecord dot = polyline({{0.0f, 0.0f}, {0.001f, 0.0f}});
  computePanel(dot);
  EXPECT_FALSE(UnitVector(dot, 0.0f, 0.0f, 0.5f, 1, uy, uz, 1.0f));
  EXPECT_EQ(uy, 0.0f);
}

TEST(PanelGeometry, TangentCircleMovesItsEndsToTheTangentPoints)
{
  // A corner at the origin rounded with radius 1 between (0,5) and (5,0).
  PanelRecord panel = polyline({{0.0f, 5.0f}, {0.0f, 0.0f}});
  NodeRecord& round = addNode(panel, 0.0f, 0.0f, NodeShape::TangentCircle, 1.0f);
  round.Inter = 1; // the ends of a tangent circle are never intersection nodes
  addNode(panel, 5.0f, 0.0f);
  computePanel(panel);
  EXPECT_EQ(panel.Nodes[3].Inter, 0);
  EXPECT_NEAR(panel.Nodes[2].y, 0.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[2].z, 1.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[3].y, 1.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[3].z, 0.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[3].Shape.cY, 1.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[3].Shape.cZ, 1.0f, 1e-5);
  // The abscissa of node 2 is that of its point before it moved.
  EXPECT_NEAR(panel.Nodes[3].S, 5.0f + Pi / 2, 1e-4);
  // A second computation measures the moved point.
  computePanel(panel);
  EXPECT_NEAR(panel.Nodes[3].S, 4.0f + Pi / 2, 1e-4);
  EXPECT_NEAR(panel.Nodes[4].S, 8.0f + Pi / 2, 1e-4);
}

TEST(PanelGeometry, TangentCircleAtThePanelEndsUsesTheMirroredCorner)
{
  PanelRecord panel = polyline({{0.0f, 5.0f}});
  NodeRecord& round = addNode(panel, 5.0f, 0.0f, NodeShape::TangentCircle, 1.0f);
  round.Shape.yT = 0.0f;
  round.Shape.zT = 0.0f;
  computePanel(panel);
  EXPECT_EQ(panel.Nodes[2].Err, 0);
  EXPECT_NEAR(panel.Nodes[1].z, 1.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[2].y, 1.0f, 1e-5);
  EXPECT_NEAR(panel.Nodes[2].S, Pi / 2, 1e-4);
}

TEST(PanelGeometry, BadArcsAreBadShapes)
{
  PanelRecord panel = polyline({{0.0f, 0.0f}});
  addNode(panel, 10.0f, 0.0f, NodeShape::Arc, 2.0f); // radius below half the chord
  NodeRecord& flat = addNode(panel, 10.0f, 0.0f, NodeShape::TangentCircle, 1.0f);
  flat.Shape.yT = 20.0f; // in line with its neighbours
  computePanel(panel);
  EXPECT_EQ(panel.Nodes[2].Err, 2);
  EXPECT_EQ(panel.Nodes[3].Err, 2);
}

TEST(PanelGeometry, IntersectionNodesFindTheirCuts)
{
  GrKesp::PanelList panels(3);
  panels[1] = polyline({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}});
  PanelRecord& girder = panels[2] = polyline({{4.0f, 5.0f}, {4.0f, 20.0f}, {7.0f, 8.0f}, {0.0f, 0.0f}});
  girder.Nodes[1].Inter = 1; // at Y = 4 on panel 1
  girder.Nodes[1].Ipan = 1;
  girder.Nodes[1].Inod = 2; // looked for from piece 2 (no cut there), found on piece 1
  girder.Nodes[2].Inter = 2; // at Z = 20: nowhere on panel 1
  girder.Nodes[2].Ipan = 1;
  girder.Nodes[2].Inod = 1;
  girder.Nodes[3].Inter = 2; // at Z = 8 on the side
  girder.Nodes[3].Ipan = 1;
  girder.Nodes[3].Inod = 1;
  girder.Nodes[4].Inter = 3; // a copy of the end of panel 1
  girder.Nodes[4].Ipan = 1;
  girder.Nodes[4].Inod = 3;
  panels[1].Nodes[3].Knuc = SuiteTrue;
  computeAll(panels);
  const PanelRecord& g = panels[2];
  EXPECT_EQ(g.Nodes[1].Err, 0);
  EXPECT_FLOAT_EQ(g.Nodes[1].z, 0.0f);
  EXPECT_EQ(g.Nodes[1].Inod, 1);
  EXPECT_EQ(g.Nodes[2].Err, 1);
  EXPECT_FLOAT_EQ(g.Nodes[2].y, 4.0f); // keeps its point
  EXPECT_EQ(g.Nodes[3].Err, 0);
  EXPECT_FLOAT_EQ(g.Nodes[3].y, 10.0f);
  EXPECT_EQ(g.Nodes[3].Inod, 2);
  EXPECT_FLOAT_EQ(g.Nodes[4].y, 10.0f);
  EXPECT_FLOAT_EQ(g.Nodes[4].z, 10.0f);
  EXPECT_EQ(g.Nodes[4].Knuc, SuiteTrue);
  // Copies have no absolute number.
  EXPECT_EQ(g.Nodes[4].Absn, 0);
  EXPECT_EQ(g.Nodes[3].Absn, 6);
  EXPECT_EQ(Absnode(panels, 2, 2, 3), 6);
  EXPECT_EQ(Absnode(panels, 2, 2, 4), 0);
  EXPECT_EQ(Absnode(panels, 2, 3, 1), 0);
  std::int16_t p = 0, n = 0;
  ASSERT_TRUE(RelNode(panels, 2, 5, p, n));
  EXPECT_EQ(p, 2);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(RelNode(panels, 2, 7, p, n));
  ASSERT_TRUE(RelNodeExt(panels, 2, 3, 2, n));
  EXPECT_EQ(n, 4);
  EXPECT_FALSE(RelNodeExt(panels, 2, 3, 0, n));
  EXPECT_EQ(n, 0);
}

TEST(PanelGeometry, ReferencesToMissingPanelsOrNodesAreNotFollowed)
{
  GrKesp::PanelList panels(2);
  panels[1] = polyline({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}});
  panels[1].Nodes[2].Inter = 3;
  panels[1].Nodes[2].Ipan = 1;
  panels[1].Nodes[2].Inod = 9;
  panels[1].Nodes[3].Inter = 1;
  panels[1].Nodes[3].Ipan = 4;
  computeAll(panels);
  EXPECT_EQ(panels[1].Nodes[2].Err, 1);
  EXPECT_FLOAT_EQ(panels[1].Nodes[2].y, 1.0f);
  EXPECT_EQ(panels[1].Nodes[3].Err, 1);
}

TEST(PanelGeometry, PieceCutsOfEachShape)
{
  const PanelRecord panel = bilgePanel();
  float y = 5.0f, z = 99.0f;
  EXPECT_TRUE(PanelInterpole(panel, 1, ByY, y, z, Tol));
  EXPECT_FLOAT_EQ(z, 0.0f);
  y = 99.0f;
  z = 1.0f;
  ASSERT_TRUE(PanelInterpole(panel, 2, ByZ, y, z, Tol)); // on the arc
  EXPECT_NEAR(y, 10.0f + std::sqrt(3.0f), 1e-4);
  y = 11.0f;
  EXPECT_FALSE(PanelInterpole(panel, 3, ByY, y, z, Tol));
  EXPECT_FALSE(PanelInterpole(panel, 4, ByY, y, z, Tol)); // no piece after the last node
  EXPECT_FALSE(PanelInterpole(panel, 0, ByY, y, z, Tol));
}

TEST(PanelGeometry, YZtoNodeFindsNodesThenPoints)
{
  const PanelRecord panel = bilgePanel();
  std::int16_t node = 0;
  EXPECT_TRUE(YZtoNode(panel, 10.0f, 0.0005f, node, Tol));
  EXPECT_EQ(node, 2);
  EXPECT_TRUE(YZtoNode(panel, 12.0f, 5.0f, node, Tol));
  EXPECT_EQ(node, 4); // not a node: the piece that holds it
  EXPECT_FALSE(YZtoNode(panel, 3.0f, 3.0f, node, Tol));
  EXPECT_EQ(node, 0);
}

TEST(PanelGeometry, QuickComputeColoursNodesByPositionCode)
{
  SectionRecord section;
  SuiteList::resize(section.NPanels, section.Panels, 1);
  section.Panels[1] = polyline({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}});
  const std::int32_t codes[] = {0, -4, -3, -2, 5};
  for (int k = 1; k <= 4; ++k) {
    section.Panels[1].Nodes[std::size_t(k)].PCod = codes[k];
    section.Panels[1].Nodes[std::size_t(k)].Mark = 3.0f;
  }
  ViewOptions view;
  view.Colors.Color.resize(28);
  for (std::uint32_t c = 0; c < 28; ++c)
    view.Colors.Color[c] = 100 + c;
  GrKesp::QuickCompute(section, view);
  const PanelRecord& p = section.Panels[1];
  EXPECT_EQ(p.Nodes[1].Absn, 1);
  EXPECT_FLOAT_EQ(p.Nodes[4].S, 3.0f);
  EXPECT_EQ(p.Nodes[1].CodeColour, 100);
  EXPECT_EQ(p.Nodes[2].CodeColour, 113);
  EXPECT_EQ(p.Nodes[3].CodeColour, 111);
  EXPECT_EQ(p.Nodes[4].CodeColour, 106);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(p.Nodes[std::size_t(k)].Colour, 103);
    EXPECT_EQ(p.Nodes[std::size_t(k)].Mark, 0.0f);
  }
}
