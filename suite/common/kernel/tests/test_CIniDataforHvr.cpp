// The shear check's thin-walled section built from occurrence lists made by
// hand, the unit results stored back into the occurrences, and the whole
// calculation through Hvr32, which stores nothing when the analysis fails.

#include "CIniDataforHvr.h"
#include "KernelFixtures.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
// One occurrence of a hand-made list; a point of the panel line unless
// linked.
struct Occ
{
  std::int32_t type = OccurNode;
  float y = 0.0f, z = 0.0f;
  float thick = 10.0f; // mm
  std::int16_t hdl = 0;
  std::int16_t strake = 1;
  std::int16_t mat = 1;
  std::int16_t group = 0, stiffener = 0;
};

OccurrenceList listOf(const std::vector<Occ>& items)
{
  OccurrenceList list(1);
  for (const Occ& o : items) {
    OccurrenceRecord& r = list.emplace_back();
    r.Type = o.type;
    r.Y = o.y;
    r.Z = o.z;
    r.Thick = o.thick;
    r.HdlOcc = o.hdl;
    r.Strake = o.strake;
    r.Mat = o.mat;
    r.I1 = o.group;
    r.I2 = o.stiffener;
  }
  return list;
}

Occ node(float y, float z, float thick = 10.0f) { return {OccurNode, y, z, thick}; }
// Stiffener n of group g; the plating that ends at it is `thick` mm.
Occ stiffenerAt(float y, float z, std::int16_t g, std::int16_t n, float thick = 10.0f)
{
  return {OccurStiffener, y, z, thick, 0, 1, 1, g, n};
}

// A section of whole panels (efficiency 100 %, one strake of 10 mm) through
// the nodes; SymFlag 1 (a whole section) unless set.
struct ShearFixture
{
  SectionRecord section;
  std::vector<OccurrenceList> lists{OccurrenceList{}};
  BsdRecord bsd = exampleBulkCarrier();
  BulbTable bulbs;

  ShearFixture() { section.Main.SymFlag = 1; }

  PanelRecord& panel(const std::vector<KernelPoint>& nodes, std::vector<Occ> occurrences = {}, std::int32_t code = 0)
  {
    PanelRecord& p = addKernelPanel(section, nodes, code);
    p.Bending = 100.0f;
    SuiteList::append(p.NStrake, p.Strakes).Th = 10.0f;
    if (occurrences.empty())
      for (const auto& [y, z] : nodes)
        occurrences.push_back(node(y, z));
    lists.push_back(listOf(occurrences));
    return p;
  }

  // A flat bar h x t (mm) as stiffener n of a new group on the panel.
  StiffenerRecord& flatBar(PanelRecord& p, float h, float t, std::int16_t beff = -1)
  {
    StiffGroupRecord& g = SuiteList::append(p.Nstigr, p.Groups);
    StiffenerRecord& s = SuiteList::append(g.Nstiff, g.Stiffeners);
    s.Scant = {1, h, t, 0.0f, 0.0f};
    s.Beff = beff;
    s.Mater = 1;
    return s;
  }

  bool build(bool net = false)
  {
    record.FullSection = section.Main.SymFlag != 0 ? 1 : 0;
    return CIniDataforHvr::BuildShearInput(net, bsd, section, lists, bulbs, record, map);
  }

  const Hvr32::TY_ThinWallElement& element(int e) const { return record.Elements.at(static_cast<std::size_t>(e - 1)); }
  const Hvr32::TY_ThinWallNode& nodeOf(int n) const { return record.Nodes.at(static_cast<std::size_t>(n - 1)); }

  Hvr32::TY_ThinWallSection record;
  ShearElementMap map;
};

class ShearInput : public KernelTest
{
protected:
  TrapScope myTraps;
};
} // namespace

TEST(ShearInputPoints, SamePointWithinTheToleranceOnly)
{
  EXPECT_TRUE(CIniDataforHvr::IsSamePoint({1.0f, 2.0f}, {1.0f, 2.0f}, 0.0001f));
  EXPECT_TRUE(CIniDataforHvr::IsSamePoint({1.0f, 2.0f}, {1.00005f, 2.00005f}, 0.0001f));
  EXPECT_FALSE(CIniDataforHvr::IsSamePoint({1.0f, 2.0f}, {1.0f, 2.0002f}, 0.0001f));
  EXPECT_FALSE(CIniDataforHvr::IsSamePoint({0.0f, 0.0f}, {-0.0002f, 0.0f}, 0.0001f));
}

