// Ties: to a point, to a node and along a panel, with their cache.

#include "TechSketch.h"

#include <cmath>

namespace
{
using TieTest = TechSketch;

TEST_F(TieTest, UndefinedTieFails)
{
  const SM_Tech_Tie tie;
  EXPECT_TEXT(tie.point(), "Undefined tie in SM_Tech_Tie::point");
  SM_Tech_Tie other;
  EXPECT_TEXT(other.setPoint(nullptr), "Undefined tie in SM_Tech_Tie::point");
}

TEST_F(TieTest, CoordinatesRegisterAPoint)
{
  const std::size_t points = SM::PointSet().size();
  const SM_Tech_Tie tie(2.5, -1.0);
  EXPECT_EQ(SM::PointSet().size(), points + 1);
  ASSERT_NE(tie.tiedPoint(), nullptr);
  EXPECT_NE(tie.tiedPoint()->Id(), 0u);
  EXPECT_POINT(tie.point(), 2.5, -1.0, 0.0);
}

TEST_F(TieTest, PointTieKeepsTheCoordinatesFirstRead)
{
  SM_GeomYZ_Point* p = pt(1, 2);
  SM_Tech_Tie tie(p);
  p->setY(5);
  EXPECT_POINT(tie.point(), 1, 2, 0.0);
  const SM_Tech_Tie copy(tie); // the cache travels with a copy
  EXPECT_POINT(copy.point(), 1, 2, 0.0);
  tie.setPoint(p);
  EXPECT_POINT(tie.point(), 5, 2, 0.0);
}

TEST_F(TieTest, NodeTieFollowsTheNode)
{
  SM_Tech_Node* n = node(1, 1);
  SM_Tech_Tie tie(n);
  EXPECT_POINT(tie.point(), 1, 1, 0.0);
  n->tie().setPoint(pt(3, 4));
  EXPECT_POINT(tie.point(), 3, 4, 0.0);
  EXPECT_EQ(tie.tiedNode(), n);
  EXPECT_EQ(tie.tiedPoint(), nullptr);

  tie.setPoint(pt(0, 0)); // a setter clears the other references
  EXPECT_EQ(tie.tiedNode(), nullptr);
  EXPECT_EQ(tie.panelTie().myPanel, nullptr);
}

// A roof-shaped panel (0, 0) -> (1, 2) -> (2, 0): Z = 1 is reached twice.
class PanelTieTest : public TechSketch
{
protected:
  void SetUp() override
  {
    TechSketch::SetUp();
    left = node(0, 0);
    top = node(1, 2);
    right = node(2, 0);
    roof = panelThrough({left, top, right});
  }
  SM_Tech_Node* left = nullptr;
  SM_Tech_Node* top = nullptr;
  SM_Tech_Node* right = nullptr;
  SM_Tech_Panel* roof = nullptr;
};

TEST_F(PanelTieTest, ZTieTakesTheFirstCrossingAtOrAfterTheReference)
{
  EXPECT_POINT(SM_Tech_Tie(roof, SM_Tech_Tie::coordZ, 1.0, nullptr).point(), 0.5, 1, 1e-9);
  EXPECT_POINT(SM_Tech_Tie(roof, SM_Tech_Tie::coordZ, 1.0, top).point(), 1.5, 1, 1e-9);
  EXPECT_POINT(SM_Tech_Tie(roof, SM_Tech_Tie::coordZ, 2.0, top).point(), 1, 2, 1e-9);
}

TEST_F(PanelTieTest, YTieAndTheEndsOfThePanel)
{
  EXPECT_POINT(SM_Tech_Tie(roof, SM_Tech_Tie::coordY, 1.5, nullptr).point(), 1.5, 1, 1e-9);
  EXPECT_TEXT(SM_Tech_Tie(roof, SM_Tech_Tie::coordY, 2.5, nullptr), "Undefined point in SM_Tech_Tie::point (panel does not extend so far)");
  EXPECT_TEXT(SM_Tech_Tie(roof, SM_Tech_Tie::coordZ, 1.0, right), "Undefined point in SM_Tech_Tie::point (panel does not extend so far)");
}

TEST_F(PanelTieTest, STieMeasuresFromTheReferenceOrTheFirstNode)
{
  const double slope = std::sqrt(5.0); // length of each wall
  EXPECT_POINT(SM_Tech_Tie(roof, SM_Tech_Tie::coordS, slope / 2, nullptr).point(), 0.5, 1, 1e-9);
  EXPECT_POINT(SM_Tech_Tie(roof, SM_Tech_Tie::coordS, slope / 2, top).point(), 1.5, 1, 1e-9);
  EXPECT_THROW(SM_Tech_Tie(roof, SM_Tech_Tie::coordS, 3 * slope, nullptr), TextException);
}

TEST_F(PanelTieTest, SetPanelTieChecksThePanelAndKeepsTheTieOnFailure)
{
  SM_Tech_Tie tie(pt(9, 9));
  tie.setPanelTie(roof, SM_Tech_Tie::coordY, 0.5, nullptr);
  EXPECT_POINT(tie.point(), 0.5, 1, 1e-9);
  EXPECT_EQ(tie.tiedPoint(), nullptr);
  EXPECT_EQ(tie.panelTie().myPanel, roof);

  SM_Tech_Panel* empty = SM::createObj(SM_Tech_Panel());
  EXPECT_TEXT(tie.setPanelTie(empty, SM_Tech_Tie::coordS, 0.0, nullptr), "Undefined point in SM_Tech_Tie::point (panel has empty wall list)");
  EXPECT_EQ(tie.panelTie().myPanel, empty);
  EXPECT_TEXT(tie.setPanelTie(roof, static_cast<SM_Tech_Tie::coordType>(4), 0.0, nullptr), "Undefined tie in SM_Tech_Tie::point");
}

TEST_F(PanelTieTest, PositionOfAnObjectByItsExactClass)
{
  SM_Tech_WeldJoint* wj = joint(0.5, 1);
  EXPECT_POINT(SM_Tech_Tie::point(wj), 0.5, 1, 0.0);
  EXPECT_POINT(SM_Tech_Tie::point(top), 1, 2, 0.0);
  SM_Tech_Strake* s = strake(roof, left->tie().point(), top->tie().point());
  for (SM_Tech_Object* illegal : std::initializer_list<SM_Tech_Object*>{roof, s, nullptr})
    EXPECT_TEXT(SM_Tech_Tie::point(illegal), "Undefined point in SM_Tech_Tie::point (illegal object used)");
}
} // namespace
