#pragma once
// Principal coordinates (eta, csi) of a point of the section plane for the
// centroid (y_g, z_g) and principal angle alpha: the point taken relative to
// the centroid and turned by alpha, as SM_GeomYZ_Point::rotateBy turns it.

#include "SM_GeomYZ_Point.h"

inline SM_GeomYZ_Point TWS_PrincipalPoint(double y, double z, double y_g, double z_g, double alpha)
{
  return SM_GeomYZ_Point(y - y_g, z - z_g).rotateBy(alpha);
}

inline SM_GeomYZ_Point TWS_PrincipalPoint(const SM_GeomYZ_Point& p, double y_g, double z_g, double alpha)
{
  return TWS_PrincipalPoint(p.Y(), p.Z(), y_g, z_g, alpha);
}
