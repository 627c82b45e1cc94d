#pragma once
// Torsional buckling of a longitudinal stiffener: ideal torsional buckling
// stress, reduction factor and ratio.

class FO_ratioTorsional_Buck
{
public:
  // a span and b spacing in mm; I_P, I_T in cm4, I_omega in cm6; t plate,
  // h_w and t_w web in mm.
  FO_ratioTorsional_Buck(double E, double a, double b, double I_P, double I_T, double I_omega, double t, double h_w, double t_w,
                         double R_eH, double S);

  double Sigma_KiT() const;
  double Kappa_T() const;
  // S sigma_a / (kappa_T R_eH) for the axial compressive stress sigma_a.
  double operator()(double sigma_a) const;
  // kappa_T R_eH / S.
  double resistance() const;

private:
  double myE;
  double myA;
  double myB;
  double myI_P;
  double myI_T;
  double myI_omega;
  double myT;
  double myH_w;
  double myT_w;
  double myR_eH;
  double myS;
};
