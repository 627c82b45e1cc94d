#include "FO_c_r.h"

#include "FO_Common.h"

double c_r(double s, double r)
{
  FO_Common::checkAboveZero(r, "Error: r", "c_r");
  FO_Common::checkAboveZero(s, "Error: s", "c_r");
  const double c = 1.0 - 0.5 * s / r;
  return c <= 0.4 ? 0.4 : c;
}
