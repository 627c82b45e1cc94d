// Compartment contours along the panels, the soundness check, centres and
// height ranges, and the highest points in the directions of the
// accelerations.

#include "BsdRecord.h"
#include "GeometrySections.h"
#include "MCCComp.h"
#include "MHyperShared.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
using Stretches = std::vector<CompartmentStretch>;

// A box 10 m wide and 10 m deep: a bottom with a node at mid-breadth, a
// side, a deck with a node at mid-breadth, and a wall at mid-breadth.
//   panel 1 Bottom (0, 0) (5, 0) (10, 0)
//   panel 2 Side   (10, 0) (10, 10)
//   panel 3 Deck   (10, 10) (5, 10) (0, 10)
//   panel 4 Wall   (5, 0) (5, 10)
SectionRecord boxSection(std::int32_t symmetry)
{
  SectionRecord section = emptySection();
  section.Main.SymFlag = symmetry;
  addPanel(section, "Bottom", {{0.0f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}});
  addPanel(section, "Side", {{10.0f, 0.0f}, {10.0f, 10.0f}});
  addPanel(section, "Deck", {{10.0f, 10.0f}, {5.0f, 10.0f}, {0.0f, 10.0f}});
  addPanel(section, "Wall", {{5.0f, 0.0f}, {5.0f, 10.0f}});
  WinPrompts::ScriptedPrompts boxes;
  MCompute::ComputeSectionGeometry(section);
  return section;
}

CompartmentRecord& addCompartment(SectionRecord& section, const std::string& name, std::vector<NodeRef> points, bool useCalc = true)
{
  CompartmentRecord& compartment = SuiteList::append(section.NComp, section.Compartments);
  compartment.Name = name;
  compartment.Np.assign(1, NodeRef{});
  compartment.Np.insert(compartment.Np.end(), points.begin(), points.end());
  compartment.Np.push_back({}); // the empty entry that ends the circuit
  compartment.UseCalcYZ = useCalc ? SuiteTrue : SuiteFalse;
  return compartment;
}

// The whole breadth of a half section, open at the centre line at both ends.
const std::vector<NodeRef> hold = {{1, 1}, {1, 3}, {2, 2}, {3, 3}};
// The wing between the wall and the side, closed on itself, anticlockwise.
const std::vector<NodeRef> wing = {{1, 2}, {1, 3}, {2, 2}, {3, 2}, {1, 2}};

using Compartments = SectionGeometryTest;
} // namespace

TEST_F(Compartments, AnExpandedContourStopsAtEveryNodeOnItsPanels)
{
  SectionRecord section = boxSection(0);
  CompartmentRecord& c = addCompartment(section, "Hold", hold);
  MCCComp::BuildContour(section, c, c.Contour, true);
  // The bottom stretch stops at the bottom's middle node and the deck
  // stretch at the deck's; the wall's end nodes lie at the same points, and
  // the first found ends the stretch.
  const Stretches expected = {{}, {1, 1, 1, 2, 1}, {1, 2, 1, 3, 1}, {1, 3, 2, 2, 2}, {2, 2, 3, 2, 3}, {3, 2, 3, 3, 3}, {}};
  EXPECT_EQ(c.Contour, expected);
  EXPECT_FLOAT_EQ(c.VcoG[20], 1.0f) << "anticlockwise";

  // Without expansion one stretch per pair of boundary points.
  MCCComp::BuildContour(section, c, c.Contour, false);
  const Stretches plain = {{}, {1, 1, 1, 3, 1}, {1, 3, 2, 2, 2}, {2, 2, 3, 3, 3}, {}};
  EXPECT_EQ(c.Contour, plain);
}

TEST_F(Compartments, TheContourRunningClockwiseIsNegative)
{
  SectionRecord section = boxSection(0);
  CompartmentRecord& c = addCompartment(section, "Wing", std::vector<NodeRef>(wing.rbegin(), wing.rend()));
  MCCComp::BuildContour(section, c, c.Contour, true);
  EXPECT_FLOAT_EQ(c.VcoG[20], -1.0f);
}

TEST_F(Compartments, FewerThanTwoPointsLeaveTheContourAsItWas)
{
  SectionRecord section = boxSection(0);
  CompartmentRecord& c = addCompartment(section, "Point", {{1, 1}});
  c.Contour = {{}, {1, 1, 1, 2, 1}, {}};
  const Stretches before = c.Contour;
  MCCComp::BuildContour(section, c, c.Contour, true);
  EXPECT_EQ(c.Contour, before);
}

