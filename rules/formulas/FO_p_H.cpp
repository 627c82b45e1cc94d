#include "FO_p_H.h"

#include "FO_Common.h"
#include "FO_p_HF.h"

#include <algorithm>

FO_p_H::FO_p_H(double f_p, double C, double L, double C_B, double B, double T_S, double x, double y, double z,
               std::int32_t analysisType, bool negative)
  : myF_p(f_p), myC(C), myL(L), myC_B(C_B), myB(B), myT_S(T_S), myX(x), myY(y), myZ(z), myAnalysisType(analysisType),
    myNegative(negative), myK_p(T_S, L, x, analysisType), myK_l(C_B, B, L)
{
}

double FO_p_H::operator()(double f_nl, double B_i, double lambda_H, double T_LC) const
{
  const double s = myNegative ? -1.0 : 1.0;
  const double k_p = myK_p(T_LC);
  const double p_WL = s * myK_l(myX, 0.5 * B_i) * k_p * FO_p_HF::atWaterline(myF_p, myC, myL, f_nl, B_i, lambda_H, T_LC);
  const bool fatigue = FO_Common::isFatigue(myAnalysisType);
  if (myZ <= T_LC) {
    const double p = s * myK_l(myX, myY) * k_p * FO_p_HF(myF_p, myC, myL, myY, myZ)(f_nl, B_i, lambda_H, T_LC);
    if (fatigue || p_WL > 0.0)
      return p;
    return std::max(p, FO_Common::headAbove(myZ, T_LC));
  }
  if (fatigue)
    return p_WL;
  return p_WL <= 0.0 ? 0.0 : FO_Common::decayAboveWaterline(p_WL, myZ, T_LC);
}
