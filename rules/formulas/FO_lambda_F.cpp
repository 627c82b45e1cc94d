#include "FO_lambda_F.h"

#include "FO_Common.h"

FO_lambda_F::FO_lambda_F(double T, double L) : myT(T), myL(L)
{
  require(!(L <= 0.0), "L is found <= 0.0 in lambda_F calculation");
  require(!(T <= 0.0), "T is found <= 0.0 in lambda_F calculation");
}

double FO_lambda_F::operator()(double T_LC) const
{
  require(!(T_LC < 0.0), "T_LC is found <= 0.0 in lambda_F calculation");
  return 0.6 * (1.0 + (2.0 / 3.0) * T_LC / myT) * myL;
}