TEST_F(Compartments, SoundnessDependsOnTheEndsAndTheSymmetry)
{
  struct Case
  {
    const char* what;
    std::int32_t symmetry;
    std::vector<NodeRef> points;
    int status;
  };
  const std::vector<Case> cases = {
      {"closed list, thin-walled", 2, wing, MCCComp::Sound},
      {"closed list, half section", 0, wing, MCCComp::Sound},
      {"half section, one end on the centre line", 0, {{1, 1}, {1, 3}, {2, 2}}, MCCComp::Sound},
      {"half section, both ends off the centre line", 0, {{1, 2}, {1, 3}, {2, 2}, {3, 2}}, MCCComp::NotClosed},
      {"thin-walled, open", 2, hold, MCCComp::NotClosed},
      {"full section, z ends summing to zero", 1, {{1, 2}, {1, 3}}, MCCComp::Sound},
      {"full section, no sum of zero", 1, {{1, 2}, {1, 3}, {2, 2}, {3, 2}}, MCCComp::NotClosed},
      {"full section, y ends summing to zero", 1, {{1, 1}, {1, 3}, {2, 2}, {3, 3}}, MCCComp::Sound},
      {"node beyond its panel's nodes", 0, {{1, 1}, {1, 3}, {2, 2}, {2, 3}}, MCCComp::Wrong},
      {"panel beyond the panel count", 0, {{1, 1}, {1, 3}, {9, 1}}, MCCComp::Wrong},
      {"no panel joins the points", 0, {{1, 1}, {2, 2}}, MCCComp::Wrong},
  };
  for (const Case& test : cases) {
    SectionRecord section = boxSection(test.symmetry);
    CompartmentRecord& c = addCompartment(section, "C", test.points);
    MCCComp::BuildContour(section, c, c.Contour, true);
    EXPECT_EQ(MCCComp::CheckCompartment(section, c), test.status) << test.what;
  }
}

TEST_F(Compartments, TheComputationListsWrongAndOpenCompartmentsAndGoesOn)
{
  SectionRecord section = boxSection(2);
  section.Main.Name = "Frame 120";
  addCompartment(section, "Wing", wing);
  addCompartment(section, "Broken", {{1, 1}, {1, 3}, {2, 5}});
  addCompartment(section, "Hold", hold);
  MCCComp::ComputeCompartments(section, true);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Compartment 2 - Broken wrong in section 'Frame 120'",
                                                  "Compartment 3 - Hold not closed in section 'Frame 120'"}));
  EXPECT_TRUE(MHyperShared::mainWindow().Status.empty());
  // Each still gets its contour and centre.
  EXPECT_GE(section.Compartments[3].Contour.size(), 3u);
  EXPECT_NEAR(section.Compartments[1].VcoG[6], 7.5f, 1e-4);
  EXPECT_NEAR(section.Compartments[3].VcoG[7], 5.0f, 1e-4);
}

TEST_F(Compartments, TheSectionComputationBuildsTheContoursAfterTheGeometry)
{
  SectionRecord section = boxSection(0);
  addCompartment(section, "Hold", hold);
  addCompartment(section, "Open wing", {{1, 2}, {1, 3}, {2, 2}, {3, 2}});
  BsdRecord bsd;
  bsd.SdN[9] = 2; // two materials: no warning
  MCompute::ComputeSection(section, bsd);
  const Stretches plain = {{}, {1, 1, 1, 3, 1}, {1, 3, 2, 2, 2}, {2, 2, 3, 3, 3}, {}};
  EXPECT_EQ(section.Compartments[1].Contour, plain);
  EXPECT_EQ(messages(), std::vector<std::string>{"Compartment 2 - Open wing not closed in section 'Test section'"});
}

