// What the strake results window shows: the current strake of the current
// panel, or its current plate panel, as the run left them. Every index read
// from the section or a result record is checked before it is used: a
// record that is missing leaves its cells empty, never a read outside a
// list.
#include "FM_Strake.h"

#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "LocalResultCause.h"
#include "MCompute.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace {
using ResultLabels::Fmt;

// Element i of a list whose element 0 is unused, or null when i is not one
// of its items.
template <class T> T* strakeItem(std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
template <class T> const T* strakeItem(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// A buckling load case kind that can index the four per-kind values.
bool strakeKindKnown(int kind)
{
  return kind >= 1 && kind <= 4;
}

bool strakeExceeds(float ratio)
{
  return Outils::IsGreater(ratio, 1.0f);
}

QString strakeCaseName(int kind, int variant)
{
  return QString::fromStdString(CRuleKernel::LoadCaseName(kind, variant));
}

// The governing load case of a plate panel, or null when it has none.
const KespRule::LoadCaseResult* strakeGoverningCase(const KespRule::EppRecord& epp)
{
  return epp.GoverningCase == 0 ? nullptr : strakeItem(epp.Cases, epp.GoverningCase);
}

void strakeText(QLabel* cell, const QString& text, bool show = true)
{
  Outils::SetControlText(*cell, text, show);
}

// A value the run did not compute: "N.C.", and why when the cell is
// pointed at.
void strakeNotComputed(QLabel* cell, const QString& why, bool show = true)
{
  strakeText(cell, QStringLiteral("N.C."), show);
  cell->setToolTip(why.isEmpty() ? QString() : QStringLiteral("Not computed: ") + why);
}
} // namespace

void FM_Strake::RefreshStrake()
{
  Kespul::State& s = Kespul::state();
  if (s.RunsDone != myRunsRead)
    LoadRunOptions();
  // The picture draws and picks plate panels or whole strakes as shown here.
  s.View.ShowStrakeResults = eppView() ? SuiteTrue : SuiteFalse;
  clearValues();

  SectionRecord& section = s.Section;
  if (section.CurPanel == 0 && section.NPanels >= 1)
    section.CurPanel = 1;
  PanelRecord* panel = section.CurPanel <= section.NPanels ? strakeItem(section.Panels, section.CurPanel) : nullptr;
  if (panel == nullptr)
    return;
  if (panel->CurStrake == 0 && panel->NStrake >= 1)
    panel->CurStrake = 1;
  const StrakeRecord* strake = panel->CurStrake <= panel->NStrake ? strakeItem(panel->Strakes, panel->CurStrake) : nullptr;
  if (strake == nullptr)
    return;
  KespRule::StrakeResult* result = nullptr;
  if (KespRule::PanelResultSet* results = strakeItem(s.Engine.Run.PanelResults, section.CurPanel))
    result = strakeItem(results->Strakes, panel->CurStrake);
  if (result != nullptr && result->CurrentEpp == 0)
    result->CurrentEpp = 1;

  ShowStrakeData(section, s.Bsd);
  const QString number = QString::number(strake->AbsNo);
  if (eppView()) {
    const int e = result != nullptr ? result->CurrentEpp : 0;
    TX_Strake->setText(QStringLiteral("Strake N° %1 Epp N° %2").arg(number).arg(e));
    if (const KespRule::EppRecord* epp = result != nullptr ? strakeItem(result->Epps, e) : nullptr)
      ShowEppResults(*result, *epp);
  } else {
    TX_Strake->setText(QStringLiteral("Strake N° %1").arg(number));
    if (result != nullptr)
      ShowStrakeResults(*result);
  }
}

void FM_Strake::clearValues()
{
  TX_Strake->clear();
  for (QLabel* cell : TXT_Gen) {
    cell->clear();
    cell->setToolTip(QString());
    Outils::SetRedIf(*cell, false);
  }
  for (QLabel* cell : TXT_Yield) {
    cell->clear();
    cell->setToolTip(QString());
  }
  for (QLabel* cell : TXT_Data)
    cell->clear();
  SetPressureLabels({});
}

void FM_Strake::ShowStrakeData(const SectionRecord& section, const BsdRecord& bsd)
{
  const int p = section.CurPanel;
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  const int k = panel.CurStrake;
  const StrakeRecord& strake = panel.Strakes[static_cast<std::size_t>(k)];
  strakeText(TXT_Gen[0], Fmt(strake.Th));
  // The net thickness the run's plate panels were worked out with.
  const float* net = nullptr;
  if (const KespRule::PanelNetScantlings* scantlings = strakeItem(Kespul::state().Engine.Run.Net, p))
    net = strakeItem(scantlings->Strakes, k);
  for (const int i : {3, 15})
    strakeText(TXT_Gen[std::size_t(i)], net != nullptr ? Fmt(*net) : QString(), PlatingOn);
  Outils::SetControlText(*TXT_Data[0], panel.Bending);
  const std::int16_t material = MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(p), static_cast<std::int16_t>(k));
  strakeText(TXT_Data[1], QString::fromStdString(FiBSD2000::GetMaterialName(material, bsd)));
  const bool epp = eppView();
  for (const int i : {6, 7, 12})
    LB_Yield[std::size_t(i)]->setVisible(epp);
  for (const int i : {6, 7})
    TXT_Yield[std::size_t(i)]->setVisible(epp);
}

