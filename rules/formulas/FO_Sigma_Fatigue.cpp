#include "FO_Sigma_Fatigue.h"

#include "FO_Common.h"

FO_Sigma_Fatigue::FO_Sigma_Fatigue(double K_gl, double K_S, double s, double l, double x_f, double w)
    : myK_gl(K_gl), myK_S(K_S), myS(s), myL(l), myX_f(x_f), myW(w)
{
  require(!(K_gl < 0.0), "Error: K_gl is found <  0.0 in FO_Sigma_Fatigue calculation");
  require(!(K_S < 0.0), "Error: K_S  is found <  0.0 in FO_Sigma_Fatigue calculation");
  require(!(s < 0.0), "Error: s    is found <  0.0 in FO_Sigma_Fatigue calculation");
  require(!(l <= 0.0), "Error: l    is found <= 0.0 in FO_Sigma_Fatigue calculation");
  require(!(x_f < 0.0), "Error: x_f  is found <  0.0 in FO_Sigma_Fatigue calculation");
  require(!(w <= 0.0), "Error: w\t is found <= 0.0 in FO_Sigma_Fatigue calculation");
}

double FO_Sigma_Fatigue::operator()(double p) const
{
  const double r = myX_f / myL;
  const double F = 1.0 - 6.0 * r + 6.0 * r * r;
  return myK_gl * myK_S * p * myS * myL * myL * F * 1000.0 / (12.0 * myW);
}
