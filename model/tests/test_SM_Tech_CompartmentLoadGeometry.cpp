#include "SectionSketch.h"

#include "SM_GeomYZ.h"
#include "SM_Tech_CompartmentResults.h"

#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;

class LoadGeometryTest : public SectionSketch
{
protected:
  // The rectangle (0, 0), (10, 0), (10, 8), (0, 8) of a bulk hold 10 m long,
  // its node list running counter-clockwise or clockwise.
  SM_Tech_Compartment* rectangle(bool clockwise = false, double z0 = 0.0)
  {
    const auto [a, b, c, d] = corners(0, z0, 10, z0 + 8);
    panelThrough({a, b, c, d});
    panelThrough({d, a});
    SM_Tech_Compartment* hold = clockwise ? compartment({a, d, c, b, a}, "Hold") : compartment({a, b, c, d, a}, "Hold");
    hold->myLoadType = 4;
    hold->myLength = 10.0;
    return hold;
  }
};
} // namespace

TEST_F(LoadGeometryTest, MeasuresOfARectangle)
{
  SM_Tech_Compartment* hold = rectangle();
  EXPECT_NEAR(hold->getArea(), 80.0, 1e-9);
  EXPECT_POINT(hold->getCentroid(), 5, 4, 1e-9);
  EXPECT_DOUBLE_EQ(hold->zTopOnBL(), 8.0);
  EXPECT_DOUBLE_EQ(hold->zBottomOnBL(), 0.0);
  EXPECT_NEAR(hold->getBreadthAtZ(4), 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(hold->getBreadthAtZ(9), 0.0);
}

TEST_F(LoadGeometryTest, AreaIsPositiveForAClockwiseBoundary)
{
  SM_Tech_Compartment* hold = rectangle(true);
  EXPECT_NEAR(hold->getArea(), 80.0, 1e-9);
  EXPECT_POINT(hold->getCentroid(), 5, 4, 1e-9);
}

TEST_F(LoadGeometryTest, CompartmentBelowTheBaseLineHasItsTopAtZero)
{
  SM_Tech_Compartment* sump = rectangle(false, -9.0);
  EXPECT_DOUBLE_EQ(sump->zTopOnBL(), 0.0);
  EXPECT_DOUBLE_EQ(sump->zBottomOnBL(), -9.0);
}

TEST_F(LoadGeometryTest, CachesKeepTheirFirstAnswers)
{
  SM_Tech_Compartment* hold = rectangle();
  EXPECT_NEAR(hold->getArea(), 80.0, 1e-9);
  EXPECT_NEAR(hold->getBreadthAtZ(4), 10.0, 1e-9);
  // A later change of the boundary is not seen.
  const_cast<SM_Tech_Compartment::SegmentList&>(hold->segmentList()).front()->P2().setY(20.0);
  EXPECT_NEAR(hold->getArea(), 80.0, 1e-9);
  EXPECT_NEAR(hold->getBreadthAtZ(4), 10.0, 1e-9);
}

TEST_F(LoadGeometryTest, CalculationValuesFollowTheFlag)
{
  SM_Tech_Compartment* hold = rectangle();
  hold->myZTopBL = 7.5;
  hold->myZBottomBL = 0.5;
  hold->myYg = 4.0;
  hold->myZg = 3.0;
  EXPECT_DOUBLE_EQ(hold->zTopOnBLForCalculation(), 7.5);
  EXPECT_DOUBLE_EQ(hold->zBottomOnBLForCalculation(), 0.5);
  EXPECT_POINT(hold->GetCentroidForCalculation(), 4, 3, 0);
  hold->myUseCalcYZ = true;
  EXPECT_DOUBLE_EQ(hold->zTopOnBLForCalculation(), 8.0);
  EXPECT_DOUBLE_EQ(hold->zBottomOnBLForCalculation(), 0.0);
  EXPECT_POINT(hold->GetCentroidForCalculation(), 5, 4, 1e-9);
}

TEST_F(LoadGeometryTest, EnteredCentroidNeedsNoBoundary)
{
  SM_Tech_Compartment* open = compartment({node(0, 0), node(1, 0)});
  open->myYg = 2.0;
  open->myZg = 1.0;
  EXPECT_POINT(open->GetCentroidForCalculation(), 2, 1, 0);
}

TEST_F(LoadGeometryTest, HighestPointUnderHeel)
{
  SM_Tech_Compartment* hold = rectangle();
  // Upright the first segment to reach the top is the right side, whose top
  // end is (10, 8). Turned by minus the angle about the centroid, a positive
  // angle raises the right side, a negative one the left.
  EXPECT_POINT(hold->getHighestPoint(0.0), 10, 8, 1e-9);
  EXPECT_POINT(hold->getHighestPoint(0.3), 10, 8, 1e-9);
  EXPECT_POINT(hold->getHighestPoint(-0.3), 0, 8, 1e-9);
}

TEST_F(LoadGeometryTest, FillingOfTheHold)
{
  SM_Tech_Compartment* hold = rectangle();
  EXPECT_NEAR(hold->getPercentFilledBy(400, 1.0, 8), 50.0, 1e-9);
  EXPECT_NEAR(hold->getPercentFilledBy(400, 1.0, 4), 100.0, 1e-9);
  EXPECT_NEAR(hold->getPercentFilledBy(400, 1.0, 20), 50.0, 1e-9);
  EXPECT_EQ(hold->getPercentFilledBy(400, 1.0, 0), SM_GeomYZ::Inf);
  EXPECT_TEXT(hold->getPercentFilledBy(400, 0.0, 8),
              "Cannot compute filling in SM_Tech_Compartment::getPercentFilledBy (invalid density)");
  section->getProperties().myStoolVolume = 800.0;
  EXPECT_EQ(hold->getPercentFilledBy(400, 1.0, 8), SM_GeomYZ::Inf);
  hold->myLoadType = 1;
  EXPECT_TEXT(hold->getPercentFilledBy(400, 1.0, 8),
              "Cannot compute filling in SM_Tech_Compartment::getPercentFilledBy (Bulk or Bulk And Ballast required)");
  hold->myLoadType = 5;
  dropSection();
  EXPECT_TEXT(hold->getPercentFilledBy(400, 1.0, 8), "Invalid section found in SM_Tech_Compartment::getPercentFilledBy");
}

TEST_F(LoadGeometryTest, FullCargoHeight)
{
  SM_Tech_Compartment* hold = rectangle();
  EXPECT_NEAR(hold->getFullCargoHeight(8), 8.0, 1e-9);
  EXPECT_NEAR(hold->getFullCargoHeight(8), 8.0, 1e-9);
  // A hold with upright sides narrows only at its bottom: no area lies
  // below that.
  EXPECT_NEAR(hold->getFullCargoHeight(5), 5.0, 1e-9);
  EXPECT_NEAR(hold->getFullCargoHeight(0), 0.0, 1e-9);
  hold->myLoadType = 1;
  EXPECT_TEXT(hold->getFullCargoHeight(8),
              "Cannot compute full-cargo height (h_C) in SM_Tech_Compartment::getFullCargoHeight (Bulk or Bulk And "
              "Ballast required)");
}

TEST_F(LoadGeometryTest, FullCargoHeightAboveTheNarrowingOfAHold)
{
  // A hold 4 m wide to Z = 1 narrowing to 2 m at Z = 3 (the contour of the
  // narrowing example of the polygon queries), its bottom at the base line:
  // the cargo above the narrowing at Z = 1 spreads over the 4 m there.
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(4, 0);
  SM_Tech_Node* c = node(4, 1);
  SM_Tech_Node* d = node(2, 3);
  SM_Tech_Node* e = node(0, 3);
  panelThrough({a, b, c, d, e});
  panelThrough({e, a});
  SM_Tech_Compartment* hold = compartment({a, b, c, d, e, a}, "Hold");
  hold->myLoadType = 5;
  // Area to Z = 3: 4 + 2 * (4 + 2) / 2 = 10; to the narrowing: 4.
  EXPECT_NEAR(hold->getFullCargoHeight(3), 1.0 + (10.0 - 4.0) / 4.0, 1e-9);
}

TEST_F(LoadGeometryTest, HighestPointForCalculationFromTheEnteredPoints)
{
  SM_Tech_Compartment* hold = rectangle();
  hold->myZTopBL = 7.9;
  hold->myHighestPntR1 = SM_GeomYZ_Point(1, 2);
  hold->myHighestPntR2 = SM_GeomYZ_Point(3, 4);
  hold->myHighestPntP1 = SM_GeomYZ_Point(5, 6);
  hold->myHighestPntP2 = SM_GeomYZ_Point(7, 8);
  struct Row
  {
    SM_Tech::extLoadCase_e lca;
    double y, z;
  };
  const Row rows[] = {{SM_Tech::lca_H1, 0, 7.9},        {SM_Tech::lca_F2, 0, 7.9},        {SM_Tech::lca_R1_PortWea, 1, 2},
                      {SM_Tech::lca_R1_PortLee, 1, 2},   {SM_Tech::lca_R2_PortLee, 3, 4},  {SM_Tech::lca_P1_PortWea, 5, 6},
                      {SM_Tech::lca_P2_PortLee, 7, 8}};
  for (const Row& row : rows)
    EXPECT_POINT(hold->GetHighestPointForCalculation(SM_Tech::lco_NB, row.lca, SM_Tech::Analysis_Yielding), row.y, row.z, 0);
  EXPECT_TEXT(hold->GetHighestPointForCalculation(SM_Tech::lco_FL_H, SM_Tech::lca_None, SM_Tech::Analysis_Yielding),
              "Invalid Load Case Type in SM_Tech_Compartment::GetHighestPointForCalculation");
}

TEST_F(LoadGeometryTest, HighestPointForCalculationFromTheAccelerationResults)
{
  SM_Tech_Compartment* hold = rectangle();
  hold->myUseCalcHighestPoints = true;
  EXPECT_TEXT(hold->GetHighestPointForCalculation(SM_Tech::lco_FL_H, SM_Tech::lca_H1, SM_Tech::Analysis_Yielding),
              "No results found in SM_Tech_Compartment::results");
  SM_Tech_CompartmentResults* record = SM::createObj(SM_Tech_CompartmentResults());
  hold->setResults(record);
  record->AccelResults_yield_vect(SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB).y_B = 2.5;
  record->AccelResults_yield_vect(SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB).z_B = 7.5;
  record->AccelResults_fat_vect(SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB).y_B = -2.5;
  record->AccelResults_fat_vect(SM_Tech::lca_R1_PortLee, SM_Tech::lco_HB).z_B = 6.5;
  EXPECT_POINT(hold->GetHighestPointForCalculation(SM_Tech::lco_HB, SM_Tech::lca_R1_PortLee, SM_Tech::Analysis_Yielding),
               2.5, 7.5, 0);
  EXPECT_POINT(hold->GetHighestPointForCalculation(SM_Tech::lco_HB, SM_Tech::lca_R1_PortLee, SM_Tech::Analysis_Fatigue),
               -2.5, 6.5, 0);
  // No slot for "no load case" or "no loading condition".
  EXPECT_TEXT(hold->GetHighestPointForCalculation(SM_Tech::lco_HB, SM_Tech::lca_None, SM_Tech::Analysis_Yielding),
              "Invalid Load Case Type in SM_Tech_Compartment::GetHighestPointForCalculation");
  EXPECT_TEXT(hold->GetHighestPointForCalculation(SM_Tech::lco_None, SM_Tech::lca_H1, SM_Tech::Analysis_Yielding),
              "Invalid Loading Condition in SM_Tech_Compartment::GetHighestPointForCalculation");
}

TEST_F(LoadGeometryTest, AngleOfAWallSeenFromABulkHold)
{
  SM_Tech_Compartment hold;
  hold.myLoadType = 4;
  struct Row
  {
    bool side;
    double a, expected;
  };
  const Row rows[] = {{true, 0, 0},           {false, 0, pi},         {true, pi / 2, pi / 2},
                      {false, pi / 2, pi / 2}, {true, 3.14155, pi},    {false, 2 * pi - 5e-5, pi},
                      {true, 3 * pi / 2, pi / 2}, {false, 3 * pi / 2, pi / 2}, {true, pi / 4, pi / 4}};
  for (const Row& row : rows)
    EXPECT_NEAR(hold.GetAngleForCalculationOfBulkHold(row.side, row.a), row.expected, 1e-12) << row.side << " " << row.a;
  EXPECT_TEXT(hold.GetAngleForCalculationOfBulkHold(true, 20), "Invalid internal normal angle found in GetAngleForCalculationOfBulkHold");
  EXPECT_TEXT(hold.GetAngleForCalculationOfBulkHold(false, -7), "Invalid internal normal angle found in GetAngleForCalculationOfBulkHold");
  hold.myLoadType = 2;
  for (double a : {0.0, 1.0, 20.0})
    EXPECT_EQ(hold.GetAngleForCalculationOfBulkHold(true, a), a);
}

TEST_F(LoadGeometryTest, AirPipeOfADoubleSideVoid)
{
  doubleHullBox();
  section->findSeaAndAir();
  section->findDoubleSides();
  sideTankR->myAirPipeHeight = 14.0;
  EXPECT_DOUBLE_EQ(sideTankR->airPipeHeightOnBL(5.0), 14.0);
  sideTankR->myLoadType = 0;
  EXPECT_DOUBLE_EQ(sideTankR->airPipeHeightOnBL(5.0), 5.76);
  doubleBottom->myLoadType = 0;
  doubleBottom->myAirPipeHeight = 13.0;
  EXPECT_DOUBLE_EQ(doubleBottom->airPipeHeightOnBL(5.0), 13.0);
}