TEST_F(Compartments, CentresAndHeightRangesOfThePolygon)
{
  SectionRecord section = boxSection(0);
  // Closed off the centre line: the wing's own centre.
  CompartmentRecord& w = addCompartment(section, "Wing", wing);
  MCCComp::ComputeCentroid(section, w, true);
  EXPECT_NEAR(w.VcoG[6], 7.5f, 1e-5);
  EXPECT_NEAR(w.VcoG[7], 5.0f, 1e-5);
  EXPECT_FLOAT_EQ(w.VcoG[8], 0.0f);
  EXPECT_FLOAT_EQ(w.VcoG[9], 10.0f);

  // Open at the centre line: closed along it, centred on it.
  CompartmentRecord& h = addCompartment(section, "Hold", hold);
  h.VcoG[6] = 3.0f;
  MCCComp::ComputeCentroid(section, h, true);
  EXPECT_FLOAT_EQ(h.VcoG[6], 0.0f);
  EXPECT_NEAR(h.VcoG[7], 5.0f, 1e-5);

  // The half up to the wall, its stretches on three panels.
  CompartmentRecord& l = addCompartment(section, "Inner", {{1, 1}, {1, 2}, {4, 2}, {3, 3}});
  MCCComp::ComputeCentroid(section, l, true);
  EXPECT_NEAR(l.VcoG[7], 5.0f, 1e-5);
  EXPECT_FLOAT_EQ(l.VcoG[9], 10.0f);

  // Without write nothing changes.
  CompartmentRecord& n = addCompartment(section, "Not written", wing);
  MCCComp::ComputeCentroid(section, n, false);
  EXPECT_FLOAT_EQ(n.VcoG[6], 0.0f);
  EXPECT_FLOAT_EQ(n.VcoG[9], 0.0f);
}

