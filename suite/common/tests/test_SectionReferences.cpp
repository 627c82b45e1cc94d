// Node references, zone tests and materials taken from the section's zones.

#include "GeometrySections.h"
#include "GrKesp_Geometry.h"
#include "MaterialZones.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace MCompute;

using SectionReferences = SectionGeometryTest;

namespace {
// A bottom from (0,0) to (10,0) and a side from its end up to (10,8), whose
// first node is a copy of the bottom's last.
SectionRecord boxSection()
{
  SectionRecord section = emptySection();
  addPanel(section, "Bottom", {{0.0f, 0.0f}, {4.0f, 0.0f}, {10.0f, 0.0f}});
  PanelRecord& side = addPanel(section, "Side", {{10.0f, 0.0f}, {10.0f, 8.0f}});
  side.Nodes[1].Inter = 3;
  side.Nodes[1].Ipan = 1;
  side.Nodes[1].Inod = 3;
  addGroup(section.Panels[1], 3, 1.0f, 2.0f); // S 1, 3, 5
  ComputeSectionGeometry(section);
  return section;
}
} // namespace

TEST_F(SectionReferences, AbsoluteNumbersAndReferences)
{
  const SectionRecord section = boxSection();
  EXPECT_EQ(AbsNode({1, 3}, section), 3);
  EXPECT_EQ(AbsNode({2, 1}, section), 3); // a copy answers for the node it copies
  EXPECT_EQ(AbsNode({2, 2}, section), 4);
  NodeRef ref{9, 9};
  RelNode(4, ref, section);
  EXPECT_EQ(ref, (NodeRef{2, 2}));
  RelNode(0, ref, section);
  EXPECT_EQ(ref, (NodeRef{}));
  RelNode(12, ref, section);
  EXPECT_EQ(ref, (NodeRef{}));
  EXPECT_EQ(MakeNodeRef(2, 1), (NodeRef{2, 1}));
  EXPECT_TRUE(RefDiffers({1, 2}, {1, 3}));
  EXPECT_TRUE(RefDiffers({2, 2}, {1, 2}));
  EXPECT_FALSE(RefDiffers({1, 2}, {1, 2}));

  SectionRecord current = section;
  current.CurPanel = 2;
  current.Panels[2].CurNode = 2;
  NodeRecord node;
  GetCurrentNode(current, node);
  EXPECT_FLOAT_EQ(node.z, 8.0f);
}

TEST_F(SectionReferences, NodesOnPanelsAndTheirCommonPanel)
{
  const SectionRecord section = boxSection();
  float s = 0.0f;
  ASSERT_TRUE(NodeToS(section, {1, 3}, 2, s));
  EXPECT_FLOAT_EQ(s, 0.0f);
  ASSERT_TRUE(NodeToS(section, {1, 3}, 1, s));
  EXPECT_FLOAT_EQ(s, 10.0f);
  EXPECT_FALSE(NodeToS(section, {1, 1}, 2, s)); // not on the side
  EXPECT_FALSE(NodeToS(section, {1, 4}, 1, s)); // no such node
  EXPECT_FALSE(NodeToS(section, {1, 1}, 3, s)); // no such panel
  EXPECT_EQ(CommonPanel(section, {1, 2}, {2, 1}, section.Tolerance), 1);
  EXPECT_EQ(CommonPanel(section, {2, 2}, {1, 3}, section.Tolerance), 2);
  EXPECT_EQ(CommonPanel(section, {2, 2}, {1, 1}, section.Tolerance), 0);
}

