#pragma once
// Fatigue stress factor K_S of a longitudinal's end connection, from the
// distances a and b of the flange edges (mm), the flange breadth and
// thickness (mm) and the moduli w_a and w_b at the flange edges (cm3): the
// extra stress of an asymmetric flange, never below 1.

class FO_K_S
{
public:
  FO_K_S(double a, double b, double b_f, double t_f, double w_a, double w_b);
  // 1.0 for a profile without flange.
  double operator()() const;

  const double a;
  const double b;
  const double b_f;
  const double t_f;
  const double w_a;
  const double w_b;
};
