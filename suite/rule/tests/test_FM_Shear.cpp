// The shear results window: on a small hand-made run (worked stresses,
// stepping, the component and scale choices, a panel without occurrences)
// and on item 1 of the example database after real runs.
#include "FM_Shear.h"
#include "PictureFixture.h"
#include "ResultWindowFixture.h"

#include "CShear.h"
#include "KespRuleRunner.h"
#include "GrKespDraw.h"
#include "KespulState.h"
#include "McontrolsForms.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"
#include "SectionWindows.h"
#include "ShearElements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>
#include <map>
#include <sstream>

namespace {
// Gives the text of one indexed cell of the window. A cell that can't be found reads "<missing>",
// so it fails a comparison with "" and a blank cell is not confused with an absent one.
QString shearCell(const FM_Shear& window, const char* name, int index)
{
  const QLabel* cell = ResultLabels::FindCell(window, name, index);
  return cell ? cell->text() : QStringLiteral("<missing>");
}

// The panel 1 occurrences of the hand-made run: on strakes 1 (s 0..2),
// 2 (s 2..5) and 3 (s 5..8) of modulus factors 1, 0.5 and 1 on a panel of
// 80 % bending efficiency; occurrences 6 and 9 are ends of an opening.
void shearFixtureValues(Kespul::State& s)
{
  // The window multiplies a stored unit value by Bending / 100 and by the strake's modulus factor,
  // so this gives 0.8 on strakes 1 and 3 and 0.8 x 0.5 = 0.4 on strake 2.
  s.Section.Panels[1].Bending = 80.0f;
  KespRule::RuleRunResults& run = s.Engine.Run;
  // Both scantlings are marked as done, so both option buttons can be used; the tests on loading
  // and on missing results clear or replace this.
  run.Options.NetShearDone = true;
  run.Options.GrossShearDone = true;
  // Strakes are counted from 1, so entry 0 is only a filler.
  const float modulus[] = {0.0f, 1.0f, 0.5f, 1.0f};
  for (std::size_t k = 1; k <= 3; ++k)
    run.PanelResults[1].Strakes[k].ModulusFactor = modulus[k];
  OccurrenceList& list = run.Occurrences[1];
  // Starts at 1 because entry 0 of the list is not an occurrence of the panel. Values derived from
  // i make each expected stress traceable to the occurrence it was read from.
  for (std::size_t i = 1; i < list.size(); ++i) {
    OccurrenceRecord& o = list[i];
    // A boundary abscissa belongs to the strake that ends there: s = 2 goes to strake 1 and s = 5
    // to strake 2. An element's end therefore picks the strake on which the element lies.
    o.Strake = static_cast<std::int16_t>(o.S <= 2.0f ? 1 : o.S <= 5.0f ? 2 : 3);
    // Vertical shear (quantity 2): the element ending here i, the one
    // starting here i + 0.5; gross twice the net.
    o.NetShear.at(1, 2) = float(i);
    // The half added here tells the two sides of an occurrence apart. A window that read the wrong
    // side at occurrence 4 would use 4 where 4.5 is expected.
    o.NetShear.at(2, 2) = float(i) + 0.5f;
    o.GrossShear.at(1, 2) = 2.0f * float(i);
    o.GrossShear.at(2, 2) = 2.0f * float(i) + 1.0f;
    // Warping moment (quantity 5) on net scantlings.
    o.NetShear.at(1, 5) = -float(i);
  }
  // Set after the loop and without touching the values: the two occurrences still hold stresses,
  // so a test notices if they are read instead of passed over.
  list[6].Type = OccurOpeningEnd;
  list[9].Type = OccurOpeningEnd;
}

// Puts the hand-made values into the program state before a window is made, since the window reads
// the run's options and the view's scale when it loads. Tests then change the state directly and
// call RefreshControls, or act on the controls and read the state back.
class ShearWindowTest : public RulePicture::PictureTest
{
protected:
  ShearWindowTest()
  {
    shearFixtureValues(Kespul::state());
    Kespul::setViewKind(Kespul::KindStresses);
  }

