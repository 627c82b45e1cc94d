// The occurrence lists of small sections built for each case: what is
// collected along a panel, the order of coincident points, the values of
// each occurrence, the links and the chains they make.

#include "KernelFixtures.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Occur.h"

#include <string>
#include <vector>

namespace {
using OccurTest = KernelTest;

// A panel of straight pieces through the points.
PanelRecord& addOccurPanel(SectionRecord& section, const std::vector<KernelPoint>& points, const std::string& name)
{
  PanelRecord& panel = addKernelPanel(section, points);
  panel.Name = name;
  for (std::size_t n = 2; n < panel.Nodes.size(); ++n)
    panel.Nodes[n].Shape.Cur = NodeShape::Straight;
  return panel;
}

// Strake n of the panel: `width` along the panel (the last one takes the
// rest), its thickness and material.
StrakeRecord& addOccurStrake(PanelRecord& panel, float width, float thickness, std::int16_t material = 0)
{
  StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
  strake.Cot = 4; // along the panel
  strake.Wid = width;
  strake.Th = thickness;
  strake.Material = material;
  return strake;
}

// A group of stiffeners placed by hand on a straight panel along Y at
// height z, at the given abscissae (the panel starting at y = 0).
StiffGroupRecord& addOccurStiffeners(PanelRecord& panel, const std::vector<float>& abscissae, float z = 0.0f, float spanReduction = 0.0f)
{
  StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
  for (float s : abscissae) {
    StiffenerRecord& stiffener = SuiteList::append(group.Nstiff, group.Stiffeners);
    stiffener.Calc.Y = s;
    stiffener.Calc.Z = z;
    stiffener.Calc.S = s;
    stiffener.SpanR = spanReduction;
    stiffener.AbsNo = static_cast<std::int16_t>(100 + group.Nstiff);
  }
  return group;
}

// A flat panel along Y from 0 to `length` at z = 0 with its inner nodes at
// the given abscissae, and its strakes (width, thickness).
SectionRecord flatPanel(float length, const std::vector<float>& innerNodes, const std::vector<std::pair<float, float>>& strakes)
{
  SectionRecord section;
  std::vector<KernelPoint> points = {{0.0f, 0.0f}};
  for (float s : innerNodes)
    points.push_back({s, 0.0f});
  points.push_back({length, 0.0f});
  PanelRecord& panel = addOccurPanel(section, points, "Deck");
  panel.SpanS = 2.5f;
  for (const auto& [width, thickness] : strakes)
    addOccurStrake(panel, width, thickness);
  MCompute::ComputeSectionGeometry(section);
  return section;
}

std::vector<std::int32_t> typesOf(const OccurrenceList& list)
{
  std::vector<std::int32_t> types;
  for (std::size_t i = 1; i < list.size(); ++i)
    types.push_back(list[i].Type);
  return types;
}

std::vector<float> abscissaeOf(const OccurrenceList& list)
{
  std::vector<float> s;
  for (std::size_t i = 1; i < list.size(); ++i)
    s.push_back(list[i].S);
  return s;
}

std::vector<int> linksOf(const OccurrenceList& list)
{
  std::vector<int> links;
  for (std::size_t i = 1; i < list.size(); ++i)
    links.push_back(list[i].HdlOcc);
  return links;
}

// A closed box 10 m wide and 5 m high, anticlockwise: bottom, side, deck
// and wall, each of two nodes; the corners are the nodes of the panel that
// comes first, the later panels hold copies of them.
//   panel 1 (0, 0) (10, 0)    panel 2 (10, 0) (10, 5)
//   panel 3 (10, 5) (0, 5)    panel 4 (0, 5) (0, 0)
SectionRecord boxOfTwoNodePanels()
{
  SectionRecord section;
  addOccurPanel(section, {{0.0f, 0.0f}, {10.0f, 0.0f}}, "Bottom");
  addOccurPanel(section, {{10.0f, 0.0f}, {10.0f, 5.0f}}, "Side");
  addOccurPanel(section, {{10.0f, 5.0f}, {0.0f, 5.0f}}, "Deck");
  addOccurPanel(section, {{0.0f, 5.0f}, {0.0f, 0.0f}}, "Wall");
  auto copy = [&](int panel, int node, std::int16_t ipan, std::int16_t inod) {
    NodeRecord& n = section.Panels[std::size_t(panel)].Nodes[std::size_t(node)];
    n.Inter = 3;
    n.Ipan = ipan;
    n.Inod = inod;
  };
  copy(2, 1, 1, 2);
  copy(3, 1, 2, 2);
  copy(4, 1, 3, 2);
  copy(4, 2, 1, 1);
  for (int p = 1; p <= 4; ++p)
    addOccurStrake(section.Panels[std::size_t(p)], 0.0f, 12.0f, 1);
  MCompute::ComputeSectionGeometry(section);
  return section;
}

CompartmentRecord& addOccurCompartment(SectionRecord& section, const std::string& name, const std::vector<NodeRef>& circuit)
{
  if (section.Compartments.empty())
    section.Compartments.resize(1);
  CompartmentRecord& compartment = SuiteList::append(section.NComp, section.Compartments);
  compartment.Name = name;
  compartment.Np.assign(1, NodeRef{});
  compartment.Np.insert(compartment.Np.end(), circuit.begin(), circuit.end());
  compartment.Np.push_back({});
  return compartment;
}
} // namespace

