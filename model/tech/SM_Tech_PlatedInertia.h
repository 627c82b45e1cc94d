#pragma once
// Inertia (mm4) of a profile with an attached plate of breadth b and
// thickness t (mm), about the neutral axis of the whole, from the profile's
// area A (mm2), the height z of its centre of gravity above its heel (mm) and
// its own inertia J_a about that centre (mm4). Inline for a caller that holds
// the profile's properties and asks at many breadths.

#include "TextException.h"

namespace SM_Tech_PlatedInertia
{
inline double inertia(double A, double z, double Ja, double b, double t)
{
  const double I0 = b * t * t * t / 3.0 + Ja + A * (t + z) * (t + z);
  const double Atot = b * t + A;
  if (Atot == 0.0)
    throw TextException("Area of stiffener with plate found == 0. in SM_Tech_Scantling::getInertiaMax");
  const double e = (b * t * t / 2.0 + A * (t + z)) / Atot;
  return I0 - Atot * e * e;
}
} // namespace SM_Tech_PlatedInertia
