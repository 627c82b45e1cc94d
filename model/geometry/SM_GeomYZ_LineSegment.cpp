#include "SM_GeomYZ_LineSegment.h"

#include "SM_GeomYZ_Angle.h"
#include "SM_GeomYZ_Line.h"
#include "SM_Query.h"
#include "SM_Registry.h"
#include "TextException.h"

#include <cmath>

SM_DEFINE_GEOMETRY_KIND(SM_GeomYZ_LineSegment, LineSegment)

namespace
{
} // namespace

double SM_GeomYZ_LineSegment::length() const
{
  if (myLength == 0.0)
    myLength = P1().distance(P2());
  return myLength;
}

SM_GeomYZ_Point SM_GeomYZ_LineSegment::pointAtS(double s) const
{
  if (length() < SM_GeomYZ::Confusion_Epsilon)
    return SM_GeomYZ_Point(P1());
  if (!snapped(s))
    throw TextException("Invalid s in SM_GeomYZ_LineSegment::pointAtS (out of bounds)");
  return pointAtS_ext(s);
}

SM_GeomYZ_Point SM_GeomYZ_LineSegment::pointAtS_ext(double s) const { return P1() + (P2() - P1()) * s; }

SM_GeomYZ_Segment::Reach SM_GeomYZ_LineSegment::__pointAt(bool alongZ, double q, SM_GeomYZ_Point& point) const
{
  const double start = alongZ ? P1().Z() : P1().Y();
  if (std::fabs(start - q) < SM_GeomYZ::Confusion_Epsilon) {
    point = P1();
    return Reach::found;
  }
  const double span = (alongZ ? P2().Z() : P2().Y()) - start;
  if (!(std::fabs(span) >= SM_GeomYZ::Confusion_Epsilon))
    return Reach::indeterminate;
  // As pointAtS: the segment is at least Confusion_Epsilon long here.
  double s = (q - start) / span;
  if (!snapped(s))
    return Reach::outside;
  point = pointAtS_ext(s);
  return Reach::found;
}

SM_GeomYZ_Point SM_GeomYZ_LineSegment::pointAtY(double y) const
{
  SM_GeomYZ_Point point;
  switch (__pointAt(false, y, point)) {
  case Reach::indeterminate: throw TextException("Indeterminate point in SM_GeomYZ_LineSegment::pointAtY");
  case Reach::outside: throw TextException("Invalid s in SM_GeomYZ_LineSegment::pointAtS (out of bounds)");
  case Reach::found: break;
  }
  return point;
}

SM_GeomYZ_Point SM_GeomYZ_LineSegment::pointAtZ(double z) const
{
  SM_GeomYZ_Point point;
  switch (__pointAt(true, z, point)) {
  case Reach::indeterminate: throw TextException("Indeterminate point in SM_GeomYZ_LineSegment::pointAtZ");
  case Reach::outside: throw TextException("Invalid s in SM_GeomYZ_LineSegment::pointAtS (out of bounds)");
  case Reach::found: break;
  }
  return point;
}

std::optional<double> SM_GeomYZ_LineSegment::findSAtPoint(const SM_GeomYZ_Point& p, std::string* why) const
{
  if (!contains(p))
    return SM_Query::noAnswer(why, "Indeterminate s in SM_GeomYZ_LineSegment::sAtPoint (point not contained)");
  if (p.isCoincident(P1()))
    return 0.0;
  if (p.isCoincident(P2()))
    return 1.0;
  // Contained and apart from both ends: the ends are apart too.
  return P1().distance(p) / length();
}

double SM_GeomYZ_LineSegment::sAtPoint(const SM_GeomYZ_Point& p) const
{
  std::string why;
  return SM_Query::orThrow(findSAtPoint(p, &why), why);
}

double SM_GeomYZ_LineSegment::angleYZ() const { return SM_GeomYZ_Angle::direction(P1(), P2()); }

double SM_GeomYZ_LineSegment::angleAtS(double) const { return SM_GeomYZ_Angle::halfOpen(angleYZ()); }

double SM_GeomYZ_LineSegment::angleTo(const SM_GeomYZ_LineSegment& o) const { return o.angleAtS(0.0) - angleAtS(0.0); }

SM_GeomYZ_Point SM_GeomYZ_LineSegment::midPoint() const { return (P1() + P2()) * 0.5; }

