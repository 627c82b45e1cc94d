#include "FO_p_BS.h"

#include "FO_Common.h"

FO_p_BS::FO_p_BS(double z, double z_top, double d_AP, double P_PV) : myZ(z), myZ_top(z_top), myD_AP(d_AP), myP_PV(P_PV)
{
  require(!(d_AP < 0.0), "d_AP is found < 0.0 in p_BS calculation");
  require(!(P_PV < 0.0), "P_PV is found < 0.0 in p_BS calculation");
}

double FO_p_BS::operator()(double rho_L) const
{
  require(!(rho_L < 0.0), "rho_L is found < 0.0 in p_BS calculation");
  const double h = myZ_top - myZ > 0.0 ? myZ_top - myZ : 0.0;
  const double p = rho_L * SM_Tech::my_g * (h + 0.5 * myD_AP) + 100.0 * myP_PV;
  return p <= 25.0 ? 25.0 : p;
}
