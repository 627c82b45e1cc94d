// Node operations: every node reference of the section follows an inserted
// or deleted node; a reference that no node can take over is cleared and
// told; the place offered for a new node; the counts.
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MHyperShared.h"
#include "Nodes.h"
#include "NodesFixture.h"
#include "TheMain.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

namespace {
using NodesFixture::node;

class NodeOperations : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    section() = NodesFixture::threePanels();
  }
  void TearDown() override
  {
    TheMain::End();
    Kespin::resetForTest();
    MHyperShared::ResetMainWindow();
  }
  static SectionRecord& section() { return Kespin::state().Section; }
  static NodeRef groupStart(const SectionRecord& s) { return {s.Panels[1].Groups[1].Ipan, s.Panels[1].Groups[1].Inod}; }
  WinPrompts::ScriptedPrompts prompts;
};

TEST(NodeReferences, ShiftAfterInsert)
{
  struct Case
  {
    NodeRef ref, expected;
  };
  const NodeRef inserted{2, 3};
  const Case cases[] = {
      {{2, 3}, {2, 4}}, // the node that was at the inserted index moves up
      {{2, 5}, {2, 6}}, // so does every later one
      {{2, 2}, {2, 2}}, // an earlier one stays
      {{1, 3}, {1, 3}}, // another panel stays
      {{2, 0}, {2, 0}}, // no node
      {{0, 3}, {0, 3}}, // no panel
  };
  for (const Case& c : cases) {
    NodeRef ref = c.ref;
    Nodes::ShiftRefAfterInsert(inserted, ref);
    EXPECT_EQ(ref, c.expected) << c.ref.Ipan << "," << c.ref.Inod;
  }
}

TEST(NodeReferences, FixAfterDelete)
{
  // Node 2 of panel 1 at (5, 0) has been deleted; node 1 of panel 3 lies at
  // that point.
  SectionRecord s = NodesFixture::threePanels();
  s.Panels[1].Nodes.erase(s.Panels[1].Nodes.begin() + 2);
  s.Panels[1].Nnode = 2;
  struct Case
  {
    NodeRef ref;
    float y, z;
    bool valid;
    NodeRef expected;
  };
  const NodeRef deleted{1, 2};
  const Case cases[] = {
      {{1, 3}, 5, 0, true, {1, 2}},   // a later node moves down
      {{1, 1}, 5, 0, true, {1, 1}},   // an earlier node stays
      {{1, 2}, 5, 0, true, {3, 1}},   // the deleted node: the node at its point takes over
      {{1, 2}, 7, 7, false, {1, 2}},  // nothing at its point: left as it was, not valid
      {{2, 2}, 5, 0, false, {2, 2}},  // another panel
      {{0, 0}, 5, 0, false, {0, 0}},  // no node
      {{1, 0}, 5, 0, false, {1, 0}},
  };
  for (const Case& c : cases) {
    NodeRef ref = c.ref;
    EXPECT_EQ(Nodes::FixRefAfterDelete(deleted, ref, c.y, c.z, s.Panels, s.NPanels, 0.001f), c.valid) << c.ref.Ipan << "," << c.ref.Inod;
    EXPECT_EQ(ref, c.expected) << c.ref.Ipan << "," << c.ref.Inod;
  }
}

TEST_F(NodeOperations, InsertingANodeRenumbersEveryReferenceToTheNodesAfterIt)
{
  SectionRecord expected = section();
  Nodes::InsertNodeAt(section().Panels, 2.5f, 0.0f, section().NPanels, 1, 2);

  PanelRecord& bottom = expected.Panels[1];
  NodeRecord inserted = bottom.Nodes[2]; // the shape and code of the node it goes before
  inserted.y = 2.5f;
  inserted.z = 0.0f;
  bottom.Nodes.insert(bottom.Nodes.begin() + 2, inserted);
  bottom.Nnode = 4;
  bottom.CurNode = 2;
  expected.Panels[2].Nodes[1].Inod = 4; // took the place of (1, 3)
  expected.Panels[3].Nodes[1].Inod = 3; // took the place of (1, 2)
  bottom.Groups[1].Inod = 4;
  NodesFixture::limits(bottom.Trans[1], 1, 3, 1, 4);
  NodesFixture::limits(bottom.Work2[1], 1, 1, 1, 4);
  expected.Compartments[1].Np = {{}, {1, 3}, {1, 4}, {2, 2}, {3, 3}, {3, 2}, {0, 0}};
  EXPECT_EQ(section(), expected);
  EXPECT_EQ(section().Panels[1].Nodes[2].Inter, 0);
}

