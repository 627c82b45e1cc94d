#include "LocalResultCause.h"

#include "CBuckAll.h"
#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "CShear.h"
#include "Outils.h"

#include <algorithm>
#include <initializer_list>

namespace KespRule {
namespace {
// The first cause found, in the order the figure's inputs are computed.
std::string firstOf(std::initializer_list<std::string> causes)
{
  for (const std::string& cause : causes)
    if (!cause.empty())
      return cause;
  return {};
}

std::string positionCode(bool none)
{
  return none ? std::string(NoPositionCodeText) : std::string();
}

std::string localCriteria(const RuleRunResults& run)
{
  return run.Options.RunFlags[5] ? std::string() : std::string("the plating and longitudinals were not part of the run");
}

// The plating was checked and yet the figure is 0: no load case gave a
// thickness or modulus (no pressure acts there), or the rule gives no
// minimum. A 0 would read as a requirement met.
std::string nothingToMeet(const RuleRunResults& run, const char* text, bool none)
{
  return run.Options.RunFlags[5] && none ? std::string(text) : std::string();
}

// A run on the as-built scantlings renews only when asked; a survey
// section's run always does, inside the local criteria.
std::string renewalChosen(const RuleRunResults& run)
{
  if (run.Options.RunKind == 1 && !run.Options.RunFlags[8])
    return "the replacement thickness was not part of the run";
  return localCriteria(run);
}
} // namespace

std::string LocalResultCause::HullGirderCriterion(const RuleRunResults& run, bool shear)
{
  const bool noShearFlow = shear && !run.Options.GrossShearDone;
  return firstOf({CManagerGlo::HullGirderStressNotComputed(run), noShearFlow ? std::string("the shear flow could not be computed") : std::string()});
}

std::string LocalResultCause::YieldingCriterion(const RuleRunResults& run, int criterion)
{
  const RunOptions& options = run.Options;
  if (!options.RunFlags[3])
    return "the yielding check was not part of the run";
  std::string shear;
  if (criterion == 3 || criterion == 4) {
    if (!options.UseDesignShear)
      shear = "the design still water shear force was not taken into account, so no shear flow was computed";
    else if (!options.GrossShearDone)
      shear = "the shear flow could not be computed";
  }
  const std::string torque = criterion == 2 || criterion == 4 ? CShear::TorqueStressNotComputed(options) : std::string();
  return firstOf({CManagerGlo::HullGirderStressNotComputed(run), shear, torque});
}

std::string LocalResultCause::PlatingRequired(const RuleRunResults& run, bool noPositionCode)
{
  return firstOf({localCriteria(run), positionCode(noPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

namespace {
// The check marks a thickness for the loads that no plating reaches
// (CBuckAll::Impossible): the hull girder stress leaves the plating no
// strength for its pressure.
std::string noLoadThickness(float loadNet)
{
  return loadNet >= CBuckAll::Impossible ? std::string("the hull girder stress leaves the plating no strength for its pressure: no thickness carries it")
                                         : std::string();
}
} // namespace

std::string LocalResultCause::PlatingLoad(const RuleRunResults& run, const StrakeResult& strake)
{
  return firstOf({PlatingRequired(run, strake.NoPositionCode), nothingToMeet(run, NoPressureText, strake.GoverningEpp == 0),
                  noLoadThickness(strake.LoadNet)});
}

std::string LocalResultCause::PlatingLoad(const RuleRunResults& run, const StrakeResult& strake, const EppRecord& epp)
{
  return firstOf({PlatingRequired(run, strake.NoPositionCode), nothingToMeet(run, NoPressureOnPanelText, epp.GoverningCase == 0),
                  noLoadThickness(epp.LoadNet)});
}

std::string LocalResultCause::PlatingMinimum(const RuleRunResults& run, const StrakeResult& strake)
{
  if (const std::string cause = localCriteria(run); !cause.empty())
    return cause;
  if (strake.NoPositionCode)
    return NoPositionCodeText;
  if (!strake.GrabAllowance || run.Options.GrossGeometryDone)
    return {};
  std::string cause = "the grab allowance rests on the neutral axis of the gross section: ";
  cause += run.Options.RunFlags[1] ? CManagerGlo::GeometricPropertiesNotComputed(run.Global.GrossProperties)
                                   : std::string("the geometric properties were not part of the run");
  return cause;
}

std::string LocalResultCause::PlatingRequiredThickness(const RuleRunResults& run, const StrakeResult& strake)
{
  if (const std::string cause = firstOf({PlatingRequired(run, strake.NoPositionCode), PlatingMinimum(run, strake)}); !cause.empty())
    return cause;
  if (PlatingLoad(run, strake) == NoPressureText && PlatingRuleMinimum(run, strake) == NoRuleMinimumText)
    return "no pressure acts on its plate panels and the rule gives no minimum thickness for their position";
  return noLoadThickness(std::max(strake.RequiredNet, strake.LoadNet));
}

std::string LocalResultCause::PlatingRuleMinimum(const RuleRunResults& run, const StrakeResult& strake)
{
  return firstOf({PlatingMinimum(run, strake), nothingToMeet(run, NoRuleMinimumText, strake.MinimumNet == 0.0f && strake.MinimumRounded == 0.0f)});
}

std::string LocalResultCause::PlatingRuleMinimum(const RuleRunResults& run, const StrakeResult& strake, const EppRecord& epp)
{
  return firstOf({PlatingMinimum(run, strake), nothingToMeet(run, NoRuleMinimumText, epp.MinimumNet == 0.0f && epp.MinimumRounded == 0.0f)});
}

namespace {
// The buckling check marks plating of no critical stress with a ratio that
// is no figure (CBuckAll::ZeroCapacity), and a compression no thickness
// withstands with a thickness that is none (CBuckAll::Impossible).
std::string noCompressionStrength(const StrakeResult& strake)
{
  return strake.CompRatio >= CBuckAll::ZeroCapacity
             ? std::string("the critical buckling stress of the plating is 0: it buckles under any compression")
             : std::string();
}

std::string noCompressionThickness(const StrakeResult& strake)
{
  return strake.CompThickness >= CBuckAll::Impossible
             ? std::string("the compression reaches the yield stress of the plating: no thickness withstands its buckling")
             : std::string();
}

std::string noShearStrength(const StrakeResult& strake)
{
  return strake.ShearRatio >= CBuckAll::ZeroCapacity
             ? std::string("the critical shear buckling stress of the plating is 0: it buckles under any shear")
             : std::string();
}

std::string noShearThickness(const StrakeResult& strake)
{
  return strake.ShearThickness >= CBuckAll::Impossible
             ? std::string("the shear reaches the shear yield stress of the plating: no thickness withstands its buckling")
             : std::string();
}

// What every renewal thickness of a strake rests on.
std::string strakeRenewalBasis(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({renewalChosen(run), positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}
} // namespace

std::string LocalResultCause::PlatingCompression(const RuleRunResults& run, const StrakeResult& strake)
{
  return firstOf({localCriteria(run), positionCode(strake.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run),
                  noCompressionStrength(strake), noCompressionThickness(strake)});
}

std::string LocalResultCause::PlatingShear(const RuleRunResults& run, const StrakeResult& strake)
{
  return firstOf({localCriteria(run), positionCode(strake.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run),
                  CShear::NetShearNotComputed(run.Options), noShearStrength(strake), noShearThickness(strake)});
}

std::string LocalResultCause::StiffenerActualModulus(const RuleRunResults& run, const StiffResult& result)
{
  if (!run.Options.RunFlags[5] && !run.Options.RunFlags[7])
    return "the plating and longitudinals were not part of the run";
  return result.Status == 1 ? std::string("the stiffener could not be checked (the message list says why)") : std::string();
}

namespace {
// The load case a stiffener's figure was found in, for a cause: " in load
// case SEA-a1", or nothing when the case is not known.
std::string inCase(const std::vector<LoadCaseResult>& cases, int index)
{
  if (index < 1 || static_cast<std::size_t>(index) >= cases.size())
    return {};
  const LoadCaseResult& c = cases[static_cast<std::size_t>(index)];
  std::string label = Outils::Trim(c.Label);
  label += (label.empty() ? "" : "-") + CRuleKernel::LoadCaseName(c.Kind, c.Variant);
  return " in load case " + label;
}

// The checks mark a requirement no scantling meets, or a capacity of 0,
// with values that are no figures (CBuckAll::Impossible, ZeroCapacity):
// the figure is then not computed, for the cause the check met.
std::string noModulus(const StiffResult& result)
{
  // Exactly the mark: a large stiffener may ask a modulus above it.
  if (result.RequiredModulus != CBuckAll::Impossible)
    return {};
  return "the hull girder stress reaches the yield stress of the stiffener" + inCase(result.Cases, result.ModulusCase) +
         ": no modulus carries its pressure";
}

std::string noShearArea(const StiffResult& result)
{
  if (result.RequiredShearArea < CBuckAll::Impossible)
    return {};
  return "the stiffener's material has no yield stress" + inCase(result.Cases, result.ShearAreaCase);
}

std::string noBucklingStrength(const StiffResult& result)
{
  for (int lc = 1; lc <= 4; ++lc)
    if (result.BuckRatio[static_cast<std::size_t>(lc)] >= CBuckAll::ZeroCapacity)
      return "the critical buckling stress of the stiffener is 0 in load case " + CRuleKernel::LoadCaseName(lc, 0) +
             ": it buckles under any compression";
  return {};
}

std::string noUltimateCapacity(const StiffResult& result)
{
  if (result.UltRatio < CBuckAll::ZeroCapacity)
    return {};
  return "no ultimate capacity of the stiffener could be worked out" + inCase(result.UltCases, result.UltCase) +
         ": its net scantlings, span and pressure give the check no solution";
}
} // namespace

std::string LocalResultCause::StiffenerModulus(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run),
                  nothingToMeet(run, NoPressureOnStiffenerText, result.ModulusCase == 0 && result.RequiredModulus == 0.0f),
                  noModulus(result)});
}

std::string LocalResultCause::StiffenerShearArea(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({positionCode(result.NoPositionCode), nothingToMeet(run, NoPressureOnStiffenerText, result.ShearAreaCase == 0 && result.RequiredShearArea == 0.0f),
                  noShearArea(result)});
}

std::string LocalResultCause::StiffenerMinimumWeb(const StiffResult& result)
{
  return positionCode(result.NoPositionCode);
}

std::string LocalResultCause::StiffenerBuckling(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run), noBucklingStrength(result)});
}

std::string LocalResultCause::StiffenerUltimate(const RuleRunResults& run, const StiffResult& result)
{
  // Its load cases are those of the pressures on it: without any, a ratio
  // of 0 would read as a check passed.
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run),
                  nothingToMeet(run, result.ModulusCase == 0 ? NoPressureOnStiffenerText : "no load case checks its ultimate strength",
                             result.UltCase == 0 && result.UltRatio == 0.0f),
                  noUltimateCapacity(result)});
}

