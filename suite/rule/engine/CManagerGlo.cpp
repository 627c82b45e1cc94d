#include "CManagerGlo.h"

#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "CStresses.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "TextException.h"
#include "NearestRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace KespRule::CManagerGlo {
// KespRule::HullGirderCheck names the record: inside this namespace the
// plain name is the step that fills it.
namespace {
// A ratio whose divisor is zero is 0: the section or reference has no
// modulus (or inertia) there, and no value of its own is foreseen for it.
float ratio(double required, double actual)
{
  return actual == 0.0 ? 0.0f : static_cast<float>(required / actual);
}

float yieldOf(const BsdRecord& bsd, int material)
{
  require(material >= 1 && material <= 6, "A material number must lie between 1 and 6.");
  return bsd.MatProps[static_cast<std::size_t>(material)][1];
}

double kOf(const BsdRecord& bsd, int material)
{
  return CRuleKernel::MaterialFactor(yieldOf(bsd, material));
}

void computeRatios(KespRule::HullGirderCheck& c, const HullGirderResults& gross)
{
  c.RatioDeck = ratio(c.ReqModulusDeck, gross.ModulusDeck);
  c.RatioBottom = ratio(c.ReqModulusBottom, gross.ModulusBottom);
  c.RatioTop = c.ThirdFibre ? ratio(c.ReqModulusTop, gross.ModulusTop) : 0.0f;
  c.RatioInertia = ratio(c.ReqInertia, gross.InertiaY);
}

float largest(const OneBased<float, 3>& group, bool withMinimum)
{
  return withMinimum ? std::max({group[1], group[2], group[3]}) : std::max(group[1], group[2]);
}
} // namespace

std::array<float, 9> ModulusGroup(const HullGirderResults& p)
{
  return {p.ModulusDeck, p.DeckHeight, p.ModulusBottom, p.BottomHeight, p.ModulusTop, p.TopHeight, p.TopDistance, p.TopPointY, p.TopPointZ};
}

