#pragma once
// Still-water bending moment along the ship in heavy ballast for fatigue:
// hogging humps over the ends, a sagging trough amidships.

class FO_M_S4_Distribution
{
public:
  // L > 0; the hogging and sagging magnitudes not negative.
  FO_M_S4_Distribution(double L, double M_SW_H, double M_SW_S);
  // The moment at x (m, 0 to L), kN.m, hogging positive.
  double operator()(double x) const;

private:
  double myL;
  double myM_SW_H;
  double myM_SW_S;
};
