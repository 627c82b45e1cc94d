// Walls and weld joints: checks, panel, neighbours, covered ranges, mirrors.

#include "TechSketch.h"

namespace
{
using WallTest = TechSketch;

TEST_F(WallTest, MissingNodesAndSegmentAreRefused)
{
  SM_Tech_Node* a = node(0, 0);
  SM_GeomYZ_LineSegment* seg = line(0, 0, 1, 0);
  // The constructor checks the nodes, so a wall missing one can only come from the default
  // constructor, whose accessors then throw.
  EXPECT_TEXT(SM_Tech_Wall(nullptr, a, SM_Tech::pos_Bottom, seg), "Invalid N1 in wall");
  EXPECT_TEXT(SM_Tech_Wall(a, nullptr, SM_Tech::pos_Bottom, seg), "Invalid N2 in wall");

  const SM_Tech_Wall empty;
  EXPECT_TEXT(empty.N1(), "Invalid N1 in wall");
  EXPECT_TEXT(empty.n2(), "Invalid N2 in wall");
  EXPECT_TEXT(empty.segment(), "Invalid segment in wall");
  SM_Tech_Wall target(a, a, SM_Tech::pos_Bottom, seg);
  // The source is checked before anything is copied, so a failed assignment leaves the target as
  // it was.
  EXPECT_TEXT(target = empty, "Invalid N1 in wall");
  EXPECT_EQ(target.getPositionCode(), SM_Tech::pos_Bottom); // unchanged

  const SM_Tech_Wall noSegment(a, a, SM_Tech::pos_Bottom, nullptr); // the segment is not checked here
  // The missing segment shows up only once an operation needs it.
  EXPECT_TEXT(noSegment.mirrorByY(0.0), "Invalid segment in wall");
}

TEST_F(WallTest, CopiesCarryEveryFieldButTheId)
{
  SM_Tech_Wall* w = wall(node(0, 0), node(1, 0), SM_Tech::pos_InnerBottom);
  const SM_Tech_Wall copy(*w);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.n1(), w->n1());
  EXPECT_EQ(copy.n2(), w->n2());
  EXPECT_EQ(copy.segment(), w->segment());
  EXPECT_EQ(copy.getPositionCode(), SM_Tech::pos_InnerBottom);
}

TEST_F(WallTest, PanelIsTheOneListingTheWall)
{
  SM_Tech_Wall* w = wall(node(0, 0), node(1, 0));
  SM_Tech_Wall* loose = wall(node(0, 1), node(1, 1));
  SM_Tech_Panel* p = panel({w});
  // This first lookup also stores the panel in the wall, which keeps it valid after the section is
  // dropped below. The loose wall found none and has to search again.
  EXPECT_EQ(w->panel(), p);
  EXPECT_TRUE(w->isValid());
  EXPECT_TEXT(loose->panel(), "An object not belonging to any panel has been found in SM_Tech_Wall::panel");
  EXPECT_FALSE(loose->isValid());
  dropSection();
  EXPECT_TEXT(loose->panel(), "Invalid section found in SM_Tech_Wall::panel");
  EXPECT_TRUE(w->isValid()); // cached
}

TEST_F(WallTest, LinkedWallsShareAnEnd)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  SM_Tech_Wall* first = wall(a, b);
  // The shared node is the end of one wall and the start of the other; the direction of the walls
  // does not matter.
  EXPECT_TRUE(first->isLinkedTo(*wall(b, node(1, 1))));
  EXPECT_FALSE(first->isLinkedTo(*wall(node(3, 0), node(4, 0))));
}

TEST_F(WallTest, SlopingMeansNeitherHorizontalNorVerticalWithinTheAngle)
{
  struct Case
  {
    // The angle is in radians. A rise of 0.05 over 1 gives 0.050, inside 0.1; 45 degrees is 0.785,
    // outside 0.1 but inside 0.8.
    double y2, z2, angle;
    bool sloping;
  } cases[] = {
      {1, 0, 0.1, false},   // horizontal
      {0, 1, 0.1, false},   // vertical
      {1, 1, 0.1, true},    // 45 degrees
      {1, 1, 0.8, false},   // within 0.8 rad of horizontal
      {1, 0.05, 0.1, false} // 2.9 degrees
  };
  for (const Case& c : cases)
    EXPECT_EQ(wall(node(0, 0), node(c.y2, c.z2))->isSlopingMoreThan(c.angle), c.sloping) << c.y2 << "," << c.z2 << " " << c.angle;
  EXPECT_FALSE(arcWall(node(1, 0), node(0, 1), 1.0, true)->isSlopingMoreThan(0.1)); // only straight walls slope
}