TEST_F(OccurTest, APanelOfTwoNodesHasTwoNodeOccurrencesWithTheCompartmentsBetweenThem)
{
  SectionRecord section = boxOfTwoNodePanels();
  addOccurCompartment(section, "Tank", {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 1}});
  MCCComp::ComputeCompartments(section, false);
  ASSERT_FLOAT_EQ(section.Compartments[1].VcoG[20], 1.0f) << "the fixture's tank runs anticlockwise";

  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_TRUE(lists[0].empty());
  const OccurrenceList& bottom = lists[1];
  ASSERT_EQ(bottom.size(), 3u) << "the copies of the corner nodes are not collected again";
  EXPECT_EQ(typesOf(bottom), (std::vector<std::int32_t>{OccurNode, OccurNode}));
  EXPECT_EQ(abscissaeOf(bottom), (std::vector<float>{0.0f, 10.0f}));
  const OccurrenceRecord& first = bottom[1];
  const OccurrenceRecord& second = bottom[2];
  EXPECT_EQ(first.I1, 1);
  EXPECT_EQ(first.I2, 1);
  EXPECT_EQ(second.I2, 2);
  EXPECT_FLOAT_EQ(second.Y, 10.0f);
  EXPECT_EQ(first.HdlNd, 1);
  EXPECT_EQ(second.HdlNd, 2);
  // Running along +Y with the tank above: the tank is on the left, nothing
  // on the right, for the plating that ends at the second node too.
  EXPECT_EQ(second.LeftComp, 1);
  EXPECT_EQ(second.RightComp, 0);
  EXPECT_EQ(first.LeftComp, 1);
  // The side and the wall run through the corners.
  EXPECT_TRUE(first.Inter);
  EXPECT_TRUE(second.Inter);
  // The plating between them: strake 1 of 12 mm, material 1.
  EXPECT_EQ(second.Strake, 1);
  EXPECT_EQ(second.Mat, 1);
  EXPECT_FLOAT_EQ(second.Thick, 12.0f);
  EXPECT_FLOAT_EQ(second.RealS, 10.0f);
  // The unit tangents on both sides point along +Y.
  EXPECT_NEAR(first.TangentY[2], 1.0f, 1e-5);
  EXPECT_NEAR(second.TangentY[1], -1.0f, 1e-5) << "backwards";
  EXPECT_NEAR(second.TangentZ[1], 0.0f, 1e-5);
  // The deck runs along -Y with the tank below it: on its left again.
  EXPECT_EQ(lists[3][2].LeftComp, 1);
  EXPECT_EQ(lists[3][2].RightComp, 0);
  // The ends link to nothing: there is nothing else on the panel.
  EXPECT_EQ(linksOf(bottom), (std::vector<int>{0, 0}));
}

