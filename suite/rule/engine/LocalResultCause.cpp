#include "LocalResultCause.h"

#include "CManagerGlo.h"
#include "CShear.h"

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

// The plating was checked and yet no load case gave a thickness: no
// pressure acts there. A 0 would read as a requirement met.
std::string noPressure(const RuleRunResults& run, const char* text, bool none)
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

std::string LocalResultCause::PlatingRequired(const RuleRunResults& run, bool noPositionCode)
{
  return firstOf({localCriteria(run), positionCode(noPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

std::string LocalResultCause::PlatingLoad(const RuleRunResults& run, const StrakeResult& strake)
{
  return firstOf({PlatingRequired(run, strake.NoPositionCode), noPressure(run, NoPressureText, strake.GoverningEpp == 0)});
}

std::string LocalResultCause::PlatingLoad(const RuleRunResults& run, const StrakeResult& strake, const EppRecord& epp)
{
  return firstOf({PlatingRequired(run, strake.NoPositionCode), noPressure(run, NoPressureOnPanelText, epp.GoverningCase == 0)});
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

std::string LocalResultCause::PlatingCompression(const RuleRunResults& run, bool noPositionCode)
{
  return firstOf({localCriteria(run), positionCode(noPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

std::string LocalResultCause::PlatingShear(const RuleRunResults& run, bool noPositionCode)
{
  return firstOf({localCriteria(run), positionCode(noPositionCode), CManagerGlo::HullGirderStressNotComputed(run),
                  CShear::NetShearNotComputed(run.Options)});
}

std::string LocalResultCause::StiffenerModulus(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

std::string LocalResultCause::StiffenerShearArea(const StiffResult& result)
{
  return positionCode(result.NoPositionCode);
}

std::string LocalResultCause::StiffenerBuckling(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

std::string LocalResultCause::StiffenerUltimate(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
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
  return firstOf({renewalChosen(run), positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
}

std::string LocalResultCause::StrakeYieldingRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({StrakeRenewal(run, result), noPressure(run, NoPressureText, result.GoverningEpp == 0)});
}

std::string LocalResultCause::StrakeShearRenewal(const RuleRunResults& run, const StrakeResult& result)
{
  return firstOf({StrakeRenewal(run, result), CShear::NetShearNotComputed(run.Options)});
}

std::string LocalResultCause::ScantlingRenewal(const RuleRunResults& run, bool noPositionCode)
{
  return firstOf({renewalChosen(run), positionCode(noPositionCode)});
}

std::string LocalResultCause::StiffenerRenewal(const RuleRunResults& run, const StiffResult& result)
{
  return firstOf({renewalChosen(run), positionCode(result.NoPositionCode), CManagerGlo::HullGirderStressNotComputed(run)});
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
