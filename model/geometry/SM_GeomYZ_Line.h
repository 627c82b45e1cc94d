#pragma once
// The infinite straight line through two points: alignment tests,
// intersections, normals and projections. A plain value, never registered;
// it does not own its points, which must outlive it.

#include "SM_GeomYZ_Object.h"
#include "SM_GeomYZ_Point.h"

class SM_GeomYZ_LineSegment;

class SM_GeomYZ_Line : public SM_GeomYZ_Object
{
public:
  // Null points: an invalid line, to be filled by assignment.
  SM_GeomYZ_Line() = default;
  SM_GeomYZ_Line(const SM_GeomYZ_Point* p1, const SM_GeomYZ_Point* p2);
  explicit SM_GeomYZ_Line(const SM_GeomYZ_LineSegment& segment);
  SM_GeomYZ_Line(const SM_GeomYZ_Line& other) = default;
  // Hand-written for its checks: an invalid source line is refused, P1
  // checked and copied before P2 is checked (so a null P2 leaves the new P1).
  SM_GeomYZ_Line& operator=(const SM_GeomYZ_Line& other);

  const SM_GeomYZ_Point& P1() const { return *p1(); }
  const SM_GeomYZ_Point* p1() const;
  const SM_GeomYZ_Point& P2() const { return *p2(); }
  const SM_GeomYZ_Point* p2() const;
  // Store, then check; the new point stays stored when the check throws.
  void setP1(const SM_GeomYZ_Point* p);
  void setP2(const SM_GeomYZ_Point* p);

  // Points of the line at a Y or a Z, without bounds.
  SM_GeomYZ_Point pointAtY(double y) const;
  SM_GeomYZ_Point pointAtZ(double z) const;
  // Slope dZ/dY and the Z at Y = 0; SM_GeomYZ::Inf for a vertical line.
  double Myz() const;
  double Qyz() const;

  bool isParallel(const SM_GeomYZ_Line& o) const;
  bool isNormal(const SM_GeomYZ_Line& o) const;
  static bool arePointsAligned(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b, const SM_GeomYZ_Point& c);
  // Within 20 degrees of horizontal, either way.
  static bool isHorizontalBy20deg(double angle);
  bool contains(const SM_GeomYZ_Point& p) const;
  bool isCoincident(const SM_GeomYZ_Line& o) const;

  SM_GeomYZ_Point intersection(const SM_GeomYZ_Line& o) const;
  // The line through p perpendicular to this one. Registers a copy of p and
  // a second point, except when the foot of the perpendicular is P1 itself:
  // that line points at the caller's p and at this line's P1.
  SM_GeomYZ_Line normalBy(const SM_GeomYZ_Point& p) const;
  double distanceBy(const SM_GeomYZ_Point& p) const;
  SM_GeomYZ_Point projection(const SM_GeomYZ_Point& p) const;

private:
  void __checkIndeterminate() const;
  // The point at Y = q (Z = q when alongZ), for pointAtY and pointAtZ.
  SM_GeomYZ_Point __pointAt(bool alongZ, double q) const;
  // Distance P1–P2, refused when the points have come to coincide.
  double __span() const;

  const SM_GeomYZ_Point* myP1 = nullptr;
  const SM_GeomYZ_Point* myP2 = nullptr;
};
