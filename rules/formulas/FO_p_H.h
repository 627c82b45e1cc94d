#pragma once
// Head-sea pressure p_H (load cases H1 and H2) at a point of the hull.

#include "FO_k_l.h"
#include "FO_k_p.h"

#include <cstdint>

class FO_p_H
{
public:
  // negative: true for H1, whose pressure is the opposite of H2's.
  FO_p_H(double f_p, double C, double L, double C_B, double B, double T_S, double x, double y, double z, std::int32_t analysisType,
         bool negative);
  double operator()(double f_nl, double B_i, double lambda_H, double T_LC) const;

private:
  double myF_p;
  double myC;
  double myL;
  double myC_B;
  double myB;
  double myT_S;
  double myX;
  double myY;
  double myZ;
  std::int32_t myAnalysisType;
  bool myNegative;
  FO_k_p myK_p;
  FO_k_l myK_l;
};
