#pragma once
// Longitudinal pitch acceleration at the lever z_G - R.
// Amplitude degrees, period s, lever m, result m/s2.

class FO_a_pitch_x
{
public:
  double operator()(double phi, double T_P, double zMinusR) const;
};
