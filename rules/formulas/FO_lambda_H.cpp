#include "FO_lambda_H.h"

#include "FO_Common.h"

FO_lambda_H::FO_lambda_H(double T, double L) : myT(T), myL(L)
{
  require(myL > 0.0, "L is found <= 0.0 in lambda_H calculation");
  require(myT > 0.0, "T is found <= 0.0 in lambda_H calculation");
}

double FO_lambda_H::operator()(double T_LC) const
{
  require(T_LC >= 0.0, "T_LC is found <= 0.0 in lambda_H calculation");
  return 0.6 * (1.0 + T_LC / myT) * myL;
}