TEST_F(OccurTest, APlatingRunningAgainstAClockwiseContourHasItsCompartmentOnTheRight)
{
  // The bottom run backwards: from (10, 0) to (0, 0), the tank above it is
  // on its right.
  SectionRecord section;
  addOccurPanel(section, {{10.0f, 0.0f}, {0.0f, 0.0f}}, "Bottom");
  addOccurPanel(section, {{0.0f, 0.0f}, {0.0f, 5.0f}, {10.0f, 5.0f}, {10.0f, 0.0f}}, "Walls");
  addOccurStrake(section.Panels[1], 0.0f, 10.0f);
  addOccurStrake(section.Panels[2], 0.0f, 10.0f);
  MCompute::ComputeSectionGeometry(section);
  struct Case
  {
    const char* what;
    std::vector<NodeRef> circuit;
  };
  const std::vector<Case> cases = {
      {"clockwise, the bottom as one line the other way", {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}},
      {"anticlockwise, the bottom as one line the same way", {{1, 2}, {1, 1}, {2, 4}, {2, 3}, {2, 2}}},
  };
  for (const Case& test : cases) {
    SectionRecord copy = section;
    addOccurCompartment(copy, "Tank", test.circuit);
    MCCComp::ComputeCompartments(copy, false);
    const OccurrenceList list = Occur::BuildPanelOccurrences(copy, 1);
    ASSERT_GE(list.size(), 3u) << test.what;
    EXPECT_EQ(list.back().RightComp, 1) << test.what;
    EXPECT_EQ(list.back().LeftComp, 0) << test.what;
  }
}

TEST_F(OccurTest, WithoutABoundaryLineTheCompartmentHoldingTheMiddleIsOnBothSides)
{
  // A floor across the tank joins no point of its contour.
  SectionRecord section = boxOfTwoNodePanels();
  addOccurPanel(section, {{2.0f, 2.0f}, {8.0f, 2.0f}}, "Floor");
  MCompute::ComputeSectionGeometry(section);
  addOccurCompartment(section, "Tank", {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 1}});
  MCCComp::ComputeCompartments(section, false);
  const OccurrenceList floor = Occur::BuildPanelOccurrences(section, 5);
  ASSERT_EQ(floor.size(), 3u);
  EXPECT_EQ(floor[2].LeftComp, 1);
  EXPECT_EQ(floor[2].RightComp, 1);
  EXPECT_TRUE(Occur::IsPointInCompartment(section, 1, 5.0f, 2.5f));
  EXPECT_FALSE(Occur::IsPointInCompartment(section, 1, 11.0f, 2.5f));
  EXPECT_FALSE(Occur::IsPointInCompartment(section, 1, 5.0f, 6.0f));
  EXPECT_FALSE(Occur::IsPointInCompartment(section, 2, 5.0f, 2.5f)) << "no such compartment";
}

TEST_F(OccurTest, AStrakeJunctionAtAStiffenerComesAfterItAndLinksToIt)
{
  SectionRecord section = flatPanel(10.0f, {}, {{4.0f, 10.0f}, {0.0f, 12.0f}});
  addOccurStiffeners(section.Panels[1], {4.0f});
  OccurrenceList list = Occur::BuildPanelOccurrences(section, 1);
  // Collected node 0, node 10, junction 4, stiffener 4: the stiffener,
  // collected later, ends up before the junction.
  EXPECT_EQ(typesOf(list), (std::vector<std::int32_t>{OccurNode, OccurStiffener, OccurStrakeJunction, OccurNode}));
  std::vector<OccurrenceList> lists = {{}, list};
  Occur::LinkOccurrences(section, lists);
  EXPECT_EQ(linksOf(lists[1]), (std::vector<int>{0, 0, 2, 0}));
  EXPECT_EQ(Occur::LastOfChain(lists[1], 3), 2);
  EXPECT_EQ(Occur::LastOfChain(lists[1], 2), 2);
  // The stiffener's own fields.
  const OccurrenceRecord& stiffener = lists[1][2];
  EXPECT_EQ(stiffener.I1, 1);
  EXPECT_EQ(stiffener.I2, 1);
  EXPECT_EQ(stiffener.AbsNu, 101);
  // The junction carries the strake's number and end point.
  EXPECT_FLOAT_EQ(lists[1][3].Y, 4.0f);
  EXPECT_EQ(lists[1][3].I2, 1);
  // The plating ending at the last node lies in strake 2.
  EXPECT_EQ(lists[1][4].Strake, 2);
  EXPECT_FLOAT_EQ(lists[1][4].Thick, 12.0f);
  EXPECT_EQ(lists[1][3].Strake, 1);
}

