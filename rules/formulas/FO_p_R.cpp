#include "FO_p_R.h"

#include "FO_Common.h"
#include "SM_GeomYZ.h"

#include <algorithm>

FO_p_R::FO_p_R(double f_p, double C, double L, double B, double y, double z, std::int32_t analysisType)
  : myF_p(f_p), myC(C), myL(L), myB(B), myY(y), myZ(z), myAnalysisType(analysisType)
{
  require(!(f_p <= 0.0), "f_p is found <= 0.0 in p_R calculation");
  require(!(C <= 0.0), "C is found <= 0.0 in p_R calculation");
  require(!(L <= 0.0), "L is found <= 0.0 in p_R calculation");
  require(!(B <= 0.0), "B is found <= 0.0 in p_R calculation");
}

double FO_p_R::operator()(double f_nl, double B_i, double lambda_R, double theta, double T_LC, std::int32_t loadCase) const
{
  require(!(f_nl <= 0.0), "f_nl is found <= 0.0 in p_R calculation");
  require(!(B_i < 0.0), "B_i is found <  0.0 in p_R calculation");
  require(!(lambda_R <= 0.0), "lambda is found <= 0.0 in p_R calculation");
  require(!(theta <= 0.0), "theta is found <= 0.0 in p_R calculation");
  require(loadCase >= SM_Tech::lca_R1_PortWea && loadCase <= SM_Tech::lca_R2_PortLee,
                   "Alarm: Wrong Loading Condition in p_R calculation");
  if (T_LC <= 0.0)
    return 0.0;

  const double root = FO_Common::waveRoot(lambda_R, myL);
  const double sinTheta = std::sin(theta * SM_GeomYZ::Pi / 180.0);
  const auto g_R = [&](double y) {
    return f_nl * (10.0 * y * sinTheta + 0.88 * myF_p * myC * root * (std::fabs(2.0 * y) / myB + 1.0));
  };
  double p_WL_WE = g_R(0.5 * B_i);
  require(!(p_WL_WE < 0.0), "Alarm: p_R_WL_WE is found < 0.0 in p_R calculation");
  double p_WL_LE = g_R(-0.5 * B_i);
  require(!(p_WL_LE > 0.0), "Alarm: p_R_WL_LE is found > 0.0 in p_R calculation");
  const bool lee = loadCase == SM_Tech::lca_R1_PortLee || loadCase == SM_Tech::lca_R2_PortLee;
  double p = g_R(lee ? -myY : myY);
  const bool r2 = loadCase >= SM_Tech::lca_R2_PortWea;
  if (r2) {
    p_WL_WE = -p_WL_WE;
    p_WL_LE = -p_WL_LE;
    p = -p;
  }
  const bool fatigue = FO_Common::isFatigue(myAnalysisType);
  const bool above = myZ > T_LC;
  if (p > 0.0) {
    if (!above)
      return p;
    const double p_WL = r2 ? p_WL_LE : p_WL_WE;
    if (fatigue)
      return p_WL;
    require(!(p_WL / (SM_Tech::my_rho_H2O * SM_Tech::my_g) < 0.0), "h_w found < 0. in p_R calculation");
    return FO_Common::decayAboveWaterline(p_WL, myZ, T_LC);
  }
  if (fatigue)
    return p;
  return above ? 0.0 : std::max(p, FO_Common::headAbove(myZ, T_LC));
}
