#pragma once
// Rule formulas that several local criteria share: the table of load cases
// that apply to an element, the plate aspect-ratio coefficient, the required
// gross section modulus of a stiffener, the moment factors of a stiffener
// span with end brackets, the rounding of thicknesses to half millimetres and
// the two terms of the minimum thicknesses.
//
// Units: thicknesses mm, lengths m, section moduli cm3.

#include "CGeoStiff.h"

#include <array>
#include <cstdint>

// M(variant, case): variants 1 and 2 (rows), rule load cases 1 a, 2 b, 3 c,
// 4 d (columns); element 0 of each is unused.
using LoadCaseMatrix = std::array<std::array<bool, 5>, 3>;

// What the end-bracket factors read of a stiffener's criteria: its span and
// the section of its own net profile without plating (cm2, cm4, cm), the two
// heights added to the bracket's neutral axis (cm) and the net plate
// thickness the bracket is computed with (mm).
struct BracketedStiffener
{
  float Span = 0.0f; // m
  float Area = 0.0f;
  float Inertia = 0.0f;
  float NeutralAxis = 0.0f;
  float Offset1 = 0.0f;
  float Offset2 = 0.0f;
  float PlateThickness = 0.0f;

  bool operator==(const BracketedStiffener&) const = default;
};

namespace CRuleShared {
constexpr int LoadCaseA = 1, LoadCaseB = 2, LoadCaseC = 3, LoadCaseD = 4;

// Which load cases apply, by the loading kind (1 to 3), the section's
// symmetry code, the length class (2 a short ship) and the extra flag; any
// other loading kind of a long ship leaves the matrix as it was.
void SelectLoadCases(std::int16_t loadingKind, std::int32_t symmetry, std::int32_t lengthClass, std::int16_t extraFlag,
                     LoadCaseMatrix& matrix);

// The plate aspect-ratio coefficient of sides a and b; 0 when either is
// nearly zero.
float AspectRatioCoefficient(double a, double b);

// The required gross modulus from the required net one W and the corrosion
// addition tc, never below r times the actual gross modulus Wg (r the ratio
// of required to actual net modulus); 0 when W is nearly zero or the profile
// type has no coefficients (0, 5, 6 and 20).
float RequiredGrossModulus(double W, double tc, std::int32_t profileType, double r, double Wg);

// The moment factors m and n of a span with one or two end brackets of the
// given scantling and length (m). Both stay 1.0 for another bracket count,
// where the bracket's section cannot be computed, or where the stiffener has
// no inertia.
void EndBracketFactors(float& m, float& n, const BracketedStiffener& stiffener, const ProfileDimensions& bracketScantling,
                       double bracketLength, std::int32_t bracketCount, const BulbTable& bulbs);

// t + a rounded to the nearest half millimetre (halves upward), less a; 0
// when t is nearly zero.
float RoundThickness(double t, double a);
// x to the nearest half, halves upward.
float RoundToHalf(double x);

// a sqrt(b) + c + d.
double LinearMinimumTerm(double a, double b, double c, double d);
// L^(1/3) k^(1/6) + 4.5 s.
double CubeRootMinimumTerm(double L, double k, double s);
} // namespace CRuleShared