TEST_F(OccurTest, CoincidentPointsLinkAsTheirKindsSay)
{
  struct Case
  {
    const char* what;
    std::vector<float> innerNodes;
    std::vector<std::pair<float, float>> strakes;
    std::vector<float> stiffeners;
    std::vector<std::int32_t> types;
    std::vector<int> links;
  };
  const std::int32_t N = OccurNode, J = OccurStrakeJunction, T = OccurStiffener;
  const std::vector<Case> cases = {
      {"a stiffener on an inner node: the node stands for the stiffener", {5.0f}, {{0.0f, 10.0f}}, {5.0f}, {N, T, N, N}, {0, 0, 2, 0}},
      {"a stiffener found first keeps the junction from a closer node",
       {4.001f},
       {{4.0f, 10.0f}, {0.0f, 10.0f}},
       {3.996f},
       {N, T, J, N, N},
       {0, 0, 2, 0, 0}},
      {"a node found first gives way to a closer stiffener",
       {3.998f},
       {{4.0f, 10.0f}, {0.0f, 10.0f}},
       {4.001f},
       {N, N, T, J, N},
       {0, 0, 0, 3, 0}},
      {"a node found first is kept from a farther stiffener",
       {3.998f},
       {{4.0f, 10.0f}, {0.0f, 10.0f}},
       {4.003f},
       {N, N, J, T, N},
       {0, 0, 2, 0, 0}},
      {"an inner node 0.0004 or more from the stiffener stands alone", {5.0005f}, {{0.0f, 10.0f}}, {5.0f}, {N, T, N, N}, {0, 0, 0, 0}},
      {"an end node takes a stiffener within 0.005", {}, {{0.0f, 10.0f}}, {0.004f, 9.996f}, {N, T, T, N}, {2, 0, 0, 3}},
      {"an end node leaves a stiffener 0.005 away", {}, {{0.0f, 10.0f}}, {0.0051f}, {N, T, N}, {0, 0, 0}},
  };
  for (const Case& test : cases) {
    SectionRecord section = flatPanel(10.0f, test.innerNodes, test.strakes);
    addOccurStiffeners(section.Panels[1], test.stiffeners);
    const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
    EXPECT_EQ(typesOf(lists[1]), test.types) << test.what;
    EXPECT_EQ(linksOf(lists[1]), test.links) << test.what;
  }
}