TEST_F(Compartments, OnlyAHalfSectionClosesAContourAlongTheCentreLine)
{
  struct Case
  {
    const char* what;
    std::int32_t symmetry;
    std::vector<NodeRef> points;
    float yG, zG;
  };
  // The box of side 10 from the centre line out and back: a half section
  // mirrors it (centred on the centre line); a full section or a thin-walled
  // structure closes it straight along y = 0 and finds the box's own centre.
  // The part inside the wall, from the centre line at the bottom to the
  // centre line at the deck, likewise.
  const Case cases[] = {
      {"half section, the whole box", 0, hold, 0.0f, 5.0f},
      {"full section, the whole box", 1, hold, 5.0f, 5.0f},
      {"thin-walled, the whole box", 2, hold, 5.0f, 5.0f},
      {"half section, inside the wall", 0, {{1, 1}, {1, 2}, {4, 2}, {3, 3}}, 0.0f, 5.0f},
      {"full section, inside the wall", 1, {{1, 1}, {1, 2}, {4, 2}, {3, 3}}, 2.5f, 5.0f},
      {"full section, closed off the centre line", 1, wing, 7.5f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SectionRecord section = boxSection(c.symmetry);
    CompartmentRecord& compartment = addCompartment(section, "Hold", c.points);
    compartment.VcoG[6] = 99.0f;
    MCCComp::ComputeCentroid(section, compartment, true);
    EXPECT_NEAR(compartment.VcoG[6], c.yG, 1e-5);
    EXPECT_NEAR(compartment.VcoG[7], c.zG, 1e-5);
    EXPECT_FLOAT_EQ(compartment.VcoG[8], 0.0f);
    EXPECT_FLOAT_EQ(compartment.VcoG[9], 10.0f);
  }
  // A list of points with no section to say its symmetry (a bulkhead's
  // outline) is a half outline, as before.
  CompartmentRecord outline;
  MCCComp::PolygonProperties(outline, {{}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, true);
  EXPECT_FLOAT_EQ(outline.VcoG[6], 0.0f);
  EXPECT_NEAR(outline.VcoG[7], 1.0f, 1e-5);
}

TEST_F(Compartments, AFlatContourKeepsItsCentreButGetsItsHeights)
{
  SectionRecord section = boxSection(2);
  CompartmentRecord& c = addCompartment(section, "Flat", {{2, 1}, {2, 2}});
  c.VcoG[6] = 3.0f;
  c.VcoG[7] = 4.0f;
  c.VcoG[8] = -1.0f;
  MCCComp::ComputeCentroid(section, c, true);
  EXPECT_FLOAT_EQ(c.VcoG[6], 3.0f);
  EXPECT_FLOAT_EQ(c.VcoG[7], 4.0f);
  EXPECT_FLOAT_EQ(c.VcoG[8], 0.0f);
  EXPECT_FLOAT_EQ(c.VcoG[9], 10.0f);
}

TEST_F(Compartments, PolygonSumsFromPoints)
{
  // A right triangle (0, 0) (3, 0) (0, 6): area 9, centre (1, 2).
  MCCComp::EdgeSums sums;
  const MCCComp::Point a{0, 0, 0}, b{3, 0, 0}, c{0, 6, 0};
  MCCComp::AccumulateEdge(a, b, sums);
  MCCComp::AccumulateEdge(b, c, sums);
  MCCComp::AccumulateEdge(c, a, sums);
  EXPECT_DOUBLE_EQ(sums.area, 18.0);
  EXPECT_DOUBLE_EQ(sums.momentY / sums.area, 1.0);
  EXPECT_DOUBLE_EQ(sums.momentZ / sums.area, 2.0);
  EXPECT_DOUBLE_EQ(MCCComp::Cross2D({2, 3, 0}, {5, 7, 0}), 2.0 * 7.0 - 3.0 * 5.0);
  const MCCComp::Point sum = MCCComp::AddPoints({1, 2, 3}, {10, 20, 30});
  EXPECT_FLOAT_EQ(sum.y, 11.0f);
  EXPECT_FLOAT_EQ(sum.z, 22.0f);
  EXPECT_FLOAT_EQ(sum.s, 33.0f);

  // An open list of points away from the centre line is closed on its first.
  CompartmentRecord c2;
  MCCComp::PolygonProperties(c2, {{}, {2, 0, 0}, {5, 0, 0}, {2, 6, 0}}, true);
  EXPECT_NEAR(c2.VcoG[6], 3.0f, 1e-5);
  EXPECT_NEAR(c2.VcoG[7], 2.0f, 1e-5);
}

TEST_F(Compartments, HighestPointsInTheAccelerationDirections)
{
  const std::array<float, 4> angles = {0.3f, -0.3f, 0.5f, -0.5f};
  {
    // A wing of a half section: each direction finds its own corner.
    SectionRecord section = boxSection(0);
    CompartmentRecord& w = addCompartment(section, "Wing", wing);
    MCCComp::ComputeCentroid(section, w, true);
    MCCComp::ComputeHighestPoints(section, w, angles);
    const std::array<float, 8> expected = {10, 10, 5, 10, 10, 10, 5, 10};
    for (std::size_t k = 0; k < 8; ++k)
      EXPECT_FLOAT_EQ(w.VcoG[11 + k], expected[k]) << "VcoG(" << 11 + k << ")";
  }
  {
    // Centred on the centre line of a half section: each (+) point is the
    // mirror of the (-) point.
    SectionRecord section = boxSection(0);
    CompartmentRecord& h = addCompartment(section, "Hold", hold);
    MCCComp::ComputeCentroid(section, h, true);
    ASSERT_TRUE(MCCComp::IsCentred(h, 0));
    h.VcoG[13] = 99.0f;
    MCCComp::ComputeHighestPoints(section, h, {-0.3f, 0.3f, -0.5f, 0.5f});
    EXPECT_FLOAT_EQ(h.VcoG[13], 10.0f);
    EXPECT_FLOAT_EQ(h.VcoG[11], -10.0f);
    EXPECT_FLOAT_EQ(h.VcoG[12], 10.0f);
    EXPECT_FLOAT_EQ(h.VcoG[15], -10.0f);
  }
  {
    // The same contour in a full section is not mirrored.
    SectionRecord section = boxSection(1);
    CompartmentRecord& h = addCompartment(section, "Hold", hold);
    MCCComp::ComputeCentroid(section, h, true);
    EXPECT_FALSE(MCCComp::IsCentred(h, 1));
    MCCComp::ComputeHighestPoints(section, h, {-0.3f, 0.3f, -0.5f, 0.5f});
    EXPECT_FLOAT_EQ(h.VcoG[11], 0.0f);
    EXPECT_FLOAT_EQ(h.VcoG[13], 10.0f);
  }
}

TEST_F(Compartments, TheNodeListAndItsExtremes)
{
  SectionRecord section = boxSection(0);
  CompartmentRecord& h = addCompartment(section, "Hold", hold);
  std::vector<NodeRef> nodes;
  MCCComp::ContourNodeList(section, h, nodes);
  const std::vector<NodeRef> expected = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 2}, {3, 3}};
  EXPECT_EQ(nodes, expected);
  NodeRef highest, lowest;
  ASSERT_TRUE(MCCComp::ExtremePointsInDirection(section, nodes, 0.0f, highest, lowest));
  // Upright: the first of the deck nodes and the first of the bottom nodes.
  EXPECT_EQ(highest, (NodeRef{2, 2}));
  EXPECT_EQ(lowest, (NodeRef{1, 1}));
  EXPECT_FALSE(MCCComp::ExtremePointsInDirection(section, {}, 0.0f, highest, lowest));
}

