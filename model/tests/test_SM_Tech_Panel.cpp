// Panels: the abscissa along the wall chain, angles, spans, neighbours,
// look-ups at a point, segments between points and the mirror image.

#include "PlatingSketch.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{

// The L-shaped panel (0, 0) -> (1, 0) -> (1, 2).
class PanelTest : public PlatingSketch
{
protected:
  void SetUp() override
  {
    PlatingSketch::SetUp();
    a = node(0, 0);
    b = node(1, 0);
    c = node(1, 2);
    // The walls are 1 and 2 long, so the corner is at s = 1 and the end at s = 3. The other tests
    // of this fixture count on these figures.
    ell = panelThrough({a, b, c});
  }

  SM_Tech_Node *a = nullptr, *b = nullptr, *c = nullptr;
  SM_Tech_Panel* ell = nullptr;
};

TEST_F(PanelTest, AbscissaAlongTheWalls)
{
  // The first wall's whole length plus 1 m up the second: 1 + 1 = 2.
  EXPECT_NEAR(ell->sAtPoint(SM_GeomYZ_Point(1, 1)), 2.0, 1e-12);
  EXPECT_NEAR(ell->sAtPoint(SM_GeomYZ_Point(1, 0)), 1.0, 1e-12);
  EXPECT_EQ(ell->sAtPoint(SM_GeomYZ_Point(0, 0)), 0.0);
  EXPECT_NEAR(ell->sAtEnd(), 3.0, 1e-12);
  EXPECT_EQ(ell->sAtZero(), 0.0);
  EXPECT_POINT(ell->pointAtZero(), 0, 0, 0.0);
  // A point off the walls has no abscissa, and the failure names the point and the panel, with six
  // decimals as in std::to_string.
  EXPECT_TEXT(ell->sAtPoint(SM_GeomYZ_Point(2, 2)),
              "Indeterminate s in SM_Tech_Panel::sAtPoint (point (2.000000 ; 2.000000) is not contained in panel " + idText(ell) + ")");
}

TEST_F(PanelTest, PointAtAnAbscissaFromAStartPoint)
{
  // s is counted from the start point given, not from the panel's start: 0.5 past the corner is
  // (1, 0.5). The two calls after it start at zero, where 2.5 is 1 along the bottom and 1.5 up,
  // and the far end itself is still in bounds.
  EXPECT_POINT(ell->pointAtS(0.5, SM_GeomYZ_Point(1, 0)), 1, 0.5, 1e-12);
  EXPECT_POINT(ell->pointAtS(2.5, ell->pointAtZero()), 1, 1.5, 1e-12);
  EXPECT_POINT(ell->pointAtS(3.0, ell->pointAtZero()), 1, 2, 1e-12);
  EXPECT_POINT(ell->pointAtS(-0.5, SM_GeomYZ_Point(0.75, 0)), 0.25, 0, 1e-12); // backwards within the start wall
  EXPECT_TEXT(ell->pointAtS(3.5, ell->pointAtZero()),
              "Undefined point in SM_Tech_Panel::pointAtS (s=3.500000 is out of bounds of Panel " + idText(ell) + ", of len=3.000000)");
  // The start point must lie on the panel even when s is zero and nothing has to be walked.
  EXPECT_TEXT(ell->pointAtS(0.0, SM_GeomYZ_Point(5, 5)),
              "Undefined point in SM_Tech_Panel::pointAtS (panel " + idText(ell) + " does not contain start point (5.000000 ; 5.000000) )");
}

TEST_F(PanelTest, ClosedPanelEndsAtZero)
{
  // The last node is the first one again, and its point is found at the start of the chain. sAtEnd
  // is therefore 0 and not the perimeter, so it cannot serve as the length of a closed panel.
  SM_Tech_Panel* loop = panel({wall(a, b), wall(b, c), wall(c, a)});
  EXPECT_EQ(loop->sAtEnd(), 0.0);
}

TEST_F(PanelTest, EmptyListsNameThePanel)
{
  SM_Tech_Panel* bare = SM::createObj(SM_Tech_Panel());
  const std::string id = idText(bare);
  EXPECT_TEXT(bare->getWallList(), "Empty list found in SM_Tech_Panel::getWallList (Panel " + id + ")");
  EXPECT_TEXT(bare->getStrakeList(), "Empty list found in SM_Tech_Panel::getStrakeList (Panel " + id + ")");
  EXPECT_TEXT(bare->getEppList(), "Empty list found in SM_Tech_Panel::getEppList (Panel " + id + ")");
  // The end is worked out from the walls, so an unwalled panel fails here with the wall list's
  // message.
  EXPECT_TEXT(bare->sAtEnd(), "Empty list found in SM_Tech_Panel::getWallList (Panel " + id + ")");
  // Lists that a panel may do without come back empty; the wall, strake and plate panel lists
  // throw when empty.
  EXPECT_TRUE(bare->getTransvStiffList().empty());
  // Comparing with a panel that has no walls gives false whichever of the two is the empty one,
  // not the failure getWallList would raise.
  EXPECT_FALSE(bare->isCollinearTo(*ell, 0.1));
  EXPECT_FALSE(ell->isCollinearTo(*bare, 0.1));
  EXPECT_EQ(bare->eppAtFirstNode(), nullptr);
  EXPECT_EQ(bare->eppAtLastNode(), nullptr);
  EXPECT_EQ(ell->eppAtPoint(SM_GeomYZ_Point(1, 1), true), nullptr); // walls but no plate panel
  // Null is dropped silently, so the list is still empty and getWallList still throws.
  bare->addWall(nullptr);
  EXPECT_THROW(bare->getWallList(), TextException);
  EXPECT_TEXT(bare->results(), "No results found in SM_Tech_Panel::results");
}

TEST_F(PanelTest, CopiesCarryListsNameAndDefaults)
{
  ell->setName("Bottom");
  ell->myDefaultTransvSpacing = 2.4;
  ell->addSpecialSpan(SM_Tech_SpecialSpan(0, 1, 0.8));
  const SM_Tech_Panel copy(*ell);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.getName(), "Bottom");
  EXPECT_EQ(copy.myDefaultTransvSpacing, 2.4);
  // The copy lists the same walls by pointer; no wall is duplicated.
  EXPECT_EQ(copy.getWallList(), ell->getWallList());
  EXPECT_EQ(copy.getSpecialSpanList().size(), 1u);
  SM_Tech_Panel* other = SM::createObj(SM_Tech_Panel());
  // Assignment takes over the content but must leave the registered panel its own id.
  const SM_Id id = other->Id();
  *other = *ell;
  EXPECT_EQ(other->Id(), id);
  EXPECT_EQ(other->getName(), "Bottom");
}

