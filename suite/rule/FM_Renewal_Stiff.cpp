// The two stiffener views of the renewal window: the web and flange renewal
// of the current longitudinal or transverse stiffener, and in a
// reassessment its section modulus, governing case and data, actual and as
// built.
#include "FM_Renewal.h"

#include "FiBSD2000.h"
#include "KespulState.h"
#include "CManagerGlo.h"
#include "LocalResultCause.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"
#include "RuleRunRecord.h"

#include <QComboBox>
#include <QLabel>

namespace {
bool renewalStiffExceeds(float ratio)
{
  return ratio > 1.0f;
}

// " " stands for an as-built value the reference section does not have.
const QString RenewalNoAsBuilt = QStringLiteral(" ");

// The first of two causes, the one of the figure's earlier input.
std::string renewalFirstCause(const std::string& first, const std::string& second)
{
  return first.empty() ? second : first;
}

// A governing point of a span: 1 its start, 2 its end, 3 its largest
// moment; 0 outside them.
std::size_t renewalPointOf(int point)
{
  return point >= 1 && point <= 3 ? static_cast<std::size_t>(point) : 0;
}
} // namespace

void FM_Renewal::ShowStiffenerData(bool flag)
{
  LB_Gen[1]->setVisible(flag);
  for (int i = 10; i <= 18; ++i)
    LB_Gen[static_cast<std::size_t>(i)]->setVisible(flag);
  for (int i = 4; i <= 9; ++i)
    TXT_Data[static_cast<std::size_t>(i)]->setVisible(flag);
}

void FM_Renewal::SetPressureLabels(const std::string& label)
{
  const QString trimmed = QString::fromStdString(label).trimmed();
  const bool wheel = trimmed == QStringLiteral("Wheel");
  LB_Yield[3]->setText(wheel ? QStringLiteral("Fs") : QStringLiteral("ps"));
  LB_Yield[5]->setText(wheel ? QStringLiteral("Fwz") : QStringLiteral("pw"));
  LB_Yield[11]->setText(wheel ? QStringLiteral("(KN)") : QStringLiteral("(KN/m²)"));
}

void FM_Renewal::GetStiffenerIndexes(KespRule::RuleRunResults& run, int panel, int& group, int& stiffener)
{
  group = 0;
  stiffener = 0;
  KespRule::PanelResultSet* results = Item(run.PanelResults, panel);
  if (results == nullptr)
    return;
  const int upper = results->Stiffeners.empty() ? 0 : static_cast<int>(results->Stiffeners.size()) - 1;
  std::int16_t& current = results->CurrentStiffener;
  if (upper > 0) {
    if (current <= 0 || current > upper)
      current = 1;
  } else {
    current = 0;
    return;
  }
  const KespRule::StiffResult& result = results->Stiffeners[static_cast<std::size_t>(current)];
  const OccurrenceList* occurrences = Item(run.Occurrences, panel);
  const OccurrenceRecord* occurrence = occurrences ? Item(*occurrences, result.Occur) : nullptr;
  if (occurrence == nullptr)
    return;
  if (result.Kind == 2) {
    stiffener = occurrence->AbsNu;
  } else {
    group = occurrence->I1;
    stiffener = occurrence->I2;
  }
}

void FM_Renewal::ColourLongitudinal(const KespRule::StiffResult& result)
{
  Outils::SetRedIf(*TXT_Thick[1], renewalStiffExceeds(result.ModulusRatio));
  const int criterion = stressIndex() == 0 ? 1 : 2;
  Outils::SetRedIf(*TXT_Thick[3], renewalStiffExceeds(result.HullGirderCriteria[static_cast<std::size_t>(criterion)].Ratio));
  Outils::SetRedIf(*TXT_Thick[5], renewalStiffExceeds(result.WebRenewal.Ratio));
  Outils::SetRedIf(*TXT_Thick[7], renewalStiffExceeds(result.FlangeRenewal.Ratio));
}

// Nothing of a transverse stiffener is marked: no mark of the element shown
// before stays on its values.
void FM_Renewal::ColourTransverse(const KespRule::TransResult&)
{
  ClearMarks();
}

void FM_Renewal::ClearMarks()
{
  const auto plain = [](auto& cells) {
    for (QLabel* cell : cells)
      Outils::SetRedIf(*cell, false);
  };
  plain(TXT_Thick);
  plain(TXT_ThickDet);
}

