#include "FO_C_l.h"

#include "FO_Common.h"

FO_C_l::FO_C_l(double L) : myL(L)
{
  require(L > 0.0, "L is found <= 0.0 in FO_C_l calculation");
}

double FO_C_l::operator()(double x) const
{
  require(!(x < 0.0), "x is found < 0.0 in FO_C_l calculation");
  require(!(x > myL), "x is found > L in FO_C_l calculation");
  return 1.0;
}
