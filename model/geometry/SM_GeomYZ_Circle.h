#pragma once
// A circle of the section plane, made on the fly by arc segments for their
// points and intersections. A plain value, never registered; it does not own
// its centre, which must outlive it.

#include "SM_GeomYZ_Object.h"
#include "SM_GeomYZ_Point.h"

#include <utility>

class SM_GeomYZ_Line;

class SM_GeomYZ_Circle : public SM_GeomYZ_Object
{
public:
  using PointPair = std::pair<SM_GeomYZ_Point, SM_GeomYZ_Point>;

  // Null centre and radius 0: an invalid circle, to be filled by assignment.
  SM_GeomYZ_Circle() = default;
  SM_GeomYZ_Circle(const SM_GeomYZ_Point* center, double radius);
  // Both hand-written for their checks: a source without centre or with a
  // radius at or below Confusion_Epsilon is refused, the centre first.
  SM_GeomYZ_Circle(const SM_GeomYZ_Circle& other);
  SM_GeomYZ_Circle& operator=(const SM_GeomYZ_Circle& other);

  const SM_GeomYZ_Point* center() const;
  double radius() const;
  // Store, then check; the new value stays stored when the check throws.
  void setCenter(const SM_GeomYZ_Point* center);
  void setRadius(double radius);

  SM_GeomYZ_Point pointAtAngle(double theta) const;
  // On the circumference within Confusion_Epsilon (not inside the disc).
  bool contains(const SM_GeomYZ_Point& p) const;
  bool isCoincident(const SM_GeomYZ_Circle& o) const;
  // Polar angle of a point of the circle, in (−pi, pi].
  double angleAtPoint(const SM_GeomYZ_Point& p) const;

  // The points at a Y: the upper first; at a Z: the right one first. A
  // tangent line gives two equal points.
  PointPair pointAtY(double y) const;
  PointPair pointAtZ(double z) const;
  // The points common with a line (equal for a tangent line). Registers the
  // points of the normal constructions it makes (SM_GeomYZ_Line::normalBy).
  PointPair intersection(const SM_GeomYZ_Line& line) const;
  // The points common with another circle, both computed on this circle.
  PointPair intersection(const SM_GeomYZ_Circle& o) const;

private:
  void __checkIndeterminate() const;

  const SM_GeomYZ_Point* myCenter = nullptr;
  double myRadius = 0.0;
};
