#pragma once
// Shear buckling of a flat elementary plate panel, combined with the
// reduction factor of its compression and bending.

#include "FO_ratioCompBend_Buck.h"

class FO_ratioShear_Buck : public FO_ratioCompBend_Buck
{
public:
  using FO_ratioCompBend_Buck::FO_ratioCompBend_Buck;
  // The compression-and-bending ratio of the same panel.
  using FO_ratioCompBend_Buck::operator();

  double K_tau() const;
  double lambda_tau(double t) const;
  double get_Kappa_Tau(double t) const;
  double get_e_3(double kappa, double kappa_tau) const;

  // Utilisation ratio (|tau| S sqrt(3) / (R_eH kappa_tau))^e_3.
  double operator()(double t, double sigma1, double sigma2, double tau) const;
};