void FM_Renewal::ShowLongitudinal(const KespRule::RuleRunResults& run, const SectionRecord& section, const BsdRecord& bsd, int resultIndex, int panel,
                                  int group, int stiffener)
{
  using Outils::SetControlText;
  using ResultLabels::Fmt;
  const KespRule::PanelResultSet* results = Item(run.PanelResults, panel);
  const KespRule::StiffResult* found = results ? Item(results->Stiffeners, resultIndex) : nullptr;
  const PanelRecord* panelRecord = Item(section.Panels, panel);
  const StiffGroupRecord* groupRecord = panelRecord ? Item(panelRecord->Groups, group) : nullptr;
  const StiffenerRecord* stiffRecord = groupRecord ? Item(groupRecord->Stiffeners, stiffener) : nullptr;
  if (found == nullptr || stiffRecord == nullptr) {
    ClearValues();
    return;
  }
  const KespRule::StiffResult r = *found;
  const ScantlingRecord line = stiffRecord->Scant;
  const std::int32_t runKind = run.Options.RunKind;
  const bool corroded = runKind == 2 || runKind == 3;
  if (corroded)
    ColourLongitudinal(r);
  const std::string partRenewal = KespRule::LocalResultCause::ScantlingRenewal(run, r.NoPositionCode);
  ShowWebAndFlangeRenewal(r.WebRenewal, r.FlangeRenewal, line, corroded, partRenewal);
  if (!corroded) {
    SetControlText(*TXT_Data[0], Fmt(r.CM));
    return;
  }

  // What the figures rest on and the run did not compute.
  using namespace KespRule::LocalResultCause;
  const int criterion = stressIndex() == 0 ? 1 : 2;
  const std::string noStress = YieldingCriterion(run, criterion);
  const std::string actual = StiffenerActualModulus(run, r);
  const std::string renewal = StiffenerRenewal(run, r);
  const std::string modulus = renewalFirstCause(actual, StiffenerModulus(run, r));
  const KespRule::CriterionValues& stress = r.HullGirderCriteria[static_cast<std::size_t>(criterion)];
  ResultLabels::ShowFigure(TXT_Thick[2], Fmt(stress.Stress), noStress);
  ResultLabels::ShowFigure(TXT_Thick[3], Fmt(stress.Allowable), noStress);
  ResultLabels::ShowFigure(TXT_Thick[0], Fmt(r.Modulus), actual);
  ResultLabels::ShowFigure(TXT_Thick[1], Fmt(r.RenewalModulus), renewal);
  SetControlText(*TXT_Thick[4], Fmt(line.tweb));
  ResultLabels::ShowFigure(TXT_Thick[5], Fmt(r.WebRenewal.Thickness), partRenewal);
  SetControlText(*TXT_Thick[6], Fmt(line.tflan));
  ResultLabels::ShowFigure(TXT_Thick[7], Fmt(r.FlangeRenewal.Thickness), partRenewal);

  // The governing case, shown only when there is one; the spacing and span
  // are the check's, which works them out.
  const KespRule::LoadCaseResult* governing = modulus.empty() ? Item(r.Cases, r.ModulusCase) : nullptr;
  const bool present = governing != nullptr;
  const KespRule::LoadCaseResult none;
  const KespRule::LoadCaseResult& c = present ? *governing : none;
  ResultLabels::ShowFigure(TXT_Mod[1], Fmt(r.RequiredModulus), modulus, present || !modulus.empty());
  ResultLabels::ShowFigure(TXT_Mod[5], PrintUtilities::FormatNumber(r.Spacing), actual, present || !modulus.empty());
  ResultLabels::ShowFigure(TXT_Mod[6], PrintUtilities::FormatNumber(r.Span), actual, present || !modulus.empty());
  SetControlText(*TXT_Mod[2], Fmt(c.SigmaX1), present);
  SetControlText(*TXT_Mod[3], Fmt(c.Ps), present);
  SetControlText(*TXT_Mod[4], Fmt(c.Pw), present);
  SetControlText(*TXT_Mod[7], CaseText(c.Label, c.Kind, c.Variant), present);
  if (present)
    SetPressureLabels(c.Label);

  ShowStiffenerData(true);
  const bool full = run.Options.FullReassessment;
  SetControlText(*TXT_Data[11], QString::fromStdString(FiBSD2000::GetMaterialName(
                                    MCompute::GetStiffMaterial(section, static_cast<std::int16_t>(panel), static_cast<std::int16_t>(group),
                                                               static_cast<std::int16_t>(stiffener)),
                                    bsd)));
  SetControlText(*TXT_Data[10], Fmt(stiffRecord->Beff == -1 ? panelRecord->Bending : float(stiffRecord->Beff)));
  // The same stiffener of the as-built section, when it has one.
  const SectionRecord& reference = Kespul::state().Engine.Reference;
  const PanelRecord* asBuiltPanel = full ? Item(reference.Panels, panel) : nullptr;
  const StiffGroupRecord* asBuiltGroup = asBuiltPanel ? Item(asBuiltPanel->Groups, group) : nullptr;
  const StiffenerRecord* asBuilt = asBuiltGroup ? Item(asBuiltGroup->Stiffeners, stiffener) : nullptr;
  SetControlText(*TXT_Data[7], Fmt(line.tweb));
  SetControlText(*TXT_Data[6], asBuilt ? Fmt(asBuilt->Scant.tweb) : RenewalNoAsBuilt);
  const bool flanged = MHyperShared::ProfileHasFlange(line.Type);
  for (QLabel* label : {LB_Gen[11], LB_Gen[18], TXT_Data[5], TXT_Data[4]})
    label->setVisible(flanged);
  SetControlText(*TXT_Data[5], Fmt(line.tflan), flanged);
  if (asBuilt != nullptr)
    SetControlText(*TXT_Data[4], Fmt(asBuilt->Scant.tflan), flanged);
  else
    SetControlText(*TXT_Data[4], RenewalNoAsBuilt);
  LB_Gen[15]->setText(QString::fromStdString(MHyperShared::ProfileTypeName(line.Type)));
  // The plating: the strake that carries the stiffener, and the same strake
  // as built.
  const OccurrenceList* occurrences = Item(run.Occurrences, panel);
  const OccurrenceRecord* occurrence = occurrences ? Item(*occurrences, r.Occur) : nullptr;
  const int strake = occurrence ? occurrence->Strake : 0;
  const StrakeRecord* plating = Item(panelRecord->Strakes, strake);
  const StrakeRecord* asBuiltPlating = asBuiltPanel ? Item(asBuiltPanel->Strakes, strake) : nullptr;
  SetControlText(*TXT_Data[8], plating ? Fmt(plating->Th) : QString());
  SetControlText(*TXT_Data[9], asBuiltPlating ? Fmt(asBuiltPlating->Th) : RenewalNoAsBuilt);
}

