// The hull girder loads at a section.

#include "CStrengthOnHull.h"

#include "CRuleKernel.h"
#include "CRuleKernelMath.h"
#include "FiBSD2000.h"
#include "SuiteProgram.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace {
bool hullMilitaryMode() { return SuiteProgram::state().MilitaryMode; }

// For these four type numbers the full still water moment holds from 0.15 L to 0.85 L, for the
// others only from 0.3 L to 0.7 L.
bool usesLongStillWaterRegion(int shipType)
{
  return shipType == 6 || shipType == 7 || shipType == 20 || shipType == 21;
}

double factorAt(int kind, float x, const BsdRecord& bsd, float CB, int which = 1)
{
  OneBased<double, 2> factors{};
  CStrengthOnHull::DistributionFactorAt(kind, x, bsd.Sd[1], CB, factors, bsd.SdN[1]);
  return factors[static_cast<std::size_t>(which)];
}
} // namespace

// Element 0 of each list is padding, so the breakpoints start at index 1. DistributionFactorAt
// reads the list only for kind 2 and repeats the limits of kinds 1 and 3 as literals, so a changed
// breakpoint has to be changed there as well.
void CStrengthOnHull::SetDistributionPoints(int kind, std::vector<float>& points, int shipType)
{
  switch (kind)
  {
  case 1:
    points = {0.0f, 0.0f, 0.4f, 0.5f, 0.65f, 1.0f};
    break;
  case 2:
    if (usesLongStillWaterRegion(shipType))
      points = {0.0f, 0.0f, 0.15f, 0.85f, 1.0f, 0.0f};
    else
      points = {0.0f, 0.0f, 0.3f, 0.7f, 1.0f, 0.0f};
    break;
  case 3:
    points = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.85f, 1.0f};
    break;
  default:
    points.clear();
    break;
  }
}

// Ratio of the hogging to the sagging wave moment outside military mode, before any bow flare: CB
// = 0.8 gives 152 / 165, about 0.92.
double CStrengthOnHull::ShearDistributionCoefficient(float CB)
{
  return 190.0 * CB / (110.0 * (static_cast<double>(CB) + 0.7));
}

void CStrengthOnHull::DistributionFactorAt(int kind, float x, float L, float CB, OneBased<double, 2>& factors, int shipType)
{
  // Both factors start at 1, so for kinds 1 and 2 the plateau is whatever the ramp branches leave
  // alone. A length near zero also keeps 1, which avoids the division.
  factors = {0.0, 1.0, 1.0};
  if (std::fabs(L) < 0.001f)
    return;
  const double xi = static_cast<double>(x) / L;
  if (kind == 1)
  {
    if (xi >= 0.0 && xi < 0.4)
      factors[1] = 2.5 * xi;
    else if (xi >= 0.65 && xi <= 1.0)
      factors[1] = 2.86 * (1.0 - xi);
  }
  else if (kind == 2)
  {
    std::vector<float> p;
    SetDistributionPoints(2, p, shipType);
    const double p1 = p[1], p2 = p[2], p3 = p[3], p4 = p[4];
    // The still water factor falls to 0.2 at the ends, not to zero: with p2 = 0.3, xi = 0.15 gives
    // 0.2 + 0.8 * 0.5 = 0.6.
    if (xi >= p1 && xi < p2)
      factors[1] = 0.2 + 0.8 * (xi - p1) / (p2 - p1);
    else if (xi >= p3 && xi <= p4)
      factors[1] = 1.0 - 0.8 * (xi - p3) / (p4 - p3);
  }
  else if (kind == 3)
  {
    const double K = ShearDistributionCoefficient(CB);
    double& F1 = factors[1];
    double& F2 = factors[2];
    if (xi < 0.0 || xi > 1.0)
      return;
    // Neighbouring pieces meet at their limits: at xi = 0.2, 4.6 * xi equals the 0.92 of the next
    // piece, and at 0.7 the second factor reaches -K from both sides. Changing one coefficient
    // alone opens a step.
    if (xi < 0.2)
    {
      F1 = 4.6 * K * xi;
      F2 = -4.6 * xi;
    }
    else if (xi < 0.3)
    {
      F1 = 0.92 * K;
      F2 = -0.92;
    }
    else if (xi < 0.4)
    {
      F1 = (9.2 * K - 7.0) * (0.4 - xi) + 0.7;
      F2 = -2.2 * (0.4 - xi) - 0.7;
    }
    else if (xi < 0.6)
    {
      F1 = 0.7;
      F2 = -0.7;
    }
    else if (xi < 0.7)
    {
      F1 = 3.0 * (xi - 0.6) + 0.7;
      F2 = -(10.0 * K - 7.0) * (xi - 0.6) - 0.7;
    }
    else if (xi < 0.85)
    {
      F1 = 1.0;
      F2 = -K;
    }
    else
    {
      F1 = 6.67 * (1.0 - xi);
      F2 = -6.67 * K * (1.0 - xi);
    }
  }
}

