// The risk that the liquid of a tank resonates with the ship's roll, sway or
// pitch: the first-mode sloshing periods of each free surface against the
// ship's periods.

#include "CRuleKernel.h"

#include <algorithm>
#include <cmath>

namespace {
// The program's values of pi, 4 pi and g.
constexpr float SloshingPi = 3.141593f;
constexpr float SloshingFourPi = 12.566372f;
constexpr float SloshingGravity = 9.81f;

// T = sqrt(4 pi L / (g tanh(pi h / L))) over a free surface of extent L at
// the filling level h. Without a free surface, or without liquid above the
// bottom (tanh of 0 or less, where the formula would divide by zero), there
// is no period: 0.
float sloshingPeriod(float h, float extent)
{
  if (extent == 0.0f)
    return 0.0f;
  const float argument = SloshingPi * h / extent;
  const float t = static_cast<float>(std::tanh(argument));
  if (!(t > 0.0f))
    return 0.0f;
  return static_cast<float>(std::sqrt(SloshingFourPi * extent / (SloshingGravity * t)));
}

// a / b > tenths / 10 for b > 0, compared exactly: a float times a small
// integer is exact in double, so a ratio of exactly 0.7 is no risk whatever
// the rounding mode of the caller.
bool sloshingRatioAbove(float a, float b, int tenths)
{
  return 10.0 * a > static_cast<double>(tenths) * b;
}

bool sloshingRatioBelow(float a, float b, int tenths)
{
  return 10.0 * a < static_cast<double>(tenths) * b;
}

// h / extent > 0.1, with no ratio (0) without a free surface.
bool deepEnoughToSlosh(float h, float extent)
{
  return extent != 0.0f && (extent > 0.0f ? sloshingRatioAbove(h, extent, 1) : sloshingRatioBelow(h, extent, 1));
}
} // namespace

int CRuleKernel::ResonanceLoadingCondition(const CompartmentRecord& compartment)
{
  return compartment.MainDest == 1 ? 2 : 1;
}

void CRuleKernel::SloshingResonance(const CompartmentRecord& compartment, ResonanceEntry& entry, const ResonanceEvaluation& evaluation)
{
  const int n = SuiteList::upperBound(compartment.Levels);
  entry.Levels.assign(static_cast<std::size_t>(n) + 1, SloshingLevelResult{});
  const int condition = ResonanceLoadingCondition(compartment);
  const float pitchPeriod = evaluation.PitchPeriod[static_cast<std::size_t>(condition)];
  const float rollPeriod = evaluation.RollPeriod[static_cast<std::size_t>(condition)];
  for (int i = 1; i <= n; ++i)
  {
    const FillingLevelRecord& level = compartment.Levels[static_cast<std::size_t>(i)];
    SloshingLevelResult& result = entry.Levels[static_cast<std::size_t>(i)];
    result.Tx = sloshingPeriod(level.Level, level.FreeLength);
    result.Ty = sloshingPeriod(level.Level, level.FreeBreadth);
    // A zero period never gives a risk.
    if (result.Tx != 0.0f)
      result.PitchRisk = sloshingRatioAbove(result.Tx, pitchPeriod, 7) && deepEnoughToSlosh(level.Level, level.FreeLength);
    if (result.Ty != 0.0f)
    {
      const bool deep = deepEnoughToSlosh(level.Level, level.FreeBreadth);
      result.RollRisk = sloshingRatioAbove(result.Ty, rollPeriod, 7) && sloshingRatioBelow(result.Ty, rollPeriod, 13) && deep;
      result.SwayRisk = sloshingRatioAbove(result.Ty, evaluation.SwayPeriod, 7) && deep;
    }
  }
}

CRuleKernel::ResonanceEvaluation CRuleKernel::EvaluateResonance(const BsdRecord& bsd, const SectionRecord& section)
{
  BsdRecord ship = bsd;
  RuleParameters rp;
  ComputeRuleParameters(ship, rp);
  ShipMotions motions;
  ComputeShipMotions(ship, motions, rp);
  ResonanceEvaluation evaluation;
  for (std::size_t lc = 1; lc <= 2; ++lc)
  {
    evaluation.PitchPeriod[lc] = motions.PitchPeriod[lc];
    evaluation.RollPeriod[lc] = motions.RollPeriod[lc];
  }
  evaluation.SwayPeriod = motions.SwayPeriod;
  const int count = std::min<int>(section.NComp, SuiteList::upperBound(section.Compartments));
  for (int k = 1; k <= count; ++k)
  {
    const CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(k)];
    if (SuiteList::upperBound(compartment.Levels) == 0)
      continue;
    ResonanceEntry& entry = evaluation.Entries.emplace_back();
    entry.Compartment = static_cast<std::int16_t>(k);
    SloshingResonance(compartment, entry, evaluation);
  }
  return evaluation;
}
