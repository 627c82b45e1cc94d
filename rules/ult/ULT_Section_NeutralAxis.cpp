// The two searches for the neutral axis: the height at which the axial force
// of the section vanishes at a given curvature.

#include "ML_Tracklog.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_Section.h"

#include <cmath>
#include <string>

namespace
{
constexpr int bracketTries = 50;
constexpr int maxIterations = 100;
// Brent's search: absolute tolerance on the axis (mm) and machine precision.
constexpr double brentTolerance = 0.01;
constexpr double brentEps = 3.0e-8;
// Bisection: force (N) taken as zero, and the change of the axis (mm) beyond
// which a converged axis is reported as sensitive.
constexpr double forceTolerance = 1.0;
constexpr double sensitivityLimit = 0.05;

bool sameStrictSign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// The bracket of the bisection: the axis lies in [lo, hi].
struct Bracket
{
  double sign; // +1 for chi >= 0: s F > 0 means the axis is still too low
  double lo;
  double hi;

  double update(double z, double F)
  {
    const double sF = sign * F;
    if (sF > 0.0)
      lo = z;
    else if (sF < 0.0)
      hi = z;
    else
      lo = hi = z;
    if (hi < lo)
      throw TextException("Inconsistent interval in z_NA_FO");
    return (lo + hi) * 0.5;
  }
};
} // namespace

double ULT_Section::Calc_z_NA(double z0, double chi, long& iterations) const
{
  auto F = [&](double z) { return Calc_Axial_Force(z, chi); };
  const double sign = chi >= 0.0 ? 1.0 : -1.0;
  const double F0 = F(z0);

  Bracket bracket{sign, 0.8 * z0, 1.2 * z0};
  // A force that is not a number counts as not yet bracketed.
  int tries = 0;
  while (!(sign * F(bracket.lo) >= 0.0)) {
    if (++tries > bracketTries)
      throw TextException("Unable to find limits for z_NA");
    bracket.lo *= 0.9;
  }
  tries = 0;
  while (!(sign * F(bracket.hi) <= 0.0)) {
    if (++tries > bracketTries)
      throw TextException("Unable to find limits for z_NA");
    bracket.hi *= 1.1;
  }

  double z_m = bracket.update(z0, F0);
  for (long n = 1; n <= maxIterations; ++n) {
    const double F_m = F(z_m);
    if (std::fabs(F_m) < forceTolerance) {
      const double z_n = bracket.update(z_m, F_m);
      const double change = std::fabs(z_n - z_m);
      if (change >= sensitivityLimit) {
        std::string text("z_NA sensitivity is high: abs(z_NA_next  - z_NA_curr) = abs(");
        text.append(ULT_Common::streamText(z_n)).append(" - ").append(ULT_Common::streamText(z_m)).append(") = ");
        text.append(ULT_Common::streamText(change));
        ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false);
      }
      iterations = n;
      return z_m;
    }
    z_m = bracket.update(z_m, F_m);
  }
  throw TextException("Ultimate strength: Calculation of z_NA did not converge.");
}