TEST_F(WallTest, NearestNodesOnTheWallAroundANode)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(4, 0);
  SM_Tech_Node* m1 = node(1, 0);
  SM_Tech_Node* m3 = node(3, 0);
  // Made after m3 although it lies before it, so the neighbours must come from the position along
  // the wall and not from the order of creation.
  SM_Tech_Node* m2 = node(2, 0);
  SM_Tech_Wall* bottom = wall(a, b);
  panel({bottom});
  panelThrough({m1, node(1, 1)});
  panelThrough({m3, node(3, 1)});
  panelThrough({m2, node(2, 1)});
  section->nodeList();

  using Pair = std::pair<SM_Tech_Node*, SM_Tech_Node*>;
  // A null on one side means that the wall ends at the given node.
  EXPECT_EQ(bottom->nearestNodesTo(a), Pair(nullptr, m1));
  EXPECT_EQ(bottom->nearestNodesTo(m2), Pair(m1, m3));
  EXPECT_EQ(bottom->nearestNodesTo(b), Pair(m3, nullptr));
  EXPECT_TEXT(bottom->nearestNodesTo(node(2, 1)), "Undetermined nodes in SM_Tech_Wall::nearestNodesTo (node not contained)");
}

TEST_F(WallTest, CoveredPartOfARange)
{
  // The second wall of the panel runs from s = 1 to s = 4.
  SM_Tech_Node* b = node(1, 0);
  SM_Tech_Wall* second = wall(b, node(1, 3));
  panel({wall(node(0, 0), b), second});
  struct Case
  {
    // The range may come reversed: 5 to 2 is read as 2 to 5 and cut at the wall's end to [2, 4].
    // Touching at s = 4 still counts and gives a range of no length, whereas 6 to 8 throws.
    double a, b, from, to;
  } cases[] = {{5, 2, 2, 4}, {4, 8, 4, 4}, {0, 2, 1, 2}, {1.5, 2.5, 1.5, 2.5}};
  for (const Case& c : cases) {
    const auto covered = second->coveredS(c.a, c.b);
    EXPECT_NEAR(covered.first, c.from, 1e-12) << c.a << "," << c.b;
    EXPECT_NEAR(covered.second, c.to, 1e-12) << c.a << "," << c.b;
  }
  EXPECT_TEXT(second->coveredS(6, 8), "Non-overlapping wall found in SM_Tech_Wall::coveredS");
}

TEST_F(WallTest, MirrorOfAWall)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(3, 1);
  SM_Tech_Wall* w = wall(a, b, SM_Tech::pos_Bottom);
  SM_Tech_Wall* image = w->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->Id(), 0u);
  EXPECT_EQ(image->n1(), a); // on the line: the node itself
  EXPECT_POINT(image->N2().tie().point(), -3, 1, 1e-12);
  EXPECT_EQ(image->getPositionCode(), SM_Tech::pos_Bottom);
  // The image gets a segment of its own, so the two walls share no geometry object.
  EXPECT_POINT(image->segment()->P2(), -3, 1, 1e-12);
  EXPECT_NE(image->segment(), w->segment());

  // A straight wall on the line has no image; an arc with both ends on it has.
  const std::size_t walls = SM::WallSet().size();
  // An end 0.00005 off the line still counts as on it. The set grows by one for the source wall
  // alone.
  EXPECT_EQ(wall(node(0, 0), node(0.00005, 2))->mirrorByY(0.0), nullptr);
  EXPECT_EQ(SM::WallSet().size(), walls + 1);
  SM_Tech_Wall* halfCircle = arcWall(node(0, 0), node(0, 2), 1.0, true);
  // The half circle of radius 1 bulges to y = 1 at mid-length, so having both ends on the line
  // does not make it its own mirror image.
  EXPECT_POINT(halfCircle->segment()->pointAtS(0.5), 1, 1, 1e-9);
  SM_Tech_Wall* arcImage = halfCircle->mirrorByY(0.0);
  ASSERT_NE(arcImage, nullptr);
  EXPECT_POINT(arcImage->segment()->pointAtS(0.5), -1, 1, 1e-9); // the bulge goes to the other side
}

TEST_F(WallTest, WeldJointMirror)
{
  SM_Tech_WeldJoint* onLine = joint(0.00009, 1);
  // Within the tolerance the joint is its own mirror, so a caller may get back the object it asked
  // and must not take it for a new one.
  EXPECT_EQ(onLine->mirrorByY(0.0), onLine);

  SM_Tech_WeldJoint* side = joint(2, 1);
  SM_Tech_WeldJoint* image = side->mirrorByY(0.0);
  EXPECT_POINT(image->tie().point(), -2, 1, 1e-12);
  EXPECT_NE(image->Id(), 0u);
  // No existing joint is looked for: each mirror is a new joint.
  EXPECT_NE(side->mirrorByY(0.0), image);

  SM_Tech_WeldJoint copy(*side);
  EXPECT_EQ(copy.Id(), 0u);
  // The copy refers to the same tied point as the source; only the id is not taken over.
  EXPECT_EQ(copy.tie().tiedPoint(), side->tie().tiedPoint());
}
} // namespace
