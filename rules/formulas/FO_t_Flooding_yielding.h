#pragma once
// Net thickness (mm) that plating needs against the pressure of a flooded
// compartment, from its coefficients c_a and c_r, spacing s (m) and yield
// stress R_Y (N/mm2); reduced takes the lower permissible stress factor.

class FO_t_Flooding_yielding
{
public:
  FO_t_Flooding_yielding(double c_a, double c_r, double s, double R_Y, bool reduced);

  // p_F in kN/m2; lambda_p the permissible bending stress factor.
  double operator()(double p_F, double lambda_p) const;

private:
  double myc_a;
  double myc_r;
  double mys;
  double myR_Y;
  bool myReduced;
};