TEST_F(PanelTest, NodesOfThePanel)
{
  EXPECT_EQ(ell->firstNode(), a);
  EXPECT_EQ(ell->lastNode(), c);
  // Nodes are counted from 0, and two walls give three of them, so 3 is the first number out of
  // bounds.
  EXPECT_EQ(ell->nthNode(0), a);
  EXPECT_EQ(ell->nthNode(1), b);
  EXPECT_EQ(ell->nthNode(2), c);
  EXPECT_TEXT(ell->nthNode(3), "Invalid node number found in SM_Tech_Panel::nthNode (out of bounds)");
  EXPECT_TRUE(ell->ownsNode(b));
  // Owning means being an end of one of the walls, by identity; containing is a matter of
  // position. This node at (1, 1) lies within the second wall and passes the second test alone.
  SM_Tech_Node* twin = node(1, 1); // on the panel, but not one of its wall ends
  EXPECT_FALSE(ell->ownsNode(twin));
  EXPECT_TRUE(ell->containsNode(twin));
  EXPECT_FALSE(ell->containsNode(node(3, 3)));
  // 0.00005 from the corner is still taken as the corner, while a point inside a wall has no node
  // to return.
  EXPECT_EQ(ell->nodeAtPoint(SM_GeomYZ_Point(1.00005, 0)), b);
  EXPECT_EQ(ell->nodeAtPoint(SM_GeomYZ_Point(1, 1)), nullptr);
}

TEST_F(PanelTest, PlatingAngle)
{
  // At the corner the flag decides: true takes the wall that ends there, at angle 0, and false the
  // wall that starts there, at Pi / 2. Away from wall joints it makes no difference.
  EXPECT_NEAR(ell->angleAtS(1.0, true), 0.0, 1e-12);
  EXPECT_NEAR(ell->angleAtS(1.0, false), SM_GeomYZ::Pi / 2, 1e-12);
  for (bool before : {true, false}) {
    EXPECT_NEAR(ell->angleAtS(0.5, before), 0.0, 1e-12);
    EXPECT_NEAR(ell->angleAtS(2.0, before), SM_GeomYZ::Pi / 2, 1e-12);
    EXPECT_NEAR(ell->angleAtS(0.0, before), 0.0, 1e-12); // the panel ends have one wall only
    EXPECT_NEAR(ell->angleAtS(3.0, before), SM_GeomYZ::Pi / 2, 1e-12);
  }
  // One across and one down is -45 degrees, given as 7 Pi / 4: the angle is kept between 0 and 2
  // Pi and is not negative.
  SM_Tech_Panel* down = panelThrough({node(0, 5), node(1, 4)});
  const double angle = down->angleAtS(0.5, true);
  EXPECT_GT(angle, SM_GeomYZ::Pi);
  EXPECT_LT(angle, 2 * SM_GeomYZ::Pi);
  EXPECT_NEAR(angle, 7 * SM_GeomYZ::Pi / 4, 1e-12);
}

TEST_F(PanelTest, PlatingAngleAlongABilgeArc)
{
  // Flat bottom, quarter-circle bilge of radius 1 turning up, straight side.
  SM_Tech_Node* p = node(0, 0);
  SM_Tech_Node* q = node(1, 0);
  SM_Tech_Node* r = node(2, 1);
  SM_Tech_Node* t = node(2, 3);
  SM_Tech_Panel* shell = panel({wall(p, q), arcWall(q, r, 1.0, true), wall(r, t)});
  // Angle of the quarter circle and, with radius 1, its length as well, so the arc covers s from 1
  // to 1 + Pi / 2.
  const double bilge = SM_GeomYZ::Pi / 2;
  EXPECT_NEAR(shell->sAtEnd(), 1 + bilge + 2, 1e-9);
  // The angle along the arc is that of the tangent: Pi / 4 halfway, and at both joints equal to
  // the straight wall beside it, so the flag gives no jump there.
  EXPECT_NEAR(shell->angleAtS(1.0 + bilge / 2, true), SM_GeomYZ::Pi / 4, 1e-9);
  EXPECT_NEAR(shell->angleAtS(1.0, false), 0.0, 1e-9);
  EXPECT_NEAR(shell->angleAtS(1.0 + bilge, true), SM_GeomYZ::Pi / 2, 1e-9);
  // The centre is (1, 1). Halfway round, the point is sqrt 0.5 to its right and sqrt 0.5 below,
  // about (1.707, 0.293).
  EXPECT_POINT(shell->pointAtS(1.0 + bilge / 2, shell->pointAtZero()), 1 + std::sqrt(0.5), 1 - std::sqrt(0.5), 1e-9);
}

TEST_F(PanelTest, SpanOfTheLongitudinals)
{
  // This default is used where no frame defines the span, and it is also weighed against the frame
  // at an end inside the panel.
  ell->myDefaultTransvSpacing = 3.0;
  EXPECT_EQ(ell->spanAtS(1.5), 3.0); // nothing else defines it
  frame(ell, 0.0, 1.0, 2.0);              // starts at the panel start
  frame(ell, 1.0, 2.5, 2.5);
  EXPECT_EQ(ell->spanAtS(0.0), 2.0);  // at the panel start the frame alone counts
  EXPECT_EQ(ell->spanAtS(0.5), 2.0);  // inside
  // One frame ends and another begins at s = 1, so there is no gap for the default of 3.0 to fill;
  // the larger of 2.0 and 2.5 is taken.
  EXPECT_EQ(ell->spanAtS(1.0), 2.5);  // end of one, start of the other: raised by the start
  EXPECT_EQ(ell->spanAtS(2.5), 3.0);  // an interior end: the default is larger
  EXPECT_EQ(ell->spanAtS(2.8), 3.0);

  // The range is given backwards on purpose: 2.0 to 0.5 must cover the same stretch as 0.5 to 2.0.
  ell->addSpecialSpan(SM_Tech_SpecialSpan(2.0, 0.5, 1.2));
  ell->addSpecialSpan(SM_Tech_SpecialSpan(1.8, 2.2, 1.5));
  // A special span replaces both frames and default, ends included. At 1.9 and 2.0 the two special
  // spans overlap, and 1.2 is returned, which is the first one added and also the smaller.
  for (double s : {0.5, 1.0, 1.9, 2.0})
    EXPECT_EQ(ell->spanAtS(s), 1.2) << s;
  EXPECT_EQ(ell->spanAtS(2.1), 1.5);
  // The point (1, 1) is at s = 2, where the special span of 1.2 still holds.
  EXPECT_EQ(ell->spanAtPoint(SM_GeomYZ_Point(1, 1.0)), 1.2);
}