TEST_F(ShearInput, PanelsMeetingAtAPointShareOneNode)
{
  ShearFixture f;
  f.panel({{0.0f, 0.0f}, {2.0f, 0.0f}});
  f.panel({{2.00005f, 0.0f}, {2.0f, 1.0f}, {0.0f, 1.0f}});
  ASSERT_TRUE(f.build());
  EXPECT_EQ(1, f.record.FullSection);
  ASSERT_EQ(4, f.record.NodeCount);
  ASSERT_EQ(3, f.record.ElementCount);
  EXPECT_EQ(f.record.Nodes.size(), 4u);
  EXPECT_EQ(f.record.Elements.size(), 3u);
  // The second panel starts where the first ends.
  EXPECT_EQ(f.element(1).Node2, f.element(2).Node1);
  EXPECT_FLOAT_EQ(2.0f, f.nodeOf(f.element(2).Node1).Y); // the first panel's point stays
  EXPECT_EQ(f.element(2).Node2, f.element(3).Node1);
  EXPECT_FLOAT_EQ(0.010f, f.element(1).Thickness); // 10 mm in m
  const ShearElementMap expected{{}, {1, 1, 2}, {2, 1, 2}, {2, 2, 3}};
  EXPECT_EQ(expected, f.map);
  EXPECT_TRUE(myBoxes.messages.empty());
}

TEST_F(ShearInput, ConsecutivePointsAtOneSpotGiveNoElement)
{
  ShearFixture f;
  f.panel({{0.0f, 0.0f}, {2.0f, 0.0f}}, {node(0.0f, 0.0f), node(1.0f, 0.0f), node(1.0f, 0.00002f), node(2.0f, 0.0f)});
  ASSERT_TRUE(f.build());
  EXPECT_EQ(3, f.record.NodeCount);
  ASSERT_EQ(2, f.record.ElementCount);
  // The element after the spot starts at the first occurrence there.
  const ShearElementMap expected{{}, {1, 1, 2}, {1, 2, 4}};
  EXPECT_EQ(expected, f.map);
}

TEST_F(ShearInput, OpeningEndsAndMidPointsAreNoPartOfTheWall)
{
  ShearFixture f;
  f.panel({{0.0f, 0.0f}, {3.0f, 0.0f}},
          {node(0.0f, 0.0f), {OccurOpeningEnd, 1.0f, 0.0f}, {OccurMidPoint, 1.5f, 0.0f}, {OccurOpeningEnd, 2.0f, 0.0f},
           node(3.0f, 0.0f)});
  ASSERT_TRUE(f.build());
  EXPECT_EQ(2, f.record.NodeCount);
  ASSERT_EQ(1, f.record.ElementCount);
  EXPECT_EQ((ShearElementEnds{1, 1, 5}), f.map[1]);
}

TEST_F(ShearInput, AStiffenerAddsItsAreaToItsNode)
{
  ShearFixture f;
  PanelRecord& p = f.panel({{0.0f, 0.0f}, {2.0f, 0.0f}},
                           {node(0.0f, 0.0f), stiffenerAt(0.5f, 0.0f, 1, 1), stiffenerAt(1.5f, 0.0f, 2, 1), node(2.0f, 0.0f)});
  f.flatBar(p, 200.0f, 10.0f);      // its panel's efficiency
  f.flatBar(p, 200.0f, 10.0f, 60);  // its own
  ASSERT_TRUE(f.build());
  ASSERT_EQ(4, f.record.NodeCount);
  EXPECT_FLOAT_EQ(0.0f, f.nodeOf(1).Area);
  EXPECT_FLOAT_EQ(0.002f, f.nodeOf(2).Area);
  EXPECT_FLOAT_EQ(0.0012f, f.nodeOf(3).Area);
  EXPECT_EQ(3, f.record.ElementCount);
}

