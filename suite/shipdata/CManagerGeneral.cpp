/*
 * Computes the hull girder results of a ship from its basic data record: the rule parameters
 * first, then, as asked for, motions, section moduli, accelerations and the loads along the hull.
 * The parts share one results record; the moduli and the loads read the rule parameters stored
 * there, so these must be computed before either is called by itself. The loads are worked out by
 * the same formulas at two sets of abscissas, the user's calculation points and the break points
 * of the distribution curves. The point arrays count from 1, and the curves hold sagging and
 * negative values as magnitudes.
 */
#include "CManagerGeneral.h"

#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The still-water pair at x: the user's moments of the navigation condition
// spread by the distribution factor, or the rules' design moments.
LoadPair stillWaterMomentsAt(float x, const BsdRecord& bsd, const RuleParameters& rp, std::int16_t swbmOption)
{
  LoadPair pair{};
  // Only BuildersProposal reads the user's moments; RuleStandard, ProposalModulus and any other
  // value take the rule branch.
  if (swbmOption == CManagerGeneral::BuildersProposal) {
    OneBased<double, 2> factors{};
    CStrengthOnHull::DistributionFactorAt(2, x, bsd.Sd[1], rp.CB, factors, bsd.SdN[1]);
    // The same factor scales both moments, so the two curves have one shape: with a factor of 0.5,
    // recorded moments of 1000 and 800 give 500 and 400. The sign stays as recorded; the callers
    // take the magnitude of the second.
    pair[1] = static_cast<float>(bsd.Swbm[1][1] * factors[1]);
    pair[2] = static_cast<float>(bsd.Swbm[2][1] * factors[1]);
  } else {
    CStrengthOnHull::RuleStillWaterMomentsAt(x, bsd, rp, pair);
  }
  return pair;
}

// The points come back as fractions of the ship's length, counted from 1. The callers read 5 of
// kind 1, 4 of kind 2 and 8 of kind 3.
std::vector<float> breakpoints(int kind, int service)
{
  std::vector<float> points;
  CStrengthOnHull::SetDistributionPoints(kind, points, service);
  return points;
}
} // namespace

void CManagerGeneral::ComputeHullGirder(BsdRecord& bsd, BsdRuleResults& results, std::int16_t swbmOption, const std::array<bool, 5>& options,
                                        HullGirderCurves& curves)
{
  CRuleKernel::ComputeRuleParameters(bsd, results.RuleParameters);
  // The accelerations are computed from the motions, so asking for option 3 alone computes the
  // motions too.
  if (options[1] || options[3])
    CRuleKernel::ComputeShipMotions(bsd, results.ShipMotions, results.RuleParameters);
  if (options[2])
    ComputeRuleModuli(bsd, results);
  if (options[3])
    CRuleKernel::ComputeGravityCentreAccelerations(bsd, results.ShipMotions, results.PointAccelerations);
  if (options[4])
    ComputeLoadDistributions(bsd, results, swbmOption, curves);
}

