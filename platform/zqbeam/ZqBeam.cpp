#include "ZqBeam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

// The beam is solved by the force method: the unknowns are the moments at
// the supports. Between its supports a span carries the moment of a simply
// supported beam under its load plus the straight line through its two
// support moments; the rigid zones bend nothing, so the rotations that
// compatibility asks for are integrals over the flexible part alone. An end
// free to rotate has a support moment of 0; a clamped end and every inner
// support give one equation of rotation each.

namespace {
constexpr double LoadTiny = 1e-6; // kN/m: a load or load difference below this is none

struct SpanModel
{
  double L = 0.0, a = 0.0, b = 0.0; // length, start and end of the flexible part
  double EI = 0.0;                  // only ratios matter: the inertia itself
  double qA = 0.0, qB = 0.0;        // total line load at the start and at the end

  double ReactionA() const { return L * (2.0 * qA + qB) / 6.0; }
  // Simply supported moment and shear under the linear load.
  double Mss(double x) const { return ReactionA() * x - qA * x * x / 2.0 - (qB - qA) * x * x * x / (6.0 * L); }
  double Vss(double x) const { return ReactionA() - qA * x - (qB - qA) * x * x / (2.0 * L); }
  double mA(double x) const { return 1.0 - x / L; }
  double mB(double x) const { return x / L; }

  // Integral of f over the flexible part divided by EI; three Gauss points
  // are exact for the quartics met here.
  template <class F> double Flex(F f) const
  {
    static const double t = std::sqrt(0.6);
    const double half = (b - a) / 2.0, mid = (a + b) / 2.0;
    return half * (5.0 * f(mid - half * t) + 8.0 * f(mid) + 5.0 * f(mid + half * t)) / 9.0 / EI;
  }
  double fAA() const { return Flex([this](double x) { return mA(x) * mA(x); }); }
  double fAB() const { return Flex([this](double x) { return mA(x) * mB(x); }); }
  double fBB() const { return Flex([this](double x) { return mB(x) * mB(x); }); }
  double dA() const { return Flex([this](double x) { return Mss(x) * mA(x); }); }
  double dB() const { return Flex([this](double x) { return Mss(x) * mB(x); }); }
};

bool Finite(float v) { return std::isfinite(v); }

// Gaussian elimination with partial pivoting; false for a singular system.
bool SolveLinear(std::vector<std::vector<double>>& K, std::vector<double>& rhs)
{
  const std::size_t n = rhs.size();
  double scale = 0.0;
  for (const auto& row : K)
    for (double v : row)
      scale = std::max(scale, std::fabs(v));
  if (!(scale > 0.0))
    return false;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(K[r][c]) > std::fabs(K[pivot][c]))
        pivot = r;
    if (std::fabs(K[pivot][c]) <= 1e-12 * scale)
      return false;
    std::swap(K[c], K[pivot]);
    std::swap(rhs[c], rhs[pivot]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = K[r][c] / K[c][c];
      if (f == 0.0)
        continue;
      for (std::size_t k = c; k < n; ++k)
        K[r][k] -= f * K[c][k];
      rhs[r] -= f * rhs[c];
    }
  }
  for (std::size_t c = n; c-- > 0;) {
    double s = rhs[c];
    for (std::size_t k = c + 1; k < n; ++k)
      s -= K[c][k] * rhs[k];
    rhs[c] = s / K[c][c];
  }
  return true;
}
} // namespace

