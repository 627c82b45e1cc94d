#pragma once
// Vertical wave bending moment in hogging, kN.m.

#include "FO_Common.h"

class FO_M_WV_H
{
public:
  FO_M_WV_H(double f_p, double C, double L, double B, double C_B);
  // Magnitude at the distribution factor F_M (not negative), kN.m.
  double operator()(double F_M) const;

private:
  FO_Common::WaveLoadInputs myInputs;
};
