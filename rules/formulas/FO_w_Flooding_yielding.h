#pragma once
// Net section modulus (mm3) that a stiffener of spacing s and span l (m) and
// yield stress R_Y (N/mm2) needs against the pressure of a flooded
// compartment; reduced takes the lower permissible stress factor.

class FO_w_Flooding_yielding
{
public:
  FO_w_Flooding_yielding(double s, double l, double R_Y, bool reduced);

  // p_F in kN/m2; lambda_s the permissible bending stress factor.
  double operator()(double p_F, double lambda_s) const;

private:
  double mys;
  double myl;
  double myR_Y;
  bool myReduced;
};
