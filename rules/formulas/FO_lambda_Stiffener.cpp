#include "FO_lambda_Stiffener.h"

#include "FO_Common.h"

FO_lambda_Stiffener::FO_lambda_Stiffener(double R_Y) : myR_Y(R_Y)
{
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", "FO_lambda_Stiffener");
}
