#pragma once
// A straight segment from P1 to P2. It may have zero length (polygons drop
// such segments when they build a contour).

#include "SM_GeomYZ_Segment.h"

class SM_GeomYZ_LineSegment : public SM_GeomYZ_Segment
{
public:
  static constexpr const char* ClassName = "SM_GeomYZ_LineSegment";

  SM_GeomYZ_LineSegment(SM_GeomYZ_Point* p1, SM_GeomYZ_Point* p2) : SM_GeomYZ_Segment(p1, p2) {}

  double length() const override;
  SM_GeomYZ_Point pointAtY(double y) const override;
  SM_GeomYZ_Point pointAtZ(double z) const override;
  SM_GeomYZ_Point pointAtS(double s) const override;
  // P1 + (P2 − P1)·s, unchecked: extrapolates beyond the ends.
  SM_GeomYZ_Point pointAtS_ext(double s) const;
  double sAtPoint(const SM_GeomYZ_Point& p) const override;
  std::optional<double> findSAtPoint(const SM_GeomYZ_Point& p, std::string* why = nullptr) const override;
  double angleAtS(double s) const override;
  SM_GeomYZ_SegmentList clipBy(clipType type, double value) const override;
  bool contains(const SM_GeomYZ_Point& p) const override;
  double zMax() const override;
  double zMin() const override;
  double yMax() const override;
  double yMin() const override;
  SM_GeomYZ_LineSegment* mirrorByY(double y0) const override;
  SM_GeomYZ_LineSegment* swapEnds() const override;

  // Direction of P1→P2 in (−pi, pi].
  double angleYZ() const;
  // o's direction less this one's, not normalised.
  double angleTo(const SM_GeomYZ_LineSegment& o) const;
  SM_GeomYZ_Point midPoint() const;

  // Identity of the end point objects, not coordinates.
  bool operator==(const SM_GeomYZ_LineSegment& o) const;
  // A segment value (not registered) from o's P2 to o's P1.
  SM_GeomYZ_LineSegment opposite(const SM_GeomYZ_LineSegment& o) const;
  bool isCoincident(const SM_GeomYZ_LineSegment& o) const;
  bool isSuperposed(const SM_GeomYZ_LineSegment& o) const;
  // Dot product of the two direction vectors.
  double operator*(const SM_GeomYZ_LineSegment& o) const;

  bool isInsideBoundingBox(const SM_GeomYZ_Point& p) const;
  bool isVertical() const;
  bool isHorizontal() const;
  // Within the angle t of the positive or negative Y (Z) direction.
  bool isHorizontalWithin(double t) const;
  bool isVerticalWithin(double t) const;

  bool hasAnyPointAtY(double y) const;
  bool hasOnePointAtY(double y) const;
  bool hasAnyPointAtOrOnLeftOfY(double y) const;
  bool hasAnyPointAtOrOnRightOfY(double y) const;
  bool hasAnyPointAtZ(double z) const;
  bool hasOnePointAtZ(double z) const;
  bool hasAnyPointAtOrBelowZ(double z) const;
  bool hasAnyPointAtOrAboveZ(double z) const;

  SM_GeomYZ_Point intersection(const SM_GeomYZ_LineSegment& o) const;
  bool intersects(const SM_GeomYZ_LineSegment& o) const;

private:
  friend class SM_GeomYZ_Polygon;

  // The point at Y = q (Z = q when alongZ), without throwing: the queries
  // that sweep whole contours meet many segments that the line misses.
  Reach __pointAt(bool alongZ, double q, SM_GeomYZ_Point& point) const;
  double __innerProd(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) const;
  // contains for a point already known to lie on the segment's line.
  bool __contains_trustedAligned(const SM_GeomYZ_Point& p) const;
  bool __containsFrom(const SM_GeomYZ_Point& p, bool checkAlignment) const;
};
