#include "FO_lambda_P.h"

#include "FO_Common.h"

FO_lambda_P::FO_lambda_P(double T, double L) : myT(T), myL(L)
{
  require(!(L <= 0.0), "L is found <= 0.0 in lambda_P calculation");
  require(!(T <= 0.0), "T is found <= 0.0 in lambda_P calculation");
}

double FO_lambda_P::operator()(double T_LC) const
{
  require(!(T_LC < 0.0), "T_LC is found <= 0.0 in lambda_P calculation");
  return (0.4 * T_LC / myT + 0.2) * myL;
}