void ComputeRequirements(const BsdRecord& bsd, const SectionRecord& section, GlobalResults& global, const RunOptions& /*options*/)
{
  KespRule::HullGirderCheck& c = global.Check;
  const HullGirderResults& gross = global.GrossProperties;
  const ::HullGirderResults& loads = global.Loads;
  const double L = bsd.Sd[1];
  const double CB = bsd.Sd[9];
  const double Mh = loads.Total[1], Ms = loads.Total[2];
  const double MWh = loads.WaveUsed[1], MWs = loads.WaveUsed[2];
  const double I = gross.InertiaY, N = gross.NeutralAxis;

  c.ThirdFibre = section.Main.SdX[2] > section.Main.SdX[1] && gross.TopDistance > 1e-10;
  c.StressAtTop = false;

  const int deckMaterial = section.Main.Mat[2];
  const int bottomMaterial = section.Main.Mat[3];
  c.StressMaterial = static_cast<float>(deckMaterial);
  const double k = kOf(bsd, deckMaterial);
  const double allowable = CStresses::AllowableHullGirderStress(1, k, 1.0);

  double z;
  if (c.ThirdFibre) {
    z = gross.TopHeight;
  } else {
    z = gross.DeckHeight;
    // A continuous member a little above the deck takes the check.
    if (gross.DeckHeight * 1.01 < gross.TopHeight) {
      z = gross.TopHeight;
      c.StressAtTop = true;
    }
  }
  c.StressFibreZ = static_cast<float>(z);
  // The larger stress by magnitude: the sagging moment is negative, and
  // comparing signed values would never let it govern.
  const double sigma = std::max(std::fabs(Mh), std::fabs(Ms)) * std::fabs(z - N) / (I == 0.0 ? 1.0 : I) * 0.001;
  // Without an inertia the stress cannot be shown to be within the allowable.
  c.StressOk = I != 0.0 && !(allowable < sigma);

  const double zMin0 = CRuleKernel::SaggingMomentTerm(bsd, global.RulePar);
  const double ZRh = Mh / 175.0 * 0.001, ZRs = Ms / 175.0 * 0.001;
  const int materials[3] = {0, deckMaterial, bottomMaterial};

  if (!SuiteProgram::state().MilitaryMode) {
    for (int g = 1; g <= 2; ++g) {
      const double kg = kOf(bsd, materials[g]);
      c.ReqGroup[static_cast<std::size_t>(g)] = {0.0f, static_cast<float>(std::fabs(ZRh) * kg), static_cast<float>(std::fabs(ZRs) * kg),
                                                 static_cast<float>(kg * zMin0)};
    }
    c.ReqGroup[3] = c.ThirdFibre ? c.ReqGroup[1] : OneBased<float, 3>{};
    const bool withoutMinimum = (CRuleKernel::GetLengthZone(section, bsd) != 3 || CB <= 0.8) &&
                                (!CRuleKernel::IsMidshipSection(section.Main.SectX, bsd) || CB > 0.8);
    c.ReqModulusDeck = largest(c.ReqGroup[1], !withoutMinimum);
    c.ReqModulusBottom = largest(c.ReqGroup[2], !withoutMinimum);
    c.ReqModulusTop = largest(c.ReqGroup[1], !withoutMinimum);
    c.ReqInertia = static_cast<float>(3.0 * L * 0.01 * std::max({zMin0, ZRh, ZRs}));
  } else {
    const double wave = (std::fabs(MWh) + std::fabs(MWs)) * 0.001;
    for (int g = 1; g <= 2; ++g) {
      const float R = yieldOf(bsd, materials[g]);
      const double kg = kOf(bsd, materials[g]);
      const double shear = CStrengthOnHull::AllowableShearStress(R);
      c.ReqGroup[static_cast<std::size_t>(g)] = {0.0f, static_cast<float>(std::fabs(ZRh) * kg), static_cast<float>(std::fabs(ZRs) * kg),
                                                 shear == 0.0 ? 0.0f : static_cast<float>(wave / (2.0 * shear))};
    }
    c.ReqGroup[3] = c.ThirdFibre ? c.ReqGroup[1] : OneBased<float, 3>{};
    c.ReqModulusDeck = largest(c.ReqGroup[1], true);
    c.ReqModulusBottom = largest(c.ReqGroup[2], true);
    c.ReqModulusTop = largest(c.ReqGroup[1], true);
    c.ReqInertia = static_cast<float>(wave / 260.0 * 3.0 * L * 0.01);
  }
  computeRatios(c, gross);
}

void HullGirderCheck(const BsdRecord& bsd, const SectionRecord& section, GlobalResults& global, RunOptions& options)
{
  // Without the section's properties every ratio would be 0 and the stress
  // "above the allowable": nothing is checked, and the message says why.
  if (!options.GrossGeometryDone)
    throw TextException(NotComputedText(section, global.GrossProperties));
  ComputeRequirements(bsd, section, global, options);
  options.HullGirderDone = true;
  if (options.RunKind == 2 || options.RunKind == 3) {
    // A corroded section is held to 90 % of the moduli; the inertia
    // requirement stays.
    KespRule::HullGirderCheck& c = global.Check;
    c.ReqModulusDeck *= 0.9f;
    c.ReqModulusBottom *= 0.9f;
    c.ReqModulusTop *= 0.9f;
    computeRatios(c, global.GrossProperties);
  }
}

namespace {
// What the gross properties of a section that could not be computed lack.
std::string propertiesCause(const HullGirderResults& gross)
{
  if (Outils::IsZero(gross.PartGrossArea, 0.001))
    return "the section has no area";
  if (Outils::IsZero(gross.PartEffectiveArea, 0.001))
    return "no effective area: every bending efficiency is 0";
  return "its geometric properties could not be computed";
}
} // namespace

std::string GeometricPropertiesNotComputed(const HullGirderResults& properties)
{
  return propertiesCause(properties);
}

std::string NotComputedText(const SectionRecord& section, const HullGirderResults& gross)
{
  std::string text = "Hull girder strength of section ";
  text += section.Main.Name;
  text += " not computed: ";
  text += propertiesCause(gross);
  return text;
}

