#include "FO_M_WH.h"

#include "FO_Common.h"

FO_M_WH::FO_M_WH(double f_p, double C, double L, double C_B) : myf_p(f_p), myC(C), myL(L), myC_B(C_B)
{
  FO_Common::checkAboveZero(f_p, "f_p", "M_WH");
  FO_Common::checkAboveZero(C, "C", "M_WH");
  FO_Common::checkAboveZero(L, "L", "M_WH");
  FO_Common::checkAboveZero(C_B, "C_B", "M_WH");
}

double FO_M_WH::operator()(double F_M, double T_LC) const
{
  FO_Common::checkNotNegative(F_M, "F_M", "M_WH");
  FO_Common::checkNotNegative(T_LC, "T_LC", "M_WH");
  return F_M * (0.3 + myL / 2000.0) * myf_p * myC * myL * myL * T_LC * myC_B;
}