void CManagerGeneral::ComputeRuleModuli(const BsdRecord& bsd, BsdRuleResults& results)
{
  const RuleParameters& rp = results.RuleParameters;
  const double zmin0 = CRuleKernel::SaggingMomentTerm(bsd, rp);
  LoadPair wave{};
  // The moduli are based on the wave moments at mid-length, half of Sd(1).
  CStrengthOnHull::ComputeWaveMomentsAt(bsd.Sd[1] / 2.0f, bsd, rp, wave);
  const double MwH = wave[1], MwS = wave[2];
  // The record holds the sagging still-water moment as a magnitude and the
  // wave sagging moment comes signed: the sagging modulus adds magnitudes,
  // as the hogging one adds two positive moments.
  const double ZH = (bsd.Swbm[1][1] + MwH) / 175.0 * 0.001;
  // The factor 0.001 turns kN.m divided by N/mm2 into m3. A wave moment of -1000000 and a
  // still-water moment of 750000 give 1750000 / 175 * 0.001 = 10 m3.
  const double ZS = (std::fabs(MwS) + std::fabs(bsd.Swbm[2][1])) / 175.0 * 0.001;
  const bool military = SuiteProgram::state().MilitaryMode;
  for (int zone = 1; zone <= 2; ++zone) {
    // Entry 2 holds the deck's material and entry 3 the bottom's, each a row number counted from
    // 1.
    const std::int16_t chosen = bsd.MatIndexes[static_cast<std::size_t>(zone + 1)];
    // A negative index becomes 0 before it is used as an unsigned one, where it would wrap to a
    // huge number. Row 0 and rows beyond the table then give a yield stress of 0, which the test
    // below refuses, as it does a NaN.
    const std::size_t material = static_cast<std::size_t>(std::max<std::int16_t>(chosen, 0));
    const float yield = material >= 1 && material < bsd.MatProps.size() ? bsd.MatProps[material][1] : 0.0f;
    // The zone whose material has no yield stress is named, so that the
    // engineer knows which icon to drag onto which row.
    if (!(yield > 0.0f))
      throw TextException(std::string(zone == 1 ? "Deck zone" : "Bottom zone") + ", material " + std::to_string(chosen) +
                          ": the yield stress must be greater than 0 N/mm2. Drag the zone's icon onto a material row that has one.");
    const double k = CRuleKernel::MaterialFactor(yield);
    OneBased<float, 3>& moduli = zone == 1 ? results.ModuliDeck : results.ModuliBottom;
    moduli[1] = static_cast<float>(std::fabs(ZH) * k);
    moduli[2] = static_cast<float>(std::fabs(ZS) * k);
    // The naval case divides the whole range between the two wave moments by twice the allowable
    // shear stress: with -600000 and 500000 kN.m and a stress of 110 N/mm2, 1100 / 220 = 5 m3.
    if (military)
      moduli[3] = static_cast<float>((std::fabs(MwS) + std::fabs(MwH)) * 0.001 / (2.0 * CStrengthOnHull::AllowableShearStress(yield)));
    else
      moduli[3] = static_cast<float>(k * zmin0);
  }
}

void CManagerGeneral::BuildCalculationPoints(const BsdRecord& bsd, std::vector<CalcPoint>& points)
{
  // Slot 0 is a placeholder that keeps the list 1-based; the number of points is therefore size()
  // - 1.
  points.assign(1, CalcPoint{});
  Outils::FrameArray spacings, positions;
  Outils::ComputeFramePositions(bsd, spacings, positions);
  const int selected = std::min<int>(bsd.NbSelFrames, 25);
  for (int k = 1; k <= selected; ++k) {
    // The loop stops here instead of skipping: with a table ending at frame 100, the selection 10,
    // 500, 20 keeps frame 10 only.
    const int frame = bsd.SelFrames[static_cast<std::size_t>(k)];
    // The frames the calculation point dialog shows end at the first one
    // outside the table.
    if (!positions.isDimensioned() || frame < positions.lower || frame > positions.upper())
      break;
    points.push_back(CalcPoint{static_cast<std::int16_t>(frame), positions(frame)});
  }
  const int locations = std::min<int>(bsd.NbXLoc, 15);
  for (int j = 1; j <= locations; ++j) {
    const float x = bsd.XLoc[static_cast<std::size_t>(j)];
    // A location is compared with the earlier locations, even those left out themselves: of
    // 10.0000, 10.0006 and 10.0012 only the first stays. It is not compared with the frames, so a
    // frame and a location may share an abscissa.
    bool repeated = false;
    for (int k = 1; k < j && !repeated; ++k)
      repeated = Outils::IsZero(bsd.XLoc[static_cast<std::size_t>(k)] - x);
    if (!repeated)
      points.push_back(CalcPoint{CalcPoint::NoFrame, x});
  }
  SortPoints(points);
}

void CManagerGeneral::SortPoints(std::vector<CalcPoint>& points)
{
  const std::size_t n = points.empty() ? 0 : points.size() - 1;
  if (n < 2)
    return;
  // Each pass brings the smallest X of the remaining points to place k. Points of equal X can
  // still change their order when a smaller one is exchanged past them: 5a, 5b, 1 becomes 1, 5b,
  // 5a.
  for (std::size_t k = 1; k < n; ++k)
    for (std::size_t e = n; e > k; --e)
      if (points[e].X < points[k].X)
        std::swap(points[k], points[e]);
}

