#pragma once
// A root of a function of one variable that the secant iterations of the
// procedure missed: a sign change is looked for from a starting point
// outwards, by widening steps, within fixed limits at which the function has
// opposite signs; the bracket is then closed in by Brent's method (inverse
// quadratic interpolation, secant, bisection) until a value is accepted.
// The function is evaluated last at the point returned, so that whatever it
// leaves behind belongs to that point.

#include <functional>

namespace Ergon2000 {

struct BracketResult
{
  bool bracketed = false; // a sign change was found within the limits
  bool converged = false; // and a point whose value was accepted
  double x = 0.0;
  double value = 0.0;
  int evaluations = 0;
};

// f: the function; accept: whether a value is close enough to 0; start: the
// point to look from, taken within [lo, hi]; firstStep: the first widening
// step (doubled each time); resolution: the width of a bracket below which
// no point is looked for (the function jumps across 0 there).
BracketResult bracketRoot(const std::function<double(double)>& f, const std::function<bool(double)>& accept, double start, double lo,
                          double hi, double firstStep, double resolution);

} // namespace Ergon2000
