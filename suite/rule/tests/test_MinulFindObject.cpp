// The hit test of the section picture on the small section and its run
// record made by hand: the order of the kinds, the switchesOn and modes that
// leave a kind out, the tolerances, the results' plate panels, spans and
// shear diagram.

#include "Minul.h"
#include "Mouse.h"
#include "PictureFixture.h"

#include <functional>

namespace {
// In metres, and the default of find(); cases at a distance from an object are measured against
// it.
constexpr float FindTolerance = 0.1f;

// One click and the hit it must give. The expected values stand in the order kind, panel, index,
// sub-index, value; kind 0 is no hit.
struct RuleFindCase
{
  const char* what;
  // May be left empty for a view with its default switches.
  std::function<void(ViewOptions&)> shown;
  std::int32_t viewKind;
  std::int32_t mouseMode;
  float x, y;
  Minul::Hit expected;
};

class RuleFindObjectTest : public RulePicture::PictureTest
{
protected:
  // Adds to the small section one object of each kind the cases click on and it does not yet have.
  RuleFindObjectTest()
  {
    SectionRecord& s = sectionRecord();
    CompartmentRecord& hold = SuiteList::append(s.NComp, s.Compartments);
    // The place of the label. The case at (4.2, 2.2) is 0.28 m away, beyond the tolerance, and
    // still hits it.
    hold.VcoG[6] = 4.0f;
    hold.VcoG[7] = 2.0f;
    hold.Contour.resize(2);
    hold.Contour[1] = {2, 1, 2, 2, 2}; // along the side
    PanelRecord& bottom = s.Panels[1];
    bottom.Work3.resize(2); // held without a count
    RulePicture::zone(bottom.Work3[1], 1, 2, 3);
    PanelRecord& side = s.Panels[2];
    SpecialSpanRecord& span = SuiteList::append(side.NSpan, side.Spans);
    RulePicture::zone(span, 2, 1, 2);
    // Comes back as the value of the hit on this zone.
    span.SpanS = 2.4f;
    PanelRecord& deck = s.Panels[3];
    RulePicture::zone(SuiteList::append(deck.NDeckL, deck.DeckLoads), 3, 1, 2);
    deck.PanStiffeners.resize(2);
    StiffenerCalc& corrugation = deck.PanStiffeners[1].Calc;
    // Upright at y = 3, from z = 4.0 down to 3.5, so the click at (3.0, 3.8) falls on it. S is the
    // value the hit returns.
    corrugation.Y = corrugation.YTop = corrugation.S = 3.0f;
    corrugation.Z = 4.0f;
    corrugation.ZTop = 3.5f;
  }

  // By default a pick in view kind 0; the records are those of the fixture at the time of the
  // call.
  Minul::Hit find(float x, float y, const ViewOptions& view, std::int32_t kind = 0, std::int32_t mode = Kespul::MousePick,
                  float tolerance = FindTolerance)
  {
    return Minul::FindObject(x, y, tolerance, sectionRecord(), view, run(), kind, mode);
  }
};

// The value is a computed position or size, so it is compared within 0.001; the indexes must match
// exactly.
void expectFoundHit(const Minul::Hit& hit, const Minul::Hit& expected, const char* what)
{
  EXPECT_EQ(hit.Kind, expected.Kind) << what;
  EXPECT_EQ(hit.Panel, expected.Panel) << what;
  EXPECT_EQ(hit.Index, expected.Index) << what;
  EXPECT_EQ(hit.Sub, expected.Sub) << what;
  EXPECT_NEAR(hit.Value, expected.Value, 1e-3) << what;
}

ViewOptions switchesOn(const std::function<void(ViewOptions&)>& on)
{
  ViewOptions view;
  // Calling an empty std::function would throw.
  if (on)
    on(view);
  return view;
}
} // namespace