TEST_F(PanelTest, SpanWhereFramesOnlyEnd)
{
  ell->myDefaultTransvSpacing = 3.0;
  frame(ell, 2.0, 3.0, 2.0); // ends at the panel end
  // At the panel's end there is no plating beyond the frame, so its 2.0 stands alone. At its
  // start, s = 2, unframed plating lies on the other side and the default of 3.0 is larger.
  EXPECT_EQ(ell->spanAtS(3.0), 2.0);
  EXPECT_EQ(ell->spanAtS(2.0), 3.0); // an interior start: the larger of the two
  frame(ell, 1.0, 2.0, 2.2);              // ends where the first one starts: both kinds of end
  // Now s = 2 is an end of one frame and the start of another. The default no longer counts, and
  // the larger of 2.2 and 2.0 remains.
  EXPECT_EQ(ell->spanAtS(2.0), 2.2);
}

TEST_F(PanelTest, TransverseStiffenerAtAPoint)
{
  EXPECT_EQ(ell->transvAtPoint(SM_GeomYZ_Point(0.5, 0), true), nullptr);
  EXPECT_FALSE(ell->isTransverseAtS(0.5));
  SM_Tech_TransvStiffener* f = frame(ell, 0.5, 2.0, 2.0);
  // In abscissas these are 0.5, 2.0 and 1.5: the frame's two ends and a point between them, past
  // the panel's corner.
  const SM_GeomYZ_Point start(0.5, 0), end(1, 1), inside(1, 0.5);
  // At an end of the frame the flag tells which side is asked about: after the start and before
  // the end there is a frame, on the outer sides there is none. Inside the frame it is found with
  // the flag false as well.
  EXPECT_EQ(ell->transvAtPoint(start, false), f);
  EXPECT_EQ(ell->transvAtPoint(start, true), nullptr);
  EXPECT_EQ(ell->transvAtPoint(end, true), f);
  EXPECT_EQ(ell->transvAtPoint(end, false), nullptr);
  EXPECT_EQ(ell->transvAtPoint(inside, false), f);
  EXPECT_EQ(ell->transvAtPoint(SM_GeomYZ_Point(1, 1.5), true), nullptr);
  EXPECT_TRUE(ell->isTransverseAtS(0.5));
  // 0.00005 past the end still counts as on the frame.
  EXPECT_TRUE(ell->isTransverseAtS(2.00005));
  EXPECT_FALSE(ell->isTransverseAtS(2.5));
}

TEST_F(PanelTest, StrakeAtAPoint)
{
  // In abscissas the strakes cover 0 to 1, 1 to 2.5 and 2.5 to 3, so the first seam falls on the
  // panel's corner and the second lies inside the upper wall.
  SM_Tech_Strake* s1 = strake(ell, {0, 0}, {1, 0});
  SM_Tech_Strake* s2 = strake(ell, {1, 0}, {1, 1.5});
  SM_Tech_Strake* s3 = strake(ell, {1, 1.5}, {1, 2});
  const SM_GeomYZ_Point seam(1, 0);
  EXPECT_EQ(ell->strakeAtPoint(seam, true), s1);
  EXPECT_EQ(ell->strakeAtPoint(seam, false), s2);
  EXPECT_EQ(ell->strakeAtPoint(SM_GeomYZ_Point(1, 1.5), true), s2);
  EXPECT_EQ(ell->strakeAtPoint(SM_GeomYZ_Point(1, 1.5), false), s3);
  EXPECT_EQ(ell->strakeAtPoint(SM_GeomYZ_Point(1, 1.7), true), s3);
  EXPECT_EQ(ell->strakeAtPoint(SM_GeomYZ_Point(1, 2), true), s3);
  EXPECT_EQ(ell->strakeAtPoint(SM_GeomYZ_Point(0, 0), false), s1);
  // Before the first strake and after the last there is nothing, and both cases throw. Callers at
  // a panel end must pick the side that has plating.
  EXPECT_TEXT(ell->strakeAtPoint(SM_GeomYZ_Point(0, 0), true), "Cannot take previous strake in SM_Tech_Panel::strakeAtPoint (first strake)");
  EXPECT_TEXT(ell->strakeAtPoint(SM_GeomYZ_Point(1, 2), false), "No strake found at given point in SM_Tech_Panel::strakeAtPoint");
}

TEST_F(PanelTest, WallsAndDirectionsAtAPoint)
{
  const auto& walls = ell->getWallList();
  EXPECT_EQ(ell->wallAtPoint(SM_GeomYZ_Point(1, 0), true), walls[0]);
  EXPECT_EQ(ell->wallAtPoint(SM_GeomYZ_Point(1, 0), false), walls[1]);
  // Before the first wall null is returned, where strakeAtPoint would throw; a point off the panel
  // does throw here.
  EXPECT_EQ(ell->wallAtPoint(SM_GeomYZ_Point(0, 0), true), nullptr);
  EXPECT_EQ(ell->wallAtPoint(SM_GeomYZ_Point(1, 1), true), walls[1]);
  EXPECT_THROW(ell->wallAtPoint(SM_GeomYZ_Point(4, 4), true), TextException);

  EXPECT_TRUE(ell->containsPoint(SM_GeomYZ_Point(1, 2)));
  EXPECT_TRUE(ell->containsPoint(SM_GeomYZ_Point(0, 0)));
  EXPECT_FALSE(ell->containsPoint(SM_GeomYZ_Point(0.5, 0.5)));

  // The point lies on the level wall, yet the panel counts as going up because a later wall does.
  // At (1, 1) no sideways run is left, so goesRight is false.
  EXPECT_TRUE(ell->goesUp(SM_GeomYZ_Point(0.5, 0)));  // the next wall rises
  EXPECT_TRUE(ell->goesRight(SM_GeomYZ_Point(0.5, 0)));
  EXPECT_FALSE(ell->goesRight(SM_GeomYZ_Point(1, 1)));
  EXPECT_TRUE(ell->goesUp(SM_GeomYZ_Point(1, 2)));    // the last node: its last wall
  // A point off the panel gives false here, not an exception.
  EXPECT_FALSE(ell->goesUp(SM_GeomYZ_Point(3, 3)));   // not on the panel
}

