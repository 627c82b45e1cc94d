#include "FO_w_Flooding_yielding.h"

#include "FO_Common.h"

FO_w_Flooding_yielding::FO_w_Flooding_yielding(double s, double l, double R_Y, bool reduced) : mys(s), myl(l), myR_Y(R_Y), myReduced(reduced)
{
  FO_Common::checkNotNegative(s, "Error: s", "FO_w_Flooding_yielding");
  FO_Common::checkNotNegative(l, "Error: l", "FO_w_Flooding_yielding");
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", "FO_w_Flooding_yielding");
}

double FO_w_Flooding_yielding::operator()(double p_F, double lambda_s) const
{
  FO_Common::checkAboveZero(lambda_s, "Error: lambda_Stiffener", "FO_w_Flooding_yielding");
  const double p = FO_Common::roundedPressure(p_F);
  FO_Common::checkNotNegative(p, "Error: p_F", "FO_w_Flooding_yielding");
  const double f = myReduced ? 0.95 : 1.15;
  const double c = f * lambda_s >= 1.0 ? 1.0 : f * lambda_s;
  return p * mys * myl * myl / (16.0 * c * myR_Y) * 1e6;
}
