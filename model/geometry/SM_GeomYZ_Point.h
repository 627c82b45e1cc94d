#pragma once
// A point of the section plane: Y transverse (positive to the right), Z
// vertical (positive upwards), both in metres. Used as a plain value and as a
// registered object whose address segments and technical objects keep.
// Copies carry the coordinates, never the id (SM_GeomYZ_Object).

#include "SM_GeomYZ.h"
#include "SM_GeomYZ_Object.h"

class SM_GeomYZ_Point : public SM_GeomYZ_Object
{
public:
  static constexpr const char* ClassName = "SM_GeomYZ_Point";

  SM_GeomYZ_Point() = default;
  SM_GeomYZ_Point(double y, double z) : myY(y), myZ(z) {}

  double Y() const { return myY; }
  double Z() const { return myZ; }
  void setY(double y) { myY = y; }
  void setZ(double z) { myZ = z; }

  // Squared distance in the expanded form y1²+y2²+z1²+z2²−2(y1y2+z1z2), so
  // that every part of the model decides coincidence identically.
  double distance_sqr(const SM_GeomYZ_Point& p) const;
  // Square root of distance_sqr; a rounding residue below zero gives 0.
  double distance(const SM_GeomYZ_Point& p) const;

  bool isCoincident(const SM_GeomYZ_Point& p) const;
  bool isAtY(double y) const;
  bool isAtZ(double z) const;
  bool hasCoincidentY(const SM_GeomYZ_Point& p) const;
  bool hasCoincidentZ(const SM_GeomYZ_Point& p) const;
  bool isAtOrOnLeftOf(double y) const;
  bool isAtOrOnRightOf(double y) const;
  bool isAtOrAbove(double z) const;
  bool isAtOrBelow(double z) const;
  bool isStrictlyOnLeftOf(double y) const;
  bool isStrictlyOnRightOf(double y) const;
  bool isStrictlyAbove(double z) const;
  bool isStrictlyBelow(double z) const;

  SM_GeomYZ_Point operator+(const SM_GeomYZ_Point& p) const;
  SM_GeomYZ_Point operator-(const SM_GeomYZ_Point& p) const;
  SM_GeomYZ_Point operator*(double f) const;
  // The point turned clockwise by a (radians) about the origin.
  SM_GeomYZ_Point rotateBy(double a) const;
  // Mirror images about the vertical line Y = y0 and the horizontal Z = z0.
  SM_GeomYZ_Point mirrorByY(double y0) const;
  SM_GeomYZ_Point mirrorByZ(double z0) const;

  // Left to right and, at one Y (within tolerance), bottom to top; points
  // that coincide are not less than each other.
  bool operator<(const SM_GeomYZ_Point& p) const;

private:
  // True when a and b differ by less than about 1e-4 (squared difference in
  // expanded form below Coincidence_Epsilon).
  static bool areAt(double a, double b);

  double myY = 0.0;
  double myZ = 0.0;
};
