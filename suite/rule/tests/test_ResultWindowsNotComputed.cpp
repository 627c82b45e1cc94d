// The result windows on a run that could not compute everything: the
// example's midship section with every bending efficiency 0 (no hull girder
// stress), run with the design shear force off (no shear flow), or with a
// panel whose nodes carry no position code. Every figure the run did not
// compute reads "N.C." with its cause as the cell's tooltip, never a value
// or a red mark; what it did compute stands.
#include "FM_Renewal.h"
#include "FM_Stiff.h"
#include "FM_Strake.h"
#include "ResultLabels.h"
#include "ResultWindowFixture.h"

#include "LocalResultCause.h"

#include "CManagerGlo.h"
#include "Outils.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
const std::string NoStress = "no hull girder stress: no effective area: every bending efficiency is 0";
const std::string NoShearFlow = "the design still water shear force was not taken into account, so no shear flow was computed";
const std::string NoPosition = "the panel has no position code";
const std::string NoNeutralAxis = "the grab allowance rests on the neutral axis of the gross section: no effective area: every bending efficiency is 0";

class NotComputedWindowTest : public ResultWindowTest
{
protected:
  // Item 1 with every panel's bending efficiency 0.
  static void loadWithoutBending()
  {
    load(1);
    for (PanelRecord& panel : Kespul::state().Section.Panels)
      panel.Bending = 0.0f;
  }

  template <class W> static W& show(std::int32_t kind)
  {
    Kespul::setViewKind(kind);
    Mkespul::ShowResultForm(kind);
    auto* window = dynamic_cast<W*>(Mkespul::GetResultForm(kind));
    EXPECT_NE(window, nullptr);
    return *window;
  }

  static const QLabel& cell(const QWidget& window, const char* name, int i)
  {
    const QLabel* found = ResultLabels::FindCell(window, name, i);
    EXPECT_NE(found, nullptr) << name << "_" << i;
    static const QLabel none;
    return found != nullptr ? *found : none;
  }
  static bool red(const QLabel& label) { return label.palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

  // The cell reads N.C., says why when pointed at, and is not marked.
  static void expectNotComputed(const QWidget& window, const char* name, int i, const std::string& cause, const std::string& where)
  {
    const QLabel& c = cell(window, name, i);
    EXPECT_EQ(c.text().toStdString(), "N.C.") << where << " " << name << "_" << i;
    EXPECT_EQ(c.toolTip().toStdString(), "Not computed: " + cause) << where << " " << name << "_" << i;
    EXPECT_FALSE(red(c)) << where << " " << name << "_" << i;
  }
  static void expectFigure(const QWidget& window, const char* name, int i, const std::string& where)
  {
    const QLabel& c = cell(window, name, i);
    EXPECT_FALSE(c.text().isEmpty()) << where << " " << name << "_" << i;
    EXPECT_NE(c.text().toStdString(), "N.C.") << where << " " << name << "_" << i;
    EXPECT_TRUE(c.toolTip().isEmpty()) << where << " " << name << "_" << i << ": " << c.toolTip().toStdString();
  }

  // The current panel and strake made those holding the strake numbered
  // `number`; false when the section has none.
  static bool goToStrake(int number)
  {
    SectionRecord& section = Kespul::state().Section;
    for (int p = 1; p <= section.NPanels; ++p)
      for (int k = 1; k <= section.Panels[std::size_t(p)].NStrake; ++k)
        if (section.Panels[std::size_t(p)].Strakes[std::size_t(k)].AbsNo == number) {
          section.CurPanel = static_cast<std::int16_t>(p);
          section.Panels[std::size_t(p)].CurStrake = static_cast<std::int16_t>(k);
          return true;
        }
    return false;
  }
  static int strakeCount()
  {
    int count = 0;
    for (int p = 1; p <= Kespul::state().Section.NPanels; ++p)
      count += Kespul::state().Section.Panels[std::size_t(p)].NStrake;
    return count;
  }
  // The current strake's results.
  static const KespRule::StrakeResult& currentStrake()
  {
    const Kespul::State& s = Kespul::state();
    const int p = s.Section.CurPanel;
    return s.Engine.Run.PanelResults[std::size_t(p)].Strakes[std::size_t(s.Section.Panels[std::size_t(p)].CurStrake)];
  }
  // The minimum thickness stands, but where it holds the grab allowance,
  // which rests on the neutral axis, and where the rule gives the plating
  // none (the coamings).
  static void expectMinimum(const QWidget& window, const char* name, int i, const std::string& at)
  {
    if (currentStrake().GrabAllowance)
      expectNotComputed(window, name, i, NoNeutralAxis, at);
    else if (currentStrake().MinimumNet == 0.0f)
      expectNotComputed(window, name, i, KespRule::NoRuleMinimumText, at);
    else
      expectFigure(window, name, i, at);
  }
  static std::string where()
  {
    const SectionRecord& section = Kespul::state().Section;
    const int p = section.CurPanel;
    return "panel " + std::to_string(p) + " strake " + std::to_string(section.Panels[std::size_t(p)].CurStrake);
  }
};
} // namespace

