#include "FO_p_F1.h"

#include "FO_Common.h"
#include "FO_p_HF.h"

#include <algorithm>

FO_p_F1::FO_p_F1(double f_p, double C, double L, double y, double z, std::int32_t analysisType)
  : myF_p(f_p), myC(C), myL(L), myY(y), myZ(z), myAnalysisType(analysisType)
{
}

double FO_p_F1::operator()(double f_nl, double B_i, double lambda_F, double T_LC) const
{
  const double p_WL = -FO_p_HF::atWaterline(myF_p, myC, myL, f_nl, B_i, lambda_F, T_LC);
  require(!(p_WL > 0.0), "Alarm: p_F1 at WL is found > 0.0 in p_F1 calculation");
  const bool fatigue = FO_Common::isFatigue(myAnalysisType);
  if (myZ > T_LC)
    return fatigue ? p_WL : 0.0;
  const double p = -FO_p_HF(myF_p, myC, myL, myY, myZ)(f_nl, B_i, lambda_F, T_LC);
  return fatigue ? p : std::max(p, FO_Common::headAbove(myZ, T_LC));
}
