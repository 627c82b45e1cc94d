#pragma once
// Pressure of a liquid (ballast water, liquid cargo) in a tank at a point of
// its boundary, for every load case.

#include <cstdint>

class FO_p_BW
{
public:
  // z_top: top of the tank on the base line.
  FO_p_BW(double y, double z_top, double z);
  // rho_L: liquid density; l_prime: 0.75 of the tank length; (y_H, z_H): the
  // highest point of the contents under the load case.
  double operator()(double rho_L, double l_prime, double y_H, double z_H, std::int32_t loadCase, double a_X, double a_Y,
                    double a_Z) const;

private:
  double myY;
  double myZ_top;
  double myZ;
};
