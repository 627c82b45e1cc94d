// The output-point matrices and the equivalent nodal loads of the ship
// beam. A load inside a hold is split into the loads it puts on the hold's
// two stations (work-equivalent, through T) and the hold's own state with
// both stations clamped, which the solution adds at the output abscissae of
// that hold.

#include "Hvr32BeamWork.h"

#include <algorithm>
#include <cmath>

namespace Hvr32 {
namespace {
using BeamMaterial::E;
using BeamMaterial::G;
using Load4 = std::array<double, 4>;

// The chain of kernels g0, g1, ... with g(n+1) the integral of g(n) from
// 0: τⁿ/n! for the polynomial fields; for the exponential twist cosh(τ/a),
// a·sinh(τ/a), a²(cosh(τ/a) − 1), and so on.
double kernel(bool exponential, double a, int n, double t)
{
  if (!exponential) {
    double value = 1.0;
    for (int i = 1; i <= n; ++i)
      value *= t / i;
    return value;
  }
  const double ch = std::cosh(t / a), sh = a * std::sinh(t / a);
  switch (n) {
  case 0:
    return ch;
  case 1:
    return sh;
  case 2:
    return a * a * (ch - 1.0);
  case 3:
    return a * a * (sh - t);
  case 4:
    return a * a * (a * a * (ch - 1.0) - t * t / 2.0);
  default:
    return a * a * (a * a * (sh - t) - t * t * t / 6.0);
  }
}

// The state at distance t behind a load (axial, horizontal, vertical,
// torque) in a hold clamped at both ends; shift 0 for a concentrated load,
// 1 and 2 for the value and the slope of a distributed load that starts t
// before.
Vector14 particular(const TwistShape& shape, const SectionConstants& s, const Load4& load, int shift, double t)
{
  Vector14 k{};
  const auto poly = [shift, t](int n) { return kernel(false, 0.0, n + shift, t); };
  const double axial = -load[0] / (E * s.A);
  k[4] = axial * poly(0);
  k[0] = axial * poly(1);
  const auto bending = [&](double f, int v, int v1, int v2, int v3) {
    k[static_cast<std::size_t>(v3)] = f * poly(0);
    k[static_cast<std::size_t>(v2)] = f * poly(1);
    k[static_cast<std::size_t>(v1)] = f * poly(2);
    k[static_cast<std::size_t>(v)] = f * poly(3);
  };
  bending(load[1] / (E * s.Iyy), 1, 5, 8, 11);
  bending(load[2] / (E * s.Izz), 2, 6, 9, 12);
  // The torque about the shear centre.
  const double mS = load[3] + s.zS * load[1] - s.yS * load[2];
  if (shape.regime == NoWarping) {
    const double f = -mS / (G * s.J);
    k[7] = f * poly(0);
    k[3] = f * poly(1);
  } else {
    const bool exponential = shape.regime == ExponentialTwist;
    const double f = mS / (E * s.IwRefined);
    k[13] = f * kernel(exponential, shape.a, shift, t);
    k[10] = f * kernel(exponential, shape.a, shift + 1, t);
    k[7] = f * kernel(exponential, shape.a, shift + 2, t);
    k[3] = f * kernel(exponential, shape.a, shift + 3, t);
  }
  return k;
}

// A piece of load in one hold: a concentrated load at ξp, or a distributed
// load q(x) = slope·x + intercept from a0 to the hold's fore station.
struct Piece
{
  bool distributed = false;
  double start = 0.0; // ξp or a0
  Load4 value{};      // the load, or q(a0)
  Load4 slope{};
};

Vector14 pieceState(const TwistShape& shape, const SectionConstants& s, const Piece& piece, double xi)
{
  const double t = xi - piece.start;
  if (piece.distributed ? t <= 0.0 : t < 0.0)
    return {};
  if (!piece.distributed)
    return particular(shape, s, piece.value, 0, t);
  Vector14 k = particular(shape, s, piece.value, 1, t);
  const Vector14 fromSlope = particular(shape, s, piece.slope, 2, t);
  for (std::size_t i = 0; i < 14; ++i)
    k[i] += fromSlope[i];
  return k;
}

// The horizontal and vertical force and the torque about the shear centre
// of a piece applied from its start up to xi.
std::array<double, 3> pieceApplied(const SectionConstants& s, const Piece& piece, double xi)
{
  const double t = xi - piece.start;
  if (piece.distributed ? t <= 0.0 : t < 0.0)
    return {};
  Load4 r = piece.value;
  if (piece.distributed)
    for (std::size_t m = 0; m < 4; ++m)
      r[m] = (piece.value[m] + piece.slope[m] * t / 2.0) * t;
  return {r[1], r[2], r[3] + s.zS * r[1] - s.yS * r[2]};
}

// The work of a distributed piece on the coefficients, in closed form.
Vector14 distributedWork(const TwistShape& shape, const SectionConstants& s, const Piece& piece, double L)
{
  const double a0 = piece.start;
  Load4 b{};
  for (std::size_t m = 0; m < 4; ++m)
    b[m] = piece.value[m] - piece.slope[m] * a0;
  // ∫ (σ·x + β)·xⁿ dx from a0 to L.
  const auto moment = [a0, L](double sigma, double beta, int n) {
    const auto primitive = [&](double x) {
      return sigma * std::pow(x, n + 2) / (n + 2) + beta * std::pow(x, n + 1) / (n + 1);
    };
    return primitive(L) - primitive(a0);
  };
  Vector14 g{};
  g[0] = moment(piece.slope[0], b[0], 1);
  g[1] = moment(piece.slope[0], b[0], 0);
  for (int i = 0; i < 4; ++i) {
    g[static_cast<std::size_t>(2 + i)] = moment(piece.slope[1], b[1], 3 - i);
    g[static_cast<std::size_t>(6 + i)] = moment(piece.slope[2], b[2], 3 - i);
  }
  // The torque about the torsion centre works on the twist.
  const double sT = piece.slope[3] + s.zT * piece.slope[1] - s.yT * piece.slope[2];
  const double bT = b[3] + s.zT * b[1] - s.yT * b[2];
  switch (shape.regime) {
  case CubicTwist:
    for (int i = 0; i < 4; ++i)
      g[static_cast<std::size_t>(10 + i)] = moment(sT, bT, 3 - i);
    break;
  case ExponentialTwist: {
    const double a = shape.a;
    const auto rising = [&](double x) { return a * a * a * std::exp(x / a) * ((x - a) * sT + bT); };
    const auto falling = [&](double x) { return -a * a * a * std::exp(-x / a) * ((x + a) * sT + bT); };
    g[10] = rising(L) - rising(a0);
    g[11] = falling(L) - falling(a0);
    g[12] = moment(sT, bT, 1);
    g[13] = moment(sT, bT, 0);
    break;
  }
  default:
    g[10] = moment(sT, bT, 1);
    g[11] = moment(sT, bT, 0);
    break;
  }
  return g;
}

// The work of a concentrated load (P1..P4) applied at the section's
// reference point.
Vector14 concentratedWork(const TwistShape& shape, const SectionConstants& s, const Piece& piece)
{
  Vector14 atPoint{};
  atPoint[0] = piece.value[0];
  atPoint[1] = piece.value[1];
  atPoint[2] = piece.value[2];
  atPoint[3] = s.zT * piece.value[1] - s.yT * piece.value[2] + piece.value[3];
  const Matrix14 d = stateMatrix(shape, piece.start);
  Vector14 g{};
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 14; ++j)
      g[static_cast<std::size_t>(j - 1)] += d(i, j) * atPoint[static_cast<std::size_t>(i - 1)];
  return g;
}

Vector14 nodalLoads(const Matrix14& t, const Vector14& g)
{
  Vector14 f{};
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 14; ++j)
      f[static_cast<std::size_t>(j - 1)] += t(i, j) * g[static_cast<std::size_t>(i - 1)];
  return f;
}