TEST_F(RuleFindObjectTest, EachKindWhereItsSwitchAndModeAllowIt)
{
  const auto strakesAndWelds = [](ViewOptions& v) { v.Strakes = v.Welding = SuiteTrue; };
  // Clicked at the same two points as the set above: (2, 0) turns from weld, kind 6, into plate
  // panel, kind 14, and (3.5, 0) from strake, kind 3, into kind 14.
  const auto withEpps = [](ViewOptions& v) { v.Strakes = v.Welding = v.ShowStrakeResults = SuiteTrue; };
  // Several cases share a point and differ in one switch, view kind or mode, which shows what
  // takes precedence. At (4.05, 0.05) the node wins over the panel while nodes are shown, and the
  // panel is hit without them.
  const RuleFindCase cases[] = {
      {"a node on a panel is the node", [](ViewOptions& v) { v.Nodes = SuiteTrue; }, 0, Kespul::MousePick, 4.05f, 0.05f, {2, 1, 2, 0, 0.0f}},
      {"without the node switch, the panel", {}, 0, Kespul::MousePick, 4.05f, 0.05f, {1, 1, 0, 0, 4.05f}},
      {"a copied node is not hit, its original is", [](ViewOptions& v) { v.Nodes = SuiteTrue; }, 0, Kespul::MousePick, 8.0f, 0.0f, {2, 1, 3, 0, 0.0f}},
      {"a strake joint is a weld", strakesAndWelds, 12, Kespul::MousePick, 2.0f, 0.0f, {6, 1, 1, 0, 2.0f}},
      {"inside a strake, its thickness", strakesAndWelds, 12, Kespul::MousePick, 3.5f, 0.0f, {3, 1, 2, 0, 13.0f}},
      {"plate panels shown: no weld, the plate panel", withEpps, 18, Kespul::MousePick, 2.0f, 0.0f, {14, 1, 1, 2, 2.0f}},
      {"plate panels shown: inside a strake", withEpps, 18, Kespul::MousePick, 3.5f, 0.0f, {14, 1, 2, 1, 3.5f}},
      {"strakes are not picked in the node view", strakesAndWelds, 2, Kespul::MousePick, 3.5f, 0.0f, {1, 1, 0, 0, 3.5f}},
      {"nothing but nodes and panels out of the pick mode", strakesAndWelds, 12, Kespul::MouseZoom, 3.5f, 0.0f, {1, 1, 0, 0, 3.5f}},
      {"a stiffener's drawn segment", [](ViewOptions& v) { v.Stiffeners = SuiteTrue; }, 19, Kespul::MousePick, 6.0f, 0.3f, {5, 1, 1, 2, 6.0f}},
      {"off its segment, nothing", [](ViewOptions& v) { v.Stiffeners = SuiteTrue; }, 19, Kespul::MousePick, 6.3f, 0.3f, {0, 0, 0, 0, 0.0f}},
      {"a corrugation stiffener", [](ViewOptions& v) { v.ShowSpecialStiffeners = SuiteTrue; }, 19, Kespul::MousePick, 3.0f, 3.8f, {15, 3, 1, 0, 3.0f}},
      {"a transverse stiffening", [](ViewOptions& v) { v.Transverse = SuiteTrue; }, 10, Kespul::MousePick, 6.0f, 0.0f, {7, 1, 1, 0, 0.0f}},
      {"the span of its result",
       [](ViewOptions& v) { v.Transverse = v.ShowTransverseResults = SuiteTrue; }, 20, Kespul::MousePick, 6.0f, 0.0f, {16, 1, 1, 2, 6.0f}},
      {"the zone list of the transverse view", [](ViewOptions& v) { v.WorkZones3 = SuiteTrue; }, 20, Kespul::MousePick, 6.0f, 0.0f, {10, 1, 1, 0, 0.0f}},
      {"a special span zone with its span", [](ViewOptions& v) { v.SpecialSpans = SuiteTrue; }, 9, Kespul::MousePick, 8.0f, 2.0f, {8, 2, 1, 0, 2.4f}},
      {"a deck load's zone", [](ViewOptions& v) { v.DeckLoads = SuiteTrue; }, 11, Kespul::MousePick, 5.0f, 4.0f, {9, 3, 1, 0, 0.0f}},
      {"a compartment's label", [](ViewOptions& v) { v.Compartments = SuiteTrue; }, 0, Kespul::MousePick, 4.2f, 2.2f, {4, 0, 1, 0, 0.0f}},
      {"compartments view: a panel is nothing", [](ViewOptions& v) { v.Compartments = SuiteTrue; }, 5, Kespul::MousePick, 4.0f, 0.0f, {0, 0, 0, 0, 0.0f}},
      {"compartments view: its boundary", [](ViewOptions& v) { v.Compartments = SuiteTrue; }, 5, Kespul::MousePick, 8.0f, 2.0f, {4, 0, 1, 0, 0.0f}},
      {"an empty place", strakesAndWelds, 12, Kespul::MousePick, 4.0f, 2.0f, {0, 0, 0, 0, 0.0f}},
  };
  for (const RuleFindCase& c : cases)
    expectFoundHit(find(c.x, c.y, switchesOn(c.shown), c.viewKind, c.mouseMode), c.expected, c.what);
}

