#include "FO_ratioShear_Buck.h"

#include "FO_Common.h"

double FO_ratioShear_Buck::K_tau() const
{
  const double alpha2 = alpha() * alpha();
  return alpha2 <= 0.0 ? 0.0 : std::sqrt(3.0) * (5.34 + 4.0 / alpha2);
}

double FO_ratioShear_Buck::lambda_tau(double t) const
{
  return slenderness(K_tau(), t);
}

double FO_ratioShear_Buck::get_Kappa_Tau(double t) const
{
  const double lambda = lambda_tau(t);
  return lambda <= 0.84 ? 1.0 : 0.84 / lambda;
}

double FO_ratioShear_Buck::get_e_3(double kappa, double kappa_tau) const
{
  require(!(kappa < 0.0), "Alarm: Kappa_x is found < 0.0 in get_e_3 calculation");
  require(!(kappa_tau < 0.0), "Alarm: Kappa_Tau is found < 0.0 in get_e_3 calculation");
  return 1.0 + kappa * kappa_tau * kappa_tau;
}

double FO_ratioShear_Buck::operator()(double t, double sigma1, double sigma2, double tau) const
{
  require(!(t < 0.0), "Alarm: t is found < 0.0 in FO_ratioShear_Buck calculation");
  const double kappa_tau = get_Kappa_Tau(t);
  require(!(kappa_tau < 0.0), "Alarm: Kappa_Tau is found < 0.0 in FO_ratioShear_Buck calculation");
  const double r = std::fabs(tau) * myS * std::sqrt(3.0) / (myR_eH * kappa_tau);
  require(!(r < 0.0), "Alarm: ratio is found < 0.0 in FO_ratioShear_Buck calculation");
  return std::pow(r, get_e_3(get_Kappa(t, sigma1, sigma2), kappa_tau));
}
