// The Next and Previous moves over the current element, the stiffener
// result of a stiffener, the torsion station nearest to the section, and
// the result window of each view kind.

#include "FM_Main.h"
#include "FM_Mat.h"
#include "FM_Ratio.h"
#include "FM_Shear.h"
#include "FM_Strake.h"
#include "FM_View.h"
#include "Minul.h"
#include "PictureFixture.h"
#include "SectionWindows.h"
#include "TheMain.h"

#include <QComboBox>
#include <QLabel>

namespace {
// Where the current element is: panel, strake of that panel, plate panel
// of that strake's result (0 without one).
struct RuleStrakePlace
{
  int panel, strake, epp;
};

// The current element is spread over two stores: the section record holds the current panel and
// each panel's strake and transverse stiffening, the run results hold the plate panel, stiffener
// and span. The helpers reach both, so that a test can place the element, make a move and see
// where it went.
class RuleMkespulTest : public RulePicture::PictureTest
{
protected:
  // A strake without a result has nowhere to keep a plate panel, so epp is then dropped and
  // strakePlace() reports 0.
  void placeStrake(const RuleStrakePlace& at)
  {
    sectionRecord().CurPanel = static_cast<std::int16_t>(at.panel);
    sectionRecord().Panels[std::size_t(at.panel)].CurStrake = static_cast<std::int16_t>(at.strake);
    if (KespRule::StrakeResult* r = strakeResult(at.panel, at.strake))
      r->CurrentEpp = static_cast<std::int16_t>(at.epp);
  }
  RuleStrakePlace strakePlace()
  {
    const int p = sectionRecord().CurPanel;
    const int s = sectionRecord().Panels[std::size_t(p)].CurStrake;
    const KespRule::StrakeResult* r = strakeResult(p, s);
    return {p, s, r ? r->CurrentEpp : 0};
  }
  // Entry 0 of the results is not used, so numbers below 1 or beyond the list give null. p must be
  // a panel of the run.
  KespRule::StrakeResult* strakeResult(int p, int s)
  {
    std::vector<KespRule::StrakeResult>& list = run().PanelResults[std::size_t(p)].Strakes;
    return std::size_t(s) < list.size() && s >= 1 ? &list[std::size_t(s)] : nullptr;
  }
  std::int16_t& currentStiffener(int p) { return run().PanelResults[std::size_t(p)].CurrentStiffener; }
  // A second transverse stiffening on the bottom, with its result.
  void secondTransverse()
  {
    PanelRecord& bottom = sectionRecord().Panels[1];
    RulePicture::zone(SuiteList::append(bottom.NTrans, bottom.Trans), 1, 2, 3);
    // The section's list and the run's list are read with the same number, so both must grow
    // together. The new stiffening is number 2 and has one span.
    run().PanelResults[1].Transverses.emplace_back().SpanCount = 1;
  }
  std::int16_t& currentSpan(int t) { return run().PanelResults[1].Transverses[std::size_t(t)].CurrentSpan; }
};

using RuleStrakeMove = void (*)(SectionRecord&, KespRule::RuleRunResults&, bool);
} // namespace

