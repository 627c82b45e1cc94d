#include "FO_p_P2.h"

#include "FO_Common.h"

#include <algorithm>

FO_p_P2::FO_p_P2(double f_p, double C, double L, double B, double y, double z, std::int32_t analysisType)
  : myF_p(f_p), myC(C), myL(L), myB(B), myY(y), myZ(z), myAnalysisType(analysisType)
{
  require(!(f_p <= 0.0), "f_p is found <= 0.0 in p_P2 calculation");
  require(!(C <= 0.0), "C is found <= 0.0 in p_P2 calculation");
  require(!(L <= 0.0), "L is found <= 0.0 in p_P2 calculation");
  require(!(B <= 0.0), "B is found <= 0.0 in p_P2 calculation");
}

double FO_p_P2::operator()(double f_nl, double B_i, double lambda_P, double T_LC, std::int32_t loadCase) const
{
  require(!(f_nl <= 0.0), "f_nl is found <= 0.0 in p_P2 calculation");
  require(!(lambda_P <= 0.0), "lambda is found <= 0.0 in p_P2 calculation");
  require(loadCase == SM_Tech::lca_P2_PortWea || loadCase == SM_Tech::lca_P2_PortLee, "Wrong load cases in p_P2 calculation");
  if (T_LC <= 0.0)
    return 0.0;
  const double p_WL = -FO_Common::pitchPressure(myF_p, f_nl, myC, myL, myB, lambda_P, T_LC, 0.5 * B_i, T_LC);
  require(!(p_WL > 0.0), "Alarm: p_P2_WL_WE is found > 0.0 in p_P2 calculation");
  const double g_P = FO_Common::pitchPressure(myF_p, f_nl, myC, myL, myB, lambda_P, T_LC, myY, myZ);
  require(!(g_P < 0.0), "Alarm: p_P is found < 0.0 in p_P2 calculation");
  const bool weather = loadCase == SM_Tech::lca_P2_PortWea ? myY >= 0.0 : myY <= 0.0;
  const double q = weather ? -g_P : -g_P / 3.0;
  if (FO_Common::isFatigue(myAnalysisType))
    return q;
  return myZ > T_LC ? 0.0 : std::max(q, FO_Common::headAbove(myZ, T_LC));
}
