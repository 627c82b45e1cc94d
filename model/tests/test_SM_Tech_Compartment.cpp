#include "SectionSketch.h"

#include "SM_Tech_CompartmentResults.h"

namespace
{
class CompartmentTest : public SectionSketch
{
protected:
  // The square of side 2 at the origin, each side a panel of its own.
  void square()
  {
    std::tie(a, b, c, d) = corners(0, 0, 2, 2);
    bottom = panelThrough({a, b});
    right = panelThrough({b, c});
    top = panelThrough({c, d});
    left = panelThrough({d, a});
  }

  SM_Tech_Node *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  SM_Tech_Panel *bottom = nullptr, *right = nullptr, *top = nullptr, *left = nullptr;
};

void expectContour(const SM_Tech_Compartment::SegmentList& boundary, const std::vector<std::pair<double, double>>& expected)
{
  ASSERT_EQ(boundary.size(), expected.size());
  std::size_t k = 0;
  for (SM_GeomYZ_Segment* segment : boundary) {
    EXPECT_POINT(segment->P1(), expected[k].first, expected[k].second, 1e-9);
    const auto& next = expected[(k + 1) % expected.size()];
    EXPECT_POINT(segment->P2(), next.first, next.second, 1e-9);
    ++k;
  }
}
} // namespace

TEST_F(CompartmentTest, NewCompartmentDefaults)
{
  SM_Tech_Compartment fresh;
  EXPECT_EQ(fresh.getName(), "");
  EXPECT_TRUE(fresh.getNodeList().empty());
  EXPECT_EQ(fresh.myType, 0);
  EXPECT_EQ(fresh.myLoadType, 0);
  EXPECT_FALSE(fresh.myUseCalcYZ);
  EXPECT_FALSE(fresh.isSeaAndAir());
  EXPECT_TEXT(fresh.results(), "No results found in SM_Tech_Compartment::results");
  EXPECT_TEXT(fresh.firstNodeOfList(), "Empty node list found in SM_Tech_Compartment::firstNodeOfList");
  EXPECT_TEXT(fresh.lastNodeOfList(), "Empty node list found in SM_Tech_Compartment::lastNodeOfList");
  EXPECT_TEXT(fresh.hasClosedNodeList(), "Empty node list found in SM_Tech_Compartment::firstNodeOfList");
  fresh.addNode(nullptr);
  EXPECT_TRUE(fresh.getNodeList().empty());
}

TEST_F(CompartmentTest, ContentsFollowTheLoadType)
{
  struct Row
  {
    int loadType;
    bool liquid, bulk, ballast;
  };
  const Row rows[] = {
      {0, false, false, false}, {1, true, false, true}, {2, true, false, false}, {3, true, false, false},
      {4, false, true, false},  {5, false, true, true}, {6, false, false, false},
  };
  for (const Row& row : rows) {
    SM_Tech_Compartment c;
    c.myLoadType = row.loadType;
    EXPECT_EQ(c.containsLiquid(), row.liquid) << row.loadType;
    EXPECT_EQ(c.containsBulk(), row.bulk) << row.loadType;
    EXPECT_EQ(c.containsBallast(), row.ballast) << row.loadType;
  }
}

TEST_F(CompartmentTest, ValidWhenListedInTheSection)
{
  square();
  SM_Tech_Compartment* listed = compartment({a, b, c, d, a});
  EXPECT_TRUE(listed->isValid());
  SM_Tech_Compartment* unlisted = SM::createObj(SM_Tech_Compartment());
  // Neither listed nor the section's sea: the section has no sea yet.
  EXPECT_TEXT(unlisted->isValid(), "Undefined sea and air compartment found in SM_Tech_Section::seaAndAirComp");
  section->findSeaAndAir();
  EXPECT_FALSE(unlisted->isValid());
  dropSection();
  EXPECT_FALSE(listed->isValid());
}