TEST_F(RuleMkespulTest, NextAndPreviousStrakeAndPlatePanel)
{
  struct Case
  {
    const char* what;
    RuleStrakeMove move;
    // False moves by whole strakes, true by plate panels first, going on to another strake only
    // when those of the present one are used up.
    bool byEpp;
    RuleStrakePlace from, to;
  };
  // Strakes: panel 1 three (plate panels 2, 1, 2), panel 2 one, panel 3
  // two, these without plate panels.
  const Case cases[] = {
      {"last strake of the last panel to strake 1 of panel 1", Mkespul::NextStrake, false, {3, 2, 0}, {1, 1, 1}},
      {"by plate panel within the strake", Mkespul::NextStrake, true, {1, 1, 1}, {1, 1, 2}},
      {"past the strake's last plate panel", Mkespul::NextStrake, true, {1, 1, 2}, {1, 2, 1}},
      {"by strake, the plate panel starts again", Mkespul::NextStrake, false, {1, 1, 2}, {1, 2, 1}},
      {"to the next panel", Mkespul::NextStrake, false, {1, 3, 1}, {2, 1, 1}},
      {"strake 1 of panel 1 to the last strake of the last panel", Mkespul::PreviousStrake, false, {1, 1, 1}, {3, 2, 0}},
      {"by strake still the last plate panel", Mkespul::PreviousStrake, false, {2, 1, 0}, {1, 3, 2}},
      {"by plate panel within the strake", Mkespul::PreviousStrake, true, {1, 3, 2}, {1, 3, 1}},
      {"before the strake's first plate panel", Mkespul::PreviousStrake, true, {1, 3, 1}, {1, 2, 1}},
  };
  // The cases share one section and run, so each is placed anew. Forward moves enter a strake at
  // its first plate panel, backward moves at its last: from panel 2 back to strake 3 of panel 1
  // gives plate panel 2, as that strake has two.
  for (const Case& c : cases) {
    placeStrake(c.from);
    c.move(sectionRecord(), run(), c.byEpp);
    const RuleStrakePlace at = strakePlace();
    EXPECT_EQ(at.panel, c.to.panel) << c.what;
    EXPECT_EQ(at.strake, c.to.strake) << c.what;
    EXPECT_EQ(at.epp, c.to.epp) << c.what;
  }
}

TEST_F(RuleMkespulTest, AStrakeMoveOntoAPanelWithoutStrakesChangesNothing)
{
  PanelRecord& side = sectionRecord().Panels[2];
  SuiteList::resize(side.NStrake, side.Strakes, 0);
  for (const RuleStrakeMove move : {RuleStrakeMove(Mkespul::NextStrake), RuleStrakeMove(Mkespul::PreviousStrake)}) {
    // The start is the strake next to the emptied panel 2: the last of panel 1 going forward, the
    // first of panel 3 going back. Unlike the stiffener moves, a strake move does not skip the
    // empty panel but stays where it was.
    placeStrake(move == RuleStrakeMove(Mkespul::NextStrake) ? RuleStrakePlace{1, 3, 2} : RuleStrakePlace{3, 1, 0});
    const RuleStrakePlace before = strakePlace();
    move(sectionRecord(), run(), false);
    EXPECT_EQ(strakePlace().panel, before.panel);
    EXPECT_EQ(strakePlace().strake, before.strake);
    EXPECT_EQ(strakePlace().epp, before.epp);
  }
}

TEST_F(RuleMkespulTest, StiffenerMovesDoNotWrap)
{
  // Stiffener results: panel 1 two, panel 2 none, panel 3 one.
  sectionRecord().CurPanel = 1;
  // 2 is the last result of panel 1, so the next move must leave the panel. It also sets the panel
  // left behind to 0, so that its old stiffener does not stay current beside the new one.
  currentStiffener(1) = 2;
  Mkespul::NextStiffener(sectionRecord(), run());
  EXPECT_EQ(sectionRecord().CurPanel, 3) << "panel 2 has none";
  EXPECT_EQ(currentStiffener(3), 1);
  EXPECT_EQ(currentStiffener(1), 0);
  Mkespul::NextStiffener(sectionRecord(), run());
  EXPECT_EQ(sectionRecord().CurPanel, 3);
  EXPECT_EQ(currentStiffener(3), 0) << "past the last: none";
  // From 0 the move starts again at the first result of the same panel, which is why it gives 1
  // after the move above gave none.
  Mkespul::NextStiffener(sectionRecord(), run());
  EXPECT_EQ(sectionRecord().CurPanel, 3) << "not back to panel 1";
  EXPECT_EQ(currentStiffener(3), 1);

  Mkespul::PreviousStiffener(sectionRecord(), run());
  EXPECT_EQ(sectionRecord().CurPanel, 1);
  EXPECT_EQ(currentStiffener(1), 2) << "the last of the panel found";
  Mkespul::PreviousStiffener(sectionRecord(), run());
  Mkespul::PreviousStiffener(sectionRecord(), run());
  EXPECT_EQ(currentStiffener(1), 0) << "before the first: none";
  EXPECT_EQ(sectionRecord().CurPanel, 1);

  // 9 shows that a failed search leaves the argument alone. In the search downwards from 3 the
  // start itself does not count: panel 3 has a result, yet panel 1 is found, past the empty panel
  // 2.
  std::int16_t panel = 9;
  EXPECT_FALSE(Mkespul::FindPanelWithStiffResults(run(), panel, 1));
  EXPECT_EQ(panel, 9);
  panel = 3;
  EXPECT_TRUE(Mkespul::FindPanelWithStiffResults(run(), panel, -1));
  EXPECT_EQ(panel, 1);
}

