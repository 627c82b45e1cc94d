/*
 * Computes distances, crossings, arcs, corner rounds and perpendicular feet in the Y-Z plane.
 * Inputs arrive as singles, are widened to double before they are subtracted, and are rounded back
 * only when a result is written, so small differences between large coordinates survive. The arc
 * routines share angleOf and angularDistance, which keep angles in one turn and measure the
 * shorter way round. ArcCut finds candidate points on the full circle and leaves it to
 * IsPointInArc to decide whether they lie on the arc.
 */
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {
constexpr double TwoPi = 2.0 * std::numbers::pi;

double angleOf(double dy, double dz)
{
  // atan2 answers in -pi to pi, so the lower half plane is moved up a turn: -pi/2 becomes 3 pi/2.
  const double a = std::atan2(dz, dy);
  return a < 0.0 ? a + TwoPi : a;
}

// The shorter angular distance between two angles.
double angularDistance(double a1, double a2)
{
  // Angles 0.1 and 6.2 differ by 6.1, but across the zero direction they are only about 0.18
  // apart, which is what the minimum picks.
  double d = std::fmod(std::fabs(a2 - a1), TwoPi);
  return std::min(d, TwoPi - d);
}

double segmentDistance(double ya, double za, double yb, double zb, double y, double z)
{
  const double dy = yb - ya, dz = zb - za;
  const double length2 = dy * dy + dz * dz;
  // Parameter of the perpendicular foot, 0 at a and 1 at b. Clamping it makes points past an end
  // measure to that end; a segment of no length measures to a.
  double t = length2 > 0.0 ? ((y - ya) * dy + (z - za) * dz) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(y - (ya + t * dy), z - (za + t * dz));
}
} // namespace

float ZqUtil32::Distance(float y1, float z1, float y2, float z2)
{
  return static_cast<float>(std::hypot(double(y2) - y1, double(z2) - z1));
}

bool ZqUtil32::IsSamePoint(float y1, float z1, float y2, float z2, float tol)
{
  return std::hypot(double(y2) - y1, double(z2) - z1) <= tol;
}

bool ZqUtil32::IsPointInSegment(float ya, float za, float yb, float zb, float y, float z, float tol)
{
  return segmentDistance(ya, za, yb, zb, y, z) <= tol;
}

bool ZqUtil32::InSegment(float ya, float za, float yb, float zb, float y, float z, float tol)
{
  return IsPointInSegment(ya, za, yb, zb, y, z, tol);
}

namespace {
// Where a-b meets c-d, each taken `tol` longer at both ends: the parameter
// along a-b of the crossing, none for segments in line or of no length.
std::optional<double> crossingAlongAB(double ya, double za, double yb, double zb, double yc, double zc, double yd, double zd, double tol)
{
  const double ry = yb - ya, rz = zb - za;
  const double qy = yd - yc, qz = zd - zc;
  const double denominator = ry * qz - rz * qy;
  const double lengthAB = std::hypot(ry, rz), lengthCD = std::hypot(qy, qz);
  // The denominator is the product of both lengths and the sine of the angle between them, so
  // scaling the limit by the lengths makes this a test of the angle alone, whatever the segment
  // sizes.
  if (lengthAB == 0.0 || lengthCD == 0.0 || std::fabs(denominator) <= 1e-12 * lengthAB * lengthCD)
    return std::nullopt;
  const double wy = yc - ya, wz = zc - za;
  const double t = (wy * qz - wz * qy) / denominator; // along a-b
  const double u = (wy * rz - wz * ry) / denominator; // along c-d
  // The tolerance is a length while t and u are fractions: 0.01 on a segment of length 2 allows
  // 0.005 beyond either end.
  const double slackT = tol / lengthAB, slackU = tol / lengthCD;
  if (t < -slackT || t > 1.0 + slackT || u < -slackU || u > 1.0 + slackU)
    return std::nullopt;
  return t;
}
} // namespace

bool ZqUtil32::SegmentIntersection(float ya, float za, float yb, float zb, float yc, float zc, float yd, float zd, float tol)
{
  return crossingAlongAB(ya, za, yb, zb, yc, zc, yd, zd, tol).has_value();
}

bool ZqUtil32::SegmentIntersection(float ya, float za, float yb, float zb, float yc, float zc, float yd, float zd, float& y, float& z,
                                   float tol)
{
  const std::optional<double> t = crossingAlongAB(ya, za, yb, zb, yc, zc, yd, zd, tol);
  if (!t)
    return false;
  // t may lie slightly outside 0 to 1, so the crossing written can be up to tol beyond the end of
  // a-b.
  y = static_cast<float>(ya + *t * (double(yb) - ya));
  z = static_cast<float>(za + *t * (double(zb) - za));
  return true;
}