// The coefficients of the piece's state in the clamped hold, from its
// nodal loads and its particular state at the fore station.
Vector14 fixedEndCoefficients(const TwistShape& shape, const SectionConstants& s, double L, const Vector14& f,
                              const Vector14& atFore)
{
  const auto F = [&f](int i) { return f[static_cast<std::size_t>(i - 1)]; };
  const double Pv = atFore[1], Pw = atFore[2], Ptheta = atFore[3], Ptheta2 = atFore[10];
  Vector14 c{};
  c[0] = F(1) / (E * s.A);
  c[2] = -F(2) / (6.0 * E * s.Iyy);
  c[3] = F(6) / (2.0 * E * s.Iyy);
  c[4] = -(c[2] * L * L * L + c[3] * L * L + Pv) / L;
  c[6] = -F(3) / (6.0 * E * s.Izz);
  c[7] = -F(5) / (2.0 * E * s.Izz);
  c[8] = -(c[6] * L * L * L + c[7] * L * L + Pw) / L;
  const double EIw = E * s.IwCorrected;
  switch (shape.regime) {
  case CubicTwist:
    c[11] = F(7) / (2.0 * EIw);
    c[10] = -(Ptheta2 + (F(7) + F(14)) / EIw) / (6.0 * L);
    c[13] = 0.0;
    c[12] = -(c[10] * L * L * L + c[11] * L * L + Ptheta) / L;
    break;
  case ExponentialTwist: {
    const double a = shape.a;
    const double p = std::exp(L / a), q = std::exp(-L / a), twoSinh = 2.0 * std::sinh(L / a);
    c[10] = -((q * F(7) + F(14)) / EIw + Ptheta2) / twoSinh;
    c[11] = ((p * F(7) + F(14)) / EIw + Ptheta2) / twoSinh;
    c[13] = -(c[10] + c[11]) * a * a;
    c[12] = -(a * a * (c[10] * p + c[11] * q) + c[13] + Ptheta) / L;
    break;
  }
  default:
    c[10] = (F(4) + s.zS * F(2) - s.yS * F(3)) / (G * s.J);
    break;
  }
  return c;
}

