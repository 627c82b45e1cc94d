#pragma once
// Distribution factor F_Q of the vertical wave shear force along the ship,
// positive or negative (as a magnitude).

class FO_F_Q
{
public:
  FO_F_Q(double L, double C_B);
  // At the longitudinal position x (m, not negative); 0 beyond L.
  double operator()(double x, bool positive) const;

private:
  double myL;
  double myC_B;
};
