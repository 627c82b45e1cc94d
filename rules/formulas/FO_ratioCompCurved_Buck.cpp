#include "FO_ratioCompCurved_Buck.h"

#include "FO_Common.h"

#include <algorithm>

FO_ratioCompCurved_Buck::FO_ratioCompCurved_Buck(double E, double R_eH, double S, double b, double R)
  : myE(E), myR_eH(R_eH), myS(S), myB(b), myR(R)
{
  require(!(E <= 0.0), "E is found <= 0.0 in FO_ratioCompCurved_Buck");
  require(!(R_eH <= 0.0), "R_eH is found <= 0.0 in FO_ratioCompCurved_Buck");
  require(!(S <= 0.0), "S is found <= 0.0 in FO_ratioCompCurved_Buck");
  require(!(b <= 0.0), "b is found <  0.0 in FO_ratioCompCurved_Buck");
  require(!(R <= 0.0), "R is found <  0.0 in FO_ratioCompCurved_Buck");
}

double FO_ratioCompCurved_Buck::K_c(double t) const
{
  // The factor divides by the thickness: a plate without thickness has none.
  require(!(t <= 0.0), "Alarm: t is found <= 0.0 in FO_ratioCompCurved_Buck::K_c calculation");
  const double b2Rt = myB * myB / (myR * t);
  if (myB / myR <= 0.5 * std::sqrt(myR / t))
    return 1.0 + (2.0 / 3.0) * b2Rt;
  return std::max(0.267 * b2Rt * (3.0 - (myB / myR) * std::sqrt(t / myR)), 0.4 * b2Rt);
}

double FO_ratioCompCurved_Buck::idealStress(double t) const
{
  const double tb = t / myB;
  return K_c(t) * 0.9 * myE * tb * tb;
}

double FO_ratioCompCurved_Buck::lambda(double t) const
{
  const double d = idealStress(t);
  return d > 0.0 ? std::sqrt(myR_eH / d) : 0.0;
}

double FO_ratioCompCurved_Buck::Kappa_x_of(double lambda)
{
  require(!std::isnan(lambda), "Alarm: inconsistent lambda value found in get_Kappa_x");
  if (lambda <= 0.25)
    return 1.0;
  if (lambda <= 1.0)
    return 1.233 - 0.933 * lambda;
  if (lambda <= 1.5)
    return 0.3 / (lambda * lambda * lambda);
  return 0.2 / (lambda * lambda);
}

double FO_ratioCompCurved_Buck::Kappa_Tau_of(double lambda)
{
  require(!std::isnan(lambda), "Alarm: inconsistent lambda value found in get_Kappa_Tau");
  if (lambda <= 0.4)
    return 1.0;
  if (lambda <= 1.2)
    return 1.274 - 0.686 * lambda;
  return 0.65 / (lambda * lambda);
}

double FO_ratioCompCurved_Buck::get_Kappa_x(double t) const
{
  return idealStress(t) <= 0.0 ? 1.0 : Kappa_x_of(lambda(t));
}

double FO_ratioCompCurved_Buck::get_Kappa_Tau(double t) const
{
  return idealStress(t) <= 0.0 ? 1.0 : Kappa_Tau_of(lambda(t));
}

double FO_ratioCompCurved_Buck::ratioComp(double t, double sigma) const
{
  require(!(t < 0.0), "Alarm: t is found < 0.0 in FO_ratioCompCurved_Buck calculation");
  if (sigma < 0.0)
    return 0.0;
  const double kappa = get_Kappa_x(t);
  require(!(kappa < 0.0), "Alarm: Kappa_x is found < 0.0 in FO_ratioCompCurved_Buck calculation");
  const double r = std::fabs(sigma) * myS / (kappa * myR_eH);
  require(!(r < 0.0), "Alarm: ratio is found < 0.0 in FO_ratioCompCurved_Buck calculation");
  return std::pow(r, 1.25);
}

double FO_ratioCompCurved_Buck::ratioShear(double t, double tau) const
{
  require(!(t < 0.0), "Alarm: t is found < 0.0 in FO_ratioShear_Buck calculation");
  const double kappa_tau = get_Kappa_Tau(t);
  require(!(kappa_tau < 0.0), "Alarm: Kappa_Tau is found < 0.0 in FO_ratioShear_Buck calculation");
  const double r = std::fabs(tau) * myS * std::sqrt(3.0) / (kappa_tau * myR_eH);
  require(!(r < 0.0), "Alarm: ratio is found < 0.0 in FO_ratioShear_Buck calculation");
  return r * r;
}
