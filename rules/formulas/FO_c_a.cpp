#include "FO_c_a.h"

#include "FO_Common.h"

#include <cmath>

double c_a(double s, double l)
{
  FO_Common::checkAboveZero(l, "Error: l", "c_a");
  FO_Common::checkAboveZero(s, "Error: s", "c_a");
  const double x = s / l;
  const double c = 1.21 * std::sqrt(1.0 + 0.33 * x * x) - 0.69 * x;
  return c >= 1.0 ? 1.0 : c;
}
