/*
 * Answers questions about a circular arc that is stored as two end points, a radius and the side
 * its centre lies on. The centre and angles are not kept: a query builds a Frame from the current
 * ends and hands it to the private helpers, so the centre is worked out once per Frame. Building a
 * Frame runs __checkIndeterminate, which throws when the ends no longer fit the radius. containsIn
 * decides what belongs to the arc for extents, cut points and intersections alike. Mirroring,
 * swapping and clipping leave this arc unchanged and register new objects through SM::createObj.
 */
#include "SM_GeomYZ_ArcSegment.h"

#include "SM_GeomYZ_Angle.h"
#include "SM_GeomYZ_Circle.h"
#include "SM_GeomYZ_Line.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_Query.h"
#include "SM_Registry.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <vector>

SM_DEFINE_GEOMETRY_KIND(SM_GeomYZ_ArcSegment, ArcSegment)

namespace
{
constexpr double TwoPi = SM_GeomYZ_Angle::TwoPi;
} // namespace

// The check sits in the body because it reads the ends through the base class and the radius,
// which must be set first.
SM_GeomYZ_ArcSegment::SM_GeomYZ_ArcSegment(SM_GeomYZ_Point* p1, SM_GeomYZ_Point* p2, double radius, bool centerOnLeft)
    : SM_GeomYZ_Segment(p1, p2), myRadius(radius), myCenterOnLeft(centerOnLeft)
{
  __checkIndeterminate();
}

SM_GeomYZ_ArcSegment::SM_GeomYZ_ArcSegment(const SM_GeomYZ_ArcSegment& other)
    : SM_GeomYZ_Segment(other), myRadius(other.myRadius), myCenterOnLeft(other.myCenterOnLeft)
{
  __checkIndeterminate();
}

// Throws unless the ends, radius and chord determine an arc. The radius and chord conditions are
// written as negated comparisons so that NaN, which fails each comparison, is refused too.
void SM_GeomYZ_ArcSegment::__checkIndeterminate() const
{
  if (P1().isCoincident(P2()))
    throw TextException("Indeterminate arc (coincident ends)");
  if (!(myRadius > SM_GeomYZ::Confusion_Epsilon))
    throw TextException("Indeterminate arc (negative radius)");
  // Half the chord may exceed the radius by up to Confusion_Epsilon, which absorbs rounding in
  // half-turn arcs. With a chord of 2, a radius of 0.99992 passes because 1 - 0.0001 is 0.9999,
  // while 0.9998 is refused.
  if (!(P1().distance(P2()) / 2.0 - SM_GeomYZ::Confusion_Epsilon <= myRadius))
    throw TextException("Indeterminate arc (radius too small)");
}

void SM_GeomYZ_ArcSegment::setRadius(double radius)
{
  // A negative value leaves the arc as it was, without an exception. Zero and NaN pass this test
  // and are refused by the check below.
  if (!(radius < 0.0)) {
    myRadius = radius;
    // Zero marks the length as not computed, so length() works it out again from the new radius.
    myLength = 0.0;
  }
  __checkIndeterminate();
}

void SM_GeomYZ_ArcSegment::setCenterOnLeft(bool centerOnLeft)
{
  myCenterOnLeft = centerOnLeft;
  myLength = 0.0;
  __checkIndeterminate();
}

// Compares the end points by address, not by position, and the radius exactly: two arcs drawn over
// separate but equal points are not equal here. Use isCoincident for a geometric comparison.
bool SM_GeomYZ_ArcSegment::operator==(const SM_GeomYZ_ArcSegment& o) const
{
  return p1() == o.p1() && p2() == o.p2() && myRadius == o.myRadius && myCenterOnLeft == o.myCenterOnLeft;
}

// Ends are matched in order, P1 with P1, so an arc and its swapEnds() counterpart are not
// coincident although they cover the same curve.
bool SM_GeomYZ_ArcSegment::isCoincident(const SM_GeomYZ_ArcSegment& o) const
{
  return P1().isCoincident(o.P1()) && P2().isCoincident(o.P2()) && std::fabs(myRadius - o.myRadius) < SM_GeomYZ::Confusion_Epsilon &&
         myCenterOnLeft == o.myCenterOnLeft;
}

