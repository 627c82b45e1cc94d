#include "FO_p_SF.h"

#include "FO_Common.h"
#include "FO_d_0.h"

#include <algorithm>

FO_p_SF::FO_p_SF(double z_F, double z, double L) : myZ_F(z_F), myZ(z), myL(L) {}

double FO_p_SF::operator()() const
{
  const double p = SM_Tech::my_rho_H2O * SM_Tech::my_g * std::max(0.0, myZ_F - myZ);
  if (p != 0.0)
    return p;
  require(!(myL < 0.0), "Alarm: L is found < 0.0 in d_0 calculation");
  return SM_Tech::my_g * FO_d_0(myL)();
}
