#pragma once
// Vertical roll acceleration at the signed transverse position y.
// Amplitude degrees, period s, position m, result m/s2.

class FO_a_roll_z
{
public:
  double operator()(double theta, double T_R, double y) const;
};
