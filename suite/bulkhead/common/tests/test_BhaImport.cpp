// Building an arrangement from a section: on the example database's bulk
// carrier sections and on small hand-made sections for the node shapes and
// the closing of the contour.

#include "BhaImport.h"
#include "BhaMethod.h"
#include "BsdRecord.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "WinPrompts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace importtest {
const std::string Database = std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";

SectionRecord exampleSection(int item)
{
  SectionRecord section;
  bool quiet = true;
  EXPECT_GT(FIke2::ReadSection(Database, item, section, true, quiet), 0.0f);
  return section;
}

std::string trimmed(const std::string& text)
{
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string{} : text.substr(0, end + 1);
}

NodeRecord importNode(float y, float z, std::int32_t curve = NodeShape::Straight)
{
  NodeRecord n;
  n.y = y;
  n.z = z;
  n.Shape.Cur = curve;
  return n;
}

BulkheadRecord importOutline(std::initializer_list<NodeRecord> nodes)
{
  BulkheadRecord b;
  b.Outline.push_back(NodeRecord{});
  for (const NodeRecord& n : nodes)
    BhaMethod::AddNode(b, n);
  return b;
}
} // namespace importtest

using namespace importtest;

// The half section of item 2: one bulkhead per compartment, named after it,
// with vertical stiffeners, the section's first material and two copies of
// its compartment; the hopper comes from the hold data (5.5 m), not from the
// moulded breadth.
TEST(BhaImportExample, HalfSectionGivesABulkheadPerCompartment)
{
  WinPrompts::ScriptedPrompts boxes;
  SectionRecord section = exampleSection(2);
  BhaRecord bha;
  bha.X = 99.0f;
  bha.Bulkheads.resize(9);
  ASSERT_TRUE(BhaImport::ImportSection(section, bha));
  EXPECT_TRUE(boxes.messages.empty());

  EXPECT_EQ(bha.Name, "Bulkhead from " + section.Main.Name);
  EXPECT_EQ(bha.SymFlag, 0);
  EXPECT_FLOAT_EQ(bha.X, 0.0f);
  EXPECT_FLOAT_EQ(bha.ForeHopBreadth, 5.5f);
  EXPECT_FLOAT_EQ(bha.AftHopBreadth, 5.5f);
  EXPECT_NE(bha.ForeHopBreadth, section.Main.SdX[3]);
  EXPECT_FLOAT_EQ(bha.ForeHopTop, section.Main.HopperHeight);
  EXPECT_FLOAT_EQ(bha.AftHopTop, section.Main.HopperHeight);
  EXPECT_EQ(bha.StateType, 0);
  EXPECT_EQ(bha.StateIndex, 0);

  ASSERT_EQ(bha.Bulkheads.size(), 5u);
  for (std::size_t i = 1; i <= 4; ++i) {
    const BulkheadRecord& b = bha.Bulkheads[i];
    SCOPED_TRACE(b.Name);
    EXPECT_EQ(b.Name, section.Compartments[i].Name);
    EXPECT_EQ(b.HV, 1);
    EXPECT_EQ(b.Material, section.Main.Mat[1]);
    EXPECT_TRUE(BhaMethod::IsContourClosed(b, bha.SymFlag));
    EXPECT_EQ(b.Compartments[1], section.Compartments[i]);
    EXPECT_EQ(b.Compartments[2], section.Compartments[i]);
    for (std::size_t k = 1; k < b.Outline.size(); ++k) {
      EXPECT_EQ(b.Outline[k].Absn, static_cast<std::int16_t>(k));
      EXPECT_EQ(b.Outline[k].Inter, 0);
    }
  }
  EXPECT_EQ(trimmed(bha.Bulkheads[1].Name), "No.5 Cargo hold");

  // The hold stops at the hatch coaming (7.73, 21.6) and is closed on the
  // centre line at that height.
  const std::vector<NodeRecord>& hold = bha.Bulkheads[1].Outline;
  ASSERT_GE(hold.size(), 3u);
  EXPECT_NEAR(hold[hold.size() - 2].y, 7.73f, 1e-4);
  EXPECT_NEAR(hold[hold.size() - 2].z, 21.6f, 1e-4);
  EXPECT_FLOAT_EQ(hold.back().y, 0.0f);
  EXPECT_NEAR(hold.back().z, 21.6f, 1e-4);
  EXPECT_EQ(hold.back().Shape.Cur, NodeShape::Straight);
  EXPECT_EQ(hold[1].Shape.Cur, NodeShape::FirstNode);

  // The hopper tank follows the bilge: its round arrives as an arc.
  bool arc = false;
  for (const NodeRecord& n : bha.Bulkheads[3].Outline)
    arc = arc || n.Shape.Cur == NodeShape::Arc;
  EXPECT_TRUE(arc);

  // Refreshed as the program does, the hold, the largest, becomes current.
  bool valid = false;
  BhaMethod::ComputeGeometry(bha, valid, section.Main.Mat[1], [](const std::string&, const Outils::Args&) {});
  EXPECT_EQ(bha.CurBulkhead, 1);
}