namespace {
// What every fatigue figure of a longitudinal rests on, then the detail's
// own stop when `computed` says the check did not reach the figure.
std::string fatigueFigure(const RuleRunResults& run, const StiffResult& result, bool computed)
{
  const bool stepStopped = run.Options.RunFlags[7] && !run.Options.FatigueDone;
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run),
                  stepStopped ? std::string(FatigueStepStoppedText) : std::string(),
                  result.FatigueChecked && !computed ? result.FatigueCause : std::string()});
}
} // namespace

std::string LocalResultCause::StiffenerFatigue(const RuleRunResults& run, const StiffResult& result)
{
  return fatigueFigure(run, result, result.FatigueComputed);
}

bool LocalResultCause::HasFatigueFigures(const RuleRunResults& run, const StiffResult& result)
{
  return run.Options.RunFlags[7] &&
         (result.FatigueEntryScantling >= 1 || result.FatigueEntryBallast >= 1 || !StiffenerFatigue(run, result).empty());
}

std::string LocalResultCause::StiffenerFatigueRatio(const RuleRunResults& run, const StiffResult& result)
{
  return fatigueFigure(run, result, result.FatigueRatioComputed);
}

std::string LocalResultCause::StiffenerFatigueLife(const RuleRunResults& run, const StiffResult& result)
{
  return fatigueFigure(run, result, result.FatigueLifeComputed);
}

