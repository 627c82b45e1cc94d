#pragma once
// Preliminary rule still-water bending moment: the rule total less the wave
// moment, kN.m.

class FO_M_SW_H
{
public:
  FO_M_SW_H(double C, double L, double B, double C_B);
  // Less the wave moment magnitude M_WV (not negative), kN.m.
  double operator()(double M_WV) const;

private:
  double myC;
  double myL;
  double myB;
  double myC_B;
};
