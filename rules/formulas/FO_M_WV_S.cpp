#include "FO_M_WV_S.h"

#include "FO_Common.h"

FO_M_WV_S::FO_M_WV_S(double f_p, double C, double L, double B, double C_B) : myf_p(f_p), myC(C), myL(L), myB(B), myC_B(C_B)
{
  FO_Common::checkAboveZero(f_p, "f_p", "M_WV_S");
  FO_Common::checkAboveZero(C, "C", "M_WV_S");
  FO_Common::checkAboveZero(L, "L", "M_WV_S");
  FO_Common::checkAboveZero(B, "B", "M_WV_S");
  FO_Common::checkAboveZero(C_B, "C_B", "M_WV_S");
}

double FO_M_WV_S::operator()(double F_M) const
{
  FO_Common::checkNotNegative(F_M, "F_M", "M_WV_S");
  return 110.0 * F_M * myf_p * myC * myL * myL * myB * (myC_B + 0.7) * 1.0e-3;
}
