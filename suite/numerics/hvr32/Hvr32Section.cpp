#include "Hvr32SectionSteps.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstddef>

namespace Hvr32 {
namespace {
std::size_t nodeIndex(int node) { return static_cast<std::size_t>(node - 1); }

// The section's held nodes: in a half section those on the centre line,
// whose warping-type values vanish by antisymmetry; in a whole section
// node 1, which fixes the free constant.
void markHeldNodes(const SectionGeometry& g, SectionWork& work)
{
  if (g.halfSection) {
    for (int i = 1; i <= g.nodeCount(); ++i)
      work.fixed[nodeIndex(i)] = std::fabs(g.y[nodeIndex(i)]) <= 0.001 ? 1 : 0;
  } else {
    work.fixed[0] = 1;
  }
}

// Element lengths; the first element of length 0 stops the analysis.
int measureElements(SectionAnalysis& analysis)
{
  const SectionGeometry& g = analysis.geometry;
  std::vector<double>& length = analysis.functions.length;
  length.assign(static_cast<std::size_t>(g.elementCount()), 0.0);
  for (int e = 0; e < g.elementCount(); ++e) {
    const std::size_t a = nodeIndex(g.node1[static_cast<std::size_t>(e)]);
    const std::size_t b = nodeIndex(g.node2[static_cast<std::size_t>(e)]);
    const double dy = g.y[b] - g.y[a];
    const double dz = g.z[b] - g.z[a];
    length[static_cast<std::size_t>(e)] = std::sqrt(dy * dy + dz * dz);
    if (length[static_cast<std::size_t>(e)] == 0.0)
      return ZeroLengthElement;
  }
  return SectionOk;
}

// Whether every node is reached from node 1 along the walls. A part that
// is not reached leaves the shear stiffness singular, which its
// factorisation would only see as a rounding-sized pivot.
bool connected(const SectionGeometry& g)
{
  std::vector<int> root(static_cast<std::size_t>(g.nodeCount()));
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](int i) {
    while (root[static_cast<std::size_t>(i)] != i)
      i = root[static_cast<std::size_t>(i)] = root[static_cast<std::size_t>(root[static_cast<std::size_t>(i)])];
    return i;
  };
  int parts = g.nodeCount();
  for (int e = 0; e < g.elementCount(); ++e) {
    const int a = find(g.node1[static_cast<std::size_t>(e)] - 1);
    const int b = find(g.node2[static_cast<std::size_t>(e)] - 1);
    if (a != b) {
      root[static_cast<std::size_t>(a)] = b;
      --parts;
    }
  }
  return parts == 1;
}

// Smaller and larger node number of element e (0-based).
struct ElementNodes
{
  int i, k;
};
ElementNodes ordered(const SectionGeometry& g, int e)
{
  const int a = g.node1[static_cast<std::size_t>(e)];
  const int b = g.node2[static_cast<std::size_t>(e)];
  return a < b ? ElementNodes{a, b} : ElementNodes{b, a};
}

// Back to absolute coordinates: the warping function about the origin, the
// centres as points of the section's own axes.
void referToOrigin(SectionAnalysis& analysis)
{
  const SectionGeometry& g = analysis.geometry;
  SectionConstants& c = analysis.constants;
  for (int i = 0; i < g.nodeCount(); ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    analysis.functions.omega[n] += g.y[n] * c.zc - g.z[n] * c.yc;
  }
  c.yS = c.ySRel + c.yc;
  c.zS = c.zSRel + c.zc;
  c.yT = c.yTRel + c.yc;
  c.zT = c.zTRel + c.zc;
}
} // namespace

std::vector<double> timesM(const SectionWork& work, const std::vector<double>& x)
{
  std::vector<double> y(x.size(), 0.0);
  GSMATV(work.M, x, y);
  return y;
}

int solveHeld(const SectionWork& work, std::vector<double>& b)
{
  for (std::size_t i = 0; i < b.size(); ++i)
    if (work.fixed[i] != 0)
      b[i] = 0.0;
  return GSBKSO(work.KFixed, b);
}

