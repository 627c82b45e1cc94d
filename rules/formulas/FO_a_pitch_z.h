#pragma once
// Vertical pitch acceleration at the longitudinal position x.
// Amplitude degrees, period s, lengths m, result m/s2.

class FO_a_pitch_z
{
public:
  FO_a_pitch_z(double phi, double T_P, double L);
  double operator()(double x) const;

private:
  double myPhi, myT_P, myL;
};
