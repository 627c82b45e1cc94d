#pragma once
// Load combination factors of the hull-girder loads per load case: the
// vertical wave shear force factor C_QW, the vertical wave moment factor C_WV
// (hogging and sagging evaluations), the horizontal wave moment factor C_WH
// and the still-water factors f_H and f_S. The factors of the roll and pitch
// cases depend on the draught T_LC of the loading condition relative to the
// scantling draught T_S.

#include "SM_Tech.h"

namespace FO_LoadCombination {
enum class Evaluation { Hogging, Sagging };

// Still-water factor: f_H (hogging) is 0 for H1 and F1, 1 otherwise; f_S
// (sagging) is 0 for H2 and F2, -1 otherwise.
double f_SW(SM_Tech::extLoadCase_e lca, Evaluation evaluation);

// Sagging still-water moment of the buckling stresses, kN.m: M_SW_S itself
// unless it is exactly 0, then the larger of 0.3 |M_WV_S| and M_SW_Third.
double M_SW_S_Buckling(double M_SW_S, double M_WV_S, double M_SW_Third);
} // namespace FO_LoadCombination

class FO_C_QW
{
public:
  explicit FO_C_QW(double T_S);
  // At the draught T_LC (m, not negative) of the loading condition.
  double operator()(SM_Tech::extLoadCase_e lca, double T_LC) const;

private:
  double myT_S;
};

class FO_C_WV
{
public:
  explicit FO_C_WV(double T_S);
  double operator()(SM_Tech::extLoadCase_e lca, double T_LC, FO_LoadCombination::Evaluation evaluation) const;

private:
  double myT_S;
};

class FO_C_WH
{
public:
  explicit FO_C_WH(double T_S);
  double operator()(SM_Tech::extLoadCase_e lca, double T_LC) const;

private:
  double myT_S;
};
