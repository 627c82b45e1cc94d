#pragma once
// Pitch pressure p_P2 (load cases P2 port weather and port lee) at a point of
// the hull.

#include <cstdint>

class FO_p_P2
{
public:
  FO_p_P2(double f_p, double C, double L, double B, double y, double z, std::int32_t analysisType);
  double operator()(double f_nl, double B_i, double lambda_P, double T_LC, std::int32_t loadCase) const;

private:
  double myF_p;
  double myC;
  double myL;
  double myB;
  double myY;
  double myZ;
  std::int32_t myAnalysisType;
};
