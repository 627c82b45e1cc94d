#include "ErgonBracket.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ergon2000 {
namespace {
// Steps of Brent's method at most: each at least halves the bracket every
// few steps, so 300 reach any resolution a double holds.
constexpr int MaxBrentSteps = 300;

bool opposite(double a, double b)
{
  return (a < 0.0) != (b < 0.0);
}

// Brent's method on [a, b], f(a) and f(b) of opposite signs, both already
// evaluated and not accepted.
BracketResult closeIn(const std::function<double(double)>& f, const std::function<bool(double)>& accept, double a, double fa, double b,
                      double fb, double resolution, BracketResult result)
{
  result.bracketed = true;
  double c = a, fc = fa;
  double d = b - a, e = d;
  for (int step = 1; step <= MaxBrentSteps; ++step) {
    if (!opposite(fb, fc)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tolerance = 2.0 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 0.5 * resolution;
    const double half = 0.5 * (c - b);
    if (std::fabs(half) <= tolerance)
      break; // the value jumps across 0 within the resolution
    if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2.0 * half * s;
        q = 1.0 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2.0 * half * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0)
        q = -q;
      p = std::fabs(p);
      if (2.0 * p < std::min(3.0 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = half;
        e = d;
      }
    } else {
      d = half;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tolerance ? d : std::copysign(tolerance, half);
    fb = f(b);
    ++result.evaluations;
    if (accept(fb)) {
      result.converged = true;
      result.x = b;
      result.value = fb;
      return result;
    }
  }
  result.x = b;
  result.value = fb;
  return result;
}
} // namespace

BracketResult bracketRoot(const std::function<double(double)>& f, const std::function<bool(double)>& accept, double start, double lo,
                          double hi, double firstStep, double resolution)
{
  BracketResult result;
  if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi) || !(firstStep > 0.0))
    return result;
  start = std::isfinite(start) ? std::clamp(start, lo, hi) : 0.5 * (lo + hi);
  const double fs = f(start);
  ++result.evaluations;
  // One evaluation that may end the search: an accepted value (converged),
  // or a value that is not a number (nothing bracketed).
  const auto settles = [&](double x, double fx) {
    if (accept(fx)) {
      result.bracketed = result.converged = true;
      result.x = x;
      result.value = fx;
      return true;
    }
    return std::isnan(fx);
  };
  if (settles(start, fs))
    return result;
  // Outwards from the start, one step on each side in turn, each side's
  // step twice the last, until one side changes sign.
  struct Side
  {
    double edge;  // the farthest point looked at on this side
    double fEdge; // the value there
    double limit; // lo or hi
    double sign;  // -1 towards lo, +1 towards hi
    bool open() const { return sign > 0.0 ? edge < limit : edge > limit; }
  };
  Side sides[2] = {{start, fs, hi, +1.0}, {start, fs, lo, -1.0}};
  for (double step = firstStep; sides[0].open() || sides[1].open(); step *= 2.0) {
    for (Side& side : sides) {
      if (!side.open())
        continue;
      const double reach = start + side.sign * step;
      const double x = side.sign > 0.0 ? std::min(side.limit, reach) : std::max(side.limit, reach);
      const double fx = f(x);
      ++result.evaluations;
      if (settles(x, fx))
        return result;
      if (opposite(side.fEdge, fx))
        return closeIn(f, accept, side.edge, side.fEdge, x, fx, resolution, result);
      side.edge = x;
      side.fEdge = fx;
    }
  }
  return result;
}

} // namespace Ergon2000