TEST_F(RuleFindObjectTest, TheToleranceIsAFractionOfTheVisibleWidth)
{
  // The settings' 3.0 (also when unset) over 600: 60 m visible, 0.3 m.
  EXPECT_FLOAT_EQ(Mouse::ClickTolerance(60.0f, 3.0f), 0.3f);
  // The sign of the visible width does not matter.
  EXPECT_FLOAT_EQ(Mouse::ClickTolerance(-60.0f, 0.0f), 0.3f);
  EXPECT_FLOAT_EQ(Mouse::ClickTolerance(30.0f, 3.0f), 0.15f);
  const ViewOptions view = switchesOn([](ViewOptions& v) { v.Nodes = SuiteTrue; });
  // 0.2 m from the node: found with the wider view's tolerance only.
  EXPECT_EQ(find(4.2f, 0.0f, view, 0, Kespul::MousePick, Mouse::ClickTolerance(60.0f, 3.0f)).Kind, 2);
  // 0.2 m is more than 0.15 m, so the node is missed; the point still lies on the bottom panel,
  // hence kind 1 and not 0.
  EXPECT_EQ(find(4.2f, 0.0f, view, 0, Kespul::MousePick, Mouse::ClickTolerance(30.0f, 3.0f)).Kind, 1);
}

TEST_F(RuleFindObjectTest, AShearElementOnItsLineOrInsideItsDiagram)
{
  // The diagram of the vertical shear over the element from occurrence 4
  // (s = 3) to 5 (s = 4): 1 x 0.1 x 25 = 2.5 m deep, below the bottom.
  OccurrenceList& bottom = run().Occurrences[1];
  // The one value that is not zero. The element carries the index of its end occurrence, so a hit
  // on it reports 5.
  bottom[5].NetShear.at(1, 2) = 1.0f;
  for (OccurrenceRecord& o : bottom) {
    o.TangentY[1] = -1.0f; // backwards
    o.TangentY[2] = 1.0f;  // forwards
  }
  ViewOptions view = switchesOn([](ViewOptions& v) { v.ShowShearFlow = SuiteTrue; });
  view.ShearComponent = 0;
  // The 0.1 in the depth of the diagram; a larger factor would make the diagram deeper and move
  // the limit tested at -2.6.
  view.Sizes.LabelOffset = 0.1f;
  // Shear elements are hit on the current panel, so it has to be the bottom.
  sectionRecord().CurPanel = 1;
  expectFoundHit(find(3.5f, 0.02f, view, 26), {13, 1, 5, 0, 3.5f}, "on the element line");
  // The value is the middle of the element, (3 + 4) / 2 = 3.5, not the 3.4 that was clicked.
  expectFoundHit(find(3.4f, -1.0f, view, 26), {13, 1, 5, 0, 3.5f}, "inside the diagram");
  EXPECT_EQ(find(3.4f, 1.0f, view, 26).Kind, 0) << "on the side without the diagram";
  EXPECT_EQ(find(3.5f, -2.6f, view, 26).Kind, 0) << "farther than the diagram's depth";
  EXPECT_EQ(find(5.5f, -0.5f, view, 26).Kind, 0) << "past the element's end";
  // The gross scantlings' component reads the gross values, none here.
  view.ShearComponent = 5;
  EXPECT_EQ(find(3.4f, -1.0f, view, 26).Kind, 0);
  // Only on the current panel: elsewhere the panel itself.
  sectionRecord().CurPanel = 2;
  view.ShearComponent = 0;
  // The bottom is no longer current, so the same click as on the element line gives kind 1.
  EXPECT_EQ(find(3.5f, 0.02f, view, 26).Kind, 1);
}

// With the result switches on but no results, the search falls back to the section's own objects.
TEST_F(RuleFindObjectTest, NoResultsNoPlatePanelsNorSpans)
{
  run() = KespRule::RuleRunResults{};
  ViewOptions view = switchesOn([](ViewOptions& v) { v.Strakes = v.ShowStrakeResults = v.Transverse = v.ShowTransverseResults = v.ShowShearFlow = SuiteTrue; });
  // The same point gives kind 16 with its span when results exist; here it gives the stiffening
  // itself, kind 7.
  expectFoundHit(find(6.0f, 0.0f, view, 22), {7, 1, 1, 0, 0.0f}, "the transverse without its spans");
  // Turned off so that the strake, the next thing looked at, is tested without it.
  view.Transverse = SuiteFalse;
  expectFoundHit(find(3.5f, 0.0f, view, 22), {3, 1, 2, 0, 13.0f}, "the strake without its plate panels");
  // Both records are now empty, and the search must return no hit rather than read a panel.
  sectionRecord() = SectionRecord{};
  EXPECT_EQ(find(3.5f, 0.0f, view, 22).Kind, 0) << "a section without panels";
}
