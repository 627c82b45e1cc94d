#include "FO_lambda_R.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

double FO_lambda_R::operator()(double T_R) const
{
  require(!(T_R <= 0.0), "T_R is found <= 0.0 in lambda_R calculation");
  return SM_Tech::my_g / (2.0 * SM_GeomYZ::Pi) * T_R * T_R;
}