TEST_F(PanelTest, ContinuedAbscissaAcrossAJoint)
{
  // `next` continues the panel at its last node; `before` ends at its first.
  SM_Tech_Node* d = node(1, 4);
  SM_Tech_Panel* next = panelThrough({c, d});
  SM_Tech_Node* z = node(-2, 0);
  SM_Tech_Panel* before = panelThrough({z, a});
  using Pair = std::pair<double, double>;
  // The pair is a range on the panel asked, from the joint to the continued position, smaller
  // value first. ell ends at 3, so 3.5 lies 0.5 beyond it and reaches 0 to 0.5 on next.
  EXPECT_EQ(next->sContinuedFrom(ell, 3.5), Pair(0.0, 0.5));   // first of next = last of ell
  // A negative value runs back past the start of next: 0.5 before it is 3 - 0.5 = 2.5 on ell.
  EXPECT_EQ(ell->sContinuedFrom(next, -0.5), Pair(2.5, 3.0));  // last of ell = first of next
  EXPECT_EQ(ell->sContinuedFrom(before, 2.5), Pair(0.0, 0.5)); // first of ell = last of before
  EXPECT_EQ(before->sContinuedFrom(ell, -1.5), Pair(0.5, 2.0));
  // 2.0 still lies on ell itself and has not crossed the joint. 6.0 is 3 past the joint, but next
  // is just 2 long. Both are refused, each with its own text.
  EXPECT_TEXT(next->sContinuedFrom(ell, 2.0), "No continued s can be found in sContinuedFrom (before beginning)");
  EXPECT_TEXT(next->sContinuedFrom(ell, 6.0), "No continued s can be found in sContinuedFrom (after end)");
  // The same two limits at the other end: 0.5 is still on next, and -3.5 asks for more than the 3
  // m that ell has.
  EXPECT_TEXT(ell->sContinuedFrom(next, 0.5), "No continued s can be found in sContinuedFrom (after end)");
  EXPECT_TEXT(ell->sContinuedFrom(next, -3.5), "No continued s can be found in sContinuedFrom (before start)");
  EXPECT_TEXT(ell->sContinuedFrom(nullptr, 0.0), "Invalid panel in sContinuedFrom");
  EXPECT_TEXT(next->sContinuedFrom(before, 0.0), "Disjoint panels found in sContinuedFrom");

  // Two panels starting at one node, running apart.
  SM_Tech_Panel* opposite = panelThrough({a, node(-3, 0)});
  // Both panels start at a, so going 1 m back past the start of one is going 1 m forward on the
  // other.
  EXPECT_EQ(ell->sContinuedFrom(opposite, -1.0), Pair(0.0, 1.0));
  // before is 2 long, so 2.0 is the joint itself: an empty range at 0, not a failure.
  EXPECT_EQ(ell->sContinuedFrom(before, 2.0), Pair(0.0, 0.0));
}

TEST_F(PanelTest, CollinearPanelsMeetEndToEndInAStraightLine)
{
  SM_Tech_Node* p = node(5, 0);
  SM_Tech_Node* q = node(6, 0);
  SM_Tech_Node* r = node(8, 0);
  SM_Tech_Panel* first = panelThrough({p, q});
  SM_Tech_Panel* second = panelThrough({q, r});
  // It meets second with its last node, where second also ends, so the joint is last to last. The
  // directions oppose each other, but the plating still runs straight.
  SM_Tech_Panel* reversed = panelThrough({node(9, 0), r}); // runs the other way
  section->nodeList();
  EXPECT_TRUE(first->isCollinearTo(*second, 0.01));
  EXPECT_TRUE(second->isCollinearTo(*first, 0.01));
  EXPECT_TRUE(second->isCollinearTo(*reversed, 0.01));
  EXPECT_FALSE(first->isCollinearTo(*ell, 0.01)); // disjoint
  EXPECT_FALSE(ell->isCollinearTo(*panelThrough({c, node(2, 2)}), 0.01)); // square
}

TEST_F(PanelTest, CollinearityEndsWhereAThirdWallMeetsTheJoint)
{
  SM_Tech_Node* p = node(5, 0);
  SM_Tech_Node* q = node(6, 0);
  SM_Tech_Panel* first = panelThrough({p, q});
  SM_Tech_Panel* second = panelThrough({q, node(8, 0)});
  // first and second alone would be collinear, as they lie on one line and share q. The upright
  // panel at q breaks that.
  panelThrough({q, node(6, 2)});
  section->nodeList();
  EXPECT_FALSE(first->isCollinearTo(*second, 0.01));
}

TEST_F(PanelTest, AbscissaOfANodeOrAStiffener)
{
  SM_Tech_Panel* side = panelThrough({b, node(3, 0)});
  // The arguments are panel id, node number, group number and stiffener number. Without a panel
  // id, and without both a group and a stiffener, nothing is named and -1 is returned.
  EXPECT_EQ(ell->sAtNodeOrStiff(0, 0, 0, 3), -1.0);
  EXPECT_EQ(ell->sAtNodeOrStiff(0, 2, 1, 0), -1.0);
  // Node numbers count from 1 here, unlike nthNode: 1 is b, which lies at s = 1 on ell.
  EXPECT_NEAR(ell->sAtNodeOrStiff(side->Id(), 1, 0, 0), 1.0, 1e-12); // the side panel's first node is b
  // The node exists on the side panel, but its point must also lie on ell to have an abscissa
  // there.
  EXPECT_THROW(ell->sAtNodeOrStiff(side->Id(), 2, 0, 0), TextException); // (3, 0) is off the panel
  EXPECT_TEXT(ell->sAtNodeOrStiff(0, 0, 1, 1), "Invalid start point found in SM_Tech_Panel::sAtNodeOrStiff");
  // A missing group gives null here, whereas nthLongStiff throws for a number it cannot find.
  EXPECT_EQ(ell->nthLongStiffInGr(0, 1), nullptr);
  EXPECT_TEXT(ell->nthLongStiff(0), "Invalid stiffener number found in SM_Tech_Panel::nthLongStiff");
}

