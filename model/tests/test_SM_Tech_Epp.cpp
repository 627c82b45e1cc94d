// Elementary plate panels: lengths, span and spacing, the panel, strakes and
// walls they lie on, calculation points, angles, neighbours and deck loads.

#include "PlatingSketch.h"
#include "SM_Tech_DeckLoad.h"
#include "TrapScope.h"

#include <cmath>

namespace
{

class EppTest : public PlatingSketch
{
protected:
  // A flat bottom (0, 0) -> (4, 0) with strakes of 10 mm over [0, 2.5] and
  // 12.5 mm over [2.5, 4] and plate panels between 0, 1, 2.5 and 4.
  void makeBottom()
  {
    bottom = panelThrough({node(0, 0), node(4, 0)});
    thin = strake(bottom, {0, 0}, {2.5, 0}, 10.0);
    thick = strake(bottom, {2.5, 0}, {4, 0}, 12.5);
    plates = epps(bottom, {0.0, 1.0, 2.5, 4.0}, 2.4);
  }

  SM_Tech_Panel* bottom = nullptr;
  SM_Tech_Strake* thin = nullptr;
  SM_Tech_Strake* thick = nullptr;
  std::vector<SM_Tech_Epp*> plates;
};

TEST_F(EppTest, SpanIsTheLongerSideAndSpacingTheShorter)
{
  struct Case
  {
    double x, yz, span, spacing;
  };
  for (const Case& c : {Case{2.4, 0.8, 2.4, 0.8}, Case{0.8, 2.4, 2.4, 0.8}, Case{1.0, 1.0, 1.0, 1.0}}) {
    SM_Tech_Epp epp;
    epp.myXLen = c.x;
    epp.myYzLen = c.yz;
    EXPECT_EQ(epp.span(), c.span) << c.x << " x " << c.yz;
    EXPECT_EQ(epp.spacing(), c.spacing) << c.x << " x " << c.yz;
  }
}

TEST_F(EppTest, ExtensionAddsItsOwnLengthOnce)
{
  SM_Tech_Epp further;
  further.myYzLen = 0.7;
  SM_Tech_Epp extension;
  extension.myYzLen = 0.5;
  extension.myExtendingEpp = &further;
  SM_Tech_Epp epp;
  epp.myXLen = 3.0;
  epp.myYzLen = 0.8;
  epp.myExtendingEpp = &extension;
  EXPECT_TRUE(epp.isExtended());
  EXPECT_DOUBLE_EQ(epp.yzLen(), 1.3);
  EXPECT_EQ(epp.span(), 3.0);
  EXPECT_DOUBLE_EQ(epp.spacing(), 1.3);
  // An extended plate panel weighs its length without reading any strake.
  EXPECT_DOUBLE_EQ(epp.yzLenWeighted(), 1.3);
}

TEST_F(EppTest, SpanAndSpacingAreKeptOnceComputed)
{
  SM_Tech_Epp epp;
  epp.myXLen = 2.0;
  epp.myYzLen = 0.5;
  EXPECT_EQ(epp.span(), 2.0);
  EXPECT_EQ(epp.spacing(), 0.5);
  epp.myXLen = 0.1;
  EXPECT_EQ(epp.span(), 2.0);
  EXPECT_EQ(epp.spacing(), 0.5);
}

TEST_F(EppTest, CopiesCarryCachesButNotTheId)
{
  makeBottom();
  SM_Tech_Epp* epp = plates[1];
  ASSERT_EQ(epp->panel(), bottom);
  const SM_GeomYZ_Point* point = &epp->calcPoint(thin);

  SM_Tech_Epp copy(*epp);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_FALSE(copy.isValid());
  EXPECT_EQ(copy.panel(), bottom); // the panel cache came along
  EXPECT_EQ(&copy.calcPoint(thin), point);
  EXPECT_EQ(copy.xLen(), 2.4);

  const SM_Id id = plates[0]->Id();
  *plates[0] = *epp;
  EXPECT_EQ(plates[0]->Id(), id);
  EXPECT_EQ(plates[0]->yzLen(), 1.5);
  EXPECT_EQ(&plates[0]->calcPoint(thin), point);
}

TEST_F(EppTest, PanelIsTheOneListingThePlatePanel)
{
  makeBottom();
  EXPECT_EQ(plates[2]->panel(), bottom);
  EXPECT_TRUE(plates[2]->isValid());

  SM_Tech_Epp* stray = SM::createObj(SM_Tech_Epp());
  EXPECT_TEXT(stray->panel(), "An object not belonging to any panel has been found in SM_Tech_Epp::panel");
  EXPECT_FALSE(stray->isValid());
  EXPECT_FALSE(SM_Tech_Epp().isValid());

  dropSection();
  SM_Tech_Epp* orphan = SM::createObj(SM_Tech_Epp());
  EXPECT_TEXT(orphan->panel(), "Invalid section found in SM_Tech_Epp::panel");
}

TEST_F(EppTest, StrakesIncludeTheOneBeyondAJointItEndsAt)
{
  makeBottom();
  EXPECT_EQ(plates[0]->strakeList(), (std::vector<SM_Tech_Strake*>{thin}));
  EXPECT_EQ(plates[1]->strakeList(), (std::vector<SM_Tech_Strake*>{thin, thick}));
  EXPECT_EQ(plates[2]->strakeList(), (std::vector<SM_Tech_Strake*>{thin, thick}));

  SM_Tech_Panel* side = panelThrough({node(10, 0), node(10, 5)});
  strake(side, {10, 0}, {10, 2});
  std::vector<SM_Tech_Epp*> sidePlates = epps(side, {0.0, 2.0, 3.0, 5.0}, 2.4);
  EXPECT_TEXT(sidePlates[2]->strakeList(), "An object not belonging to any strake has been found in SM_Tech_Epp::strakeList");
}

TEST_F(EppTest, WallsIncludeOnesTouchedAtATie)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(2, 0);
  SM_Tech_Node* c = node(2, 2);
  SM_Tech_Wall* floor = wall(a, b);
  SM_Tech_Wall* side = wall(b, c);
  SM_Tech_Panel* ell = panel({floor, side});
  std::vector<SM_Tech_Epp*> plates = epps(ell, {0.0, 1.0, 2.0, 4.0}, 2.4);
  EXPECT_EQ(plates[0]->wallList(), (std::vector<SM_Tech_Wall*>{floor}));
  EXPECT_EQ(plates[1]->wallList(), (std::vector<SM_Tech_Wall*>{floor, side}));
  EXPECT_EQ(plates[2]->wallList(), (std::vector<SM_Tech_Wall*>{floor, side}));
}

