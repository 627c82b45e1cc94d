// What the stiffener results window shows of a stiffener result: the main
// grid with its red marks, the governing load case of the current tab, the
// stiffener's data. Every index read from the run's records (a governing
// case, a buckling kind, a group, a stiffener, a strake) is checked: an
// index outside its list leaves the cells it would fill empty.
#include "FM_Stiff.h"

#include "CRuleKernel.h"
#include "CShear.h"
#include "FiBSD2000.h"
#include "KespulState.h"
#include "LocalResultCause.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"
#include "ResultLabels.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {
using ResultLabels::Fmt;

// Fatigue lives below these many years are marked.
constexpr float StiffFatigueLifeMerchant = 20.0f;
constexpr float StiffFatigueLifeMilitary = 30.0f;

const KespRule::LoadCaseResult* stiffCase(const std::vector<KespRule::LoadCaseResult>& cases, int i)
{
  return i >= 1 && i < static_cast<int>(cases.size()) ? &cases[static_cast<std::size_t>(i)] : nullptr;
}

bool stiffBuckKindValid(int k)
{
  return k >= 1 && k <= 4;
}

// "Wheel a1 ": the origin of the governing case and its name.
QString stiffCaseText(const KespRule::LoadCaseResult& c)
{
  QString origin = QString::fromStdString(c.Label);
  while (!origin.isEmpty() && origin.back() == QLatin1Char(' '))
    origin.chop(1);
  return origin + QLatin1Char(' ') + QString::fromStdString(CRuleKernel::LoadCaseName(c.Kind, c.Variant)) + QLatin1Char(' ');
}

QString stiffLength(float value)
{
  return PrintUtilities::FormatNumber(value);
}

void stiffShow(QLabel* cell, const QString& text, bool show = true)
{
  Outils::SetControlText(*cell, text, show);
}

// A value the run did not compute: "N.C.", and why when the cell is
// pointed at.
void stiffNotComputed(QLabel* cell, const QString& why, bool show = true)
{
  stiffShow(cell, QStringLiteral("N.C."), show);
  cell->setToolTip(QStringLiteral("Not computed: ") + why);
}

float stiffFatigueLimit()
{
  return Kespul::state().MilitaryMode ? StiffFatigueLifeMilitary : StiffFatigueLifeMerchant;
}
} // namespace

