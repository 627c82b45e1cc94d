#pragma once
// Base hydrodynamic pressure p_HF of the head- and following-sea load cases at
// a point (y, z) at or below the waterline.

class FO_p_HF
{
public:
  FO_p_HF(double f_p, double C, double L, double y, double z);
  double operator()(double f_nl, double B_i, double lambda, double T_LC) const;

  // The value at the waterline's side point (y = B_i/2, z = T_LC).
  static double atWaterline(double f_p, double C, double L, double f_nl, double B_i, double lambda, double T_LC);

private:
  double myF_p;
  double myC;
  double myL;
  double myY;
  double myZ;
};
