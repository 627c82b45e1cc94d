#include "FO_M_WV_H.h"

#include "FO_Common.h"

FO_M_WV_H::FO_M_WV_H(double f_p, double C, double L, double B, double C_B) : myf_p(f_p), myC(C), myL(L), myB(B), myC_B(C_B)
{
  FO_Common::checkAboveZero(f_p, "f_p", "M_WV_H");
  FO_Common::checkAboveZero(C, "C", "M_WV_H");
  FO_Common::checkAboveZero(L, "L", "M_WV_H");
  FO_Common::checkAboveZero(B, "B", "M_WV_H");
  FO_Common::checkAboveZero(C_B, "C_B", "M_WV_H");
}

double FO_M_WV_H::operator()(double F_M) const
{
  FO_Common::checkNotNegative(F_M, "F_M", "M_WV_H");
  return 190.0 * F_M * myf_p * myC * myL * myL * myB * myC_B * 1.0e-3;
}
