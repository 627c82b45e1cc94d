#include "FO_K_S.h"

#include "FO_Common.h"

FO_K_S::FO_K_S(double a, double b, double b_f, double t_f, double w_a, double w_b)
    : a(a), b(b), b_f(b_f), t_f(t_f), w_a(w_a), w_b(w_b)
{
  require(!(a < 0.0), "Error: a   is found <  0.0 in FO_K_S calculation");
  require(!(b < 0.0), "Error: b   is found <  0.0 in FO_K_S calculation");
  require(!(b_f < 0.0), "Error: b_f is found <  0.0 in FO_K_S calculation");
  require(!(t_f < 0.0), "Error: t_f is found <  0.0 in FO_K_S calculation");
  require(!(w_a <= 0.0), "Error: w_a is found <= 0.0 in FO_K_S calculation");
  require(!(w_b <= 0.0), "Error: w_b is found <= 0.0 in FO_K_S calculation");
}

double FO_K_S::operator()() const
{
  if (b_f == 0.0)
    return 1.0;
  const double K = 1.0 + 0.001 * (a * a - b * b) * t_f / (2.0 * w_b) * (1.0 - (b / b_f) * (1.0 + w_b / w_a));
  return K > 1.0 ? K : 1.0;
}