void FM_Stiff::ShowStiffenerResults(const Current& shown)
{
  const NearestRounding nearest;
  const KespRule::StiffResult& S = *shown.result;
  ClearValues();
  ColourValues(S);
  const Causes causes = causesOf(S);
  const KespRule::LoadCaseResult* modulusCase = stiffCase(S.Cases, S.ModulusCase);
  const KespRule::LoadCaseResult* shearCase = stiffCase(S.Cases, S.ShearAreaCase);
  const KespRule::LoadCaseResult* ultCase = stiffCase(S.UltCases, S.UltCase);
  const int k = S.BuckCase;
  const bool buckOn = stiffBuckKindValid(k);
  const bool isStiff = S.Kind == 1;
  const bool fatOn = KespRule::LocalResultCause::HasFatigueFigures(Kespul::state().Engine.Run, S);

  if (PlatingOn) {
    stiffShow(TXT_Gen[0], Fmt(S.Modulus1));
    // The rule's gross modulus is the required one plus the corrosion.
    ResultLabels::ShowFigure(TXT_Gen[1], Fmt(S.ProfileLimit), causes.modulus);
  }
  // Without the hull girder stresses the hull girder criteria are not
  // computed: a stress of 0 would pass them.
  const bool stressKnown = NoStress.isEmpty();
  if (YieldingOn) {
    const bool combined = CB_Stress->currentIndex() == 1;
    const KespRule::CriterionValues& criterion = S.HullGirderCriteria[combined ? 2 : 1];
    const bool show = isStiff && (!combined || TorqueOn) && stressKnown;
    stiffShow(TXT_Gen[15], Fmt(criterion.Stress), show);
    stiffShow(TXT_Gen[16], Fmt(criterion.Allowable), show);
    if (!stressKnown)
      stiffNotComputed(TXT_Gen[17], NoStress, isStiff);
    else
      ResultLabels::ShowFigure(TXT_Gen[17], QString(), KespRule::CShear::TorqueStressNotComputed(Kespul::state().Engine.Run.Options),
                               combined && !TorqueOn && isStiff);
  }
  if (PlatingOn) {
    switch (CB_ModShear->currentIndex()) {
    case 0:
      stiffShow(TXT_Gen[3], Fmt(S.Modulus));
      ResultLabels::ShowFigure(TXT_Gen[4], Fmt(S.RequiredModulus), causes.modulus);
      if (modulusCase != nullptr && causes.modulus.empty())
        stiffShow(TXT_Gen[5], QString::fromStdString(CRuleKernel::LoadCaseName(modulusCase->Kind, modulusCase->Variant)), LongShip);
      break;
    case 1:
      stiffShow(TXT_Gen[3], Fmt(S.ShearArea));
      ResultLabels::ShowFigure(TXT_Gen[4], Fmt(S.RequiredShearArea), causes.shearArea);
      if (shearCase != nullptr && causes.shearArea.empty())
        stiffShow(TXT_Gen[5], QString::fromStdString(CRuleKernel::LoadCaseName(shearCase->Kind, shearCase->Variant)), LongShip);
      break;
    case 2:
      stiffShow(TXT_Gen[3], Fmt(shown.netWeb), !shown.corrugation && shown.netKnown);
      ResultLabels::ShowFigure(TXT_Gen[4], Fmt(S.MinimumWeb), causes.minimumWeb);
      stiffShow(TXT_Gen[5], QStringLiteral(" "));
      break;
    default:
      break;
    }
    if (!causes.buckling.empty()) {
      ResultLabels::ShowFigure(TXT_Gen[6], QString(), causes.buckling, BucklingOn);
      ResultLabels::ShowFigure(TXT_Gen[7], QString(), causes.buckling, BucklingOn);
    } else if (buckOn) {
      const std::vector<float> applied(S.BuckApplied.begin(), S.BuckApplied.end());
      const std::vector<float> critical(S.BuckCritical.begin(), S.BuckCritical.end());
      Outils::SetControlFromArray(*TXT_Gen[6], applied, k, "#0.00");
      Outils::SetControlFromArray(*TXT_Gen[7], critical, k, "#0.00");
      const QString name = S.BuckMark ? QStringLiteral("MIN") : QString::fromStdString(CRuleKernel::LoadCaseName(k, 0));
      stiffShow(TXT_Gen[8], name, LongShip);
    }
    ResultLabels::ShowFigure(TXT_Gen[9], Fmt(S.UltStress), causes.ultimate, UltimateOn);
    ResultLabels::ShowFigure(TXT_Gen[10], Fmt(S.UltCapacity), causes.ultimate, UltimateOn);
    if (ultCase != nullptr && causes.ultimate.empty())
      stiffShow(TXT_Gen[11], QString::fromStdString(CRuleKernel::LoadCaseName(ultCase->Kind, ultCase->Variant)), UltimateOn && LongShip);
  }
  if (FatigueOn) {
    // The actual modulus and the life asked are no results of the run:
    // beside a fatigue not computed they stay empty, as they do beside a
    // detail the fatigue does not apply to.
    // A detail whose check stopped short has no governing entry, and
    // reads N.C. with the cause all the same.
    const bool life = CB_Fat->currentIndex() == 1;
    const std::string& cause = life ? causes.fatigueLife : causes.fatigue;
    const bool show = fatOn;
    const bool beside = fatOn && cause.empty();
    if (!life) {
      stiffShow(TXT_Gen[13], Fmt(S.Modulus), beside);
      ResultLabels::ShowFigure(TXT_Gen[14], Fmt(S.FatigueModulus), cause, show);
    } else {
      ResultLabels::ShowFigure(TXT_Gen[13], ResultLabels::Formatted(S.FatigueLife, "0"), cause, show);
      stiffShow(TXT_Gen[14], ResultLabels::Formatted(stiffFatigueLimit(), "0"), beside);
    }
  }
  // A mark on a cell that shows nothing or a figure not computed (a value
  // not computed, a stress without the torsion results) would read as a
  // failed check.
  for (int i : {4, 7, 10, 13, 14, 16}) {
    QLabel& cell = *TXT_Gen[static_cast<std::size_t>(i)];
    if (cell.text().isEmpty() || cell.text() == QLatin1String(ResultLabels::NotComputedText))
      Outils::SetRedIf(cell, false);
  }
  ShowTabValues(shown);
}