bool insideHold(const BeamWork& work, int k, double xOut)
{
  const int last = work.stationCount() - 1;
  return work.x[static_cast<std::size_t>(k)] <= xOut && (xOut < work.x[static_cast<std::size_t>(k + 1)] || k + 1 == last);
}

// Puts one piece of load into hold k: its nodal loads on the hold's two
// stations and its clamped state at the hold's output abscissae.
void addPiece(const BeamWork& work, int k, const Piece& piece, double sign, const Vector14& extraWork,
              LoadCaseResults& results)
{
  const HoldWork& hold = work.holds[static_cast<std::size_t>(k)];
  const SectionConstants& s = work.sections[static_cast<std::size_t>(hold.section)].constants;
  const double L = hold.length;
  const Vector14 g = piece.distributed ? distributedWork(hold.shape, s, piece, L) : concentratedWork(hold.shape, s, piece);
  const Vector14 f = nodalLoads(hold.t, g);
  Vector14 total = f;
  if (!piece.distributed) {
    const Vector14 extra = nodalLoads(hold.t, extraWork);
    for (std::size_t i = 0; i < 14; ++i)
      total[i] += extra[i];
  }
  for (std::size_t i = 0; i < 14; ++i) {
    results.loads[static_cast<std::size_t>(7 * k) + i] += sign * total[i];
    results.holdLoads[static_cast<std::size_t>(k)][i] += sign * total[i];
  }
  const Vector14 c = fixedEndCoefficients(hold.shape, s, L, f, pieceState(hold.shape, s, piece, L));
  for (std::size_t p = 0; p < work.xOut.size(); ++p) {
    if (!insideHold(work, k, work.xOut[p]))
      continue;
    const double xi = work.xOut[p] - hold.x0;
    const Matrix14 d = stateMatrix(hold.shape, xi);
    const Vector14 own = pieceState(hold.shape, s, piece, xi);
    const std::array<double, 3> applied = pieceApplied(s, piece, xi);
    for (std::size_t i = 0; i < 3; ++i)
      results.appliedInHold[p][i] += sign * applied[i];
    for (int i = 1; i <= 14; ++i) {
      double v = own[static_cast<std::size_t>(i - 1)];
      for (int j = 1; j <= 14; ++j)
        v += d(i, j) * c[static_cast<std::size_t>(j - 1)];
      results.state[p][static_cast<std::size_t>(i - 1)] += sign * v;
    }
  }
}

// A resultant and its centroid distance from the start of a linear load
// of length l from va to vb; the distance 0 where it is not defined.
std::pair<double, double> resultant(double va, double vb, double l)
{
  const double r = (va + vb) * l / 2.0;
  const double c = (l == 0.0 || va + 2.0 * vb == 0.0 || va + vb == 0.0) ? 0.0 : l * (va + 2.0 * vb) / (3.0 * (va + vb));
  return {r, c};
}

