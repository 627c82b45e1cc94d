/*
 * Finds the torsion centre and the refined warping constant by iterating on κ = J/Iw. Each pass
 * updates the secondary functions w1, w2 and w3 for the loads ω, y and z, integrates them into the
 * Q constants, solves two equations for the centre and derives the next κ. The section constants,
 * the shear centre, ω, the wall lengths and the factorised stiffness matrices must be ready
 * beforehand. The functions p, ω_T and r are composed from the last pass.
 */
#include "Hvr32SectionSteps.h"

#include <cmath>
#include <cstddef>

namespace Hvr32 {
namespace {
// w ← K'⁻¹·M·(κ·w + load), the held nodes at 0.
int iterateHeld(const SectionWork& work, double kappa, std::vector<double>& w, const std::vector<double>& load)
{
  // w is overwritten in turn by the combined load, the right-hand side and the solution, so the
  // previous pass's w must enter here, before the product with M.
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = kappa * w[i] + load[i];
  w = timesM(work, w);
  return solveHeld(work, w);
}

// The same with node 1 held.
int iterateNodeOneHeld(const SectionWork& work, double kappa, std::vector<double>& w, const std::vector<double>& load)
{
  for (std::size_t i = 0; i < w.size(); ++i)
    w[i] = kappa * w[i] + load[i];
  w = timesM(work, w);
  return solveNodeOneHeld(work, w);
}

// w −= (Σ AN·w + Σ D·load) / A: zero mean over the wall, bubbles included.
void removeMean(const SectionWork& work, double area, std::vector<double>& w, const std::vector<double>& load)
{
  const double mean = GSDOTS(1.0 / area, work.lumpedArea, w) + GSDOTS(1.0 / area, work.bubbleWeight, load);
  for (double& value : w)
    value -= mean;
}

// xᵀ·M·w + xᵀ·B·load: an integral of a secondary function with its bubble.
double integral(const SectionWork& work, const std::vector<double>& w, const std::vector<double>& x,
                const std::vector<double>& load)
{
  return GSVMV(w, work.M, x) + GSVMV(load, work.B, x);
}
} // namespace

int GSSZVW(SectionAnalysis& analysis, SectionWork& work)
{
  const SectionGeometry& g = analysis.geometry;
  SectionConstants& c = analysis.constants;
  SectionFunctions& f = analysis.functions;
  const std::vector<double>& omega = f.omega;
  const std::vector<double>& y = work.yHat;
  const std::vector<double>& z = work.zHat;
  const std::size_t n = omega.size();
  const bool whole = !g.halfSection;

  // These starting values are also the answer when the function returns early: torsion centre at
  // the shear centre, Iw unrefined, p zero and r equal to ω_T.
  c.yTRel = c.ySRel;
  c.zTRel = c.zSRel;
  c.IwRefined = c.Iw;
  c.relativeChange = 0.0;
  c.Q8 = c.Q4 = c.Q0 = c.Qyy = c.Qyz = c.Qzz = 0.0;
  c.secondaryWarping = false;
  f.p.assign(n, 0.0);
  f.omegaT.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    f.omegaT[i] = c.ySRel * z[i] + omega[i] - c.zSRel * y[i];
  f.r = f.omegaT;

  for (int e = 0; e < g.elementCount(); ++e) {
    const int a = g.node1[static_cast<std::size_t>(e)];
    const int b = g.node2[static_cast<std::size_t>(e)];
    const double l = f.length[static_cast<std::size_t>(e)];
    // Entries are added up, so B must start at zero. A wall with t = 0.02 and l = 6 has cb =
    // 0.02·216/360 = 0.012 and adds 0.096 to both diagonal entries and 0.084 to the coupling.
    const double cb = g.thickness[static_cast<std::size_t>(e)] * l * l * l / 360.0;
    work.B(a, a) += 8.0 * cb;
    work.B(a, b) += 7.0 * cb;
    work.B(b, b) += 8.0 * cb;
  }

  // With Iw = 0 the huge NoValue takes the early return below for any ordinary area.
  c.kappa = c.Iw != 0.0 ? c.J / c.Iw : NoValue;
  // Where Saint Venant stiffness dominates (closed cells), the shear
  // deformation of warping does not matter: the torsion centre stays the
  // shear centre.
  if (std::fabs(c.A * c.kappa) > 0.07)
    return 0;
  c.secondaryWarping = true;

  // First approximations, equal to a pass with κ = 0. Only w3 is solved with just node 1 held.
  work.w1 = timesM(work, omega);
  work.w2 = timesM(work, y);
  work.w3 = timesM(work, z);
  if (solveHeld(work, work.w1) != 0 || solveHeld(work, work.w2) != 0 || solveNodeOneHeld(work, work.w3) != 0)
    return 1;
  if (whole)
    removeMean(work, c.A, work.w1, omega);

  double kappa = c.kappa;
  for (int iteration = 1;; ++iteration) {
    // A limit of N allows N full passes; the fault comes on entering the next one.
    if (iteration > g.iterationLimit)
      return 2;
    if (iterateHeld(work, kappa, work.w1, omega) != 0 || iterateHeld(work, kappa, work.w2, y) != 0)
      return 1;
    if (whole && iterateNodeOneHeld(work, kappa, work.w3, z) != 0)
      return 1;
    if (whole) {
      removeMean(work, c.A, work.w1, omega);
      removeMean(work, c.A, work.w2, y);
      removeMean(work, c.A, work.w3, z);
      c.Q8 = integral(work, work.w1, omega, omega);
      c.Q4 = integral(work, work.w1, y, omega);
      c.Qyy = integral(work, work.w2, y, y);
      c.Q0 = integral(work, work.w1, z, omega);
      c.Qyz = integral(work, work.w2, z, y);
      c.Qzz = integral(work, work.w3, z, z);
    } else {
      // The half's integrals count twice. Q0, Qyz and Qzz keep their 0, so cc = 0, the equations
      // reduce to zT = e/b, and yT stays at yS.
      c.Q8 = 2.0 * integral(work, work.w1, omega, omega);
      c.Q4 = 2.0 * integral(work, work.w1, y, omega);
      c.Qyy = 2.0 * integral(work, work.w2, y, y);
    }
    const double a = kappa * c.Qzz + c.Izz;
    const double b = kappa * c.Qyy + c.Iyy;
    const double cc = kappa * c.Qyz;
    // For κ = 0 the determinant is Izz·Iyy and the solution is yS, zS: the centre moves away from
    // the shear centre only through the κ terms.
    const double det = a * b - cc * cc;
    if (det == 0.0)
      return 3;
    const double d = c.ySRel * c.Izz - kappa * c.Q0;
    const double e = c.zSRel * c.Iyy + kappa * c.Q4;
    c.zTRel = (a * e + cc * d) / det;
    if (whole)
      c.yTRel = (cc * e + b * d) / det;
    const double yT = c.yTRel, zT = c.zTRel, yS = c.ySRel, zS = c.zSRel;
    const double disc =
      c.Iw * c.Iw + 4.0 * c.J *
                      (yT * yS * c.Qzz + zT * zS * c.Qyy + c.Q8 - (zT + zS) * c.Q4 + (yT + yS) * c.Q0 -
                       (yT * zS + yS * zT) * c.Qyz);
    // Written as a negation so that a NaN is refused too.
    if (!(disc > 0.0))
      return 3;
    // The larger root of x² − Iw·x − J·S = 0, S being the bracket above. With S = 0 and a positive
    // Iw it gives Iw back.
    c.IwRefined = (std::sqrt(disc) + c.Iw) * 0.5;
    const double next = c.J / c.IwRefined;
    c.kappa = next;
    // κ is 0 when J is 0. One pass then suffices, and leaving here avoids dividing by κ below.
    if (kappa == 0.0)
      break;
    c.relativeChange = std::fabs((next - kappa) / kappa);
    if (!(c.relativeChange > g.tolerance))
      break;
    kappa = next;
  }

  for (std::size_t i = 0; i < n; ++i) {
    // p combines w1, w3 and w2 with the same factors as ω_T combines ω, z and y.
    f.p[i] = c.yTRel * work.w3[i] + work.w1[i] - c.zTRel * work.w2[i];
    f.omegaT[i] = c.yTRel * z[i] + omega[i] - c.zTRel * y[i];
    f.r[i] = c.kappa * f.p[i] + f.omegaT[i];
  }
  return 0;
}
} // namespace Hvr32
