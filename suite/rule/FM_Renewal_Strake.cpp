// The strake view of the renewal window: the thickness renewal of a gross
// run, or the gauged strake against its renewal with the stresses and the
// governing yielding case of a reassessment.
#include "FM_Renewal.h"

#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "LocalResultCause.h"
#include "CManagerGlo.h"
#include "MCompute.h"
#include "NearestRounding.h"
#include "OutilsForms.h"
#include "ResultLabels.h"
#include "RuleRunRecord.h"
#include "Vbrt.h"

#include <QComboBox>
#include <QLabel>

namespace {
// A ratio above 1 marks its value; equal, smaller or not a number does not.
bool renewalStrakeExceeds(float ratio)
{
  return ratio > 1.0f;
}

// The stress of the list's item (Sig Nor, Tau Nor, Sig Comb, Tau Comb) as
// the hull girder criteria number them: 1 normal, 2 normal with torsion, 3
// shear, 4 shear with torsion.
int renewalCriterionOf(int stressItem)
{
  switch (stressItem) {
  case 1: return 3;
  case 2: return 2;
  case 3: return 4;
  default: return 1;
  }
}
} // namespace

QString FM_Renewal::CaseText(const std::string& label, int kind, int variant)
{
  std::string text = label;
  text.erase(text.find_last_not_of(' ') + 1);
  text += ' ';
  text += CRuleKernel::LoadCaseName(kind, variant);
  text += ' ';
  return QString::fromStdString(text);
}

int FM_Renewal::stressIndex() const
{
  return CB_Stress->currentIndex();
}

void FM_Renewal::ColourStrake(const KespRule::StrakeResult& result)
{
  Outils::SetRedIf(*TXT_Thick[1], renewalStrakeExceeds(result.RequiredRatio));
  Outils::SetRedIf(*TXT_ThickDet[1], renewalStrakeExceeds(result.MinimumRatio));
  Outils::SetRedIf(*TXT_ThickDet[3], renewalStrakeExceeds(result.LoadRatio));
  Outils::SetRedIf(*TXT_ThickDet[5], renewalStrakeExceeds(result.CompRatio));
  Outils::SetRedIf(*TXT_ThickDet[7], renewalStrakeExceeds(result.ShearRatio));
  const auto exceeds = [&result](int criterion) { return renewalStrakeExceeds(result.HullGirderCriteria[static_cast<std::size_t>(criterion)].Ratio); };
  const int item = stressIndex();
  const bool red = (item == 0 && exceeds(1)) || (item == 1 && myShearOn && exceeds(3)) ||
                   (myTorqueOn && ((item == 2 && exceeds(2)) || (item == 3 && myShearOn && exceeds(4))));
  Outils::SetRedIf(*TXT_Thick[3], red);
}