void FM_Strake::ShowStrakeResults(const KespRule::StrakeResult& result)
{
  ColourStrakeValues(result);
  const KespRule::RuleRunResults& run = Kespul::state().Engine.Run;
  const KespRule::EppRecord* governing = strakeItem(result.Epps, result.GoverningEpp);
  const KespRule::LoadCaseResult* loadCase = governing != nullptr ? strakeGoverningCase(*governing) : nullptr;
  // What each figure rests on and the run did not compute: the position
  // code, the hull girder stress, the shear flow.
  const std::string load = KespRule::LocalResultCause::PlatingLoad(run, result);
  const std::string compression = KespRule::LocalResultCause::PlatingCompression(run, result);
  const std::string shear = KespRule::LocalResultCause::PlatingShear(run, result);
  const bool caseOn = loadCase != nullptr && load.empty();
  // The required thickness is the larger of the minimum and the load's.
  if (PlatingOn)
    ResultLabels::ShowFigure(TXT_Gen[1], Fmt(result.RequiredRounded), KespRule::LocalResultCause::PlatingRequiredThickness(run, result));

  if (YieldingOn) {
    // Per list item: the hull girder criterion shown and whether the run
    // computed it.
    const int item = CB_Stress->currentIndex();
    const int criteria[] = {1, 3, 2, 4};
    if (item >= 0 && item <= 3) {
      const KespRule::CriterionValues& criterion = result.HullGirderCriteria[std::size_t(criteria[item])];
      // The shear stress of items 1 and 3 needs the shear flow, items 2
      // and 3 the torsion results: the cause the Renewal window and the
      // report give too.
      const std::string cause = KespRule::LocalResultCause::YieldingCriterion(run, criteria[item]);
      const bool known = cause.empty();
      strakeText(TXT_Gen[14], Fmt(criterion.Stress), known);
      strakeText(TXT_Gen[13], Fmt(criterion.Allowable), known);
      if (known)
        strakeText(TXT_Gen[12], QStringLiteral(" "));
      else
        strakeNotComputed(TXT_Gen[12], QString::fromStdString(cause));
    }
  }

  if (!PlatingOn)
    return;
  ResultLabels::ShowFigure(TXT_Gen[4], Fmt(result.LoadRounded), load);
  strakeText(TXT_Gen[5], caseOn ? strakeCaseName(loadCase->Kind, loadCase->Variant) : QString());
  ResultLabels::ShowFigure(TXT_Gen[16], Fmt(result.MinimumRounded), KespRule::LocalResultCause::PlatingRuleMinimum(run, result));
  ResultLabels::ShowFigure(TXT_Gen[6], Fmt(result.CompAppliedStress), compression, BucklingOn);
  ResultLabels::ShowFigure(TXT_Gen[7], Fmt(result.CompCriticalStress), compression, BucklingOn);
  if (BucklingOn && compression.empty()) {
    const bool minimumStress = FindEppOfBucklingStress(result, result.CompAppliedStress) != 0;
    strakeText(TXT_Gen[8], minimumStress ? QStringLiteral("MIN") : strakeCaseName(result.CompCase, 0));
  }
  // Without the shear flow there is no shear stress to buckle the plating:
  // not computed, rather than a stress of 0 that passes; nor does any plate
  // panel govern with its critical stress.
  ResultLabels::ShowFigure(TXT_Gen[9], Fmt(result.ShearStress), shear, LongShip);
  ResultLabels::ShowFigure(TXT_Gen[10], Fmt(result.ShearCritical), shear, LongShip);
  strakeText(TXT_Gen[11], strakeCaseName(result.ShearCase, 0), LongShip && shear.empty());
  ResultLabels::ShowFigure(TXT_Yield[0], Fmt(result.LoadNet), load, caseOn || !load.empty());
  if (caseOn)
    showLoadCase(*loadCase);
}

