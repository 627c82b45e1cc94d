#include "FO_w_SideFrame_Intact_yielding.h"

#include "FO_Common.h"

FO_w_SideFrame_Intact_yielding::FO_w_SideFrame_Intact_yielding(double s, double l, double D, double R_Y, bool vertical,
                                                               std::int32_t serviceFeature)
    : mys(s), myl(l), myD(D), myR_Y(R_Y), myVertical(vertical), myServiceFeature(serviceFeature)
{
  const char* name = "FO_w_SideFrame_Intact_yielding";
  FO_Common::checkNotNegative(s, "Error: s", name);
  FO_Common::checkNotNegative(l, "Error: l", name);
  FO_Common::checkNotNegative(D, "Error: D", name);
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", name);
}

double FO_w_SideFrame_Intact_yielding::operator()(double p_s, double p_w) const
{
  const double m = myVertical ? 10.0 : 12.0;
  const double alpha = myServiceFeature == 1 || myServiceFeature == 2 ? 0.36 : 0.42;
  const double l = 0.25 * myD >= myl ? 0.25 * myD : myl;
  return 1.125 * alpha * FO_Common::pushingPressure(p_s + p_w) * mys * l * l / (m * myLambda * myR_Y) * 1e6;
}
