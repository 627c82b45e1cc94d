#include "SM_GeomYZ_Line.h"

#include "SM.h"
#include "SM_GeomYZ_Angle.h"
#include "SM_GeomYZ_LineSegment.h"
#include "TextException.h"

#include <cmath>
#include <string>

SM_GeomYZ_Line::SM_GeomYZ_Line(const SM_GeomYZ_Point* p1, const SM_GeomYZ_Point* p2) : myP1(p1), myP2(p2) { __checkIndeterminate(); }

SM_GeomYZ_Line::SM_GeomYZ_Line(const SM_GeomYZ_LineSegment& segment) : myP1(segment.p1()), myP2(segment.p2()) { __checkIndeterminate(); }

SM_GeomYZ_Line& SM_GeomYZ_Line::operator=(const SM_GeomYZ_Line& other)
{
  if (this != &other) {
    myP1 = other.p1();
    myP2 = other.p2();
  }
  return *this;
}

void SM_GeomYZ_Line::__checkIndeterminate() const
{
  if (myP2 == nullptr)
    throw TextException("Invalid P2 in line");
  if (myP1 == nullptr)
    throw TextException("Invalid P1 in line");
  if (myP1->isCoincident(*myP2))
    throw TextException("Indeterminate line found in SM_GeomYZ_Line::checkIndeterminate");
}

const SM_GeomYZ_Point* SM_GeomYZ_Line::p1() const
{
  if (myP1 == nullptr)
    throw TextException("Invalid P1 in line");
  return myP1;
}

const SM_GeomYZ_Point* SM_GeomYZ_Line::p2() const
{
  if (myP2 == nullptr)
    throw TextException("Invalid P2 in line");
  return myP2;
}

void SM_GeomYZ_Line::setP1(const SM_GeomYZ_Point* p)
{
  myP1 = p;
  __checkIndeterminate();
}

void SM_GeomYZ_Line::setP2(const SM_GeomYZ_Point* p)
{
  myP2 = p;
  __checkIndeterminate();
}

double SM_GeomYZ_Line::__span() const
{
  const double d = P1().distance(P2());
  if (!(d > 0.0))
    throw TextException("Indeterminate line found in SM_GeomYZ_Line::checkIndeterminate");
  return d;
}

SM_GeomYZ_Point SM_GeomYZ_Line::__pointAt(bool alongZ, double q) const
{
  const SM_GeomYZ_Point& a = P1();
  const SM_GeomYZ_Point& b = P2();
  const std::string what = alongZ ? "Indeterminate point in SM_GeomYZ_Line::pointAtZ" : "Indeterminate point in SM_GeomYZ_Line::pointAtY";
  if (alongZ ? a.hasCoincidentZ(b) : a.hasCoincidentY(b))
    throw TextException(what + " (coincident points)");
  const double start = alongZ ? a.Z() : a.Y();
  const double span = (alongZ ? b.Z() : b.Y()) - start;
  if (!(std::fabs(span) >= SM_GeomYZ::Confusion_Epsilon))
    throw TextException(what);
  return a + (b - a) * ((q - start) / span);
}

SM_GeomYZ_Point SM_GeomYZ_Line::pointAtY(double y) const { return __pointAt(false, y); }

SM_GeomYZ_Point SM_GeomYZ_Line::pointAtZ(double z) const { return __pointAt(true, z); }

double SM_GeomYZ_Line::Myz() const
{
  const SM_GeomYZ_Point& a = P1();
  const SM_GeomYZ_Point& b = P2();
  if (a.hasCoincidentY(b))
    return SM_GeomYZ::Inf;
  return (b.Z() - a.Z()) / (b.Y() - a.Y());
}

double SM_GeomYZ_Line::Qyz() const
{
  if (P1().hasCoincidentY(P2()))
    return SM_GeomYZ::Inf;
  return pointAtY(0.0).Z();
}

namespace
{
double dot(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) { return a.Y() * b.Y() + a.Z() * b.Z(); }
} // namespace

bool SM_GeomYZ_Line::isParallel(const SM_GeomYZ_Line& o) const
{
  const SM_GeomYZ_Point d1 = P2() - P1();
  const SM_GeomYZ_Point d2 = o.P2() - o.P1();
  const double lengths = P1().distance(P2()) * o.P1().distance(o.P2());
  return std::fabs(std::fabs(dot(d1, d2)) - lengths) < SM_GeomYZ::Coincidence_Epsilon;
}