TEST_F(EppTest, CalculationPointIsTheLowestPointNearestTheCentreLine)
{
  makeBottom();
  SM_Tech_Panel* sideShell = panelThrough({node(10, 0), node(10, 5)});
  SM_Tech_Strake* sideStrake = strake(sideShell, {10, 0}, {10, 5});
  SM_Tech_Epp* sidePlate = epps(sideShell, {0.0, 2.0, 3.0, 5.0}, 2.4)[1];
  // A bilge arc of radius 2 about (8, 2) from 225 to 315 degrees.
  const double r = std::sqrt(2.0);
  SM_Tech_Panel* bilge = panel({arcWall(node(8 - r, 2 - r), node(8 + r, 2 - r), 2.0, true)});
  SM_Tech_Strake* bilgeStrake = strake(bilge, {8 - r, 2 - r}, {8 + r, 2 - r});
  SM_Tech_Epp* bilgePlate = epps(bilge, {0.0, SM_GeomYZ::Pi}, 5.0)[0];

  SM_Tech_Epp* bottomPlate = epps(bottom, {2.0, 3.0}, 2.4)[0];
  EXPECT_POINT(bottomPlate->calcPoint(thin), 2, 0, 1e-12);
  EXPECT_POINT(sidePlate->calcPoint(sideStrake), 10, 2, 1e-12);
  EXPECT_POINT(bilgePlate->calcPoint(bilgeStrake), 8, 0, 1e-9);

  const SM_GeomYZ_Point& first = sidePlate->calcPoint(sideStrake);
  EXPECT_EQ(&sidePlate->calcPoint(sideStrake), &first);
  EXPECT_NE(first.Id(), 0u);
  EXPECT_TEXT(sidePlate->calcPoint(nullptr), "Invalid strake found in SM_Tech_Epp::calcPoint");
}

