#include "FO_a_pitch_z.h"

#include "FO_Common.h"

#include <algorithm>
#include <cmath>

FO_a_pitch_z::FO_a_pitch_z(double phi, double T_P, double L) : myPhi(phi), myT_P(T_P), myL(L)
{
  require(myPhi >= 0.0, "phi is found < 0.0 in a_pitch_z calculation");
  require(myT_P > 0.0, "T_P is found <= 0.0 in a_pitch_z calculation");
  require(myL > 0.0, "L is found <= 0.0 in a_pitch_z calculation");
}

double FO_a_pitch_z::operator()(double x) const
{
  return FO_Common::angularAccel(myPhi, myT_P) * std::max(std::fabs(x - 0.45 * myL), 0.2 * myL);
}