namespace
{
// Centre of the arc of radius r from (y1, z1) to (y2, z2), its centre on the
// given side of the chord.
SM_GeomYZ_Point centerOf(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft)
{
  const double dy = y2 - y1;
  const double dz = z2 - z1;
  const double chord = std::sqrt(dy * dy + dz * dz);
  // For a half turn the centre is the midpoint whichever side is asked for. Taking it directly
  // avoids the root of a difference close to zero, where rounding would shift the centre
  // noticeably.
  if (std::fabs(chord - 2.0 * radius) < SM_GeomYZ::Confusion_Epsilon)
    return SM_GeomYZ_Point((y1 + y2) * 0.5, (z1 + z2) * 0.5);
  // A chord a little longer than the diameter, which the invariant admits,
  // leaves a small negative residue here: the centre is then the midpoint.
  const double h2 = radius * radius - chord * chord / 4.0;
  const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
  // Goes half the chord along its direction, then h at right angles to it, to the left for
  // positive k. From (0, 0) to (2, 0) with radius 1.25, h is the root of 1.5625 - 1, so 0.75, and
  // the centre is (1, 0.75) on the left or (1, -0.75) on the right.
  const double phi = std::atan2(dz, dy);
  const double k = centerOnLeft ? h : -h;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  return SM_GeomYZ_Point(y1 + chord / 2.0 * c - k * s, z1 + chord / 2.0 * s + k * c);
}

// Swept angle from (y1, z1) to (y2, z2) about the centre c: the shorter way,
// positive counter-clockwise.
double sweepAbout(const SM_GeomYZ_Point& c, double y1, double z1, double y2, double z2, bool centerOnLeft)
{
  const double a1 = SM_GeomYZ_Angle::polar(z1 - c.Z(), y1 - c.Y());
  const double a2 = SM_GeomYZ_Angle::polar(z2 - c.Z(), y2 - c.Y());
  // The difference is first made non-negative, then folded to at most Pi, and the side alone gives
  // the sign. In degrees, from 350 to 10 gives -340, then 20; from 90 to 0 gives -90, then 270,
  // then 90, which is returned as -90 when the centre is on the right.
  double d = a2 - a1;
  while (d < 0.0)
    d += TwoPi;
  while (d > SM_GeomYZ::Pi)
    d = TwoPi - d;
  return centerOnLeft ? d : -d;
}
} // namespace

SM_GeomYZ_Point SM_GeomYZ_ArcSegment::__calcCenterPos(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft) const
{
  // The check looks at the stored members, not at the arguments; the callers here pass the
  // members' own values, so both describe the same arc.
  __checkIndeterminate();
  return centerOf(y1, z1, y2, z2, radius, centerOnLeft);
}

double SM_GeomYZ_ArcSegment::__calcStartAngle(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft) const
{
  const SM_GeomYZ_Point c = __calcCenterPos(y1, z1, y2, z2, radius, centerOnLeft);
  return SM_GeomYZ_Angle::polar(z1 - c.Z(), y1 - c.Y());
}

double SM_GeomYZ_ArcSegment::__calcLengthAngle(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft) const
{
  const SM_GeomYZ_Point c = __calcCenterPos(y1, z1, y2, z2, radius, centerOnLeft);
  return sweepAbout(c, y1, z1, y2, z2, centerOnLeft);
}

// Start and sweep are measured about the same computed centre, so start + sweep leads to P2 up to
// rounding. The Frame is a snapshot: it does not follow later changes of the ends or the radius.
SM_GeomYZ_ArcSegment::Frame SM_GeomYZ_ArcSegment::frame() const
{
  const double y1 = P1().Y(), z1 = P1().Z(), y2 = P2().Y(), z2 = P2().Z();
  const SM_GeomYZ_Point c = __calcCenterPos(y1, z1, y2, z2, myRadius, myCenterOnLeft);
  return Frame{c, SM_GeomYZ_Angle::polar(z1 - c.Z(), y1 - c.Y()), sweepAbout(c, y1, z1, y2, z2, myCenterOnLeft)};
}

SM_GeomYZ_Point SM_GeomYZ_ArcSegment::getCenterPoint() const
{
  return __calcCenterPos(P1().Y(), P1().Z(), P2().Y(), P2().Z(), myRadius, myCenterOnLeft);
}