// The length window applies outside military mode only, the limit of 17.5 on V in both modes. The
// area is 0 on these early exits but keeps its computed value when the final comparison fails, so
// callers must go by the return value.
bool CStrengthOnHull::HasBowFlareEffect(const BsdRecord& bsd, const RuleParameters& rp, double& area)
{
  const double L = bsd.Sd[1], B = bsd.Sd[2], V = bsd.Sd[10];
  area = 0.0;
  if (!hullMilitaryMode() && (L < 120.0 || L > 180.0))
    return false;
  if (V < 17.5)
    return false;
  const double b = bsd.BowFlare[1], a0 = bsd.BowFlare[2], a1 = bsd.BowFlare[3], a2 = bsd.BowFlare[4];
  area = (2.0 * a1 + a0 + a2) * 0.1 * L + b * a0;
  return L * B < 100.0 * rp.F * area;
}

// Expects the area worked out by HasBowFlareEffect. The result lies between 1 and 1.2, so it never
// reduces the moment it multiplies.
float CStrengthOnHull::BowFlareFactor(const BsdRecord& bsd, float x, const RuleParameters& rp, double area)
{
  const double L = bsd.Sd[1], B = bsd.Sd[2];
  if (x < 0.4 * L)
    return 1.0f;
  const double divisor = L * rp.C * B * (static_cast<double>(rp.CB) + 0.7);
  // Without a wave parameter the flare factor takes its upper limit (the
  // wave moments it multiplies are then 0).
  const double f = divisor == 0.0 ? 0.0 : area / divisor;
  const double fLimited = divisor == 0.0 ? 1.2 : std::min(262.5 * f - 0.6, 1.2);
  double factor = fLimited;
  // From 0.4 L to 0.5 L the factor climbs linearly from 1 to its limited value: with 1.2, x = 0.45
  // L gives 1 + 10 * 0.2 * 0.05 = 1.1.
  if (x < 0.5 * L)
    factor = 1.0 + 10.0 * (fLimited - 1.0) * (x / L - 0.4);
  return static_cast<float>(std::max(factor, 1.0));
}

void CStrengthOnHull::ComputeWaveMomentsAt(float x, const BsdRecord& bsd, const RuleParameters& rp, LoadPair& moments)
{
  const double L = bsd.Sd[1], B = bsd.Sd[2], CB = rp.CB, C = rp.C;
  const double FM = factorAt(1, x, bsd, rp.CB);
  double hog = 0.0, sag = 0.0;
  if (!hullMilitaryMode())
  {
    hog = 190.0 * FM * rp.n * C * L * L * B * CB * 1e-3;
    sag = -110.0 * FM * rp.n * C * L * L * B * (CB + 0.7) * 1e-3;
  }
  else
  {
    const double Vw = std::max(static_cast<double>(bsd.Sd[22]), 0.75 * bsd.Sd[10]);
    const double Fw = 0.164 * Vw / std::sqrt(L);
    // Grows with length up to 160 m, where L / 200 reaches 0.8, then stays at 0.8 C;
    // HorizontalWaveMomentAt applies the same cap.
    const double h = std::min(C * L / 200.0, 0.8 * C);
    const double a = 7.1 * h * std::pow(1.0 + 1.26 * Fw, 2.0) / L;
    const double Bm = bsd.Sd[21];
    hog = 150.0 * FM * C * L * L * Bm * CB * (1.0 + a) * 1e-3;
    sag = -85.0 * FM * C * L * L * Bm * (CB + 0.7) * (1.0 + a) * 1e-3;
  }
  double area = 0.0;
  // Bow flare enlarges the sagging moment only; hogging stays as computed.
  if (HasBowFlareEffect(bsd, rp, area))
    sag *= BowFlareFactor(bsd, x, rp, area);
  moments[1] = static_cast<float>(hog);
  moments[2] = static_cast<float>(sag);
}

float CStrengthOnHull::HorizontalWaveMomentAt(float x, const BsdRecord& bsd, const RuleParameters& rp)
{
  const double L = bsd.Sd[1], T = bsd.Sd[6], CB = rp.CB, C = rp.C;
  const double FM = factorAt(1, x, bsd, rp.CB);
  if (!hullMilitaryMode())
    return static_cast<float>(1.6 * FM * rp.n * std::pow(L, 2.1) * T * CB);
  return static_cast<float>(0.42 * FM * std::min(C * L / 200.0, 0.8 * C) * L * L * T * CB);
}

