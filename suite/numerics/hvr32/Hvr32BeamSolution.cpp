// The solution of the ship beam: the holds' elements assembled over the
// stations, the restraints, one factorisation for all load cases, then the
// state, internal forces and displacements at the output abscissae, the
// hatch diagonals and the transverse girder forces.

#include "Hvr32Algebra.h"
#include "Hvr32BeamWork.h"

#include <cmath>

namespace Hvr32 {
namespace {
using BeamMaterial::E;
using BeamMaterial::G;

// Tᵀ·RC·T of one hold, in its 14 nodal degrees of freedom.
Matrix14 nodalStiffness(const HoldWork& hold)
{
  Matrix14 rcT;
  for (int i = 1; i <= 14; ++i)
    for (int l = 1; l <= 14; ++l) {
      const double v = hold.rc(i, l);
      if (v == 0.0)
        continue;
      for (int j = 1; j <= 14; ++j)
        rcT(i, j) += v * hold.t(l, j);
    }
  Matrix14 k;
  for (int l = 1; l <= 14; ++l)
    for (int i = 1; i <= 14; ++i) {
      const double v = hold.t(l, i);
      if (v == 0.0)
        continue;
      for (int j = 1; j <= 14; ++j)
        k(i, j) += v * rcT(l, j);
    }
  return k;
}

// The state at x in a hold from its nodal displacements alone.
Vector14 nodalState(const HoldWork& hold, const std::vector<double>& u, int k, double x)
{
  const Matrix14 d = stateMatrix(hold.shape, x);
  Vector14 c{};
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 14; ++j)
      c[static_cast<std::size_t>(i - 1)] += hold.t(i, j) * u[static_cast<std::size_t>(7 * k + j - 1)];
  Vector14 s{};
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 14; ++j)
      s[static_cast<std::size_t>(i - 1)] += d(i, j) * c[static_cast<std::size_t>(j - 1)];
  return s;
}

// The shear forces and the torques at output abscissa p from the end
// forces of its hold. Inside a hold these balance the loads exactly: the
// stiffness of the hold, however its twist shape approximates the beam,
// keeps the rigid movements free of force, so its aft end forces (stiffness
// times displacements less the hold's own nodal loads) are the loads beyond
// the station, and the loads applied since the station are taken off. The
// fields alone do not balance where the twist is cubic: their total torque
// G·J·θ′ − E·Iw′·θ‴ varies along the hold where no load says so. Outside
// the hold (an abscissa before the first or beyond the last station) the
// forces stay those of the fields.
void balanceForces(const BeamWork& work, const Matrix14& stiffness, const LoadCaseResults& results, const std::vector<double>& u,
                   std::size_t p, std::array<double, 8>& forces)
{
  const OutputPoint& out = work.outputs[p];
  const HoldWork& hold = work.holds[static_cast<std::size_t>(out.hold)];
  if (out.xi < 0.0 || out.xi > hold.length)
    return;
  const SectionConstants& s = work.sections[static_cast<std::size_t>(hold.section)].constants;
  std::array<double, 4> aft{}; // axial, horizontal, vertical force, torque
  for (int i = 1; i <= 4; ++i) {
    double f = -results.holdLoads[static_cast<std::size_t>(out.hold)][static_cast<std::size_t>(i - 1)];
    for (int j = 1; j <= 14; ++j)
      f += stiffness(i, j) * u[static_cast<std::size_t>(7 * out.hold + j - 1)];
    aft[static_cast<std::size_t>(i - 1)] = f;
  }
  const auto& applied = results.appliedInHold[p];
  forces[1] = -aft[1] - applied[0];
  forces[2] = -aft[2] - applied[1];
  const double torque = -(aft[3] + s.zS * aft[1] - s.yS * aft[2]) - applied[2];
  if (hold.shape.regime == NoWarping) {
    forces[3] = torque;
    forces[4] = 0.0;
  } else {
    forces[4] = torque - forces[3];
  }
}

