#pragma once
// Pitch amplitude phi, degrees.
// Length m, speed knots.

class FO_phi
{
public:
  FO_phi(double f_p, double L, double V, double C_B);
  double operator()() const;

private:
  double myf_p, myL, myV, myC_B;
};