TEST_F(SectionReferences, AbscissaeInZones)
{
  const SectionRecord section = boxSection();
  ZoneLimits byNodes{1, 3, 1, 2}; // from 10 back to 4: either order
  EXPECT_TRUE(IsInZone(section.Panels, 1, 7.0f, byNodes, 0.001f));
  EXPECT_TRUE(IsInZone(section.Panels, 1, 3.9995f, byNodes, 0.001f));
  EXPECT_FALSE(IsInZone(section.Panels, 1, 3.99f, byNodes, 0.001f));
  ZoneLimits byStiffeners{};
  byStiffeners.Igrp1 = 1, byStiffeners.Istf1 = 1; // S 1
  byStiffeners.Ipan2 = 1, byStiffeners.Inod2 = 2; // S 4
  EXPECT_TRUE(IsInZone(section.Panels, 1, 2.0f, byStiffeners, 0.001f));
  EXPECT_FALSE(IsInZone(section.Panels, 1, 5.0f, byStiffeners, 0.001f));
  byStiffeners.Istf1 = 7; // no such stiffener
  EXPECT_FALSE(IsInZone(section.Panels, 1, 2.0f, byStiffeners, 0.001f));
  ZoneLimits offPanel{2, 2, 1, 1}; // the side's top is not on the bottom
  EXPECT_FALSE(IsInZone(section.Panels, 1, 2.0f, offPanel, 0.001f));
}

TEST_F(SectionReferences, MaterialsByHeight)
{
  SectionRecord section = emptySection();
  section.Main.Mat = {0, 1, 2, 3};
  section.Main.SdX[1] = 10.0f; // strength deck
  section.Main.Mext = {0.0f, 2.0f, 2.0f};
  PanelRecord& side = addPanel(section, "Side", {{0.0f, 1.0f}, {0.0f, 9.0f}});
  addStrake(side, 2.0f);       // Z 1 to 3: bottom zone
  addStrake(side, 4.0f);       // Z 3 to 7: by default
  addStrake(side, 1.0f);       // Z 7 to 9: deck zone
  addGroup(side, 3, 0.5f, 3.5f); // Z 1.5, 5, 8.5
  side.Strakes[2].Material = 5;
  ComputeSectionGeometry(section);
  float zmin = 0, zmax = 0;
  StrakeZBounds(section.Panels[1], 2, zmin, zmax);
  EXPECT_NEAR(zmin, 3.0f, 1e-4);
  EXPECT_NEAR(zmax, 7.0f, 1e-4);
  EXPECT_EQ(DefaultStrakeMaterial(section, 1, 1), 3);
  EXPECT_EQ(DefaultStrakeMaterial(section, 1, 2), 1);
  EXPECT_EQ(DefaultStrakeMaterial(section, 1, 3), 2);
  EXPECT_EQ(GetStrakeMaterial(section, 1, 2), 5);
  EXPECT_EQ(GetStrakeMaterial(section, 1, 3), 2);
  EXPECT_EQ(StrakeOfStiffener(section.Panels[1], 1, 1), 1);
  EXPECT_EQ(StrakeOfStiffener(section.Panels[1], 1, 2), 2);
  EXPECT_EQ(StrakeOfStiffener(section.Panels[1], 1, 4), 0);
  EXPECT_EQ(StrakeOfStiffener(section.Panels[1], 2, 1), 0);
  EXPECT_EQ(DefaultStiffMaterial(section, 1, 1, 1), 3); // its strake has none: by its height
  EXPECT_EQ(DefaultStiffMaterial(section, 1, 1, 2), 5); // its strake's own
  EXPECT_EQ(DefaultStiffMaterial(section, 1, 1, 3), 2);
  section.Panels[1].Groups[1].Stiffeners[3].Mater = 6;
  EXPECT_EQ(GetStiffMaterial(section, 1, 1, 3), 6);

  // A strake reaching into both zones: the bottom zone wins.
  SectionRecord tall = emptySection();
  tall.Main = section.Main;
  addStrake(addPanel(tall, "Side", {{0.0f, 1.0f}, {0.0f, 9.0f}}), 8.0f);
  ComputeSectionGeometry(tall);
  EXPECT_EQ(DefaultStrakeMaterial(tall, 1, 1), 3);
}

