#include "SectionSketch.h"

#include "SM_GeomYZ.h"
#include "SM_Tech_SeaAndAirComp.h"

namespace
{
class SeaAndAirTest : public SectionSketch
{
protected:
  // The box (0, 0), (10, 0), (10, 5), (0, 5), one panel per side; extra
  // nodes split the sides where given.
  void box(std::vector<SM_Tech_Node*> leftSide = {}, std::vector<SM_Tech_Node*> rightSide = {})
  {
    std::tie(a, b, c, d) = corners(0, 0, 10, 5);
    bottom = panelThrough({a, b});
    rightSide.insert(rightSide.begin(), b);
    rightSide.push_back(c);
    panelThrough(rightSide);
    top = panelThrough({c, d});
    leftSide.insert(leftSide.begin(), d);
    leftSide.push_back(a);
    panelThrough(leftSide);
  }

  static std::vector<std::pair<double, double>> points(const std::vector<SM_Tech_Node*>& nodes)
  {
    std::vector<std::pair<double, double>> result;
    for (SM_Tech_Node* n : nodes)
      result.emplace_back(n->tie().point().Y(), n->tie().point().Z());
    return result;
  }

  SM_Tech_Node *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  SM_Tech_Panel *bottom = nullptr, *top = nullptr;
};

using Points = std::vector<std::pair<double, double>>;
} // namespace

TEST_F(SeaAndAirTest, WhatTheSeaIs)
{
  SM_Tech_SeaAndAirComp sea;
  EXPECT_TRUE(sea.isSeaAndAir());
  EXPECT_TRUE(sea.containsLiquid());
  EXPECT_FALSE(sea.containsBulk());
  EXPECT_FALSE(sea.containsBallast());
  EXPECT_EQ(sea.getArea(), SM_GeomYZ::Inf);
  EXPECT_FALSE(sea.isValid());
  EXPECT_TEXT(sea.addNode(node(0, 0)), "Invalid node added to SM_Tech_SeaAndAirComp");
  EXPECT_TEXT(sea.getCentroid(), "Cannot compute centroid for SM_Tech_SeaAndAirComp");
  EXPECT_TEXT(sea.getHighestPoint(0.1), "Cannot compute highest point for SM_Tech_SeaAndAirComp");
  dropSection();
  EXPECT_TEXT(sea.segmentList(), "Invalid section found in SM_Tech_SeaAndAirComp::segmentList");
}

TEST_F(SeaAndAirTest, WithoutCompartmentsTheSeaIsEverywhere)
{
  box();
  section->findSeaAndAir();
  SM_Tech_SeaAndAirComp* sea = section->seaAndAirComp();
  EXPECT_EQ(sea->getName(), "Sea");
  EXPECT_TRUE(sea->segmentList().empty());
  EXPECT_NE(section->ghostPanel(), nullptr);
  EXPECT_FALSE(section->hasGhostPanel());
  EXPECT_TRUE(sea->containsStrictly(SM_GeomYZ_Point(5, 2)));
  EXPECT_FALSE(sea->containsOnBoundary(SM_GeomYZ_Point(5, 0)));
  SM_Tech_Epp* plate = epp(bottom, a->tie().tiedPoint(), b->tie().tiedPoint());
  EXPECT_TRUE(sea->isOnLeftOfEpp(plate));
  EXPECT_TRUE(sea->isOnRightOfEpp(plate));
}

