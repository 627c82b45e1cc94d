#pragma once
// Static pressure of dry bulk cargo on a wall of a hold at a point: a hold
// filled up to its full-cargo height, and a partially filled hold whose
// surface follows the angle of repose.

class FO_p_CS_FullHold
{
public:
  // alpha: angle of the wall at the point (radians); h_DB: hold bottom on
  // the base line.
  FO_p_CS_FullHold(double alpha, double z, double h_DB);
  // psi: angle of repose (degrees); rho_C: cargo density; h_C: full-cargo
  // height above the hold bottom.
  double operator()(double psi, double rho_C, double h_C) const;

private:
  double myAlpha;
  double myZ;
  double myH_DB;
};

class FO_p_CS_PartialHold
{
public:
  FO_p_CS_PartialHold(double alpha, double y, double z, double h_DB);
  // B_H: hold breadth; h_HT: hopper tank height on the base line; M: cargo
  // mass (t); b_IB: inner-bottom breadth; l_H: hold length.
  double operator()(double psi, double rho_C, double B_H, double h_HT, double M, double b_IB, double l_H) const;

  // Level of the cargo surface at the hold's side, on the base line.
  static double Calc_z_C(double psi, double rho_C, double B_H, double h_HT, double M, double b_IB, double l_H, double h_DB);

private:
  double myAlpha;
  double myY;
  double myZ;
  double myH_DB;
};
