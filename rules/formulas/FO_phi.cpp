#include "FO_phi.h"

#include "FO_Common.h"

#include <cmath>

FO_phi::FO_phi(double f_p, double L, double V, double C_B) : myf_p(f_p), myL(L), myV(V), myC_B(C_B)
{
  require(myL > 0.0, "L is found <= 0.0 in phi calculation");
  require(myf_p > 0.0, "f_p is found <= 0.0 in phi calculation");
  require(myV >= 0.0, "V is found <  0.0 in phi calculation");
  require(myC_B > 0.0, "C_B is found <= 0.0 in phi calculation");
}

double FO_phi::operator()() const
{
  return 960.0 * myf_p / myL * std::pow(myV / myC_B, 0.25);
}