  // The window as the navigation shows it.
  FM_Shear& shown()
  {
    // The form must be shown before it is fetched and cast. Calling this again in one test gives
    // the form already loaded, unless ForgetResultForms was called in between.
    Mkespul::ShowResultForm(Kespul::KindStresses);
    auto* window = dynamic_cast<FM_Shear*>(Mkespul::GetResultForm(Kespul::KindStresses));
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // Returns a reference into the run, so assigning to it moves the current element without telling
  // the window; RefreshControls has to follow before the cells are read.
  std::int16_t& current(int p = 1) { return run().CurrentOccurrence[static_cast<std::size_t>(p)]; }
  // The code joins the load and the scantlings: 0 to 4 are the five loads on net scantlings, 5 to
  // 9 the same loads on gross ones.
  std::int32_t component() const { return Kespul::state().View.ShearComponent; }
};
} // namespace

// Checks the start and end stress of an element, 10 x f x the stored unit value. The start is read
// from the previous accepted occurrence, the end from the current one, and both use the f of the
// end's strake.
TEST_F(ShearWindowTest, TheStressesAtBothEndsOfAnElementAreTheStoredUnitValuesScaled)
{
  // f = 0.8 x the modulus factor of the strake of the element's end.
  struct Case
  {
    int occurrence;
    const char* start;
    const char* end;
    const char* abscissae;
  };
  // Element 7 shows all the rules at once: 6 is rejected, so the start is occurrence 5 with 10 x
  // 0.8 x 5.5 = 44, and the end is 10 x 0.8 x 7 = 56. Using the start's strake would give f = 0.4
  // and 22 instead.
  const Case cases[] = {
      {5, "18.000", "20.000", "s = 3.000 to 4.000"},  // 10 x 0.4 x 4.5, 10 x 0.4 x 5
      {3, "20.000", "24.000", "s = 1.000 to 2.000"},  // strake 1: f = 0.8
      {7, "44.000", "56.000", "s = 4.000 to 6.000"},  // the opening end 6 is passed over
      {2, "12.000", "16.000", "s = 0.000 to 1.000"},  // from the start of the panel
  };
  FM_Shear& window = shown();
  ASSERT_EQ(component(), 0);
  for (const Case& c : cases) {
    current() = static_cast<std::int16_t>(c.occurrence);
    window.RefreshControls();
    EXPECT_EQ(shearCell(window, "TXT_Gen", 0), c.start) << c.occurrence;
    EXPECT_EQ(shearCell(window, "TXT_Gen", 1), c.end) << c.occurrence;
    EXPECT_EQ(window.LB_Current->text(), c.abscissae) << c.occurrence;
    // Refreshing on an accepted occurrence must leave the choice where it is.
    EXPECT_EQ(current(), c.occurrence);
  }
  // The gross block on gross scantlings.
  current() = 5;
  // Button 0 is gross and button 1 net. The component goes from 0 to 5, and the stored gross
  // values 9 and 10 give 10 x 0.4 x 9 = 36 and 10 x 0.4 x 10 = 40.
  window.OP_GrossNet[0]->click();
  EXPECT_EQ(component(), 5);
  EXPECT_EQ(shearCell(window, "TXT_Gen", 0), "36.000");
  EXPECT_EQ(shearCell(window, "TXT_Gen", 1), "40.000");
}

// Each occurrence before 4 is made unfit as a start, two as opening ends and one through its link.
// The element then has no length: both abscissae are those of occurrence 4, and neither end shows
// its stored stress.
TEST_F(ShearWindowTest, AnElementWithoutAnAcceptedStartShowsZeroAtBothEnds)
{
  OccurrenceList& list = run().Occurrences[1];
  list[1].Type = OccurOpeningEnd;
  list[2].HdlOcc = 5; // linked to a coincident occurrence
  list[3].Type = OccurOpeningEnd;
  current() = 4;
  FM_Shear& window = shown();
  // Set again after the window is shown, so that the refresh starts from occurrence 4 whatever
  // showing the window did to the choice.
  current() = 4;
  window.RefreshControls();
  EXPECT_EQ(shearCell(window, "TXT_Gen", 0), "0.000");
  EXPECT_EQ(shearCell(window, "TXT_Gen", 1), "0.000");
  EXPECT_EQ(window.LB_Current->text(), "s = 3.000 to 3.000");
}

// Occurrence 1 is the start of the panel and ends no element, so the first one that can be current
// is 2. Refreshing corrects the stored choice itself, not only the display.
TEST_F(ShearWindowTest, AnOccurrenceBeforeTheFirstElementIsShownAsTheFirstAcceptedFromTwo)
{
  FM_Shear& window = shown();
  for (const std::int16_t start : {0, 1}) {
    current() = start;
    window.RefreshControls();
    EXPECT_EQ(current(), 2) << start;
    EXPECT_EQ(window.LB_Current->text(), "s = 0.000 to 1.000") << start;
  }
  // With 2 rejected as well, the search goes on to the next accepted occurrence, 3.
  run().Occurrences[1][2].Type = OccurOpeningEnd;
  current() = 0;
  window.RefreshControls();
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(window.LB_Current->text(), "s = 0.000 to 1.000") << "the abscissae are read before the move";
}

// Button 0 steps back and button 1 forward. From 8 the next one, 9, is rejected and the step wraps
// round to 2, not to 1, which ends no element; from 2 a step back leads to 8.
TEST_F(ShearWindowTest, TheMoveButtonsStepOverRejectedOccurrencesAndWrapRound)
{
  // Accepted on panel 1: 2, 3, 4, 5, 7, 8 (6 and 9 are opening ends).
  struct Case
  {
    int from;
    int button;
    int to;
  };
  const Case cases[] = {{8, 1, 2}, {2, 0, 8}, {5, 1, 7}, {7, 0, 5}, {3, 1, 4}, {4, 0, 3}};
  FM_Shear& window = shown();
  for (const Case& c : cases) {
    current() = static_cast<std::int16_t>(c.from);
    window.BT_Move[static_cast<std::size_t>(c.button)]->click();
    // The drawing keeps its own copy of the current element, which must follow each move.
    EXPECT_EQ(current(), c.to) << c.from << " " << c.button;
    // The picture marks the same element.
    EXPECT_EQ(Kespul::state().Results.Shear[1].CurElement, c.to);
  }
}

// Three ways for a panel to have no element: an empty list, a list holding only the panel's start,
// and arrays too short to have an entry for the panel. The window must stay blank and the move
// buttons must neither change nor extend the run's data.
TEST_F(ShearWindowTest, APanelWithoutAnElementShowsNothingAndDoesNotMove)
{
  struct Case
  {
    const char* what;
    std::function<void(KespRule::RuleRunResults&)> make;
  };
  const Case cases[] = {
      {"occurrence list not dimensioned", [](KespRule::RuleRunResults& r) { r.Occurrences[2].clear(); }},
      {"only the start of the panel", [](KespRule::RuleRunResults& r) { r.Occurrences[2].resize(2); }},
      {"no list for the panel", [](KespRule::RuleRunResults& r) {
         // Size 2 leaves indices 0 and 1, so panel 2 lies past the end of both arrays.
         r.Occurrences.resize(2);
         r.CurrentOccurrence.resize(2);
       }},
  };
  for (const Case& c : cases) {
    // Each case damages the run, so it is built anew before the next one.
    run() = RulePicture::runRecord(sectionRecord());
    shearFixtureValues(Kespul::state());
    c.make(run());
    sectionRecord().CurPanel = 2;
    FM_Shear& window = shown();
    window.RefreshControls();
    EXPECT_EQ(shearCell(window, "TXT_Gen", 0), "") << c.what;
    EXPECT_EQ(shearCell(window, "TXT_Gen", 1), "") << c.what;
    EXPECT_EQ(window.LB_Current->text(), "") << c.what;
    // Cells are also blank when all panels are chosen; the unchecked box shows that this is a
    // single panel without elements.
    EXPECT_FALSE(window.OP_AllPanels->isChecked()) << c.what;
    // A copy of the whole vector, so that a change for another panel or a change of size is
    // noticed too.
    const std::vector<std::int16_t> before = run().CurrentOccurrence;
    for (QPushButton* button : window.BT_Move)
      button->click();
    EXPECT_EQ(run().CurrentOccurrence, before) << c.what;
    EXPECT_EQ(shearCell(window, "TXT_Gen", 0), "") << c.what;
  }
}

// The title of the stress and the unit of the load depend on the component: only the warping
// moment gives a warping stress, and the unit is kN.m² for it, kN.m for the torque and kN for the
// shear forces.
TEST_F(ShearWindowTest, TheComponentsTextsFollowTheInducingLoad)
{
  struct Case
  {
    int kind;
    std::int32_t code;
    const char* display;
    const char* value;
  };
  const Case cases[] = {
      {4, 4, "Warping stress", "10 000 kN.m²"},
      {2, 2, "Shear stress", "10 000 kN.m"},
      {1, 1, "Shear stress", "10 000 kN"},
      {0, 0, "Shear stress", "10 000 kN"},
  };
  FM_Shear& window = shown();
  ASSERT_EQ(window.CB_Shear->count(), 5);
  EXPECT_EQ(window.CB_Shear->itemText(4), "Warping Moment");
  EXPECT_EQ(window.CB_Shear->itemText(2), "Saint Venant torque");
  for (const Case& c : cases) {
    window.CB_Shear->setCurrentIndex(c.kind);
    // QComboBox sends activated only for a choice made by the user, so setCurrentIndex alone would
    // not reach the handler; the tests send it themselves.
    emit window.CB_Shear->activated(c.kind);
    EXPECT_EQ(component(), c.code) << c.kind;
    EXPECT_EQ(window.LB_Display[0]->text(), c.display) << c.kind;
    EXPECT_EQ(window.LB_Display[2]->text(), QString::fromUtf8(c.value)) << c.kind;
  }
  // The warping moment reads its own block.
  current() = 5;
  // The fixture stores -i for this load at the element's end, so occurrence 5 gives 10 x 0.4 x -5
  // = -20.
  window.CB_Shear->setCurrentIndex(4);
  emit window.CB_Shear->activated(4);
  EXPECT_EQ(shearCell(window, "TXT_Gen", 1), "-20.000");
}

// The load and the scantlings are changed in turn, and each change must keep the other part of the
// code: gross with load 3 is 5 + 3 = 8, and going to net from there gives 3, not 0.
TEST_F(ShearWindowTest, ChangingTheComponentKeepsTheScantlings)
{
  FM_Shear& window = shown();
  window.OP_GrossNet[0]->click();
  EXPECT_EQ(component(), 5);
  window.CB_Shear->setCurrentIndex(3);
  emit window.CB_Shear->activated(3);
  EXPECT_EQ(component(), 8);
  window.OP_GrossNet[1]->click();
  EXPECT_EQ(component(), 3);
  window.CB_Shear->setCurrentIndex(2);
  emit window.CB_Shear->activated(2);
  EXPECT_EQ(component(), 2);
  EXPECT_TRUE(window.OP_GrossNet[1]->isChecked());
  // While the views are busy a change does nothing.
  Kespul::setBusy(true);
  // The list now stands on 4 while the handler is called directly, so only the busy state can keep
  // the component at 2. It is cleared at once so that later calls are not ignored.
  window.CB_Shear->setCurrentIndex(4);
  window.CB_Shear_Click();
  Kespul::setBusy(false);
  EXPECT_EQ(component(), 2);
}

// Choosing all panels sets the current panel to 0, which blanks the cells and leaves the move
// buttons without effect. Unchecking goes to panel 1, not back to panel 3, which was current
// before.
TEST_F(ShearWindowTest, AllPanelsLeavesNoCurrentPanelAndUncheckingTakesTheFirst)
{
  sectionRecord().CurPanel = 3;
  FM_Shear& window = shown();
  // This is the choice on panel 1, not on the current panel 3. It must survive the whole test, and
  // shows at the end as the element from s = 2 to s = 3.
  current() = 4;
  window.OP_AllPanels->click();
  EXPECT_EQ(sectionRecord().CurPanel, 0);
  EXPECT_TRUE(window.OP_AllPanels->isChecked());
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(shearCell(window, "TXT_Gen", i), "");
  EXPECT_EQ(window.LB_Current->text(), "");
  // No element to move to without a current panel.
  window.BT_Move[1]->click();
  EXPECT_EQ(current(), 4);

  window.OP_AllPanels->click();
  EXPECT_EQ(sectionRecord().CurPanel, 1);
  EXPECT_FALSE(window.OP_AllPanels->isChecked());
  EXPECT_EQ(window.LB_Current->text(), "s = 2.000 to 3.000");
}

// The bar holds whole numbers from 1 to 500, so 0.257 is rounded to 26, 0 is raised to 1 and 9 is
// cut to 500. Setting the bar while loading must not write the rounded or limited value back to
// the scale.
TEST_F(ShearWindowTest, TheScrollBarIsTheDiagramScaleTimesAHundred)
{
  struct Case
  {
    float scale;
    int value;
  };
  // Read when the window loads; a scale beyond the bar's range stays as
  // it is until the bar is moved.
  const Case cases[] = {{0.257f, 26}, {0.5f, 50}, {1.0f, 100}, {0.0f, 1}, {9.0f, 500}};
  for (const Case& c : cases) {
    // The scale is read when the window loads, so the form is dropped to make the next case load a
    // new one.
    Mkespul::ForgetResultForms();
    Kespul::state().View.Sizes.LabelOffset = c.scale;
    FM_Shear& window = shown();
    EXPECT_EQ(window.HScroll1->value(), c.value) << c.scale;
    EXPECT_FLOAT_EQ(Kespul::state().View.Sizes.LabelOffset, c.scale);
  }
  FM_Shear& window = shown();
  // The last case left the bar at 500, so this is a real change of value; QScrollBar sends no
  // valueChanged for the value it already has.
  window.HScroll1->setValue(50);
  EXPECT_FLOAT_EQ(Kespul::state().View.Sizes.LabelOffset, 0.5f);
  window.HScroll1->setValue(257);
  EXPECT_FLOAT_EQ(Kespul::state().View.Sizes.LabelOffset, 2.57f);
}

// Net scantlings are chosen whenever the run stored them, otherwise gross ones, even if neither is
// there; the buttons are enabled separately, each by its own option.
TEST_F(ShearWindowTest, LoadingChoosesTheVerticalShearOnTheScantlingsTheRunStored)
{
  struct Case
  {
    bool net;
    bool gross;
    std::int32_t code;
    int checked;
  };
  const Case cases[] = {{false, true, 5, 0}, {true, true, 0, 1}, {true, false, 0, 1}, {false, false, 5, 0}};
  for (const Case& c : cases) {
    Mkespul::ForgetResultForms();
    run().Options.NetShearDone = c.net;
    run().Options.GrossShearDone = c.gross;
    // A component that no case expects, so a load that left the old choice in place would fail.
    Kespul::state().View.ShearComponent = 3;
    FM_Shear& window = shown();
    EXPECT_EQ(component(), c.code) << c.net << c.gross;
    EXPECT_TRUE(window.OP_GrossNet[static_cast<std::size_t>(c.checked)]->isChecked()) << c.net << c.gross;
    EXPECT_EQ(window.OP_GrossNet[0]->isEnabled(), c.gross);
    EXPECT_EQ(window.OP_GrossNet[1]->isEnabled(), c.net);
    EXPECT_EQ(window.CB_Shear->currentIndex(), 0);
    EXPECT_EQ(window.LB_Display[0]->text(), "Shear stress");
  }
}

// Walks round the elements of a real section with the forward button and works out each stress
// again from the run, so that the window is compared with the stored flows and not with fixed
// numbers.
TEST_F(ResultWindowTest, ShearWindowOfItem1ShowsTenTimesTheUnitValues)
{
  load(1);
  run();
  Kespul::State& s = Kespul::state();
  ASSERT_TRUE(s.Engine.Run.Options.NetShearDone || s.Engine.Run.Options.GrossShearDone);
  Kespul::setViewKind(Kespul::KindStresses);
  Mkespul::ShowResultForm(Kespul::KindStresses);
  auto* window = dynamic_cast<FM_Shear*>(Mkespul::GetResultForm(Kespul::KindStresses));
  ASSERT_NE(window, nullptr);
  const int p = s.Section.CurPanel;
  ASSERT_GE(p, 1);
  const OccurrenceList& list = s.Engine.Run.Occurrences[static_cast<std::size_t>(p)];
  bool someNonZero = false;
  int steps = 0;
  do {
    const int c = s.Engine.Run.CurrentOccurrence[static_cast<std::size_t>(p)];
    ASSERT_TRUE(KespRule::CShear::IsShearElement(list[static_cast<std::size_t>(c)]));
    // Returns the given occurrence itself when there is no accepted start before it; the start is
    // then expected to be zero.
    const int a = KespRule::CShear::PreviousShearElement(list, c);
    const KespRule::StrakeResult& strake =
        s.Engine.Run.PanelResults[static_cast<std::size_t>(p)].Strakes[static_cast<std::size_t>(list[static_cast<std::size_t>(c)].Strake)];
    // Taken from the strake of the element's end and used for the start as well.
    const float f = s.Section.Panels[static_cast<std::size_t>(p)].Bending / 100.0f * strake.ModulusFactor;
    const std::int32_t code = s.View.ShearComponent;
    // The end argument picks the side of the occurrence: 0 for the element ending there, 1 for the
    // one starting there. The start stress is therefore value(a, 1) and the end stress value(c,
    // 0).
    const auto value = [&](int i, int end) {
      return PrintUtilities::FormatNumber(
          10.0 * GrKesp::ShearValue(KespRule::ShearElementOf(list[static_cast<std::size_t>(i)]), code, end, s.Engine.Run.Global.Loads, f));
    };
    const QString start = a != c ? value(a, 1) : PrintUtilities::FormatNumber(0.0);
    EXPECT_EQ(shearCell(*window, "TXT_Gen", 0), start) << c;
    EXPECT_EQ(shearCell(*window, "TXT_Gen", 1), value(c, 0)) << c;
    someNonZero = someNonZero || shearCell(*window, "TXT_Gen", 1) != "0.000";
    window->BT_Move[1]->click();
  } while (s.Engine.Run.CurrentOccurrence[static_cast<std::size_t>(p)] != KespRule::CShear::NextShearElement(list, 2) && ++steps < 200);
  EXPECT_TRUE(someNonZero);
  EXPECT_GT(steps, 2);
}

// The shear flow chosen alone, as KespRuleRun makes it (the hull girder
// loads tied to it, no design shear force): the stresses the driver prints
// for each element of a panel are those the stresses window shows for
// every inducing load, start and end, not the stored unit flows.
TEST_F(ResultWindowTest, ShearWindowShowsTheStressesKespRuleRunPrints)
{
  KespRuleRunner::Arguments arguments;
  std::string error;
  ASSERT_TRUE(KespRuleRunner::Parse({Kespul::state().DatabasePath, "1", "--flags", "9"}, arguments, error)) << error;
  KespRule::KespulGlobales globals;
  globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  ASSERT_EQ(KespRuleRunner::Run(arguments, globals, error), 0) << error;
  std::ostringstream out;
  KespRuleRunner::PrintResults(out, arguments, globals);
  const std::string printed = out.str();
  // The heading must name gross scantlings, as the comparison below is made with the window's
  // gross components.
  ASSERT_NE(std::string::npos, printed.find("\nShear stresses under unit loads (N/mm2, gross scantlings")) << printed;
  EXPECT_EQ(std::string::npos, printed.find("Unit shear results")) << printed;

  load(1);
  run({1, 2, 9}, false);
  Kespul::State& s = Kespul::state();
  // The window chooses its scantlings from these options when it loads; only with the net result
  // absent does it start on the gross ones.
  ASSERT_TRUE(s.Engine.Run.Options.GrossShearDone);
  ASSERT_FALSE(s.Engine.Run.Options.NetShearDone);
  Kespul::setViewKind(Kespul::KindStresses);
  Mkespul::ShowResultForm(Kespul::KindStresses);
  auto* window = dynamic_cast<FM_Shear*>(Mkespul::GetResultForm(Kespul::KindStresses));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->OP_GrossNet[0]->isChecked());
  const int p = s.Section.CurPanel;
  ASSERT_GE(p, 1);

