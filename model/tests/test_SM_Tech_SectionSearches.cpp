#include "SectionSketch.h"

#include "SM_GeomYZ.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_SeaAndAirComp.h"

#include <cmath>

namespace
{
class SectionSearchTest : public SectionSketch
{
protected:
  // A longitudinal of a flat bar 100 x 10 at (y, z), its web turned by the
  // angle, in a group of its own on the panel.
  SM_Tech_LongStiffener* stiffener(SM_Tech_Panel* on, double y, double z, double webAngle = 0.0)
  {
    SM_Tech_LongStiffener* made = SM::createObj(SM_Tech_LongStiffener());
    made->tie().setPoint(pt(y, z));
    made->myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 100, 10, 0, 0);
    made->myAngleFromZ = webAngle;
    SM_Tech_LongStiffGroup* group = SM::createObj(SM_Tech_LongStiffGroup());
    group->addLongStiffener(made);
    on->addLongStiffGroup(group);
    return made;
  }

  static std::vector<double> lengths(SM_Tech_Panel* p)
  {
    std::vector<double> result;
    for (SM_Tech_Epp* e : p->getEppList())
      result.push_back(e->myYzLen);
    return result;
  }
};

void expectLengths(const std::vector<double>& actual, const std::vector<double>& expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_NEAR(actual[k], expected[k], 1e-9) << k;
}
} // namespace

TEST_F(SectionSearchTest, StraightPanelGivesOnePlatePanel)
{
  SM_Tech_Panel* p = panelThrough({node(0, 0), node(1, 0), node(2, 0)});
  p->myDefaultTransvSpacing = 2.4;
  section->findEpps();
  expectLengths(lengths(p), {2.0});
  SM_Tech_Epp* e = p->getEppList()[0];
  EXPECT_POINT(e->tie1().point(), 0, 0, 1e-12);
  EXPECT_POINT(e->tie2().point(), 2, 0, 1e-12);
  EXPECT_DOUBLE_EQ(e->myXLen, 2.4);
  EXPECT_FALSE(e->myIsTransvStiffened);
  EXPECT_NE(e->Id(), 0u);
}

TEST_F(SectionSearchTest, KnuckleIsASupport)
{
  SM_Tech_Node* knuckle = node(1, 0);
  knuckle->setKnuckle(true);
  SM_Tech_Panel* p = panelThrough({node(0, 0), knuckle, node(2, 0)});
  section->findEpps();
  expectLengths(lengths(p), {1.0, 1.0});
}

TEST_F(SectionSearchTest, CornerIsASupportFromNineDegrees)
{
  struct Row
  {
    double z;
    std::size_t epps;
  };
  for (const Row& row : {Row{0.1, 1u}, Row{0.2, 2u}, Row{-0.2, 2u}, Row{-0.1, 1u}}) {
    SM::clean();
    section = SM::createObj(SM_Tech_Section());
    SM_Tech_Panel* p = panelThrough({node(0, 0), node(1, 0), node(2, row.z)});
    section->findEpps();
    EXPECT_EQ(p->getEppList().size(), row.epps) << row.z;
  }
}

TEST_F(SectionSearchTest, StiffenersSplitThePlatingAndMergeWithNearSupports)
{
  SM_Tech_Node* knuckle = node(1, 0);
  knuckle->setKnuckle(true);
  SM_Tech_Panel* p = panelThrough({node(0, 0), knuckle, node(2, 0)});
  stiffener(p, 0.5, 0);
  // Coincident with the knuckle: the same abscissa, and the stiffener, met
  // first, keeps it.
  SM_Tech_LongStiffener* atKnuckle = stiffener(p, 1.00005, 0);
  SM_Tech_LongStiffener* before = stiffener(p, 1.49995, 0);
  stiffener(p, 1.5, 0);
  section->findEpps();
  expectLengths(lengths(p), {0.5, 0.5, 0.49995, 0.50005});
  EXPECT_EQ(p->getEppList()[1]->tie2().tiedPoint(), atKnuckle->tie().tiedPoint());
  // Of two supports closer than the confusion length, the one with the
  // smaller abscissa stays.
  EXPECT_EQ(p->getEppList()[2]->tie2().tiedPoint(), before->tie().tiedPoint());
}

TEST_F(SectionSearchTest, JointsWithOtherPanelsAreSupports)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(4, 0);
  SM_Tech_Panel* bottom = panelThrough({a, b});
  SM_Tech_Panel* girder = panelThrough({node(1, 0), node(1, 1)});
  SM_Tech_Panel* side = panelThrough({b, node(4, 2)});
  section->findEpps();
  expectLengths(lengths(bottom), {1.0, 3.0});
  expectLengths(lengths(girder), {1.0});
  expectLengths(lengths(side), {2.0});
}