// The panel's efficiency and the materials' stiffness weight every wall and
// stiffener; a panel that does not work in bending takes part only where a
// node after its first has position code 23.
TEST_F(ShearInput, EfficiencyAndMaterialWeightTheWalls)
{
  struct Case
  {
    const char* what;
    float bending;
    int codeNode; // the node given code 23, 0 none
    std::int16_t material;
    int elements;
    float thickness, area; // of the first element and the stiffener's node
  } cases[] = {
      {"full", 100.0f, 0, 1, 2, 0.010f, 0.002f},
      {"half efficiency", 50.0f, 0, 1, 2, 0.005f, 0.001f},
      {"no efficiency", 0.0f, 0, 1, 0, 0.0f, 0.0f},
      {"no efficiency, code 23 on the first node only", 0.0f, 1, 1, 0, 0.0f, 0.0f},
      {"no efficiency, code 23 after the first node", 0.0f, 3, 1, 2, 0.010f, 0.002f},
      {"aluminium", 100.0f, 0, 4, 2, 0.010f * 70000.0f / 206000.0f, 0.002f * 70000.0f / 206000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShearFixture f;
    f.bsd.MaterialIndexes[4] = 2.0f;
    f.bsd.MatProps[4][2] = 70000.0f;
    Occ stiffener = stiffenerAt(1.0f, 0.0f, 1, 1);
    stiffener.mat = c.material;
    Occ end = node(2.0f, 0.0f);
    end.mat = c.material;
    PanelRecord& p = f.panel({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}}, {node(0.0f, 0.0f), stiffener, end});
    p.Bending = c.bending;
    if (c.codeNode)
      p.Nodes[static_cast<std::size_t>(c.codeNode)].PCod = 23;
    f.flatBar(p, 200.0f, 10.0f).Mater = c.material;
    ASSERT_TRUE(f.build());
    ASSERT_EQ(c.elements, f.record.ElementCount);
    EXPECT_EQ(c.elements ? 3 : 0, f.record.NodeCount);
    if (c.elements) {
      EXPECT_FLOAT_EQ(c.thickness, f.element(1).Thickness);
      EXPECT_FLOAT_EQ(c.area, f.nodeOf(2).Area);
    }
  }
}

// In a half section what lies on the centre line counts half; a wall that
// only ends there keeps its thickness. A whole section halves nothing.
TEST_F(ShearInput, HalfSectionHalvesWhatLiesOnTheCentreLine)
{
  for (const std::int32_t symmetry : {0, 1}) {
    SCOPED_TRACE(symmetry);
    ShearFixture f;
    f.section.Main.SymFlag = symmetry;
    // A centre girder up the centre line with a stiffener on it, then a
    // bottom from its foot outwards with a stiffener off the line.
    PanelRecord& girder = f.panel({{0.0f, 0.0f}, {0.0f, 2.0f}},
                                  {node(0.0f, 0.0f, 12.0f), stiffenerAt(0.0f, 1.0f, 1, 1, 12.0f), node(0.0f, 2.0f, 12.0f)});
    f.flatBar(girder, 200.0f, 10.0f);
    PanelRecord& bottom = f.panel({{0.0f, 0.0f}, {4.0f, 0.0f}},
                                  {node(0.0f, 0.0f, 16.0f), stiffenerAt(2.0f, 0.0f, 1, 1, 16.0f), node(4.0f, 0.0f, 16.0f)});
    f.flatBar(bottom, 200.0f, 10.0f);
    ASSERT_TRUE(f.build());
    EXPECT_EQ(symmetry != 0 ? 1 : 0, f.record.FullSection);
    ASSERT_EQ(4, f.record.ElementCount);
    const float half = symmetry == 0 ? 0.5f : 1.0f;
    EXPECT_FLOAT_EQ(0.012f * half, f.element(1).Thickness);
    EXPECT_FLOAT_EQ(0.012f * half, f.element(2).Thickness);
    EXPECT_FLOAT_EQ(0.016f, f.element(3).Thickness); // ends on the centre line
    EXPECT_FLOAT_EQ(0.016f, f.element(4).Thickness);
    EXPECT_FLOAT_EQ(0.002f * half, f.nodeOf(2).Area);
    EXPECT_FLOAT_EQ(0.002f, f.nodeOf(f.element(3).Node2).Area);
  }
}

