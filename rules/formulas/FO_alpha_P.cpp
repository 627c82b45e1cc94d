#include "FO_alpha_P.h"

#include "FO_Common.h"

double FO_alpha_P::operator()(double phi, double T_P) const
{
  require(phi >= 0.0, "phi is found < 0.0 in alpha_P calculation");
  require(T_P > 0.0, "T_P is found <= 0.0 in alpha_P calculation");
  return FO_Common::angularAccel(phi, T_P);
}