// A member takes a zone's material when it reaches beyond the zone's limit
// by more than 1 mm, whatever the program's drawing tolerance; a zone of no
// height is empty. The deck zone's limit is 20 - 6 = 14 m, the bottom
// zone's 2 m.
TEST_F(SectionReferences, AMemberTakesAZoneItReachesIntoByMoreThanAMillimetre)
{
  struct Case
  {
    const char* what;
    float z1, z2;     // the strake's ends
    float deck, bottom; // the zones' depth and height
    std::int16_t material;
  };
  const Case cases[] = {
      {"top 10 mm below the deck zone", 8.0f, 13.990f, 6.0f, 2.0f, 1},
      {"top 1 mm below it", 8.0f, 13.999f, 6.0f, 2.0f, 1},
      {"top at the limit", 8.0f, 14.0f, 6.0f, 2.0f, 1},
      {"top 1 mm above it, the tolerance itself", 8.0f, 14.001f, 6.0f, 2.0f, 1},
      {"top 0.5 mm above it", 8.0f, 14.0005f, 6.0f, 2.0f, 1},
      {"top 1.5 mm above it", 8.0f, 14.0015f, 6.0f, 2.0f, 2},
      {"top 10 mm above it", 8.0f, 14.010f, 6.0f, 2.0f, 2},
      {"bottom 10 mm above the bottom zone", 2.010f, 5.0f, 6.0f, 2.0f, 1},
      {"bottom 1 mm above it", 2.001f, 5.0f, 6.0f, 2.0f, 1},
      {"bottom at the limit", 2.0f, 5.0f, 6.0f, 2.0f, 1},
      {"bottom 1 mm below it, the tolerance itself", 1.999f, 5.0f, 6.0f, 2.0f, 1},
      {"bottom 0.5 mm below it", 1.9995f, 5.0f, 6.0f, 2.0f, 1},
      {"bottom 1.5 mm below it", 1.9985f, 5.0f, 6.0f, 2.0f, 3},
      {"bottom 10 mm below it", 1.990f, 5.0f, 6.0f, 2.0f, 3},
      {"reaching both zones: the bottom's", 1.0f, 19.0f, 6.0f, 2.0f, 3},
      {"deck strake, zones of no height", 20.0f, 20.0f, 0.0f, 0.0f, 1},
      {"bottom strake, zones of no height", 0.0f, 0.0f, 0.0f, 0.0f, 1},
      {"coaming above the deck, zones of no height", 20.0f, 21.6f, 0.0f, 0.0f, 1},
      {"deck strake, deck zone 6 m", 20.0f, 20.0f, 6.0f, 0.0f, 2},
      {"bottom strake, bottom zone 2 m", 0.0f, 0.0f, 0.0f, 2.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionRecord section = emptySection();
    section.Main.Mat = {0, 1, 2, 3};
    section.Main.SdX[1] = 20.0f;
    section.Main.Mext = {0.0f, c.deck, c.bottom};
    const bool flat = c.z1 == c.z2;
    PanelRecord& panel = addPanel(section, "Member", {{0.0f, c.z1}, {flat ? 5.0f : 0.0f, c.z2}});
    addStrake(panel, flat ? 5.0f : c.z2 - c.z1);
    addGroup(panel, 1, flat ? 2.5f : 0.0f, 1.0f); // a stiffener on the plating, or at its foot
    // A drawing tolerance far coarser than the rule's millimetre decides
    // nothing.
    section.Tolerance = 0.05f;
    ComputeSectionGeometry(section);
    EXPECT_EQ(DefaultStrakeMaterial(section, 1, 1), c.material);
    section.Tolerance = 0.001f;
    EXPECT_EQ(DefaultStrakeMaterial(section, 1, 1), c.material);
    EXPECT_EQ(MaterialZones::materialOf(MaterialZones::zoneOf(std::min(c.z1, c.z2), std::max(c.z1, c.z2), 20.0, c.deck, c.bottom),
                                        1, 2, 3),
              c.material)
        << "the rule the rules application's import shares";
    // The same heights in double precision, as the rules application holds
    // them once read from the file's text.
    const double z1 = std::stod(std::to_string(c.z1)), z2 = std::stod(std::to_string(c.z2));
    EXPECT_EQ(MaterialZones::materialOf(MaterialZones::zoneOf(std::min(z1, z2), std::max(z1, z2), 20.0, double(c.deck), double(c.bottom)),
                                        1, 2, 3),
              c.material)
        << "in double precision";
  }

  // A stiffener on a panel without strakes goes by its own height.
  SectionRecord section = emptySection();
  section.Main.Mat = {0, 1, 2, 3};
  section.Main.SdX[1] = 20.0f;
  section.Main.Mext = {0.0f, 6.0f, 2.0f};
  PanelRecord& side = addPanel(section, "Side", {{0.0f, 1.0f}, {0.0f, 19.0f}});
  addGroup(side, 3, 0.5f, 8.5f); // z 1.5, 10, 18.5
  ComputeSectionGeometry(section);
  EXPECT_EQ(DefaultStiffMaterial(section, 1, 1, 1), 3);
  EXPECT_EQ(DefaultStiffMaterial(section, 1, 1, 2), 1);
  EXPECT_EQ(DefaultStiffMaterial(section, 1, 1, 3), 2);

  // Past a knuckle: a stringer at 13.99 m turning up the side. The first
  // strake, and a stiffener at its end, reach 30 mm up the side, into the
  // deck zone; a drawing tolerance of 5 cm would take them on the
  // stringer's line, 10 mm below the limit.
  for (const float tolerance : {0.05f, 0.001f}) {
    SCOPED_TRACE(tolerance);
    SectionRecord knuckled = emptySection();
    knuckled.Main = section.Main;
    knuckled.Tolerance = tolerance;
    PanelRecord& stringer = addPanel(knuckled, "Stringer", {{10.0f, 13.99f}, {5.0f, 13.99f}, {5.0f, 20.0f}});
    addStrake(stringer, 5.03f);
    addStrake(stringer, 5.97f);
    addGroup(stringer, 2, 4.9f, 0.13f); // S 4.9 on the stringer, 5.03 on the side
    ComputeSectionGeometry(knuckled);
    float zmin = 0.0f, zmax = 0.0f;
    StrakeZBounds(knuckled.Panels[1], 1, zmin, zmax);
    EXPECT_NEAR(zmax, 14.02f, 1e-4);
    EXPECT_EQ(DefaultStrakeMaterial(knuckled, 1, 1), 2);
    knuckled.Panels[1].Strakes[1].Material = 5; // a stiffener takes its strake's own material
    EXPECT_EQ(DefaultStiffMaterial(knuckled, 1, 1, 1), 5);
    knuckled.Panels[1].Strakes[1].Material = 0;
    EXPECT_EQ(DefaultStiffMaterial(knuckled, 1, 1, 1), 1);
    EXPECT_EQ(DefaultStiffMaterial(knuckled, 1, 1, 2), 2);
  }
}

namespace {
// A panel with knuckles, a crown, a bilge-like quarter arc and an arc
// bulging up, its strakes 0.37 m wide: strakes end on pieces, over
// knuckles and over the tops of arcs.
SectionRecord crownedSection(float bilgeRadius, float crownRadius)
{
  SectionRecord section = emptySection();
  PanelRecord& panel = addPanel(section, "Crowned deck",
                                {{0.0f, 12.0f}, {3.0f, 13.9f}, {5.0f, 14.1f}, {7.0f, 13.9f}, {8.0f, 13.9f}, {9.0f, 14.9f},
                                 {11.0f, 14.9f}, {12.0f, 14.9f}});
  panel.Nodes[6].Shape.Cur = NodeShape::Arc;
  panel.Nodes[6].Shape.R = bilgeRadius;
  panel.Nodes[7].Shape.Cur = NodeShape::Arc;
  panel.Nodes[7].Shape.R = crownRadius;
  for (int k = 0; k < 30; ++k)
    addStrake(panel, 0.37f);
  addStrake(panel, 0.37f);
  ComputeSectionGeometry(section);
  return section;
}

// The lowest and highest heights of strake n taken every millimetre along
// it, and at its ends; each point on the piece that holds it (no tolerance,
// which would carry a point just past a piece's end along that piece).
std::pair<float, float> sampledBounds(const PanelRecord& panel, int n)
{
  const float s1 = panel.Strakes[std::size_t(n - 1)].Send, s2 = panel.Strakes[std::size_t(n)].Send;
  const int steps = std::max(1, int(std::ceil((s2 - s1) / 0.001f)));
  float low = 1e38f, high = -1e38f;
  for (int k = 0; k <= steps; ++k) {
    float y = 0.0f, z = 0.0f;
    std::int16_t piece = 0;
    if (!GrKesp::SToYZ(panel, s1 + (s2 - s1) * float(k) / float(steps), y, z, &piece, 0.0f))
      continue;
    low = std::min(low, z);
    high = std::max(high, z);
  }
  return {low, high};
}
} // namespace

// A strake's heights come from its ends and the knuckles and arc tops and
// bottoms between them, found in one walk along the panel: the same bounds
// as heights taken every millimetre along it.
TEST_F(SectionReferences, StrakeHeightBoundsAreThoseOfTheStrakeSampledFinely)
{
  for (const auto& [bilge, crown] : {std::pair{-1.0f, 1.2f}, {1.0f, -1.2f}, {-1.0f, -1.2f}}) {
    SCOPED_TRACE("radii " + std::to_string(bilge) + ", " + std::to_string(crown));
    const SectionRecord section = crownedSection(bilge, crown);
    ASSERT_TRUE(messages().empty()) << messages().front();
    const PanelRecord& panel = section.Panels[1];
    ASSERT_EQ(panel.NStrake, 31);
    bool overATop = false;
    for (int n = 1; n <= panel.NStrake; ++n) {
      SCOPED_TRACE("strake " + std::to_string(n));
      float zmin = 0.0f, zmax = 0.0f;
      StrakeZBounds(panel, std::int16_t(n), zmin, zmax);
      const auto [low, high] = sampledBounds(panel, n);
      EXPECT_NEAR(zmin, low, 1e-4);
      EXPECT_NEAR(zmax, high, 1e-4);
      // Some strake reaches above both its ends: over a knuckle or a crown.
      float y = 0.0f, z1 = 0.0f, z2 = 0.0f;
      GrKesp::SToYZ(panel, panel.Strakes[std::size_t(n - 1)].Send, y, z1, nullptr, 0.001f);
      GrKesp::SToYZ(panel, panel.Strakes[std::size_t(n)].Send, y, z2, nullptr, 0.001f);
      overATop = overATop || zmax > std::max(z1, z2) + 0.01f;
    }
    EXPECT_TRUE(overATop);
  }
}

// The zone of a strake over a thousand nodes is found in a time that grows
// with the nodes, not with the nodes times the strake's length (well inside
// a few seconds on a loaded machine), and from every knuckle: heights taken
// every 0.1 m would meet only the nodes at 14 m and miss those 4 mm up.
TEST_F(SectionReferences, TheZonesOfAThousandNodePanelAreFoundQuickly)
{
  SectionRecord section = emptySection();
  section.Main.Mat = {0, 1, 2, 3};
  section.Main.SdX[1] = 20.0f;
  section.Main.Mext = {0.0f, 6.0f, 2.0f};
  PanelRecord& deck = addPanel(section, "Deck", {{0.0f, 14.0f}});
  for (int k = 1; k < 1000; ++k) {
    NodeRecord& node = SuiteList::append(deck.Nnode, deck.Nodes);
    node.y = 0.05f * float(k);
    node.z = 14.0f + (k % 2 == 0 ? 0.0f : 0.004f); // a knuckle 4 mm up every 5 cm
    node.Shape.Cur = NodeShape::Straight;
  }
  addStrake(deck, 49.95f); // one strake over them all
  ComputeSectionGeometry(section);
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < 20; ++run)
    EXPECT_EQ(DefaultStrakeMaterial(section, 1, 1), 2); // the knuckles reach 4 mm into the deck zone
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 5.0);
}
