#include "FO_M_S4_Distribution.h"

#include "FO_Common.h"

FO_M_S4_Distribution::FO_M_S4_Distribution(double L, double M_SW_H, double M_SW_S) : myL(L), myM_SW_H(M_SW_H), myM_SW_S(M_SW_S)
{
  require(L > 0.0, "L is found <= 0.0 in FO_M_S4_Distribution calculation");
  require(!(M_SW_H < 0.0), "M_SW_H is found < 0.0 in FO_M_S4_Distribution calculation");
  require(!(M_SW_S < 0.0), "M_SW_S is found < 0.0 in FO_M_S4_Distribution calculation");
}

double FO_M_S4_Distribution::operator()(double x) const
{
  require(!(x < 0.0 || x > myL), "x is out of range in FO_M_S4_Distribution calculation");
  const double r = x / myL;
  if (r <= 0.15)
    return 2.66 * myM_SW_H * r;
  if (r <= 0.3)
    return 2.66 * myM_SW_H * (0.3 - r);
  if (r <= 0.5)
    return -3.5 * myM_SW_S * (r - 0.3);
  if (r <= 0.7)
    return -3.5 * myM_SW_S * (0.7 - r);
  if (r <= 0.85)
    return 2.66 * myM_SW_H * (r - 0.7);
  return 2.66 * myM_SW_H * (1.0 - r);
}