void FM_Renewal::ShowStrake(const BsdRecord& bsd, const SectionRecord& section, const KespRule::RuleRunResults& run,
                            const KespRule::StrakeResult& result, const StrakeRecord& strake, int panel, int strakeIndex)
{
  using Outils::SetControlText;
  using ResultLabels::Fmt;
  const std::int32_t runKind = run.Options.RunKind;
  // What each figure rests on and the run did not compute.
  using namespace KespRule::LocalResultCause;
  const std::string load = PlatingLoad(run, result);
  const std::string compression = PlatingCompression(run, result);
  const std::string shear = PlatingShear(run, result);
  const std::string renewal = StrakeRenewal(run, result);
  const std::string yieldingRenewal = StrakeYieldingRenewal(run, result);
  const std::string shearRenewal = StrakeShearRenewal(run, result);
  const std::string compressionRenewal = StrakeCompressionRenewal(run, result);
  // No minimum where the rule gives the plating none, nor its renewal.
  const std::string ruleMinimum = PlatingRuleMinimum(run, result);
  const std::string minimumRenewal = StrakeMinimumRenewal(run, result);
  const std::string* detailCauses[] = {&ruleMinimum, &minimumRenewal, &load, &yieldingRenewal, &compression, &compressionRenewal, &shear, &shearRenewal};
  // The web and flange cells are the stiffener views': a strake has none.
  for (QLabel* cell : {TXT_Web[0], TXT_Web[1], TXT_Flange[0], TXT_Flange[1]})
    ResultLabels::ShowFigure(cell, QString(), std::string(), false);
  if (runKind == 1) {
    // A gross run marks nothing, also where a reassessment marked before.
    ClearMarks();
    SetControlText(*TXT_Thick[1], Fmt(strake.Th));
    ResultLabels::ShowFigure(TXT_Thick[3], Fmt(result.RenewalNet), renewal);
    const float details[] = {result.MinimumNet, result.RenewalMinimum, result.LoadNet,        result.RenewalYielding,
                             result.CompThickness, result.RenewalCompression, result.ShearThickness, result.RenewalShear};
    for (int i = 0; i < 8; ++i)
      ResultLabels::ShowFigure(TXT_ThickDet[static_cast<std::size_t>(i)], Fmt(details[i]), *detailCauses[i]);
    SetControlText(*TXT_Data[0], Fmt(result.CorrosionAddition));
    // The net thickness the plate panels worked out, when they did.
    const std::vector<float>* net = static_cast<std::size_t>(panel) < run.Net.size() ? &run.Net[static_cast<std::size_t>(panel)].Strakes : nullptr;
    const float* thickness = net ? Item(*net, strakeIndex) : nullptr;
    SetControlText(*TXT_Data[1], thickness ? Fmt(*thickness) : QString());
    return;
  }
  if (runKind != 2 && runKind != 3)
    return;

  ColourStrake(result);
  SetControlText(*TXT_Thick[0], Fmt(strake.Th));
  // The governing yielding case: a plate panel of the strake and a load
  // case of it, each within its list.
  const KespRule::EppRecord* epp = Item(result.Epps, result.GoverningEpp);
  const KespRule::LoadCaseResult* governing = load.empty() && epp ? Item(epp->Cases, epp->GoverningCase) : nullptr;

  // The stress of the list and its allowable, or why the run did not
  // compute them (no yielding check, no hull girder stress, no design shear
  // force, no torsion results).
  const int criterion = renewalCriterionOf(stressIndex());
  const KespRule::CriterionValues& stress = result.HullGirderCriteria[static_cast<std::size_t>(criterion)];
  const std::string noStress = YieldingCriterion(run, criterion);
  ResultLabels::ShowFigure(TXT_Thick[2], Fmt(stress.Stress), noStress);
  ResultLabels::ShowFigure(TXT_Thick[3], Fmt(stress.Allowable), noStress);

  const float renewals[] = {result.RenewalMinimum, result.RenewalYielding, result.RenewalCompression, result.RenewalShear};
  for (int r = 0; r < 4; ++r) {
    SetControlText(*TXT_ThickDet[static_cast<std::size_t>(2 * r)], Fmt(strake.Th));
    ResultLabels::ShowFigure(TXT_ThickDet[static_cast<std::size_t>(2 * r + 1)], Fmt(renewals[r]), *detailCauses[2 * r + 1]);
  }
  SetControlText(*TXT_ThickDet[9], governing ? QString::fromStdString(CRuleKernel::LoadCaseName(governing->Kind, governing->Variant)) : QString());
  SetControlText(*TXT_ThickDet[10], QString::fromStdString(CRuleKernel::LoadCaseName(result.CompCase, 0)), compression.empty());
  SetControlText(*TXT_ThickDet[11], QString::fromStdString(CRuleKernel::LoadCaseName(result.ShearCase, 0)), shear.empty());
  ResultLabels::ShowFigure(TXT_Thick[1], Fmt(result.RenewalNet), renewal);

  // The governing yielding case, shown only when there is one.
  ResultLabels::ShowFigure(TXT_Yield[0], Fmt(result.LoadNet), load, governing != nullptr || !load.empty());
  if (governing == nullptr) {
    for (int i = 1; i <= 5; ++i)
      TXT_Yield[static_cast<std::size_t>(i)]->clear();
  } else {
    SetPressureLabels(governing->Label);
    SetControlText(*TXT_Yield[1], CaseText(governing->Label, governing->Kind, governing->Variant));
    SetControlText(*TXT_Yield[4], Fmt(governing->SigmaX1));
    SetControlText(*TXT_Yield[2], Fmt(governing->Tau1));
    SetControlText(*TXT_Yield[3], Fmt(governing->Ps));
    SetControlText(*TXT_Yield[5], Fmt(governing->Pw));
  }

  ShowStiffenerData(false);
  const PanelRecord* record = Item(section.Panels, panel);
  {
    const NearestRounding nearest;
    SetControlText(*TXT_Data[10], record ? QString::fromStdString(Vbrt::generalNumber(record->Bending)) : QString());
  }
  SetControlText(*TXT_Data[11], QString::fromStdString(FiBSD2000::GetMaterialName(
                                    MCompute::GetStrakeMaterial(section, static_cast<std::int16_t>(panel), static_cast<std::int16_t>(strakeIndex)), bsd)));
}