double SM_GeomYZ_ArcSegment::getStartAngle() const
{
  return __calcStartAngle(P1().Y(), P1().Z(), P2().Y(), P2().Z(), myRadius, myCenterOnLeft);
}

double SM_GeomYZ_ArcSegment::getLengthAngle() const
{
  return __calcLengthAngle(P1().Y(), P1().Z(), P2().Y(), P2().Z(), myRadius, myCenterOnLeft);
}

double SM_GeomYZ_ArcSegment::length() const
{
  // The cached length is trusted while it is not zero, so anything that changes the arc's shape
  // has to reset myLength to zero. The sweep is negative for clockwise arcs, hence the absolute
  // value.
  if (myLength == 0.0)
    myLength = std::fabs(getLengthAngle() * myRadius);
  return myLength;
}

SM_GeomYZ_Point SM_GeomYZ_ArcSegment::__pointAtS(const Frame& f, double s) const
{
  // On an arc this short a fraction has no useful meaning, so P1 is returned for whatever s is
  // given, even one out of range.
  if (length() < SM_GeomYZ::Confusion_Epsilon)
    return SM_GeomYZ_Point(P1());
  if (!snapped(s))
    throw TextException("Indeterminate point in SM_GeomYZ_ArcSegment::pointAtS (s out of bounds)");
  return SM_GeomYZ_Circle(&f.center, myRadius).pointAtAngle(f.start + f.sweep * s);
}

SM_GeomYZ_Point SM_GeomYZ_ArcSegment::pointAtS(double s) const { return __pointAtS(frame(), s); }

double SM_GeomYZ_ArcSegment::__angleAtS(const Frame& f, double s) const
{
  // This start value serves both s = 0 and an arc too short to measure; in the latter case s is
  // not checked at all.
  double polar = f.start;
  if (!(length() < SM_GeomYZ::Confusion_Epsilon)) {
    const bool inside = snapped(s);
    if (s != 0.0) {
      if (!inside)
        throw TextException("Indeterminate angle in SM_GeomYZ_ArcSegment::angleAtS (s out of bounds)");
      polar = f.start + f.sweep * s;
    }
  }
  // The tangent is a quarter turn ahead of the radius when running counter-clockwise and a quarter
  // turn behind it otherwise. A left-centred arc starting at polar angle 0 therefore heads at
  // Pi/2, and a right-centred one starting at Pi/2 heads at 0.
  return SM_GeomYZ_Angle::halfOpen(myCenterOnLeft ? polar + SM_GeomYZ::Pi / 2.0 : polar - SM_GeomYZ::Pi / 2.0);
}

double SM_GeomYZ_ArcSegment::angleAtS(double s) const { return __angleAtS(frame(), s); }

// Takes the tangent from __angleAtS and undoes its quarter turn, so the range check on s and the
// handling of very short arcs are the same for both angles.
double SM_GeomYZ_ArcSegment::__centralAngleAtS(const Frame& f, double s) const
{
  const double tangent = __angleAtS(f, s);
  return SM_GeomYZ_Angle::halfOpen(myCenterOnLeft ? tangent - SM_GeomYZ::Pi / 2.0 : tangent + SM_GeomYZ::Pi / 2.0);
}

double SM_GeomYZ_ArcSegment::centralAngleAtS(double s) const { return __centralAngleAtS(frame(), s); }

// Tests a point in three steps: near an end, near the circle, then within the swept angle. The
// angle comparison has no tolerance of its own, so the ends must be accepted first, or rounding
// could put them just outside the sweep.
bool SM_GeomYZ_ArcSegment::containsIn(const Frame& f, const SM_GeomYZ_Point& p) const
{
  if (p.isCoincident(P1()) || p.isCoincident(P2()))
    return true;
  if (!SM_GeomYZ_Circle(&f.center, myRadius).contains(p))
    return false;
  // The point's angle lies in [0, 2·Pi), but the sweep may run past either limit, so the angle is
  // tried again one turn away. In degrees, a start of 350 with a sweep of 20 ends at 370: a point
  // at 5 fails as 5 and is found as 365. Clockwise from 10 to -10, a point at 355 is found as -5.
  const double a = SM_GeomYZ_Angle::polar(p.Z() - f.center.Z(), p.Y() - f.center.Y());
  const double st = f.start;
  const double end = st + f.sweep;
  if (myCenterOnLeft)
    return (st <= a && a <= end) || (st <= a + TwoPi && a + TwoPi <= end);
  return (end <= a && a <= st) || (end <= a - TwoPi && a - TwoPi <= st);
}

