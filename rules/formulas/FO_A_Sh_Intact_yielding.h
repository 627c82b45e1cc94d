#pragma once
// Net shear area (mm2) that a stiffener of spacing s and span l (m), yield
// stress R_Y (N/mm2) and web angle phi to the plating (radians) needs
// against the static and wave pressure of an intact load case.

class FO_A_Sh_Intact_yielding
{
public:
  FO_A_Sh_Intact_yielding(double s, double l, double R_Y, double phi);

  // p_s and p_w in kN/m2. A pressure that pulls away from the stiffener
  // requires nothing.
  double operator()(double p_s, double p_w) const;

private:
  double mys;
  double myl;
  double myR_Y;
  double myphi;
};
