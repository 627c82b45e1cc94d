#pragma once
// Common part of the lateral buckling of a stiffener with its attached plate:
// fixed inputs, shear contribution and the section modulus on the loaded side.

class FO_ratioLateral_Buck
{
public:
  // a, b, t, t_a, h_w in mm; W_st_f, W_st_p (flange and plate side) in cm3.
  FO_ratioLateral_Buck(double E, double a, double b, double W_st_f, double W_st_p, double t, double t_a, double h_w, double R_eH,
                       double S);

protected:
  // max(|tau| - t sqrt(R_eH E (m_1/a^2 + m_2/b^2)), 0).
  double tau_1(double tau, double m_1, double m_2) const;
  // The smaller modulus without pressure, else the one of the side opposite
  // the pressure's bending: flange side when the pressure acts from the
  // stiffener's side.
  double modulus(double p, bool pressureFromStiffenerSide) const;
  // (M_0 + M_1) / (W 1000).
  double bendingStress(double M_0, double M_1, double p, bool pressureFromStiffenerSide) const;

  double myE;
  double myA;
  double myB;
  double myW_st_f;
  double myW_st_p;
  double myT;
  double myT_a;
  double myH_w;
  double myR_eH;
  double myS;
};