int solveNodeOneHeld(const SectionWork& work, std::vector<double>& b)
{
  b[0] = 0.0;
  return GSBKSO(work.K, b);
}

int GSSZAI(SectionAnalysis& analysis, SectionWork& work)
{
  const SectionGeometry& g = analysis.geometry;
  SectionConstants& c = analysis.constants;
  const std::vector<double>& length = analysis.functions.length;
  for (int e = 0; e < g.elementCount(); ++e) {
    const auto [i, k] = ordered(g, e);
    const double a = g.thickness[static_cast<std::size_t>(e)] * length[static_cast<std::size_t>(e)];
    // The consistent matrix a/6·[2 1; 1 2] of a linear field along the wall.
    work.M(i, i) += a / 3.0;
    work.M(i, k) += a / 6.0;
    work.M(k, k) += a / 3.0;
    work.lumpedArea[nodeIndex(i)] += a / 2.0;
    work.lumpedArea[nodeIndex(k)] += a / 2.0;
  }
  c.A = 0.0;
  for (int i = 1; i <= g.nodeCount(); ++i) {
    work.M(i, i) += g.nodeArea[nodeIndex(i)];
    work.lumpedArea[nodeIndex(i)] += g.nodeArea[nodeIndex(i)];
    c.A += work.lumpedArea[nodeIndex(i)];
  }
  if (c.A == 0.0)
    return ZeroArea;
  c.yc = GSDOTS(1.0 / c.A, work.lumpedArea, g.y);
  c.zc = GSDOTS(1.0 / c.A, work.lumpedArea, g.z);
  if (g.halfSection)
    c.yc = 0.0;
  for (std::size_t i = 0; i < work.yHat.size(); ++i) {
    work.yHat[i] = g.y[i] - c.yc;
    work.zHat[i] = g.z[i] - c.zc;
  }
  c.Iyy = GSVMV(work.yHat, work.M, work.yHat);
  c.Izz = GSVMV(work.zHat, work.M, work.zHat);
  c.Iyz = GSVMV(work.yHat, work.M, work.zHat);
  if (g.halfSection) {
    c.A *= 2.0;
    c.Iyy *= 2.0;
    c.Izz *= 2.0;
    c.Iyz = 0.0;
  }
  return SectionOk;
}

int GSSZWN(SectionAnalysis& analysis, SectionWork& work)
{
  const SectionGeometry& g = analysis.geometry;
  const std::vector<double>& length = analysis.functions.length;
  for (int e = 0; e < g.elementCount(); ++e) {
    const auto [i, k] = ordered(g, e);
    const double s = g.thickness[static_cast<std::size_t>(e)] / length[static_cast<std::size_t>(e)];
    const double swept = work.yHat[nodeIndex(i)] * work.zHat[nodeIndex(k)] - work.yHat[nodeIndex(k)] * work.zHat[nodeIndex(i)];
    work.K(i, i) += s;
    work.K(i, k) -= s;
    work.K(k, k) += s;
    work.torsionLoad[nodeIndex(i)] += s * swept;
    work.torsionLoad[nodeIndex(k)] -= s * swept;
  }
  work.KFixed = work.K;
  int held = 0;
  for (int i = 1; i <= g.nodeCount(); ++i)
    if (work.fixed[nodeIndex(i)] != 0) {
      work.KFixed.holdIdentity(i);
      ++held;
    }
  if (held == 0 || !connected(g))
    return WarpingFactorisation;
  work.K.holdIdentity(1);
  if (GSCHOL(work.KFixed) != 0 || GSCHOL(work.K) != 0)
    return WarpingFactorisation;
  std::vector<double> x = work.torsionLoad;
  if (solveHeld(work, x) != 0)
    return WarpingSolve;
  if (!g.halfSection) {
    const double mean = GSDOTS(1.0 / analysis.constants.A, work.lumpedArea, x);
    for (double& value : x)
      value -= mean;
  }
  analysis.functions.omega = std::move(x);
  return SectionOk;
}

