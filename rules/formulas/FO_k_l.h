#pragma once
// Longitudinal distribution factor k_l of the head-sea pressure.

class FO_k_l
{
public:
  FO_k_l(double C_B, double B, double L);
  double operator()(double x, double y) const;

private:
  double myC_B;
  double myB;
  double myL;
};