// The full section of item 1: seven bulkheads, every one closed; the hold,
// open between its two hatch coamings, is closed back to its first node.
TEST(BhaImportExample, FullSectionContoursAreClosed)
{
  WinPrompts::ScriptedPrompts boxes;
  SectionRecord section = exampleSection(1);
  BhaRecord bha;
  ASSERT_TRUE(BhaImport::ImportSection(section, bha));
  EXPECT_EQ(bha.SymFlag, 1);
  ASSERT_EQ(bha.Bulkheads.size(), 8u);
  for (std::size_t i = 1; i <= 7; ++i) {
    SCOPED_TRACE(bha.Bulkheads[i].Name);
    EXPECT_EQ(bha.Bulkheads[i].Name, section.Compartments[i].Name);
    EXPECT_TRUE(BhaMethod::EndsMeet(bha.Bulkheads[i]));
  }
  const std::vector<NodeRecord>& hold = bha.Bulkheads[1].Outline;
  EXPECT_FLOAT_EQ(hold.back().y, hold[1].y);
  EXPECT_FLOAT_EQ(hold.back().z, hold[1].z);
  EXPECT_NEAR(hold.back().y, -7.73f, 1e-4);
  // No node on the centre line at the coaming height was made up.
  for (std::size_t k = 1; k < hold.size(); ++k)
    EXPECT_FALSE(std::fabs(hold[k].y) < 1e-3f && std::fabs(hold[k].z - 21.6f) < 1e-3f) << "node " << k;
}

TEST(BhaImportExample, SectionWithoutCompartmentLeavesTheArrangement)
{
  WinPrompts::ScriptedPrompts boxes;
  SectionRecord section = exampleSection(2);
  section.Compartments.resize(1);
  section.NComp = 0;
  BhaRecord bha;
  bha.Name = "Kept";
  bha.Bulkheads.resize(3);
  const BhaRecord before = bha;
  EXPECT_FALSE(BhaImport::ImportSection(section, bha));
  EXPECT_EQ(bha, before);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_NE(boxes.messages[0].text.find("Section " + section.Main.Name + " has no compartment."), std::string::npos);
  EXPECT_NE(boxes.messages[0].text.find("Import failed"), std::string::npos);
}