int GSSZVV(SectionAnalysis& analysis, SectionWork& work)
{
  const SectionGeometry& g = analysis.geometry;
  const SectionConstants& c = analysis.constants;
  const std::vector<double>& length = analysis.functions.length;
  for (int e = 0; e < g.elementCount(); ++e) {
    const auto [i, k] = ordered(g, e);
    const double l = length[static_cast<std::size_t>(e)];
    const double weight = g.thickness[static_cast<std::size_t>(e)] * l * l * l / 24.0;
    work.bubbleWeight[nodeIndex(i)] += weight;
    work.bubbleWeight[nodeIndex(k)] += weight;
  }
  std::vector<double> u = timesM(work, work.yHat);
  std::vector<double> v = timesM(work, work.zHat);
  if (solveHeld(work, u) != 0 || solveNodeOneHeld(work, v) != 0)
    return ShearFunctionSolve;
  // Zero mean over the wall, the bubble of each element included. In a
  // half section u is antisymmetric and its mean is 0 already.
  const double factor = g.halfSection ? 2.0 / c.A : 1.0 / c.A;
  const double cu =
    g.halfSection ? 0.0 : GSDOTS(factor, work.lumpedArea, u) + GSDOTS(factor, work.bubbleWeight, work.yHat);
  const double cv = GSDOTS(factor, work.lumpedArea, v) + GSDOTS(factor, work.bubbleWeight, work.zHat);
  for (double& value : u)
    value -= cu;
  for (double& value : v)
    value -= cv;
  analysis.functions.u = std::move(u);
  analysis.functions.v = std::move(v);
  return SectionOk;
}

void GSSZCJ(SectionAnalysis& analysis, SectionWork& work)
{
  const SectionGeometry& g = analysis.geometry;
  SectionConstants& c = analysis.constants;
  const std::vector<double>& omega = analysis.functions.omega;
  const std::vector<double>& length = analysis.functions.length;
  double J = 0.0;
  for (int e = 0; e < g.elementCount(); ++e) {
    const std::size_t a = nodeIndex(g.node1[static_cast<std::size_t>(e)]);
    const std::size_t b = nodeIndex(g.node2[static_cast<std::size_t>(e)]);
    const double swept = work.yHat[a] * work.zHat[b] - work.yHat[b] * work.zHat[a];
    J += g.thickness[static_cast<std::size_t>(e)] / length[static_cast<std::size_t>(e)] * swept * swept;
  }
  // J is the sum less what the warping takes of it: for a wall graph
  // without a closed cell the two are equal and J is a rounding residue of
  // either sign.
  double sweptSum = J;
  J -= GSDOTS(1.0, omega, work.torsionLoad);
  const std::vector<double> mOmega = timesM(work, omega);
  double Iww = GSDOTS(1.0, omega, mOmega);
  // A section whose walls all lie on one line has no moment about it and no
  // lever to that line either: its shear centre lies on the line.
  const double zMoment = GSDOTS(1.0, work.zHat, mOmega);
  const double yMoment = GSDOTS(1.0, work.yHat, mOmega);
  // The moments of a half are those of half the section; Iyy and Izz are
  // already the whole section's.
  const double whole = g.halfSection ? 2.0 : 1.0;
  c.ySRel = c.Izz != 0.0 ? -zMoment * whole / c.Izz : 0.0;
  c.zSRel = c.Iyy != 0.0 ? yMoment * whole / c.Iyy : 0.0;
  if (g.halfSection) {
    J *= 2.0;
    sweptSum *= 2.0;
    Iww *= 2.0;
    c.ySRel = 0.0;
  }
  // An open section has no closed cell to carry a Saint Venant torque
  // (this J leaves out the thin walls' own b t^3 / 3): below this share of
  // the sum, or of the size such constants have in this section
  // (Iyy + Izz), the residue is 0, as for Iw below. Every figure divided
  // by J (a unit torque's stress, kappa, the hold element's stiffness) then
  // takes the section as carrying no Saint Venant torque.
  if (std::fabs(J) < 1.0e-7 * std::max(sweptSum, c.Iyy + c.Izz))
    J = 0.0;
  c.J = J;
  c.Iw = Iww - c.ySRel * c.ySRel * c.Izz - c.zSRel * c.zSRel * c.Iyy;
  // A section without warping stiffness (a square tube, a cross of plates)
  // leaves a rounding residue of either sign here; a negative one would give
  // a negative κ. Below this share of ∫ω² dA, or of the size such integrals
  // have in this section ((Iyy + Izz)² / A, for when ω itself is only
  // rounding), the constant is 0.
  const double scale = std::max(Iww, (c.Iyy + c.Izz) * (c.Iyy + c.Izz) / c.A);
  if (std::fabs(c.Iw) < 1.0e-7 * scale)
    c.Iw = 0.0;
}

