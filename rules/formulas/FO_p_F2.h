#pragma once
// Following-sea pressure p_F2 (load case F2) at a point of the hull.

#include <cstdint>

class FO_p_F2
{
public:
  FO_p_F2(double f_p, double C, double L, double y, double z, std::int32_t analysisType);
  double operator()(double f_nl, double B_i, double lambda_F, double T_LC) const;

private:
  double myF_p;
  double myC;
  double myL;
  double myY;
  double myZ;
  std::int32_t myAnalysisType;
};
