#include "SM_GeomYZ_Point.h"

#include "SM_Registry.h"

#include <cmath>

SM_DEFINE_GEOMETRY_KIND(SM_GeomYZ_Point, Point)

bool SM_GeomYZ_Point::areAt(double a, double b) { return a * a + b * b - 2.0 * a * b < SM_GeomYZ::Coincidence_Epsilon; }

double SM_GeomYZ_Point::distance_sqr(const SM_GeomYZ_Point& p) const
{
  return myY * myY + p.myY * p.myY + myZ * myZ + p.myZ * p.myZ - 2.0 * (myY * p.myY + myZ * p.myZ);
}

double SM_GeomYZ_Point::distance(const SM_GeomYZ_Point& p) const
{
  // The expanded form of two equal points can come out a few units in the
  // last place below zero; its square root would trap.
  const double d2 = distance_sqr(p);
  return d2 > 0.0 ? std::sqrt(d2) : 0.0;
}

bool SM_GeomYZ_Point::isCoincident(const SM_GeomYZ_Point& p) const { return distance_sqr(p) < SM_GeomYZ::Coincidence_Epsilon; }
bool SM_GeomYZ_Point::isAtY(double y) const { return areAt(myY, y); }
bool SM_GeomYZ_Point::isAtZ(double z) const { return areAt(myZ, z); }
bool SM_GeomYZ_Point::hasCoincidentY(const SM_GeomYZ_Point& p) const { return areAt(myY, p.myY); }
bool SM_GeomYZ_Point::hasCoincidentZ(const SM_GeomYZ_Point& p) const { return areAt(myZ, p.myZ); }
bool SM_GeomYZ_Point::isAtOrOnLeftOf(double y) const { return myY < y || isAtY(y); }
bool SM_GeomYZ_Point::isAtOrOnRightOf(double y) const { return myY > y || isAtY(y); }
bool SM_GeomYZ_Point::isAtOrAbove(double z) const { return myZ > z || isAtZ(z); }
bool SM_GeomYZ_Point::isAtOrBelow(double z) const { return myZ < z || isAtZ(z); }
bool SM_GeomYZ_Point::isStrictlyOnLeftOf(double y) const { return myY < y && !isAtY(y); }
bool SM_GeomYZ_Point::isStrictlyOnRightOf(double y) const { return myY > y && !isAtY(y); }
bool SM_GeomYZ_Point::isStrictlyAbove(double z) const { return myZ > z && !isAtZ(z); }
bool SM_GeomYZ_Point::isStrictlyBelow(double z) const { return myZ < z && !isAtZ(z); }

SM_GeomYZ_Point SM_GeomYZ_Point::operator+(const SM_GeomYZ_Point& p) const { return SM_GeomYZ_Point(myY + p.myY, myZ + p.myZ); }
SM_GeomYZ_Point SM_GeomYZ_Point::operator-(const SM_GeomYZ_Point& p) const { return SM_GeomYZ_Point(myY - p.myY, myZ - p.myZ); }
SM_GeomYZ_Point SM_GeomYZ_Point::operator*(double f) const { return SM_GeomYZ_Point(f * myY, f * myZ); }

SM_GeomYZ_Point SM_GeomYZ_Point::rotateBy(double a) const
{
  const double c = std::cos(a);
  const double s = std::sin(a);
  return SM_GeomYZ_Point(myY * c + myZ * s, myZ * c - myY * s);
}

SM_GeomYZ_Point SM_GeomYZ_Point::mirrorByY(double y0) const { return SM_GeomYZ_Point(2.0 * y0 - myY, myZ); }
SM_GeomYZ_Point SM_GeomYZ_Point::mirrorByZ(double z0) const { return SM_GeomYZ_Point(myY, 2.0 * z0 - myZ); }

bool SM_GeomYZ_Point::operator<(const SM_GeomYZ_Point& p) const
{
  if (!hasCoincidentY(p)) {
    if (myY < p.myY)
      return true;
    if (myY > p.myY)
      return false;
  }
  return isStrictlyBelow(p.myZ);
}
