// The strake results window after a full run of item 1 of the example
// database, reached as the main window reaches it.
#include "FM_Strake.h"

#include "CRuleKernel.h"
#include "OutilsForms.h"
#include "ResultLabels.h"
#include "ResultWindowFixture.h"

#include "Vbrt.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The tests run in the default (nearest) rounding mode.
QString strakeRunFmt(float value)
{
  // Two decimals, as in the cells: 12.5 gives "12.50".
  return QString::fromStdString(Vbrt::format(double(value), "#0.00"));
}

// A missing cell gives a text that equals neither a number nor an empty string, so the comparison
// fails with a readable message instead of following a null pointer.
QString strakeRunCell(const QWidget& window, int i)
{
  const QLabel* cell = ResultLabels::FindCell(window, "TXT_Gen", i);
  return cell != nullptr ? cell->text() : QStringLiteral("<no cell>");
}

// The view kind is set before the form is shown. The result is null if the form is not a strake
// window, so callers check it first; they do not own it and do not delete it.
FM_Strake* strakeRunWindow()
{
  Kespul::setViewKind(Kespul::KindStrakes);
  Mkespul::ShowResultForm(Kespul::KindStrakes);
  return dynamic_cast<FM_Strake*>(Mkespul::GetResultForm(Kespul::KindStrakes));
}
} // namespace

TEST_F(ResultWindowTest, StrakeWindowStepsOverEveryStrakeShowingTheEnginesValues)
{
  load(1);
  run();
  // A reference to the live state, so the loop sees each move that the buttons make.
  Kespul::State& s = Kespul::state();
  ASSERT_TRUE(s.Engine.Run.Options.EppDone);
  FM_Strake* window = strakeRunWindow();
  ASSERT_NE(window, nullptr);
  // The shear buckling cells are filled only for this kind; otherwise they are expected to be
  // empty.
  const bool longShip = s.Engine.Run.Options.PsfKind == 1;
  ASSERT_GE(s.Bsd.Sd[1], 65.0f); // both buckling rows are shown
  // Panels and strakes are counted from 1. The total is the number of passes the loop below must
  // make.
  int strakes = 0;
  for (int p = 1; p <= s.Section.NPanels; ++p)
    strakes += s.Section.Panels[std::size_t(p)].NStrake;
  ASSERT_GT(strakes, 1);

  int shown = 0;
  do {
    // The position is read again in each pass because the click at the end of the loop has moved
    // it, possibly to another panel.
    const int p = s.Section.CurPanel;
    const PanelRecord& panel = s.Section.Panels[std::size_t(p)];
    const int k = panel.CurStrake;
    const KespRule::StrakeResult& r = s.Engine.Run.PanelResults[std::size_t(p)].Strakes[std::size_t(k)];
    const std::string where = "panel " + std::to_string(p) + " strake " + std::to_string(k);
    EXPECT_EQ(window->TX_Strake->text(), QStringLiteral("Strake N° %1").arg(panel.Strakes[std::size_t(k)].AbsNo)) << where;
    // Each cell is compared with the engine's own record and not with fixed numbers. Cells 13 and
    // 14 show criterion 1, the first item of the stress list.
    const std::pair<int, float> values[] = {
        {0, panel.Strakes[std::size_t(k)].Th},
        {1, r.RequiredRounded},
        {3, s.Engine.Run.Net[std::size_t(p)].Strakes[std::size_t(k)]},
        {6, r.CompAppliedStress},
        {7, r.CompCriticalStress},
        {14, r.HullGirderCriteria[1].Stress},
        {13, r.HullGirderCriteria[1].Allowable},
    };
    for (const auto& [i, value] : values)
      EXPECT_EQ(strakeRunCell(*window, i), strakeRunFmt(value)) << where << " TXT_Gen_" << i;
    // The rule gives a coaming no minimum thickness: none is shown.
    EXPECT_EQ(strakeRunCell(*window, 16), r.MinimumNet == 0.0f ? QStringLiteral("N.C.") : strakeRunFmt(r.MinimumRounded)) << where;
    // No pressure acts on a girder inside one tank: it has no thickness
    // for the loads, as the report and the test driver say.
    EXPECT_EQ(strakeRunCell(*window, 4), r.GoverningEpp == 0 ? QStringLiteral("N.C.") : strakeRunFmt(r.LoadRounded)) << where;
    EXPECT_EQ(strakeRunCell(*window, 9), longShip ? strakeRunFmt(r.ShearStress) : QString()) << where;
    EXPECT_EQ(strakeRunCell(*window, 10), longShip ? strakeRunFmt(r.ShearCritical) : QString()) << where;
    // GoverningEpp may be 0 here, and entry 0 then stands in for a plate panel; the checks below
    // are skipped if its GoverningCase is 0. An index outside the list makes at() throw, which
    // fails the test.
    const KespRule::EppRecord& governing = r.Epps.at(std::size_t(r.GoverningEpp));
    if (governing.GoverningCase != 0) {
      const KespRule::LoadCaseResult& c = governing.Cases.at(std::size_t(governing.GoverningCase));
      EXPECT_EQ(strakeRunCell(*window, 5).toStdString(), CRuleKernel::LoadCaseName(c.Kind, c.Variant)) << where;
      EXPECT_EQ(ResultLabels::FindCell(*window, "TXT_Yield", 4)->text(), strakeRunFmt(c.SigmaX1)) << where;
    }
    const QColor loadColour = ResultLabels::FindCell(*window, "TXT_Gen", 4)->palette().color(QPalette::WindowText);
    // Comparing two truths checks both directions: red above 1, and not red at 1 or below.
    EXPECT_EQ(loadColour == Outils::ColourOfValue(Outils::PureRed), r.LoadRatio > 1.0f) << where;
    ++shown;
    // The loop ends on the return to strake 1 of panel 1. If that never happens, it stops after
    // one pass too many: with 10 strakes shown reaches 11, and the count check fails instead of
    // the test hanging.
    window->BT_Next->click();
  } while (shown <= strakes && !(s.Section.CurPanel == 1 && s.Section.Panels[1].CurStrake == 1));
  // ">" on the last strake of the last panel came back to strake 1 of
  // panel 1, after every strake once.
  EXPECT_EQ(shown, strakes);
  EXPECT_EQ(s.Section.CurPanel, 1);
  EXPECT_EQ(s.Section.Panels[1].CurStrake, 1);
  EXPECT_EQ(window->TX_Strake->text(), QStringLiteral("Strake N° %1").arg(s.Section.Panels[1].Strakes[1].AbsNo));
}