TEST_F(SectionSearchTest, CollinearNeighboursExtendEachOther)
{
  SM_Tech_Node* joint = node(2, 0);
  SM_Tech_Panel* first = panelThrough({node(0, 0), joint});
  SM_Tech_Panel* second = panelThrough({joint, node(5, 0)});
  section->findEpps();
  EXPECT_EQ(first->getEppList()[0]->extendingEpp(), second->getEppList()[0]);
  EXPECT_EQ(second->getEppList()[0]->extendingEpp(), first->getEppList()[0]);
}

TEST_F(SectionSearchTest, StiffenerAtTheJointTakesTheNeighboursPlatePanel)
{
  SM_Tech_Node* joint = node(2, 0);
  SM_Tech_Panel* first = panelThrough({node(0, 0), joint});
  SM_Tech_Panel* second = panelThrough({joint, node(5, 0)});
  SM_Tech_LongStiffener* atJoint = stiffener(first, 2, 0);
  section->findEpps();
  SM_Tech_Epp* firstEnd = first->getEppList().back();
  SM_Tech_Epp* secondStart = second->getEppList().front();
  EXPECT_FALSE(firstEnd->isExtended());
  EXPECT_FALSE(secondStart->isExtended());
  EXPECT_TRUE(atJoint->isExternEpp(secondStart));
}

TEST_F(SectionSearchTest, OverlappingCollinearPanelsAreInconsistent)
{
  panelThrough({node(0, 0), node(1, 0), node(2, 0)});
  panelThrough({node(1, 0), node(3, 0)});
  EXPECT_TEXT(section->findEpps(), "Inconsistent panel geometry found in __extendEpps");
}

TEST_F(SectionSearchTest, LandmarksOfADoubleHullBox)
{
  doubleHullBox();
  section->findEpps();
  section->findSeaAndAir();
  section->findInnerBottom();
  section->findDoubleSides();
  section->findDeckHighestZ();
  EXPECT_POINT(section->innerBottomLeft(), -10, 2, 1e-9);
  EXPECT_POINT(section->innerBottomRight(), 10, 2, 1e-9);
  EXPECT_POINT(section->leftDoubleSideUp(), -8, 12, 1e-9);
  EXPECT_POINT(section->leftDoubleSideDown(), -8, 2, 1e-9);
  EXPECT_POINT(section->rightDoubleSideUp(), 8, 12, 1e-9);
  EXPECT_POINT(section->rightDoubleSideDown(), 8, 2, 1e-9);
  EXPECT_DOUBLE_EQ(section->deckHighestZ(), 12.0);

  EXPECT_TRUE(section->isOnOrBelowInnerBottom(SM_GeomYZ_Point(0, 2)));
  EXPECT_TRUE(section->isOnOrBelowInnerBottom(SM_GeomYZ_Point(-10, 0)));
  EXPECT_FALSE(section->isOnOrBelowInnerBottom(SM_GeomYZ_Point(0, 2.1)));
  EXPECT_FALSE(section->isOnOrBelowInnerBottom(SM_GeomYZ_Point(10.5, 0)));
  EXPECT_TRUE(section->isInRightDoubleSide(SM_GeomYZ_Point(9, 6)));
  EXPECT_TRUE(section->isInDoubleSide(SM_GeomYZ_Point(-12, 6)));
  EXPECT_FALSE(section->isInLeftDoubleSide(SM_GeomYZ_Point(9, 6)));
  EXPECT_FALSE(section->isInDoubleSide(SM_GeomYZ_Point(9, 12)));
  EXPECT_FALSE(section->isInDoubleSide(SM_GeomYZ_Point(8, 6)));
  EXPECT_FALSE(section->isInDoubleSide(SM_GeomYZ_Point(0, 6)));

  EXPECT_TRUE(sideTankR->isDoubleSide());
  EXPECT_TRUE(sideTankL->isDoubleSide());
  EXPECT_FALSE(hold->isDoubleSide());
  EXPECT_FALSE(doubleBottom->isDoubleSide());
}

TEST_F(SectionSearchTest, RegionTestsAreFalseBeforeTheSearches)
{
  doubleHullBox();
  for (const SM_GeomYZ_Point& p : {SM_GeomYZ_Point(0, 0), SM_GeomYZ_Point(9, 6), SM_GeomYZ_Point(-9, 6)}) {
    EXPECT_FALSE(section->isOnOrBelowInnerBottom(p));
    EXPECT_FALSE(section->isInDoubleSide(p));
  }
}

