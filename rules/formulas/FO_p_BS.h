#pragma once
// Static pressure of ballast water or a liquid cargo at a point of its tank:
// the head below the tank top plus the air pipe head and the valve setting,
// never below 25 kN/m2.

class FO_p_BS
{
public:
  // z_top: tank top used for calculation; d_AP: air pipe head above it (m);
  // P_PV: valve set pressure (bar).
  FO_p_BS(double z, double z_top, double d_AP, double P_PV);
  // rho_L: liquid density (t/m3).
  double operator()(double rho_L) const;

private:
  double myZ;
  double myZ_top;
  double myD_AP;
  double myP_PV;
};