namespace {
// A 2 m box whose corner at the origin is rounded with a radius of 1 m: a
// shell (2, 0) (1, 0), an arc to (0, 1), then (0, 2); a box panel (0, 2)
// (2, 2) (2, 0) closes it. With a negative radius the arc's centre is
// (1, 1) and it cuts the corner off, as a bilge does; with a positive one
// the centre is the origin and the arc bites into the box.
SectionRecord roundedBox(float radius)
{
  SectionRecord section = emptySection();
  section.Main.SymFlag = 1;
  PanelRecord& shell = addPanel(section, "Shell", {{2.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 2.0f}});
  shell.Nodes[3].Shape.Cur = NodeShape::Arc;
  shell.Nodes[3].Shape.R = radius;
  addPanel(section, "Box", {{0.0f, 2.0f}, {2.0f, 2.0f}, {2.0f, 0.0f}});
  WinPrompts::ScriptedPrompts boxes;
  MCompute::ComputeSectionGeometry(section);
  return section;
}
} // namespace

TEST_F(Compartments, AStretchAlongAnArcFollowsTheArc)
{
  const double pi = std::numbers::pi;
  // The corner square [0, 1] x [0, 1] less or more the quarter disc.
  const double quarter = pi / 4.0;
  const double discCentroid = 4.0 / (3.0 * pi); // of a quarter disc, from its centre
  struct Case
  {
    float radius;
    double area, y;
  };
  // Centre (1, 1): the corner square less the quarter disc is cut off.
  const double cornerArea = 1.0 - quarter;
  const double cornerY = (0.5 - quarter * (1.0 - discCentroid)) / cornerArea;
  // Centre (0, 0): the quarter disc itself is cut off.
  const Case cases[] = {{-1.0f, 4.0 - cornerArea, (4.0 - cornerArea * cornerY) / (4.0 - cornerArea)},
                        {1.0f, 4.0 - quarter, (4.0 - quarter * discCentroid) / (4.0 - quarter)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    SectionRecord section = roundedBox(c.radius);
    ASSERT_TRUE(messages().empty()) << messages().front();
    CompartmentRecord& box = addCompartment(section, "Rounded", {{1, 1}, {1, 4}, {2, 2}, {2, 3}, {1, 1}});
    MCCComp::ComputeCentroid(section, box, true);
    // Symmetric about the diagonal: the centre's z is its y.
    EXPECT_NEAR(box.VcoG[6], c.y, 1e-5);
    EXPECT_NEAR(box.VcoG[7], c.y, 1e-5);
    EXPECT_NEAR(box.VcoG[8], 0.0, 1e-6);
    EXPECT_NEAR(box.VcoG[9], 2.0, 1e-6);
    // The area, from the sums the centre divides by: the chords and the arc.
    std::vector<MCCComp::Point> chords(1);
    for (const auto& [y, z] : {std::pair{2.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 2.0f}, {2.0f, 2.0f}, {2.0f, 0.0f}})
      chords.push_back({y, z, 0.0f});
    MCCComp::EdgeSums sums;
    for (std::size_t i = 1; i + 1 < chords.size(); ++i)
      MCCComp::AccumulateEdge(chords[i], chords[i + 1], sums);
    MCCComp::ArcSums arc;
    float sFrom = 0.0f, sTo = 0.0f;
    ASSERT_TRUE(MCompute::NodeToS(section, {1, 2}, 1, sFrom));
    ASSERT_TRUE(MCompute::NodeToS(section, {1, 3}, 1, sTo));
    MCCComp::AddArcSegment(section, 1, sFrom, sTo, arc);
    // The circuit runs clockwise: a negative sum.
    EXPECT_NEAR(-(sums.area + arc.area) / 2.0, c.area, 1e-5);
  }
}

TEST_F(Compartments, StraightStretchesAddNoArc)
{
  SectionRecord section = boxSection(1);
  MCCComp::ArcSums arc;
  float sFrom = 0.0f, sTo = 0.0f;
  ASSERT_TRUE(MCompute::NodeToS(section, {1, 1}, 1, sFrom));
  ASSERT_TRUE(MCompute::NodeToS(section, {1, 3}, 1, sTo));
  MCCComp::AddArcSegment(section, 1, sFrom, sTo, arc);
  EXPECT_EQ(arc.area, 0.0);
  EXPECT_EQ(arc.momentY, 0.0);
}

namespace {
// The figure of an outline worked out by hand: the outline as a fine
// polygon, each arc drawn through a thousand points of its circle, summed
// edge by edge (area, then the centre from the first moments).
struct Figure
{
  double area = 0.0, y = 0.0, z = 0.0;
};

using Outline = std::vector<std::pair<double, double>>;

// The points of the arc of centre (cy, cz) and radius r from angle a to b,
// its first point left out.
void addArc(Outline& outline, double cy, double cz, double r, double a, double b)
{
  constexpr int steps = 1000;
  for (int i = 1; i <= steps; ++i) {
    const double t = a + (b - a) * i / steps;
    outline.emplace_back(cy + r * std::cos(t), cz + r * std::sin(t));
  }
}

Figure handFigure(const Outline& outline)
{
  double twice = 0.0, my = 0.0, mz = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto& [y0, z0] = outline[i];
    const auto& [y1, z1] = outline[(i + 1) % outline.size()];
    const double c = y0 * z1 - y1 * z0;
    twice += c;
    my += (y0 + y1) * c;
    mz += (z0 + z1) * c;
  }
  return {std::fabs(twice) / 2.0, my / (3.0 * twice), mz / (3.0 * twice)};
}

// A hopper tank as the example's half section has it: the shell along the
// base line from the side girder at y 10.63, through the 2 m bilge arc
// (centre (14.13, 2)) and up the side to the hopper knuckle at z 7.3; the
// hopper's sloping plating back to the girder's top at (10.63, 1.8); the
// girder down to the shell. A flat at z 2 from the arc's end to the girder
// closes a box whose stretch along the shell ends at the arc.
//   panel 1 Shell   (0, 0) (10.63, 0) (14.13, 0) (16.13, 2) arc (16.13, 7.3)
//   panel 2 Hopper  (10.63, 1.8) (16.13, 7.3)
//   panel 3 Girder  (10.63, 0) (10.63, 1.8) (10.63, 2)
//   panel 4 Flat    (16.13, 2) (10.63, 2)
SectionRecord hopperSection(float tolerance)
{
  SectionRecord section = emptySection();
  section.Main.SymFlag = 0;
  section.Tolerance = tolerance;
  PanelRecord& shell = addPanel(section, "Shell", {{0.0f, 0.0f}, {10.63f, 0.0f}, {14.13f, 0.0f}, {16.13f, 2.0f}, {16.13f, 7.3f}});
  shell.Nodes[4].Shape.Cur = NodeShape::Arc;
  shell.Nodes[4].Shape.R = 2.0f; // turning left, the centre at (14.13, 2)
  addPanel(section, "Hopper", {{10.63f, 1.8f}, {16.13f, 7.3f}});
  addPanel(section, "Girder", {{10.63f, 0.0f}, {10.63f, 1.8f}, {10.63f, 2.0f}});
  addPanel(section, "Flat", {{16.13f, 2.0f}, {10.63f, 2.0f}});
  WinPrompts::ScriptedPrompts boxes;
  MCompute::ComputeSectionGeometry(section);
  return section;
}

Outline hopperOutline()
{
  Outline outline = {{10.63, 0.0}, {14.13, 0.0}};
  addArc(outline, 14.13, 2.0, 2.0, -std::numbers::pi / 2.0, 0.0);
  outline.emplace_back(16.13, 7.3);
  outline.emplace_back(10.63, 1.8);
  return outline;
}

Outline bilgeBoxOutline()
{
  Outline outline = {{10.63, 0.0}, {14.13, 0.0}};
  addArc(outline, 14.13, 2.0, 2.0, -std::numbers::pi / 2.0, 0.0);
  outline.emplace_back(10.63, 2.0);
  return outline;
}
} // namespace

