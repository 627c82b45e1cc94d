#pragma once
// Pressure of dry bulk cargo on a wall of a hold at a point, for every load
// case: a hold filled up to its full-cargo height, and a partially filled
// hold whose cargo surface follows the angle of repose.

#include <cstdint>

class FO_p_CW_FullHold
{
public:
  // alpha: angle between the wall and the upward vertical, radians; z_bot:
  // bottom of the hold on the base line.
  FO_p_CW_FullHold(double alpha, double y, double z, double z_bot);
  // psi: angle of repose, degrees; h_C: full-cargo height; d: longitudinal
  // distance from the hold's centre; y_G: y of the hold's centroid.
  double operator()(double psi, double rho_C, double h_C, double d, double y_G, std::int32_t loadCase, double a_X,
                    double a_Y, double a_Z) const;

private:
  double myAlpha;
  double myY;
  double myZ;
  double myZ_bot;
};

class FO_p_CW_PartialHold
{
public:
  FO_p_CW_PartialHold(double alpha, double y, double z, double z_bot);
  // B_H: hold breadth; h_HPL: hopper height on the base line; M: cargo mass;
  // b_IB: inner-bottom breadth; l_H: hold length.
  double operator()(double psi, double rho_C, double B_H, double h_HPL, double M, double b_IB, double l_H, double d,
                    double y_G, std::int32_t loadCase, double a_X, double a_Y, double a_Z) const;

private:
  double myAlpha;
  double myY;
  double myZ;
  double myZ_bot;
};
