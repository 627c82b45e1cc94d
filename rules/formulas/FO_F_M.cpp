#include "FO_F_M.h"

#include "FO_Common.h"

FO_F_M::FO_F_M(double L) : myL(L)
{
  require(L > 0.0, "L is found <= 0.0 in F_M calculation");
}

double FO_F_M::operator()(double x) const
{
  FO_Common::checkNotNegative(x, "x", "F_M");
  const double r = x / myL;
  if (r < 0.4)
    return 2.5 * r;
  if (r <= 0.65)
    return 1.0;
  if (r <= 1.0)
    return 2.86 * (1.0 - r);
  return 0.0;
}