TEST_F(RuleMkespulTest, TransverseMovesCycleAndSpansStop)
{
  secondTransverse();
  SectionRecord& s = sectionRecord();
  s.CurPanel = 1;
  s.Panels[1].CurTrans = 1;
  // The second stiffening has one span, so 5 is out of range and the 1 found later must have been
  // set by the move.
  currentSpan(2) = 5;
  Mkespul::NextTransverse(s, run());
  EXPECT_EQ(s.Panels[1].CurTrans, 2);
  EXPECT_EQ(currentSpan(2), 1) << "its first span";
  // Number 2 is the last of panel 1 and neither panel 2 nor panel 3 has any, so the search goes
  // round and comes back to number 1 of the same panel.
  Mkespul::NextTransverse(s, run());
  EXPECT_EQ(s.CurPanel, 1) << "only panel 1 has transverse stiffenings";
  EXPECT_EQ(s.Panels[1].CurTrans, 1);
  Mkespul::PreviousTransverse(s, run());
  EXPECT_EQ(s.Panels[1].CurTrans, 2) << "before the first, the last";
  // From a panel without any: the next panel that has some.
  s.CurPanel = 2;
  Mkespul::NextTransverse(s, run());
  EXPECT_EQ(s.CurPanel, 1);
  EXPECT_EQ(s.Panels[1].CurTrans, 1);
  s.CurPanel = 3;
  Mkespul::PreviousTransverse(s, run());
  EXPECT_EQ(s.CurPanel, 1);
  EXPECT_EQ(s.Panels[1].CurTrans, 2);

  // Spans: two on the first transverse stiffening; no wrap either way.
  s.Panels[1].CurTrans = 1;
  currentSpan(1) = 1;
  Mkespul::PreviousSpan(s, run());
  EXPECT_EQ(currentSpan(1), 1);
  Mkespul::NextSpan(s, run());
  EXPECT_EQ(currentSpan(1), 2);
  Mkespul::NextSpan(s, run());
  EXPECT_EQ(currentSpan(1), 2);
}

TEST_F(RuleMkespulTest, NoTransverseAnywhereChangesNothing)
{
  PanelRecord& bottom = sectionRecord().Panels[1];
  SuiteList::resize(bottom.NTrans, bottom.Trans, 0);
  // With no stiffening left the search finds nothing, so it has to end after one round and leave
  // the current panel at 2.
  sectionRecord().CurPanel = 2;
  Mkespul::NextTransverse(sectionRecord(), run());
  Mkespul::PreviousTransverse(sectionRecord(), run());
  EXPECT_EQ(sectionRecord().CurPanel, 2);
  EXPECT_EQ(sectionRecord().Panels[2].CurTrans, 0);
}