std::string HullGirderStressNotComputed(const RuleRunResults& run)
{
  const RunOptions& options = run.Options;
  if (!options.GrossGeometryDone) {
    if (!options.RunFlags[1])
      return "no hull girder stress: the geometric properties were not part of the run";
    std::string cause = "no hull girder stress: ";
    cause += propertiesCause(run.Global.GrossProperties);
    return cause;
  }
  // The stresses also need the bending moments and shear forces, which only
  // the hull girder loads step sets: without it they are all 0.
  if (!options.HullGirderLoadsDone)
    return "no hull girder stress: the hull girder loads were not computed in this run";
  return {};
}

std::string NetModuliNotComputed(const RuleRunResults& run)
{
  const RunOptions& options = run.Options;
  const bool asBuilt = options.RunKind != 2 && options.RunKind != 3;
  if (!options.NetGeometryDone) {
    if (!asBuilt)
      return "the properties of the corroded section were not computed: the geometric properties were not part of the run";
    // The as-built run works out its net section only for the checks that
    // stand on net scantlings.
    if (options.RunFlags[4] || options.RunFlags[5] || options.RunFlags[7])
      return "the net section's properties could not be computed";
    return "the net scantlings were not computed in this run (they are worked out for the ultimate strength, the plating and the "
           "fatigue checks)";
  }
  if (!asBuilt && !ComparedWithAsBuilt(run))
    return "no as-built section to compare with: a full reassessment with the hull girder loads gives it";
  return {};
}

std::string MotionsNotComputed(const RuleRunResults& run)
{
  if (run.Options.MotionsDone)
    return {};
  return "the ship motions were not computed in this run (they are worked out for the plating, the transverse stiffeners and the "
         "fatigue checks)";
}

bool ComparedWithAsBuilt(const RuleRunResults& run)
{
  const std::array<float, 9>& moduli = run.Global.Check.AsBuiltModuli;
  return (run.Options.RunKind == 2 || run.Options.RunKind == 3) &&
         std::any_of(moduli.begin(), moduli.end(), [](float modulus) { return modulus != 0.0f; });
}

void ModulusRatios(GlobalResults& global, const std::array<float, 9>& reference)
{
  KespRule::HullGirderCheck& c = global.Check;
  const HullGirderResults& net = global.NetProperties;
  // A reference without modulus gives ratio 0, so the net section is not
  // taken as kept.
  c.ReductionBottom = ratio(net.ModulusBottom, reference[2]);
  c.ReductionDeck = ratio(net.ModulusDeck, reference[0]);
  c.ModuliKept = c.ReductionBottom >= 0.9f && c.ReductionDeck >= 0.9f;
  if (c.ThirdFibre) {
    c.ReductionTop = ratio(net.ModulusTop, reference[4]);
    c.ModuliKept = c.ModuliKept && c.ReductionTop >= 0.9f;
  }
}

std::string UltStoppedText(std::int32_t step, bool afterMaximum, const std::string& cause)
{
  std::string text = "no equilibrium at curvature step ";
  text += std::to_string(step);
  if (step <= Ergon2000::StepCount) {
    text += " of ";
    text += std::to_string(Ergon2000::StepCount);
  } else {
    text += ", beyond the ";
    text += std::to_string(Ergon2000::StepCount);
    text += " of the range";
  }
  if (!cause.empty()) {
    text += ": ";
    text += cause;
    text += ";";
  } else {
    text += ":";
  }
  text += afterMaximum ? " the run stopped after its maximum" : " the run stopped before its maximum";
  return text;
}

std::string UltRangeText(std::int32_t lastStep)
{
  const NearestRounding nearest;
  // Step 100 lies at 1.5 times the yield curvature, every step alike.
  char times[32];
  std::snprintf(times, sizeof times, "%.2f", 1.5 * lastStep / Ergon2000::StepCount);
  std::string text = "the curvature range was extended from ";
  text += std::to_string(Ergon2000::StepCount);
  text += " to ";
  text += std::to_string(lastStep);
  text += " steps (";
  text += times;
  text += " times the yield curvature)";
  return text;
}

