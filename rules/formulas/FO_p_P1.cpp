#include "FO_p_P1.h"

#include "FO_Common.h"

FO_p_P1::FO_p_P1(double f_p, double C, double L, double B, double y, double z, std::int32_t analysisType)
  : myF_p(f_p), myC(C), myL(L), myB(B), myY(y), myZ(z), myAnalysisType(analysisType)
{
  require(!(f_p <= 0.0), "f_p is found <= 0.0 in p_P calculation");
  require(!(C <= 0.0), "C is found <= 0.0 in p_P calculation");
  require(!(L <= 0.0), "L is found <= 0.0 in p_P calculation");
  require(!(B <= 0.0), "B is found <= 0.0 in p_P calculation");
}

double FO_p_P1::operator()(double f_nl, double B_i, double lambda_P, double T_LC, std::int32_t loadCase) const
{
  require(!(f_nl <= 0.0), "f_nl is found <= 0.0 in p_P calculation");
  require(!(lambda_P <= 0.0), "lambda is found <= 0.0 in p_P1 calculation");
  require(loadCase == SM_Tech::lca_P1_PortWea || loadCase == SM_Tech::lca_P1_PortLee, "wrong load cases in p_P1 calculation");
  if (T_LC <= 0.0)
    return 0.0;
  double p_WL = FO_Common::pitchPressure(myF_p, f_nl, myC, myL, myB, lambda_P, T_LC, 0.5 * B_i, T_LC);
  require(!(p_WL < 0.0), "Alarm: p_P1_WL_WE is found < 0.0 in p_P1 calculation");
  double p = FO_Common::pitchPressure(myF_p, f_nl, myC, myL, myB, lambda_P, T_LC, myY, myZ);
  require(!(p < 0.0), "Alarm: p_P is found < 0.0 in p_P1 calculation");
  const bool weather = loadCase == SM_Tech::lca_P1_PortWea ? myY >= 0.0 : myY <= 0.0;
  if (!weather) {
    p /= 3.0;
    p_WL /= 3.0;
  }
  if (myZ <= T_LC)
    return p;
  if (FO_Common::isFatigue(myAnalysisType))
    return p_WL;
  return FO_Common::decayAboveWaterline(p_WL, myZ, T_LC);
}
