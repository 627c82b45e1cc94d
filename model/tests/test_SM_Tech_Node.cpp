// Nodes: their panel, sharing and smooth connections, neighbours and mirrors.

#include "TechSketch.h"

namespace
{
using NodeTest = TechSketch;

TEST_F(NodeTest, WithoutSectionTheQueriesFailAndTheNodeIsInvalid)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  panelThrough({a, b});
  // The panel is built but not yet asked for, so the node has no cached panel to fall back on when
  // the section goes. The queries throw, while isValid turns the same situation into false.
  dropSection();
  EXPECT_TEXT(a->panel(), "Invalid section found in SM_Tech_Node::panel");
  EXPECT_THROW(a->isShared(), TextException);
  EXPECT_THROW(a->isSmoothConnection(), TextException);
  EXPECT_TEXT(a->connectedNodesSet(false), "Invalid section found in SM_Tech_Node::connectedNodesSet");
  EXPECT_FALSE(a->isValid());
}

TEST_F(NodeTest, PanelIsTheFirstOwnerAndIsCached)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  SM_Tech_Node* c = node(1, 2);
  SM_Tech_Panel* first = panelThrough({a, b});
  SM_Tech_Panel* second = panelThrough({b, c});
  // b is the end of one panel and the start of the other; the panel made first is the one
  // returned. c belongs to the second panel alone.
  EXPECT_EQ(b->panel(), first);
  EXPECT_EQ(c->panel(), second);
  EXPECT_TRUE(b->isValid());

  SM_Tech_Node* loose = node(5, 5);
  EXPECT_TEXT(loose->panel(), "An node not belonging to any panel has been found in SM_Tech_Node::panel");
  EXPECT_FALSE(loose->isValid());
  EXPECT_FALSE(SM_Tech_Node(*pt(0, 0)).isValid()); // not registered
}

TEST_F(NodeTest, CopiesCarryTieKnuckleAndCachesButNoId)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  panelThrough({a, b});
  a->setKnuckle(true);
  // Called for its side effect: the panel is cached before the copies are taken.
  a->panel();
  SM_Tech_Node copy(*a);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_TRUE(copy.isKnuckle());
  // The copy shares the tied point with the original and does not make a point of its own.
  EXPECT_EQ(copy.tie().tiedPoint(), a->tie().tiedPoint());
  SM_Tech_Node assigned;
  assigned = *a;
  EXPECT_TRUE(assigned.isKnuckle());
  EXPECT_POINT(assigned.tie().point(), 0, 0, 1e-12);
}

// A T-joint: the stiffening panel (1, 0)-(1, 2) stands on the bottom (0, 0)-(2, 0).
TEST_F(NodeTest, SharedWhenAnotherPanelContainsTheNode)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* foot = node(1, 0);
  SM_Tech_Node* b = node(2, 0);
  SM_Tech_Node* top = node(1, 2);
  panelThrough({a, b});
  panelThrough({foot, top});
  // The foot is no wall end of the bottom panel but lies on it, which is enough to share it. The
  // other nodes lie on one panel each.
  EXPECT_TRUE(foot->isShared());
  EXPECT_FALSE(top->isShared());
  EXPECT_FALSE(a->isShared());
  EXPECT_FALSE(foot->isSmoothConnection()); // the two panels are square to each other
}

TEST_F(NodeTest, SmoothConnectionNeedsExactlyTwoContinuingPanels)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* joint = node(1, 0);
  // A rise of 0.05 over 1 m is atan 0.05, about 2.9 degrees, which still passes as a continuation.
  SM_Tech_Node* b = node(2, 0.05); // about 2.9 degrees off straight
  panelThrough({a, joint});
  panelThrough({joint, b});
  EXPECT_TRUE(joint->isSmoothConnection());
  EXPECT_FALSE(a->isSmoothConnection()); // one panel only

  // Straightness of the first two is unchanged; the count alone, three panels instead of two,
  // makes the joint no longer smooth.
  panelThrough({joint, node(1, 3)}); // a third panel meets the joint
  EXPECT_FALSE(joint->isSmoothConnection());
}