double SM_GeomYZ_LineSegment::zMax() const { return std::max(P1().Z(), P2().Z()); }
double SM_GeomYZ_LineSegment::zMin() const { return std::min(P1().Z(), P2().Z()); }
double SM_GeomYZ_LineSegment::yMax() const { return std::max(P1().Y(), P2().Y()); }
double SM_GeomYZ_LineSegment::yMin() const { return std::min(P1().Y(), P2().Y()); }

bool SM_GeomYZ_LineSegment::operator==(const SM_GeomYZ_LineSegment& o) const { return p1() == o.p1() && p2() == o.p2(); }

SM_GeomYZ_LineSegment SM_GeomYZ_LineSegment::opposite(const SM_GeomYZ_LineSegment& o) const { return SM_GeomYZ_LineSegment(o.p2(), o.p1()); }

bool SM_GeomYZ_LineSegment::isCoincident(const SM_GeomYZ_LineSegment& o) const
{
  return P1().isCoincident(o.P1()) && P2().isCoincident(o.P2());
}

bool SM_GeomYZ_LineSegment::isSuperposed(const SM_GeomYZ_LineSegment& o) const { return isCoincident(o) || isCoincident(opposite(o)); }

double SM_GeomYZ_LineSegment::__innerProd(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) const
{
  const SM_GeomYZ_Point d = P2() - P1();
  const SM_GeomYZ_Point e = b - a;
  return d.Y() * e.Y() + d.Z() * e.Z();
}

double SM_GeomYZ_LineSegment::operator*(const SM_GeomYZ_LineSegment& o) const { return __innerProd(o.P1(), o.P2()); }

bool SM_GeomYZ_LineSegment::isInsideBoundingBox(const SM_GeomYZ_Point& p) const
{
  return p.Y() + SM_GeomYZ::Confusion_Epsilon >= yMin() && p.Y() <= yMax() + SM_GeomYZ::Confusion_Epsilon && p.Z() + SM_GeomYZ::Confusion_Epsilon >= zMin() && p.Z() <= zMax() + SM_GeomYZ::Confusion_Epsilon;
}

bool SM_GeomYZ_LineSegment::__containsFrom(const SM_GeomYZ_Point& p, bool checkAlignment) const
{
  if (!isInsideBoundingBox(p))
    return false;
  if (p.isCoincident(P1()) || p.isCoincident(P2()))
    return true;
  if (P1().isCoincident(P2()))
    return false;
  if (checkAlignment && !SM_GeomYZ_Line::arePointsAligned(P1(), P2(), p))
    return false;
  const double d = __innerProd(P1(), p);
  if (d < 0.0)
    return false;
  const double L = length();
  return !(L * L < d);
}

bool SM_GeomYZ_LineSegment::contains(const SM_GeomYZ_Point& p) const { return __containsFrom(p, true); }

bool SM_GeomYZ_LineSegment::__contains_trustedAligned(const SM_GeomYZ_Point& p) const { return __containsFrom(p, false); }

bool SM_GeomYZ_LineSegment::isVertical() const { return std::fabs(P2().Y() - P1().Y()) < SM_GeomYZ::Confusion_Epsilon; }
bool SM_GeomYZ_LineSegment::isHorizontal() const { return std::fabs(P2().Z() - P1().Z()) < SM_GeomYZ::Confusion_Epsilon; }

bool SM_GeomYZ_LineSegment::isHorizontalWithin(double t) const
{
  const double pi = SM_GeomYZ::Pi;
  t = SM_GeomYZ_Angle::closed(t);
  const double a = SM_GeomYZ_Angle::halfOpen(angleYZ());
  return a <= t || (pi - t <= a && a <= pi + t) || (2.0 * pi - t <= a && a <= 2.0 * pi);
}

bool SM_GeomYZ_LineSegment::isVerticalWithin(double t) const
{
  const SM_GeomYZ_Line normal = SM_GeomYZ_Line(p1(), p2()).normalBy(P1());
  SM_GeomYZ_Point from(normal.P1()), to(normal.P2());
  const bool within = SM_GeomYZ_LineSegment(&from, &to).isHorizontalWithin(t);
  // The normal's two points were registered for this test alone.
  for (const SM_GeomYZ_Point* made : {normal.p1(), normal.p2()})
    if (made != p1() && made != p2())
      SM::destroyObj(const_cast<SM_GeomYZ_Point*>(made));
  return within;
}

