#pragma once
// A circular piece of contour from P1 to P2 with a given radius and its centre
// on a given side of the chord. Always the shorter arc of its circle: it
// sweeps at most half a turn.

#include "SM_GeomYZ_Segment.h"

#include <utility>

class SM_GeomYZ_LineSegment;

class SM_GeomYZ_ArcSegment : public SM_GeomYZ_Segment
{
public:
  static constexpr const char* ClassName = "SM_GeomYZ_ArcSegment";
  using PointPair = std::pair<SM_GeomYZ_Point, SM_GeomYZ_Point>;

  // centerOnLeft: the centre lies left of the chord direction P1→P2, so the
  // arc runs counter-clockwise.
  SM_GeomYZ_ArcSegment(SM_GeomYZ_Point* p1, SM_GeomYZ_Point* p2, double radius, bool centerOnLeft);
  // Hand-written for its check: the source's ends may have moved since it
  // was made, and a copy of an arc they no longer determine is refused.
  SM_GeomYZ_ArcSegment(const SM_GeomYZ_ArcSegment& other);
  // Copies without the check.
  SM_GeomYZ_ArcSegment& operator=(const SM_GeomYZ_ArcSegment& other) = default;

  double getRadius() const { return myRadius; }
  bool isCenterOnLeft() const { return myCenterOnLeft; }
  // A negative radius is not stored; both setters check the arc afterwards
  // and forget the cached length.
  void setRadius(double radius);
  void setCenterOnLeft(bool centerOnLeft);

  bool operator==(const SM_GeomYZ_ArcSegment& o) const;
  bool isCoincident(const SM_GeomYZ_ArcSegment& o) const;

  SM_GeomYZ_Point getCenterPoint() const;
  // Polar angle of P1 from the centre, in [0, 2·Pi).
  double getStartAngle() const;
  // Swept angle: positive counter-clockwise, at most Pi in magnitude.
  double getLengthAngle() const;

  double length() const override;
  SM_GeomYZ_Point pointAtY(double y) const override;
  SM_GeomYZ_Point pointAtZ(double z) const override;
  SM_GeomYZ_Point pointAtS(double s) const override;
  double sAtPoint(const SM_GeomYZ_Point& p) const override;
  std::optional<double> findSAtPoint(const SM_GeomYZ_Point& p, std::string* why = nullptr) const override;
  double angleAtS(double s) const override;
  // Polar angle from the centre of the point at s, in [0, 2·Pi).
  double centralAngleAtS(double s) const;
  SM_GeomYZ_SegmentList clipBy(clipType type, double value) const override;
  bool contains(const SM_GeomYZ_Point& p) const override;
  double zMax() const override;
  double zMin() const override;
  double yMax() const override;
  double yMin() const override;
  SM_GeomYZ_ArcSegment* mirrorByY(double y0) const override;
  SM_GeomYZ_ArcSegment* swapEnds() const override;

  // The arc's points on the line Y = y (Z = z): count 2 with the first along
  // the arc first, or count 1 with (0, 0) second.
  PointPair pointsAtY(double y, int& count) const;
  PointPair pointsAtZ(double z, int& count) const;

  // The points common to the arc and a straight segment, as pointsAtY.
  PointPair intersection(const SM_GeomYZ_LineSegment& segment, int& count) const;
  bool intersects(const SM_GeomYZ_LineSegment& segment, int& count) const;

private:
  friend class SM_GeomYZ_Polygon;

  // Centre, start angle and swept angle, computed once per query.
  struct Frame
  {
    SM_GeomYZ_Point center;
    double start;
    double sweep;
  };

  void __checkIndeterminate() const;
  SM_GeomYZ_Point __calcCenterPos(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft) const;
  double __calcStartAngle(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft) const;
  double __calcLengthAngle(double y1, double z1, double y2, double z2, double radius, bool centerOnLeft) const;

  Frame frame() const;
  SM_GeomYZ_Point __pointAtS(const Frame& f, double s) const;
  double __angleAtS(const Frame& f, double s) const;
  double __centralAngleAtS(const Frame& f, double s) const;
  bool __missesCircle(const Frame& f, bool alongZ, double q) const;
  bool containsIn(const Frame& f, const SM_GeomYZ_Point& p) const;
  double sAtPointIn(const Frame& f, const SM_GeomYZ_Point& p) const;
  std::optional<double> findSAtPointIn(const Frame& f, const SM_GeomYZ_Point& p, std::string* why) const;
  // The arc's points on the line Y = q (Z = q when alongZ), without
  // throwing: the queries that sweep whole contours meet many arcs that the
  // line misses. count is written only when points are found.
  Reach __pointsAt(bool alongZ, double q, int& count, PointPair& points) const;

  double myRadius;
  bool myCenterOnLeft;
};
