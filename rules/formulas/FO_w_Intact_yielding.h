#pragma once
// Net section modulus (mm3) that a stiffener of spacing s and span l (m) and
// yield stress R_Y (N/mm2) needs against the static and wave pressure of an
// intact load case; a vertical stiffener takes the bending factor 10, any
// other 12.

class FO_w_Intact_yielding
{
public:
  FO_w_Intact_yielding(double s, double l, double R_Y, bool vertical);

  // p_s and p_w in kN/m2; lambda_s the permissible bending stress factor. A
  // pressure that pulls away from the stiffener requires nothing.
  double operator()(double p_s, double p_w, double lambda_s) const;

private:
  double mys;
  double myl;
  double myR_Y;
  bool myVertical;
};
