#pragma once
// Buckling of a curved elementary plate panel (bilge, radius R) under
// compression and shear.

class FO_ratioCompCurved_Buck
{
public:
  FO_ratioCompCurved_Buck(double E, double R_eH, double S, double b, double R);

  double K_c(double t) const;
  double lambda(double t) const;
  double get_Kappa_x(double t) const;
  double get_Kappa_Tau(double t) const;
  // Reduction factors of a given slenderness.
  static double Kappa_x_of(double lambda);
  static double Kappa_Tau_of(double lambda);

  // Compression ratio (|sigma| S / (kappa_x R_eH))^1.25.
  double ratioComp(double t, double sigma) const;
  // Shear ratio (|tau| S sqrt(3) / (kappa_tau R_eH))^2.
  double ratioShear(double t, double tau) const;

private:
  // K_c 0.9 E (t/b)^2.
  double idealStress(double t) const;

  double myE;
  double myR_eH;
  double myS;
  double myB;
  double myR;
};