// Displacements (u, v, w) of a section node from the state; a mirrored node
// of a half section has its antisymmetric functions negated.
std::array<double, 3> cornerDisplacement(const SectionAnalysis& section, int node, bool mirrored, const Vector14& st)
{
  const SectionConstants& s = section.constants;
  const auto i = static_cast<std::size_t>(node - 1);
  const double sign = mirrored ? -1.0 : 1.0;
  const double y = sign * section.geometry.y[i], z = section.geometry.z[i];
  const double omegaT = sign * section.functions.omegaT[i];
  const double uS = sign * section.functions.u[i], vS = section.functions.v[i];
  const double p = sign * section.functions.p[i];
  const double axial = st[0] + st[7] * omegaT - ((y - s.yc) * st[5] + (z - s.zc) * st[6]) +
                       (st[13] * p - st[11] * uS - st[12] * vS) * E / G;
  return {axial, st[1] - (z - s.zT) * st[3], st[2] + (y - s.yT) * st[3]};
}
} // namespace

std::vector<bool> restrainedDofs(const BeamWork& work)
{
  const int n = work.stationCount();
  std::vector<bool> held(static_cast<std::size_t>(7 * n), false);
  for (std::size_t d = 0; d < held.size(); ++d)
    held[d] = work.restraintCodes[d] != 0;
  // A station's warping has stiffness only from a hold with warping: where
  // every hold meeting there has none, it is held.
  for (int s = 0; s < n; ++s) {
    bool warping = false;
    for (int k = s - 1; k <= s; ++k)
      if (k >= 0 && k + 1 < n && work.holds[static_cast<std::size_t>(k)].shape.regime != NoWarping)
        warping = true;
    if (!warping)
      held[static_cast<std::size_t>(7 * s + 6)] = true;
  }
  return held;
}

int GPGLOB(BeamWork& work)
{
  const int n = 7 * work.stationCount();
  PackedMatrix stiffness(n);
  std::vector<Matrix14> holdStiffness;
  for (std::size_t k = 0; k < work.holds.size(); ++k) {
    holdStiffness.push_back(nodalStiffness(work.holds[k]));
    const Matrix14& ke = holdStiffness.back();
    const int first = 7 * static_cast<int>(k);
    for (int i = 1; i <= 14; ++i)
      for (int j = i; j <= 14; ++j)
        stiffness(first + i, first + j) += ke(i, j);
  }
  const std::vector<bool> held = restrainedDofs(work);
  PackedMatrix factor = stiffness;
  for (int d = 1; d <= n; ++d)
    if (held[static_cast<std::size_t>(d - 1)])
      factor.holdIdentity(d);
  if (GSCHOL(factor) != 0)
    return GlobalFactorisation;

  for (LoadCaseResults& results : work.loadCases) {
    std::vector<double> u = results.loads;
    for (int d = 0; d < n; ++d)
      if (held[static_cast<std::size_t>(d)])
        u[static_cast<std::size_t>(d)] = 0.0;
    if (GSBKSO(factor, u) != 0)
      return GlobalSubstitution;
    results.displacements = u;
    results.reactions.assign(static_cast<std::size_t>(n), 0.0);
    GSMATV(stiffness, u, results.reactions);
    for (int d = 0; d < n; ++d)
      results.reactions[static_cast<std::size_t>(d)] -= results.loads[static_cast<std::size_t>(d)];

    results.forces.assign(work.outputs.size(), {});
    results.beamDisplacements.assign(work.outputs.size(), {});
    for (std::size_t p = 0; p < work.outputs.size(); ++p) {
      const OutputPoint& out = work.outputs[p];
      Vector14& st = results.state[p];
      for (int i = 1; i <= 14; ++i)
        for (int j = 1; j <= 14; ++j)
          st[static_cast<std::size_t>(i - 1)] += out.stateOfDofs(i, j) * u[static_cast<std::size_t>(7 * out.hold + j - 1)];
      for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t j = 0; j < 14; ++j)
          results.forces[p][r] += out.forceMatrix[r * 14 + j] * st[j];
      balanceForces(work, holdStiffness[static_cast<std::size_t>(out.hold)], results, u, p, results.forces[p]);
      for (std::size_t r = 0; r < 7; ++r)
        for (std::size_t j = 0; j < 14; ++j)
          results.beamDisplacements[p][r] += out.displacementMatrix[r * 14 + j] * st[j];
    }

    results.diagonals.assign(work.holds.size(), {});
    results.girderForces.assign(work.holds.size(), {});
    for (std::size_t k = 0; k < work.holds.size(); ++k) {
      const HoldWork& hold = work.holds[k];
      const SectionAnalysis& section = work.sections[static_cast<std::size_t>(hold.section)];
      const double L = hold.length;
      const Vector14 s0 = nodalState(hold, u, static_cast<int>(k), 0.0);
      const Vector14 s1 = nodalState(hold, u, static_cast<int>(k), L);
      const bool half = section.geometry.halfSection;
      const auto a = cornerDisplacement(section, hold.diagNode1, false, s0);
      const auto b = cornerDisplacement(section, hold.diagNode2, half, s1);
      const auto iA = static_cast<std::size_t>(hold.diagNode1 - 1), iB = static_cast<std::size_t>(hold.diagNode2 - 1);
      const double yA = section.geometry.y[iA], zA = section.geometry.z[iA];
      const double yB = (half ? -1.0 : 1.0) * section.geometry.y[iB], zB = section.geometry.z[iB];
      const double deformed = std::sqrt(std::pow(yB + b[1] - yA - a[1], 2) + std::pow(L + b[0] - a[0], 2) +
                                        std::pow(zB + b[2] - zA - a[2], 2));
      const double undeformed = std::sqrt(std::pow(yB - yA, 2) + L * L + std::pow(zB - zA, 2));
      results.diagonals[k] = {a[0], a[1], a[2], b[0], b[1], b[2], std::abs(deformed - undeformed), undeformed};

      if (hold.transGirders.empty())
        continue;
      // The girders take the state at the last output abscissa not beyond
      // the hold's fore station; without one, the state at the station.
      const double fore = hold.x0 + L;
      std::size_t q = 0;
      while (q < work.xOut.size() && !(work.xOut[q] > fore))
        ++q;
      const Vector14& st = q == 0 ? s1 : results.state[q - 1];
      for (const TransverseGirder& girder : hold.transGirders) {
        std::array<double, 6> f{};
        for (std::size_t r = 0; r < 6; ++r)
          for (std::size_t j = 0; j < 14; ++j)
            f[r] += girder.forceMatrix[r * 14 + j] * st[j];
        results.girderForces[k].push_back(f);
      }
    }
  }
  return GlobalSolveOk;
}

