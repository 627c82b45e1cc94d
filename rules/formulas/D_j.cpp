#include "D_j.h"

#include "FO_Common.h"
#include "NumericalRoutines.h"

#include <cmath>

namespace
{
// Beyond this argument the upper incomplete gamma functions of the damage
// sum are below 1e-200 of the lower ones: the upper part is 0 and the lower
// part is the complete function. Evaluating them there would underflow to
// subnormal numbers.
constexpr double farTail = 600.0;

// Upper incomplete gamma function Gamma(a, x).
double upperGamma(double a, double x)
{
  return x > farTail ? 0.0 : std::exp(gammln(a)) * gammq(a, x);
}

// Lower incomplete gamma function gamma(a, x).
double lowerGamma(double a, double x)
{
  return x > farTail ? std::exp(gammln(a)) : std::exp(gammln(a)) * gammp(a, x);
}
} // namespace

D_j::D_j(double L, double K, double U, double xi, double N_R) : myL(L), myK(K), myU(U), myXi(xi), myN_R(N_R)
{
  require(!(L <= 1.0), "L is found <= 1.0 in D_j calculation");
  require(!(K <= 0.0), "K is found <= 0.0 in D_j calculation");
  require(!(xi <= 0.0), "xi is found <= 0.0 in D_j calculation");
  require(!(N_R <= 1.0), "N_R is found <= 1.0 in D_j calculation");
}

double D_j::operator()(double alpha, double Delta_sigma_E) const
{
  require(!(alpha < 0.0 || alpha > 1.0), "Alarm: alpha_j found out of bounds in D_j calculation");
  require(Delta_sigma_E != 0.0, "Error: Delta_Sigma_E_j found == 0. in D_j calculation");
  require(!(Delta_sigma_E < 0.0), "Error: Delta_Sigma_E_j found < 0. in D_j calculation");
  const double lnN_R = std::log(myN_R);
  const double N_L = 0.85 * myU / (4.0 * std::log10(myL));
  const double nu = std::pow(kneeStress / Delta_sigma_E, myXi) * lnN_R;
  const double scale = alpha * N_L * std::pow(Delta_sigma_E, 4.0) / (myK * std::pow(lnN_R, 4.0 / myXi));
  return scale * (upperGamma(1.0 + 4.0 / myXi, nu) + std::pow(nu, -3.0 / myXi) * lowerGamma(1.0 + 7.0 / myXi, nu));
}
