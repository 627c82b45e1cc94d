/*
 * Finds where a circle meets a coordinate line, a straight line or another circle, and tests
 * points against it. The circle holds only a pointer to its centre, so that point must outlive it,
 * and moving the point moves the circle. Intersections are found as angles about the centre and
 * turned into coordinates by pointAtAngle. They come back as a pair: contact within
 * Confusion_Epsilon gives the same point twice, and a miss throws TextException.
 */
#include "SM_GeomYZ_Circle.h"

#include "SM_GeomYZ_Angle.h"
#include "SM_GeomYZ_Line.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>

namespace
{

void checkCenter(const SM_GeomYZ_Point* center)
{
  if (center == nullptr)
    throw TextException("Invalid center in Circle");
}

// The negated comparison refuses NaN along with zero, negative and tiny radii, so later divisions
// by the radius are well defined.
void checkRadius(double radius)
{
  if (!(radius > SM_GeomYZ::Confusion_Epsilon))
    throw TextException("Invalid radius in Circle");
}

// Cosines that rounding pushed just past ±1.
double clampedUnit(double q) { return std::clamp(q, -1.0, 1.0); }
} // namespace

SM_GeomYZ_Circle::SM_GeomYZ_Circle(const SM_GeomYZ_Point* center, double radius) : myCenter(center), myRadius(radius)
{
  __checkIndeterminate();
}

SM_GeomYZ_Circle::SM_GeomYZ_Circle(const SM_GeomYZ_Circle& other) : SM_GeomYZ_Object(other)
{
  checkCenter(other.myCenter);
  checkRadius(other.myRadius);
  myCenter = other.myCenter;
  myRadius = other.myRadius;
  __checkIndeterminate();
}

// Both source values are checked before either is stored, so a refused assignment leaves this
// circle unchanged.
SM_GeomYZ_Circle& SM_GeomYZ_Circle::operator=(const SM_GeomYZ_Circle& other)
{
  if (this != &other) {
    checkCenter(other.myCenter);
    checkRadius(other.myRadius);
    myCenter = other.myCenter;
    myRadius = other.myRadius;
  }
  return *this;
}

void SM_GeomYZ_Circle::__checkIndeterminate() const
{
  checkCenter(myCenter);
  checkRadius(myRadius);
}

// Checked again on reading because setCenter stores the pointer before checking it: after a
// refused call the null centre throws here instead of being dereferenced. radius() does the same
// for setRadius.
const SM_GeomYZ_Point* SM_GeomYZ_Circle::center() const
{
  checkCenter(myCenter);
  return myCenter;
}

double SM_GeomYZ_Circle::radius() const
{
  checkRadius(myRadius);
  return myRadius;
}

void SM_GeomYZ_Circle::setCenter(const SM_GeomYZ_Point* center)
{
  myCenter = center;
  __checkIndeterminate();
}

void SM_GeomYZ_Circle::setRadius(double radius)
{
  myRadius = radius;
  __checkIndeterminate();
}

SM_GeomYZ_Point SM_GeomYZ_Circle::pointAtAngle(double theta) const
{
  const SM_GeomYZ_Point& c = *center();
  const double r = radius();
  return SM_GeomYZ_Point(c.Y() + r * std::cos(theta), c.Z() + r * std::sin(theta));
}

bool SM_GeomYZ_Circle::contains(const SM_GeomYZ_Point& p) const { return std::fabs(center()->distance(p) - radius()) < SM_GeomYZ::Confusion_Epsilon; }

bool SM_GeomYZ_Circle::isCoincident(const SM_GeomYZ_Circle& o) const
{
  return center()->isCoincident(*o.center()) && std::fabs(radius() - o.radius()) < SM_GeomYZ::Confusion_Epsilon;
}

// The result is in the range of atan2, so it is negative below the centre, unlike the polar angles
// in [0, 2·Pi) used for arcs.
double SM_GeomYZ_Circle::angleAtPoint(const SM_GeomYZ_Point& p) const
{
  if (!contains(p))
    throw TextException("Indeterminate angle in SM_GeomYZ_Circle::angleAtPoint");
  const SM_GeomYZ_Point& c = *center();
  return std::atan2(p.Z() - c.Z(), p.Y() - c.Y());
}

SM_GeomYZ_Circle::PointPair SM_GeomYZ_Circle::pointAtY(double y) const
{
  const SM_GeomYZ_Point& c = *center();
  const double r = radius();
  if (std::fabs(y - c.Y()) - r > SM_GeomYZ::Confusion_Epsilon)
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::pointAtY");
  // acos gives an angle from 0 to pi, whose sine is not negative, so the upper point comes first.
  // With centre (0, 0) and radius 5, y = 3 gives (3, 4) and (3, -4). A y slightly beyond the
  // circle is clamped and gives one point twice.
  const double h = r * std::sin(std::acos(clampedUnit((y - c.Y()) / r)));
  return {SM_GeomYZ_Point(y, c.Z() + h), SM_GeomYZ_Point(y, c.Z() - h)};
}

