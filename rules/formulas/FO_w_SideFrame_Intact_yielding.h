#pragma once
// Net section modulus (mm3) that a side frame of a bulk carrier's hold needs
// against the static and wave pressure of an intact load case: spacing s and
// span l (m), moulded depth D (m), yield stress R_Y (N/mm2), vertical or not,
// and the additional service feature (0 BC-A, 1 BC-B, 2 BC-C). The span is
// taken as at least D / 4; the permissible bending stress factor is 0.9.

#include <cstdint>

class FO_w_SideFrame_Intact_yielding
{
public:
  FO_w_SideFrame_Intact_yielding(double s, double l, double D, double R_Y, bool vertical, std::int32_t serviceFeature);

  // p_s and p_w in kN/m2. A pressure that pulls away from the frame requires
  // nothing.
  double operator()(double p_s, double p_w) const;

private:
  double mys;
  double myl;
  double myD;
  double myR_Y;
  bool myVertical;
  std::int32_t myServiceFeature;
  double myLambda = 0.9;
};