TEST_F(ShearInput, NetRunTakesTheStrakesAndProfilesOfTheSectionItIsGiven)
{
  ShearFixture f;
  const BulbTable bulbs{{}, {1, 200.0f, 10.0f, 40.0f, 0.0f, 0.0f}};
  f.bulbs = bulbs;
  Occ second = node(2.0f, 0.0f, 15.0f);
  second.strake = 2;
  PanelRecord& p = f.panel({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}}, {node(0.0f, 0.0f, 15.0f), stiffenerAt(1.0f, 0.0f, 1, 1, 15.0f), second});
  p.Strakes[1].Th = 11.0f;
  SuiteList::append(p.NStrake, p.Strakes).Th = 9.0f;
  f.flatBar(p, 200.0f, 10.0f).Scant.Type = 2; // a bulb the table lists
  ASSERT_TRUE(f.build(false));
  EXPECT_FLOAT_EQ(0.015f, f.element(1).Thickness);
  EXPECT_FLOAT_EQ(0.004f, f.nodeOf(2).Area); // the table's 40 cm²
  ASSERT_TRUE(f.build(true));
  EXPECT_FLOAT_EQ(0.011f, f.element(1).Thickness);
  EXPECT_FLOAT_EQ(0.009f, f.element(2).Thickness);
  const double H = std::sqrt(200.0 * 200.0 + 10.0 * 10.0) / 1000.0;
  EXPECT_NEAR(0.038 * H * H + H * 0.010 - 0.0255 * H * H * H - 0.00575 * H + 0.0003948, f.nodeOf(2).Area, 1e-8);
}

// A strake junction at the same spot as the point it is linked to leaves
// the thickness to that point; one that ends its chain gives its own.
TEST_F(ShearInput, LinkedJunctionLeavesTheThicknessToTheLastOfItsChain)
{
  ShearFixture f;
  PanelRecord& p = f.panel({{0.0f, 0.0f}, {2.0f, 0.0f}, {4.0f, 0.0f}},
                           {node(0.0f, 0.0f, 10.0f), {OccurStrakeJunction, 1.0f, 0.0f, 11.0f, 3}, stiffenerAt(1.0f, 0.0f, 1, 1, 12.0f),
                            {OccurStrakeJunction, 3.0f, 0.0f, 13.0f}, node(4.0f, 0.0f, 14.0f)});
  f.flatBar(p, 200.0f, 10.0f);
  ASSERT_TRUE(f.build());
  ASSERT_EQ(3, f.record.ElementCount);
  EXPECT_FLOAT_EQ(0.012f, f.element(1).Thickness);
  EXPECT_FLOAT_EQ(0.013f, f.element(2).Thickness);
  EXPECT_FLOAT_EQ(0.014f, f.element(3).Thickness);
  const ShearElementMap expected{{}, {1, 1, 3}, {1, 3, 4}, {1, 4, 5}};
  EXPECT_EQ(expected, f.map);
}

