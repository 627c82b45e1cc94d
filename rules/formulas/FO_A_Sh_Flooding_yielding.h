#pragma once
// Net shear area (mm2) that a stiffener of spacing s and span l (m), yield
// stress R_Y (N/mm2) and web angle phi to the plating (radians) needs
// against the pressure of a flooded compartment; reduced takes the lower
// permissible stress factor.

class FO_A_Sh_Flooding_yielding
{
public:
  FO_A_Sh_Flooding_yielding(double s, double l, double R_Y, double phi, bool reduced);

  // p_F in kN/m2.
  double operator()(double p_F) const;

private:
  double mys;
  double myl;
  double myR_Y;
  double myphi;
  bool myReduced;
};
