#include "FO_Q_WV.h"

FO_Q_WV::FO_Q_WV(double f_p, double C, double L, double B, double C_B) : myInputs(f_p, C, L, B, C_B, "Q_WV") {}

double FO_Q_WV::operator()(double F_Q) const
{
  FO_Common::checkNotNegative(F_Q, "F_Q", "Q_WV");
  const FO_Common::WaveLoadInputs& i = myInputs;
  return 30.0 * F_Q * i.f_p * i.C * i.L * i.B * (i.C_B + 0.7) * 1.0e-2;
}
