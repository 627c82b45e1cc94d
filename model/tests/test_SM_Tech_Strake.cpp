// Strakes: accessors, width and areas, covered walls, openings, inner bottom
// and the mirror image.

#include "PlatingSketch.h"

namespace
{
// A straight panel from (0, 0) to (6, 0), s being the Y coordinate, plated
// over its whole width (a strake's panel is looked for among panels that all
// have strakes).
class StrakeTest : public PlatingSketch
{
protected:
  void SetUp() override
  {
    PlatingSketch::SetUp();
    start = node(0, 0);
    middle = node(3, 0);
    flat = panelThrough({start, middle, node(6, 0)});
    strake(flat, {0, 0}, {6, 0});
  }
  SM_Tech_Node* start = nullptr;
  SM_Tech_Node* middle = nullptr;
  SM_Tech_Panel* flat = nullptr;
};

TEST_F(StrakeTest, UnsetReferencesAreRefused)
{
  const SM_Tech_Strake blank;
  EXPECT_TEXT(blank.WJ1(), "Invalid WJ1 in strake");
  EXPECT_TEXT(blank.WJ2(), "Invalid WJ2 in strake");
  EXPECT_TEXT(blank.material(), "Invalid material in strake");
  EXPECT_TEXT(blank.results(), "No results found in SM_Tech_Strake::results");
  SM_Tech_Strake s;
  s.setWJ1(joint(1, 0));
  EXPECT_TEXT(s.setWJ1(nullptr), "Invalid WJ1 in strake");
  EXPECT_TEXT(s.WJ1(), "Invalid WJ1 in strake"); // the null stays stored
  EXPECT_TEXT(s.setWJ2(nullptr), "Invalid WJ2 in strake");
  EXPECT_TEXT(s.setMaterial(nullptr), "Invalid material in strake");
  EXPECT_TEXT(s.area_Net(), "SM_Tech_Strake::area_Net not yet implemented");
  EXPECT_TEXT(s.holeArea_Net(), "SM_Tech_Strake::holeArea_Net not yet implemented");
}

TEST_F(StrakeTest, PanelIsFoundThroughTheSection)
{
  SM_Tech_Strake* s = strake(flat, {2, 0}, {3.5, 0});
  EXPECT_EQ(s->panel(), flat);
  EXPECT_TRUE(s->isValid());
  SM_Tech_Strake* stray = SM::createObj(SM_Tech_Strake());
  EXPECT_TEXT(stray->panel(), "An object not belonging to any panel has been found in SM_Tech_Strake::panel");
  EXPECT_FALSE(stray->isValid());
  const SM_Tech_Strake copy(*s);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.panel(), flat); // the cache is copied
  EXPECT_FALSE(copy.isValid());
  dropSection();
  EXPECT_TEXT(stray->panel(), "Invalid section found in SM_Tech_Strake::panel");
}

TEST_F(StrakeTest, WidthAndAreas)
{
  struct Case
  {
    double breadth, area, holeArea;
  } cases[] = {{0.0, 0.018, 0.0}, {0.5, 0.012, 0.006}};
  for (const Case& c : cases) {
    SM_Tech_Strake* s = strake(flat, {2, 0}, {3.5, 0}, 12.0);
    s->myHoleBreadth = c.breadth;
    EXPECT_NEAR(s->width(), 1.5, 1e-12);
    EXPECT_NEAR(s->area_Gross(), c.area, 1e-12) << c.breadth;
    EXPECT_NEAR(s->holeArea_Gross(), c.holeArea, 1e-12) << c.breadth;
  }
}