bool SM_GeomYZ_Line::isNormal(const SM_GeomYZ_Line& o) const
{
  return std::fabs(dot(P2() - P1(), o.P2() - o.P1())) < SM_GeomYZ::Coincidence_Epsilon;
}

bool SM_GeomYZ_Line::arePointsAligned(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b, const SM_GeomYZ_Point& c)
{
  if (a.isCoincident(b))
    return a.isCoincident(c);
  if (a.isCoincident(c))
    return true;
  const double lengths = a.distance(b) * a.distance(c);
  return std::fabs(std::fabs(dot(b - a, c - a)) - lengths) < SM_GeomYZ::Coincidence_Epsilon;
}

bool SM_GeomYZ_Line::isHorizontalBy20deg(double angle)
{
  const double pi = SM_GeomYZ::Pi;
  const double a = SM_GeomYZ_Angle::closed(angle);
  return (a >= 0.0 && a <= pi / 9.0) || (a >= 8.0 * pi / 9.0 && a <= 10.0 * pi / 9.0) || (a >= 17.0 * pi / 9.0 && a <= 2.0 * pi);
}

bool SM_GeomYZ_Line::contains(const SM_GeomYZ_Point& p) const { return arePointsAligned(P1(), P2(), p); }

bool SM_GeomYZ_Line::isCoincident(const SM_GeomYZ_Line& o) const { return contains(o.P1()) && contains(o.P2()); }

SM_GeomYZ_Point SM_GeomYZ_Line::intersection(const SM_GeomYZ_Line& o) const
{
  const SM_GeomYZ_Point& a = P1();
  const SM_GeomYZ_Point& b = o.P1();
  const SM_GeomYZ_Point d1 = P2() - a;
  const SM_GeomYZ_Point d2 = o.P2() - b;
  const double det = d1.Z() * d2.Y() - d1.Y() * d2.Z();
  if (!(std::fabs(det) >= SM_GeomYZ::Coincidence_Epsilon))
    throw TextException("No intersection between lines (parallel)");
  const double t = (d2.Y() * (b.Z() - a.Z()) - d2.Z() * (b.Y() - a.Y())) / det;
  return SM_GeomYZ_Point(a.Y() + d1.Y() * t, a.Z() + d1.Z() * t);
}

SM_GeomYZ_Line SM_GeomYZ_Line::normalBy(const SM_GeomYZ_Point& p) const
{
  const SM_GeomYZ_Point& a = P1();
  const SM_GeomYZ_Point& b = P2();
  if (contains(p)) {
    // The direction turned a quarter turn counter-clockwise, laid off from p.
    const SM_GeomYZ_Point q = p + (b - a).rotateBy(-SM_GeomYZ::Pi / 2.0);
    SM_GeomYZ_Point* far = SM::createObj(q);
    SM_GeomYZ_Point* foot = SM::createObj(p);
    return SM_GeomYZ_Line(foot, far);
  }
  const double span = __span();
  const double phi = SM_GeomYZ_Angle::direction(a, p) - SM_GeomYZ_Angle::direction(a, b);
  if (std::fabs(std::cos(phi)) < SM_GeomYZ::Confusion_Epsilon / span)
    return SM_GeomYZ_Line(&p, &a); // the foot is P1 itself
  const double k = dot(b - a, p - a) / (span * span);
  SM_GeomYZ_Point* foot = SM::createObj(a + (b - a) * k);
  SM_GeomYZ_Point* from = SM::createObj(p);
  return SM_GeomYZ_Line(from, foot);
}

double SM_GeomYZ_Line::distanceBy(const SM_GeomYZ_Point& p) const
{
  if (contains(p))
    return 0.0;
  const SM_GeomYZ_Line normal = normalBy(p);
  return normal.P1().distance(normal.P2());
}

SM_GeomYZ_Point SM_GeomYZ_Line::projection(const SM_GeomYZ_Point& p) const
{
  if (contains(p))
    return SM_GeomYZ_Point(p.Y(), p.Z());
  return intersection(normalBy(p));
}
