#include "FO_alpha_R.h"

#include "FO_Common.h"

double FO_alpha_R::operator()(double theta, double T_R) const
{
  require(theta >= 0.0, "theta is found < 0.0 in alpha_R calculation");
  require(T_R > 0.0, "T_R is found <= 0.0 in alpha_R calculation");
  return FO_Common::angularAccel(theta, T_R);
}
