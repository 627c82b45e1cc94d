/*
 * Checks the stiffener's data once on construction, then gives the required shear area for each
 * flooding pressure passed in.
 */
#include "FO_A_Sh_Flooding_yielding.h"

#include "FO_Common.h"

#include <cmath>

FO_A_Sh_Flooding_yielding::FO_A_Sh_Flooding_yielding(double s, double l, double R_Y, double phi, bool reduced)
    : mys(s), myl(l), myR_Y(R_Y), myphi(phi), myReduced(reduced)
{
  const char* name = "FO_A_Sh_Flooding_yielding";
  FO_Common::checkNotNegative(s, "Error: s", name);
  FO_Common::checkNotNegative(l, "Error: l", name);
  require(std::sin(phi) != 0.0, "Error: sin(phi) is found == 0.0 in FO_A_Sh_Flooding_yielding calculation");
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", name);
}

double FO_A_Sh_Flooding_yielding::operator()(double p_F) const
{
  // The sign check sees the rounded pressure, and a negative one is refused rather than taken as
  // zero.
  const double p = FO_Common::roundedPressure(p_F);
  FO_Common::checkNotNegative(p, "Error: p_F", "FO_A_Sh_Flooding_yielding");
  const double S = FO_Common::shearAngleFactor(myphi);
  const double f = myReduced ? 0.95 : 1.15;
  // With s = 0.8, l = 2.5, p = 100, R_Y = 235 and S = 1 the area is about 641 mm2, or 776 mm2 when
  // reduced.
  return 5.0 * mys * myl * p / (S * (myR_Y / std::sqrt(3.0)) * f) * 100.0;
}