std::vector<std::array<LocalValues, 3>> GPLOCA(const BeamWork& work, const SectionAnalysis& section, double x, int c)
{
  const std::vector<double>& xOut = work.xOut;
  std::size_t i = 0;
  while (i < xOut.size() && !(x < xOut[i]))
    ++i;
  // Beyond the last output abscissa there is nothing to interpolate with.
  if (xOut.empty() || i == xOut.size())
    return {};
  const LoadCaseResults& results = work.loadCases[static_cast<std::size_t>(c)];
  Vector14 V = results.state[i];
  if (i > 0 && xOut[i] != xOut[i - 1]) {
    const double f = (x - xOut[i - 1]) / (xOut[i] - xOut[i - 1]);
    for (std::size_t j = 0; j < 14; ++j)
      V[j] = results.state[i - 1][j] + f * (results.state[i][j] - results.state[i - 1][j]);
  }
  const auto v = [&V](int j) { return V[static_cast<std::size_t>(j - 1)]; };
  std::vector<std::array<LocalValues, 3>> table(section.responses.size());
  for (std::size_t e = 0; e < section.responses.size(); ++e)
    for (std::size_t q = 0; q < 3; ++q) {
      const PointResponse& U = section.responses[e][q];
      LocalValues& out = table[e][q];
      for (int j : {1, 6, 7, 8, 12, 13, 14})
        out[0] += v(j) * U(3, j);
      out[1] = v(5) * U(1, 5);
      out[2] = v(10) * U(1, 10);
      out[3] = v(9) * U(1, 9);
      out[4] = v(11) * U(1, 11);
      out[5] = out[1] + out[2] + out[3] + out[4];
      out[6] = std::hypot(v(2) * U(4, 2) + v(4) * U(4, 4), v(3) * U(5, 3) + v(4) * U(5, 4));
      out[7] = v(12) * U(2, 12);
      out[8] = v(13) * U(2, 13);
      out[9] = v(8) * U(2, 8);
      out[10] = v(14) * U(2, 14);
      out[11] = out[7] + out[8] + out[9] + out[10];
    }
  return table;
}
} // namespace Hvr32