namespace
{
// Van Wijngaarden-Dekker-Brent on a bracket [a, b] whose forces fa, fb (those
// just found while bracketing) do not share a strict sign: inverse quadratic
// interpolation or the secant step when it stays well inside the bracket,
// bisection otherwise. The result lies within 2 (brentEps |z| + 0.5
// brentTolerance) of a sign change of the force.
template <class Force> double brentRoot(Force F, double a, double b, double fa, double fb)
{
  double c = b, d = 0.0, e = 0.0;
  if (sameStrictSign(fa, fb))
    throw TextException("Root must be bracketed in zbrent");
  double fc = fb;
  for (int iter = 0; iter < maxIterations; ++iter) {
    if (sameStrictSign(fb, fc)) {
      c = a;
      fc = fa;
      e = d = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2.0 * brentEps * std::fabs(b) + 0.5 * brentTolerance;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0.0)
      return b;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      // |fa| > |fb| >= 0 and |fc| >= |fb| > 0 here, so the quotients exist.
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        const double qa = fa / fc;
        const double r = fb / fc;
        p = s * (2.0 * xm * qa * (qa - r) - (b - a) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0)
        q = -q;
      p = std::fabs(p);
      const double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
      const double min2 = std::fabs(e * q);
      // 2p < min(...) >= 0 implies q != 0.
      if (2.0 * p < (min1 < min2 ? min1 : min2)) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : (xm >= 0.0 ? std::fabs(tol1) : -std::fabs(tol1));
    fb = F(b);
  }
  throw TextException("Maximum number of iterations exceeded in zbrent");
}

// Beyond the secant's estimate of the root, so that a force curving away
// from the secant is still passed in one step.
constexpr double secantOvershoot = 1.2;
// Growth of a bracket whose ends give no usable secant.
constexpr double bracketGrowth = 1.3;
} // namespace

double ULT_Section::Calc_z_NA_Alternative(double z0, double chi, long& /*iterations*/) const
{
  auto F = [&](double z) { return Calc_Axial_Force(z, chi); };

  // An axis at the base line gives no scale to search on.
  if (0.8 * z0 == 1.2 * z0)
    throw TextException("Bad initial range in zbrac");

  // From one step of curvature to the next the axis moves little, often by
  // less than the tolerance: the bracket starts at the previous axis, one
  // tolerance wide, on the side the force points to (s F > 0: the axis is
  // still too low).
  const double f0 = F(z0);
  if (f0 == 0.0)
    return z0;
  const double sign = chi >= 0.0 ? 1.0 : -1.0;
  const double up = sign * f0 > 0.0 ? 1.0 : -1.0;
  double x1 = z0, f1 = f0;
  double x2 = z0 + up * brentTolerance;
  double f2 = F(x2);
  // The bracket widens on the side whose force is nearer zero: to just
  // beyond where the secant through both ends crosses zero, the far end
  // moving up to the near one; without a usable secant by 1.3 times its
  // width. A step is at least the bracket's width and at most the width of
  // a bracket of +-20 % around the axis.
  const double largestStep = 0.4 * std::fabs(z0);
  for (int j = 0; j < bracketTries; ++j) {
    // An end where the force vanishes is the axis (zbrent would return it).
    if (f1 == 0.0)
      return x1;
    if (f2 == 0.0)
      return x2;
    if (f1 * f2 < 0.0)
      return brentRoot(F, x1, x2, f1, f2);
    const bool nearSecond = !(std::fabs(f1) < std::fabs(f2));
    double& xn = nearSecond ? x2 : x1;
    double& fn = nearSecond ? f2 : f1;
    double& xf = nearSecond ? x1 : x2;
    double& ff = nearSecond ? f1 : f2;
    const double width = xn - xf; // signed: pointing outwards from the far end
    // Forces of the same sign, the near one the smaller: the secant crosses
    // zero beyond the near end unless both are equal (no division then: the
    // traps of the run are on).
    const double drop = fn - ff;
    const double secant = drop != 0.0 ? -fn / drop * width : 0.0;
    if (std::isfinite(secant) && secant * width > 0.0) {
      double step = secantOvershoot * secant;
      if (std::fabs(step) < std::fabs(width))
        step = width;
      if (std::fabs(step) > largestStep && largestStep > std::fabs(width))
        step = std::copysign(largestStep, width);
      xf = xn;
      ff = fn;
      xn += step;
    } else {
      xn += bracketGrowth * width;
    }
    fn = F(xn);
  }
  if (f1 == 0.0 || f2 == 0.0)
    return f1 == 0.0 ? x1 : x2;
  if (f1 * f2 < 0.0)
    return brentRoot(F, x1, x2, f1, f2);
  throw TextException("Unable to find limits for z_NA");
}
