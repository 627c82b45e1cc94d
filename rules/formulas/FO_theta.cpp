#include "FO_theta.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

FO_theta::FO_theta(double T_R, double f_p, double k_b, double B) : myT_R(T_R), myf_p(f_p), myk_b(k_b), myB(B)
{
  require(myB > 0.0, "B is found <= 0.0 in theta calculation");
  require(myT_R > 0.0, "T_R is found <= 0.0 in theta calculation");
  require(myf_p > 0.0, "f_p is found <= 0.0 in theta calculation");
  require(myk_b > 0.0, "k_b is found <= 0.0 in theta calculation");
}

double FO_theta::operator()() const
{
  return 9000.0 * (1.25 - 0.025 * myT_R) * myf_p * myk_b / (SM_GeomYZ::Pi * (myB + 75.0));
}
