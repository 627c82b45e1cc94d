#include "FO_k_l.h"

#include "FO_Common.h"

FO_k_l::FO_k_l(double C_B, double B, double L) : myC_B(C_B), myB(B), myL(L)
{
  require(!(C_B <= 0.0), "C_B is found <= 0.0 in k_l calculation");
  require(!(B <= 0.0), "B is found <= 0.0 in k_l calculation");
  require(!(L <= 0.0), "L is found <= 0.0 in k_l calculation");
}

double FO_k_l::operator()(double x, double y) const
{
  require(!(x < 0.0), "x is found < 0.0 in k_l calculation");
  const double r = x / myL;
  const double d = std::fabs(r - 0.5);
  if (r <= 0.5)
    return 1.0 + (12.0 / myC_B) * (1.0 - std::sqrt(std::fabs(2.0 * y) / myB)) * d * d * d;
  require(!(r > 1.0), "x is found > L in k_l calculation");
  return 1.0 + (6.0 / myC_B) * (3.0 - std::fabs(4.0 * y) / myB) * d * d * d;
}
