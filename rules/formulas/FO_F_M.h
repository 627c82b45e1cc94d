#pragma once
// Distribution factor F_M of the vertical wave bending moment along the ship.

class FO_F_M
{
public:
  explicit FO_F_M(double L);
  // At the longitudinal position x (m, not negative); 0 beyond L.
  double operator()(double x) const;

private:
  double myL;
};