bool SM_GeomYZ_ArcSegment::contains(const SM_GeomYZ_Point& p) const
{
  // Points at the ends are accepted before the arc is checked, so they get an answer even if the
  // arc has become indeterminate.
  if (p.isCoincident(P1()) || p.isCoincident(P2()))
    return true;
  __checkIndeterminate();
  // An arc of at most half a turn lies within the circle whose diameter is
  // its chord, and a point the arc takes lies within the circle's tolerance
  // of it: a point farther from the chord's midpoint is answered without the
  // arc's centre and angles, which a search along a contour asks of most
  // segments in vain.
  const SM_GeomYZ_Point middle((P1().Y() + P2().Y()) / 2.0, (P1().Z() + P2().Z()) / 2.0);
  if (middle.distance(p) > P1().distance(P2()) / 2.0 + 2.0 * SM_GeomYZ::Confusion_Epsilon)
    return false;
  return containsIn(frame(), p);
}

// Gives the fraction of the sweep at which the point lies, from 0 at P1 to 1 at P2, or no value
// with the reason in why. Coincidence with an end returns exactly 0 or 1 rather than a rounded
// quotient.
std::optional<double> SM_GeomYZ_ArcSegment::findSAtPointIn(const Frame& f, const SM_GeomYZ_Point& p, std::string* why) const
{
  if (!containsIn(f, p))
    return SM_Query::noAnswer(why, "Indeterminate s in SM_GeomYZ_ArcSegment::sAtPoint (point not contained)");
  if (p.isCoincident(P1()))
    return 0.0;
  if (p.isCoincident(P2()))
    return 1.0;
  // The ends are apart, so the swept angle is not zero.
  const double a = SM_GeomYZ_Angle::polar(p.Z() - f.center.Z(), p.Y() - f.center.Y());
  // An angle on the far side of the zero direction is shifted by one turn before dividing. In
  // degrees, start 350 and sweep 20 put a point at angle 0 at (0 + 360 - 350) / 20 = 0.5; start 10
  // and sweep -20 put one at 355 at (355 - 10 - 360) / -20 = 0.75.
  const double st = f.start;
  const double lambda = f.sweep;
  if (myCenterOnLeft)
    return a < st ? (a + TwoPi - st) / lambda : (a - st) / lambda;
  return a > st ? (a - st - TwoPi) / lambda : (a - st) / lambda;
}

double SM_GeomYZ_ArcSegment::sAtPointIn(const Frame& f, const SM_GeomYZ_Point& p) const
{
  std::string why;
  return SM_Query::orThrow(findSAtPointIn(f, p, &why), why);
}

double SM_GeomYZ_ArcSegment::sAtPoint(const SM_GeomYZ_Point& p) const { return sAtPointIn(frame(), p); }

std::optional<double> SM_GeomYZ_ArcSegment::findSAtPoint(const SM_GeomYZ_Point& p, std::string* why) const
{
  return findSAtPointIn(frame(), p, why);
}