TEST_F(PanelTest, PlatePanelsAtAPoint)
{
  // Plate panels over [0, 0.5], [0.5, 1], [1, 2] and [2, 3].
  const std::vector<SM_Tech_Epp*> epps = PlatingSketch::epps(ell, {0, 0.5, 1, 2, 3}, 2.5);
  // Points are given as Y and Z with the side asked for. At a seam such as (1, 0) the flag picks
  // plate panel 1 or 2; inside one, both answers agree; beyond either end of the panel there is
  // none.
  struct Case
  {
    double y, z;
    bool before;
    int expected; // index, -1 for none
  } cases[] = {
      {0.25, 0, true, 0}, {0.25, 0, false, 0}, {0.5, 0, true, 0}, {0.5, 0, false, 1}, {1, 0, true, 1}, {1, 0, false, 2},
      {0, 0, true, -1},   {0, 0, false, 0},    {1, 2, true, 3},   {1, 2, false, -1}, {1, 1.5, true, 3},
  };
  for (const Case& c : cases) {
    SM_Tech_Epp* expected = c.expected < 0 ? nullptr : epps[c.expected];
    EXPECT_EQ(ell->eppAtPoint(SM_GeomYZ_Point(c.y, c.z), c.before), expected) << c.y << "," << c.z << " " << c.before;
  }
  EXPECT_EQ(ell->eppAtFirstNode(), epps.front());
  EXPECT_EQ(ell->eppAtLastNode(), epps.back());

  // A plate panel extended across the panel's joint answers at the joint either way.
  epps.front()->myExtendingEpp = epps.back();
  // In the table above this look-up gave nothing. With the extension set, the first plate panel is
  // found on its outer side too.
  EXPECT_EQ(ell->eppAtPoint(SM_GeomYZ_Point(0, 0), true), epps.front());
}

// One pass's look-ups, each point's abscissa kept, answer as the panel's
// own do, asked in any order and again; a point off the panel is refused
// every time it is asked, not remembered.
TEST_F(PanelTest, APassKeepsAbscissasAndAnswersAsThePanel)
{
  strake(ell, {0, 0}, {1, 0});
  strake(ell, {1, 0}, {1, 1.5});
  strake(ell, {1, 1.5}, {1, 2});
  PlatingSketch::epps(ell, {0, 0.5, 1, 2, 3}, 2.5);
  // Points out of order, with (0.25, 0) and (1, 0) given twice, so that kept abscissas are already
  // used within the first round.
  const SM_GeomYZ_Point points[] = {{0, 0}, {0.25, 0}, {0.5, 0}, {1, 0}, {1, 1.5}, {1, 1.7}, {1, 2}, {0.25, 0}, {1, 0}};
  SM_Tech_Panel::Abscissas pass(*ell);
  // Turns a look-up into text, either the pointer's address or the message of its failure.
  // Refusals, such as the strake before the first node, can then be compared just like found
  // objects.
  const auto outcome = [](auto lookUp) -> std::string {
    try {
      return std::to_string(reinterpret_cast<std::uintptr_t>(lookUp()));
    } catch (const TextException& e) {
      return e.what();
    }
  };
  // In the second round the abscissas of all these points are already kept, and the answers must
  // not change.
  for (int round = 0; round < 2; ++round)
    for (const SM_GeomYZ_Point& p : points) {
      EXPECT_EQ(pass.sAtPoint(p), ell->sAtPoint(p)) << p.Y() << "," << p.Z();
      for (bool before : {true, false}) {
        EXPECT_EQ(outcome([&] { return pass.strakeAtPoint(p, before); }), outcome([&] { return ell->strakeAtPoint(p, before); }))
            << p.Y() << "," << p.Z() << " " << before;
        EXPECT_EQ(outcome([&] { return pass.eppAtPoint(p, before); }), outcome([&] { return ell->eppAtPoint(p, before); }))
            << p.Y() << "," << p.Z() << " " << before;
      }
    }
  const SM_GeomYZ_Point off(3, 3);
  // Asked twice, because a failed look-up that left an entry behind would let the second call
  // pass.
  for (int round = 0; round < 2; ++round)
    EXPECT_THROW(pass.sAtPoint(off), TextException);
}

TEST_F(PanelTest, LongitudinalsByPositionAndNumber)
{
  SM_Tech_LongStiffGroup* first = longitudinals(ell, {0.5, 1.5});  // at (0.5, 0) and (1, 0.5)
  SM_Tech_LongStiffGroup* second = longitudinals(ell, {2.5});      // at (1, 1.5)
  const auto& one = first->getLongStiffList();
  const auto& two = second->getLongStiffList();
  // 0.00005 away from the second stiffener still finds it; at (1, 1) there is none near enough.
  EXPECT_EQ(ell->stiffAtPoint(SM_GeomYZ_Point(1, 0.50005)), one[1]);
  EXPECT_EQ(ell->stiffAtPoint(SM_GeomYZ_Point(1, 1)), nullptr);
  // Numbers run from 0 straight through the groups: 0 and 1 are in the first, and 2 is the first
  // of the second group.
  EXPECT_EQ(ell->nthLongStiff(0), one[0]);
  EXPECT_EQ(ell->nthLongStiff(2), two[0]);
  EXPECT_TEXT(ell->nthLongStiff(3), "Invalid stiffener number found in SM_Tech_Panel::nthLongStiff");
  // Here group and stiffener both count from 1, so a stiffener number of 0 gives null, as does one
  // past the end.
  EXPECT_EQ(ell->nthLongStiffInGr(1, 1), one[0]);
  EXPECT_EQ(ell->nthLongStiffInGr(2, 1), two[0]);
  EXPECT_EQ(ell->nthLongStiffInGr(1, 3), nullptr);
  EXPECT_EQ(ell->nthLongStiffInGr(3, 1), nullptr);
  EXPECT_EQ(ell->nthLongStiffInGr(1, 0), nullptr);
  EXPECT_NEAR(ell->sAtNodeOrStiff(0, 0, 2, 1), 2.5, 1e-12);
  EXPECT_NEAR(ell->sAtNodeOrStiff(0, 5, 1, 2), 1.5, 1e-12); // no panel given: the stiffener counts
  EXPECT_POINT(SM_Tech_Tie::point(two[0]), 1, 1.5, 0.0);
}

