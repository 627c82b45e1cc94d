#include "FO_M_SW_Rule_Distribution.h"

#include "FO_Common.h"

FO_M_SW_Rule_Distribution::FO_M_SW_Rule_Distribution(double L) : myL(L)
{
  require(L > 0.0, "L is found <= 0.0 in M_SW_Rule_Distribution calculation");
}

double FO_M_SW_Rule_Distribution::operator()(double x, double M) const
{
  require(!(x < 0.0 || x > myL), "x is out of range in FO_M_SW_Rule_Distribution calculation");
  if (x <= 0.3 * myL)
    return M * (0.2 + 0.8 * x / (0.3 * myL));
  if (x <= 0.7 * myL)
    return M;
  return 0.2 * M + 0.8 * M * (myL - x) / (0.3 * myL);
}
