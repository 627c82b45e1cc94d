#include "FO_a_roll_z.h"

#include "FO_Common.h"

double FO_a_roll_z::operator()(double theta, double T_R, double y) const
{
  require(theta >= 0.0, "theta is found < 0.0 in a_roll_z calculation");
  require(T_R > 0.0, "T_R is found <= 0.0 in a_roll_z calculation");
  return FO_Common::angularAccel(theta, T_R) * y;
}
