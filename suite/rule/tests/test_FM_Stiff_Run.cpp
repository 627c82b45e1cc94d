// The stiffener results window after a full run of item 1 of the example
// database: the engine's values in its cells, the stepping over every
// panel with stiffener results, a stiffener picked on the picture.
#include "ResultWindowFixture.h"

#include "CRuleKernel.h"
#include "LocalResultCause.h"
#include "FM_Stiff.h"
#include "Minul.h"
#include "ResultLabels.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Works on the engine's own results instead of hand-made ones, so what a cell must show is worked
// out from the result record and not written as fixed numbers.
class StiffRunTest : public ResultWindowTest
{
protected:
  // The order matters: the database item is loaded and run before the window opens, so that there
  // are results to read. The window is opened and fetched by its view kind, as the program does
  // it, and this test does not own it.
  FM_Stiff& openStiff()
  {
    load(1);
    run();
    Kespul::setViewKind(Kespul::KindStiffeners);
    Mkespul::ShowResultForm(Kespul::KindStiffeners);
    auto* window = dynamic_cast<FM_Stiff*>(Mkespul::GetResultForm(Kespul::KindStiffeners));
    EXPECT_NE(window, nullptr);
    return *window;
  }

  static KespRule::RuleRunResults& results() { return Kespul::state().Engine.Run; }
  // The position is kept in the state, not in the window: the panel in the section, the result in
  // that panel's own record. The pair can therefore be read after any step or picking.
  static std::pair<int, int> where()
  {
    const int p = Kespul::state().Section.CurPanel;
    return {p, results().PanelResults[static_cast<std::size_t>(p)].CurrentStiffener};
  }
  static QString cell(const FM_Stiff& window, const char* name, int i) { return ResultLabels::FindCell(window, name, i)->text(); }

  // The window's cells against the stiffener result it shows.
  static void expectShows(const FM_Stiff& window)
  {
    const auto [p, s] = where();
    ASSERT_GE(s, 1);
    const KespRule::StiffResult& S = results().PanelResults[static_cast<std::size_t>(p)].Stiffeners[static_cast<std::size_t>(s)];
    const std::string at = "panel " + std::to_string(p) + " result " + std::to_string(s);
    EXPECT_EQ(cell(window, "TXT_Gen", 0), ResultLabels::Fmt(S.Modulus1)) << at;
    // A stiffener the rule gives no load case (the coamings') has no
    // required modulus or ultimate strength: "N.C." with the cause.
    const bool loaded = S.ModulusCase >= 1;
    const auto figure = [loaded](float value) { return loaded ? ResultLabels::Fmt(value) : QStringLiteral("N.C."); };
    EXPECT_EQ(cell(window, "TXT_Gen", 1), figure(S.ProfileLimit)) << at;
    EXPECT_EQ(cell(window, "TXT_Gen", 3), ResultLabels::Fmt(S.Modulus)) << at;
    EXPECT_EQ(cell(window, "TXT_Gen", 4), figure(S.RequiredModulus)) << at;
    if (!loaded) {
      EXPECT_EQ(ResultLabels::FindCell(window, "TXT_Gen", 4)->toolTip().toStdString(),
                std::string("Not computed: ") + KespRule::NoPressureOnStiffenerText)
          << at;
    }
    const bool longShip = results().Options.PsfKind == 1;
    if (S.ModulusCase >= 1 && longShip) {
      // at() throws on an index outside the list, so a bad governing index ends as a failed test
      // and not as a read of foreign memory.
      const KespRule::LoadCaseResult& c = S.Cases.at(static_cast<std::size_t>(S.ModulusCase));
      EXPECT_EQ(cell(window, "TXT_Gen", 5).toStdString(), CRuleKernel::LoadCaseName(c.Kind, c.Variant)) << at;
    }
    // These cells are compared just while their tab is current; the picking test works on the data
    // tab and passes over them.
    if (S.ModulusCase >= 1 && window.TAB_Stiff->currentIndex() == FM_Stiff::TabModulus) {
      const KespRule::LoadCaseResult& c = S.Cases.at(static_cast<std::size_t>(S.ModulusCase));
      EXPECT_EQ(cell(window, "TXT_Mod", 1), ResultLabels::Fmt(S.RequiredModulus)) << at;
      EXPECT_EQ(cell(window, "TXT_Mod", 3), ResultLabels::Fmt(c.Ps)) << at;
      EXPECT_EQ(cell(window, "TXT_Mod", 6), ResultLabels::Formatted(S.Span, "###0.000")) << at;
    }
    // Corrugation stiffeners, kind 2, leave the hull girder cells empty, so the comparison is for
    // group stiffeners.
    if (S.Kind == 1) {
      EXPECT_EQ(cell(window, "TXT_Gen", 15), ResultLabels::Fmt(S.HullGirderCriteria[1].Stress)) << at;
      EXPECT_EQ(cell(window, "TXT_Gen", 16), ResultLabels::Fmt(S.HullGirderCriteria[1].Allowable)) << at;
    }
    if (S.BuckCase >= 1 && S.BuckCase <= 4) {
      EXPECT_EQ(cell(window, "TXT_Gen", 7), ResultLabels::Fmt(S.BuckCritical[static_cast<std::size_t>(S.BuckCase)])) << at;
    }
    // From 150 m the row is in use: a governing case gives the capacity, none gives "N.C.". Below
    // that length the cell is not compared.
    if (Kespul::state().Bsd.Sd[1] >= 150.0f) {
      EXPECT_EQ(cell(window, "TXT_Gen", 10), S.UltCase >= 1 ? ResultLabels::Fmt(S.UltCapacity) : QStringLiteral("N.C.")) << at;
    }
    // Either of the two fatigue entries is enough for the row to be filled. The comparison relies
    // on the fatigue list still being on its first item, the modulus.
    if (S.FatigueEntryScantling > 0 || S.FatigueEntryBallast > 0) {
      EXPECT_EQ(cell(window, "TXT_Gen", 14), ResultLabels::Fmt(S.FatigueModulus)) << at;
    }
  }
};
} // namespace

