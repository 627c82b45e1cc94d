#pragma once
// Net thickness (mm) that plating needs against the static and wave pressure
// of an intact load case, from its coefficients c_a and c_r, spacing s (m)
// and yield stress R_Y (N/mm2).

class FO_t_Intact_yielding
{
public:
  FO_t_Intact_yielding(double c_a, double c_r, double s, double R_Y);

  // p_s and p_w in kN/m2; lambda_p the permissible bending stress factor.
  double operator()(double p_s, double p_w, double lambda_p) const;

private:
  double myc_a;
  double myc_r;
  double mys;
  double myR_Y;
};
