#include "FO_p_HF.h"

#include "FO_Common.h"

#include <algorithm>

FO_p_HF::FO_p_HF(double f_p, double C, double L, double y, double z) : myF_p(f_p), myC(C), myL(L), myY(y), myZ(z)
{
  require(!(f_p <= 0.0), "f_p is found <= 0.0 in p_HF calculation");
  require(!(C <= 0.0), "C is found <= 0.0 in p_HF calculation");
  require(!(L <= 0.0), "L is found <= 0.0 in p_HF calculation");
}

double FO_p_HF::operator()(double f_nl, double B_i, double lambda, double T_LC) const
{
  require(!(f_nl <= 0.0), "f_nl is found <= 0.0 in p_HF calculation");
  require(!(B_i < 0.0), "B_i is found <  0.0 in p_HF calculation");
  require(!(lambda <= 0.0), "lambda is found <= 0.0 in p_HF calculation");
  require(!(T_LC < myZ), "Alarm: z is found > T_LCi in p_HF calculation");
  if (T_LC <= 0.0 || B_i == 0.0)
    return 0.0;
  const double r = (lambda + myL - 125.0) / myL;
  if (r < 0.0)
    return 0.0;
  return 3.0 * myF_p * f_nl * myC * std::sqrt(r) * (myZ / T_LC + std::min(std::fabs(2.0 * myY) / B_i, 1.0) + 1.0);
}

double FO_p_HF::atWaterline(double f_p, double C, double L, double f_nl, double B_i, double lambda, double T_LC)
{
  return FO_p_HF(f_p, C, L, 0.5 * B_i, T_LC)(f_nl, B_i, lambda, T_LC);
}