TEST_F(NodeOperations, AnInsertedNodeIsFreeAndTakesTheShapeOfTheNodeItPrecedes)
{
  NodeRecord& next = section().Panels[2].Nodes[2];
  next.Shape.Cur = NodeShape::Arc;
  next.Shape.R = 4.0f;
  next.PCod = 4;
  next.Inter = 1;
  next.Ipan = 3;
  next.Inod = 2;
  Nodes::InsertNodeAt(section().Panels, 10.0f, 2.5f, section().NPanels, 2, 2);
  const NodeRecord& added = section().Panels[2].Nodes[2];
  EXPECT_EQ(added.Inter, 0);
  EXPECT_FLOAT_EQ(added.y, 10.0f);
  EXPECT_FLOAT_EQ(added.z, 2.5f);
  EXPECT_EQ(added.Shape.Cur, NodeShape::Arc);
  EXPECT_FLOAT_EQ(added.Shape.R, 4.0f);
  EXPECT_EQ(added.PCod, 4);
  EXPECT_EQ(section().Panels[2].Nodes[3].Inter, 1);
  EXPECT_EQ(section().Panels[2].Nnode, 4);
}

TEST_F(NodeOperations, InsertingOrDeletingOutsideThePanelChangesNothing)
{
  const SectionRecord before = section();
  Nodes::InsertNodeAt(section().Panels, 1.0f, 1.0f, section().NPanels, 4, 1);
  Nodes::InsertNodeAt(section().Panels, 1.0f, 1.0f, section().NPanels, 1, 0);
  Nodes::InsertNodeAt(section().Panels, 1.0f, 1.0f, section().NPanels, 1, 4);
  Nodes::DeleteNode(section().Panels, section().NPanels, 0, 1);
  Nodes::DeleteNode(section().Panels, section().NPanels, 1, 4);
  EXPECT_EQ(section(), before);
}

TEST_F(NodeOperations, DeletingANodeRepointsReferencesToTheNodeAtItsPoint)
{
  SectionRecord expected = section();
  section().Panels[1].CurNode = 2;
  Nodes::DeleteNode(section().Panels, section().NPanels, 1, 2);

  PanelRecord& bottom = expected.Panels[1];
  bottom.Nodes.erase(bottom.Nodes.begin() + 2);
  bottom.Nnode = 2;
  bottom.CurNode = 2; // the last node
  NodeRecord& copy = expected.Panels[3].Nodes[1];
  copy.Inter = 0; // it took the place of the deleted node: now a free point
  copy.Ipan = 0;
  copy.Inod = 0;
  expected.Panels[2].Nodes[1].Inod = 2;
  bottom.Groups[1].Inod = 2;
  NodesFixture::limits(bottom.Trans[1], 3, 1, 1, 2);
  NodesFixture::limits(bottom.Work2[1], 1, 1, 1, 2);
  expected.Compartments[1].Np = {{}, {3, 1}, {1, 2}, {2, 2}, {3, 3}, {3, 2}, {0, 0}};
  EXPECT_EQ(section(), expected);
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
}

