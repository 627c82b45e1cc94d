#pragma once
// Principal coordinates (eta, csi) of a point of the section plane for the
// centroid (y_g, z_g) and principal angle alpha: the point taken relative to
// the centroid and turned by alpha, as SM_GeomYZ_Point::rotateBy turns it.

#include "SM_GeomYZ_Point.h"

#include <cmath>
#include <utility>

inline SM_GeomYZ_Point TWS_PrincipalPoint(double y, double z, double y_g, double z_g, double alpha)
{
  return SM_GeomYZ_Point(y - y_g, z - z_g).rotateBy(alpha);
}

inline SM_GeomYZ_Point TWS_PrincipalPoint(const SM_GeomYZ_Point& p, double y_g, double z_g, double alpha)
{
  return TWS_PrincipalPoint(p.Y(), p.Z(), y_g, z_g, alpha);
}

// The turn onto the principal axes of angle alpha of a vector given along y
// and z (a force, a moment): its components along eta and csi. Every
// stress turns its loads with this one expression, so that a load turned
// once and kept gives the same digits as one turned anew.
struct TWS_PrincipalTurn
{
  explicit TWS_PrincipalTurn(double alpha) : c(std::cos(alpha)), s(std::sin(alpha)) {}
  TWS_PrincipalTurn(double cosine, double sine) : c(cosine), s(sine) {}
  std::pair<double, double> operator()(double a, double b) const { return {c * a + s * b, c * b - s * a}; }

  double c, s;
};