// The stretch along the shell from the girder to the hopper knuckle holds
// the bilge arc inside it, and a stretch along the shell ending at the arc's
// end holds it at its end: either way, and in either direction round the
// circuit, the figure follows the arc. The drawing tolerances of the
// programs (1 mm, the input program's some 7 mm, the rule program's 5 cm)
// change nothing.
TEST_F(Compartments, TheFigureFollowsAnArcWhereverItLiesInAStretch)
{
  struct Case
  {
    const char* what;
    std::vector<NodeRef> circuit;
    Outline outline;
    float zMax;
  };
  const std::vector<NodeRef> hopper = {{1, 2}, {1, 5}, {2, 1}, {1, 2}};
  const std::vector<NodeRef> box = {{1, 2}, {1, 4}, {4, 2}, {1, 2}};
  const Case cases[] = {
      {"hopper: the arc inside the stretch", hopper, hopperOutline(), 7.3f},
      {"hopper, the other way round", std::vector<NodeRef>(hopper.rbegin(), hopper.rend()), hopperOutline(), 7.3f},
      {"box: the arc at the stretch's end", box, bilgeBoxOutline(), 2.0f},
      {"box, the other way round: the arc at the stretch's start", std::vector<NodeRef>(box.rbegin(), box.rend()), bilgeBoxOutline(), 2.0f},
  };
  for (const float tolerance : {0.001f, 0.007f, 0.05f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", tolerance " + std::to_string(tolerance));
      SectionRecord section = hopperSection(tolerance);
      ASSERT_TRUE(messages().empty()) << messages().front();
      CompartmentRecord& tank = addCompartment(section, "Tank", c.circuit);
      MCCComp::ComputeCentroid(section, tank, true);
      const Figure hand = handFigure(c.outline);
      EXPECT_NEAR(tank.VcoG[6], hand.y, 1e-3);
      EXPECT_NEAR(tank.VcoG[7], hand.z, 1e-3);
      EXPECT_NEAR(tank.VcoG[8], 0.0, 1e-4);
      EXPECT_NEAR(tank.VcoG[9], c.zMax, 1e-4);

      // The same figure with the contour the section computation stores.
      SectionRecord again = hopperSection(tolerance);
      addCompartment(again, "Tank", c.circuit);
      MCCComp::ComputeCompartments(again, false);
      EXPECT_FLOAT_EQ(again.Compartments[1].VcoG[6], tank.VcoG[6]);
      EXPECT_FLOAT_EQ(again.Compartments[1].VcoG[7], tank.VcoG[7]);
    }
  }
  // The hopper's figures by hand, as an engineer checks them.
  const Figure hand = handFigure(hopperOutline());
  EXPECT_NEAR(hand.area, 24.167, 1e-3);
  EXPECT_NEAR(hand.y, 13.872, 1e-3);
  EXPECT_NEAR(hand.z, 2.627, 1e-3);
}