TEST_F(PanelTest, IntersectingRanges)
{
  struct Case
  {
    double a1, a2, b1, b2;
    bool intersecting;
    // The smaller of the upper ends less the larger of the lower ends. Touching ranges may give a
    // slightly negative length: 1 - 1.00005 = -0.00005. Ranges that do not intersect give 0, not a
    // larger negative figure.
    double length;
  } cases[] = {
      {0, 1, 1.00005, 2, true, -0.00005}, // touching within the tolerance
      {0, 1, 1.001, 2, false, 0.0},
      {1, 0, 0.25, 0.5, true, 0.25},      // either order, one inside the other
      {0.25, 0.5, 0, 1, true, 0.25},
      {0, 2, 1, 3, true, 1.0},
      {3, 1, 2, 0, true, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SM_Tech_Panel::areIntersecting(c.a1, c.a2, c.b1, c.b2), c.intersecting) << c.a1 << " " << c.b1;
    EXPECT_NEAR(SM_Tech_Panel::lengthIntersecting(c.a1, c.a2, c.b1, c.b2), c.length, 1e-12) << c.a1 << " " << c.b1;
  }
}

TEST_F(PanelTest, SegmentsBetweenTwoPoints)
{
  SM_Tech_Panel::SegmentList out;
  const std::size_t points = SM::PointSet().size();
  ell->segmentsBetween(SM_GeomYZ_Point(0.2, 0), SM_GeomYZ_Point(0.7, 0), out, nullptr);
  ASSERT_EQ(out.size(), 1u);
  // A part of a wall gets a segment of its own, so the wall's segment stays untouched. Its two end
  // points are new as well, which is what the count below checks.
  EXPECT_NE(out.front(), ell->getWallList()[0]->segment());
  EXPECT_POINT(out.front()->P1(), 0.2, 0, 1e-12);
  EXPECT_POINT(out.front()->P2(), 0.7, 0, 1e-12);
  EXPECT_EQ(SM::PointSet().size(), points + 2);

  out.clear();
  const std::size_t lines = SM::LineSegmentSet().size();
  // The far point is given first, yet the pieces come in panel order. Both walls are covered
  // whole, so their own segments are reused and no segment is registered.
  ell->segmentsBetween(SM_GeomYZ_Point(1, 2), SM_GeomYZ_Point(0, 0), out, nullptr); // swapped ends
  EXPECT_EQ(out, (SM_Tech_Panel::SegmentList{ell->getWallList()[0]->segment(), ell->getWallList()[1]->segment()}));
  EXPECT_EQ(SM::LineSegmentSet().size(), lines);

  out.clear();
  // 0.0005 of the upper wall is left out as too short, so the list ends at the corner, slightly
  // before the point asked for.
  ell->segmentsBetween(SM_GeomYZ_Point(0.5, 0), SM_GeomYZ_Point(1, 0.0005), out, nullptr); // the second piece is too short
  ASSERT_EQ(out.size(), 1u);
  EXPECT_POINT(out.front()->P2(), 1, 0, 1e-12);

  out.clear();
  // Static so that the callback can count without capturing anything. It is set to 0 on the next
  // line, because a static keeps its value if the test is repeated.
  static int calls = 0;
  calls = 0;
  ell->segmentsBetween(SM_GeomYZ_Point(0.5, 0), SM_GeomYZ_Point(1, 1), out,
                       [](SM_Tech_Panel::SegmentList& list, SM_GeomYZ_Segment* s) {
                         ++calls;
                         // With a callback, putting the piece in the list is the callback's task:
                         // two calls leave two entries, so nothing else adds them. Pushing to the
                         // front turns the order round, and the first entry is the one ending at
                         // (1, 1).
                         list.push_front(s);
                       });
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_POINT(out.front()->P2(), 1, 1, 1e-12);
  EXPECT_THROW(ell->segmentsBetween(SM_GeomYZ_Point(0.5, 0), SM_GeomYZ_Point(5, 5), out, nullptr), TextException);
}

TEST_F(PanelTest, SegmentsBetweenPointsOfAnArc)
{
  SM_Tech_Node* q = node(1, 0);
  SM_Tech_Node* r = node(2, 1);
  SM_Tech_Panel* bilge = panel({arcWall(q, r, 1.0, true)});
  SM_Tech_Panel::SegmentList out;
  // Half of the quarter circle: radius 1 and angle Pi / 4 give s = Pi / 4.
  const SM_GeomYZ_Point middle = bilge->pointAtS(SM_GeomYZ::Pi / 4, bilge->pointAtZero());
  bilge->segmentsBetween(middle, r->tie().point(), out, nullptr);
  ASSERT_EQ(out.size(), 1u);
  // Part of an arc must stay an arc with the same radius and side of centre. A straight piece
  // between the same points would be shorter than the Pi / 4 expected below.
  const auto* piece = dynamic_cast<const SM_GeomYZ_ArcSegment*>(out.front());
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->getRadius(), 1.0);
  EXPECT_TRUE(piece->isCenterOnLeft());
  EXPECT_NEAR(piece->length(), SM_GeomYZ::Pi / 4, 1e-9);
}

TEST_F(PanelTest, ValidWhenListedByTheSectionOrItsGhostPanel)
{
  EXPECT_TRUE(ell->isValid());
  SM_Tech_Panel* ghost = SM::createObj(SM_Tech_Panel());
  // Being registered is not enough; the section has to know the panel, either in its list or as
  // its ghost panel.
  EXPECT_FALSE(ghost->isValid());
  ghost->addWall(wall(c, a));
  section->setGhostPanel(ghost);
  EXPECT_TRUE(ghost->isValid());
  EXPECT_FALSE(SM_Tech_Panel(*ell).isValid()); // a copy has no id
  dropSection();
  EXPECT_FALSE(ell->isValid());
}

// ---------------------------------------------------------------- mirror