TEST_F(SectionSearchTest, CentralHoldMustBeTheLargestCompartment)
{
  doubleHullBox();
  section->findSeaAndAir();
  hold->myMainDest = 1;
  hold->myType = 1;
  // The side tank is a dry bulk hold but not the largest compartment.
  sideTankR->myMainDest = 4;
  EXPECT_TEXT(section->findInnerBottom(), "The inner bottom cannot be found (cannot find central hold)");
  EXPECT_TEXT(section->findDoubleSides(), "The double sides cannot be found (cannot find central hold)");
  // A dry space counts as a hold.
  hold->myType = 3;
  EXPECT_NO_THROW(section->findInnerBottom());
}

TEST_F(SectionSearchTest, HoldDownToTheBaseLineHasNoInnerBottom)
{
  SM_Tech_Node* a = node(-5, 0);
  SM_Tech_Node* b = node(5, 0);
  SM_Tech_Node* c = node(5, 4);
  SM_Tech_Node* d = node(-5, 4);
  panelThrough({d, a});
  panelThrough({a, b});
  panelThrough({b, c});
  SM_Tech_Compartment* box = compartment({a, b, c, d, a}, "Hold");
  box->myMainDest = 4;
  section->findSeaAndAir();
  EXPECT_TEXT(section->findInnerBottom(), "The inner bottom cannot be found (biggest compartment has bottom at z=0)");
  EXPECT_POINT(section->innerBottomLeft(), -1e38, -1e38, 0);
}

TEST_F(SectionSearchTest, DeckHeightFallsBackOnTheDeckWalls)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(5, 0);
  SM_Tech_Node* c = node(5, 12.3);
  panel({wall(a, b, SM_Tech::pos_Bottom), wall(b, c, SM_Tech::pos_SideShell)});
  section->getProperties().myD_mould = 12.0;
  // No sea-and-air compartment and no deck wall: the moulded depth.
  section->findDeckHighestZ();
  EXPECT_DOUBLE_EQ(section->deckHighestZ(), 12.0);

  SM_Tech_Node* d = node(0, 12.3);
  panel({wall(c, d, SM_Tech::pos_UpperDeckNotWeather)});
  section->findDeckHighestZ();
  EXPECT_DOUBLE_EQ(section->deckHighestZ(), 12.3);
}

TEST_F(SectionSearchTest, BilgeKeelIsAStiffenerInTheSea)
{
  doubleHullBox();
  EXPECT_FALSE(section->hasBilgeKeel(100.0));
  // A flat bar on the side shell at Z = 0.5 pointing outboard.
  stiffener(shell, 10, 0.5, 3.0 * SM_GeomYZ::Pi / 2.0);
  section->findEpps();
  section->findSeaAndAir();
  EXPECT_TRUE(section->hasBilgeKeel(1.0));
  EXPECT_FALSE(section->hasBilgeKeel(0.5));
}

TEST_F(SectionSearchTest, AccumulatorGathersCalculationPointsInAWindow)
{
  doubleHullBox();
  section->findEpps();
  section->findSeaAndAir();
  EXPECT_TRUE(SM_Tech_EppCalcPointAccumulator(nullptr, -100, 100, -100, 100).calcPointList().empty());

  const SM_Tech_EppCalcPointAccumulator all(section, -100, 100, -100, 100);
  std::size_t expected = 0;
  for (SM_Tech_Panel* p : section->getPanelList())
    for (SM_Tech_Epp* e : p->getEppList())
      expected += e->strakeList().size();
  EXPECT_EQ(all.calcPointList().size(), expected);

  const SM_Tech_EppCalcPointAccumulator window(section, 5, -5, 0, 10);
  const SM_Tech_EppCalcPointAccumulator swapped(section, -5, 5, 10, 0);
  ASSERT_EQ(window.calcPointList().size(), swapped.calcPointList().size());
  for (std::size_t k = 0; k < window.calcPointList().size(); ++k) {
    EXPECT_EQ(window.calcPointList()[k].point(), swapped.calcPointList()[k].point());
    const SM_GeomYZ_Point& p = *window.calcPointList()[k].point();
    EXPECT_TRUE(p.Y() >= -5 - 1e-4 && p.Y() <= 5 + 1e-4 && p.Z() >= -1e-4 && p.Z() <= 10 + 1e-4);
  }

  // A point on the window's edge belongs to it.
  const SM_Tech_EppCalcPoint& first = all.calcPointList().front();
  const double y = first.point()->Y();
  const double z = first.point()->Z();
  const SM_Tech_EppCalcPointAccumulator edge(section, y, y + 1, z, z + 1);
  bool found = false;
  for (const SM_Tech_EppCalcPoint& cp : edge.calcPointList())
    found = found || (cp.point() == first.point() && cp.epp() == first.epp() && cp.strake() == first.strake());
  EXPECT_TRUE(found);

  SM_Tech_EppCalcPointAccumulator copy(edge);
  EXPECT_EQ(copy.calcPointList().size(), edge.calcPointList().size());
}