TEST_F(NodeOperations, AReferenceNoNodeCanTakeOverIsClearedAndTold)
{
  SectionRecord expected = section();
  Nodes::DeleteNode(section().Panels, section().NPanels, 2, 2);

  PanelRecord& side = expected.Panels[2];
  side.Nodes.erase(side.Nodes.begin() + 2);
  side.Nnode = 2;
  side.CurNode = 2;
  // Lay on the plate that began at the deleted node: free, as nothing else
  // lies at that point.
  expected.Panels[3].Nodes[4].Inter = 0;
  NodesFixture::limits(side.Spans[1], 0, 0, 2, 2);
  NodesFixture::limits(side.DeckLoads[1], 2, 1, 2, 2);
  // The entry is dropped: an entry of no node would end the circuit.
  expected.Compartments[1].Np = {{}, {1, 2}, {1, 3}, {3, 3}, {3, 2}, {0, 0}};
  EXPECT_EQ(section(), expected);

  const std::vector<std::string> told = {
      "Node 2 of panel 2 deleted : the reference of special span 1 of panel 2 to it is removed",
      "Node 2 of panel 2 deleted : the reference of compartment Hold to it is removed",
  };
  EXPECT_EQ(MHyperShared::mainWindow().Messages, told);
}

TEST_F(NodeOperations, AStiffenerGroupStartOnTheLastNodeDeletedNamesNoNode)
{
  // Without the clearing, (1, 3) would be left naming a node that no
  // longer exists.
  section().Panels[2].Nodes[1].y = 11.0f; // nothing else at (10, 0)
  Nodes::DeleteNode(section().Panels, section().NPanels, 1, 3);
  EXPECT_EQ(groupStart(section()), (NodeRef{0, 0}));
  EXPECT_EQ(section().Panels[2].Nodes[1].Inter, 0); // took the place of the deleted node
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 4u); // the group, the transverse and work zones, the circuit
  EXPECT_EQ(MHyperShared::mainWindow().Messages[0],
            "Node 3 of panel 1 deleted : the reference of stiffener group 1 of panel 1 to it is removed");
}

TEST_F(NodeOperations, AppendAndAddPanel)
{
  SectionRecord& s = section();
  s = SectionRecord{};
  Nodes::AddPanel(s, node(1, 2, NodeShape::FirstNode));
  ASSERT_EQ(s.NPanels, 1);
  EXPECT_EQ(s.CurPanel, 1);
  const PanelRecord& first = s.Panels[1];
  EXPECT_EQ(first.Name, "Panel 1");
  EXPECT_FLOAT_EQ(first.Bending, 100.0f);
  EXPECT_FLOAT_EQ(first.SpanS, 1.0f);
  EXPECT_FLOAT_EQ(first.SpanL, 1.0f);
  ASSERT_EQ(first.Nnode, 1);
  EXPECT_EQ(first.CurNode, 1);
  EXPECT_EQ(first.Nodes[1].Absn, 1);
  EXPECT_FLOAT_EQ(first.Nodes[1].z, 2.0f);

  Nodes::AppendNode(s, node(3, 2));
  EXPECT_EQ(s.Panels[1].Nnode, 2);
  EXPECT_EQ(s.Panels[1].CurNode, 2);
  EXPECT_EQ(s.Panels[1].Nodes[2].Absn, 2);

  s.Panels[1].Bending = 80.0f;
  s.Panels[1].SpanS = 3.2f;
  s.Panels[1].SpanL = 2.5f;
  s.Panels[1].CurNode = 1;
  Nodes::AddPanel(s, node(3, 2, NodeShape::FirstNode, 3, 1, 2));
  ASSERT_EQ(s.NPanels, 2);
  EXPECT_EQ(s.CurPanel, 2);
  const PanelRecord& second = s.Panels[2];
  EXPECT_EQ(second.Name, "Panel 2");
  EXPECT_FLOAT_EQ(second.Bending, 80.0f);
  EXPECT_FLOAT_EQ(second.SpanS, 3.2f);
  EXPECT_FLOAT_EQ(second.SpanL, 2.5f);
  EXPECT_EQ(second.Nodes[1].Inter, 3);
  EXPECT_EQ(s.Panels[1].CurNode, 1); // the other panel's cursor stays
}

TEST_F(NodeOperations, AppendWithoutACurrentPanelChangesNothing)
{
  section().CurPanel = 0;
  const SectionRecord before = section();
  Nodes::AppendNode(section(), node(1, 1));
  EXPECT_EQ(section(), before);
}