SM_GeomYZ_Segment::Reach SM_GeomYZ_ArcSegment::__pointsAt(bool alongZ, double q, int& count, PointPair& points) const
{
  // An arc of at most half a turn lies within the circle whose diameter is
  // its chord: a line farther than that from the chord's midpoint misses it.
  const double a = alongZ ? P1().Z() : P1().Y();
  const double b = alongZ ? P2().Z() : P2().Y();
  if (std::fabs(q - (a + b) / 2.0) > P1().distance(P2()) / 2.0 + 2.0 * SM_GeomYZ::Confusion_Epsilon)
    return Reach::outside;
  const Frame f = frame();
  const SM_GeomYZ_Circle circle(&f.center, myRadius);
  // This has to come before the circle is asked: its pointAtY and pointAtZ throw under the same
  // condition, and this method must not throw for a line that merely misses.
  if (__missesCircle(f, alongZ, q))
    return Reach::indeterminate;
  const PointPair candidates = alongZ ? circle.pointAtZ(q) : circle.pointAtY(q);
  const bool firstIn = containsIn(f, candidates.first);
  const bool secondIn = containsIn(f, candidates.second);
  if (firstIn && secondIn) {
    count = 2;
    // The circle orders its points by coordinate, not along the arc, so the two are sorted by
    // their fraction s. clipBy depends on this order when it joins pieces. A line touching the
    // circle gives the same point twice and so also counts as two.
    const bool secondFirst = sAtPointIn(f, candidates.second) < sAtPointIn(f, candidates.first);
    points = secondFirst ? PointPair(candidates.second, candidates.first) : candidates;
    return Reach::found;
  }
  if (firstIn || secondIn) {
    count = 1;
    points = PointPair(firstIn ? candidates.first : candidates.second, SM_GeomYZ_Point(0.0, 0.0));
    return Reach::found;
  }
  return Reach::outside;
}

bool SM_GeomYZ_ArcSegment::__missesCircle(const Frame& f, bool alongZ, double q) const
{
  // The circle's own test (SM_GeomYZ_Circle::pointAtY, pointAtZ).
  return std::fabs(q - (alongZ ? f.center.Z() : f.center.Y())) - myRadius > SM_GeomYZ::Confusion_Epsilon;
}

// Throwing form of __pointsAt. The miss is tested again afterwards because the quick rejection
// there reports outside even for lines that miss the whole circle, and the two cases carry
// different messages.
SM_GeomYZ_ArcSegment::PointPair SM_GeomYZ_ArcSegment::pointsAtY(double y, int& count) const
{
  PointPair points;
  if (__pointsAt(false, y, count, points) == Reach::found)
    return points;
  // A line that misses the circle is refused by the circle first.
  if (__missesCircle(frame(), false, y))
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::pointAtY");
  throw TextException("Indeterminate point in SM_GeomYZ_ArcSegment::pointsAtY (not contained)");
}

SM_GeomYZ_ArcSegment::PointPair SM_GeomYZ_ArcSegment::pointsAtZ(double z, int& count) const
{
  PointPair points;
  if (__pointsAt(true, z, count, points) == Reach::found)
    return points;
  if (__missesCircle(frame(), true, z))
    throw TextException("Indeterminate point in SM_GeomYZ_Circle::pointAtZ");
  throw TextException("Indeterminate point in SM_GeomYZ_ArcSegment::pointsAtZ (not contained)");
}

// Needs a single answer, so a line that meets the arc twice is refused as ambiguous; pointsAtY
// returns both points.
SM_GeomYZ_Point SM_GeomYZ_ArcSegment::pointAtY(double y) const
{
  int count = 0;
  const PointPair points = pointsAtY(y, count);
  if (count != 1)
    throw TextException("Indeterminate point in SM_GeomYZ_ArcSegment::pointAtY (Zero or two points contained)");
  return points.first;
}

SM_GeomYZ_Point SM_GeomYZ_ArcSegment::pointAtZ(double z) const
{
  int count = 0;
  const PointPair points = pointsAtZ(z, count);
  if (count != 1)
    throw TextException("Indeterminate point in SM_GeomYZ_ArcSegment::pointAtZ (Zero or two points contained)");
  return points.first;
}

// The highest point is the top of the circle if the arc passes through it, otherwise the higher
// end. With centre (0, 0) and radius 5, the arc from (3, 4) to (-3, 4) over the top gives 5, not
// 4. The other three extents work the same way with their own extreme points.
double SM_GeomYZ_ArcSegment::zMax() const
{
  const Frame f = frame();
  const SM_GeomYZ_Point top(f.center.Y(), f.center.Z() + myRadius);
  return containsIn(f, top) ? top.Z() : std::max(P1().Z(), P2().Z());
}

double SM_GeomYZ_ArcSegment::zMin() const
{
  const Frame f = frame();
  const SM_GeomYZ_Point bottom(f.center.Y(), f.center.Z() - myRadius);
  return containsIn(f, bottom) ? bottom.Z() : std::min(P1().Z(), P2().Z());
}