void FM_Strake::ShowEppResults(const KespRule::StrakeResult& strake, const KespRule::EppRecord& epp)
{
  ColourEppValues(epp);
  const KespRule::RuleRunResults& run = Kespul::state().Engine.Run;
  const KespRule::LoadCaseResult* loadCase = strakeGoverningCase(epp);
  const std::string load = KespRule::LocalResultCause::PlatingLoad(run, strake, epp);
  const std::string minimum = KespRule::LocalResultCause::PlatingMinimum(run, strake);
  const std::string compression = KespRule::LocalResultCause::PlatingCompression(run, strake);
  const std::string shear = KespRule::LocalResultCause::PlatingShear(run, strake);
  const bool caseOn = loadCase != nullptr && load.empty();
  strakeText(TXT_Gen[1], QString());
  ResultLabels::ShowFigure(TXT_Gen[4], Fmt(epp.LoadRounded), load);
  strakeText(TXT_Gen[5], caseOn ? strakeCaseName(loadCase->Kind, loadCase->Variant) : QString());
  if (!PlatingOn)
    return;
  ResultLabels::ShowFigure(TXT_Gen[16], Fmt(epp.MinimumRounded), KespRule::LocalResultCause::PlatingRuleMinimum(run, strake, epp));
  // A governing buckling kind outside a to d indexes none of the four
  // per-kind values: the compressive buckling row stays empty.
  const int k = epp.CompCase;
  if (BucklingOn && !compression.empty()) {
    ResultLabels::ShowFigure(TXT_Gen[6], QString(), compression);
    ResultLabels::ShowFigure(TXT_Gen[7], QString(), compression);
  } else if (BucklingOn && strakeKindKnown(k)) {
    strakeText(TXT_Gen[6], Fmt(epp.CompApplied[std::size_t(k)]));
    strakeText(TXT_Gen[7], Fmt(epp.CompCritical[std::size_t(k)]));
    strakeText(TXT_Gen[8], epp.CompMark ? QStringLiteral("MIN") : strakeCaseName(k, 0));
  }
  ResultLabels::ShowFigure(TXT_Gen[9], Fmt(epp.ShearStress), shear, LongShip);
  // A plate panel's own critical shear stress rests on its geometry alone.
  ResultLabels::ShowFigure(TXT_Gen[10], Fmt(epp.ShearCritical), minimum, LongShip);
  strakeText(TXT_Gen[11], strakeCaseName(epp.ShearCase, 0), LongShip && shear.empty());
  ResultLabels::ShowFigure(TXT_Yield[0], Fmt(epp.LoadNet), load, caseOn || !load.empty());
  if (caseOn) {
    strakeText(TXT_Yield[6], PrintUtilities::FormatNumber(epp.Spac));
    strakeText(TXT_Yield[7], PrintUtilities::FormatNumber(epp.Span));
    showLoadCase(*loadCase);
  }
}

