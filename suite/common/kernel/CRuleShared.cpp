/*
 * Gathers rule formulas that work from their arguments alone: the choice of load cases, plate and
 * stiffener coefficients, end bracket factors, rounding and minimum thickness terms. The methods
 * keep no state and can be called in any order; only RoundThickness builds on another,
 * RoundToHalf. Several take an input within 0.001 of 0 as absent and return 0 instead of dividing
 * by it.
 */
#include "CRuleShared.h"

#include <cmath>

namespace {
bool nearlyZero(double value)
{
  return std::fabs(value) < 0.001;
}
} // namespace

// The matrix is cleared only once a case is recognised; an unknown loadingKind leaves the caller's
// matrix as it is.
void CRuleShared::SelectLoadCases(std::int16_t loadingKind, std::int32_t symmetry, std::int32_t lengthClass, std::int16_t extraFlag,
                                  LoadCaseMatrix& matrix)
{
  const auto clear = [&matrix] {
    for (auto& row : matrix)
      row.fill(false);
  };
  // This comes before the switch, so the loading kind, symmetry and extra flag play no part here.
  if (lengthClass == 2) { // a short ship has load case b alone
    clear();
    matrix[1][LoadCaseB] = true;
    return;
  }
  switch (loadingKind) {
  case 1:
    clear();
    matrix[1][LoadCaseA] = matrix[1][LoadCaseC] = matrix[1][LoadCaseD] = true;
    if (symmetry == 1)
      matrix[2][LoadCaseC] = matrix[2][LoadCaseD] = true;
    break;
  case 2:
    clear();
    matrix[2][LoadCaseA] = matrix[1][LoadCaseB] = true;
    matrix[1][LoadCaseC] = matrix[2][LoadCaseC] = true;
    matrix[1][LoadCaseD] = matrix[2][LoadCaseD] = true;
    break;
  case 3:
    clear();
    matrix[1][LoadCaseB] = true;
    if (extraFlag == 1)
      matrix[1][LoadCaseC] = matrix[1][LoadCaseD] = true;
    break;
  default:
    break;
  }
}

// The order of a and b matters, as only a / b between 1 and 3 uses the formula; a ratio of 2 gives
// about 0.914.
float CRuleShared::AspectRatioCoefficient(double a, double b)
{
  if (nearlyZero(a) || nearlyZero(b))
    return 0.0f;
  const double r = a / b;
  if (r <= 1.0)
    return 0.7f;
  if (r >= 3.0)
    return 1.0f;
  return static_cast<float>(1.21 * std::sqrt(1.0 + 0.33 * (1.0 / r) * (1.0 / r)) - 0.69 / r);
}

// Solves for the gross modulus that still leaves W after the corrosion tc, and never returns less
// than r * Wg. Type 1 with W = 100 and tc = 2 gives 105.6 / 0.93, about 113.5.
float CRuleShared::RequiredGrossModulus(double W, double tc, std::int32_t profileType, double r, double Wg)
{
  if (nearlyZero(W))
    return 0.0f;
  double a = 0.0, b = 0.0;
  switch (profileType) {
  case 0:
  case 5:
  case 6:
  case 20:
    return 0.0f;
  case 1:
    a = 0.035, b = 2.8;
    break;
  case 2:
    if (W <= 180.0)
      a = 0.07, b = 0.4;
    else
      a = 0.035, b = 7.4;
    break;
  case 3:
  case 4:
    a = 0.06, b = 14.0;
    break;
  // Other types keep a and b at 0, so W passes without an allowance.
  default:
    break;
  }
  const double divisor = 1.0 - a * tc;
  if (nearlyZero(divisor))
    return 0.0f;
  double required = (b * tc + W) / divisor;
  if (r * Wg > required)
    required = r * Wg;
  return static_cast<float>(required);
}

void CRuleShared::EndBracketFactors(float& m, float& n, const BracketedStiffener& stiffener, const ProfileDimensions& bracketScantling,
                                    double bracketLength, std::int32_t bracketCount, const BulbTable& bulbs)
{
  // Set first, so that each early return below leaves factors without effect.
  m = 1.0f;
  n = 1.0f;
  if (bracketCount != 1 && bracketCount != 2)
    return;

  // The bracket's own net section, without plating.
  StiffenerGeometry geometry;
  CGeoStiff::SetProfile(bracketScantling, geometry, bulbs);
  geometry.PlateThicknessNet = stiffener.PlateThickness;
  NetProperties bracket;
  if (!CGeoStiff::ComputeNetProperties(true, geometry, 0.0, bulbs, bracket))
    return;
  if (stiffener.Inertia == 0.0f || stiffener.Span == 0.0f)
    return;

  const double Ab = bracket.TotalArea, Ib = bracket.Inertia;
  const double zb = bracket.NeutralAxis + stiffener.Offset1 + stiffener.Offset2;
  const double As = stiffener.Area, Is = stiffener.Inertia, zs = stiffener.NeutralAxis;
  const double A = Ab + As;
  if (A == 0.0)
    return;
  const double zc = (Ab * zb + As * zs) / A;
  // The inertias are first summed about the bracket's axis zb, then moved to the common axis zc,
  // which is why the last term is subtracted.
  const double I = Ib + Is + As * (zb - zs) * (zb - zs) - A * (zb - zc) * (zb - zc);
  const double chi = I / Is;
  // With a bracket length of 0 both formulas below give m = n = 1.
  const double rho = bracketLength / stiffener.Span;

  if (bracketCount == 1) {
    const double D = std::pow(1.0 - rho, 3) * chi + 2.0 * rho * (2.0 - rho);
    if (D == 0.0)
      return;
    m = static_cast<float>((std::pow(1.0 - rho, 5) * chi + (6.0 - 3.0 * rho + 8.0 * rho * rho) * (1.0 - rho) * rho) / D);
    n = static_cast<float>((std::pow(1.0 - rho, 4) * chi + 5.0 * rho * (rho * rho + 1.0 - rho)) / D);
  } else {
    const double D = (1.0 - 2.0 * rho) * chi + 2.0 * rho;
    if (D == 0.0)
      return;
    m = static_cast<float>((std::pow(1.0 - 2.0 * rho, 3) * chi + 2.0 * rho * rho * (4.0 * rho - 3.0)) / D);
    n = static_cast<float>(1.0 - 2.0 * rho);
  }
}

float CRuleShared::RoundThickness(double t, double a)
{
  if (nearlyZero(t))
    return 0.0f;
  return static_cast<float>(RoundToHalf(t + a) - a);
}

// Quarters go up: 7.25 gives 7.5, 7.24 gives 7.
float CRuleShared::RoundToHalf(double x)
{
  return static_cast<float>(std::floor(2.0 * x + 0.5) / 2.0);
}

double CRuleShared::LinearMinimumTerm(double a, double b, double c, double d)
{
  return a * std::sqrt(b) + c + d;
}

// L = 125, k = 1 and s = 0.6 give 5 + 2.7 = 7.7; a negative L or k would yield NaN.
double CRuleShared::CubeRootMinimumTerm(double L, double k, double s)
{
  return std::pow(L, 1.0 / 3.0) * std::pow(k, 1.0 / 6.0) + 4.5 * s;
}