// A stretch whose arc the contour does not split at the panel's nodes (the
// stored contour, one stretch per pair of boundary points) is followed
// through the panel's knuckles and along the arc just the same.
TEST_F(Compartments, AStretchOverSeveralPiecesFollowsThePanel)
{
  SectionRecord section = hopperSection(0.001f);
  float sFrom = 0.0f, sTo = 0.0f;
  ASSERT_TRUE(MCompute::NodeToS(section, {1, 2}, 1, sFrom));
  ASSERT_TRUE(MCompute::NodeToS(section, {1, 5}, 1, sTo));
  std::vector<MCCComp::Point> points(1);
  points.push_back({10.63f, 0.0f, sFrom});
  MCCComp::AddPanelNodes(section, 1, sFrom, sTo, points);
  points.push_back({16.13f, 7.3f, sTo});
  ASSERT_EQ(points.size(), 5u) << "the knuckle at the arc's start and the arc's end";
  EXPECT_NEAR(points[2].y, 14.13f, 1e-4);
  EXPECT_NEAR(points[3].z, 2.0f, 1e-4);
  points.push_back({10.63f, 1.8f, 0.0f});
  MCCComp::ArcSums arcs;
  MCCComp::AddArcSegment(section, 1, sFrom, sTo, arcs);
  CompartmentRecord tank;
  MCCComp::PolygonProperties(tank, points, true, false, arcs);
  const Figure hand = handFigure(hopperOutline());
  EXPECT_NEAR(tank.VcoG[6], hand.y, 1e-3);
  EXPECT_NEAR(tank.VcoG[7], hand.z, 1e-3);
  // Walked the other way, the arc's segment counts with the other sign.
  MCCComp::ArcSums back;
  MCCComp::AddArcSegment(section, 1, sTo, sFrom, back);
  EXPECT_NEAR(back.area, -arcs.area, 1e-9);
  EXPECT_NEAR(std::fabs(arcs.area), 2.0 * (std::numbers::pi - 2.0), 1e-4) << "twice the segment of a quarter circle of radius 2";
}
