#pragma once
// Roll pressure p_R (load cases R1 and R2, weather and lee side) at a point of
// the hull.

#include <cstdint>

class FO_p_R
{
public:
  FO_p_R(double f_p, double C, double L, double B, double y, double z, std::int32_t analysisType);
  // theta: roll angle in degrees.
  double operator()(double f_nl, double B_i, double lambda_R, double theta, double T_LC, std::int32_t loadCase) const;

private:
  double myF_p;
  double myC;
  double myL;
  double myB;
  double myY;
  double myZ;
  std::int32_t myAnalysisType;
};