// Strake 27 (the topside tank's sloping plating) passed its compression
// buckling on the rule's floor stress: without hull girder stress its
// required thickness, its thickness for the loads, its buckling and the
// plate panels' loads read N.C. with the cause on every strake; the
// minimum thickness, which rests on the position code alone, stands but
// where it holds the grab allowance.
TEST_F(NotComputedWindowTest, StrakesWithoutHullGirderStress)
{
  loadWithoutBending();
  run();
  ASSERT_EQ(KespRule::CManagerGlo::HullGirderStressNotComputed(Kespul::state().Engine.Run), NoStress);
  ASSERT_TRUE(goToStrake(27));
  auto& window = show<FM_Strake>(Kespul::KindStrakes);
  window.RefreshStrake();
  EXPECT_EQ(window.TX_Strake->text(), QStringLiteral("Strake N° 27"));
  int grabs = 0;
  for (int shown = 0, strakes = strakeCount(); shown < strakes; ++shown) {
    const std::string at = where();
    for (int i : {1, 4, 6, 7, 9, 10})
      expectNotComputed(window, "TXT_Gen", i, NoStress, at);
    expectNotComputed(window, "TXT_Yield", 0, NoStress, at);
    expectMinimum(window, "TXT_Gen", 16, at);
    grabs += currentStrake().GrabAllowance ? 1 : 0;
    EXPECT_TRUE(cell(window, "TXT_Gen", 5).text().isEmpty()) << at << ": no load case governs what was not computed";
    window.BT_Next->click();
  }
  EXPECT_GT(grabs, 0) << "the inner bottom and hoppers hold the grab allowance";
}

// Side longitudinal 5 passed its modulus (ratio 0.913) on the rule's floor
// stress where a complete run fails it: every longitudinal's required
// modulus, buckling, ultimate strength and fatigue read N.C.; its shear
// area, which rests on the pressures alone, stands.
TEST_F(NotComputedWindowTest, LongitudinalsWithoutHullGirderStress)
{
  loadWithoutBending();
  run();
  auto& window = show<FM_Stiff>(Kespul::KindStiffeners);
  window.TAB_Stiff->setCurrentIndex(FM_Stiff::TabModulus);
  const KespRule::RuleRunResults& results = Kespul::state().Engine.Run;
  int checked = 0;
  std::pair<int, int> last;
  const SectionRecord& section = Kespul::state().Section;
  for (int p = 1; p <= section.NPanels; ++p) {
    Kespul::state().Section.CurPanel = static_cast<std::int16_t>(p);
    const auto& stiffeners = results.PanelResults[std::size_t(p)].Stiffeners;
    for (std::size_t s = 1; s < stiffeners.size(); ++s) {
      if (stiffeners[s].Kind != 1 || stiffeners[s].Status == 1)
        continue;
      Kespul::state().Engine.Run.PanelResults[std::size_t(p)].CurrentStiffener = static_cast<std::int16_t>(s);
      window.RefreshStiff();
      const std::string at = "panel " + std::to_string(p) + " stiffener " + std::to_string(s);
      for (int i : {4, 7, 10, 14})
        expectNotComputed(window, "TXT_Gen", i, NoStress, at);
      expectNotComputed(window, "TXT_Mod", 1, NoStress, at);
      EXPECT_TRUE(cell(window, "TXT_Mod", 2).text().isEmpty()) << at << ": no hull girder stress of a governing case";
      expectFigure(window, "TXT_Gen", 3, at);
      ++checked;
      last = {p, static_cast<int>(s)};
    }
  }
  EXPECT_GT(checked, 10);
  // The shear area stands.
  Kespul::state().Section.CurPanel = static_cast<std::int16_t>(last.first);
  Kespul::state().Engine.Run.PanelResults[std::size_t(last.first)].CurrentStiffener = static_cast<std::int16_t>(last.second);
  window.CB_ModShear->setCurrentIndex(1);
  emit window.CB_ModShear->activated(1);
  expectFigure(window, "TXT_Gen", 4, "shear area");
}

