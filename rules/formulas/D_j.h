#pragma once
// Fatigue damage of one loading condition: a two-slope S-N curve (slope 4
// above N = 1e7 cycles, 7 below, N = K / S^4 above the knee) over a Weibull
// long-term distribution of the stress range of shape xi, whose range
// Delta_sigma_E is reached once in N_R cycles, for the N_L wave cycles of
// the life U (s) of a ship of length L (period 4 log10 L s, 85 % at sea).

class D_j
{
public:
  D_j(double L, double K, double U, double xi, double N_R);
  // alpha: share of the life in this condition (0 to 1); Delta_sigma_E:
  // equivalent stress range (N/mm2).
  double operator()(double alpha, double Delta_sigma_E) const;

  // Stress range at the knee of the curve, N/mm2.
  static constexpr double kneeStress = 100.3;

private:
  double myL, myK, myU, myXi, myN_R;
};
