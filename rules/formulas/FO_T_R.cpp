#include "FO_T_R.h"

#include "FO_Common.h"

#include <cmath>

double FO_T_R::operator()(double k_r, double GM) const
{
  require(GM > 0.0, "GM is found <= 0.0 in T_R calculation");
  return 2.3 * k_r / std::sqrt(GM);
}
