#pragma once
// Lateral buckling of a transverse stiffener with its attached plate: a is the
// spacing of the transverse stiffeners, b their span, n the half waves.

#include "FO_ratioLateral_Buck.h"

#include <cstdint>

class FO_ratioLateral_Buck_Transverse : public FO_ratioLateral_Buck
{
public:
  // A_y as the profile scantling gives it, I_y in cm4.
  FO_ratioLateral_Buck_Transverse(double E, double a, double b, double W_st_f, double W_st_p, double t, double t_a, double h_w,
                                  double R_eH, double S, double A_y, double I_y, std::int32_t n);

  static double get_c_x(double psi);
  double tau_1(double tau) const;
  // Per-case inputs: edge stresses sigma1, sigma2 (compression positive),
  // shear stress tau, lateral pressure p (kN/m2).
  double p_z(double sigma1, double sigma2, double tau) const;
  double w_0() const;
  double w(double p) const;
  double F_Ki() const;
  double c_f() const;
  double M_0(double sigma1, double sigma2, double tau, double p) const;
  double M_1(double p) const;
  double sigma_b(double sigma1, double sigma2, double tau, double p, bool pressureFromStiffenerSide) const;
  double I_req(double sigma1, double sigma2, double tau) const;
  // sigma_b / (R_eH/S) under pressure, I_req / I_y without.
  double operator()(double sigma1, double sigma2, double tau, double p, bool pressureFromStiffenerSide) const;

private:
  double nb() const { return myN * myB; }

  double myA_y;
  double myI_y;
  std::int32_t myN;
};