TEST_F(ResultWindowTest, StrakeWindowStepsOverThePlatePanelsOfAStrake)
{
  load(1);
  run();
  Kespul::State& s = Kespul::state();
  FM_Strake* window = strakeRunWindow();
  ASSERT_NE(window, nullptr);
  // From here the "next" button steps by plate panel and leaves the strake only after the last
  // one.
  window->OP_StrakeEpp[1]->click();
  ASSERT_EQ(s.View.ShowStrakeResults, SuiteTrue);
  // The reference stays on strake 1, and its CurrentEpp changes with each click, which the loop
  // checks at the top of every pass.
  const KespRule::StrakeResult& r = s.Engine.Run.PanelResults[1].Strakes[1];
  ASSERT_GE(r.EppCount, 1);
  // One click per pass: with 3 plate panels the clicks go from 1 to 2, from 2 to 3, and from 3 to
  // the next strake.
  for (int e = 1; e <= r.EppCount; ++e) {
    ASSERT_EQ(r.CurrentEpp, e);
    const KespRule::EppRecord& epp = r.Epps[std::size_t(e)];
    EXPECT_EQ(window->TX_Strake->text(), QStringLiteral("Strake N° %1 Epp N° %2").arg(s.Section.Panels[1].Strakes[1].AbsNo).arg(e));
    EXPECT_EQ(strakeRunCell(*window, 4), strakeRunFmt(epp.LoadRounded)) << "plate panel " << e;
    EXPECT_EQ(strakeRunCell(*window, 16), strakeRunFmt(epp.MinimumRounded)) << "plate panel " << e;
    // The required thickness belongs to the whole strake, so this cell stays empty for every plate
    // panel.
    EXPECT_EQ(strakeRunCell(*window, 1), QString()) << "plate panel " << e;
    // Only kinds 1 to 4 select an entry of the list, so the compression cell is not compared for
    // any other kind.
    if (epp.CompCase >= 1 && epp.CompCase <= 4) {
      EXPECT_EQ(strakeRunCell(*window, 6), strakeRunFmt(epp.CompApplied[std::size_t(epp.CompCase)])) << "plate panel " << e;
    }
    // Spacing and span are compared only when a load case governs the plate panel; they use three
    // decimals, so 0.8 reads "0.800".
    if (epp.GoverningCase != 0) {
      EXPECT_EQ(ResultLabels::FindCell(*window, "TXT_Yield", 6)->text().toStdString(), Vbrt::format(epp.Spac, "###0.000"));
      EXPECT_EQ(ResultLabels::FindCell(*window, "TXT_Yield", 7)->text().toStdString(), Vbrt::format(epp.Span, "###0.000"));
    }
    window->BT_Next->click();
  }
  // Past the last plate panel: the next strake, at its first.
  EXPECT_EQ(s.Section.Panels[1].CurStrake, 2);
  // The plate panel position is kept per strake, so it is read from strake 2 and no longer through
  // r.
  EXPECT_EQ(s.Engine.Run.PanelResults[1].Strakes[2].CurrentEpp, 1);
}