double SM_GeomYZ_ArcSegment::yMax() const
{
  const Frame f = frame();
  const SM_GeomYZ_Point right(f.center.Y() + myRadius, f.center.Z());
  return containsIn(f, right) ? right.Y() : std::max(P1().Y(), P2().Y());
}

double SM_GeomYZ_ArcSegment::yMin() const
{
  const Frame f = frame();
  const SM_GeomYZ_Point left(f.center.Y() - myRadius, f.center.Z());
  return containsIn(f, left) ? left.Y() : std::min(P1().Y(), P2().Y());
}

// Intersects the full circle with the endless line, then keeps the points that lie on both the arc
// and the segment. Failure is reported by exception, also from the circle when the line passes
// outside it. A touching line yields equal points, so count is then 2.
SM_GeomYZ_ArcSegment::PointPair SM_GeomYZ_ArcSegment::intersection(const SM_GeomYZ_LineSegment& segment, int& count) const
{
  const Frame f = frame();
  const SM_GeomYZ_Line line(segment);
  const PointPair ab = SM_GeomYZ_Circle(&f.center, myRadius).intersection(line);
  const SM_GeomYZ_Point& a = ab.first;
  const SM_GeomYZ_Point& b = ab.second;
  const SM_GeomYZ_Point none(0.0, 0.0);
  const char* outsideSegment = "No intersection between arc and line segment (point outside line segment)";
  const bool aOnArc = containsIn(f, a);
  const bool bOnArc = containsIn(f, b);
  if (aOnArc) {
    const bool aOnSegment = segment.contains(a);
    if (bOnArc) {
      const bool bOnSegment = segment.contains(b);
      if (aOnSegment && bOnSegment) {
        count = 2;
        return {a, b};
      }
      if (aOnSegment || bOnSegment) {
        count = 1;
        return {aOnSegment ? a : b, none};
      }
      throw TextException(outsideSegment);
    }
    if (aOnSegment) {
      count = 1;
      return {a, none};
    }
    throw TextException(outsideSegment);
  }
  if (bOnArc) {
    if (segment.contains(b)) {
      count = 1;
      return {b, none};
    }
    throw TextException(outsideSegment);
  }
  throw TextException("No intersection between  arc and line segment (point outside arc)");
}

// Any TextException counts as no intersection, including one thrown because the arc is
// indeterminate. On false, count keeps the value the caller put in, since intersection writes it
// just before returning.
bool SM_GeomYZ_ArcSegment::intersects(const SM_GeomYZ_LineSegment& segment, int& count) const
{
  try {
    intersection(segment, count);
    return true;
  } catch (const TextException&) {
    return false;
  }
}

SM_GeomYZ_ArcSegment* SM_GeomYZ_ArcSegment::mirrorByY(double y0) const
{
  SM_GeomYZ_Point* a = SM::createObj(P1().mirrorByY(y0));
  SM_GeomYZ_Point* b = SM::createObj(P2().mirrorByY(y0));
  // A mirror image turns the other way round.
  return SM::createObj(SM_GeomYZ_ArcSegment(a, b, myRadius, !myCenterOnLeft));
}

// The new arc uses the same two point objects as this one, not copies, so moving a point affects
// both. Reversing the chord turns left into right, and flipping the side keeps the centre where it
// was.
SM_GeomYZ_ArcSegment* SM_GeomYZ_ArcSegment::swapEnds() const
{
  return SM::createObj(SM_GeomYZ_ArcSegment(p2(), p1(), myRadius, !myCenterOnLeft));
}