TEST_F(RuleMkespulTest, TheStiffenerResultOfAStiffener)
{
  SectionRecord& s = sectionRecord();
  s.CurPanel = 1;
  s.Panels[1].CurGroup = 1;
  // The last two arguments are the stiffener's number and its kind, 2 being a corrugation
  // stiffener. The panel is the section's current one, so it is set first.
  Mkespul::SelectStiffenerResult(s, run(), 2, 1);
  EXPECT_EQ(currentStiffener(1), 2);
  Mkespul::SelectStiffenerResult(s, run(), 1, 1);
  EXPECT_EQ(currentStiffener(1), 1);
  Mkespul::SelectStiffenerResult(s, run(), 3, 1);
  EXPECT_EQ(currentStiffener(1), 1) << "none matches: left as it was";
  Mkespul::SelectStiffenerResult(s, run(), 2, 2);
  EXPECT_EQ(currentStiffener(1), 1) << "a corrugation stiffener is another kind";
  // A corrugation stiffener by the running number of its mid-point.
  run().Occurrences[1][4].AbsNu = 1;
  // The new result is the third of the panel. It is of kind 2 and points to occurrence 4, whose
  // running number was set to 1, so asking for number 1 of kind 2 leads over occurrence 4 to
  // result 3.
  run().PanelResults[1].Stiffeners.emplace_back().Kind = 2;
  run().PanelResults[1].Stiffeners.back().Occur = 4;
  Mkespul::SelectStiffenerResult(s, run(), 1, 2);
  EXPECT_EQ(currentStiffener(1), 3);
}

TEST_F(RuleMkespulTest, TheNearestTorsionStationFirstOnEqualDistances)
{
  TorResults tor;
  tor.NX = 4;
  // A station of 0 ends the list even though NX says 4, so only 10 and 30 take part. At 20 both
  // are 10 away and the first is kept; at 28 the distances are 18 and 2 and the second wins. Each
  // station's value is its number, so the copied value names the station.
  const float stations[] = {10.0f, 30.0f, 0.0f, 20.0f};
  for (int k = 1; k <= 4; ++k) {
    tor.Xout[std::size_t(k)] = stations[k - 1];
    tor.Values[1][std::size_t(k)][1] = float(k);
  }
  KespRule::GlobalResults global;
  ASSERT_TRUE(Mkespul::SetDaririvResultsAt(tor, global, 20.0f));
  EXPECT_FLOAT_EQ(global.Check.DaririvValues[1][1], 1.0f) << "10 and 30 at equal distances; 20 lies past the end";
  ASSERT_TRUE(Mkespul::SetDaririvResultsAt(tor, global, 28.0f));
  EXPECT_FLOAT_EQ(global.Check.DaririvValues[1][1], 2.0f);
  tor.Xout[1] = 0.0f;
  global.Check.DaririvValues[1][1] = -1.0f;
  EXPECT_FALSE(Mkespul::SetDaririvResultsAt(tor, global, 28.0f));
  EXPECT_FLOAT_EQ(global.Check.DaririvValues[1][1], -1.0f) << "no station: nothing copied";
}

TEST_F(RuleMkespulTest, CheckCurrentItemsAfterAPanelChange)
{
  SectionRecord& s = sectionRecord();
  s.CurPanel = 1;
  PanelRecord& bottom = s.Panels[1];
  bottom.CurNode = 0;
  bottom.CurGroup = 0;
  // Strake 3 exists in panel 1, so going back to 1 is a fresh start for the panel, not the
  // correction of a number out of range.
  bottom.CurStrake = 3;
  Minul::CheckCurrentItems(s, run());
  EXPECT_EQ(bottom.CurNode, 1);
  EXPECT_EQ(bottom.CurGroup, 1);
  EXPECT_EQ(bottom.CurStrake, 1);
  EXPECT_EQ(run().CurrentOccurrence[1], 2) << "a shear path starts at occurrence 2";
  EXPECT_NE(bottom.Groups[1].Stiffeners[1].Selected, SuiteFalse);
  EXPECT_NE(bottom.Groups[1].Stiffeners[2].Selected, SuiteFalse);
  // A panel without groups: no stiffener of another panel stays selected.
  s.CurPanel = 2;
  Minul::CheckCurrentItems(s, run());
  EXPECT_EQ(s.Panels[2].CurGroup, 0);
  EXPECT_EQ(bottom.Groups[1].Stiffeners[1].Selected, SuiteFalse);
  // No current panel: every panel's occurrence cleared.
  s.CurPanel = 0;
  Minul::CheckCurrentItems(s, run());
  // Four entries for three panels, as entry 0 is not used.
  EXPECT_EQ(run().CurrentOccurrence, (std::vector<std::int16_t>{0, 0, 0, 0}));
}

