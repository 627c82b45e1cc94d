// The hit test of the section view on a small section: the order of the
// kinds, the switches and modes that leave a kind out, the tolerances.

#include "MkespinFixture.h"

using namespace KespInCore;

namespace {
constexpr float PickTolerance = 0.1f;

// What the fields mean depends on the kind. index is a node, strake, group or zone number,
// subIndex the stiffener within its group, and value an abscissa, a strake thickness or a span
// length. The order matters, as the expected results below are written as plain lists such as {5,
// 1, 1, 1, 1.0f}.
struct FoundObject
{
  std::int32_t kind = 0;
  int panel = 0, index = 0, subIndex = 0;
  float value = 0.0f;
};

FoundObject findAt(float x, float y, float tolerance = PickTolerance)
{
  FoundObject f;
  f.kind = Minul::FindObject(x, y, f.panel, f.index, f.subIndex, f.value, tolerance);
  return f;
}

class FindObjectTest : public KespInTest
{
protected:
  FindObjectTest()
  {
    SectionRecord& s = Kespin::state().Section;
    s = smallSection();
    PanelRecord& bottom = s.Panels[1];
    // Two stiffeners 0.05 m apart standing on the bottom at y = 1.
    StiffGroupRecord& group = SuiteList::append(bottom.Nstigr, bottom.Groups);
    // Both stiffeners rise to z = 0.5 and are closer together than the pick tolerance of 0.1, so a
    // point near one is also within reach of the other. S equals y because the bottom starts at y
    // = 0 and runs level.
    for (const float y : {1.0f, 1.05f}) {
      StiffenerRecord& stiffener = SuiteList::append(group.Nstiff, group.Stiffeners);
      stiffener.Calc.Y = y;
      stiffener.Calc.S = y;
      stiffener.Calc.YTop = y;
      stiffener.Calc.ZTop = 0.5f;
    }
    // Each zone stays on one panel and runs from node n1 to node n2. The bottom has its nodes at y
    // = 0, 4 and 8, so the transverse zone covers 0 to 4 and the special span 4 to 8, without
    // overlap.
    const auto limits = [](ZoneLimits& zone, int p, int n1, int n2) {
      zone.Ipan1 = zone.Ipan2 = static_cast<std::int16_t>(p);
      zone.Inod1 = static_cast<std::int16_t>(n1);
      zone.Inod2 = static_cast<std::int16_t>(n2);
    };
    limits(SuiteList::append(bottom.NTrans, bottom.Trans), 1, 1, 2);
    SpecialSpanRecord& span = SuiteList::append(bottom.NSpan, bottom.Spans);
    limits(span, 1, 2, 3);
    span.SpanL = 2.4f;
    PanelRecord& side = s.Panels[2];
    limits(SuiteList::append(side.NDeckL, side.DeckLoads), 2, 1, 2);
    CompartmentRecord& hold = SuiteList::append(s.NComp, s.Compartments);
    // These two entries are the y and z at which the compartment is picked, the point (4, 2).
    hold.VcoG[6] = 4.0f;
    hold.VcoG[7] = 2.0f;
    // Slot 0 stays unused, as in the other lists, so two slots hold one piece of contour. The
    // compartment test meets it along the side at y = 8.
    hold.Contour.resize(2);
    hold.Contour[1] = {2, 1, 2, 2, 2};
    // The options start from their defaults, and each test switches on what it needs.
    Kespin::state().View = ViewOptions{};
  }
  ViewOptions& shown() { return Kespin::state().View; }
};
} // namespace