void addSegment(const BeamWork& work, double x1, double x2, const Load4& start, const Load4& end,
                LoadCaseResults& results)
{
  const int n = work.stationCount();
  const double X1 = work.x.front(), XN = work.x.back();
  Load4 slope{};
  for (std::size_t m = 0; m < 4; ++m)
    slope[m] = (end[m] - start[m]) / (x2 - x1);
  const auto F = [&results](int station, int dof) -> double& {
    return results.loads[static_cast<std::size_t>(7 * station + dof - 1)];
  };
  // The part before the first station: resultants on it, with their
  // moments about it.
  if (x1 < X1) {
    const double l = std::min(x2, X1) - x1;
    for (std::size_t m = 0; m < 4; ++m) {
      const double va = start[m], vb = va + l * slope[m];
      const auto [R, cA] = resultant(va, vb, l);
      F(0, static_cast<int>(m) + 1) += R;
      const double h = X1 - (x1 + cA);
      if (m == 1)
        F(0, 6) -= h * R;
      if (m == 2)
        F(0, 5) += h * R;
    }
    if (x2 <= X1)
      return;
  }
  for (int k = 0; k + 1 < n; ++k) {
    const double xa = work.x[static_cast<std::size_t>(k)], xb = work.x[static_cast<std::size_t>(k + 1)];
    if (!(x1 < xb && x2 > xa))
      continue;
    // The load continued over the whole hold, from the segment's start on
    // and, with the opposite sign, from its end on.
    Piece piece;
    piece.distributed = true;
    piece.slope = slope;
    const auto from = [&](double a0) {
      for (std::size_t m = 0; m < 4; ++m)
        piece.value[m] = start[m] + slope[m] * (a0 + xa - x1);
      piece.start = a0;
    };
    from(std::max(0.0, x1 - xa));
    addPiece(work, k, piece, 1.0, {}, results);
    if (x2 < xb) {
      from(x2 - xa);
      addPiece(work, k, piece, -1.0, {}, results);
    }
  }
  // The part beyond the last station.
  if (x2 > XN) {
    const double s0 = std::max(x1, XN), l = x2 - s0;
    for (std::size_t m = 0; m < 4; ++m) {
      const double ve = end[m], va = ve - l * slope[m];
      const auto [R, cF] = resultant(va, ve, l);
      F(n - 1, static_cast<int>(m) + 1) += R;
      const double h = (s0 - XN) + cF;
      if (m == 1)
        F(n - 1, 6) += h * R;
      if (m == 2)
        F(n - 1, 5) -= h * R;
    }
  }
}

void addPointLoad(const BeamWork& work, double xp, const std::array<float, NodeDofs>& P, LoadCaseResults& results)
{
  const int n = work.stationCount();
  // A load this close to a station acts on the station.
  const double tol = 0.001 * (work.x.back() - work.x.front()) / (n - 1);
  int station = n - 1;
  for (int k = 0; k + 1 < n; ++k) {
    const double xa = work.x[static_cast<std::size_t>(k)], xb = work.x[static_cast<std::size_t>(k + 1)];
    if (xp <= xa + tol) {
      station = k;
      break;
    }
    if (xp < xb - tol) {
      const HoldWork& hold = work.holds[static_cast<std::size_t>(k)];
      const SectionConstants& s = work.sections[static_cast<std::size_t>(hold.section)].constants;
      Piece piece;
      piece.start = xp - xa;
      for (std::size_t m = 0; m < 4; ++m)
        piece.value[m] = P[m];
      // The two moments and the bimoment go to the stations by their work
      // on the rotations and the warping at the load.
      const auto rows = nodalRows(s);
      const Matrix14 d = stateMatrix(hold.shape, piece.start);
      Vector14 moments{};
      for (int dof = 5; dof <= 7; ++dof) {
        const Vector14 onC = onCoefficients(rows[static_cast<std::size_t>(dof - 1)], d);
        for (std::size_t j = 0; j < 14; ++j)
          moments[j] += P[static_cast<std::size_t>(dof - 1)] * onC[j];
      }
      addPiece(work, k, piece, 1.0, moments, results);
      return;
    }
  }
  const double arm = work.x[static_cast<std::size_t>(station)] - xp;
  for (std::size_t i = 0; i < 7; ++i)
    results.loads[static_cast<std::size_t>(7 * station) + i] += P[i];
  results.loads[static_cast<std::size_t>(7 * station + 5)] -= arm * P[1];
  results.loads[static_cast<std::size_t>(7 * station + 4)] += arm * P[2];
}
} // namespace

