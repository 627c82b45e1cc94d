#include "FO_C_ZH.h"

#include "FO_Common.h"

#include <cmath>

FO_C_ZH::FO_C_ZH(double T, double L) : myT(T), myL(L)
{
  require(myT > 0.0, "T is found <= 0.0 in C_ZH calculation");
  require(myL > 0.0, "L is found <= 0.0 in C_ZH calculation");
}

double FO_C_ZH::operator()(SM_Tech::extLoadCase_e lca, double T_LC) const
{
  require(T_LC >= 0.0, "Alarm: T_LC is found < 0.0 in C_ZH calculation");
  const double roll = std::sqrt(myL) / 40.0;
  switch (lca) {
  case SM_Tech::lca_H1:
    return 0.6 * T_LC / myT;
  case SM_Tech::lca_H2:
    return -0.6 * T_LC / myT;
  case SM_Tech::lca_R1_PortWea:
  case SM_Tech::lca_R1_PortLee:
    return roll;
  case SM_Tech::lca_R2_PortWea:
  case SM_Tech::lca_R2_PortLee:
    return -roll;
  case SM_Tech::lca_P1_PortWea:
  case SM_Tech::lca_P1_PortLee:
    return 1.0;
  case SM_Tech::lca_P2_PortWea:
  case SM_Tech::lca_P2_PortLee:
    return -1.0;
  default:
    return 0.0;
  }
}
