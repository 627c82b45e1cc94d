#include "FO_p_WF.h"

#include "SM_Tech.h"

#include <algorithm>

FO_p_WF::FO_p_WF(double D_F, double z) : myD_F(D_F), myZ(z) {}

double FO_p_WF::operator()(double a_Z) const
{
  return 0.6 * SM_Tech::my_rho_H2O * a_Z * std::max(myD_F - myZ, 0.0);
}
