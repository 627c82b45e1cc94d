/*
 * Computes a side frame's shear area like that of an ordinary stiffener, but with a minimum span,
 * a deduction for the brackets and extra factors.
 */
#include "FO_A_Sh_SideFrame_Intact_yielding.h"

#include "FO_Common.h"

#include <cmath>

FO_A_Sh_SideFrame_Intact_yielding::FO_A_Sh_SideFrame_Intact_yielding(double s, double l, double l_B, double D, double R_Y, double phi,
                                                                     bool upper, std::int32_t serviceFeature)
    : mys(s), myl(l), myl_B(l_B), myD(D), myR_Y(R_Y), myphi(phi), myUpper(upper), myServiceFeature(serviceFeature)
{
  const char* name = "FO_A_Sh_SideFrame_Intact_yielding";
  FO_Common::checkNotNegative(s, "Error: s", name);
  FO_Common::checkNotNegative(l, "Error: l", name);
  FO_Common::checkNotNegative(l_B, "Error: l_B", name);
  FO_Common::checkNotNegative(D, "Error: D", name);
  require(std::sin(phi) != 0.0, "Error: sin(phi) is found == 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation");
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", name);
}

double FO_A_Sh_SideFrame_Intact_yielding::operator()(double p_s, double p_w) const
{
  // The increase needs both service feature 0 and the upper end; together with the fixed 1.1 below
  // it makes 1.21.
  const double k = myServiceFeature == 0 && myUpper ? 1.1 : 1.0;
  // With D = 20 and l = 4 the span used is 5.
  const double l = 0.25 * myD >= myl ? 0.25 * myD : myl;
  require(l > 0.0, "Error: Both l and D are found <= 0.0 in FO_A_Sh_SideFrame_Intact_yielding calculation");
  // Share of the span left after taking off l_B twice: l = 5 and l_B = 0.5 give 0.8. Brackets
  // longer than half the span are refused below.
  const double q = (l - 2.0 * myl_B) / l;
  require(!(q < 0.0), "Error: Both l and l_B have incopatible values in FO_A_Sh_SideFrame_Intact_yielding calculation");
  const double S = FO_Common::shearAngleFactor(myphi);
  return 1.1 * k * 5.0 * FO_Common::pushingPressure(p_s + p_w) * mys * l * q / (S * myR_Y / std::sqrt(3.0)) * 100.0;
}