TEST_F(OccurTest, AStrakeWithoutThicknessIsAnOpeningFromItsStartToItsEnd)
{
  SectionRecord section = flatPanel(10.0f, {}, {{3.0f, 10.0f}, {4.0f, 0.0f}, {0.0f, 10.0f}});
  const OccurrenceList list = Occur::BuildPanelOccurrences(section, 1);
  // Collected node 0, node 10, opening start 3, junctions 3 and 7, opening
  // end 7; the exchange sort leaves them so.
  const std::int32_t N = OccurNode, J = OccurStrakeJunction, H = OccurOpeningEnd;
  EXPECT_EQ(typesOf(list), (std::vector<std::int32_t>{N, J, H, H, J, N}));
  EXPECT_EQ(abscissaeOf(list), (std::vector<float>{0.0f, 3.0f, 3.0f, 7.0f, 7.0f, 10.0f}));
  const OccurrenceRecord& start = list[3];
  const OccurrenceRecord& end = list[4];
  EXPECT_EQ(start.AbsNu, 0);
  EXPECT_EQ(end.AbsNu, 1);
  EXPECT_EQ(start.I1, 1);
  EXPECT_EQ(start.I2, 2);
  EXPECT_EQ(end.I2, 2);
  EXPECT_FLOAT_EQ(start.Y, 3.0f);
  EXPECT_FLOAT_EQ(end.Y, 7.0f);
  // The plating up to the opening's start is strake 1; from its start to
  // its end, the opening itself.
  EXPECT_FLOAT_EQ(start.Thick, 10.0f);
  EXPECT_EQ(end.Strake, 2);
  EXPECT_FLOAT_EQ(end.Thick, 0.0f);
  std::vector<OccurrenceList> lists = {{}, list};
  Occur::LinkOccurrences(section, lists);
  EXPECT_EQ(lists[1][3].HdlOcc, 0);
  EXPECT_EQ(lists[1][4].HdlOcc, 0);
}

TEST_F(OccurTest, ACorrugationGivesItsKnucklesAndEveryOtherMidPoint)
{
  // A corrugated piece from node 1 to node 2 of four knuckles, one metre
  // apart, drawn flat so that the abscissae are easy to read.
  SectionRecord section = flatPanel(4.0f, {}, {{0.0f, 10.0f}});
  NodeRecord& node = section.Panels[1].Nodes[2];
  CorrugationRecord corrugation;
  corrugation.Ncorr = 4;
  for (int j = 0; j <= 4; ++j)
    corrugation.Points.push_back({float(j), 0.0f, float(j)});
  struct Case
  {
    float x0;
    std::vector<float> abscissae;
    std::vector<std::int32_t> types;
  };
  const std::int32_t N = OccurNode, K = OccurKnuckle, M = OccurMidPoint;
  const std::vector<Case> cases = {
      // No flat first (parity 0): mid-points of segments 0 and 2.
      {0.0f, {0.0f, 0.0f, 0.5f, 1.0f, 2.0f, 2.5f, 3.0f, 4.0f}, {N, K, M, K, K, M, K, N}},
      // A flat first (parity 1): segments 1 and 3.
      {0.5f, {0.0f, 0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 3.5f, 4.0f}, {N, K, K, M, K, K, M, N}},
  };
  for (const Case& test : cases) {
    corrugation.x0 = test.x0;
    node.Shape.Cur = NodeShape::Corrugation;
    node.Shape.Corr = corrugation;
    const OccurrenceList list = Occur::BuildPanelOccurrences(section, 1);
    EXPECT_EQ(abscissaeOf(list), test.abscissae) << test.x0;
    EXPECT_EQ(typesOf(list), test.types) << test.x0;
    std::vector<int> knuckles, midPoints;
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i].Type == OccurKnuckle)
        knuckles.push_back(list[i].AbsNu);
      if (list[i].Type == OccurMidPoint) {
        midPoints.push_back(list[i].AbsNu);
        EXPECT_FLOAT_EQ(list[i].Y, list[i].S) << "the middle of its two knuckles";
        EXPECT_FLOAT_EQ(list[i].StiffSpan, 2.5f) << "the panel's span, nothing taken off";
        EXPECT_EQ(list[i].I2, 2);
      }
    }
    EXPECT_EQ(knuckles, (std::vector<int>{0, 1, 2, 3})) << test.x0;
    EXPECT_EQ(midPoints, (std::vector<int>{1, 2})) << "running numbers";
  }
}