std::string LocalResultCause::StrakeRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({strakeRenewalBasis(run, result), noCompressionThickness(result), noShearThickness(result)});
}

std::string LocalResultCause::StrakeCompressionRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({strakeRenewalBasis(run, result), noCompressionThickness(result)});
}

std::string LocalResultCause::StrakeMinimumRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({strakeRenewalBasis(run, result), nothingToMeet(run, NoRuleMinimumText, result.MinimumNet == 0.0f && result.MinimumRounded == 0.0f && result.RenewalMinimum == 0.0f)});
}

std::string LocalResultCause::StrakeYieldingRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({strakeRenewalBasis(run, result), nothingToMeet(run, NoPressureText, result.GoverningEpp == 0)});
}

std::string LocalResultCause::StrakeShearRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({strakeRenewalBasis(run, result), CShear::NetShearNotComputed(run.Options), noShearThickness(result)});
}

std::string LocalResultCause::ScantlingRenewal(const RuleRunResults& run, bool noPositionCode)
{
  return firstOf({renewalChosen(run), positionCode(noPositionCode)});
}

std::string LocalResultCause::StiffenerRenewal(const RuleRunResults& run, const StiffResult& result)
{
  // The rule's renewal coefficient of a stiffener's modulus is that of a
  // survey: a calculation on the as-built scantlings forms none.
  const std::string asBuilt =
      run.Options.RunKind == 1 ? std::string("the renewal modulus is formed only in a reassessment of a surveyed section") : std::string();
  return firstOf({renewalChosen(run), asBuilt, positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

std::string LocalResultCause::TransverseRenewal(const RuleRunResults& run, const TransResult& result)
{
  // A run on the as-built scantlings renews them in its replacement step,
  // a survey section's run in its transverse step.
  if (run.Options.RunKind == 1) {
    if (!run.Options.RunFlags[8])
      return "the replacement thickness was not part of the run";
  } else if (!run.Options.RunFlags[6]) {
    return "the transverse stiffeners were not part of the run";
  }
  return TransverseStiffener(result);
}

std::string LocalResultCause::TransverseStiffener(const TransResult& result)
{
  if (result.Skip == 0)
    return {};
  // Every place that gives up on a stiffener says why; a cause left empty
  // must still never read as a ratio met.
  return result.SkipCause.empty() ? std::string("the transverse criteria could not check it") : result.SkipCause;
}
} // namespace KespRule
