// The loads of the ship beam on hand-filled section constants: a load
// inside a hold (its nodal loads and the hold's own clamped state) gives
// the same beam as the same load on stations of a finer division, in each
// torsion regime; and the warping torsion of a cantilever.

#include "Hvr32BeamWork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using namespace Hvr32;
using BeamMaterial::E;
using BeamMaterial::G;

// Centres away from the centroid, no shear flexibility and no secondary
// warping: the fields of the element are exact for these loads.
SectionConstants eccentricSection(double kappa)
{
  SectionConstants s;
  s.A = 0.8;
  s.yc = 0.1;
  s.zc = 4.0;
  s.yS = s.yT = 0.3;
  s.zS = s.zT = 2.5;
  s.Iyy = 40.0;
  s.Izz = 12.0;
  s.IwRefined = s.IwCorrected = 30.0;
  s.kappa = kappa;
  s.J = kappa * 30.0;
  return s;
}

// A beam of equal holds over the abscissae `stations`, on one section
// known by its constants alone (one node for the hatch diagonals).
BeamWork handBeam(const SectionConstants& s, const std::vector<double>& stations, const std::vector<double>& xOut,
                  bool warpingHeldAtFore)
{
  BeamWork work;
  work.x = stations;
  work.restraintCodes.assign(7 * stations.size(), 0);
  for (std::size_t d = 0; d < 7; ++d)
    work.restraintCodes[d] = 1;
  work.restraintCodes.back() = warpingHeldAtFore ? 1 : 0;
  work.sections.resize(1);
  SectionAnalysis& section = work.sections[0];
  section.constants = s;
  section.geometry.y = {0.0};
  section.geometry.z = {0.0};
  section.geometry.nodeArea = {0.0};
  section.functions.omegaT = section.functions.u = section.functions.v = section.functions.p = {0.0};
  for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
    HoldWork hold;
    hold.x0 = stations[k];
    hold.length = stations[k + 1] - stations[k];
    work.holds.push_back(hold);
  }
  work.xOut = xOut;
  return work;
}

void solve(BeamWork& work, const TY_BeamModel& loads)
{
  ASSERT_EQ(GPTRON(work), 0);
  GPCARG(work);
  work.loadCases = {GPLOAD(work, loads, 0)};
  ASSERT_EQ(GPGLOB(work), GlobalSolveOk);
}

TEST(Hvr32GlobalLoads, LoadsInsideAHoldGiveTheBeamOfAFinerDivision)
{
  TY_BeamModel loads;
  loads.NSegment = 1;
  loads.SegmentX[0] = {3.0f, 37.0f};
  loads.LoadCases[0].SegmentStart[0] = {2.0f, 3.0f, -1.0f, 4.0f};
  loads.LoadCases[0].SegmentEnd[0] = {-1.0f, 5.0f, 2.0f, 1.0f};
  loads.NPoint = 1;
  loads.PointX[0] = 14.0f;
  loads.LoadCases[0].PointLoads[0] = {30.0f, 20.0f, -10.0f, 50.0f, 0, 0, 0};
  const std::vector<double> xOut{0, 5, 10, 14, 20, 25, 30, 35, 40};
  // λ = 0.1: λL 4 and 1 (exponential twist); no St-Venant stiffness
  // (cubic twist, exact only then); κ huge (no warping).
  for (double kappa : {0.1 * 0.1 * E / G, 0.0, 1e6}) {
    const SectionConstants s = eccentricSection(kappa);
    BeamWork coarse = handBeam(s, {0, 40}, xOut, true);
    BeamWork fine = handBeam(s, {0, 10, 20, 30, 40}, xOut, true);
    solve(coarse, loads);
    solve(fine, loads);
    ASSERT_EQ(coarse.holds[0].shape.regime, fine.holds[0].shape.regime);
    for (std::size_t p = 0; p < xOut.size(); ++p)
      for (std::size_t i = 0; i < 14; ++i) {
        const double a = coarse.loadCases[0].state[p][i], b = fine.loadCases[0].state[p][i];
        EXPECT_NEAR(a, b, 1e-7 * std::max(1e-12, std::abs(b)))
          << "regime " << coarse.holds[0].shape.regime << " x " << xOut[p] << " component " << i + 1;
      }
  }
}

TEST(Hvr32GlobalLoads, ACantileverInWarpingTorsionTwistsAsItsClosedForm)
{
  // Warping held at the clamped end, free at the tip: θ(L) = T/(G·J)·(L −
  // tanh(λL)/λ).
  const double lambda = 0.1, L = 40.0, T = 100.0;
  const SectionConstants s = eccentricSection(lambda * lambda * E / G);
  BeamWork work = handBeam(s, {0, 10, 20, 30, 40}, {0, 20, 40}, false);
  TY_BeamModel loads;
  loads.NPoint = 1;
  loads.PointX[0] = 40.0f;
  loads.LoadCases[0].PointLoads[0][3] = static_cast<float>(T);
  solve(work, loads);
  ASSERT_EQ(work.holds[0].shape.regime, ExponentialTwist);
  const double expected = T / (G * s.J) * (L - std::tanh(lambda * L) / lambda);
  EXPECT_NEAR(work.loadCases[0].beamDisplacements[2][3], expected, 1e-9 * expected);
  // The pure and the warping torque share the load.
  const auto& tip = work.loadCases[0].forces[1];
  EXPECT_NEAR(tip[3] + tip[4], T, 1e-7 * T);
}
} // namespace
