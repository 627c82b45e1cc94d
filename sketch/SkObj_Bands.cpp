/*
 * Builds closed rings of model points around pieces of straight segments and arcs, and packs them
 * with the segment's geometry for polylines. describe chooses the builder by the segment's dynamic
 * type and the width by the rule; the builders snap and check the fractions and return an empty
 * ring for a piece they cannot use, which describe reports as NoBand.
 */
#include "SkObj_Bands.h"

#include "NearestRounding.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_Line.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SkObj_ScratchNormal.h"

#include <cmath>

namespace SkObj_Bands {
namespace {
constexpr double BandPixels = 20.0;

// Pulls values a rounding error away from 0 or 1 onto them, so that isPiece does not reject a
// fraction just outside the range.
double snapped(double s)
{
  if (std::fabs(s - 1.0) < SM_GeomYZ::Confusion_Epsilon)
    s = 1.0;
  if (std::fabs(s) < SM_GeomYZ::Confusion_Epsilon)
    s = 0.0;
  return s;
}

bool isPiece(double s0, double s1)
{
  return !(s0 > 1.0 || s0 < 0.0 || s1 > 1.0 || s1 < 0.0 || s0 > s1 || std::fabs(s0 - s1) < SM_GeomYZ::Confusion_Epsilon);
}

// max(a, b) that takes b unless a is greater.
double atLeast(double a, double b)
{
  return a > b ? a : b;
}

constexpr const char* NormalFailure = "Unexpected normal line in SM_GeomYZ_LineSegment::boundingArea (points do not coincide)";
} // namespace

double widthFactor(double scale, double length)
{
  return BandPixels * scale / length;
}

std::vector<SM_GeomYZ_Point> boundingArea(const SM_GeomYZ_Segment& segment, double s0, double s1, double w)
{
  NearestRounding nearest;
  s0 = snapped(s0);
  s1 = snapped(s1);
  // Coincident ends would leave no direction to take the normals from.
  if (segment.P1().isCoincident(segment.P2()) || !isPiece(s0, s1))
    return {};

  SM_GeomYZ_Point a = segment.pointAtS(s0);
  SM_GeomYZ_Point b = segment.pointAtS(s1);
  const SM_GeomYZ_Line axis(segment.p1(), segment.p2());
  const SkObj_ScratchNormal normalA(axis, a);
  const SkObj_ScratchNormal normalB(axis, b);
  a = axis.intersection(normalA.line());
  b = axis.intersection(normalB.line());

  SM_GeomYZ_Point farA = normalA.farEnd(a, NormalFailure);
  SM_GeomYZ_Point farB = normalB.farEnd(b, NormalFailure);
  const SM_GeomYZ_LineSegment acrossA(&a, &farA);
  const SM_GeomYZ_LineSegment acrossB(&b, &farB);
  // t is the band width in units of the cross segment, half of it going to each side. For a
  // segment of length 2, w = 0.1 and a cross segment of length 1, t is 0.2 and the sides lie 0.1
  // off the axis.
  const double t = segment.length() * w / acrossA.length();
  std::vector<SM_GeomYZ_Point> band{acrossA.pointAtS_ext(t * 0.5), acrossB.pointAtS_ext(t * 0.5), acrossB.pointAtS_ext(-t * 0.5),
                                    acrossA.pointAtS_ext(-t * 0.5)};
  // The two long sides must run the same way round the ring.
  if (!SM_GeomYZ_Line(&band[0], &band[1]).isParallel(SM_GeomYZ_Line(&band[2], &band[3])))
    std::swap(band[1], band[2]);
  return band;
}

std::vector<SM_GeomYZ_Point> arcBoundingArea(const SM_GeomYZ_ArcSegment& arc, double s0, double s1, double w)
{
  NearestRounding nearest;
  s0 = snapped(s0);
  s1 = snapped(s1);
  w = snapped(w);
  if (!isPiece(s0, s1))
    return {};
  if (w > 1.0)
    w = 1.0;

  const double sweep = arc.getLengthAngle() * (s1 - s0);
  // Raises n until no step exceeds Pi / 8 (about 0.393): a sweep of 2 radians takes n = 6, since 2
  // / 5 = 0.4 is still too wide, and gives 14 points.
  int n = 3;
  while (sweep / n > SM_GeomYZ::Pi / 8.0)
    ++n;

  SM_GeomYZ_Point centre = arc.getCenterPoint();
  const double h = w * 0.5;
  const SM_GeomYZ_LineSegment radius1(arc.p1(), &centre);
  const SM_GeomYZ_LineSegment radius2(arc.p2(), &centre);
  // The radius segments run from the arc towards its centre, so a positive fraction moves inwards
  // and a negative one outwards.
  SM_GeomYZ_Point in1 = radius1.pointAtS_ext(h), out1 = radius1.pointAtS_ext(-h);
  SM_GeomYZ_Point in2 = radius2.pointAtS_ext(h), out2 = radius2.pointAtS_ext(-h);
  const SM_GeomYZ_ArcSegment inner(&in1, &in2, in1.distance(centre), arc.isCenterOnLeft());
  const SM_GeomYZ_ArcSegment outer(&out1, &out2, out1.distance(centre), arc.isCenterOnLeft());

  std::vector<SM_GeomYZ_Point> band(2 * n + 2);
  for (int i = 0; i <= n; ++i) {
    const double s = s0 + i * (s1 - s0) / n;
    band[i] = inner.pointAtS(s);
    // The outer edge is filled from the back so the ring does not cross itself: with n = 3 the
    // inner edge takes 0 to 3 and the outer 7 down to 4.
    band[2 * n + 1 - i] = outer.pointAtS(s);
  }
  return band;
}

SegmentShape describe(const SM_GeomYZ_Segment& segment, const BandRule& rule, double scale)
{
  NearestRounding nearest;
  SegmentShape shape;
  const double length = segment.length();
  if (dynamic_cast<const SM_GeomYZ_LineSegment*>(&segment)) {
    // The floor narrows the bands of short segments. At scale 0.01 under OutlineRule, a length of
    // 2 gives w = 0.1 and a band 0.2 wide; a length of 0.3 is divided by 0.9 instead, giving a
    // band of about 0.067.
    const double over = rule.lengthFree ? rule.straightFloor : atLeast(length, rule.straightFloor);
    shape.band = boundingArea(segment, 0.0, 1.0, widthFactor(scale, over));
    if (shape.band.empty()) {
      shape.kind = SegmentShape::NoBand;
      return shape;
    }
    shape.kind = SegmentShape::Line;
    shape.y1 = segment.P1().Y();
    shape.z1 = segment.P1().Z();
    shape.y2 = segment.P2().Y();
    shape.z2 = segment.P2().Z();
    return shape;
  }
  if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment)) {
    const double over = rule.lengthFree ? rule.arcFloor : atLeast(length, rule.arcFloor);
    shape.band = arcBoundingArea(*arc, 0.0, 1.0, widthFactor(scale, over));
    if (shape.band.empty()) {
      shape.kind = SegmentShape::NoBand;
      return shape;
    }
    const SM_GeomYZ_Point centre = arc->getCenterPoint();
    shape.kind = SegmentShape::Arc;
    shape.centreY = centre.Y();
    shape.centreZ = centre.Z();
    shape.width = 2.0 * arc->getRadius();
    shape.height = shape.width;
    shape.start = arc->getStartAngle() * 180.0 / SM_GeomYZ::Pi;
    shape.sweep = arc->getLengthAngle() * 180.0 / SM_GeomYZ::Pi;
    return shape;
  }
  return shape;
}
} // namespace SkObj_Bands