// A plate panel longer in the section plane than along the ship has a
// calculation point in each of its strakes.
TEST_F(EppTest, WideningPlatePanelHasOnePointPerStrake)
{
  SM_Tech_Panel* side = panelThrough({node(10, 0), node(10, 5)});
  SM_Tech_Strake* lower = strake(side, {10, 0}, {10, 2});
  SM_Tech_Strake* upper = strake(side, {10, 2}, {10, 5});
  SM_Tech_Strake* apart = strake(side, {10, 4.5}, {10, 5});
  SM_Tech_Epp* epp = epps(side, {1.0, 4.0}, 2.0)[0];
  EXPECT_POINT(epp->calcPoint(lower), 10, 1, 1e-12);
  EXPECT_POINT(epp->calcPoint(upper), 10, 2, 1e-12);
  EXPECT_TEXT(epp->calcPoint(apart), "Disjoint strake vs. epp found in SM_Tech_Epp::coveredS: strake " + idText(apart) + ", epp " + idText(epp));
}

TEST_F(EppTest, AngleAtAPointFollowsTheWallTheTieBelongsTo)
{
  SM_Tech_Panel* ell = panelThrough({node(0, 0), node(2, 0), node(2, 2)});
  std::vector<SM_Tech_Epp*> plates = epps(ell, {0.0, 1.0, 2.0, 4.0}, 2.4);
  EXPECT_NEAR(plates[1]->angleAtPoint({2, 0}), 0.0, 1e-12);    // its end: the wall it comes from
  EXPECT_NEAR(plates[2]->angleAtPoint({2, 0}), SM_GeomYZ::Pi / 2, 1e-12); // its start: the wall it goes on with
  EXPECT_NEAR(plates[2]->angleAtPoint({2, 2}), SM_GeomYZ::Pi / 2, 1e-12); // the panel's last node
  EXPECT_NEAR(plates[0]->angleAtPoint({0.5, 0}), 0.0, 1e-12);
}

TEST_F(EppTest, MidPointsOfOwnAndExtendedLength)
{
  SM_Tech_Panel* first = panelThrough({node(0, 0), node(2, 0)});
  SM_Tech_Panel* second = panelThrough({node(2, 0), node(4, 0)});
  std::vector<SM_Tech_Epp*> own = epps(first, {0.0, 1.0, 1.5, 2.0}, 2.4);
  std::vector<SM_Tech_Epp*> next = epps(second, {0.0, 1.5, 2.0}, 2.4);
  EXPECT_POINT(own[1]->midPoint(), 1.25, 0, 1e-12);
  EXPECT_POINT(own[1]->extMidPoint(), 1.25, 0, 1e-12);

  own[2]->myExtendingEpp = next[0]; // 0.5 + 1.5
  EXPECT_POINT(own[2]->midPoint(), 1.75, 0, 1e-12);
  // Half the whole length runs past the first panel's end: it is measured
  // from the extension's own start instead.
  EXPECT_POINT(own[2]->extMidPoint(), 3.0, 0, 1e-12);

  next[0]->myExtendingEpp = own[2];
  EXPECT_POINT(next[0]->extMidPoint(), 3.0, 0, 1e-12);
}

TEST_F(EppTest, StiffenersAtTheTiesAndAcrossAnExtension)
{
  SM_Tech_Panel* first = panelThrough({node(0, 0), node(2, 0)});
  SM_Tech_Panel* second = panelThrough({node(2, 0), node(4, 0)});
  const auto& firstLongis = longitudinals(first, {1.0})->getLongStiffList();
  const auto& secondLongis = longitudinals(second, {1.0})->getLongStiffList();
  std::vector<SM_Tech_Epp*> own = epps(first, {0.0, 1.0, 2.0}, 2.4);
  std::vector<SM_Tech_Epp*> next = epps(second, {0.0, 1.0, 2.0}, 2.4);

  EXPECT_EQ(own[0]->stiffAtTie1(), nullptr);
  EXPECT_EQ(own[0]->stiffAtTie2(), firstLongis[0]);
  EXPECT_EQ(own[1]->stiffAtTie1(), firstLongis[0]);
  EXPECT_EQ(own[1]->extStiffAtTie1(), firstLongis[0]);
  EXPECT_EQ(own[1]->extStiffAtTie2(), nullptr);

  own[1]->myExtendingEpp = next[0];
  // No stiffener at the joint: the far tie of the extension answers.
  EXPECT_EQ(own[1]->extStiffAtTie2(), secondLongis[0]);
  EXPECT_EQ(own[1]->extStiffAtTie1(), secondLongis[0]);
}