TEST_F(NodeTest, StartingWallIsTheWallThatBeginsAtTheNode)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  SM_Tech_Node* c = node(1, 2);
  SM_Tech_Panel* p = panelThrough({a, b, c});
  // b ends the first wall and begins the second, and the second is the answer. c ends the chain,
  // so no wall begins there and null is returned.
  EXPECT_EQ(b->startingWall(), p->getWallList()[1]);
  EXPECT_EQ(c->startingWall(), nullptr);
}

TEST_F(NodeTest, ConnectedNodesAreTheNeighboursAlongEveryWallThroughTheNode)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* foot = node(1, 0);
  SM_Tech_Node* b = node(2, 0);
  SM_Tech_Node* top = node(1, 2);
  panelThrough({a, b}); // the bottom runs past the foot without a wall end there
  panelThrough({foot, top});
  section->nodeList();
  // The bottom is one wall from a to b, so from the foot the neighbours along it are both of its
  // ends, with top added by the standing panel.
  EXPECT_EQ(foot->connectedNodesSet(false), (std::set<SM_Tech_Node*>{a, b, top}));
  EXPECT_EQ(top->connectedNodesSet(false), (std::set<SM_Tech_Node*>{foot}));
}

TEST_F(NodeTest, ConnectedNodesIncludeTheGhostPanelOnlyWhenAsked)
{
  SM_Tech_Node* a = node(0, 0);
  SM_Tech_Node* b = node(1, 0);
  SM_Tech_Node* c = node(1, 1);
  SM_Tech_Node* d = node(2, 1);
  panelThrough({a, b});
  panelThrough({c, d});
  section->nodeList();
  SM_Tech_Panel* ghost = SM::createObj(SM_Tech_Panel());
  ghost->addWall(wall(b, c)); // closes the gap between the two panels
  section->setGhostPanel(ghost);
  // The wall from b to c belongs to the ghost panel alone, so c is a neighbour of b when the flag
  // is true and is left out otherwise.
  EXPECT_EQ(b->connectedNodesSet(false), (std::set<SM_Tech_Node*>{a}));
  EXPECT_EQ(b->connectedNodesSet(true), (std::set<SM_Tech_Node*>{a, c}));

  SM_Tech_Node* alone = node(7, 7);
  EXPECT_TEXT(alone->connectedNodesSet(true), "An node not connected to any other node has been found in SM_Tech_Node::connectedNodesSet");
}

TEST_F(NodeTest, MirrorIsTheNodeItselfOnTheLineAndFoundAgainByPosition)
{
  // 0.00005 off the line counts as on it: the node is its own image and no twin is made beside it.
  SM_Tech_Node* onLine = node(0.00005, 3);
  EXPECT_EQ(onLine->mirrorByY(0.0), onLine);

  SM_Tech_Node* side = node(4, 1);
  side->setKnuckle(true);
  // findMirrorByY looks for an existing node and makes none, so it gives null until mirrorByY has
  // created the image.
  EXPECT_EQ(side->findMirrorByY(0.0), nullptr);
  const std::size_t nodes = SM::NodeSet().size();
  SM_Tech_Node* image = side->mirrorByY(0.0);
  ASSERT_NE(image, side);
  EXPECT_POINT(image->tie().point(), -4, 1, 1e-12);
  EXPECT_TRUE(image->isKnuckle());
  EXPECT_NE(image->Id(), 0u);
  EXPECT_EQ(SM::NodeSet().size(), nodes + 1);

  // A second call finds the image by position and registers nothing more. Mirroring the image
  // leads back to the original in the same way, so panels that share a node also share its image.
  EXPECT_EQ(side->mirrorByY(0.0), image);
  EXPECT_EQ(side->findMirrorByY(0.0), image);
  EXPECT_EQ(SM::NodeSet().size(), nodes + 1);
  EXPECT_EQ(image->mirrorByY(0.0), side);

  // The image Y is twice the line's Y less the node's: 2 x 1 - 4 = -2.
  SM_Tech_Node* other = side->mirrorByY(1.0); // about Y = 1
  EXPECT_POINT(other->tie().point(), -2, 1, 1e-12);
}
} // namespace