// Closing a contour, by symmetry: a half section ends on the centre line at
// the last height unless both ends already lie on it; a full section goes
// back to its first node; a closed contour and an empty one are left.
TEST(BhaImportClose, ClosesByTheSymmetry)
{
  struct Case
  {
    const char* what;
    BulkheadRecord bulkhead;
    std::int32_t symmetry;
    std::size_t nodes; // nodes after closing
    float y, z;        // the last node
  };
  const Case cases[] = {
      {"half, open", importOutline({importNode(0, 0), importNode(10, 0), importNode(10, 8)}), 0, 4, 0, 8},
      {"half, on the centre line", importOutline({importNode(0, 0), importNode(10, 0), importNode(10, 8), importNode(0, 8)}), 0, 4, 0, 8},
      {"quasi full, open", importOutline({importNode(-5, 8), importNode(-5, 0), importNode(5, 0), importNode(5, 8)}), 1, 5, -5, 8},
      {"full, open", importOutline({importNode(-5, 8), importNode(-5, 0), importNode(5, 0), importNode(5, 8)}), 2, 5, -5, 8},
      {"full, ends on the centre line", importOutline({importNode(0, 0), importNode(10, 0), importNode(10, 8), importNode(0, 8)}), 1, 5, 0,
       0},
      {"full, closed", importOutline({importNode(0, 0), importNode(10, 0), importNode(10, 8), importNode(0, 0)}), 2, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BulkheadRecord b = c.bulkhead;
    BhaImport::CloseContour(b, c.symmetry);
    ASSERT_EQ(b.Outline.size(), c.nodes + 1);
    EXPECT_FLOAT_EQ(b.Outline.back().y, c.y);
    EXPECT_FLOAT_EQ(b.Outline.back().z, c.z);
    EXPECT_EQ(b.Outline.back().Shape.Cur, NodeShape::Straight);
    EXPECT_TRUE(BhaMethod::IsContourClosed(b, c.symmetry));
  }
  BulkheadRecord empty;
  BhaImport::CloseContour(empty, 1);
  EXPECT_TRUE(empty.Outline.empty());
}

// A small section by hand: panel 1 runs (0,0) (10,0) (10,8) with a tangent
// circle into its last node; panel 2 runs along z = 4 from (0,4) to a cut
// with panel 1 between its nodes 2 and 3, and holds a copy (intersection 3)
// of panel 1's node 2 with a circle.
namespace importtest {
SectionRecord shapesSection()
{
  SectionRecord s;
  s.NPanels = 2;
  s.Panels.resize(3);
  PanelRecord& p1 = s.Panels[1];
  p1.Nodes = {NodeRecord{}, importNode(0, 0, NodeShape::FirstNode), importNode(10, 0), importNode(10, 8, NodeShape::TangentCircle)};
  p1.Nodes[3].Shape.R = 2.0f;
  p1.Nnode = 3;
  PanelRecord& p2 = s.Panels[2];
  NodeRecord cut = importNode(10, 4, NodeShape::Straight);
  cut.Inter = 1;
  cut.Ipan = 1;
  cut.Inod = 2;
  NodeRecord copy = importNode(10, 0, NodeShape::Arc);
  copy.Inter = 3;
  copy.Ipan = 1;
  copy.Inod = 2;
  copy.Shape.R = 1.5f;
  p2.Nodes = {NodeRecord{}, importNode(0, 4, NodeShape::FirstNode), cut, copy};
  p2.Nnode = 3;
  return s;
}
} // namespace importtest

TEST(BhaImportNode, TakesTheShapeOfThePiecesPanel)
{
  const SectionRecord s = shapesSection();
  struct Case
  {
    const char* what;
    NodeRef ref;
    std::int16_t piecePanel;
    std::int32_t curve;
    float radius;
  };
  const Case cases[] = {
      // A cut with panel 1, walked along panel 1: the curve of panel 1's
      // node after the cut, the tangent circle arriving as a circle.
      {"cut along its panel", {2, 2}, 1, NodeShape::Arc, 2.0f},
      // The same cut walked along panel 2 keeps its own curve.
      {"cut along another panel", {2, 2}, 2, NodeShape::Straight, 0.0f},
      // Panel 1's node reached along panel 2: the copy's circle.
      {"node along a crossing panel", {1, 2}, 2, NodeShape::Arc, 1.5f},
      {"node along its own panel", {1, 2}, 1, NodeShape::Straight, 0.0f},
      {"tangent circle", {1, 3}, 1, NodeShape::Arc, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BulkheadRecord b = importOutline({importNode(-3, -3)});
    BhaImport::ImportNode(s, b, c.ref, c.piecePanel);
    ASSERT_EQ(b.Outline.size(), 3u);
    const NodeRecord& n = b.Outline[2];
    const NodeRecord source = FIke2::GetNode(s, c.ref);
    EXPECT_FLOAT_EQ(n.y, source.y);
    EXPECT_FLOAT_EQ(n.z, source.z);
    EXPECT_EQ(n.Shape.Cur, c.curve);
    EXPECT_FLOAT_EQ(n.Shape.R, c.radius);
    EXPECT_EQ(n.Inter, 0);
    EXPECT_EQ(n.Absn, 2);
  }
}

TEST(BhaImportNode, NoNodeAndRepeatedPointAddNothing)
{
  const SectionRecord s = shapesSection();
  BulkheadRecord b;
  BhaImport::ImportNode(s, b, NodeRef{0, 2}, 1);
  BhaImport::ImportNode(s, b, NodeRef{1, 0}, 1);
  EXPECT_TRUE(b.Outline.empty());
  BhaImport::ImportNode(s, b, NodeRef{1, 2}, 1);
  // The copy on panel 2 is the same point as panel 1's node 2.
  BhaImport::ImportNode(s, b, NodeRef{2, 3}, 2);
  ASSERT_EQ(b.Outline.size(), 2u);
  EXPECT_EQ(b.Outline[1].Shape.Cur, NodeShape::FirstNode);
}