// The renewal thicknesses rest on the criteria: without hull girder stress
// those of the minimum, the yielding, the compression and the shear, and
// the renewal itself, read N.C. (they were 12.75 mm on the topside sloping
// plating where a complete run asks 23.44); the minimum thickness stands
// but where it holds the grab allowance.
TEST_F(NotComputedWindowTest, RenewalWithoutHullGirderStress)
{
  loadWithoutBending();
  run({1, 2, 3, 5, 6, 8});
  ASSERT_TRUE(goToStrake(27));
  auto& window = show<FM_Renewal>(Kespul::KindRenewalStrakes);
  window.RefreshControls();
  for (int shown = 0, strakes = strakeCount(); shown < strakes; ++shown) {
    const std::string at = where();
    expectNotComputed(window, "TXT_Thick", 3, NoStress, at);
    for (int i : {1, 2, 3, 4, 5, 6, 7})
      expectNotComputed(window, "TXT_ThickDet", i, NoStress, at);
    expectMinimum(window, "TXT_ThickDet", 0, at);
    expectFigure(window, "TXT_Thick", 1, at);
    window.NextClicked();
  }
}

// With the design shear force off there is no shear flow: the plating's
// shear buckling, the thickness it asks and its renewal read N.C. in both
// windows; everything else is computed.
TEST_F(NotComputedWindowTest, WithoutTheDesignShearForceTheShearBucklingIsNotComputed)
{
  load(1);
  run({1, 2, 3, 5, 6, 8}, false);
  ASSERT_TRUE(goToStrake(27));
  auto& strakes = show<FM_Strake>(Kespul::KindStrakes);
  strakes.RefreshStrake();
  for (int i : {9, 10})
    expectNotComputed(strakes, "TXT_Gen", i, NoShearFlow, "strakes");
  for (int i : {1, 4, 6, 7, 16})
    expectFigure(strakes, "TXT_Gen", i, "strakes");
  auto& renewal = show<FM_Renewal>(Kespul::KindRenewalStrakes);
  renewal.RefreshControls();
  for (int i : {6, 7})
    expectNotComputed(renewal, "TXT_ThickDet", i, NoShearFlow, "renewal");
  for (int i : {0, 1, 2, 3, 4, 5})
    expectFigure(renewal, "TXT_ThickDet", i, "renewal");
  expectFigure(renewal, "TXT_Thick", 3, "renewal");
}

