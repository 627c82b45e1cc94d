#pragma once
// Heave coefficient C_ZH of a load case at the draught T_LC.
// Lengths and draughts m.

#include "SM_Tech.h"

class FO_C_ZH
{
public:
  FO_C_ZH(double T, double L);
  double operator()(SM_Tech::extLoadCase_e lca, double T_LC) const;

private:
  double myT, myL;
};