namespace {
// The main window, the panel chooser and the graph window are entered in the window table
// beforehand. The legend and ratio windows are not, so the tests see them appear through
// ShowResultForm().
class RuleResultFormTest : public RuleMkespulTest
{
protected:
  RuleResultFormTest()
  {
    Kespul::windows().main = &main;
    main.PAN_Help = new QLabel(&main);
    Kespul::windows().panelChooser = &chooser;
    for (const char* line : {"1 - Bottom", "2 - Side", "3 - Deck"})
      chooser.CB_Panel->addItem(line);
    Kespul::windows().graph = &graph;
    graph.resize(600, 400);
  }
  ~RuleResultFormTest() override
  {
    // The result windows are given up first, while the windows entered here still exist and the
    // table is still filled.
    Mkespul::ForgetResultForms();
    Kespul::windows() = {};
  }
  void show(std::int32_t kind)
  {
    Kespul::setViewKind(kind);
    Mkespul::ShowResultForm(kind);
  }

  FM_Main main;
  FM_CBPanel chooser;
  FM_Graph graph;
};
} // namespace

TEST_F(RuleResultFormTest, ALegendKindFillsTheLegendWithoutTheChooser)
{
  show(Kespul::KindCheckThickness);
  FM_Mat* legend = Kespul::windows().legend;
  ASSERT_NE(legend, nullptr);
  EXPECT_FALSE(legend->isHidden());
  EXPECT_EQ(legend->SS_Title->text(), "Check strakes thickness");
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindCheckMaterials), legend) << "one legend window for every check";
  EXPECT_TRUE(chooser.isHidden());
  EXPECT_EQ(Kespul::state().MouseMode, Kespul::MouseNormal);
  EXPECT_FALSE(Kespul::busy());
}

TEST_F(RuleResultFormTest, ThePerPanelRatioWindowShowsTheChooserOnTheCurrentPanel)
{
  sectionRecord().CurPanel = 3;
  show(Kespul::KindRatio);
  ASSERT_NE(Kespul::windows().ratio, nullptr);
  EXPECT_FALSE(Kespul::windows().ratio->isHidden());
  EXPECT_FALSE(chooser.isHidden());
  EXPECT_EQ(chooser.CB_Panel->currentIndex(), 2);
  EXPECT_EQ(sectionRecord().CurPanel, 3) << "the chooser's own handler stayed quiet";
  EXPECT_EQ(Kespul::state().MouseMode, Kespul::MousePick);
}

