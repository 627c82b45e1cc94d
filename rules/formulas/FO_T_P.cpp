#include "FO_T_P.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

#include <cmath>

double FO_T_P::operator()(double lambda) const
{
  require(lambda > 0.0, "lambda is found <= 0.0 in T_P calculation");
  return std::sqrt(2.0 * SM_GeomYZ::Pi * lambda / SM_Tech::my_g);
}
