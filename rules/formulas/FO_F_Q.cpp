#include "FO_F_Q.h"

#include "FO_Common.h"

FO_F_Q::FO_F_Q(double L, double C_B) : myL(L), myC_B(C_B)
{
  FO_Common::checkAboveZero(L, "L", "F_Q");
  FO_Common::checkAboveZero(C_B, "C_B", "F_Q");
}

double FO_F_Q::operator()(double x, bool positive) const
{
  FO_Common::checkNotNegative(x, "x", "F_Q");
  const double m = 190.0 * myC_B / (110.0 * (myC_B + 0.7));
  const double r = x / myL;
  if (r < 0.2)
    return positive ? 4.6 * m * r : 4.6 * r;
  if (r <= 0.3)
    return positive ? 0.92 * m : 0.92;
  if (r < 0.4)
    return (positive ? 9.2 * m - 7.0 : 2.2) * (0.4 - r) + 0.7;
  if (r <= 0.6)
    return 0.7;
  if (r < 0.7)
    return (positive ? 3.0 : 10.0 * m - 7.0) * (r - 0.6) + 0.7;
  if (r <= 0.85)
    return positive ? 1.0 : m;
  if (r <= 1.0)
    return 6.67 * (positive ? 1.0 : m) * (1.0 - r);
  return 0.0;
}