void GSSZFI(SectionAnalysis& analysis, SectionWork& work)
{
  const SectionGeometry& g = analysis.geometry;
  SectionConstants& c = analysis.constants;
  const SectionFunctions& f = analysis.functions;
  const std::vector<double>& y = work.yHat;
  const std::vector<double>& z = work.zHat;
  c.Kyy = GSVMV(f.u, work.M, y) + GSVMV(y, work.B, y);
  c.Kzz = GSVMV(f.v, work.M, z) + GSVMV(z, work.B, z);
  c.Kyz = GSVMV(f.u, work.M, z) + GSVMV(y, work.B, z);
  c.Pya = c.Pza = c.Ppp = c.Cy = c.Cz = 0.0;
  c.IwCorrected = c.IwRefined;
  const bool moved = c.yTRel != c.ySRel || c.zTRel != c.zSRel;
  if (moved) {
    c.Pya = GSVMV(f.p, work.M, y) + GSVMV(f.r, work.B, y);
    c.Pza = GSVMV(f.p, work.M, z) + GSVMV(f.r, work.B, z);
    c.Ppp = c.kappa * (GSVMV(f.p, work.M, f.p) + GSVMV(f.p, work.B, f.omegaT));
  }
  if (g.halfSection) {
    c.Kyy *= 2.0;
    c.Kzz *= 2.0;
    c.Ppp *= 2.0;
    c.Pya *= 2.0;
    c.Pza = 0.0;
    c.Kyz = 0.0;
  }
  if (moved) {
    const double yT = c.yTRel, zT = c.zTRel;
    c.Ppp += c.Q8 + 2.0 * yT * c.Q0 - 2.0 * zT * c.Q4 + zT * zT * c.Qyy + yT * yT * c.Qzz - 2.0 * yT * zT * c.Qyz;
    c.Cy = (c.zSRel - zT) * c.Iyy + c.kappa * c.Pya;
    c.Cz = c.kappa * c.Pza - (c.ySRel - yT) * c.Izz;
    c.IwCorrected = c.kappa * c.Ppp + c.IwRefined + (c.zSRel - zT) * c.Cy - (c.ySRel - yT) * c.Cz;
  }
  const double spread = c.Kzz - c.Kyy;
  c.theta = spread == 0.0 ? NoValue : 0.5 * std::atan(2.0 * c.Kyz / spread);
}

int GSTRSZ(SectionAnalysis& analysis)
{
  const SectionGeometry& g = analysis.geometry;
  analysis.constants = SectionConstants{};
  analysis.functions = SectionFunctions{};
  analysis.responses.clear();
  SectionWork work(g.nodeCount());
  markHeldNodes(g, work);
  if (const int fault = measureElements(analysis))
    return fault;
  if (const int fault = GSSZAI(analysis, work))
    return fault;
  if (const int fault = GSSZWN(analysis, work))
    return fault;
  if (const int fault = GSSZVV(analysis, work))
    return fault;
  GSSZCJ(analysis, work);
  switch (GSSZVW(analysis, work)) {
  case 0:
    break;
  case 1:
    return IterationSolve;
  case 2:
    return IterationLimit;
  default:
    return NoTorsionCentre;
  }
  GSSZFI(analysis, work);
  referToOrigin(analysis);
  return SectionOk;
}
} // namespace Hvr32
