#include "FO_p_F2.h"

#include "FO_Common.h"
#include "FO_p_HF.h"

FO_p_F2::FO_p_F2(double f_p, double C, double L, double y, double z, std::int32_t analysisType)
  : myF_p(f_p), myC(C), myL(L), myY(y), myZ(z), myAnalysisType(analysisType)
{
}

double FO_p_F2::operator()(double f_nl, double B_i, double lambda_F, double T_LC) const
{
  const double p_WL = FO_p_HF::atWaterline(myF_p, myC, myL, f_nl, B_i, lambda_F, T_LC);
  require(!(p_WL < 0.0), "Alarm: p_F2_WL is found < 0.0 in p_F2 calculation");
  if (myZ <= T_LC)
    return FO_p_HF(myF_p, myC, myL, myY, myZ)(f_nl, B_i, lambda_F, T_LC);
  if (FO_Common::isFatigue(myAnalysisType))
    return p_WL;
  return FO_Common::decayAboveWaterline(p_WL, myZ, T_LC);
}
