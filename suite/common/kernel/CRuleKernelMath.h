#pragma once
// Small numeric helpers of the rule kernel's own sources.

#include <cmath>

namespace CRuleKernelMath {
constexpr double G = 9.81;        // m/s2
constexpr double TwoPi = 6.283185;

// The straight line through (x1, y1) and (x2, y2) at x; y1 when the two
// abscissae coincide within 0.001.
inline double Interpolate(double x1, double y1, double x2, double y2, double x)
{
  if (std::fabs(x2 - x1) < 0.001)
    return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

inline bool IsZero(double value) { return std::fabs(value) < 0.001; }
} // namespace CRuleKernelMath