void FM_Strake::showLoadCase(const KespRule::LoadCaseResult& loadCase)
{
  SetPressureLabels(loadCase.Label);
  QString origin = QString::fromStdString(loadCase.Label);
  while (origin.endsWith(u' '))
    origin.chop(1);
  origin += u' ';
  origin += strakeCaseName(loadCase.Kind, loadCase.Variant);
  origin += u' ';
  strakeText(TXT_Yield[1], origin);
  strakeText(TXT_Yield[4], Fmt(loadCase.SigmaX1));
  strakeText(TXT_Yield[2], Fmt(loadCase.Tau1));
  strakeText(TXT_Yield[3], Fmt(loadCase.Ps));
  strakeText(TXT_Yield[5], Fmt(loadCase.Pw));
}

void FM_Strake::ColourStrakeValues(const KespRule::StrakeResult& result)
{
  // A figure not computed carries no mark: ShowFigure takes it away.
  Outils::SetRedIf(*TXT_Gen[4], strakeExceeds(result.LoadRatio));
  const bool over = strakeExceeds(result.CompRatio);
  const bool overAccepted = strakeExceeds(result.CompRatioAccepted);
  if (over && overAccepted)
    Outils::SetRedIf(*TXT_Gen[7], true);
  else
    Outils::SetBlueIf(*TXT_Gen[7], over); // within the buckling tolerance
  Outils::SetRedIf(*TXT_Gen[10], strakeExceeds(result.ShearRatio));
  Outils::SetRedIf(*TXT_Gen[16], strakeExceeds(result.MinimumRatio));
  // The criterion of the list item, marked only where the run computed it.
  const int item = CB_Stress->currentIndex();
  const int criteria[] = {1, 3, 2, 4};
  const int criterion = item >= 0 && item <= 3 ? criteria[item] : 1;
  Outils::SetRedIf(*TXT_Gen[13], KespRule::LocalResultCause::YieldingCriterion(Kespul::state().Engine.Run, criterion).empty() &&
                                     strakeExceeds(result.HullGirderCriteria[std::size_t(criterion)].Ratio));
}

void FM_Strake::ColourEppValues(const KespRule::EppRecord& epp)
{
  const int k = epp.CompCase;
  Outils::SetRedIf(*TXT_Gen[4], strakeExceeds(epp.LoadRatio));
  Outils::SetRedIf(*TXT_Gen[7], strakeKindKnown(k) && strakeExceeds(epp.CompRatio[std::size_t(k)]));
  Outils::SetRedIf(*TXT_Gen[10], strakeExceeds(epp.ShearRatio));
  Outils::SetRedIf(*TXT_Gen[16], strakeExceeds(epp.MinimumRatio));
}

void FM_Strake::SetPressureLabels(const std::string& origin)
{
  const bool wheel = QString::fromStdString(origin).trimmed() == QLatin1String("Wheel");
  LB_Yield[3]->setText(wheel ? QStringLiteral("Fs") : QStringLiteral("ps"));
  LB_Yield[5]->setText(wheel ? QStringLiteral("Fwz") : QStringLiteral("pw"));
  LB_Yield[11]->setText(wheel ? QStringLiteral("(KN)") : QStringLiteral("(KN/m²)"));
}

int FM_Strake::FindEppOfBucklingStress(const KespRule::StrakeResult& result, float stress)
{
  const int count = std::min<int>(result.EppCount, static_cast<int>(result.Epps.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const KespRule::EppRecord& epp = result.Epps[static_cast<std::size_t>(i)];
    if (strakeKindKnown(epp.CompCase) && epp.CompApplied[std::size_t(epp.CompCase)] == stress)
      return epp.CompMark ? 1 : 0;
  }
  return 0;
}
