#pragma once
// Helpers shared by the formula objects: the checks that turn a bad input into
// the formula's own text, the pieces of the sea-pressure formulas that
// several load cases use alike, and those of the ship-motion formulas.

#include "SM_GeomYZ.h"
#include "SM_Tech.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace FO_Common
{
// sqrt((lambda + L - 125) / L), or 0 when the root's argument is negative.
// L > 0 is checked by every caller's constructor.
inline double waveRoot(double lambda, double L)
{
  const double r = (lambda + L - 125.0) / L;
  return r < 0.0 ? 0.0 : std::sqrt(r);
}

// Hydrostatic head of water at z below the waterline T_LC (negative there,
// positive above it).
inline double headAbove(double z, double T_LC)
{
  return SM_Tech::my_rho_H2O * SM_Tech::my_g * (z - T_LC);
}

// Above the waterline in yielding analysis: the waterline pressure p_WL (not
// negative) less the hydrostatic head, up to the height it reaches, 0 above.
inline double decayAboveWaterline(double p_WL, double z, double T_LC)
{
  const double h_w = p_WL / (SM_Tech::my_rho_H2O * SM_Tech::my_g);
  return z <= T_LC + h_w ? p_WL - headAbove(z, T_LC) : 0.0;
}

// Pitch pressure g_P at (y, z) for the waterline T_LC (> 0) and ship breadth B
// (> 0); 0 when the wave root's argument is negative.
inline double pitchPressure(double f_p, double f_nl, double C, double L, double B, double lambda, double T_LC, double y, double z)
{
  return 4.5 * f_p * f_nl * C * waveRoot(lambda, L) * (3.0 * std::fabs(2.0 * y) / B + 2.0 * std::fabs(z) / T_LC);
}

// Throws "<field> is found <= 0.0 in <formula> calculation" unless value > 0;
// a one-letter field name is padded to three characters and a blank.
inline void checkAboveZero(double value, const std::string& field, const char* formula)
{
  if (!(value > 0.0))
    throw TextException(field + (field.size() == 1 ? "  " : "") + " is found <= 0.0 in " + formula + " calculation");
}

// Throws "<argument> is found < 0.0 in <formula> calculation" when value < 0.
inline void checkNotNegative(double value, const char* argument, const char* formula)
{
  if (value < 0.0)
    throw TextException(std::string(argument) + " is found < 0.0 in " + formula + " calculation");
}

// The ship's inputs of the vertical wave moments and shear force, each
// checked above 0 in this order with the formula's name in the text.
struct WaveLoadInputs
{
  WaveLoadInputs(double f_p_, double C_, double L_, double B_, double C_B_, const char* formula)
      : f_p(f_p_), C(C_), L(L_), B(B_), C_B(C_B_)
  {
    checkAboveZero(f_p, "f_p", formula);
    checkAboveZero(C, "C", formula);
    checkAboveZero(L, "L", formula);
    checkAboveZero(B, "B", formula);
    checkAboveZero(C_B, "C_B", formula);
  }
  double f_p, C, L, B, C_B;
};

// Factor of the web angle phi (radians) in the required shear areas: |sin phi|
// below sin 75 degrees, else 1. The callers refuse sin phi == 0.
inline double shearAngleFactor(double phi)
{
  const double s = std::fabs(std::sin(phi));
  return s < std::sin(1.3089969389957472) ? s : 1.0;
}

// Largest rounding error accepted in a pressure sum, kN/m2: a sum that is
// negative by no more than this is zero that rounding pushed below.
constexpr double PressureRounding = 1e-6;

// The pressure p, with a value that rounding left a hair below zero taken as
// zero; a clearly negative value is returned unchanged for the caller's check.
inline double roundedPressure(double p)
{
  return p < 0.0 && p >= -PressureRounding ? 0.0 : p;
}

// A pressure sum as a stiffener's requirement takes it: a pressure that pulls
// the plating away from the stiffener asks for nothing, never for a negative
// modulus or shear area.
inline double pushingPressure(double p)
{
  return p > 0.0 ? p : 0.0;
}

inline bool isFatigue(std::int32_t analysisType)
{
  return analysisType == SM_Tech::Analysis_Fatigue;
}

// Radians in one degree, for the angles the inputs give in degrees.
constexpr double degToRad = SM_GeomYZ::Pi / 180.0;

// Angular acceleration (rad/s2) of a motion of the given amplitude (degrees)
// over its period (s).
inline double angularAccel(double amplitude, double period)
{
  const double omega = 2.0 * SM_GeomYZ::Pi / period;
  return amplitude * (SM_GeomYZ::Pi / 180.0) * omega * omega;
}

// The given value when positive, else the loading condition's factor of B;
// a loading condition outside 0..4 throws wrongCondition.
inline double givenOrDefault(double B, int lco, double given, const double (&factor)[5], const char* wrongCondition)
{
  require(lco >= 0 && lco <= 4, wrongCondition);
  return given > 0.0 ? given : factor[lco] * B;
}
} // namespace FO_Common