float ZqUtil32::AngleInCircle(float yc, float zc, float y, float z)
{
  return static_cast<float>(angleOf(double(y) - yc, double(z) - zc));
}

float ZqUtil32::ArcLength(float a1, float a2, float r)
{
  return static_cast<float>(std::fabs(double(r)) * angularDistance(a1, a2));
}

bool ZqUtil32::IsPointInArc(float yc, float zc, float y1, float z1, float y2, float z2, float r, float y, float z, float tol)
{
  // Points near either end are accepted by plain distance, before the radius and angle tests.
  if (IsSamePoint(y1, z1, y, z, tol) || IsSamePoint(y2, z2, y, z, tol))
    return true;
  const double radius = std::fabs(double(r));
  if (std::fabs(std::hypot(double(y) - yc, double(z) - zc) - radius) > tol)
    return false;
  // A point off the arc makes the two parts longer than the whole. With radius 2, an arc from 0 to
  // pi/2 and a point 0.1 before its start, the excess is 0.1 + 1.67 - 1.57 = 0.2, or 0.4 as a
  // length: twice the overshoot is held against tol.
  const double a1 = angleOf(double(y1) - yc, double(z1) - zc);
  const double a2 = angleOf(double(y2) - yc, double(z2) - zc);
  const double a = angleOf(double(y) - yc, double(z) - zc);
  // On the arc the two parts add up to the whole.
  return radius * (angularDistance(a1, a) + angularDistance(a, a2) - angularDistance(a1, a2)) <= tol;
}

bool ZqUtil32::ComputeArc(float y1, float z1, float y2, float z2, float r, float& yc, float& zc, float& a1, float& a2)
{
  const double dy = double(y2) - y1, dz = double(z2) - z1;
  const double chord = std::hypot(dy, dz);
  const double radius = std::fabs(double(r));
  // The relative slack keeps a half circle whose radius rounded to just under half the chord; the
  // square root below then takes 0 instead of a negative number. A zero radius is refused here as
  // well.
  if (chord <= 0.0 || radius < 0.5 * chord * (1.0 - 1e-6))
    return false;
  const double h = std::sqrt(std::max(0.0, radius * radius - 0.25 * chord * chord));
  const double side = r > 0 ? 1.0 : -1.0;
  // Left normal of the chord direction.
  const double cy = 0.5 * (double(y1) + y2) - side * h * dz / chord;
  // From (0, 0) to (2, 0) with r = 1.25, h is 0.75 and the centre is (1, 0.75); r = -1.25 puts it
  // at (1, -0.75).
  const double cz = 0.5 * (double(z1) + z2) + side * h * dy / chord;
  yc = static_cast<float>(cy);
  zc = static_cast<float>(cz);
  a1 = static_cast<float>(angleOf(y1 - cy, z1 - cz));
  a2 = static_cast<float>(angleOf(y2 - cy, z2 - cz));
  return true;
}

bool ZqUtil32::ComputeRound(float ya, float za, float yt, float zt, float yb, float zb, float r, float& yc, float& zc, float& y1, float& z1,
                            float& y2, float& z2, float& a1, float& a2)
{
  const double la = std::hypot(double(ya) - yt, double(za) - zt);
  const double lb = std::hypot(double(yb) - yt, double(zb) - zt);
  if (la <= 0.0 || lb <= 0.0 || r == 0.0f)
    return false;
  const double uy = (double(ya) - yt) / la, uz = (double(za) - zt) / la;
  const double vy = (double(yb) - yt) / lb, vz = (double(zb) - zt) / lb;
  const double angle = std::acos(std::clamp(uy * vy + uz * vz, -1.0, 1.0)); // inner angle at t
  const double half = 0.5 * angle;
  // The sine vanishes when the lines fold back and the cosine when they are in line. Both must be
  // ruled out before the divisions by tan, sin and w, since w is twice the cosine.
  if (std::sin(half) < 1e-9 || std::cos(half) < 1e-9)
    return false;
  const double radius = std::fabs(double(r));
  // In a right-angled corner the tangent points lie one radius from t and the centre 1.414 radii
  // away. The distance is not limited to la or lb, so a large radius puts the tangent points
  // beyond a or b.
  const double tangent = radius / std::tan(half);
  const double centre = radius / std::sin(half);
  const double wy = uy + vy, wz = uz + vz;
  const double w = std::hypot(wy, wz);
  const double cy = yt + centre * wy / w, cz = zt + centre * wz / w;
  const double p1y = yt + tangent * uy, p1z = zt + tangent * uz;
  const double p2y = yt + tangent * vy, p2z = zt + tangent * vz;
  yc = static_cast<float>(cy);
  zc = static_cast<float>(cz);
  y1 = static_cast<float>(p1y);
  z1 = static_cast<float>(p1z);
  y2 = static_cast<float>(p2y);
  z2 = static_cast<float>(p2z);
  a1 = static_cast<float>(angleOf(p1y - cy, p1z - cz));
  a2 = static_cast<float>(angleOf(p2y - cy, p2z - cz));
  return true;
}

