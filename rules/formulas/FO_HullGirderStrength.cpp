#include "FO_HullGirderStrength.h"

#include "FO_Common.h"

FO_HullGirderPosition::FO_HullGirderPosition(double x, double L) : myx(x), myL(L)
{
  require(!(L <= 0.0), "L is found <= 0.0 in sigma_1_ALL calculation");
  require(!(x < 0.0), "x is found < 0.0 in sigma_1_ALL calculation");
  require(!(x > L), "x is found > L in sigma_1_ALL calculation");
}

double FO_HullGirderPosition::sigma_1_ALL(double k, double endValue, double plateau, double parabola, const char* formula) const
{
  require(!(k <= 0.0), "k is found <= 0.0 in sigma_1_ALL calculation");
  const double r = myx / myL;
  if (r >= 0.0 && r <= 0.1)
    return endValue / k;
  if (r > 0.1 && r < 0.3)
    return plateau / k - parabola / k * (r - 0.3) * (r - 0.3);
  if (r >= 0.3 && r <= 0.7)
    return plateau / k;
  if (r > 0.7 && r < 0.9)
    return plateau / k - parabola / k * (r - 0.7) * (r - 0.7);
  if (r >= 0.9 && r <= 1.0)
    return endValue / k;
  throw TextException(std::string("impossible to calculate sigma_1_ALL in ") + formula);
}

double FO_sigma_1_ALL_Gross::operator()(double k) const { return sigma_1_ALL(k, 119.0, 175.0, 1400.0, "FO_sigma_1_ALL_Gross"); }

double FO_sigma_1_ALL_Net::operator()(double k) const { return sigma_1_ALL(k, 130.0, 190.0, 1500.0, "FO_sigma_1_ALL_Net"); }

FO_HullGirderShipInputs::FO_HullGirderShipInputs(double C, double L, double B, double C_B, const char* formula)
    : myC(C), myL(L), myB(B), myC_B(C_B)
{
  FO_Common::checkAboveZero(C, "C", formula);
  FO_Common::checkAboveZero(L, "L", formula);
  FO_Common::checkAboveZero(B, "B", formula);
  FO_Common::checkAboveZero(C_B, "C_B", formula);
}

double FO_HullGirderShipInputs::minimumModulus(double k) const { return myC * myL * myL * myB * (myC_B + 0.7) * k * 1e-6; }

double FO_Z_R_MIN_Gross::operator()(double k) const
{
  require(!(k <= 0.0), "k is found <= 0.0 in Z_R_MIN calculation");
  return minimumModulus(k);
}

double FO_Z_R_MIN_Net::operator()(double k) const
{
  require(!(k <= 0.0), "k is found <= 0.0 in Z_R_MIN_Net calculation");
  return 0.9 * minimumModulus(k);
}

double FO_I_YR_Gross::operator()() const { return 3.0 * minimumModulus(1.0) * myL * 0.01; }

double FO_I_YR_Net::operator()() const { return 3.0 * 0.9 * minimumModulus(1.0) * myL * 0.01; }

double FO_Q_SW_0::operator()() const { return 30.0 * myC * myL * myB * (myC_B + 0.7) * 1e-2; }
