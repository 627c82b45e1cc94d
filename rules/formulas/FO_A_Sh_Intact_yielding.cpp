/*
 * Sizes the shear area from half the pressure load on the stiffener and the shear yield stress R_Y
 * / sqrt(3).
 */
#include "FO_A_Sh_Intact_yielding.h"

#include "FO_Common.h"

#include <cmath>

FO_A_Sh_Intact_yielding::FO_A_Sh_Intact_yielding(double s, double l, double R_Y, double phi) : mys(s), myl(l), myR_Y(R_Y), myphi(phi)
{
  const char* name = "FO_A_Sh_Intact_yielding";
  FO_Common::checkNotNegative(s, "Error: s", name);
  FO_Common::checkNotNegative(l, "Error: l", name);
  require(std::sin(phi) != 0.0, "Error: sin(phi) is found == 0.0 in FO_A_Sh_Intact_yielding calculation");
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", name);
}

double FO_A_Sh_Intact_yielding::operator()(double p_s, double p_w) const
{
  const double S = FO_Common::shearAngleFactor(myphi);
  // s * l * pressure is a load in kN, and 5 * 100 = 500 takes half of it in N. The pressures are
  // added first, so a negative p_w relieves p_s.
  return 5.0 * mys * myl * FO_Common::pushingPressure(p_s + p_w) / (S * myR_Y / std::sqrt(3.0)) * 100.0;
}