std::array<double, 8 * 14> GSTRFO(const SectionConstants& s)
{
  std::array<double, 8 * 14> b{};
  const auto set = [&b](int r, int c, double v) { b[static_cast<std::size_t>((r - 1) * 14 + c - 1)] = v; };
  set(1, 5, E * s.A);
  set(2, 12, -E * s.Iyy);
  set(3, 13, -E * s.Izz);
  set(4, 8, G * s.J);
  set(5, 14, -E * s.IwRefined);
  set(6, 10, -E * s.Izz);
  set(7, 9, E * s.Iyy);
  set(8, 11, E * s.IwCorrected);
  return b;
}

std::array<double, 7 * 14> GSTRDP(const SectionConstants& s)
{
  std::array<double, 7 * 14> b{};
  const auto set = [&b](int r, int c, double v) { b[static_cast<std::size_t>((r - 1) * 14 + c - 1)] = v; };
  const double X = s.A * (s.zc * (s.yT - s.yS) - s.yc * (s.zT - s.zS)) + s.IwRefined;
  set(1, 1, 1.0);
  set(2, 2, 1.0);
  set(2, 4, s.zT);
  set(3, 3, 1.0);
  set(3, 4, -s.yT);
  set(4, 4, 1.0);
  set(5, 7, -1.0);
  set(5, 8, s.yT - s.yS);
  set(5, 13, -coupledRatio(E * s.Kzz, G * s.Izz));
  set(5, 14, coupledRatio(E * s.Pza, G * s.Izz));
  set(6, 6, 1.0);
  set(6, 8, s.zT - s.zS);
  set(6, 12, coupledRatio(E * s.Kyy, G * s.Iyy));
  set(6, 14, -coupledRatio(E * s.Pya, G * s.Iyy));
  set(7, 8, coupledRatio(X, s.IwCorrected));
  set(7, 12, -coupledRatio(E * s.Pya, G * s.IwCorrected));
  set(7, 13, -coupledRatio(E * s.Pza, G * s.IwCorrected));
  set(7, 14, coupledRatio(E * s.Ppp, G * s.IwCorrected));
  return b;
}

int holdOfAbscissa(const std::vector<double>& x, double xOut)
{
  const int n = static_cast<int>(x.size());
  for (int i = 1; i < n; ++i)
    if (xOut < x[static_cast<std::size_t>(i)])
      return i - 1;
  return n - 2;
}

void GPCARG(BeamWork& work)
{
  work.outputs.assign(work.xOut.size(), OutputPoint{});
  for (std::size_t p = 0; p < work.xOut.size(); ++p) {
    OutputPoint& out = work.outputs[p];
    out.hold = holdOfAbscissa(work.x, work.xOut[p]);
    const HoldWork& hold = work.holds[static_cast<std::size_t>(out.hold)];
    out.xi = work.xOut[p] - hold.x0;
    const Matrix14 d = stateMatrix(hold.shape, out.xi);
    for (int i = 1; i <= 14; ++i)
      for (int l = 1; l <= 14; ++l) {
        const double dil = d(i, l);
        if (dil == 0.0)
          continue;
        for (int j = 1; j <= 14; ++j)
          out.stateOfDofs(i, j) += dil * hold.t(l, j);
      }
    const SectionConstants& s = work.sections[static_cast<std::size_t>(hold.section)].constants;
    out.forceMatrix = GSTRFO(s);
    out.displacementMatrix = GSTRDP(s);
  }
}

LoadCaseResults GPLOAD(const BeamWork& work, const TY_BeamModel& model, int c)
{
  LoadCaseResults results;
  results.loads.assign(static_cast<std::size_t>(7 * work.stationCount()), 0.0);
  results.holdLoads.assign(work.holds.size(), Vector14{});
  results.state.assign(work.xOut.size(), Vector14{});
  results.appliedInHold.assign(work.xOut.size(), {});
  const TY_BeamLoadCase& loads = model.LoadCases[static_cast<std::size_t>(c)];
  for (int j = 0; j < model.NSegment; ++j) {
    const auto& sx = model.SegmentX[static_cast<std::size_t>(j)];
    Load4 start{}, end{};
    for (std::size_t m = 0; m < 4; ++m) {
      start[m] = loads.SegmentStart[static_cast<std::size_t>(j)][m];
      end[m] = loads.SegmentEnd[static_cast<std::size_t>(j)][m];
    }
    addSegment(work, sx[0], sx[1], start, end, results);
  }
  for (int i = 0; i < model.NPoint; ++i)
    addPointLoad(work, model.PointX[static_cast<std::size_t>(i)], loads.PointLoads[static_cast<std::size_t>(i)], results);
  return results;
}
} // namespace Hvr32
