#include "FO_t_Intact_yielding.h"

#include "FO_Common.h"

#include <cmath>

FO_t_Intact_yielding::FO_t_Intact_yielding(double c_a, double c_r, double s, double R_Y) : myc_a(c_a), myc_r(c_r), mys(s), myR_Y(R_Y)
{
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", "FO_t_Intact_yielding");
}

double FO_t_Intact_yielding::operator()(double p_s, double p_w, double lambda_p) const
{
  FO_Common::checkAboveZero(lambda_p, "Error: lambda_Plate", "FO_t_Intact_yielding");
  const double p = FO_Common::roundedPressure(p_s + p_w);
  FO_Common::checkNotNegative(p, "Error: (p_s + p_w)", "FO_t_Intact_yielding");
  return 15.8 * myc_a * myc_r * mys * std::sqrt(p / (lambda_p * myR_Y));
}
