#include "FO_BucklingStress.h"

#include "FO_Common.h"

#include <algorithm>

namespace
{
const char* const BadSigma = "Alarm, Bad Sigx_Pt1 and Sigx_Pt2 in FO_ratioCompBend_Buck";
}

double FO_BucklingStress::sigma_gov(double sigma1, double sigma2)
{
  require(!std::isnan(sigma1) && !std::isnan(sigma2), BadSigma);
  if (sigma1 >= 0.0 || sigma2 >= 0.0)
    return std::max(sigma1, sigma2);
  return std::min(sigma1, sigma2);
}

double FO_BucklingStress::psi(double sigma1, double sigma2)
{
  const double gov = sigma_gov(sigma1, sigma2);
  if (gov == 0.0)
    return 0.0;
  double psi = 0.0;
  if (sigma1 == gov)
    psi = sigma2 / gov;
  else if (sigma2 == gov)
    psi = sigma1 / gov;
  else
    throw TextException(BadSigma);
  require(!(psi > 1.0), "Psi is found > 1.0 in FO_ratioCompBend_Buck");
  return psi;
}

double FO_BucklingStress::tau(double tau1, double tauMid, double tau2)
{
  const double mean = (tau1 + 4.0 * tauMid + tau2) / 6.0;
  const double max = std::max({std::fabs(tau1), std::fabs(tauMid), std::fabs(tau2)});
  return std::max(std::fabs(mean), 0.5 * max);
}
