#pragma once
// Lateral buckling of a longitudinal stiffener with its attached plate: a is
// the stiffener's span, b the spacing of the longitudinals.

#include "FO_ratioLateral_Buck.h"

class FO_ratioLateral_Buck_Longitudinal : public FO_ratioLateral_Buck
{
public:
  // A_x as the profile scantling gives it, I_x in cm4.
  FO_ratioLateral_Buck_Longitudinal(double E, double a, double b, double W_st_f, double W_st_p, double t, double t_a, double h_w,
                                    double R_eH, double S, double A_x, double I_x);

  // Per-case inputs: axial compressive stress sigma_a and shear stress tau
  // (N/mm2, not negative), lateral pressure p (kN/m2).
  double tau_1(double tau) const;
  double w_0() const;
  double w(double p) const;
  double F_Ki() const;
  double p_z(double sigma_a, double tau) const;
  double c_f() const;
  double M_0(double sigma_a, double tau, double p) const;
  double M_1(double p) const;
  double sigma_b(double sigma_a, double tau, double p, bool pressureFromStiffenerSide) const;
  double I_req(double sigma_a, double tau) const;

private:
  double myA_x;
  double myI_x;
};