// The still water moment is what the total of 175000 S leaves after the midship wave moment; x
// enters only through F. With S = 10 and a midship hogging wave moment of 1200000, 550000 remains
// before F. The sagging wave moment is negative, so subtracting it shrinks the sagging remainder
// in the same way.
void CStrengthOnHull::RuleStillWaterMomentsAt(float x, const BsdRecord& bsd, const RuleParameters& rp, LoadPair& moments)
{
  const double S = CRuleKernel::SaggingMomentTerm(bsd, rp);
  LoadPair wave{};
  ComputeWaveMomentsAt(bsd.Sd[1] / 2.0f, bsd, rp, wave);
  const double F = factorAt(2, x, bsd, rp.CB);
  moments[1] = static_cast<float>((175.0 * 1000.0 * S - wave[1]) * F);
  moments[2] = static_cast<float>((-175.0 * 1000.0 * S - wave[2]) * F);
}

void CStrengthOnHull::DesignStillWaterMomentsAt(const BsdRecord& bsd, const SectionRecord& section, const LoadPair& ruleMoments, float x,
                                                LoadPair& moments, float& minimumHogging)
{
  const SectionMainData& main = section.Main;
  minimumHogging = 0.0f;
  if (main.UseCalcMoments == 0)
  {
    // The section's own moments are taken without the distribution factor or the ship behaviour.
    // Sagging is stored with the opposite sign and turned here.
    moments[1] = main.BS[1][1];
    moments[2] = -main.BS[2][1];
    minimumHogging = main.BS[3][1];
    return;
  }
  const double F = factorAt(2, x, bsd, bsd.Sd[9]);
  const double H = bsd.Swbm[1][1], S = bsd.Swbm[2][1], Hmin = bsd.Swbm[3][1];
  // Where the ship value is zero the rule moment stands in, unscaled, because it already contains
  // F at this x.
  const float hog = CRuleKernelMath::IsZero(H) ? ruleMoments[1] : static_cast<float>(H * F);
  const float sag = CRuleKernelMath::IsZero(S) ? ruleMoments[2] : static_cast<float>(-S * F);
  // Behaviours 1 and 2 keep one sign and zero the other. On this path only behaviour 2 supplies a
  // minimum hogging moment, which ComputeHullGirderStrength then uses in place of sagging in its
  // second and third sets.
  switch (bsd.ShipBehaviours[1])
  {
  case 1:
    moments[1] = 0.0f;
    moments[2] = sag;
    break;
  case 2:
    moments[1] = hog;
    moments[2] = 0.0f;
    minimumHogging = static_cast<float>(Hmin * F);
    break;
  default:
    moments[1] = hog;
    moments[2] = sag;
    break;
  }
}

void CStrengthOnHull::RuleWaveShearForce(const BsdRecord& bsd, const RuleParameters& rp, float& base)
{
  base = static_cast<float>(30.0 * rp.n * rp.C * bsd.Sd[1] * bsd.Sd[2] * (static_cast<double>(rp.CB) + 0.7) * 0.01);
}

void CStrengthOnHull::RuleShearForcesAt(float x, const BsdRecord& bsd, const RuleParameters& rp, float base, LoadPair& forces)
{
  OneBased<double, 2> factors{};
  DistributionFactorAt(3, x, bsd.Sd[1], rp.CB, factors, bsd.SdN[1]);
  forces[1] = static_cast<float>(factors[1] * base);
  forces[2] = static_cast<float>(factors[2] * base);
}

// A yield of 0 returns the ceiling of 150. Below 235 the stress is proportional, so 188 gives 88;
// the interpolated pieces then run from 110 to 140 and from 140 to 150, each starting where the
// one before ends.
double CStrengthOnHull::AllowableShearStress(float yield)
{
  const double R = yield;
  if (R == 0.0)
    return 150.0;
  if (R < 235.0)
    return 110.0 * R / 235.0;
  if (R <= 315.0)
    return CRuleKernelMath::Interpolate(235.0, 110.0, 315.0, 140.0, R);
  if (R <= 355.0)
    return CRuleKernelMath::Interpolate(315.0, 140.0, 355.0, 150.0, R);
  return 150.0;
}