TEST_F(StiffRunTest, EveryStiffenerStepsInTurnAndShowsTheEnginesValues)
{
  FM_Stiff& window = openStiff();
  // Every stiffener result of the run, panel by panel.
  std::vector<std::pair<int, int>> expected;
  // Both indexes start at 1 because entry 0 is unused. Panels without stiffener results add
  // nothing, just as the buttons pass over them.
  for (std::size_t p = 1; p < results().PanelResults.size(); ++p)
    for (std::size_t s = 1; s < results().PanelResults[p].Stiffeners.size(); ++s)
      expected.emplace_back(static_cast<int>(p), static_cast<int>(s));
  ASSERT_GE(expected.size(), 3u) << "item 1 has stiffeners on several panels";
  // The results must span more than one panel, or the walk would not test the step from one panel
  // to the next.
  ASSERT_NE(expected.front().first, expected.back().first);

  // The starting position goes in first, since the loop records a position just after a click.
  std::vector<std::pair<int, int>> forward{where()};
  EXPECT_FALSE(window.BT_Previous->isEnabled()) << "the first result";
  int steps = 0;
  expectShows(window);
  // The limit ends the loop if the button never becomes disabled; the list comparison below then
  // fails. The count carries on into the backward walk, whose limit is 2000 for both together.
  while (window.BT_Next->isEnabled() && ++steps < 1000) {
    window.BT_Next->click();
    forward.push_back(where());
    expectShows(window);
    EXPECT_TRUE(window.BT_Previous->isEnabled());
  }
  // Comparing the whole lists catches a skipped result, a repeated one and a wrong order alike.
  EXPECT_EQ(forward, expected);

  std::vector<std::pair<int, int>> backward{where()};
  while (window.BT_Previous->isEnabled() && ++steps < 2000) {
    window.BT_Previous->click();
    backward.push_back(where());
  }
  // The walk back starts at the last result, so it is reversed before it is compared with the same
  // list.
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, expected);
}

TEST_F(StiffRunTest, AStiffenerPickedOnThePictureBecomesTheWindowsOwn)
{
  FM_Stiff& window = openStiff();
  window.TAB_Stiff->setCurrentIndex(FM_Stiff::TabData);
  // The last group stiffener of the run, far from the one shown first.
  SectionRecord& section = Kespul::state().Section;
  // Each match overwrites the one before, so the loops end with the last group stiffener of the
  // last panel that has one.
  int panel = 0, result = 0;
  for (std::size_t p = 1; p < results().PanelResults.size(); ++p)
    for (std::size_t s = 1; s < results().PanelResults[p].Stiffeners.size(); ++s)
      if (results().PanelResults[p].Stiffeners[s].Kind == 1) {
        panel = static_cast<int>(p);
        result = static_cast<int>(s);
      }
  ASSERT_GT(result, 0);
  // If the window were already on this stiffener, the test would pass without the picking having
  // moved anything.
  ASSERT_NE(where(), std::make_pair(panel, result));
  const KespRule::StiffResult& S = results().PanelResults[static_cast<std::size_t>(panel)].Stiffeners[static_cast<std::size_t>(result)];
  const OccurrenceRecord& o = results().Occurrences[static_cast<std::size_t>(panel)].at(static_cast<std::size_t>(S.Occur));

  // As the picking does it.
  section.CurPanel = static_cast<std::int16_t>(panel);
  section.Panels[static_cast<std::size_t>(panel)].CurGroup = o.I1;
  Minul::SelectStiffener(section, o.I2, false);
  Mkespul::SelectStiffenerResult(section, results(), o.I2, 1);
  Mkespul::RefreshViews();
  Mkespul::RefreshResultForm();

  EXPECT_EQ(where(), std::make_pair(panel, result));
  const StiffenerRecord& record = section.Panels[static_cast<std::size_t>(panel)]
                                      .Groups[static_cast<std::size_t>(o.I1)]
                                      .Stiffeners[static_cast<std::size_t>(o.I2)];
  // The title's group comes from the occurrence, but the number is the record's AbsNo and not its
  // place within the group.
  EXPECT_EQ(window.TX_Stiff->text(), QString::fromUtf8("Group N° %1 Stiff N° %2").arg(o.I1).arg(record.AbsNo));
  EXPECT_NE(record.Selected, SuiteFalse) << "still marked on the picture";
  expectShows(window);
  // The gross web and, below, the gross strake thickness are read from the section, which shows
  // that the window found the picked stiffener's own record and strake.
  EXPECT_EQ(cell(window, "TXT_Data", 7), ResultLabels::Fmt(record.Scant.tweb));
  EXPECT_EQ(cell(window, "TXT_Data", 3),
            ResultLabels::Fmt(section.Panels[static_cast<std::size_t>(panel)].Strakes.at(static_cast<std::size_t>(o.Strake)).Th));
}
