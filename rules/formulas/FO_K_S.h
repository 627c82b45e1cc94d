#pragma once
// Inputs of the fatigue stress factor K_S of a longitudinal's end connection:
// the distances a and b, the flange breadth and thickness, and the two
// moduli w_a and w_b.

class FO_K_S
{
public:
  FO_K_S(double a, double b, double b_f, double t_f, double w_a, double w_b);

  const double a;
  const double b;
  const double b_f;
  const double t_f;
  const double w_a;
  const double w_b;
};
