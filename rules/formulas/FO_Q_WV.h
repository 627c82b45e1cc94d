#pragma once
// Vertical wave shear force, kN.

#include "FO_Common.h"

class FO_Q_WV
{
public:
  FO_Q_WV(double f_p, double C, double L, double B, double C_B);
  // Magnitude at the distribution factor F_Q (not negative), kN.
  double operator()(double F_Q) const;

private:
  FO_Common::WaveLoadInputs myInputs;
};