  // The driver's elements of the panel by their stretch "s a to b".
  std::map<std::string, std::vector<double>> printedElements;
  std::istringstream lines(printed);
  // The panel number and the text around it are part of the prefix, so lines of other panels don't
  // match.
  const std::string prefix = "  panel " + std::to_string(p) + " s ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0)
      continue;
    const std::size_t colon = line.find(": ");
    std::vector<double> values;
    std::string rest = line.substr(colon + 2);
    // The slashes between values are turned into blanks, since reading a number from the stream
    // would stop at the first one.
    for (char& c : rest)
      if (c == '/')
        c = ' ';
    std::istringstream numbers(rest);
    for (double v; numbers >> v;)
      values.push_back(v);
    // The key is built like the window's label: a line starting "  panel 1 s 1.000 to 2.000: " is
    // stored under "s = 1.000 to 2.000", so the label can be looked up as it stands.
    printedElements["s = " + line.substr(prefix.size(), colon - prefix.size())] = values;
  }
  ASSERT_GT(printedElements.size(), 5u);

  const OccurrenceList& list = s.Engine.Run.Occurrences[static_cast<std::size_t>(p)];
  int compared = 0, steps = 0;
  bool someNonZero = false;
  do {
    const std::string stretch = window->LB_Current->text().toStdString();
    const auto found = printedElements.find(stretch);
    EXPECT_NE(found, printedElements.end()) << stretch;
    if (found != printedElements.end()) {
      // Five loads with a start and an end each. The pairs follow one another, so load 3 has its
      // start at index 6 and its end at index 7.
      ASSERT_EQ(found->second.size(), 10u) << stretch;
      for (int kind = 0; kind <= 4; ++kind) {
        window->CB_Shear->setCurrentIndex(kind);
        emit window->CB_Shear->activated(kind);
        ASSERT_EQ(s.View.ShearComponent, 5 + kind);
        for (int end = 0; end <= 1; ++end) {
          const double shown = shearCell(*window, "TXT_Gen", end).toDouble();
          // The window's text is rounded to three decimals and can be off by 0.0005, which the
          // tolerance just covers.
          EXPECT_NEAR(shown, found->second[static_cast<std::size_t>(2 * kind + end)], 0.0006) << stretch << " kind " << kind << " end " << end;
          someNonZero = someNonZero || shown != 0.0;
        }
      }
      ++compared;
    }
    window->CB_Shear->setCurrentIndex(0);
    emit window->CB_Shear->activated(0);
    window->BT_Move[1]->click();
  } while (s.Engine.Run.CurrentOccurrence[static_cast<std::size_t>(p)] != KespRule::CShear::NextShearElement(list, 2) && ++steps < 200);
  // Each stretch shown was looked up among the printed ones; equal numbers check the other
  // direction, that the walk left no printed element out.
  EXPECT_EQ(compared, static_cast<int>(printedElements.size()));
  EXPECT_TRUE(someNonZero);
}