std::int16_t ZqBeam(TY_TransverseBeam& beam)
{
  const int n = beam.SpanCount;
  if (n < 1 || beam.Spans.size() < std::size_t(n) + 1)
    return 0;

  std::vector<SpanModel> spans(std::size_t(n) + 1);
  for (int s = 1; s <= n; ++s) {
    const TransBeamSpan& in = beam.Spans[std::size_t(s)];
    for (float v : {in.Inertia, in.Length, in.BracketStart, in.BracketEnd, in.LoadStart[0], in.LoadStart[1], in.LoadEnd[0], in.LoadEnd[1]})
      if (!Finite(v))
        return 0;
    SpanModel& m = spans[std::size_t(s)];
    m.L = in.Length;
    m.EI = in.Inertia;
    // A bracket stiffens its end over half its length.
    const double r1 = (s == 1 && beam.BracketAtStart) ? std::max(0.0, double(in.BracketStart)) / 2.0 : 0.0;
    const double r2 = (s == n && beam.BracketAtEnd) ? std::max(0.0, double(in.BracketEnd)) / 2.0 : 0.0;
    m.a = r1;
    m.b = m.L - r2;
    m.qA = double(in.LoadStart[0]) + double(in.LoadStart[1]);
    m.qB = double(in.LoadEnd[0]) + double(in.LoadEnd[1]);
    if (!(m.L > 0.0) || !(m.EI > 0.0) || !(m.b - m.a > 0.0))
      return 0;
  }

  // Support moments 0..n.
  const std::size_t size = std::size_t(n) + 1;
  std::vector<std::vector<double>> K(size, std::vector<double>(size, 0.0));
  std::vector<double> rhs(size, 0.0);
  std::vector<bool> free(size, false);
  double scale = 0.0;
  for (int i = 0; i <= n; ++i) {
    const bool clamped = (i == 0 && beam.BracketAtStart) || (i == n && beam.BracketAtEnd);
    if ((i == 0 || i == n) && !clamped) {
      free[std::size_t(i)] = true;
      continue;
    }
    if (i > 0) { // the span ending here
      const SpanModel& m = spans[std::size_t(i)];
      K[i][i - 1] += m.fAB();
      K[i][i] += m.fBB();
      rhs[i] -= m.dB();
    }
    if (i < n) { // the span starting here
      const SpanModel& m = spans[std::size_t(i) + 1];
      K[i][i] += m.fAA();
      K[i][i + 1] += m.fAB();
      rhs[i] -= m.dA();
    }
    scale = std::max(scale, std::fabs(K[i][i]));
  }
  // An end free to rotate carries no moment; its row takes the scale of the
  // rotation rows so that the pivot check sees one scale.
  for (std::size_t i = 0; i < size; ++i)
    if (free[i])
      K[i][i] = scale > 0.0 ? scale : 1.0;
  if (!SolveLinear(K, rhs))
    return 0;
  for (double v : rhs)
    if (!std::isfinite(v))
      return 0;

  for (int s = 1; s <= n; ++s) {
    const SpanModel& m = spans[std::size_t(s)];
    const double MA = rhs[std::size_t(s) - 1], MB = rhs[std::size_t(s)];
    const auto M = [&](double x) { return m.Mss(x) + MA * m.mA(x) + MB * m.mB(x); };
    const auto V = [&](double x) { return m.Vss(x) + (MB - MA) / m.L; };

    // The largest moment by magnitude on the flexible part: its ends, and
    // where the shear vanishes inside it; the first of equal magnitudes stays.
    double best = M(m.a), bestX = m.a;
    const auto offer = [&](double x) {
      if (x >= m.a && x <= m.b && std::fabs(M(x)) > std::fabs(best)) {
        best = M(x);
        bestX = x;
      }
    };
    offer(m.b);
    const double c2 = -(m.qB - m.qA) / (2.0 * m.L), c1 = -m.qA, c0 = V(0.0);
    if (std::fabs(m.qB - m.qA) > LoadTiny) {
      const double disc = c1 * c1 - 4.0 * c2 * c0;
      if (disc >= 0.0) {
        offer((-c1 + std::sqrt(disc)) / (2.0 * c2));
        offer((-c1 - std::sqrt(disc)) / (2.0 * c2));
      }
    } else if (std::fabs(m.qA) > LoadTiny) {
      offer(c0 / m.qA);
    }

    TransBeamSpan& out = beam.Spans[std::size_t(s)];
    out.MomentStart = float(MA);
    out.MomentEnd = float(MB);
    out.MomentMax = float(best);
    out.MaxPosition = float(bestX / m.L);
    out.ShearStart = float(V(0.0));
    out.ShearEnd = float(V(m.L));
  }
  return 1;
}

float GetBeamVersion()
{
  return 0.4f;
}