// Hvr32 takes at most 700 nodes and 700 elements.
TEST_F(ShearInput, TooManyNodesOrElementsWarnAndFail)
{
  struct Case
  {
    const char* what;
    int points;
    bool zigzag; // back and forth between two spots
    bool fits;
  } cases[] = {
      {"700 nodes", 700, false, true},
      {"701 nodes", 701, false, false},
      {"700 elements", 701, true, true},
      {"701 elements", 702, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    myBoxes.messages.clear();
    ShearFixture f;
    std::vector<Occ> points;
    for (int i = 0; i < c.points; ++i)
      points.push_back(node(c.zigzag ? static_cast<float>(i % 2) : 0.01f * static_cast<float>(i), 0.0f));
    f.panel({{0.0f, 0.0f}, {1.0f, 0.0f}}, points);
    EXPECT_EQ(c.fits, f.build());
    if (c.fits) {
      EXPECT_TRUE(myBoxes.messages.empty());
      EXPECT_EQ(c.zigzag ? 2 : 700, f.record.NodeCount);
    } else {
      ASSERT_EQ(1u, myBoxes.messages.size());
      EXPECT_EQ("Too many objects to calculate shear", myBoxes.messages[0].text);
    }
  }
}

TEST(ShearResults, EndValuesGoToTheirSlots)
{
  Hvr32::UnitShearFlows results(2);
  results.at(2, 1) = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  results.at(2, 2) = {6.0f, 7.0f, 8.0f, 9.0f, 10.0f};
  UnitShearBlock start, end;
  CIniDataforHvr::StoreEndValues(2, 1, start, results);
  CIniDataforHvr::StoreEndValues(2, 2, end, results);
  for (int q = 1; q <= 5; ++q) {
    EXPECT_FLOAT_EQ(static_cast<float>(q), start.at(2, q));
    EXPECT_FLOAT_EQ(0.0f, start.at(1, q));
    EXPECT_FLOAT_EQ(static_cast<float>(q + 5), end.at(1, q));
    EXPECT_FLOAT_EQ(0.0f, end.at(2, q));
  }
}

// An occurrence between two elements gets the one before it in slot 1 and
// the one after it in slot 2; the first and the last of a panel get one.
TEST(ShearResults, OccurrencesBetweenElementsGetBothSlots)
{
  for (const bool net : {false, true}) {
    SCOPED_TRACE(net);
    std::vector<OccurrenceList> lists{{}, listOf({node(0, 0), node(1, 0), node(2, 0)})};
    UnitShearBlock untouched;
    untouched.Values.fill(-7.0f);
    for (OccurrenceRecord& o : lists[1])
      (net ? o.GrossShear : o.NetShear) = untouched;
    const ShearElementMap map{{}, {1, 1, 2}, {1, 2, 3}};
    Hvr32::UnitShearFlows results(2);
    for (int e = 1; e <= 2; ++e)
      for (int j = 1; j <= 2; ++j) {
        const float v = 10.0f * static_cast<float>(e) + static_cast<float>(j);
        results.at(e, j) = {v, v + 0.1f, v + 0.2f, v + 0.3f, v + 0.4f};
      }
    CIniDataforHvr::StoreShearResults(net, lists, map, results, 2);
    const auto block = [&](int k) { return net ? lists[1][static_cast<std::size_t>(k)].NetShear : lists[1][static_cast<std::size_t>(k)].GrossShear; };
    EXPECT_FLOAT_EQ(0.0f, block(1).at(1, 2));
    EXPECT_FLOAT_EQ(11.1f, block(1).at(2, 2));
    EXPECT_FLOAT_EQ(12.1f, block(2).at(1, 2));
    EXPECT_FLOAT_EQ(21.1f, block(2).at(2, 2));
    EXPECT_FLOAT_EQ(22.4f, block(3).at(1, 5));
    EXPECT_FLOAT_EQ(0.0f, block(3).at(2, 5));
    for (const OccurrenceRecord& o : lists[1])
      EXPECT_EQ(untouched, net ? o.GrossShear : o.NetShear);
  }
}

namespace {
// A closed steel tube 2 m wide and 1 m high as one panel round it, 10 mm
// thick: a unit vertical shear force gives 42.857 at its bottom corners,
// a unit horizontal one 15.
ShearFixture tube()
{
  ShearFixture f;
  const std::vector<KernelPoint> corners{{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
  f.panel(corners);
  return f;
}
} // namespace

TEST_F(ShearInput, UnitShearIsStoredWhenHvr32Succeeds)
{
  ShearFixture f = tube();
  ASSERT_TRUE(CIniDataforHvr::ComputeUnitShear(false, f.bsd, f.section, f.lists, f.bulbs));
  EXPECT_TRUE(myBoxes.messages.empty());
  const OccurrenceList& list = f.lists[1];
  // Occurrence 1 starts the bottom, occurrence 2 ends it and starts the side.
  EXPECT_NEAR(15.0f, list[1].GrossShear.at(2, 1), 1e-3);
  EXPECT_NEAR(-42.85714f, list[1].GrossShear.at(2, 2), 1e-3);
  EXPECT_NEAR(42.85714f, list[2].GrossShear.at(1, 2), 1e-3);
  EXPECT_FLOAT_EQ(0.0f, list[1].GrossShear.at(1, 2));
  EXPECT_NEAR(-42.85714f, list[5].GrossShear.at(1, 2), 1e-3); // the tube closes there
  EXPECT_EQ(UnitShearBlock{}, list[2].NetShear);

  // The net run, in plating twice as thick, halves the stresses and leaves
  // the gross results as they were.
  const OccurrenceList gross = f.lists[1];
  f.section.Panels[1].Strakes[1].Th = 20.0f;
  ASSERT_TRUE(CIniDataforHvr::ComputeUnitShear(true, f.bsd, f.section, f.lists, f.bulbs));
  EXPECT_NEAR(-42.85714f / 2.0f, f.lists[1][1].NetShear.at(2, 2), 1e-3);
  for (std::size_t k = 1; k < gross.size(); ++k)
    EXPECT_EQ(gross[k].GrossShear, f.lists[1][k].GrossShear);
}

TEST_F(ShearInput, NothingIsStoredWhenHvr32Fails)
{
  // Two walls that never meet: the analysis finds no stiffness.
  ShearFixture f;
  f.panel({{0.0f, 0.0f}, {2.0f, 0.0f}});
  f.panel({{0.0f, 1.0f}, {2.0f, 1.0f}});
  UnitShearBlock earlier;
  earlier.Values.fill(3.5f);
  for (OccurrenceList& list : f.lists)
    for (OccurrenceRecord& o : list)
      o.GrossShear = earlier;
  const std::vector<OccurrenceList> before = f.lists;
  EXPECT_FALSE(CIniDataforHvr::ComputeUnitShear(false, f.bsd, f.section, f.lists, f.bulbs));
  EXPECT_EQ(before, f.lists);
  ASSERT_EQ(1u, myBoxes.messages.size());
  EXPECT_EQ(0u, myBoxes.messages[0].text.rfind("HVR32.DLL - ", 0)) << myBoxes.messages[0].text;
}

TEST_F(ShearInput, NothingIsStoredWhenTheInputCannotBeBuilt)
{
  ShearFixture f;
  std::vector<Occ> points;
  for (int i = 0; i < 701; ++i)
    points.push_back(node(0.01f * static_cast<float>(i), 0.0f));
  f.panel({{0.0f, 0.0f}, {7.0f, 0.0f}}, points);
  const std::vector<OccurrenceList> before = f.lists;
  EXPECT_FALSE(CIniDataforHvr::ComputeUnitShear(false, f.bsd, f.section, f.lists, f.bulbs));
  EXPECT_EQ(before, f.lists);
  ASSERT_EQ(1u, myBoxes.messages.size());
  EXPECT_EQ("Too many objects to calculate shear", myBoxes.messages[0].text);
}

// A section described by its starboard half (symmetry code 0) is analysed
// as the half of a whole one: the same tube, 4 m wide, gives the same
// stresses at its corner either way.
TEST_F(ShearInput, HalfSectionIsAnalysedAsHalfOfTheWhole)
{
  ShearFixture whole;
  whole.section.Main.SymFlag = 2;
  whole.panel({{-2.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {-2.0f, 1.0f}, {-2.0f, 0.0f}});
  ShearFixture half;
  half.section.Main.SymFlag = 0;
  half.panel({{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {0.0f, 1.0f}});
  ASSERT_TRUE(CIniDataforHvr::ComputeUnitShear(false, whole.bsd, whole.section, whole.lists, whole.bulbs));
  ASSERT_TRUE(CIniDataforHvr::ComputeUnitShear(false, half.bsd, half.section, half.lists, half.bulbs));
  const UnitShearBlock& w = whole.lists[1][2].GrossShear; // the corner (2, 0)
  const UnitShearBlock& h = half.lists[1][2].GrossShear;
  EXPECT_GT(std::fabs(w.at(1, 2)), 1.0f);
  for (int slot = 1; slot <= 2; ++slot)
    EXPECT_NEAR(w.at(slot, 2), h.at(slot, 2), 1e-3f * std::fabs(w.at(slot, 2))) << slot;
}
