#include "FO_p_BW.h"

#include "FO_Common.h"

#include <algorithm>
#include <cmath>

FO_p_BW::FO_p_BW(double y, double z_top, double z) : myY(y), myZ_top(z_top), myZ(z) {}

double FO_p_BW::operator()(double rho_L, double l_prime, double y_H, double z_H, std::int32_t loadCase, double a_X,
                           double a_Y, double a_Z) const
{
  require(!(rho_L < 0.0), "rho_L is found < 0.0 in p_BW calculation");
  const double head = a_Z * std::max(myZ_top - myZ, 0.0);
  switch (loadCase) {
  case SM_Tech::lca_H1:
    return rho_L * (std::fabs(l_prime) * a_X + head);
  case SM_Tech::lca_H2:
    return rho_L * (-std::fabs(l_prime) * a_X + head);
  case SM_Tech::lca_F1:
  case SM_Tech::lca_F2:
    return 0.0;
  default:
    break;
  }
  require(loadCase >= 0 && loadCase < SM_Tech::nbLoadCases, "Invalid Load Case in p_BW calculation");
  return rho_L * (a_Y * (myY - y_H) + a_Z * (z_H - myZ));
}