void FM_Renewal::ShowTransverse(const KespRule::RuleRunResults& run, const SectionRecord& section, const BsdRecord& bsd, int t, int panel)
{
  using Outils::SetControlText;
  using ResultLabels::Fmt;
  const KespRule::PanelResultSet* results = Item(run.PanelResults, panel);
  const KespRule::TransResult* found = results ? Item(results->Transverses, t) : nullptr;
  const PanelRecord* panelRecord = Item(section.Panels, panel);
  const TransStiffRecord* stiffening = panelRecord ? Item(panelRecord->Trans, t) : nullptr;
  if (found == nullptr || stiffening == nullptr) {
    ClearValues();
    return;
  }
  const KespRule::TransResult r = *found;
  const ScantlingRecord line = stiffening->Scant[1];
  const std::int32_t runKind = run.Options.RunKind;
  const bool corroded = runKind == 2 || runKind == 3;
  if (corroded)
    ColourTransverse(r);
  const KespRule::TransSpanResult* span = Item(r.Spans, r.CurrentSpan);
  // The transverse step works out the criteria and the renewal: without it
  // (or without the renewal of a run on the as-built scantlings), or for a
  // stiffening the criteria could not take, they read N.C. with the cause.
  const std::string renewal = KespRule::LocalResultCause::TransverseRenewal(run, r);
  ShowWebAndFlangeRenewal(r.WebRenewal, r.FlangeRenewal, line, corroded, renewal);
  if (!corroded) {
    SetControlText(*TXT_Data[0], span ? Fmt(span->Corrosion) : QString());
    return;
  }

  // The span's actual modulus at its governing point, as the renewal
  // compared it; in a reassessment the transverse step works out the
  // moduli and the renewal together.
  const std::string& checked = renewal;
  const KespRule::TransSpanResult none;
  const KespRule::TransSpanResult& S = span ? *span : none;
  const std::size_t point = renewalPointOf(S.ModulusPosition);
  const float actual[] = {0.0f, S.NetModulusStart, S.NetModulusEnd, S.MaxModulus};
  ResultLabels::ShowFigure(TXT_Thick[0], Fmt(actual[point]), checked, (span != nullptr && point != 0) || !checked.empty());
  ResultLabels::ShowFigure(TXT_Thick[1], Fmt(S.RenewalModulus), renewal, span != nullptr || !renewal.empty());
  SetControlText(*TXT_Thick[2], Fmt(line.tweb));
  ResultLabels::ShowFigure(TXT_Thick[3], Fmt(r.WebRenewal.Thickness), renewal);
  SetControlText(*TXT_Thick[4], Fmt(line.tflan));
  ResultLabels::ShowFigure(TXT_Thick[5], Fmt(r.FlangeRenewal.Thickness), renewal);

  // The governing case and its pressures at its own governing point; a
  // point outside the three the entry holds shows no pressure.
  const KespRule::TransLoadResult* governing = Item(S.Entries, S.ModulusEntry);
  const bool present = governing != nullptr && checked.empty();
  const KespRule::TransLoadResult noEntry;
  const KespRule::TransLoadResult& c = present ? *governing : noEntry;
  const std::size_t k = renewalPointOf(c.ModulusPosition);
  ResultLabels::ShowFigure(TXT_Mod[1], Fmt(S.RequiredModulus), checked, present || !checked.empty());
  SetControlText(*TXT_Mod[5], PrintUtilities::FormatNumber(r.Spacing), present);
  SetControlText(*TXT_Mod[6], PrintUtilities::FormatNumber(S.Length), present);
  SetControlText(*TXT_Mod[3], k != 0 ? Fmt(c.Points[k][3]) : QString(), present);
  SetControlText(*TXT_Mod[4], k != 0 ? Fmt(c.Points[k][4]) : QString(), present);
  SetControlText(*TXT_Mod[7], CaseText(c.Kind, c.LoadCase, c.Variant), present);
  // The transverse criteria keep no hull girder stress.
  TXT_Mod[2]->clear();
  if (present)
    SetPressureLabels(c.Kind);

  ShowStiffenerData(true);
  SetControlText(*TXT_Data[11], QString::fromStdString(FiBSD2000::GetMaterialName(stiffening->Mater, bsd)));
  SetControlText(*TXT_Data[10], Fmt(panelRecord->Bending));
  SetControlText(*TXT_Data[7], Fmt(line.tweb));
  const bool flanged = MHyperShared::ProfileHasFlange(line.Type);
  for (QLabel* label : {LB_Gen[11], LB_Gen[18], TXT_Data[5], TXT_Data[4]})
    label->setVisible(flanged);
  SetControlText(*TXT_Data[5], Fmt(line.tflan), flanged);
  LB_Gen[15]->setText(QString::fromStdString(MHyperShared::ProfileTypeName(line.Type)));
  const bool full = run.Options.FullReassessment;
  const SectionRecord& reference = Kespul::state().Engine.Reference;
  const PanelRecord* asBuiltPanel = full ? Item(reference.Panels, panel) : nullptr;
  const TransStiffRecord* asBuilt = asBuiltPanel ? Item(asBuiltPanel->Trans, t) : nullptr;
  SetControlText(*TXT_Data[6], asBuilt ? Fmt(asBuilt->Scant[1].tweb) : RenewalNoAsBuilt);
  if (asBuilt != nullptr)
    SetControlText(*TXT_Data[4], Fmt(asBuilt->Scant[1].tflan), flanged);
  else
    SetControlText(*TXT_Data[4], RenewalNoAsBuilt);
  // The plating at the span's governing point, and the same strake as built.
  const int strake = span ? S.GrossStrake : 0;
  const StrakeRecord* plating = Item(panelRecord->Strakes, strake);
  const StrakeRecord* asBuiltPlating = asBuiltPanel ? Item(asBuiltPanel->Strakes, strake) : nullptr;
  SetControlText(*TXT_Data[8], plating ? Fmt(plating->Th) : QString());
  SetControlText(*TXT_Data[9], asBuiltPlating ? Fmt(asBuiltPlating->Th) : RenewalNoAsBuilt);
}

// The web and flange renewal by criterion; in a gross run also the actual
// and renewal thicknesses of the main grid, unmarked. A renewal the run did
// not compute (`cause`) reads N.C. with the cause.
void FM_Renewal::ShowWebAndFlangeRenewal(const PartRenewal& web, const PartRenewal& flange, const ScantlingRecord& line,
                                         bool corroded, const std::string& cause)
{
  using Outils::SetControlText;
  using ResultLabels::Fmt;
  using ResultLabels::ShowFigure;
  ShowFigure(TXT_Web[0], Fmt(web.ThicknessTerm), cause);
  ShowFigure(TXT_Flange[0], Fmt(flange.ThicknessTerm), cause);
  ShowFigure(TXT_Web[1], Fmt(web.SlendernessTerm), cause);
  ShowFigure(TXT_Flange[1], Fmt(flange.SlendernessTerm), cause);
  if (corroded)
    return;
  ClearMarks();
  SetControlText(*TXT_Thick[0], Fmt(line.tweb));
  ShowFigure(TXT_Thick[1], Fmt(web.Thickness), cause);
  SetControlText(*TXT_Thick[2], Fmt(line.tflan));
  ShowFigure(TXT_Thick[3], Fmt(flange.Thickness), cause);
}