// A panel whose nodes carry no position code gets no local criteria: its
// strakes and stiffeners read "N.C." with that cause (not a rule thickness
// of 1.50 mm, a required modulus 0 and ratios 0), one message names the
// panel, and the other panels are computed as before.
TEST_F(NotComputedWindowTest, APanelWithoutPositionCodes)
{
  load(1);
  SectionRecord& section = Kespul::state().Section;
  // The first panel with longitudinals.
  int p = 0;
  for (int i = 1; i <= section.NPanels && p == 0; ++i)
    if (section.Panels[std::size_t(i)].Nstigr > 0)
      p = i;
  ASSERT_GT(p, 0);
  for (NodeRecord& node : section.Panels[std::size_t(p)].Nodes)
    node.PCod = 0;
  run();
  const std::string name = Outils::Trim(section.Panels[std::size_t(p)].Name);
  const std::vector<std::string>& messages = MHyperShared::mainWindow().Messages;
  const auto naming = std::count_if(messages.begin(), messages.end(), [](const std::string& m) { return m.find(NoPosition) != std::string::npos; });
  EXPECT_EQ(naming, 1);
  const auto told = std::find_if(messages.begin(), messages.end(), [](const std::string& m) { return m.find(NoPosition) != std::string::npos; });
  ASSERT_NE(told, messages.end());
  EXPECT_NE(told->find(name), std::string::npos) << *told;

  section.CurPanel = static_cast<std::int16_t>(p);
  section.Panels[std::size_t(p)].CurStrake = 1;
  auto& strakes = show<FM_Strake>(Kespul::KindStrakes);
  strakes.RefreshStrake();
  for (int i : {1, 4, 6, 7, 9, 10, 16})
    expectNotComputed(strakes, "TXT_Gen", i, NoPosition, "strake 1");

  auto& stiffeners = show<FM_Stiff>(Kespul::KindStiffeners);
  Kespul::state().Engine.Run.PanelResults[std::size_t(p)].CurrentStiffener = 1;
  stiffeners.RefreshStiff();
  for (int i : {4, 7, 10})
    expectNotComputed(stiffeners, "TXT_Gen", i, NoPosition, "stiffener 1");
  for (int item : {1, 2}) {
    stiffeners.CB_ModShear->setCurrentIndex(item);
    emit stiffeners.CB_ModShear->activated(item);
    expectNotComputed(stiffeners, "TXT_Gen", 4, NoPosition, "stiffener 1, list item " + std::to_string(item));
  }

  // Another panel is computed.
  const int other = p == 1 ? 2 : 1;
  section.CurPanel = static_cast<std::int16_t>(other);
  section.Panels[std::size_t(other)].CurStrake = 1;
  auto& again = show<FM_Strake>(Kespul::KindStrakes);
  again.RefreshStrake();
  for (int i : {1, 4, 16})
    expectFigure(again, "TXT_Gen", i, "panel " + std::to_string(other));
}

// A survey copy reassessed without hull girder stress: the strake's stress,
// its renewal thicknesses and the longitudinal's renewal modulus read N.C.
// with the cause, never a renewal that passes; the gauged thicknesses and
// the actual modulus stand.
TEST_F(NotComputedWindowTest, AReassessmentWithoutHullGirderStress)
{
  loadSurveyCopy(false);
  for (PanelRecord& panel : Kespul::state().Section.Panels)
    panel.Bending = 0.0f;
  run({1, 2, 3, 5, 6});
  ASSERT_EQ(Kespul::state().Engine.Run.Options.RunKind, 2);
  auto& window = show<FM_Renewal>(Kespul::KindRenewalStrakes);
  window.RefreshControls();
  expectNotComputed(window, "TXT_Thick", 2, NoStress, "strake");
  expectNotComputed(window, "TXT_Thick", 1, NoStress, "strake");
  for (int i : {1, 3, 5, 7})
    expectNotComputed(window, "TXT_ThickDet", i, NoStress, "strake");
  expectFigure(window, "TXT_Thick", 0, "strake");
  expectNotComputed(window, "TXT_Thick", 3, NoStress, "strake allowable");

  auto& longitudinals = show<FM_Renewal>(Kespul::KindRenewalStiffeners);
  longitudinals.RefreshControls();
  ASSERT_TRUE(longitudinals.TX_Strake->text().startsWith(QStringLiteral("Group N° "))) << longitudinals.TX_Strake->text().toStdString();
  expectNotComputed(longitudinals, "TXT_Thick", 1, NoStress, "longitudinal");
  expectNotComputed(longitudinals, "TXT_Thick", 2, NoStress, "longitudinal");
  expectNotComputed(longitudinals, "TXT_Thick", 3, NoStress, "longitudinal allowable");
  expectFigure(longitudinals, "TXT_Thick", 0, "longitudinal");
  expectNotComputed(longitudinals, "TXT_Mod", 1, NoStress, "longitudinal");
}
