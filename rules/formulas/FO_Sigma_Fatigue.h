#pragma once
// Local bending stress of a longitudinal at its fatigue hot spot per lateral
// pressure: K_gl K_S p s l^2 F 1000 / (12 w), F = 1 - 6 x_f/l + 6 (x_f/l)^2,
// with s and l in m, x_f in m from the span end, w in cm3.

class FO_Sigma_Fatigue
{
public:
  FO_Sigma_Fatigue(double K_gl, double K_S, double s, double l, double x_f, double w);
  // Stress (N/mm2) of the pressure p (kN/m2).
  double operator()(double p) const;

private:
  double myK_gl, myK_S, myS, myL, myX_f, myW;
};