void CManagerGeneral::ComputeLoadDistributions(const BsdRecord& bsd, const BsdRuleResults& results, std::int16_t swbmOption,
                                               HullGirderCurves& curves)
{
  const RuleParameters& rp = results.RuleParameters;
  // With no point to compute, the per-point arrays keep their former content, so readers must go
  // by NbPoints.
  curves.NbPoints = 0;
  if (bsd.NbXLoc + bsd.NbSelFrames != 0) {
    std::vector<CalcPoint> points;
    BuildCalculationPoints(bsd, points);
    const std::size_t n = points.size() - 1;
    curves.NbPoints = static_cast<std::int16_t>(n);
    if (n > 0) {
      for (std::vector<float>* values : {&curves.WaveHog, &curves.WaveSag, &curves.WaveHoriz, &curves.SwHog, &curves.SwSag,
                                         &curves.TotalHog, &curves.TotalSag, &curves.ShearPos, &curves.ShearNeg, &curves.PointX})
        values->assign(n + 1, 0.0f);
      curves.PointFrame.assign(n + 1, 0);
    }
    // This reference shear force does not depend on x, so one call serves all the points.
    float Q0 = 0.0f;
    CStrengthOnHull::RuleWaveShearForce(bsd, rp, Q0);
    for (std::size_t i = 1; i <= n; ++i) {
      const float x = points[i].X;
      curves.PointX[i] = x;
      curves.PointFrame[i] = points[i].Frame;
      const LoadPair still = stillWaterMomentsAt(x, bsd, rp, swbmOption);
      curves.SwHog[i] = still[1];
      curves.SwSag[i] = std::fabs(still[2]);
      LoadPair wave{};
      CStrengthOnHull::ComputeWaveMomentsAt(x, bsd, rp, wave);
      curves.WaveHog[i] = wave[1];
      curves.WaveSag[i] = std::fabs(wave[2]);
      // The totals add magnitudes, so the signs of the parts cannot cancel: still water 400 and
      // wave 900 in sagging give 1300.
      curves.TotalHog[i] = std::fabs(curves.SwHog[i]) + std::fabs(curves.WaveHog[i]);
      curves.TotalSag[i] = std::fabs(curves.WaveSag[i]) + std::fabs(curves.SwSag[i]);
      curves.WaveHoriz[i] = CStrengthOnHull::HorizontalWaveMomentAt(x, bsd, rp);
      LoadPair shear{};
      CStrengthOnHull::RuleShearForcesAt(x, bsd, rp, Q0, shear);
      curves.ShearPos[i] = shear[1];
      curves.ShearNeg[i] = std::fabs(shear[2]);
    }
  }
  // The break point values do not depend on the user's points and are computed even when there are
  // none.
  ComputeCurveValues(bsd, results, swbmOption, curves);
}

void CManagerGeneral::ComputeCurveValues(const BsdRecord& bsd, const BsdRuleResults& results, std::int16_t swbmOption,
                                         HullGirderCurves& curves)
{
  const RuleParameters& rp = results.RuleParameters;
  const float L = bsd.Sd[1];
  curves.BpWave = breakpoints(1, bsd.SdN[1]);
  curves.BpWave2 = curves.BpWave;
  curves.BpWaveHoriz = curves.BpWave;
  curves.BpSw = breakpoints(2, bsd.SdN[1]);
  curves.BpSw2 = curves.BpSw;
  curves.BpShear = breakpoints(3, bsd.SdN[1]);
  curves.BpShear2 = curves.BpShear;

  for (std::size_t i = 1; i <= 5; ++i) {
    LoadPair wave{};
    // Break points are fractions of the length: 0.4 on a ship of 200 m is x = 80 m.
    CStrengthOnHull::ComputeWaveMomentsAt(curves.BpWave[i] * L, bsd, rp, wave);
    curves.WaveHogBp[i] = wave[1];
    curves.WaveSagBp[i] = std::fabs(wave[2]);
  }
  for (std::size_t i = 1; i <= 4; ++i) {
    const LoadPair still = stillWaterMomentsAt(curves.BpSw[i] * L, bsd, rp, swbmOption);
    curves.SwHogBp[i] = still[1];
    curves.SwSagBp[i] = std::fabs(still[2]);
  }
  float Q0 = 0.0f;
  CStrengthOnHull::RuleWaveShearForce(bsd, rp, Q0);
  for (std::size_t i = 1; i <= 8; ++i) {
    LoadPair shear{};
    CStrengthOnHull::RuleShearForcesAt(curves.BpShear[i] * L, bsd, rp, Q0, shear);
    curves.ShearPosBp[i] = shear[1];
    curves.ShearNegBp[i] = std::fabs(shear[2]);
  }
  for (std::size_t i = 1; i <= 5; ++i)
    curves.WaveHorizBp[i] = CStrengthOnHull::HorizontalWaveMomentAt(curves.BpWaveHoriz[i] * L, bsd, rp);
}
