#pragma once
// Rule distribution of a still-water bending moment along the ship: 20 % at
// the ends, the full moment between 0.3 L and 0.7 L, linear in between.

class FO_M_SW_Rule_Distribution
{
public:
  explicit FO_M_SW_Rule_Distribution(double L);
  // The moment M distributed to x (m, 0 to L).
  double operator()(double x, double M) const;

private:
  double myL;
};
