#include "FO_a_roll_y.h"

#include "FO_Common.h"

double FO_a_roll_y::operator()(double theta, double T_R, double zMinusR) const
{
  require(theta >= 0.0, "theta is found < 0.0 in a_roll_y calculation");
  require(T_R > 0.0, "T_R is found <= 0.0 in a_roll_y calculation");
  return FO_Common::angularAccel(theta, T_R) * zMinusR;
}
