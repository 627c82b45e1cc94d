#include "FO_p_D.h"

#include "FO_Common.h"
#include "FO_p_F1.h"
#include "FO_p_F2.h"
#include "FO_p_H.h"
#include "FO_p_P1.h"
#include "FO_p_P2.h"
#include "FO_p_R.h"

FO_p_D::FO_p_D(double f_p, double C, double L, double C_B, double B, double T_S, double x, double y, double z,
               std::int32_t analysisType)
  : myF_p(f_p), myC(C), myL(L), myC_B(C_B), myB(B), myT_S(T_S), myX(x), myY(y), myZ(z), myAnalysisType(analysisType)
{
  require(!(L <= 0.0), "Alarm: L is found <= 0.0 in p_D calculation");
  require(!(B <= 0.0), "Alarm: B is found <= 0.0 in p_D calculation");
  require(!(x < 0.0), "Alarm: x is found < 0.0 in p_D calculation");
  myXRel = x / L;
}

double FO_p_D::baseValue() const
{
  const double r = myXRel;
  if (myL >= 100.0)
    return r <= 0.75 ? 34.3 : 34.3 + (4.0 * r - 3.0) * (14.8 + 0.356 * (myL - 100.0));
  return r <= 0.75 ? 14.9 + 0.195 * myL : (5.0 * r - 2.0) * (myL / 9.0) + 12.2 + 3.6 * r;
}

double FO_p_D::operator()(double f_nl, double B_i, double lambda_H, double lambda_F, double lambda_R, double lambda_P, double theta,
                          double T_LC, std::int32_t loadCase) const
{
  // A negative load case is as invalid as one above the last.
  require(loadCase >= SM_Tech::lca_H1 && loadCase <= SM_Tech::lca_P2_PortLee, "Alarm: Invalid Load Case found in p_D calculation");
  switch (loadCase) {
  case SM_Tech::lca_H1:
  case SM_Tech::lca_H2:
    if (!FO_Common::isFatigue(myAnalysisType))
      return baseValue();
    return FO_p_H(myF_p, myC, myL, myC_B, myB, myT_S, myX, myY, myZ, myAnalysisType, loadCase == SM_Tech::lca_H1)(f_nl, B_i, lambda_H,
                                                                                                                  T_LC);
  case SM_Tech::lca_F1:
    if (!FO_Common::isFatigue(myAnalysisType))
      return baseValue();
    return FO_p_F1(myF_p, myC, myL, myY, myZ, myAnalysisType)(f_nl, B_i, lambda_F, T_LC);
  case SM_Tech::lca_F2:
    if (!FO_Common::isFatigue(myAnalysisType))
      return baseValue();
    return FO_p_F2(myF_p, myC, myL, myY, myZ, myAnalysisType)(f_nl, B_i, lambda_F, T_LC);
  case SM_Tech::lca_P1_PortWea:
  case SM_Tech::lca_P1_PortLee:
    return 0.4 * FO_p_P1(myF_p, myC, myL, myB, myY, myZ, myAnalysisType)(f_nl, B_i, lambda_P, T_LC, loadCase);
  case SM_Tech::lca_P2_PortWea:
  case SM_Tech::lca_P2_PortLee:
    return 0.4 * FO_p_P2(myF_p, myC, myL, myB, myY, myZ, myAnalysisType)(f_nl, B_i, lambda_P, T_LC, loadCase);
  default: // roll cases
    return 0.4 * FO_p_R(myF_p, myC, myL, myB, myY, myZ, myAnalysisType)(f_nl, B_i, lambda_R, theta, T_LC, loadCase);
  }
}
