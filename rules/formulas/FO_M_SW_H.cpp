#include "FO_M_SW_H.h"

#include "FO_Common.h"

FO_M_SW_H::FO_M_SW_H(double C, double L, double B, double C_B) : myC(C), myL(L), myB(B), myC_B(C_B)
{
  FO_Common::checkAboveZero(C, "C", "M_SW_H");
  FO_Common::checkAboveZero(L, "L", "M_SW_H");
  FO_Common::checkAboveZero(B, "B", "M_SW_H");
  FO_Common::checkAboveZero(C_B, "C_B", "M_SW_H");
}

double FO_M_SW_H::operator()(double M_WV) const
{
  FO_Common::checkNotNegative(M_WV, "M_WV", "M_SW");
  return 175.0 * myC * myL * myL * myB * (myC_B + 0.7) * 1.0e-3 - M_WV;
}
