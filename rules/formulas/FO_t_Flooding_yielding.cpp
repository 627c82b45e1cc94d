#include "FO_t_Flooding_yielding.h"

#include "FO_Common.h"

#include <cmath>

FO_t_Flooding_yielding::FO_t_Flooding_yielding(double c_a, double c_r, double s, double R_Y, bool reduced)
    : myc_a(c_a), myc_r(c_r), mys(s), myR_Y(R_Y), myReduced(reduced)
{
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", "FO_t_Flooding_yielding");
}

double FO_t_Flooding_yielding::operator()(double p_F, double lambda_p) const
{
  FO_Common::checkAboveZero(lambda_p, "Error: lambda_Plate", "FO_t_Flooding_yielding");
  const double p = FO_Common::roundedPressure(p_F);
  FO_Common::checkNotNegative(p, "Error: p_F", "FO_t_Flooding_yielding");
  const double kappa = myReduced ? 0.95 : 1.15;
  return 15.8 * myc_a * myc_r * mys * std::sqrt(p / (lambda_p * kappa * myR_Y));
}
