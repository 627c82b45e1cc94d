#pragma once
// Pressure on the exposed weather deck at a deck point, for every load case.

#include <cstdint>

class FO_p_D
{
public:
  FO_p_D(double f_p, double C, double L, double C_B, double B, double T_S, double x, double y, double z, std::int32_t analysisType);
  // theta: roll angle in degrees.
  double operator()(double f_nl, double B_i, double lambda_H, double lambda_F, double lambda_R, double lambda_P, double theta,
                    double T_LC, std::int32_t loadCase) const;

private:
  // The load-independent value of the rules for the section's position.
  double baseValue() const;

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
  double myXRel; // x / L
};
