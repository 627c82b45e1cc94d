#include "f_mean_j.h"

#include "FO_Common.h"

#include <cmath>

double f_mean_j::operator()(double sigma_m, double Delta_sigma) const
{
  require(Delta_sigma != 0.0, "Delta_Sigma_W_j found == 0. in f_mean_j calculation.");
  double v = 0.5 + (-std::log(0.001)) * sigma_m / (4.0 * Delta_sigma);
  if (v <= 0.0)
    v = 0.0;
  const double f = std::pow(v, 0.25);
  return f <= 0.4 ? 0.4 : f;
}