bool ZqUtil32::SegmentCut(float y1, float z1, float y2, float z2, int kind, float& y, float& z, float tol)
{
  // Work in (along, across) = (the cut coordinate, the other one).
  const bool alongY = kind == 1;
  const double s1 = alongY ? y1 : z1, s2 = alongY ? y2 : z2;
  const double o1 = alongY ? z1 : y1, o2 = alongY ? z2 : y2;
  // The coordinate named by kind is read as the cut level; the other one is output only and stays
  // untouched when the cut fails.
  const double s = alongY ? y : z;
  if (s < std::min(s1, s2) - tol || s > std::max(s1, s2) + tol)
    return false;
  double other = o1;
  if (std::fabs(s2 - s1) > 1e-12) {
    // A level within tol past an end takes that end's coordinate instead of extrapolating, which
    // on a nearly level segment could run far off.
    const double t = std::clamp((s - s1) / (s2 - s1), 0.0, 1.0);
    other = o1 + t * (o2 - o1);
  }
  (alongY ? z : y) = static_cast<float>(other);
  return true;
}

bool ZqUtil32::ArcCut(float yc, float zc, float y1, float z1, float y2, float z2, float r, int kind, float& y, float& z, float tol)
{
  if (kind != 1 && kind != 2)
    return false;
  const bool alongY = kind == 1;
  const double radius = std::fabs(double(r));
  const double offset = alongY ? double(y) - yc : double(z) - zc;
  double square = radius * radius - offset * offset;
  // A line passing just outside the circle counts as touching it: radius 2, offset 2.001 and tol
  // 0.01 give a root of 0, not a miss.
  if (square < 0.0) {
    if (std::fabs(offset) - radius > tol)
      return false;
    square = 0.0;
  }
  const double root = std::sqrt(square);
  // The crossing with the larger coordinate is tried first, so it wins when both lie on the arc.
  for (const double sign : {1.0, -1.0}) {
    const float other = static_cast<float>((alongY ? zc : yc) + sign * root);
    const float py = alongY ? y : other;
    const float pz = alongY ? other : z;
    if (IsPointInArc(yc, zc, y1, z1, y2, z2, r, py, pz, tol)) {
      (alongY ? z : y) = other;
      return true;
    }
  }
  return false;
}

void ZqUtil32::GeneralLine(float y1, float z1, float y2, float z2, float& a, float& b, float& c)
{
  const double dy = double(y2) - y1, dz = double(z2) - z1;
  const double length = std::hypot(dy, dz);
  if (length <= 0.0) {
    a = b = c = 0.0f;
    return;
  }
  // The normal points to the right of the direction from point 1 to point 2, so a.Y + b.Z + c is
  // the signed distance, positive on the right: for (0, 0) to (2, 0), the point (1, 1) gives -1.
  const double na = dz / length, nb = -dy / length;
  a = static_cast<float>(na);
  b = static_cast<float>(nb);
  c = static_cast<float>(-(na * y1 + nb * z1));
}

void ZqUtil32::OrthoPoint(float a, float b, float c, float y, float z, float& yo, float& zo)
{
  const double n2 = double(a) * a + double(b) * b;
  // The all-zero line that GeneralLine gives for coincident points has no foot, so the point
  // itself is returned.
  if (n2 <= 0.0) {
    yo = y;
    zo = z;
    return;
  }
  // Dividing by the squared length of (a, b) gives the right foot even when the coefficients are
  // not a unit vector.
  const double t = (double(a) * y + double(b) * z + c) / n2;
  yo = static_cast<float>(y - a * t);
  zo = static_cast<float>(z - b * t);
}