// Returns the parts of the arc on the kept side of a line of constant Y or Z, in the direction
// from P1 to P2, as newly registered segments on their own copied points. An empty list means that
// nothing is kept or that the type is not valid.
SM_GeomYZ_SegmentList SM_GeomYZ_ArcSegment::clipBy(clipType type, double value) const
{
  SM_GeomYZ_SegmentList kept;
  if (!isValidClipType(type))
    return kept;
  // What this clip registers, so that a piece failing half-way (an arc that
  // rounding makes indeterminate) leaves nothing behind.
  std::vector<SM_GeomYZ_Point*> made;
  auto copy = [&made](const SM_GeomYZ_Point& p) {
    made.push_back(SM::createObj(p));
    return made.back();
  };
  // The constructor may throw here when rounding has made a piece indeterminate; the handler below
  // then undoes the pieces already made.
  auto arc = [this, &kept](SM_GeomYZ_Point* a, SM_GeomYZ_Point* b) {
    kept.push_back(SM::createObj(SM_GeomYZ_ArcSegment(a, b, myRadius, myCenterOnLeft)));
  };
  int count = 0;
  PointPair fs;
  // The quick and exact misses both come back as something other than found, and clipping treats
  // them alike.
  const Reach reach = __pointsAt(type == aboveZ || type == belowZ, value, count, fs);
  // A cut line touching the arc at one point only counts as missing it.
  bool whole = reach != Reach::found || (count == 2 && fs.first.isCoincident(fs.second));
  if (!whole) {
    // P1 is in one of three positions, kept, dropped or on the cut line within tolerance, and the
    // branches below go by that. P2 matters only when P1 is on the line.
    const bool kept1 = isStrictlyKept(P1(), type, value);
    const bool dropped1 = isStrictlyDropped(P1(), type, value);
    const bool at1 = isAtCut(P1(), type, value);
    const bool keptOrAt2 = isAtOrKept(P2(), type, value);
    try {
      if (count == 1) {
        // With one crossing F, a kept P1 gives P1 to F and a dropped P1 gives F to P2. If P1 is on
        // the line, the arc stays whole when P2 is kept or on the line too, and a null start means
        // that nothing is kept.
        const SM_GeomYZ_Point* from = kept1 ? &P1() : dropped1 ? &fs.first : (at1 && keptOrAt2) ? &P1() : nullptr;
        const SM_GeomYZ_Point* to = kept1 ? &fs.first : &P2();
        if (from != nullptr) {
          SM_GeomYZ_Point* a = copy(*from);
          SM_GeomYZ_Point* b = copy(*to);
          if (!a->isCoincident(*b))
            arc(a, b);
        }
      } else if (kept1) {
        // Leaves the kept side at F and comes back at S: the chord along the
        // cut line joins the two kept arcs.
        SM_GeomYZ_Point* a = copy(P1());
        // For example, the arc of radius 5 about (0, 0) from (4, 3) to (-4, 3), cut at Z = 4 with
        // the upper side dropped, becomes an arc to (3, 4), a straight piece to (-3, 4) and an arc
        // to (-4, 3).
        SM_GeomYZ_Point* f = copy(fs.first);
        SM_GeomYZ_Point* s = copy(fs.second);
        SM_GeomYZ_Point* b = copy(P2());
        arc(a, f);
        kept.push_back(SM::createObj(SM_GeomYZ_LineSegment(f, s)));
        arc(s, b);
      } else if (dropped1) {
        // Only the stretch between the two crossings is kept. The same arc cut at Z = 4 with the
        // lower side dropped leaves the cap from (3, 4) to (-3, 4).
        SM_GeomYZ_Point* f = copy(fs.first);
        SM_GeomYZ_Point* s = copy(fs.second);
        arc(f, s);
      } else if (at1 && keptOrAt2 && !isStrictlyDropped(pointAtS(0.5), type, value)) {
        // With P1 on the cut line the ends do not tell which way the arc bulges, so its midpoint
        // decides: a midpoint on the dropped side leaves nothing.
        SM_GeomYZ_Point* a = copy(P1());
        SM_GeomYZ_Point* b = copy(P2());
        arc(a, b);
      }
    } catch (const TextException&) {
      // Segments go before the points they refer to, so that no registered segment is left holding
      // a destroyed point.
      for (SM_GeomYZ_Segment* piece : kept)
        destroyRegistered(piece);
      for (SM_GeomYZ_Point* p : made)
        SM::destroyObj(p);
      kept.clear();
      // The arc is then handled as if uncut: kept whole if neither end is strictly dropped,
      // otherwise the result is empty.
      whole = true;
    }
  }
  // The cut line misses the arc: it lies whole on one side.
  if (whole && !isStrictlyDropped(P1(), type, value) && !isStrictlyDropped(P2(), type, value)) {
    // An end on the cut line does not prevent the arc from being kept. The copies keep the result
    // independent of this arc's own points.
    SM_GeomYZ_Point* a = SM::createObj(P1());
    SM_GeomYZ_Point* b = SM::createObj(P2());
    arc(a, b);
  }
  return kept;
}