SM_GeomYZ_Circle::PointPair SM_GeomYZ_Circle::pointAtZ(double z) const
{
  const SM_GeomYZ_Point& c = *center();
  const double r = radius();
  if (std::fabs(z - c.Z()) - r > SM_GeomYZ::Confusion_Epsilon)
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::pointAtZ");
  // The cosine of an asin result is not negative, so the point with the larger Y comes first.
  const double w = r * std::cos(std::asin(clampedUnit((z - c.Z()) / r)));
  return {SM_GeomYZ_Point(c.Y() + w, z), SM_GeomYZ_Point(c.Y() - w, z)};
}

SM_GeomYZ_Circle::PointPair SM_GeomYZ_Circle::intersection(const SM_GeomYZ_Line& line) const
{
  const SM_GeomYZ_Point& c = *center();
  const double r = radius();
  const double d = line.distanceBy(c);
  // Contact is tested before the miss, so the next condition is left with lines clearly outside.
  // The foot of the normal from the centre serves as the contact point.
  if (std::fabs(r - d) < SM_GeomYZ::Confusion_Epsilon) {
    const SM_GeomYZ_Point foot = line.intersection(line.normalBy(c));
    return {foot, foot};
  }
  if (r - d < SM_GeomYZ::Confusion_Epsilon)
    throw TextException("Indeterminate point SM_GeomYZ_Circle::intersection (extern line)");
  // When the line passes through the centre, the foot falls on the centre and gives no direction,
  // so the line's own direction is used.
  if (d < SM_GeomYZ::Confusion_Epsilon) {
    const double phi = SM_GeomYZ_Angle::direction(line.P1(), line.P2());
    return {pointAtAngle(phi), pointAtAngle(phi + SM_GeomYZ::Pi)};
  }
  const SM_GeomYZ_Point foot = line.intersection(line.normalBy(c));
  const double phi = SM_GeomYZ_Angle::direction(c, foot);
  // The two points lie symmetrically about the direction to the foot. With radius 5 and distance 3
  // the cosine is 0.6, so they are 4 to either side of the foot.
  const double alpha = std::acos(clampedUnit(d / r));
  return {pointAtAngle(phi + alpha), pointAtAngle(phi - alpha)};
}

SM_GeomYZ_Circle::PointPair SM_GeomYZ_Circle::intersection(const SM_GeomYZ_Circle& o) const
{
  const SM_GeomYZ_Point& c1 = *center();
  const SM_GeomYZ_Point& c2 = *o.center();
  const double r1 = radius();
  const double r2 = o.radius();
  const double D = c1.distance(c2);
  const double phi = SM_GeomYZ_Angle::direction(c1, c2);
  if (std::fabs(r1 + r2 - D) < SM_GeomYZ::Confusion_Epsilon) {
    const SM_GeomYZ_Point touch = pointAtAngle(phi);
    return {touch, touch};
  }
  if (r1 + r2 - D < SM_GeomYZ::Confusion_Epsilon)
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::intersection (disjoint circles)");
  // Must come before the inner contact test, where equal circles on one centre would pass as
  // touching, and before the division by D.
  if (D < SM_GeomYZ::Confusion_Epsilon)
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::intersection (circles have same center)");
  // One circle may lie inside the other: touching there from inside, or
  // without any common point.
  const double inner = std::fabs(r1 - r2);
  if (std::fabs(D - inner) < SM_GeomYZ::Confusion_Epsilon) {
    // The larger circle is touched beyond the smaller one's centre. With r1 = 5, r2 = 2 and D = 3
    // the contact is towards the other centre; with r1 = 2 and r2 = 5 it is on the opposite side,
    // 2 from this centre and 5 from the other.
    const SM_GeomYZ_Point touch = pointAtAngle(r1 >= r2 ? phi : phi + SM_GeomYZ::Pi);
    return {touch, touch};
  }
  if (D < inner)
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::intersection (disjoint circles)");
  // Law of cosines in the triangle of the two centres and a common point.
  const double alpha = std::acos(clampedUnit((r1 * r1 + D * D - r2 * r2) / (2.0 * r1 * D)));
  // With both radii 5 and D = 6 the cosine is 36 / 60 = 0.6, so the points are 3 along the line of
  // centres and 4 to either side.
  return {pointAtAngle(phi + alpha), pointAtAngle(phi - alpha)};
}
