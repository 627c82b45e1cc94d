#include "FO_C_Nx.h"

#include "FO_Common.h"

#include <cmath>

namespace
{
// Above this exponent the factor is below 1e-300: taken as 0, so that no
// subnormal number reaches the stresses it multiplies.
constexpr double negligibleExponent = 690.0;
} // namespace

FO_C_Nx::FO_C_Nx(double z) : myZ(z)
{
  require(!(z < 0.0), "Error: z is found < 0.0 in FO_C_N calculation");
}

double FO_C_Nx::operator()(double W_WL, double h_top, double rho) const
{
  require(!(rho <= 0.0), "Error: rho is found <=  0.0 in FO_C_N calculation");
  const double h = std::fabs(W_WL) / (rho * SM_Tech::my_g);
  const double x = h_top - h;
  if (x >= myZ)
    return 1.0;
  const double d = std::pow(-std::log(0.5), -0.4) * h;
  if (d == 0.0)
    return 0.0;
  const double exponent = std::pow((myZ - x) / d, 2.5);
  return exponent > negligibleExponent ? 0.0 : std::exp(-exponent);
}