TEST_F(NodeOperations, CountsAndHighestAbsoluteNumber)
{
  SectionRecord& s = section();
  EXPECT_EQ(Nodes::MaxAbsNode(SectionRecord{}), 0);
  EXPECT_EQ(Nodes::CountCorrugatedNodes(s), 0);
  s.Panels[1].Nodes[2].Shape.Cur = NodeShape::Arc;
  s.Panels[2].Nodes[3].Shape.Cur = NodeShape::TangentCircle;
  s.Panels[3].Nodes[2].Shape.Cur = NodeShape::Corrugation;
  EXPECT_EQ(Nodes::CountCircleNodes(s), 2);
  EXPECT_EQ(Nodes::CountCorrugatedNodes(s), 1);
  // Panel 1 numbers 1 to 3; the first nodes of panels 2 and 3 take the place
  // of others and count for nothing.
  GrKesp::ComputeAbsNodes(s.Panels, s.NPanels);
  EXPECT_EQ(Nodes::MaxAbsNode(s), 8);
}

TEST_F(NodeOperations, PlaceForANewNode)
{
  struct Case
  {
    const char* what;
    float width, height;
    std::int32_t symmetry;
    float lastY, lastZ;
    float y, z;
  };
  const Case cases[] = {
      {"a step of a 25th of the width", 10, 8, 0, 1, 1, 1.4f, 1.4f},
      {"held within the half breadth and the height", 10, 8, 0, 4.9f, 7.9f, 5.0f, 8.0f},
      {"a symmetrical section reaches negative Y", 10, 8, 1, -4.9f, 0, -4.5f, 0.4f},
      {"otherwise Y stays at 0 or more", 10, 8, 0, -4.9f, 0, 0.0f, 0.4f},
      {"no width: steps of 0.5", 0, 8, 0, 0, 1, 0.0f, 1.5f},
  };
  for (const Case& c : cases) {
    SectionRecord& s = section();
    s = SectionRecord{};
    s.DrawWidth = c.width;
    s.DrawHeight = c.height;
    s.Main.SymFlag = c.symmetry;
    Nodes::AddPanel(s, node(c.lastY, c.lastZ, NodeShape::FirstNode));
    float y = -99.0f, z = -99.0f;
    Nodes::FindPlaceForNode(y, z);
    EXPECT_FLOAT_EQ(y, c.y) << c.what;
    EXPECT_FLOAT_EQ(z, c.z) << c.what;
  }
}

TEST_F(NodeOperations, NoPlaceIsOfferedOnAPanelWithoutNodes)
{
  section().Panels[1] = NodesFixture::panel("Empty", {});
  float y = 7.0f, z = 7.0f;
  Nodes::FindPlaceForNode(y, z);
  EXPECT_FLOAT_EQ(y, 7.0f);
  EXPECT_FLOAT_EQ(z, 7.0f);
}
TEST_F(NodeOperations, NoFreePlaceIsToldOnlyInTheDebugMode)
{
  // A section so small that every point of it lies near its one node.
  for (bool debug : {false, true}) {
    SectionRecord& s = section();
    s = SectionRecord{};
    s.DrawWidth = 0.2f;
    s.DrawHeight = 0.2f;
    Nodes::AddPanel(s, node(0, 0, NodeShape::FirstNode));
    Kespin::state().View.Nodes = SuiteTrue; // the hit test finds the nodes drawn
    Kespin::state().DebugMode = debug;
    prompts.messages.clear();
    float y = -1.0f, z = -1.0f;
    Nodes::FindPlaceForNode(y, z);
    // The last point tried, within the section's extent.
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(y, 0.1f);
    EXPECT_GE(z, 0.0f);
    EXPECT_LE(z, 0.2f);
    if (debug) {
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0].text, "Could not find a place for a new node !");
      EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Exclamation);
    } else {
      EXPECT_TRUE(prompts.messages.empty());
    }
  }
}
} // namespace
