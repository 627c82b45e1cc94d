/*
 * Turns the nodal functions of an analysed section into response matrices at points of its walls.
 * GPUNSZ runs GSTRSZ first, because the later steps divide by the element lengths and read the
 * functions and centres it leaves in the SectionAnalysis. GPUNRS then visits each element, and for
 * each point GSPTRS scales by E and G the values and slopes that GSPTIN interpolates.
 */
#include "Hvr32Section.h"

#include <cstddef>

namespace Hvr32 {
PointFunctions GSPTIN(const SectionAnalysis& analysis, int element, double y, double z)
{
  const SectionGeometry& g = analysis.geometry;
  const SectionConstants& c = analysis.constants;
  const SectionFunctions& f = analysis.functions;
  const std::size_t e = static_cast<std::size_t>(element - 1);
  const std::size_t a = static_cast<std::size_t>(g.node1[e] - 1);
  const std::size_t b = static_cast<std::size_t>(g.node2[e] - 1);
  const double L = f.length[e];
  const double Y1 = g.y[a], Z1 = g.z[a], Y2 = g.y[b], Z2 = g.z[b];
  const double cosine = (Y2 - Y1) / L;
  const double sine = (Z2 - Z1) / L;
  // Position along the wall as a fraction of L from its midpoint: -0.5 at Node1, 0 halfway, 0.5 at
  // Node2.
  const double xi = ((y - Y1) * cosine + (z - Z1) * sine - L / 2.0) / L;
  // With these weights, load times bubble has as second derivative minus the load taken linearly
  // between the ends; N1 and N2 would not give that. At Node2 they are 1/3 and 2/3.
  const double g1 = 0.5 - xi / 3.0;
  const double g2 = 0.5 + xi / 3.0;
  // Where the secondary warping is not refined, p is 0 inside the elements
  // too: its bubble would otherwise carry r into m = κ·p + ωT with the
  // huge κ of a section without warping stiffness.
  const bool refined = c.secondaryWarping;
  const double p1 = refined ? f.p[a] : 0.0, p2 = refined ? f.p[b] : 0.0;
  const double r1 = refined ? f.r[a] : 0.0, r2 = refined ? f.r[b] : 0.0;
  // Loads of the bubbles, linear along the element.
  const double uLoad = (Y1 - c.yc) * g1 + (Y2 - c.yc) * g2;
  const double vLoad = (Z1 - c.zc) * g1 + (Z2 - c.zc) * g2;
  const double pLoad = r1 * g1 + r2 * g2;

  PointFunctions v;
  // An exact match takes the stored nodal values, so walls meeting at a node agree there. GPUNRS
  // passes node coordinates unchanged, so its end points come this way.
  if (y == Y1 && z == Z1) {
    v = {f.omegaT[a], f.u[a], f.v[a], p1, f.r[a]};
  } else if (y == Y2 && z == Z2) {
    v = {f.omegaT[b], f.u[b], f.v[b], p2, f.r[b]};
  } else {
    const double N1 = 0.5 - xi, N2 = 0.5 + xi;
    const double bubble = L * L / 8.0 * (1.0 - 4.0 * xi * xi);
    v.omegaT = N1 * f.omegaT[a] + N2 * f.omegaT[b];
    v.u = N1 * f.u[a] + N2 * f.u[b] + uLoad * bubble;
    v.v = N1 * f.v[a] + N2 * f.v[b] + vLoad * bubble;
    v.p = N1 * p1 + N2 * p2 + pLoad * bubble;
    v.m = refined ? c.kappa * v.p + v.omegaT : v.omegaT;
  }
  // Product rule on load times bubble: gamma carries the change of g1 and g2, the xi * L terms
  // that of the bubble. At Node2 gamma is 0 and du is the chord slope less uLoad * L / 2.
  const double gamma = L / 24.0 * (1.0 - 4.0 * xi * xi);
  v.dOmegaT = (f.omegaT[b] - f.omegaT[a]) / L;
  v.du = (f.u[b] - f.u[a]) / L + gamma * (Y2 - Y1) - uLoad * xi * L;
  v.dv = (f.v[b] - f.v[a]) / L + gamma * (Z2 - Z1) - vLoad * xi * L;
  v.dp = (p2 - p1) / L + gamma * (r2 - r1) - pLoad * xi * L;
  return v;
}

PointResponse GSPTRS(const SectionAnalysis& analysis, int element, double y, double z)
{
  const SectionGeometry& g = analysis.geometry;
  const SectionConstants& c = analysis.constants;
  const std::size_t e = static_cast<std::size_t>(element - 1);
  const std::size_t a = static_cast<std::size_t>(g.node1[e] - 1);
  const std::size_t b = static_cast<std::size_t>(g.node2[e] - 1);
  const double L = analysis.functions.length[e];
  const double cosine = (g.y[b] - g.y[a]) / L;
  const double sine = (g.z[b] - g.z[a]) / L;
  const PointFunctions f = GSPTIN(analysis, element, y, z);
  constexpr double E = YoungModulus;
  constexpr double G = ShearModulus;

  PointResponse R;
  R(3, 1) = 1.0;
  R(4, 2) = 1.0;
  R(5, 3) = 1.0;
  R(4, 4) = c.zT - z;
  R(5, 4) = y - c.yT;
  R(1, 5) = E;
  R(3, 6) = c.yc - y;
  R(3, 7) = c.zc - z;
  // Warping slope plus the wall's lever arm about the torsion centre; swapping Node1 and Node2
  // flips the sign.
  R(2, 8) = G * (f.dOmegaT - (z - c.zT) * cosine + (y - c.yT) * sine);
  R(3, 8) = f.omegaT;
  R(1, 9) = -(y - c.yc) * E;
  R(1, 10) = -(z - c.zc) * E;
  R(1, 11) = f.m * E;
  R(2, 12) = -f.du * E;
  R(3, 12) = -f.u * E / G;
  R(2, 13) = -f.dv * E;
  R(3, 13) = -f.v * E / G;
  R(2, 14) = f.dp * E;
  R(3, 14) = f.p * E / G;
  return R;
}

void GPUNRS(SectionAnalysis& analysis)
{
  const SectionGeometry& g = analysis.geometry;
  analysis.responses.assign(static_cast<std::size_t>(g.elementCount()), {});
  for (int e = 1; e <= g.elementCount(); ++e) {
    const std::size_t a = static_cast<std::size_t>(g.node1[static_cast<std::size_t>(e - 1)] - 1);
    const std::size_t b = static_cast<std::size_t>(g.node2[static_cast<std::size_t>(e - 1)] - 1);
    auto& points = analysis.responses[static_cast<std::size_t>(e - 1)];
    points[0] = GSPTRS(analysis, e, g.y[a], g.z[a]);
    points[1] = GSPTRS(analysis, e, (g.y[a] + g.y[b]) / 2.0, (g.z[a] + g.z[b]) / 2.0);
    points[2] = GSPTRS(analysis, e, g.y[b], g.z[b]);
  }
}

// On a fault the responses stay empty: GSTRSZ clears them at its start and GPUNRS is not reached.
int GPUNSZ(SectionAnalysis& analysis)
{
  if (const int fault = GSTRSZ(analysis)) {
    GPMESS(sectionFaultText("GPUNSZ", fault));
    return 1;
  }
  GPUNRS(analysis);
  return 0;
}
} // namespace Hvr32
