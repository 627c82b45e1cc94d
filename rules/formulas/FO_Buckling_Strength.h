#pragma once
// Fixed inputs of the buckling formulas of an elementary plate panel: moduli,
// safety factor and the panel's sides (b the shorter, a the longer, in mm).

class FO_Buckling_Strength
{
public:
  FO_Buckling_Strength(double E, double R_eH, double S, double spac, double span);

  // a / b, 0 when b is 0.
  double alpha() const;

protected:
  // sqrt(R_eH / (K 0.9 E (t/b)^2)), 0 when b is 0 or the denominator is not
  // positive.
  double slenderness(double K, double t) const;

  double myE;
  double myR_eH;
  double myS;
  double myB; // spacing, the shorter side
  double myA; // span, the longer side
};