TEST_F(OccurTest, LastOfChainFollowsTheLinksAndGivesZeroForALoop)
{
  OccurrenceList list(5);
  list[1].HdlOcc = 2;
  list[2].HdlOcc = 3;
  EXPECT_EQ(Occur::LastOfChain(list, 1), 3);
  EXPECT_EQ(Occur::LastOfChain(list, 4), 4);
  list[3].HdlOcc = 1;
  EXPECT_EQ(Occur::LastOfChain(list, 1), 0);
  EXPECT_EQ(Occur::LastOfChain(list, 4), 4);
  list[4].HdlOcc = 4;
  EXPECT_EQ(Occur::LastOfChain(list, 4), 0) << "a link to itself";
  list[4].HdlOcc = 9;
  EXPECT_EQ(Occur::LastOfChain(list, 4), 0) << "a link out of the list";
  EXPECT_EQ(Occur::LastOfChain(list, 0), 0);
  EXPECT_EQ(Occur::LastOfChain(OccurrenceList{}, 1), 0);
}

TEST_F(OccurTest, TheStretchValuesAreTakenAtTheMiddleOfThePlatingEndingThere)
{
  SectionRecord section = flatPanel(10.0f, {6.0f}, {{5.0f, 10.0f}, {0.0f, 14.0f}});
  PanelRecord& panel = section.Panels[1];
  panel.Nodes[2].PCod = 7;
  panel.Nodes[3].PCod = 9;
  // A transverse stiffening and a deck load from node 2 to node 3, a
  // special span over the same stretch.
  TransStiffRecord& trans = SuiteList::append(panel.NTrans, panel.Trans);
  trans.Ipan1 = 1, trans.Inod1 = 2, trans.Ipan2 = 1, trans.Inod2 = 3;
  trans.Spac = 0.8f;
  trans.Scant[1].Type = 4;
  DeckLoadRecord& load = SuiteList::append(panel.NDeckL, panel.DeckLoads);
  load.Ipan1 = 1, load.Inod1 = 2, load.Ipan2 = 1, load.Inod2 = 3;
  SpecialSpanRecord& span = SuiteList::append(panel.NSpan, panel.Spans);
  span.Ipan1 = 1, span.Inod1 = 2, span.Ipan2 = 1, span.Inod2 = 3;
  span.SpanS = 3.2f;
  addOccurStiffeners(panel, {2.0f, 8.0f}, 0.0f, 0.4f);
  const OccurrenceList list = Occur::BuildPanelOccurrences(section, 1);
  // 0 node, 2 stiffener, 5 junction, 6 node, 8 stiffener, 10 node.
  ASSERT_EQ(abscissaeOf(list), (std::vector<float>{0.0f, 2.0f, 5.0f, 6.0f, 8.0f, 10.0f}));
  struct Expected
  {
    int i;
    std::int16_t hdlNd, strake, deckLoad;
    std::int32_t position, transType;
    bool trans;
    float span, thick, spacing;
  };
  const std::vector<Expected> expected = {
      {1, 1, 1, 0, 7, 0, false, 2.5f, 10.0f, 0.0f},  // the point itself, no zone values
      {2, 2, 1, 0, 7, 0, false, 2.5f, 10.0f, 0.0f},  // middle 1
      {4, 2, 2, 0, 7, 0, false, 2.5f, 14.0f, 0.0f},  // middle 5.5
      {5, 3, 2, 1, 9, 4, true, 3.2f, 14.0f, 0.8f},   // middle 7
      {6, 3, 2, 1, 9, 4, true, 3.2f, 14.0f, 0.8f},   // middle 9
  };
  for (const Expected& e : expected) {
    const OccurrenceRecord& o = list[std::size_t(e.i)];
    EXPECT_EQ(o.HdlNd, e.hdlNd) << e.i;
    EXPECT_EQ(o.Strake, e.strake) << e.i;
    EXPECT_EQ(o.DeckLoad, e.deckLoad) << e.i;
    EXPECT_EQ(o.Position, e.position) << e.i;
    EXPECT_EQ(o.Trans, e.trans) << e.i;
    EXPECT_EQ(o.TransType, e.transType) << e.i;
    EXPECT_FLOAT_EQ(o.TransSpacing, e.spacing) << e.i;
    EXPECT_FLOAT_EQ(o.Span, e.span) << e.i;
    EXPECT_FLOAT_EQ(o.Thick, e.thick) << e.i;
  }
  // The stiffeners' spans at their own points, less their reduction.
  EXPECT_FLOAT_EQ(list[2].StiffSpan, 2.5f - 0.4f);
  EXPECT_FLOAT_EQ(list[5].StiffSpan, 3.2f - 0.4f);
  // The inner node is the panel's own: no other panel, not a junction.
  EXPECT_FALSE(list[4].Inter);
}