// The window stays open over a second run that no longer stores the net result on which its choice
// rests. Refreshing must take up the new options without the form being loaded again.
TEST_F(ResultWindowTest, ShearWindowReadsTheOptionsOfARunEndedWhileItWasOpen)
{
  load(1);
  run();
  Kespul::State& s = Kespul::state();
  ASSERT_TRUE(s.Engine.Run.Options.NetShearDone);
  Kespul::setViewKind(Kespul::KindStresses);
  Mkespul::ShowResultForm(Kespul::KindStresses);
  auto* window = dynamic_cast<FM_Shear*>(Mkespul::GetResultForm(Kespul::KindStresses));
  ASSERT_NE(window, nullptr);
  window->CB_Shear->setCurrentIndex(2);
  emit window->CB_Shear->activated(2);
  ASSERT_EQ(s.View.ShearComponent, 2);
  ASSERT_TRUE(window->OP_GrossNet[1]->isChecked());

  // Without the design shear force the run keeps the gross flow only.
  run({}, false);
  ASSERT_FALSE(s.Engine.Run.Options.NetShearDone);
  ASSERT_TRUE(s.Engine.Run.Options.GrossShearDone);
  Mkespul::RefreshResultForm();
  Mkespul::RefreshViews();
  // The load is reset along with the scantlings: the torque on net scantlings, 2, becomes the
  // vertical shear on gross ones, 5, and not the torque on gross ones, 7.
  EXPECT_EQ(s.View.ShearComponent, 5);
  EXPECT_TRUE(window->OP_GrossNet[0]->isChecked());
  EXPECT_FALSE(window->OP_GrossNet[1]->isEnabled());
  EXPECT_EQ(window->CB_Shear->currentIndex(), 0);
  EXPECT_NE(shearCell(*window, "TXT_Gen", 1), "");
  // The choice holds until the next run.
  window->CB_Shear->setCurrentIndex(3);
  emit window->CB_Shear->activated(3);
  // The same refresh without a new run in between must not reset the choice, so 5 + 3 = 8 stays.
  Mkespul::RefreshResultForm();
  EXPECT_EQ(s.View.ShearComponent, 8);
}