double UltMomentFigure(float moment)
{
  // A half goes to the even neighbour, as the runtime converts a number to
  // an integer, whatever the rounding mode of the run.
  const NearestRounding nearest;
  return std::nearbyint(double(moment));
}

void UltimateStrengthCheck(const Ergon2000::TY_UltResult& result, GlobalResults& global, const SectionRecord& section,
                           const Ergon2000::TY_UltOptions& options)
{
  KespRule::HullGirderCheck& c = global.Check;
  c.UltMoment = {};
  c.UltDesignMoment = {};
  c.UltRatio = {};
  c.UltFound = {};
  c.UltOutcome = {};
  c.UltLargest = {};
  c.UltCause = {};
  c.UltRange = {};
  // A moment counts as found when its run passed its maximum (Ergon 2000's
  // judgement of the curve: a clear fall, never a dip the next step
  // recovers from), whether it came to the end of its range or stopped at a
  // failed step after it. A run that came to the end of its range, extended
  // as far as it goes, without passing a maximum has none: its largest
  // moment is kept to be shown as such. A run that stopped before its
  // maximum has none either, and says where and why. The moments are
  // stored as magnitudes.
  const struct
  {
    std::int16_t before, after;
    std::int32_t lastStep;
    float maximum;
    const std::string& stopCause;
  } sides[2] = {{result.status_hogging_before_ultimate_bending_moment, result.status_hogging_after_ultimate_bending_moment,
                 result.HogLastStep, result.HogMaximum, result.HogStopCause},
                {result.status_sagging_before_ultimate_bending_moment, result.status_sagging_after_ultimate_bending_moment,
                 result.SagLastStep, result.SagMaximum, result.SagStopCause}};
  for (std::size_t i = 1; i <= 2; ++i) {
    const auto& side = sides[i - 1];
    if (side.lastStep > Ergon2000::StepCount)
      c.UltRange[i] = UltRangeText(std::min(side.lastStep, std::int32_t(Ergon2000::StepLimit)));
    if (side.before == 1 || side.after == 1) {
      c.UltMoment[i] = std::fabs(side.maximum);
      c.UltFound[i] = true;
      c.UltOutcome[i] = UltFoundMaximum;
      if (side.after != 1)
        c.UltCause[i] = UltStoppedText(side.lastStep + 1, true, side.stopCause);
    } else if (side.lastStep >= Ergon2000::StepCount && side.stopCause.empty()) {
      c.UltOutcome[i] = UltNoMaximum;
      c.UltLargest[i] = std::fabs(side.maximum);
    } else if (!c.UltNotComputed.empty()) {
      c.UltCause[i] = c.UltNotComputed;
    } else if (result.status_yield_moment_evaluation != 1) {
      c.UltCause[i] = "the yield moment of the section was not found";
    } else if (result.status_neutral_axis_initialization != 1) {
      c.UltCause[i] = "the starting neutral axis was not found";
    } else {
      c.UltCause[i] = UltStoppedText(side.lastStep + 1, false, side.stopCause);
    }
  }

  PartialSafetyFactors& psf = global.Psf;
  float factor = 0.0f;
  if (section.Main.StateType == 3)
    factor = 1.02f;
  else if (options.NetScantling == 0)
    factor = 1.0f;
  if (factor != 0.0f) {
    psf.factor(9, 5) = psf.factor(9, 6) = factor;
    // The loads' copy of the factors stays equal to the run's.
    global.Loads.Safety.factor(9, 5) = global.Loads.Safety.factor(9, 6) = factor;
  }
  const double resistance = double(psf.factor(9, 5)) * psf.factor(9, 6);
  for (std::size_t i = 1; i <= 2; ++i) {
    c.UltDesignMoment[i] = resistance == 0.0 ? 0.0f : static_cast<float>(c.UltMoment[i] / resistance);
    // A sagging design moment is negative: the ratio compares magnitudes.
    c.UltRatio[i] = Outils::IsZero(c.UltDesignMoment[i]) ? 0.0f : static_cast<float>(std::fabs(double(global.Loads.Factored[i])) / c.UltDesignMoment[i]);
  }
}

} // namespace KespRule::CManagerGlo