TEST_F(FindObjectTest, ASectionWithoutPanelsHasNothing)
{
  Kespin::state().Section = SectionRecord{};
  shown().Nodes = SuiteTrue;
  // Starting from 5 shows that the call itself sets the numbers to 0 when it finds nothing.
  int panel = 5, index = 5, sub = 5;
  float value = 0.0f;
  EXPECT_EQ(Minul::FindObject(0.0f, 0.0f, panel, index, sub, value, PickTolerance), 0);
  EXPECT_EQ(panel, 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(sub, 0);
}

TEST_F(FindObjectTest, NodesFirstWhenTheirMarkersAreShown)
{
  shown().Nodes = SuiteTrue;
  // Node 2 is at (4, 0), about 0.07 away and so within the tolerance of 0.1.
  FoundObject f = findAt(4.05f, 0.05f);
  EXPECT_EQ(f.kind, Minul::NodeFound);
  EXPECT_EQ(f.panel, 1);
  EXPECT_EQ(f.index, 2);
  // The copy at the foot of the side is never hit: the node it copies is.
  f = findAt(8.0f, 0.0f);
  EXPECT_EQ(f.kind, Minul::NodeFound);
  EXPECT_EQ(f.panel, 1);
  EXPECT_EQ(f.index, 3);
  // Picking a plate (modes 1 and 2) passes the nodes by: the panel is found.
  Kespin::state().MouseMode = Kespin::MouseIntersectZ;
  f = findAt(4.05f, 0.05f);
  EXPECT_EQ(f.kind, Minul::PanelFound);
  EXPECT_EQ(f.panel, 1);
  EXPECT_NEAR(f.value, 4.05f, 0.01f);
  f = findAt(6.0f, 0.05f);
  EXPECT_EQ(f.kind, Minul::PanelFound);
  EXPECT_EQ(f.index, 3) << "the node ending the piece that holds the point";
  EXPECT_NEAR(f.value, 6.0f, 0.01f);
  // Markers hidden: the panel again.
  Kespin::state().MouseMode = Kespin::MouseSelect;
  shown().Nodes = SuiteFalse;
  EXPECT_EQ(findAt(4.05f, 0.05f).kind, Minul::PanelFound);
}

TEST_F(FindObjectTest, ZonesWeldJointsStrakesAndStiffenersInTheirOrder)
{
  struct Case
  {
    const char* what;
    std::function<void(ViewOptions&)> show;
    float x, y;
    FoundObject expected;
  };
  // Several cases switch on a second kind that also lies under the point, which fixes the order.
  // At (2, 0) the transverse zone wins over the strakes, and at (2, 0.05) the weld joint does. The
  // bottom strakes are 2, 3 and 3 wide, so their joints are at 2 and 5, and y = 3 falls in strake
  // 2. The point (1.05, 0.45) lies on the second stiffener, yet the first is returned: the first
  // one within reach counts, not the nearest.
  const Case cases[] = {
      {"transverse stiffening", [](ViewOptions& v) { v.Transverse = v.Strakes = SuiteTrue; }, 2.0f, 0.0f, {7, 1, 1, 0, 0.0f}},
      {"special span and its length", [](ViewOptions& v) { v.SpecialSpans = v.Strakes = SuiteTrue; }, 6.0f, 0.0f, {8, 1, 1, 0, 2.4f}},
      {"deck load", [](ViewOptions& v) { v.DeckLoads = SuiteTrue; }, 8.0f, 2.0f, {9, 2, 1, 0, 0.0f}},
      {"weld joint and its abscissa", [](ViewOptions& v) { v.Welding = v.Strakes = SuiteTrue; }, 2.0f, 0.05f, {6, 1, 1, 0, 2.0f}},
      {"strake body and its thickness", [](ViewOptions& v) { v.Welding = v.Strakes = SuiteTrue; }, 3.0f, 0.0f, {3, 1, 2, 0, 13.0f}},
      {"stiffener: the lower number wins", [](ViewOptions& v) { v.Stiffeners = SuiteTrue; }, 1.02f, 0.3f, {5, 1, 1, 1, 1.0f}},
      {"stiffener under a hidden node", [](ViewOptions& v) { v.Stiffeners = SuiteTrue; }, 1.05f, 0.45f, {5, 1, 1, 1, 1.0f}},
      {"weld joints of the strake results are not picked",
       [](ViewOptions& v) { v.Welding = v.Strakes = v.ShowStrakeResults = SuiteTrue; },
       2.0f,
       0.05f,
       {3, 1, 1, 0, 12.0f}},
      {"panel off every zone", [](ViewOptions&) {}, 8.0f, 3.0f, {1, 2, 2, 0, 3.0f}},
      {"nothing", [](ViewOptions& v) { v.Nodes = v.Stiffeners = v.Strakes = SuiteTrue; }, 3.0f, 3.0f, {0, 0, 0, 0, 0.0f}},
  };
  for (const Case& c : cases) {
    // Reset for each case, otherwise the switches of the case before would stay on.
    shown() = ViewOptions{};
    c.show(shown());
    const FoundObject f = findAt(c.x, c.y);
    EXPECT_EQ(f.kind, c.expected.kind) << c.what;
    EXPECT_EQ(f.panel, c.expected.panel) << c.what;
    EXPECT_EQ(f.index, c.expected.index) << c.what;
    EXPECT_EQ(f.subIndex, c.expected.subIndex) << c.what;
    EXPECT_NEAR(f.value, c.expected.value, 0.01f) << c.what;
  }
}

TEST_F(FindObjectTest, NodeViewGivesThePanelForAStrakeButStillTheWeldJoint)
{
  shown().Strakes = shown().Welding = SuiteTrue;
  Kespin::state().ObjectKind = Kespin::KindNodes;
  EXPECT_EQ(findAt(3.0f, 0.0f).kind, Minul::PanelFound);
  EXPECT_EQ(findAt(5.0f, 0.0f).kind, Minul::WeldJointFound);
  // Point and switches are the same as in the first check, so the different answer comes from the
  // view kind alone.
  Kespin::state().ObjectKind = Kespin::KindStrakes;
  EXPECT_EQ(findAt(3.0f, 0.0f).kind, Minul::StrakeFound);
}

TEST_F(FindObjectTest, AStrakeBoundaryBelongsToTheLowerStrake)
{
  shown().Strakes = SuiteTrue;
  // The strakes meet at 2 + 3 = 5. The tiny tolerance leaves the comparison at the boundary to
  // decide, and with welding off no joint is picked there.
  const FoundObject f = findAt(5.0f, 0.0f, 0.0001f);
  EXPECT_EQ(f.kind, Minul::StrakeFound);
  EXPECT_EQ(f.index, 2);
}

TEST_F(FindObjectTest, ZonesAndStrakesOnlyInSelectionMode)
{
  shown().Transverse = shown().Strakes = shown().Stiffeners = SuiteTrue;
  // Both points would hit something in selection mode: (2, 0) the transverse zone and (1, 0.3) a
  // stiffener. The second is also too far above the bottom for the panel, so nothing is left.
  Kespin::state().MouseMode = Kespin::MouseInsertNode;
  EXPECT_EQ(findAt(2.0f, 0.0f).kind, Minul::PanelFound);
  EXPECT_EQ(findAt(1.0f, 0.3f).kind, Minul::NothingFound);
}

TEST_F(FindObjectTest, CompartmentsAtThreeTimesTheTolerance)
{
  shown().Compartments = SuiteTrue;
  // The reach is 3 x 0.1 = 0.3 around (4, 2): 4.25 is inside it and 4.35 outside. A compartment
  // belongs to no panel, so the panel number is 0.
  FoundObject f = findAt(4.25f, 2.0f);
  EXPECT_EQ(f.kind, Minul::CompartmentFound);
  EXPECT_EQ(f.panel, 0);
  EXPECT_EQ(f.index, 1);
  EXPECT_EQ(findAt(4.35f, 2.0f).kind, Minul::NothingFound);
  // Its boundary only in the compartment view, where panels are not picked.
  EXPECT_EQ(findAt(8.2f, 1.0f).kind, Minul::NothingFound);
  Kespin::state().ObjectKind = Kespin::KindCompartments;
  // The point is 0.2 from the side, beyond the panel tolerance of 0.1 but within the 0.3 for
  // compartments.
  f = findAt(8.2f, 1.0f);
  EXPECT_EQ(f.kind, Minul::CompartmentFound);
  EXPECT_EQ(f.index, 1);
  shown().Compartments = SuiteFalse;
  // This point is exactly on the side, and still nothing is found: the compartments are switched
  // off, and this view does not pick panels.
  EXPECT_EQ(findAt(8.0f, 1.0f).kind, Minul::NothingFound);
}
