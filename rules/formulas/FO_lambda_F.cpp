#include "FO_lambda_F.h"

#include "FO_Common.h"

FO_lambda_F::FO_lambda_F(double T, double L) : myT(T), myL(L)
{
  FO_Common::check(L <= 0.0, "L is found <= 0.0 in lambda_F calculation");
  FO_Common::check(T <= 0.0, "T is found <= 0.0 in lambda_F calculation");
}

double FO_lambda_F::operator()(double T_LC) const
{
  FO_Common::check(T_LC < 0.0, "T_LC is found <= 0.0 in lambda_F calculation");
  return 0.6 * (1.0 + (2.0 / 3.0) * T_LC / myT) * myL;
}