TEST_F(RuleResultFormTest, TheProgramsResultWindowsAndTheKindsWithoutOne)
{
  // The strake window, made when first shown, filled for the current
  // strake, with the chooser beside it; one window for the strakes and the
  // buckling.
  sectionRecord().CurPanel = 1;
  show(Kespul::KindStrakes);
  auto* strakes = dynamic_cast<FM_Strake*>(Mkespul::GetResultForm(Kespul::KindStrakes));
  ASSERT_NE(strakes, nullptr);
  EXPECT_FALSE(strakes->isHidden());
  const QString current = QString::fromUtf8("Strake N° %1").arg(sectionRecord().Panels[1].CurStrake);
  EXPECT_TRUE(strakes->TX_Strake->text().startsWith(current)) << strakes->TX_Strake->text().toStdString();
  EXPECT_FALSE(chooser.isHidden());
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindStrakes), strakes) << "created once";
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindBuckling), strakes);
  // Only the windows are given up here, so the next request makes a new one. The pointer strakes
  // must not be used after this.
  Mkespul::ForgetResultForms();
  EXPECT_NE(dynamic_cast<FM_Strake*>(Mkespul::GetResultForm(Kespul::KindStrakes)), nullptr) << "made again: the registration stays";

  // The stresses' window; their view picks on the picture.
  EXPECT_NE(dynamic_cast<FM_Shear*>(Mkespul::GetResultForm(Kespul::KindStresses)), nullptr);
  show(Kespul::KindStresses);
  EXPECT_EQ(Kespul::state().MouseMode, Kespul::MousePick);
  // Any other kind: the view options window.
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindNone), Kespul::windows().view);
  // Two null pointers would pass the comparison above, so the window is also checked to exist.
  EXPECT_NE(Kespul::windows().view, nullptr);

  // The program's end takes the result windows away with its wiring.
  TheMain::End();
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindStrakes), nullptr);
}

TEST_F(RuleResultFormTest, TheZoomModeOutlivesAChangeOfView)
{
  Kespul::state().MouseMode = Kespul::MouseZoom;
  show(Kespul::KindRatio);
  EXPECT_EQ(Kespul::state().MouseMode, Kespul::MouseZoom);
}

TEST_F(RuleResultFormTest, RefreshViewsComposesColoursDrawsAndClearsTheHelpLine)
{
  Kespul::setViewKind(Kespul::KindCheckThickness);
  // The busy flag and the old help text are put in place so that their absence afterwards is the
  // work of the refresh.
  Kespul::setBusy(true);
  main.PAN_Help->setText("old help");
  Kespul::state().Title = "VANDREL HULL Rule";
  Mkespul::RefreshViews();
  EXPECT_FALSE(Kespul::busy());
  EXPECT_TRUE(main.PAN_Help->text().isEmpty());
  EXPECT_TRUE(main.windowTitle().startsWith("VANDREL HULL Rule")) << main.windowTitle().toStdString();
  EXPECT_TRUE(main.windowTitle().contains("Picture"));
  // The thickness check draws the strakes and explains its colours.
  EXPECT_NE(Kespul::state().View.Strakes, SuiteFalse);
  EXPECT_FALSE(Kespul::state().View.Legend.empty());
}

// Components 0 to 4 and 5 to 9 form pairs five apart, net flow below and gross flow above. When
// the run stored only one of the two flows, a component of the other side moves to its partner: 0
// becomes 5 with gross only, 7 becomes 2 with net only. With both flows or none the choice is
// kept, and 10 stays with gross only.
TEST(RuleShearComponent, TheDiagramShowsAShearFlowTheRunStored)
{
  struct Case
  {
    std::int32_t component;
    bool net, gross;
    std::int32_t expected;
  };
  const Case cases[] = {
      {0, false, true, 5}, // only the gross flow: vertical shear on gross scantlings
      {4, false, true, 9},
      {0, true, true, 0},  // both: the choice stays
      {7, true, true, 7},
      {7, true, false, 2}, // only the net flow
      {3, false, false, 3}, // none: nothing to follow
      {10, false, true, 10},
  };
  for (const Case& c : cases) {
    ViewOptions view;
    view.ShearComponent = c.component;
    KespRule::RunOptions options;
    options.NetShearDone = c.net;
    options.GrossShearDone = c.gross;
    Mkespul::KeepStoredShearComponent(view, options);
    EXPECT_EQ(view.ShearComponent, c.expected) << c.component << " net " << c.net << " gross " << c.gross;
  }
}