FM_Stiff::Causes FM_Stiff::causesOf(const KespRule::StiffResult& S) const
{
  using namespace KespRule::LocalResultCause;
  const KespRule::RuleRunResults& run = Kespul::state().Engine.Run;
  return {StiffenerModulus(run, S),  StiffenerShearArea(run, S), StiffenerMinimumWeb(S),         StiffenerBuckling(run, S),
          StiffenerUltimate(run, S), StiffenerFatigue(run, S),   StiffenerFatigueLife(run, S)};
}

void FM_Stiff::ShowTabValues(const Current& shown)
{
  const NearestRounding nearest;
  const KespRule::StiffResult& S = *shown.result;
  const Causes causes = causesOf(S);
  const KespRule::LoadCaseResult* modulusCase = stiffCase(S.Cases, S.ModulusCase);
  // The pressure labels of the Modulus and Shear A. tabs both follow the
  // modulus case's origin.
  if (modulusCase != nullptr)
    SetPressureLabels(modulusCase->Label);
  const auto spacingAndSpan = [&S](QLabel* spacing, QLabel* span) {
    stiffShow(spacing, stiffLength(S.Spacing));
    stiffShow(span, stiffLength(S.Span));
  };
  switch (TAB_Stiff->currentIndex()) {
  case TabModulus:
    // Without what the modulus rests on no case governs it.
    // The spacing and span stand beside a requirement not computed only
    // where the stiffener has load cases to compute it from.
    if (!causes.modulus.empty()) {
      ResultLabels::ShowFigure(TXT_Mod[1], QString(), causes.modulus);
      if (S.CaseCount > 0)
        spacingAndSpan(TXT_Mod[5], TXT_Mod[6]);
    } else if (modulusCase != nullptr) {
      stiffShow(TXT_Mod[1], Fmt(S.RequiredModulus));
      spacingAndSpan(TXT_Mod[5], TXT_Mod[6]);
      stiffShow(TXT_Mod[2], Fmt(modulusCase->SigmaX1));
      stiffShow(TXT_Mod[3], Fmt(modulusCase->Ps));
      stiffShow(TXT_Mod[4], Fmt(modulusCase->Pw));
      stiffShow(TXT_Mod[7], stiffCaseText(*modulusCase));
    }
    break;
  case TabShear:
    if (!causes.shearArea.empty()) {
      ResultLabels::ShowFigure(TXT_Shear[2], QString(), causes.shearArea);
      spacingAndSpan(TXT_Shear[5], TXT_Shear[6]);
    } else if (const KespRule::LoadCaseResult* c = stiffCase(S.Cases, S.ShearAreaCase)) {
      stiffShow(TXT_Shear[2], Fmt(S.RequiredShearArea));
      spacingAndSpan(TXT_Shear[5], TXT_Shear[6]);
      stiffShow(TXT_Shear[3], Fmt(c->Ps));
      stiffShow(TXT_Shear[4], Fmt(c->Pw));
      stiffShow(TXT_Shear[7], stiffCaseText(*c));
    }
    break;
  case TabUltimate:
    if (!UltimateOn)
      break;
    if (!causes.ultimate.empty()) {
      ResultLabels::ShowFigure(TXT_Ult[0], QString(), causes.ultimate);
      if (S.UltCount > 0)
        spacingAndSpan(TXT_Ult[3], TXT_Ult[6]);
    } else if (const KespRule::LoadCaseResult* c = stiffCase(S.UltCases, S.UltCase)) {
      stiffShow(TXT_Ult[0], Fmt(S.UltCapacity));
      spacingAndSpan(TXT_Ult[3], TXT_Ult[6]);
      stiffShow(TXT_Ult[1], Fmt(c->Ps));
      stiffShow(TXT_Ult[5], Fmt(c->Pw));
      stiffShow(TXT_Ult[2], Fmt(c->SigmaX1));
      stiffShow(TXT_Ult[4], stiffCaseText(*c));
    }
    break;
  case TabData:
    ShowDataTab(shown);
    break;
  default:
    break;
  }
}

