#include "FO_w_Intact_yielding.h"

#include "FO_Common.h"

FO_w_Intact_yielding::FO_w_Intact_yielding(double s, double l, double R_Y, bool vertical) : mys(s), myl(l), myR_Y(R_Y), myVertical(vertical)
{
  FO_Common::checkNotNegative(s, "Error: s", "FO_w_Intact_yielding");
  FO_Common::checkNotNegative(l, "Error: l", "FO_w_Intact_yielding");
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", "FO_w_Intact_yielding");
}

double FO_w_Intact_yielding::operator()(double p_s, double p_w, double lambda_s) const
{
  FO_Common::checkAboveZero(lambda_s, "Error: lambda_Stiffener", "FO_w_Intact_yielding");
  const double m = myVertical ? 10.0 : 12.0;
  return FO_Common::pushingPressure(p_s + p_w) * mys * myl * myl / (m * lambda_s * myR_Y) * 1e6;
}