TEST_F(EppTest, DeckLoadsTouchingWithinTolerancesOverlap)
{
  makeBottom();
  bottom->addDeckLoad(SM_Tech_DeckLoad(2.50005, 3.0, SM_Tech::deckLoadType_e(0), 10.0));
  EXPECT_TRUE(plates[1]->overlapsDeckLoad());
  EXPECT_TRUE(plates[2]->overlapsDeckLoad());
  EXPECT_FALSE(plates[0]->overlapsDeckLoad());
}

TEST_F(EppTest, WorstMaterialIsTheWeakestOfItsStrakes)
{
  makeBottom();
  SM_Tech_Material grade;
  grade.myR_eH = 315.0;
  SM_Tech_Material* ah32 = SM::createObj(grade);
  thin->setMaterial(ah32);
  EXPECT_EQ(plates[1]->worstMaterialBuck(), steel);
  EXPECT_EQ(plates[0]->worstMaterialBuck(), ah32);
  thick->setMaterial(ah32);
  EXPECT_EQ(plates[1]->worstMaterialBuck(), ah32);

  EXPECT_THROW(thin->setMaterial(nullptr), TextException);
  EXPECT_TEXT(plates[1]->worstMaterialBuck(), "Invalid material in strake");
}

TEST_F(EppTest, FrameAtAPointOfThePanel)
{
  makeBottom();
  frame(bottom, 0.5, 1.0, 2.4);
  EXPECT_TRUE(plates[1]->isTransvAtPoint({1, 0}, true));
  EXPECT_FALSE(plates[1]->isTransvAtPoint({1, 0}, false));
  EXPECT_TRUE(plates[0]->isTransvAtPoint({0.7, 0}, false));
  EXPECT_FALSE(plates[1]->isTransvAtPoint({2, 0}, true));
}

TEST_F(EppTest, ResultReadsNeedTheRecords)
{
  makeBottom();
  EXPECT_TEXT(plates[0]->results(), "No results found in SM_Tech_Epp::results");
  EXPECT_TEXT(plates[0]->effectiveWidthBuck_Long(), "No results found in SM_Tech_Epp::results");
  EXPECT_TEXT(plates[0]->effectiveWidthBuck_Transv(), "No results found in SM_Tech_Epp::results");
  EXPECT_TEXT(plates[0]->tNetMinOnStrakes(), "No results found in SM_Tech_Strake::results");
  EXPECT_TEXT(plates[0]->yzLenWeighted(), "No results found in SM_Tech_Strake::results");
}

TEST_F(EppTest, CalculationPointRecordHoldsItsThreePointers)
{
  makeBottom();
  const SM_GeomYZ_Point& p = plates[1]->calcPoint(thick);
  const SM_Tech_EppCalcPoint record(&p, plates[1], thick);
  const SM_Tech_EppCalcPoint copy(record);
  EXPECT_EQ(copy.point(), &p);
  EXPECT_EQ(copy.epp(), plates[1]);
  EXPECT_EQ(copy.strake(), thick);
  EXPECT_EQ(copy.Id(), 0u);
  const SM_Tech_EppCalcPoint blank;
  EXPECT_EQ(blank.point(), nullptr);
  EXPECT_EQ(blank.epp(), nullptr);
  EXPECT_EQ(blank.strake(), nullptr);
}

// The application runs the model rounding upwards with the zero-divide,
// invalid and denormal traps unmasked.
TEST_F(EppTest, QueriesRunUnderTheApplicationsFloatingPointTraps)
{
  const double r = std::sqrt(2.0);
  SM_Tech_Panel* bilge = panel({wall(node(0, 0), node(8 - r, 2 - r)), arcWall(node(8 - r, 2 - r), node(8 + r, 2 - r), 2.0, true)});
  SM_Tech_Strake* plating = strake(bilge, {0, 0}, {8 + r, 2 - r});
  const double end = bilge->sAtEnd();
  std::vector<SM_Tech_Epp*> plates = epps(bilge, {0.0, 0.5 * end, end}, 0.8);

  {
    TrapScope traps;
    for (SM_Tech_Epp* epp : plates) {
      epp->calcPoint(plating);
      epp->midPoint();
      epp->angleAtPoint(epp->tie2().point());
      epp->wallList();
      epp->overlapsDeckLoad();
      EXPECT_GT(epp->span(), epp->spacing());
    }
    EXPECT_POINT(plates[1]->calcPoint(plating), 8, 0, 1e-9);
  }
}
} // namespace
