#pragma once
// Transverse roll acceleration at the lever z_G - R.
// Amplitude degrees, period s, lever m, result m/s2.

class FO_a_roll_y
{
public:
  double operator()(double theta, double T_R, double zMinusR) const;
};