class PanelMirrorTest : public PlatingSketch
{
protected:
  // A panel of straight walls through the points, with one strake per wall.
  SM_Tech_Panel* plated(const std::vector<SM_Tech_Node*>& nodes)
  {
    // Panel first, since each strake is put on it. Strake i - 1 covers the wall from node i - 1 to
    // node i.
    SM_Tech_Panel* made = panelThrough(nodes);
    for (std::size_t i = 1; i < nodes.size(); ++i)
      strake(made, nodes[i - 1]->tie().point(), nodes[i]->tie().point());
    return made;
  }
};

TEST_F(PanelMirrorTest, HalfBottomIsMirroredAboutTheCentreLine)
{
  SM_Tech_Node* keel = node(0, 0);
  SM_Tech_Node* bilge = node(5, 0);
  SM_Tech_Panel* bottom = plated({keel, bilge, node(8, 3)});
  bottom->setName("Bottom");
  bottom->myDefaultTransvSpacing = 2.5;
  bottom->myDefaultBendEfficiency = 90;
  bottom->myDefaultShearEfficiency = 80;
  bottom->addSpecialSpan(SM_Tech_SpecialSpan(1, 2, 1.1));
  bottom->addDeckLoad(SM_Tech_DeckLoad(1, 3, SM_Tech::deckLoadType_e(2), 50));
  longitudinals(bottom, {0, 2, 4}); // the one on the centre line has no image

  SM_Tech_Panel* image = bottom->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->Id(), 0u);
  EXPECT_EQ(image->getName(), "Bottom (Mirrored)");
  EXPECT_EQ(image->myDefaultTransvSpacing, 2.5);
  EXPECT_EQ(image->myDefaultBendEfficiency, 90);
  EXPECT_EQ(image->myDefaultShearEfficiency, 80);
  ASSERT_EQ(image->getWallList().size(), 2u);
  // A node on the line is its own image, so both halves hang on the same keel node and not on two
  // nodes at one place.
  EXPECT_EQ(image->firstNode(), keel); // the keel node joins both halves
  EXPECT_EQ(image->nthNode(1), bilge->findMirrorByY(0.0));
  EXPECT_POINT(image->lastNode()->tie().point(), -8, 3, 1e-12);
  EXPECT_NEAR(image->sAtEnd(), bottom->sAtEnd(), 1e-12);
  ASSERT_EQ(image->getStrakeList().size(), 2u);
  EXPECT_POINT(image->getStrakeList()[1]->WJ2()->tie().point(), -8, 3, 1e-12);
  // No wall was left out, so the image has the same length and the abscissas of spans and loads
  // carry over unchanged.
  EXPECT_EQ(image->getSpecialSpanList()[0].myStart, 1.0);
  EXPECT_EQ(image->getDeckLoadList()[0].myEnd, 3.0);
  EXPECT_THROW(image->getEppList(), TextException); // found later by the section
  ASSERT_EQ(image->getLongStiffGroupList().size(), 1u);
  // Stiffeners at s = 0, 2 and 4 went in and two come out. The one at Y = -4 is therefore number
  // 1, counting from 0.
  ASSERT_EQ(image->getLongStiffGroupList()[0]->getLongStiffList().size(), 2u);
  EXPECT_EQ(image->stiffAtPoint(SM_GeomYZ_Point(-4, 0)), image->nthLongStiff(1));
  EXPECT_THROW(image->results(), TextException);
}

TEST_F(PanelMirrorTest, PanelLyingOnTheCentreLineHasNoImage)
{
  // The top is 0.00005 off the line, which still makes the whole wall lie on it. With no wall left
  // to mirror the result is null.
  SM_Tech_Panel* girder = plated({node(0, 0), node(0.00005, 1.5)});
  // Counted beforehand to show that giving up leaves no half-made walls, panels or strakes
  // registered.
  const std::size_t walls = SM::WallSet().size();
  const std::size_t panels = SM::PanelSet().size();
  const std::size_t strakes = SM::StrakeSet().size();
  EXPECT_EQ(girder->mirrorByY(0.0), nullptr);
  EXPECT_EQ(SM::WallSet().size(), walls);
  EXPECT_EQ(SM::PanelSet().size(), panels);
  EXPECT_EQ(SM::StrakeSet().size(), strakes);
}

// A panel that runs down the centre girder and on along the bottom keeps its
// bottom on the other side: only the wall on the centre line is left out.
TEST_F(PanelMirrorTest, CentreLineWallAtTheStartIsLeftOutOfTheImage)
{
  SM_Tech_Node* top = node(0, 1.5);
  SM_Tech_Node* keel = node(0, 0);
  SM_Tech_Node* side = node(5, 0);
  // The wall on the line is 1.5 long and the bottom 5, so the keel is at s = 1.5 here and at s = 0
  // on the image.
  SM_Tech_Panel* shell = panelThrough({top, keel, side});
  strake(shell, {0, 1.5}, {0, 0});
  strake(shell, {0, 0}, {3, 0}, 15.0); // starts where the centre-line wall ends
  strake(shell, {3, 0}, {5, 0});
  shell->addSpecialSpan(SM_Tech_SpecialSpan(2.5, 4.5, 1.2));
  shell->addDeckLoad(SM_Tech_DeckLoad(1.5, 6.5, SM_Tech::deckLoadType_e(1), 20));
  frame(shell, 2.0, 4.5, 2.5); // a floor on the bottom

  SM_Tech_Panel* image = shell->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWallList().size(), 1u);
  // The image begins at the keel, the far end of the wall left out, and runs just the 5 m of the
  // bottom.
  EXPECT_EQ(image->firstNode(), keel);
  EXPECT_POINT(image->lastNode()->tie().point(), -5, 0, 1e-12);
  EXPECT_NEAR(image->sAtEnd(), 5.0, 1e-12);

  const auto& strakes = image->getStrakeList();
  // The strake on the centre-line wall goes with it, and the 15 mm strake becomes the first.
  ASSERT_EQ(strakes.size(), 2u);
  EXPECT_POINT(strakes[0]->WJ1()->tie().point(), 0, 0, 1e-12);
  EXPECT_POINT(strakes[0]->WJ2()->tie().point(), -3, 0, 1e-12);
  EXPECT_EQ(strakes[0]->myt_Gross, 15.0);
  EXPECT_POINT(strakes[1]->WJ2()->tie().point(), -5, 0, 1e-12);

  // Abscissas start again at the keel on the image.
  EXPECT_NEAR(image->getSpecialSpanList()[0].myStart, 1.0, 1e-12);
  EXPECT_NEAR(image->getSpecialSpanList()[0].myEnd, 3.0, 1e-12);
  EXPECT_NEAR(image->getDeckLoadList()[0].myStart, 0.0, 1e-12);
  EXPECT_NEAR(image->getDeckLoadList()[0].myEnd, 5.0, 1e-12);
  EXPECT_EQ(image->spanAtS(2.0), 1.2);
  EXPECT_EQ(image->strakeAtPoint(SM_GeomYZ_Point(-2, 0), true), strakes[0]);
  ASSERT_EQ(image->getTransvStiffList().size(), 1u);
  EXPECT_NEAR(image->getTransvStiffList()[0]->myStart_s, 0.5, 1e-12);
  EXPECT_NEAR(image->getTransvStiffList()[0]->myEnd_s, 3.0, 1e-12);
  // (-1, 0) is s = 1 on the image, inside the moved frame.
  EXPECT_EQ(image->transvAtPoint(SM_GeomYZ_Point(-1, 0), true), image->getTransvStiffList()[0]);
}

