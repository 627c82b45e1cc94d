#include "FO_lambda_Plate.h"

#include "FO_Common.h"

FO_lambda_Plate::FO_lambda_Plate(double R_Y) : myR_Y(R_Y)
{
  FO_Common::checkAboveZero(R_Y, "Error: R_Y", "FO_lambda_Plate");
}
