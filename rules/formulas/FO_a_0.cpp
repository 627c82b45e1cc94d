#include "FO_a_0.h"

#include "FO_Common.h"

#include <cmath>

FO_a_0::FO_a_0(double L, double C_B, double f_p) : myL(L), myC_B(C_B), myf_p(f_p)
{
  require(myL > 0.0, "L   is found <= 0.0 in a_0 calculation");
  require(myC_B > 0.0, "C_B is found <= 0.0 in a_0 calculation");
  require(myf_p > 0.0, "f_p is found <= 0.0 in a_0 calculation");
}

double FO_a_0::operator()() const
{
  return myf_p * (1.58 - 0.47 * myC_B) * (2.4 / std::sqrt(myL) + 34.0 / myL - 600.0 / myL / myL);
}
