#pragma once
// Horizontal wave bending moment, kN.m.

class FO_M_WH
{
public:
  FO_M_WH(double f_p, double C, double L, double C_B);
  // At the distribution factor F_M and the draught T_LC (m), both not negative, kN.m.
  double operator()(double F_M, double T_LC) const;

private:
  double myf_p;
  double myC;
  double myL;
  double myC_B;
};