void CStrengthOnHull::ComputeHullGirderStrength(const BsdRecord& bsd, const SectionRecord& section, HullGirderResults& results,
                                                const OneBased<std::int16_t, 40>& runFlags)
{
  // The formulas below divide by the length, so completeness is required before any load is worked
  // out.
  require(FiBSD2000::IsBsdComplete(bsd),
          "The basic ship data are incomplete: the rule length, the breadth, the depth and the block coefficient must all be greater than 0.");
  const RuleParameters& rp = results.Rule;
  const PartialSafetyFactors& psf = results.Safety;
  const float L = bsd.Sd[1];
  const float x = section.Main.SectX;
  const int shipType = bsd.SdN[1];

  SetDistributionPoints(1, results.WavePoints, shipType);
  SetDistributionPoints(2, results.SwbmPoints, shipType);
  SetDistributionPoints(3, results.ShearPoints, shipType);

  ComputeWaveMomentsAt(L / 2.0f, bsd, rp, results.WaveMid);
  ComputeWaveMomentsAt(x, bsd, rp, results.WaveSection);
  results.WaveUsed = results.WaveSection;
  // Both conditions are needed to replace the rule values. WaveSection keeps the rule moments
  // either way, and BWav2 is copied with its sign as stored, unlike BS[2][1].
  if (section.Main.UseCalcWaveMoments == 0 && runFlags[22] != 0)
  {
    results.WaveUsed[1] = section.Main.BWav1;
    results.WaveUsed[2] = section.Main.BWav2;
  }

  // The rule moments at the section must be ready before the design moments, which fall back on
  // them.
  RuleStillWaterMomentsAt(L / 2.0f, bsd, rp, results.RuleSwbmMid);
  RuleStillWaterMomentsAt(x, bsd, rp, results.RuleSwbmSection);
  DesignStillWaterMomentsAt(bsd, section, results.RuleSwbmSection, x, results.DesignSwbm, results.MinHogging);

  const double swHog = results.DesignSwbm[1], swSag = results.DesignSwbm[2];
  const double wHog = results.WaveUsed[1], wSag = results.WaveUsed[2];
  results.Total[1] = static_cast<float>(swHog + wHog);
  results.Total[2] = static_cast<float>(swSag + wSag);

  results.Factored[1] = static_cast<float>(psf.factor(9, 2) * wHog + psf.factor(9, 1) * swHog);
  results.Factored[2] = static_cast<float>(psf.factor(9, 1) * swSag + psf.factor(9, 2) * wSag);

  OneBased<double, 4> c{};
  CRuleKernel::GetLoadCaseFactors(1, c);
  const double g1 = psf.factor(1, 1), g2 = psf.factor(1, 2);
  const double g71 = psf.factor(7, 1), g72 = psf.factor(7, 2);
  // The sagging still water moment of the second and third sets: the
  // minimum hogging moment where the ship sails hogging only.
  const double swSagSecond = bsd.ShipBehaviours[1] == 2 ? static_cast<double>(results.MinHogging) : swSag;
  // Each case takes 0.625 of the wave moment times its load case factor: a factor of 1 and a wave
  // moment of 800 contribute 500 before the safety factor. The still water part does not vary
  // between the four cases.
  for (std::size_t i = 1; i <= 4; ++i)
  {
    results.CaseHog[i] = static_cast<float>(g2 * 0.625 * c[i] * wHog + g1 * swHog);
    results.CaseSag[i] = static_cast<float>(g2 * 0.625 * c[i] * wSag + g1 * swSag);
    results.CaseHog2[i] = results.CaseHog[i];
    results.CaseSag2[i] = static_cast<float>(g2 * 0.625 * c[i] * wSag + g1 * swSagSecond);
    results.CaseThird[i] = static_cast<float>(g72 * 0.625 * c[i] * wHog + g71 * swHog);
    // CaseThird holds both signs in one array: hogging at 1 to 4, sagging at 5 to 8.
    results.CaseThird[i + 4] = static_cast<float>(g72 * 0.625 * c[i] * wSag + g71 * swSagSecond);
  }

  results.HorizontalMid = HorizontalWaveMomentAt(L / 2.0f, bsd, rp);
  results.HorizontalSection = HorizontalWaveMomentAt(x, bsd, rp);
  results.HorizontalUsed = results.HorizontalSection;
  OneBased<double, 4> h{};
  CRuleKernel::GetLoadCaseFactors(2, h);
  for (std::size_t i = 1; i <= 4; ++i)
    results.CaseHorizontal[i] = static_cast<float>(g2 * 0.625 * h[i] * results.HorizontalUsed);

  RuleWaveShearForce(bsd, rp, results.WaveShearBase);
  RuleShearForcesAt(x, bsd, rp, results.WaveShearBase, results.WaveShearSection);

  const double Qsw = section.Main.ShearStrength[1];
  // The wave shear is taken from the side that has the sign of the still water shear, so the two
  // add up. With no still water shear neither side is chosen and the total is 0.
  const double Qw = Qsw > 0.0 ? results.WaveShearSection[1] : Qsw < 0.0 ? results.WaveShearSection[2] : 0.0;
  results.TotalShear = static_cast<float>(Qsw + Qw);
  OneBased<double, 4> q{};
  CRuleKernel::GetLoadCaseFactors(3, q);
  for (std::size_t i = 1; i <= 4; ++i)
    results.CaseShear[i] = static_cast<float>(g2 * 0.625 * q[i] * Qw + g1 * Qsw);
}
