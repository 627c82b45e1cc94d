#include "FO_ratioCompBend_Buck.h"

#include "FO_BucklingStress.h"
#include "FO_Common.h"

#include <algorithm>

namespace
{
double edgeFactor(std::int32_t type)
{
  switch (type) {
  case 1: return 1.05; // flat bar
  case 2: return 1.1;  // bulb
  case 3:              // angle
  case 4: return 1.2;  // T
  case 6: return 1.3;  // no stiffener
  default: return 1.0;
  }
}

double c_of(double psi)
{
  return std::min(1.25, 1.25 - 0.12 * psi);
}
} // namespace

FO_ratioCompBend_Buck::FO_ratioCompBend_Buck(double E, double R_eH, double S, double spac, double span, bool transverseFraming,
                                             std::int32_t edgeType1, std::int32_t edgeType2)
  : FO_Buckling_Strength(E, R_eH, S, spac, span), myTransverseFraming(transverseFraming), myEdgeType1(edgeType1),
    myEdgeType2(edgeType2)
{
}

double FO_ratioCompBend_Buck::K_x(double psi)
{
  require(!(psi > 1.0), "Psi is found > 1.0 in K calculation");
  if (psi >= 0.0)
    return 8.4 / (psi + 1.1);
  if (psi > -1.0)
    return 7.63 - psi * (6.26 - 10.0 * psi);
  return 5.975 * (1.0 - psi) * (1.0 - psi);
}

double FO_ratioCompBend_Buck::F_1() const
{
  return 0.5 * (edgeFactor(myEdgeType1) + edgeFactor(myEdgeType2));
}

double FO_ratioCompBend_Buck::K_y(double psi) const
{
  const double alpha = this->alpha();
  const double F1 = F_1();
  // Only taken where alpha >= 1, so 1/alpha^2 cannot divide by zero.
  const auto A = [alpha] {
    const double s = 1.0 + 1.0 / (alpha * alpha);
    return s * s;
  };
  if (psi >= 0.0 && psi <= 1.0)
    return alpha >= 1.0 ? F1 * A() * 2.1 / (psi + 1.1) : 0.0;
  if (psi > -1.0 && psi < 0.0) {
    if (alpha < 1.0)
      return 0.0;
    const double a2 = alpha * alpha;
    const double bending = alpha <= 1.5 ? 13.9 - 10.0 * psi : 5.87 + 1.87 * a2 + 8.6 / a2 - 10.0 * psi;
    return F1 * (A() * 2.1 * (1.0 + psi) / 1.1 - (psi / a2) * bending);
  }
  if (psi <= -1.0) {
    const double limit = 0.75 * (1.0 - psi);
    if (alpha >= 1.0 && alpha <= limit) {
      const double beta = (1.0 - psi) / alpha;
      return F1 * 5.975 * beta * beta;
    }
    if (alpha > limit) {
      const double beta2 = ((1.0 - psi) / alpha) * ((1.0 - psi) / alpha);
      return F1 * (3.9675 * beta2 + 0.5375 * beta2 * beta2 + 1.87);
    }
    return 0.0;
  }
  throw TextException("Psi is found > 1.0 in K calculation");
}

double FO_ratioCompBend_Buck::K(double psi) const
{
  return myTransverseFraming ? K_y(psi) : K_x(psi);
}

double FO_ratioCompBend_Buck::lambda(double t, double psi) const
{
  return slenderness(K(psi), t);
}

double FO_ratioCompBend_Buck::get_Kappa_x(double lambda, double psi) const
{
  if (lambda <= 0.0)
    return 0.0;
  const double c = c_of(psi);
  const double lambda_c = 0.5 * c * (1.0 + std::sqrt(1.0 - 0.88 / c));
  if (lambda <= lambda_c)
    return 1.0;
  return c * (1.0 / lambda - 0.22 / (lambda * lambda));
}

double FO_ratioCompBend_Buck::get_Kappa_y(double lambda, double psi) const
{
  if (lambda == 0.0)
    return 0.0;
  const double c = c_of(psi); // at least 1.13 for psi <= 1
  const double lambda_c = 0.5 * c * (1.0 + std::sqrt(1.0 - 0.88 / c));
  const double R = lambda < lambda_c ? lambda * (1.0 - lambda / c) : 0.22;
  const double T = lambda + 14.0 / (15.0 * lambda) + 1.0 / 3.0;
  double H = 0.0;
  const double disc = T * T - 4.0;
  if (disc >= 0.0 && T + std::sqrt(disc) != 0.0)
    H = std::max(lambda - 2.0 * lambda / (c * (T + std::sqrt(disc))), R);
  const double alpha = this->alpha();
  const double c_1 = alpha == 0.0 ? 0.0 : std::max(1.0 - F_1() / alpha, 0.0);
  const double lambda_p2 = std::clamp(lambda * lambda - 0.5, 1.0, 3.0);
  const double F = std::max(c_1 * (1.0 - (K(psi) / 0.91 - 1.0) / lambda_p2), 0.0);
  // For a stocky plate the two terms cancel to exactly 1; rounding upwards
  // leaves a unit in the last place above it, and a reduction factor above 1
  // would credit the plate with more than its yield stress.
  return std::min(c * (1.0 / lambda - (R + F * F * (H - R)) / (lambda * lambda)), 1.0);
}

double FO_ratioCompBend_Buck::get_Kappa(double t, double sigma1, double sigma2) const
{
  if (sigma1 < 0.0 && sigma2 < 0.0)
    return 1.0;
  const double psi = FO_BucklingStress::psi(sigma1, sigma2);
  const double lambda = this->lambda(t, psi);
  return myTransverseFraming ? get_Kappa_y(lambda, psi) : get_Kappa_x(lambda, psi);
}

double FO_ratioCompBend_Buck::get_e_1(double kappa) const
{
  require(!(kappa < 0.0), "Alarm: Kappa_x is found < 0.0 in FO_ratioCompBend_Buck::get_e_1 calculation");
  return 1.0 + kappa * kappa * kappa * kappa;
}

double FO_ratioCompBend_Buck::operator()(double t, double sigma1, double sigma2) const
{
  require(!(t < 0.0), "Alarm: t is found < 0.0 in FO_ratioCompBend_Buck calculation");
  if (sigma1 < 0.0 && sigma2 < 0.0)
    return 0.0;
  const double kappa = get_Kappa(t, sigma1, sigma2);
  require(!(kappa < 0.0), "Alarm: Kappa_x is found < 0.0 in FO_ratioCompBend_Buck calculation");
  // A panel without thickness or width has no buckling strength left.
  require(kappa != 0.0, "Alarm: Kappa_x is found = 0.0 in FO_ratioCompBend_Buck calculation");
  const double r = std::fabs(FO_BucklingStress::sigma_gov(sigma1, sigma2)) * myS / (myR_eH * kappa);
  require(!(r < 0.0), "Alarm: ratio is found < 0.0 in FO_ratioCompBend_Buck calculation");
  return std::pow(r, get_e_1(kappa));
}
