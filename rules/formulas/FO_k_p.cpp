#include "FO_k_p.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

FO_k_p::FO_k_p(double T, double L, double x, std::int32_t analysisType) : myT(T), myL(L), myX(x), myAnalysisType(analysisType)
{
  require(analysisType >= 1 && analysisType <= 3, "Not a valid Analysis Type in k_p calculation");
  require(!(T <= 0.0), "T is found <= 0.0 in k_p calculation");
  require(!(L <= 0.0), "L is found <= 0.0 in k_p calculation");
  require(!(x < 0.0), "x is found < 0.0 in k_p calculation");
}

double FO_k_p::operator()(double T_LC) const
{
  require(!(T_LC < 0.0), "T_LC is found < 0.0 in k_p calculation");
  if (myAnalysisType == SM_Tech::Analysis_Yielding && myT <= T_LC)
    return -1.0;
  const double ratio = T_LC / myT;
  return (1.25 - ratio) * std::cos(2.0 * SM_GeomYZ::Pi * std::fabs(myX - 0.5 * myL) / myL) - ratio + 0.25;
}