TEST_F(PanelMirrorTest, CentreLineWallAtTheEndIsLeftOutOfTheImage)
{
  SM_Tech_Node* side = node(5, 1);
  // Here the wall on the line comes last, from s = 5 to 7, so dropping it shortens the panel but
  // leaves s = 0 where it was.
  SM_Tech_Panel* deck = panelThrough({side, node(0, 1), node(0, 3)});
  strake(deck, {5, 1}, {0, 1});
  strake(deck, {0, 1}, {0, 3});
  deck->addSpecialSpan(SM_Tech_SpecialSpan(1, 2, 0.9));

  SM_Tech_Panel* image = deck->mirrorByY(0.0);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWallList().size(), 1u);
  EXPECT_POINT(image->firstNode()->tie().point(), -5, 1, 1e-12);
  ASSERT_EQ(image->getStrakeList().size(), 1u);
  EXPECT_EQ(image->getSpecialSpanList()[0].myStart, 1.0); // nothing before it was left out
}

TEST_F(PanelMirrorTest, CentreLineWallInsideThePanelIsRefused)
{
  // The wall on the line, from (0, 0) to (0, 1), has a wall on either side. Leaving it out would
  // cut the chain in two, and one panel cannot hold both parts.
  SM_Tech_Panel* duct = plated({node(3, 0), node(0, 0), node(0, 1), node(3, 1)});
  const std::size_t walls = SM::WallSet().size();
  const std::size_t panels = SM::PanelSet().size();
  EXPECT_TEXT(duct->mirrorByY(0.0), "Mirror not possible in SM_Tech_Panel::mirrorByY (straight wall on the mirror line inside panel " +
                                        std::to_string(duct->Id()) + ")");
  // Refused before anything is made, so both counts stay the same.
  EXPECT_EQ(SM::WallSet().size(), walls);
  EXPECT_EQ(SM::PanelSet().size(), panels);
}

TEST_F(PanelMirrorTest, PanelWithoutStrakesFailsAfterItsWalls)
{
  SM_Tech_Panel* bare = panelThrough({node(1, 0), node(2, 0)});
  const std::size_t panels = SM::PanelSet().size();
  // The walls are mirrored and the panel is registered before the empty strake list throws, so a
  // failure at this stage does not undo what was already made.
  EXPECT_THROW(bare->mirrorByY(0.0), TextException);
  EXPECT_EQ(SM::PanelSet().size(), panels + 1); // the image stays registered
}

// The application runs the model rounding upwards with the zero-divide,
// invalid and denormal traps unmasked.
TEST_F(PanelMirrorTest, QueriesAndMirrorRunUnderTheApplicationsFloatingPointTraps)
{
  SM_Tech_Node* keel = node(0, 0);
  SM_Tech_Node* q = node(1, 0);
  SM_Tech_Node* r = node(2, 1);
  SM_Tech_Node* t = node(2, 3);
  SM_Tech_Panel* shell = panel({wall(keel, q), arcWall(q, r, 1.0, true), wall(r, t)});
  strake(shell, {0, 0}, {1, 0});
  // One strake over both the arc and the upright wall, so look-ups have to cross a wall joint
  // inside a strake.
  strake(shell, {1, 0}, {2, 3});
  shell->addSpecialSpan(SM_Tech_SpecialSpan(0.2, 0.4, 0.7));
  // Done before the traps are set, so that they cover just the queries and the mirror.
  section->nodeList();

  {
    TrapScope traps;
    const double end = shell->sAtEnd();
    // The end is 1 + Pi / 2 + 2, about 4.571, and steps of 0.25 are exact in binary, so s stops at
    // 4.5. The end itself, where no strake follows, is not reached.
    for (double s = 0.0; s <= end; s += 0.25) {
      const SM_GeomYZ_Point p = shell->pointAtS(s, shell->pointAtZero());
      // There and back: the point found for s must give s again, on the arc as on the straight
      // walls.
      EXPECT_NEAR(shell->sAtPoint(p), s, 1e-9);
      shell->angleAtS(s, true);
      shell->spanAtS(s);
      shell->strakeAtPoint(p, false);
    }
    SM_Tech_Panel::SegmentList out;
    shell->segmentsBetween(SM_GeomYZ_Point(0.5, 0), SM_GeomYZ_Point(2, 2), out, nullptr);
    // Part of the bottom, the whole arc and the first metre of the upright wall.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(q->connectedNodesSet(false), (std::set<SM_Tech_Node*>{keel, r}));
    // The plating runs on smoothly through q, but q lies on a single panel, and a smooth
    // connection is one between two.
    EXPECT_FALSE(q->isSmoothConnection());
    EXPECT_NE(shell->mirrorByY(0.0), nullptr);
    // The tie holds a height of 0.5 on the panel, which falls on the arc: 0.5 below the centre (1,
    // 1), so Y = 1 + sqrt(1 - 0.25), about 1.866.
    EXPECT_POINT(SM_Tech_Tie(shell, SM_Tech_Tie::coordZ, 0.5, nullptr).point(), 1 + std::sqrt(0.75), 0.5, 1e-9);
  }
}
} // namespace
