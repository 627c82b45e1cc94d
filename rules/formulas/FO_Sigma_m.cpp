#include "FO_Sigma_m.h"

#include <algorithm>

double FO_Sigma_m_shift::operator()(double sigma_mean, double Delta_sigma) const
{
  if (sigma_mean >= 0.0) {
    const double u = std::min(0.25 * myR + sigma_mean + 0.6 * Delta_sigma, myR) - sigma_mean - 0.6 * Delta_sigma;
    return std::max(u, -myR);
  }
  const double u = std::max(0.25 * myR + sigma_mean - 0.24 * Delta_sigma, -myR) - sigma_mean + 0.24 * Delta_sigma;
  return std::min(u, myR);
}

double FO_Sigma_m_1::operator()(double sigma_mean, double Delta_sigma, double M) const
{
  if (2.5 * myR <= 0.6 * Delta_sigma)
    return -0.18 * Delta_sigma;
  if (0.6 * Delta_sigma > myR - M - sigma_mean)
    return myR - 0.6 * Delta_sigma;
  return sigma_mean + M;
}

double FO_Sigma_m_j_j_NE_1::operator()(double sigma_m_1, double sigma_mean_1, double sigma_mean_j, double Delta_sigma_j) const
{
  if (0.24 * Delta_sigma_j >= myR)
    return -0.18 * Delta_sigma_j;
  const double X = myR + sigma_m_1 - sigma_mean_1 + sigma_mean_j;
  if (0.24 * Delta_sigma_j <= X)
    return sigma_mean_j + sigma_m_1 - sigma_mean_1;
  return 0.24 * Delta_sigma_j - myR;
}
