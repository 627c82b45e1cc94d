#include "FO_Q_WV.h"

#include "FO_Common.h"

FO_Q_WV::FO_Q_WV(double f_p, double C, double L, double B, double C_B) : myf_p(f_p), myC(C), myL(L), myB(B), myC_B(C_B)
{
  FO_Common::checkAboveZero(f_p, "f_p", "Q_WV");
  FO_Common::checkAboveZero(C, "C", "Q_WV");
  FO_Common::checkAboveZero(L, "L", "Q_WV");
  FO_Common::checkAboveZero(B, "B", "Q_WV");
  FO_Common::checkAboveZero(C_B, "C_B", "Q_WV");
}

double FO_Q_WV::operator()(double F_Q) const
{
  FO_Common::checkNotNegative(F_Q, "F_Q", "Q_WV");
  return 30.0 * F_Q * myf_p * myC * myL * myB * (myC_B + 0.7) * 1.0e-2;
}