TEST_F(CompartmentTest, CopyKeepsGeometryCachesAndStartsWithEmptyMaps)
{
  square();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  tank->myLoadType = 4;
  tank->myYg = 3.5;
  EXPECT_DOUBLE_EQ(tank->getArea(), 4.0);
  SM_Tech_Compartment copy(*tank);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.getName(), "Tank");
  EXPECT_EQ(copy.getNodeList(), tank->getNodeList());
  EXPECT_EQ(copy.segmentList(), tank->segmentList());
  EXPECT_DOUBLE_EQ(copy.myYg, 3.5);

  SM_Tech_Compartment* other = SM::createObj(SM_Tech_Compartment());
  const SM_Id id = other->Id();
  *other = *tank;
  EXPECT_EQ(other->Id(), id);
  EXPECT_EQ(other->getName(), "Tank");
  EXPECT_DOUBLE_EQ(other->getArea(), 4.0);
}

TEST_F(CompartmentTest, CopiesAndAssignmentsStartTheLoadCachesAfresh)
{
  square();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  ASSERT_DOUBLE_EQ(tank->getBreadthAtZ(1.0), 2.0);
  // Widen the square: the tank keeps the breadth it cached.
  b->tie().tiedPoint()->setY(3.0);
  c->tie().tiedPoint()->setY(3.0);
  EXPECT_DOUBLE_EQ(tank->getBreadthAtZ(1.0), 2.0);

  SM_Tech_Compartment copy(*tank);
  EXPECT_DOUBLE_EQ(copy.getBreadthAtZ(1.0), 3.0);
  SM_Tech_Compartment assigned;
  assigned = copy; // copy's cache now holds 3.0 at z = 1
  b->tie().tiedPoint()->setY(4.0);
  c->tie().tiedPoint()->setY(4.0);
  EXPECT_DOUBLE_EQ(assigned.getBreadthAtZ(1.0), 4.0);
  EXPECT_DOUBLE_EQ(copy.getBreadthAtZ(1.0), 3.0);

  // Assigning an object to itself changes nothing, its cache included.
  SM_Tech_Compartment& same = *tank;
  *tank = same;
  EXPECT_DOUBLE_EQ(tank->getBreadthAtZ(1.0), 2.0);
}

