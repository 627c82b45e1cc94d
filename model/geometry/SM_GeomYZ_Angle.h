#pragma once
// Bringing angles into the model's ranges, with the model's value of pi.

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Point.h"

#include <cmath>

namespace SM_GeomYZ_Angle
{
constexpr double TwoPi = 2.0 * SM_GeomYZ::Pi;

// Whole turns are taken off at once for far-out values, so that the stepwise
// loops below stay short; infinities and NaN are returned unchanged.
inline double reduced(double a)
{
  if (!std::isfinite(a))
    return a;
  if (std::fabs(a) > 64.0 * TwoPi)
    a = std::fmod(a, TwoPi);
  return a;
}

// Into [0, 2·Pi): add 2·Pi while negative, subtract it while at or above 2·Pi.
inline double halfOpen(double a)
{
  a = reduced(a);
  while (a < 0.0)
    a += TwoPi;
  while (a >= TwoPi)
    a -= TwoPi;
  return a;
}

// Into [0, 2·Pi]: 2·Pi itself stays.
inline double closed(double a)
{
  a = reduced(a);
  while (a > TwoPi)
    a -= TwoPi;
  while (a < 0.0)
    a += TwoPi;
  return a;
}

// A polar angle of atan2 brought into [0, 2·Pi) by one turn if negative.
inline double polar(double dz, double dy)
{
  const double a = std::atan2(dz, dy);
  return a < 0.0 ? a + TwoPi : a;
}
// Direction from one point to another in (−pi, pi]; points with coincident Y
// give exactly ±Pi/2, or 0 when their Z values are equal too.
inline double direction(const SM_GeomYZ_Point& from, const SM_GeomYZ_Point& to)
{
  if (from.hasCoincidentY(to)) {
    if (to.Z() > from.Z())
      return SM_GeomYZ::Pi / 2.0;
    if (to.Z() < from.Z())
      return -SM_GeomYZ::Pi / 2.0;
    return 0.0;
  }
  return std::atan2(to.Z() - from.Z(), to.Y() - from.Y());
}
} // namespace SM_GeomYZ_Angle