TEST_F(SeaAndAirTest, OuterContourOfABox)
{
  box();
  compartment({a, b, c, d, a});
  section->findSeaAndAir();
  SM_Tech_SeaAndAirComp* sea = section->seaAndAirComp();
  EXPECT_EQ(points(sea->getNodeList()), (Points{{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}));
  const auto& boundary = sea->segmentList();
  ASSERT_EQ(boundary.size(), 4u);
  EXPECT_EQ(boundary.front(), bottom->getWallList()[0]->segment());
  // Found once.
  section->findSeaAndAir();
  EXPECT_EQ(&section->seaAndAirComp()->segmentList(), &boundary);
  EXPECT_EQ(section->seaAndAirComp(), sea);

  // Inside the hull is not the sea; on the shell and outside it is.
  EXPECT_FALSE(sea->containsStrictly(SM_GeomYZ_Point(5, 2)));
  EXPECT_TRUE(sea->containsStrictly(SM_GeomYZ_Point(5, 0)));
  EXPECT_TRUE(sea->containsStrictly(SM_GeomYZ_Point(5, -1)));
  EXPECT_TRUE(sea->containsOnBoundary(SM_GeomYZ_Point(10, 2)));

  // Walking the bottom towards +Y the hull lies on the left, the sea on the right.
  SM_Tech_Epp* plate = epp(bottom, a->tie().tiedPoint(), b->tie().tiedPoint());
  EXPECT_FALSE(sea->isOnLeftOfEpp(plate));
  EXPECT_TRUE(sea->isOnRightOfEpp(plate));
}

TEST_F(SeaAndAirTest, WalkKeepsToTheOuterWalls)
{
  SM_Tech_Node* left = node(0, 2);
  SM_Tech_Node* right = node(10, 2);
  box({left}, {right});
  panelThrough({left, right});
  compartment({a, b, right, left, a}, "Lower");
  compartment({left, right, c, d, left}, "Upper");
  section->findSeaAndAir();
  EXPECT_EQ(points(section->seaAndAirComp()->getNodeList()),
            (Points{{0, 0}, {10, 0}, {10, 2}, {10, 5}, {0, 5}, {0, 2}, {0, 0}}));
}

TEST_F(SeaAndAirTest, HangingPlateIsLeftOut)
{
  SM_Tech_Node* joint = node(0, 3);
  SM_Tech_Node* end = node(-3, 1);
  SM_Tech_Node* bend = node(-2, 3);
  // Listed first, so that its free end would be met first.
  panelThrough({end, bend, joint});
  box({joint});
  compartment({a, b, c, d, joint, a});
  section->findSeaAndAir();
  EXPECT_EQ(points(section->seaAndAirComp()->getNodeList()),
            (Points{{0, 3}, {0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 3}}));
}

TEST_F(SeaAndAirTest, OpenCompartmentsAreClosedAndGhostWallsShared)
{
  // A U-shaped hull, open at the top, holding one compartment open at the top.
  std::tie(a, b, c, d) = corners(0, 0, 10, 5);
  panelThrough({d, a});
  panelThrough({a, b});
  panelThrough({b, c});
  SM_Tech_Compartment* hold = compartment({d, a, b, c}, "Hold");
  SM_Tech_Panel* emptyGhost = ghostPanel();
  section->findSeaAndAir();
  // The empty ghost panel was replaced by a new one holding the top.
  ASSERT_TRUE(section->hasGhostPanel());
  EXPECT_NE(section->ghostPanel(), emptyGhost);
  EXPECT_EQ(section->ghostPanel()->getWallList().size(), 1u);
  EXPECT_TRUE(hold->hasClosedNodeList());
  EXPECT_EQ(hold->getNodeList().size(), 5u);
  EXPECT_NEAR(hold->getArea(), 50.0, 1e-9);
  // The outer contour runs over the ghost wall too.
  EXPECT_EQ(points(section->seaAndAirComp()->getNodeList()),
            (Points{{0, 5}, {0, 0}, {10, 0}, {10, 5}, {0, 5}}));
}

TEST_F(SeaAndAirTest, StructureWithoutAClosedWalkIsInconsistent)
{
  std::tie(a, b, c, d) = corners(0, 0, 10, 5);
  panelThrough({d, a, b, c});
  compartment({a, b, c, a});
  SM_Tech_SeaAndAirComp sea;
  EXPECT_TEXT(sea.segmentList(), "Inconsistent boundary of Sea and Air compartment found in SM_Tech_SeaAndAirComp::segmentList");
  // The start node stays in the list.
  EXPECT_EQ(points(sea.getNodeList()), (Points{{0, 5}}));
}

TEST_F(SeaAndAirTest, BoundaryNodeMustBeVisibleFromOutside)
{
  // A single closed plate ring hidden inside a larger box, listed first: its
  // nodes cannot be seen from far outside, so the start is the box's corner.
  const auto [p, q, r, s] = corners(2, 1, 4, 3);
  panelThrough({p, q, r});
  panelThrough({r, s, p});
  box();
  compartment({a, b, c, d, a});
  section->findSeaAndAir();
  EXPECT_EQ(points(section->seaAndAirComp()->getNodeList()).front(), (std::pair<double, double>{0, 0}));
}
