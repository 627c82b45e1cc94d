#pragma once
// Net shear area (mm2) that a side frame of a bulk carrier's hold needs at
// its lower or upper end against the static and wave pressure of an intact
// load case: spacing s and span l (m), length l_B of the lower bracket (m),
// moulded depth D (m), yield stress R_Y (N/mm2), web angle phi (radians),
// upper end or not, and the additional service feature (0 BC-A, 1 BC-B,
// 2 BC-C). The span is taken as at least D / 4.

#include <cstdint>

class FO_A_Sh_SideFrame_Intact_yielding
{
public:
  FO_A_Sh_SideFrame_Intact_yielding(double s, double l, double l_B, double D, double R_Y, double phi, bool upper,
                                    std::int32_t serviceFeature);

  // p_s and p_w in kN/m2. A pressure that pulls away from the frame requires
  // nothing.
  double operator()(double p_s, double p_w) const;

private:
  double mys;
  double myl;
  double myl_B;
  double myD;
  double myR_Y;
  double myphi;
  bool myUpper;
  std::int32_t myServiceFeature;
};
