#include "FO_M_WV_H.h"

FO_M_WV_H::FO_M_WV_H(double f_p, double C, double L, double B, double C_B) : myInputs(f_p, C, L, B, C_B, "M_WV_H") {}

double FO_M_WV_H::operator()(double F_M) const
{
  FO_Common::checkNotNegative(F_M, "F_M", "M_WV_H");
  const FO_Common::WaveLoadInputs& i = myInputs;
  return 190.0 * F_M * i.f_p * i.C * i.L * i.L * i.B * i.C_B * 1.0e-3;
}