TEST_F(OccurTest, AFailedTangentIsListedOnlyInDebugMode)
{
  // A stiffener recorded a centimetre further than its abscissa: the panel
  // point a centimetre on is the stiffener's own point, which gives no
  // direction after it.
  SectionRecord section = flatPanel(10.0f, {}, {{0.0f, 10.0f}});
  addOccurStiffeners(section.Panels[1], {5.0f}).Stiffeners[1].Calc.Y = 5.01f;
  MHyperShared::ResetMainWindow();
  EXPECT_EQ(Occur::BuildPanelOccurrences(section, 1).size(), 4u);
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
  SuiteProgram::state().DebugMode = true;
  const OccurrenceList list = Occur::BuildPanelOccurrences(section, 1);
  EXPECT_EQ(MHyperShared::mainWindow().Messages, (std::vector<std::string>{"UnitVector not found occur 2, panel 1"}));
  ASSERT_EQ(list.size(), 4u) << "the occurrence stays";
  EXPECT_NEAR(list[2].TangentY[1], -1.0f, 1e-3) << "the tangent before it is found";
  MHyperShared::ResetMainWindow();
}

TEST_F(OccurTest, ThePanelQueriesAnswerForAbscissaeAndPanels)
{
  SectionRecord section = flatPanel(10.0f, {6.0f}, {{5.0f, 10.0f}, {0.0f, 14.0f}});
  DeckLoadRecord& load = SuiteList::append(section.Panels[1].NDeckL, section.Panels[1].DeckLoads);
  load.Ipan1 = 1, load.Inod1 = 2, load.Ipan2 = 1, load.Inod2 = 3;
  struct Case
  {
    float s;
    int interval, strake, deckLoad;
  };
  const std::vector<Case> cases = {
      {0.0f, 2, 1, 0}, {5.0f, 2, 1, 0}, {5.001f, 2, 2, 0}, {6.0f, 2, 2, 1}, {6.0009f, 2, 2, 1},
      {7.0f, 3, 2, 1}, {10.0009f, 3, 1, 1}, {10.1f, 0, 1, 0}, {-0.0011f, 0, 1, 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Occur::FindNodeInterval(section, 1, test.s), test.interval) << test.s;
    EXPECT_EQ(Occur::FindStrakeAt(section, 1, test.s), test.strake) << test.s;
    EXPECT_EQ(Occur::FindDeckLoadAt(section, 1, test.s), test.deckLoad) << test.s;
  }
  EXPECT_TRUE(myBoxes.messages.empty());
  EXPECT_EQ(Occur::FindNodeInterval(section, 2, 1.0f), 0);
  EXPECT_EQ(Occur::FindNodeInterval(section, 0, 1.0f), 0);
  ASSERT_EQ(myBoxes.messages.size(), 2u);
  EXPECT_EQ(myBoxes.messages[0].text, "Bad panel number");
}

TEST_F(OccurTest, APanelWithoutAnythingOnItHasAnEmptyList)
{
  SectionRecord section = flatPanel(10.0f, {}, {{0.0f, 10.0f}});
  // A second panel that no node lies on and that has no nodes of its own.
  PanelRecord& empty = SuiteList::append(section.NPanels, section.Panels);
  empty.Name = "Nothing";
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[1].size(), 3u);
  EXPECT_TRUE(lists[2].empty());
  EXPECT_TRUE(Occur::BuildPanelOccurrences(section, 3).empty()) << "no such panel";
}