TEST_F(StrakeTest, PointsOnTheOpening)
{
  SM_Tech_Strake* s = strake(flat, {2, 0}, {3.5, 0});
  EXPECT_FALSE(s->isPointOnHole(SM_GeomYZ_Point(2.5, 0), false)); // no opening
  s->myHoleStart_s = 0.3;
  s->myHoleBreadth = 0.5;
  struct Case
  {
    double y;
    bool before, onHole;
  } cases[] = {{2.3, false, true}, {2.3, true, false}, {2.8, true, true},  {2.8, false, false},
               {2.5, true, true},  {2.5, false, true}, {2.9, false, false}, {2.1, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(s->isPointOnHole(SM_GeomYZ_Point(c.y, 0), c.before), c.onHole) << c.y << " " << c.before;
}

TEST_F(StrakeTest, WallsItCoversIncludeThoseItOnlyTouches)
{
  SM_Tech_Strake* first = strake(flat, {0, 0}, {3, 0});
  SM_Tech_Strake* across = strake(flat, {2, 0}, {4, 0});
  const auto& walls = flat->getWallList();
  EXPECT_EQ(first->wallList(), walls); // touches the second wall at its end
  EXPECT_EQ(across->wallList(), walls);
  using Pair = std::pair<double, double>;
  EXPECT_EQ(across->coveredS(walls[0]), Pair(2.0, 3.0));
  EXPECT_EQ(across->coveredS(walls[1]), Pair(3.0, 4.0));
  EXPECT_TEXT(across->coveredS(nullptr), "An invalid wall has been found in SM_Tech_Strake::coveredSegment");
}

TEST_F(StrakeTest, PlatePanelsItOverlapsIncludeThoseItOnlyTouches)
{
  const auto plating = epps(flat, {0, 2, 3.5, 6}, 2.5);
  SM_Tech_Epp* e0 = plating[0];
  SM_Tech_Epp* e1 = plating[1];
  SM_Tech_Epp* e2 = plating[2];
  SM_Tech_Strake* s = strake(flat, {2, 0}, {3.5, 0});
  EXPECT_EQ(s->eppList(), (std::vector<SM_Tech_Epp*>{e0, e1, e2}));
  EXPECT_EQ(s->eppAtPoint(SM_GeomYZ_Point(2, 0), false), e1);
  EXPECT_EQ(s->eppAtPoint(SM_GeomYZ_Point(2, 0), true), e0);
  EXPECT_EQ(s->eppAtPoint(SM_GeomYZ_Point(3, 0), true), e1);
  EXPECT_EQ(s->eppAtPoint(SM_GeomYZ_Point(3.5, 0), false), e2);
  EXPECT_EQ(s->eppAtPoint(SM_GeomYZ_Point(5, 0), false), e2);

  EXPECT_FALSE(s->overlapsDeckLoad());
  flat->addDeckLoad(SM_Tech_DeckLoad(4.5, 5.5, SM_Tech::deckLoadType_e(1), 30));
  EXPECT_TRUE(s->overlapsDeckLoad()); // through the plate panel it touches at its end
  EXPECT_FALSE(strake(flat, {0, 0}, {1, 0})->overlapsDeckLoad());

  SM_Tech_Panel* other = panelThrough({node(0, 4), node(6, 4)});
  epps(other, {0, 1}, 2.5);
  SM_Tech_Strake* bare = strake(other, {3, 4}, {6, 4});
  EXPECT_TEXT(bare->eppList(), "An empty epp list has been found in SM_Tech_Strake::eppList");
}

TEST_F(StrakeTest, InnerBottomOnItsOwnWallsOrAtAWeldJoint)
{
  SM_Tech_Node* hopper = node(8, 2);
  SM_Tech_Node* knuckle = node(6, 0);
  SM_Tech_Panel* slope = panelThrough({knuckle, hopper});
  SM_Tech_Strake* onSlope = strake(slope, {6, 0}, {8, 2});
  SM_Tech_Strake* onFlat = strake(flat, {0, 0}, {3, 0});
  strake(flat, {3, 0}, {6, 0});
  EXPECT_FALSE(onSlope->overlapsInnerBottom());
  EXPECT_FALSE(onFlat->overlapsInnerBottom());

  // The flat panel becomes inner bottom: the hopper strake's first joint is on it.
  for (SM_Tech_Wall* w : flat->getWallList())
    w->setPositionCode(SM_Tech::pos_InnerBottom);
  EXPECT_TRUE(onFlat->overlapsInnerBottom());
  EXPECT_TRUE(onSlope->overlapsInnerBottom());
}

TEST_F(StrakeTest, MirrorCopiesTheStrakeOntoTheOtherSide)
{
  SM_Tech_Strake* s = strake(flat, {0, 0}, {3, 0}, 14.0);
  s->myBendEfficiency = 90;
  s->myShearEfficiency = 70;
  s->myHoleStart_s = 0.4;
  s->myHoleBreadth = 0.6;
  s->wallList();
  SM_Tech_Strake* image = s->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->Id(), 0u);
  EXPECT_EQ(image->WJ1(), s->WJ1()); // the joint on the centre line is its own image
  EXPECT_POINT(image->WJ2()->tie().point(), -3, 0, 1e-12);
  EXPECT_EQ(image->material(), s->material());
  EXPECT_EQ(image->myt_Gross, 14.0);
  EXPECT_EQ(image->myBendEfficiency, 90u);
  EXPECT_EQ(image->myShearEfficiency, 70u);
  EXPECT_EQ(image->myHoleStart_s, 0.4);
  EXPECT_EQ(image->myHoleBreadth, 0.6);
  EXPECT_THROW(image->results(), TextException);
}

TEST_F(StrakeTest, StrakeOnTheCentreLineHasNoImage)
{
  SM_Tech_Node* top = node(0, 2);
  SM_Tech_Panel* girder = panelThrough({top, start}); // continues into nothing
  SM_Tech_Strake* onLine = strake(girder, {0, 2}, {0, 0.5});
  const std::size_t strakes = SM::StrakeSet().size();
  const std::size_t joints = SM::WeldJointSet().size();
  EXPECT_EQ(onLine->mirrorByY(0.0), nullptr);
  EXPECT_EQ(SM::StrakeSet().size(), strakes);
  EXPECT_EQ(SM::WeldJointSet().size(), joints);

  // An arc on the centre line is not its own image.
  SM_Tech_Panel* round = panel({arcWall(node(0, 5), node(0, 7), 1.0, true)});
  EXPECT_NE(strake(round, {0, 5}, {0, 7})->mirrorByY(0.0), nullptr);
}

TEST_F(StrakeTest, StrakeTouchingACentreLineWallStillHasAnImage)
{
  // The girder runs down to the keel; the bottom strake starts there.
  SM_Tech_Panel* shell = panelThrough({node(0, 2), node(0, 0), node(4, 0)});
  SM_Tech_Strake* bottom = strake(shell, {0, 0}, {4, 0});
  ASSERT_EQ(bottom->wallList().size(), 2u);
  SM_Tech_Strake* image = bottom->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_POINT(image->WJ2()->tie().point(), -4, 0, 1e-12);
}
} // namespace