bool SM_GeomYZ_LineSegment::hasAnyPointAtY(double y) const
{
  return (P1().isAtOrOnLeftOf(y) && P2().isAtOrOnRightOf(y)) || (P2().isAtOrOnLeftOf(y) && P1().isAtOrOnRightOf(y));
}

bool SM_GeomYZ_LineSegment::hasOnePointAtY(double y) const { return !isVertical() && hasAnyPointAtY(y); }
bool SM_GeomYZ_LineSegment::hasAnyPointAtOrOnLeftOfY(double y) const { return P1().isAtOrOnLeftOf(y) || P2().isAtOrOnLeftOf(y); }
bool SM_GeomYZ_LineSegment::hasAnyPointAtOrOnRightOfY(double y) const { return P1().isAtOrOnRightOf(y) || P2().isAtOrOnRightOf(y); }

bool SM_GeomYZ_LineSegment::hasAnyPointAtZ(double z) const
{
  return (P1().isAtOrBelow(z) && P2().isAtOrAbove(z)) || (P2().isAtOrBelow(z) && P1().isAtOrAbove(z));
}

bool SM_GeomYZ_LineSegment::hasOnePointAtZ(double z) const { return !isHorizontal() && hasAnyPointAtZ(z); }
bool SM_GeomYZ_LineSegment::hasAnyPointAtOrBelowZ(double z) const { return P1().isAtOrBelow(z) || P2().isAtOrBelow(z); }
bool SM_GeomYZ_LineSegment::hasAnyPointAtOrAboveZ(double z) const { return P1().isAtOrAbove(z) || P2().isAtOrAbove(z); }

SM_GeomYZ_Point SM_GeomYZ_LineSegment::intersection(const SM_GeomYZ_LineSegment& o) const
{
  const SM_GeomYZ_Line other(o);
  const SM_GeomYZ_Line own(*this);
  const SM_GeomYZ_Point x = own.intersection(other);
  if (!__contains_trustedAligned(x) || !o.contains(x))
    throw TextException("No intersection between line segments (point outside segment)");
  return x;
}

bool SM_GeomYZ_LineSegment::intersects(const SM_GeomYZ_LineSegment& o) const
{
  try {
    intersection(o);
    return true;
  } catch (const TextException&) {
    return false;
  }
}

SM_GeomYZ_LineSegment* SM_GeomYZ_LineSegment::mirrorByY(double y0) const
{
  SM_GeomYZ_Point* a = SM::createObj(P1().mirrorByY(y0));
  SM_GeomYZ_Point* b = SM::createObj(P2().mirrorByY(y0));
  return SM::createObj(SM_GeomYZ_LineSegment(a, b));
}

SM_GeomYZ_LineSegment* SM_GeomYZ_LineSegment::swapEnds() const { return SM::createObj(SM_GeomYZ_LineSegment(p2(), p1())); }

SM_GeomYZ_SegmentList SM_GeomYZ_LineSegment::clipBy(clipType type, double value) const
{
  SM_GeomYZ_SegmentList kept;
  if (!isValidClipType(type))
    return kept;
  SM_GeomYZ_Point x;
  if (__pointAt(type == aboveZ || type == belowZ, value, x) != Reach::found) {
    // The cut line misses the segment or runs along it.
    if (isStrictlyDropped(P1(), type, value))
      return kept;
    SM_GeomYZ_Point* a = SM::createObj(P1());
    SM_GeomYZ_Point* b = SM::createObj(P2());
    kept.push_back(SM::createObj(SM_GeomYZ_LineSegment(a, b)));
    return kept;
  }
  const SM_GeomYZ_Point* from;
  const SM_GeomYZ_Point* to;
  if (isStrictlyKept(P1(), type, value)) {
    from = &P1(); // leaves the kept side at x
    to = &x;
  } else if (isStrictlyDropped(P1(), type, value)) {
    from = &x;
    to = &P2();
  } else if (isAtOrKept(P2(), type, value)) {
    from = &P1();
    to = &P2();
  } else {
    return kept;
  }
  SM_GeomYZ_Point* a = SM::createObj(*from);
  SM_GeomYZ_Point* b = SM::createObj(*to);
  if (!a->isCoincident(*b))
    kept.push_back(SM::createObj(SM_GeomYZ_LineSegment(a, b)));
  return kept;
}