void FM_Stiff::ShowDataTab(const Current& shown)
{
  const Kespul::State& state = Kespul::state();
  const SectionRecord& section = state.Section;
  const KespRule::RuleRunResults& run = state.Engine.Run;
  const StiffenerRecord* R = shown.record;
  LB_Gen[15]->clear();
  if (shown.panel < 1 || shown.panel >= static_cast<int>(section.Panels.size()))
    return;
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(shown.panel)];
  if (R != nullptr) {
    const int material = shown.corrugation ? R->Mater : MCompute::GetStiffMaterial(section, shown.panel, shown.group, shown.n);
    stiffShow(TXT_Data[1], QString::fromStdString(FiBSD2000::GetMaterialName(material, state.Bsd)));
    // -1: the panel's own bending efficiency.
    Outils::SetControlText(*TXT_Data[0], R->Beff == -1 ? QVariant(panel.Bending) : QVariant(static_cast<int>(R->Beff)));
    stiffShow(TXT_Data[7], Fmt(R->Scant.tweb));
    stiffShow(TXT_Data[6], Fmt(shown.netWeb), shown.netKnown);
    const std::int32_t type = R->Scant.Type;
    const bool flangeOn = MHyperShared::ProfileHasFlange(type);
    for (QLabel* control : {LB_Gen[11], LB_Gen[18], TXT_Data[5], TXT_Data[4]})
      control->setVisible(flangeOn);
    stiffShow(TXT_Data[4], Fmt(shown.netFlange), flangeOn && shown.netKnown);
    stiffShow(TXT_Data[5], Fmt(R->Scant.tflan), flangeOn);
    LB_Gen[15]->setText(QString::fromStdString(MHyperShared::ProfileTypeName(type)));
  }
  // The attached plating: the strake that holds the stiffener's occurrence.
  if (shown.occurrence != nullptr) {
    const int k = shown.occurrence->Strake;
    if (k >= 1 && k < static_cast<int>(panel.Strakes.size()))
      stiffShow(TXT_Data[3], Fmt(panel.Strakes[static_cast<std::size_t>(k)].Th));
    if (shown.panel < static_cast<int>(run.Net.size())) {
      const std::vector<float>& net = run.Net[static_cast<std::size_t>(shown.panel)].Strakes;
      if (k >= 1 && k < static_cast<int>(net.size()))
        stiffShow(TXT_Data[2], Fmt(net[static_cast<std::size_t>(k)]));
    }
  }
}

void FM_Stiff::ColourValues(const KespRule::StiffResult& S)
{
  const int item = CB_ModShear->currentIndex();
  // The modulus compares required and actual directly: in a corroded run
  // the stored modulus ratio is the renewal ratio.
  Outils::SetRedIf(*TXT_Gen[4], (item == 0 && S.RequiredModulus - S.Modulus > 0.0f) || (item == 1 && S.ShearAreaRatio > 1.0f) ||
                                    (item == 2 && S.MinimumWebRatio > 1.0f));
  const int k = S.BuckCase;
  Outils::SetRedIf(*TXT_Gen[7], stiffBuckKindValid(k) && S.BuckRatio[static_cast<std::size_t>(k)] > 1.0f);
  Outils::SetRedIf(*TXT_Gen[10], NoStress.isEmpty() && S.UltRatio > 1.0f);
  const bool life = CB_Fat->currentIndex() == 1;
  Outils::SetRedIf(*TXT_Gen[14], (!life && S.FatigueRatio > 1.0f) || (life && S.FatigueLife < stiffFatigueLimit()));
  const bool combined = CB_Stress->currentIndex() == 1;
  Outils::SetRedIf(*TXT_Gen[16], S.HullGirderCriteria[combined ? 2 : 1].Ratio > 1.0f);
}

void FM_Stiff::SetPressureLabels(const std::string& text)
{
  std::array<QLabel*, 3> labels{};
  switch (TAB_Stiff->currentIndex()) {
  case TabModulus:
    labels = {LB_Mod[3], LB_Mod[4], LB_Mod[11]};
    break;
  case TabShear:
    labels = {LB_Shear[3], LB_Shear[4], LB_Shear[11]};
    break;
  default:
    return;
  }
  const bool wheel = QString::fromStdString(text).trimmed() == QLatin1String("Wheel");
  labels[0]->setText(wheel ? QStringLiteral("Fs") : QStringLiteral("ps"));
  labels[1]->setText(wheel ? QStringLiteral("Fwz") : QStringLiteral("pw"));
  labels[2]->setText(wheel ? QStringLiteral("(KN)") : QString::fromUtf8("(KN/m²)"));
}

void FM_Stiff::ClearValues()
{
  // Emptied cells carry no red mark either.
  const auto clear = [](auto& cells) {
    for (QLabel* cell : cells)
      if (cell != nullptr) {
        cell->clear();
        cell->setToolTip(QString());
        Outils::SetRedIf(*cell, false);
      }
  };
  clear(TXT_Gen);
  clear(TXT_Mod);
  clear(TXT_Shear);
  clear(TXT_Ult);
  clear(TXT_Data);
}
