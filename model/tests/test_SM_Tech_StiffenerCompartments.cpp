// Frames and longitudinals between real compartments: the side frame of a
// bulk hold, frames of a ballast tank, and the compartment a longitudinal's
// profile stands in.

#include "PlatingSketch.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_SeaAndAirComp.h"

namespace
{
// Two boxes side by side: a bulk hold over [0, 2] and a ballast tank over
// [2, 4], 2 m high, the sea around them, longitudinals on the bottom at
// y = 1, 2 and 3. The bottom runs outboard, the hold's outer side down and
// the common bulkhead up, so the hold lies on the left of all three.
class BoxesTest : public PlatingSketch
{
protected:
  void SetUp() override
  {
    PlatingSketch::SetUp();
    SM_Tech_Node* a = node(0, 0);
    SM_Tech_Node* b = node(2, 0);
    SM_Tech_Node* c = node(4, 0);
    SM_Tech_Node* d = node(4, 2);
    SM_Tech_Node* e = node(2, 2);
    SM_Tech_Node* f = node(0, 2);
    bottom = panelThrough({a, b, c});
    longitudinals(bottom, {1.0, 2.0, 3.0});
    panelThrough({c, d});
    panelThrough({d, e, f});
    outerSide = panelThrough({f, a});
    bulkhead = panelThrough({b, e});
    hold = box({a, b, e, f, a}, 4);
    tank = box({b, c, d, e, b}, 1);
    holdSide = frame(outerSide, 0.2, 1.8, 0.8);
    bulkheadFrame = frame(bulkhead, 0.2, 1.8, 0.8);
    section->findEpps();
    section->findTransvSpans();
    section->findSeaAndAir();
  }

  SM_Tech_Compartment* box(const std::vector<SM_Tech_Node*>& nodes, int loadType)
  {
    SM_Tech_Compartment* made = SM::createObj(SM_Tech_Compartment());
    for (SM_Tech_Node* n : nodes)
      made->addNode(n);
    made->myLoadType = loadType;
    section->addCompartment(made);
    return made;
  }

  SM_Tech_Panel* bottom = nullptr;
  SM_Tech_Panel* outerSide = nullptr;
  SM_Tech_Panel* bulkhead = nullptr;
  SM_Tech_Compartment* hold = nullptr;
  SM_Tech_Compartment* tank = nullptr;
  SM_Tech_TransvStiffener* holdSide = nullptr;
  SM_Tech_TransvStiffener* bulkheadFrame = nullptr;
};

TEST_F(BoxesTest, SideFrameStandsInABulkHoldAgainstTheSea)
{
  SM_Tech_TransvSpan* span = holdSide->spanList()[0];
  EXPECT_EQ(span->epp()->compartmentsLR(), std::make_pair(hold, static_cast<SM_Tech_Compartment*>(section->seaAndAirComp())));
  EXPECT_EQ(span->compartmentIn(), hold);
  EXPECT_TRUE(span->isCompOnLeft(hold));
  EXPECT_TRUE(holdSide->isSideFrame());
  EXPECT_FALSE(holdSide->isInBallast());
  holdSide->myIsOnLeftSide = false; // standing in the sea
  EXPECT_FALSE(holdSide->isSideFrame());
  EXPECT_FALSE(holdSide->isInBallast());
}

TEST_F(BoxesTest, BulkheadFrameIsNoSideFrame)
{
  EXPECT_EQ(bulkheadFrame->spanList()[0]->epp()->compartmentsLR(), std::make_pair(hold, tank));
  EXPECT_FALSE(bulkheadFrame->isSideFrame()); // a hold, but no sea beyond
  EXPECT_FALSE(bulkheadFrame->isInBallast());
  bulkheadFrame->myIsOnLeftSide = false; // in the tank
  EXPECT_FALSE(bulkheadFrame->isSideFrame());
  EXPECT_TRUE(bulkheadFrame->isInBallast());
  EXPECT_FALSE(bulkheadFrame->spanList()[0]->isCompOnLeft(tank));
}
} // namespace

namespace
{
TEST_F(BoxesTest, LongitudinalStandsInTheCompartmentOfItsProfile)
{
  SM_Tech_LongStiffener* inHold = bottom->stiffAtPoint({1, 0});
  SM_Tech_Compartment* sea = section->seaAndAirComp();
  EXPECT_EQ(inHold->compartmentsLR(), std::make_pair(hold, sea));
  EXPECT_EQ(inHold->compartmentIn(), hold);
  EXPECT_TRUE(inHold->isInLeftCompartment());
  EXPECT_EQ(bottom->stiffAtPoint({3, 0})->compartmentIn(), tank);

  SM_Tech_LongStiffener* outside = bottom->stiffAtPoint({1, 0});
  outside->myAngleFromZ = SM_GeomYZ::Pi; // web pointing down: a fitting in the sea
  EXPECT_EQ(outside->compartmentIn(), sea);
  EXPECT_FALSE(outside->isInLeftCompartment());
}

TEST_F(BoxesTest, LongitudinalBetweenTwoCompartmentsHasNoSides)
{
  SM_Tech_LongStiffener* below = bottom->stiffAtPoint({2, 0});
  EXPECT_EQ(below->compartmentsLR(), std::make_pair(static_cast<SM_Tech_Compartment*>(nullptr), static_cast<SM_Tech_Compartment*>(nullptr)));
  EXPECT_FALSE(below->isInLeftCompartment());
}

// A hull of two boxes of which only the left one is a compartment: the
// right one is a void, neither compartment nor sea.
TEST_F(PlatingSketch, LongitudinalInAVoidHasNoCompartment)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(2, 0);
  SM_Tech_Node* c = node(4, 0);
  SM_Tech_Node* d = node(4, 2);
  SM_Tech_Node* e = node(2, 2);
  SM_Tech_Node* f = node(0, 2);
  SM_Tech_Panel* bottom = panelThrough({a, b, c});
  panelThrough({c, d, e, f, a});
  panelThrough({b, e});
  SM_Tech_Compartment* left = SM::createObj(SM_Tech_Compartment());
  for (SM_Tech_Node* n : {a, b, e, f, a})
    left->addNode(n);
  section->addCompartment(left);
  SM_Tech_LongStiffener* s = longitudinals(bottom, {3.0})->getLongStiffList()[0];
  EXPECT_TEXT(s->compartmentIn(), "Undefined sea and air compartment found in SM_Tech_Section::seaAndAirComp");
  section->findEpps();
  section->findSeaAndAir();
  EXPECT_TEXT(s->compartmentIn(), "Indeterminate compartment for stiffener " + idText(s) + " in SM_Tech_LongStiffener::compartmentIn");
  dropSection();
  EXPECT_TEXT(s->compartmentIn(), "Invalid section found in SM_Tech_LongStiffener::compartmentIn");
}
} // namespace
