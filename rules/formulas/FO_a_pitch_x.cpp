#include "FO_a_pitch_x.h"

#include "FO_Common.h"

double FO_a_pitch_x::operator()(double phi, double T_P, double zMinusR) const
{
  require(phi >= 0.0, "phi is found < 0.0 in a_pitch_x calculation");
  require(T_P > 0.0, "T_P is found <= 0.0 in a_pitch_x calculation");
  return FO_Common::angularAccel(phi, T_P) * zMinusR;
}