TEST_F(CompartmentTest, BoundaryFollowsTheWallsOfFourPanels)
{
  square();
  SM_Tech_Panel* ghost = ghostPanel();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  const auto& boundary = tank->segmentList();
  expectContour(boundary, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  auto it = boundary.begin();
  EXPECT_EQ(*it++, bottom->getWallList()[0]->segment());
  EXPECT_EQ(*it++, right->getWallList()[0]->segment());
  EXPECT_EQ(*it++, top->getWallList()[0]->segment());
  EXPECT_EQ(*it++, left->getWallList()[0]->segment());
  EXPECT_FALSE(section->hasGhostPanel());
  EXPECT_EQ(ghost, section->ghostPanel());
  // Built once.
  EXPECT_EQ(&tank->segmentList(), &boundary);
  EXPECT_NO_THROW(tank->checkConcatenation());
}

TEST_F(CompartmentTest, GapIsClosedByAGhostWallThatTheNeighbourReuses)
{
  // The square without its top side, and a second square above it.
  std::tie(a, b, c, d) = corners(0, 0, 2, 2);
  SM_Tech_Node* e = node(2, 4);
  SM_Tech_Node* f = node(0, 4);
  panelThrough({d, a, b});
  panelThrough({b, c});
  panelThrough({c, e, f});
  panelThrough({f, d});
  SM_Tech_Panel* ghost = ghostPanel();
  SM_Tech_Compartment* lower = compartment({a, b, c, d, a}, "Lower");
  SM_Tech_Compartment* upper = compartment({d, c, e, f, d}, "Upper");

  expectContour(lower->segmentList(), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  ASSERT_EQ(ghost->getWallList().size(), 1u);
  SM_Tech_Wall* gap = ghost->getWallList()[0];
  EXPECT_EQ(gap->n1(), c);
  EXPECT_EQ(gap->n2(), d);
  EXPECT_EQ(gap->getPositionCode(), SM_Tech::pos_Undefined);
  EXPECT_TRUE(section->hasGhostPanel());

  // The neighbour above crosses the same gap the other way and reuses the
  // ghost wall's segment.
  const std::size_t registered = SM::LineSegmentSet().size();
  expectContour(upper->segmentList(), {{0, 2}, {2, 2}, {2, 4}, {0, 4}});
  EXPECT_EQ(ghost->getWallList().size(), 1u);
  // At most the reversed copy that puts the ghost segment in the contour's
  // direction is new.
  EXPECT_LE(SM::LineSegmentSet().size(), registered + 1);
}

TEST_F(CompartmentTest, ShortestPanelBetweenTwoNodesWins)
{
  a = node(0, 0);
  b = node(2, 0);
  SM_Tech_Node* bend = node(1, 0.75);
  SM_Tech_Node* high = node(1, 3);
  SM_Tech_Panel* bent = panelThrough({a, bend, b});
  SM_Tech_Panel* straight = panelThrough({a, b});
  panelThrough({b, high, a});
  SM_Tech_Compartment* tank = compartment({a, b, high, a});
  const auto& boundary = tank->segmentList();
  EXPECT_EQ(boundary.front(), straight->getWallList()[0]->segment());
  EXPECT_EQ(boundary.size(), 3u);
  (void)bent;
}

TEST_F(CompartmentTest, OpenNodeListIsUnrecoverable)
{
  square();
  SM_Tech_Compartment* open = compartment({a, b, c}, "Open tank");
  EXPECT_TEXT(open->segmentList(), "The boundary of compartment Open tank is unrecoverably wrong (open or not a polygon)");
}

TEST_F(CompartmentTest, SingleNodeGivesNoBoundary)
{
  square();
  SM_Tech_Compartment* lone = compartment({a});
  EXPECT_TEXT(lone->segmentList(), "An empty segment list has been found in SM_Tech_Compartment::segmentList");
}

TEST_F(CompartmentTest, BoundaryNeedsASection)
{
  square();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  dropSection();
  EXPECT_TEXT(tank->segmentList(), "Invalid section found in SM_Tech_Compartment::segmentList");
}

TEST_F(CompartmentTest, GapWithoutGhostPanelThrows)
{
  a = node(0, 0);
  b = node(2, 0);
  c = node(2, 2);
  panelThrough({a, b});
  panelThrough({b, c});
  SM_Tech_Compartment* tank = compartment({a, b, c, a});
  EXPECT_TEXT(tank->segmentList(), "Undefined ghost panel found in SM_Tech_Section::ghostPanel");
}

// A node repeated in the list, as the mirror of a half compartment leaves
// it on the centre line, must not become a zero-length ghost wall.
TEST_F(CompartmentTest, RepeatedNodeMakesNoZeroLengthWall)
{
  square();
  SM_Tech_Panel* ghost = ghostPanel();
  SM_Tech_Compartment* tank = compartment({a, b, c, c, d, a});
  expectContour(tank->segmentList(), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_FALSE(section->hasGhostPanel());
  EXPECT_TRUE(ghost == section->ghostPanel());
  for (SM_GeomYZ_Segment* segment : tank->segmentList())
    EXPECT_GT(segment->length(), 1.0);
}

TEST_F(CompartmentTest, ContainmentOfTheSquare)
{
  square();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  EXPECT_TRUE(tank->containsStrictly(SM_GeomYZ_Point(1, 1)));
  EXPECT_FALSE(tank->containsStrictly(SM_GeomYZ_Point(3, 1)));
  EXPECT_TRUE(tank->containsOnBoundary(SM_GeomYZ_Point(2, 1)));
  EXPECT_FALSE(tank->containsOnBoundary(SM_GeomYZ_Point(1, 1)));
}

TEST_F(CompartmentTest, SideOfAPlatePanel)
{
  square();
  SM_Tech_Node* a2 = node(2, 0);
  SM_Tech_Node* b2 = node(0, 0);
  SM_Tech_Panel* reversed = panelThrough({a2, b2});
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  // On the bottom side, walking +Y, the square lies on the left.
  SM_Tech_Epp* forward = epp(bottom, a->tie().tiedPoint(), b->tie().tiedPoint());
  // Walking up the right side, the square is on the left too.
  SM_Tech_Epp* up = epp(right, b->tie().tiedPoint(), c->tie().tiedPoint());
  epp(top, c->tie().tiedPoint(), d->tie().tiedPoint());
  epp(left, d->tie().tiedPoint(), a->tie().tiedPoint());
  // The bottom walked from (2, 0) to (0, 0) by a panel running the other way.
  SM_Tech_Epp* backward = epp(reversed, a2->tie().tiedPoint(), b2->tie().tiedPoint());

  EXPECT_TRUE(tank->isOnLeftOfEpp(forward));
  EXPECT_FALSE(tank->isOnRightOfEpp(forward));
  EXPECT_TRUE(tank->isOnLeftOfEpp(up));
  EXPECT_FALSE(tank->isOnRightOfEpp(up));
  EXPECT_FALSE(tank->isOnLeftOfEpp(backward));
  EXPECT_TRUE(tank->isOnRightOfEpp(backward));
}

TEST_F(CompartmentTest, PlatePanelInsideOrAwayFromTheCompartment)
{
  SM_Tech_Node* p = node(0.5, 1);
  SM_Tech_Node* q = node(1.5, 1);
  SM_Tech_Panel* inside = panelThrough({p, q});
  SM_Tech_Node* r = node(5, 1);
  SM_Tech_Node* s = node(6, 1);
  SM_Tech_Panel* away = panelThrough({r, s});
  square();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  SM_Tech_Epp* through = epp(inside, p->tie().tiedPoint(), q->tie().tiedPoint());
  SM_Tech_Epp* far = epp(away, r->tie().tiedPoint(), s->tie().tiedPoint());
  EXPECT_TRUE(tank->isOnLeftOfEpp(through));
  EXPECT_TRUE(tank->isOnRightOfEpp(through));
  EXPECT_FALSE(tank->isOnLeftOfEpp(far));
  EXPECT_FALSE(tank->isOnRightOfEpp(far));
}

TEST_F(CompartmentTest, PlatePanelWithCoincidentEndsIsRefused)
{
  square();
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  SM_Tech_Epp* flat = epp(bottom, pt(1, 0), pt(1, 0));
  EXPECT_TEXT(tank->isOnLeftOfEpp(flat), "Invalid epp found in SM_Tech_Compartment::isOnLeftOfEpp (coincident points). Epp:" +
                                             std::to_string(flat->Id()) +
                                             " from (1.000000 ; 0.000000) to (1.000000 ; 0.000000)");
}

TEST_F(CompartmentTest, OpenHalfIsCompletedInPlace)
{
  std::tie(a, b, c, d) = corners(0, 0, 5, 3);
  plated({a, b, c, d});
  section->mirrorByY(0.0);
  SM_Tech_Compartment* half = compartment({a, b, c, d});
  EXPECT_EQ(half->mirrorByY(0.0), nullptr);
  const std::vector<std::pair<double, double>> expected = {{0, 0}, {5, 0}, {5, 3}, {0, 3}, {0, 3}, {-5, 3}, {-5, 0}, {0, 0}};
  ASSERT_EQ(half->getNodeList().size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_POINT(half->getNodeList()[k]->tie().point(), expected[k].first, expected[k].second, 1e-12);
  // The repeated centre-line node closes nothing: the whole box is bounded
  // by the walls alone, no ghost wall is needed.
  SM_Tech_Panel* ghost = ghostPanel();
  EXPECT_NEAR(half->getArea(), 30.0, 1e-9);
  EXPECT_FALSE(section->hasGhostPanel());
  EXPECT_EQ(section->ghostPanel(), ghost);
}

TEST_F(CompartmentTest, OpenHalfEndingAwayFromTheMirrorIsReversed)
{
  a = node(0, 0);
  b = node(5, 0);
  c = node(5, 3);
  plated({a, b, c});
  section->mirrorByY(0.0);
  SM_Tech_Compartment* half = compartment({c, b, a});
  EXPECT_EQ(half->mirrorByY(0.0), nullptr);
  const std::vector<std::pair<double, double>> expected = {{5, 3}, {5, 0}, {0, 0}, {0, 0}, {-5, 0}, {-5, 3}};
  ASSERT_EQ(half->getNodeList().size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_POINT(half->getNodeList()[k]->tie().point(), expected[k].first, expected[k].second, 1e-12);
}

TEST_F(CompartmentTest, ClosedCompartmentIsMirroredIntoACopy)
{
  std::tie(a, b, c, d) = corners(1, 0, 5, 3);
  plated({a, b, c, d});
  plated({d, a});
  section->mirrorByY(0.0);
  SM_Tech_Compartment* tank = compartment({a, b, c, d, a});
  tank->myYg = 4.0;
  tank->myZg = 1.5;
  tank->myMainDest = 1;
  tank->myLoadType = 1;
  tank->myLiquidDensity = 1.025;
  tank->myHighestPntR1 = SM_GeomYZ_Point(5, 3);
  tank->setResults(SM::createObj(SM_Tech_CompartmentResults()));
  tank->segmentList();

  SM_Tech_Compartment* mirrored = tank->mirrorByY(0.0);
  ASSERT_NE(mirrored, nullptr);
  EXPECT_NE(mirrored->Id(), 0u);
  EXPECT_EQ(mirrored->getName(), "Tank (Mirrored)");
  EXPECT_DOUBLE_EQ(mirrored->myYg, -4.0);
  EXPECT_DOUBLE_EQ(mirrored->myZg, 1.5);
  EXPECT_EQ(mirrored->myMainDest, 1);
  EXPECT_DOUBLE_EQ(mirrored->myLiquidDensity, 1.025);
  EXPECT_POINT(mirrored->myHighestPntR1, -5, 3, 1e-12);
  EXPECT_TEXT(mirrored->results(), "No results found in SM_Tech_Compartment::results");
  ASSERT_EQ(mirrored->getNodeList().size(), 5u);
  EXPECT_POINT(mirrored->getNodeList()[1]->tie().point(), -5, 0, 1e-12);
  EXPECT_NEAR(mirrored->getArea(), 12.0, 1e-9);

  // About Y = 1 a tank closed on a node of that line is its own image.
  SM_Tech_Compartment* onLine = compartment({a, a});
  onLine->myYg = 4.0;
  SM_Tech_Compartment* again = onLine->mirrorByY(1.0);
  ASSERT_NE(again, nullptr);
  EXPECT_DOUBLE_EQ(again->myYg, -2.0);
  EXPECT_EQ(again->getNodeList(), (std::vector<SM_Tech_Node*>{a, a}));
}

TEST_F(CompartmentTest, MirrorWithoutImageNodesThrows)
{
  a = node(1, 0);
  b = node(5, 0);
  c = node(5, 3);
  panelThrough({a, b, c, a});
  SM_Tech_Compartment* closed = compartment({a, b, c, a});
  EXPECT_TEXT(closed->mirrorByY(0.0), "Mirrored node not found in SM_Tech_Compartment::mirrorByY");
  SM_Tech_Node* o = node(0, 0);
  SM_Tech_Compartment* open = compartment({o, b, c});
  EXPECT_TEXT(open->mirrorByY(0.0), "Invalid mirror node found in SM_Tech_Compartment::mirrorByY");
  SM_Tech_Compartment* lone = compartment({o});
  EXPECT_TEXT(lone->mirrorByY(0.0), "Invalid node list found in SM_Tech_Compartment::isOpenOnYMirror");
}
