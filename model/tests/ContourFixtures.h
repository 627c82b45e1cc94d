#pragma once
// Closed contours of registered line and arc segments for the polygon tests,
// and a reference for their measures from a fine polyline along them.

#include "GeomTestSupport.h"
#include "SM_GeomYZ_Polygon.h"

#include <cmath>
#include <vector>

// A contour under construction: each call adds a segment from the current end
// point (shared, as in the model) to a new one.
class ContourBuilder
{
public:
  ContourBuilder(double y, double z) : myStart(SM::createObj(SM_GeomYZ_Point(y, z))), myEnd(myStart) {}
  ContourBuilder& lineTo(double y, double z) { return add(y, z, 0.0, false); }
  ContourBuilder& arcTo(double y, double z, double r, bool centerOnLeft) { return add(y, z, r, centerOnLeft); }
  // Closes back to the first point with a line (or an arc when r > 0).
  SM_GeomYZ_SegmentList close(double r = 0.0, bool centerOnLeft = true)
  {
    push(myStart, r, centerOnLeft);
    return mySegments;
  }

private:
  ContourBuilder& add(double y, double z, double r, bool centerOnLeft)
  {
    push(SM::createObj(SM_GeomYZ_Point(y, z)), r, centerOnLeft);
    return *this;
  }
  void push(SM_GeomYZ_Point* to, double r, bool centerOnLeft)
  {
    if (r > 0.0)
      mySegments.push_back(SM::createObj(SM_GeomYZ_ArcSegment(myEnd, to, r, centerOnLeft)));
    else
      mySegments.push_back(SM::createObj(SM_GeomYZ_LineSegment(myEnd, to)));
    myEnd = to;
  }

  SM_GeomYZ_Point* myStart;
  SM_GeomYZ_Point* myEnd;
  SM_GeomYZ_SegmentList mySegments;
};

// The contour as a polyline, arcs sampled finely.
inline std::vector<SM_GeomYZ_Point> polyline(const SM_GeomYZ_SegmentList& contour, int perArc = 4000)
{
  std::vector<SM_GeomYZ_Point> points;
  for (const SM_GeomYZ_Segment* s : contour) {
    const bool isArc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(s) != nullptr;
    const int n = isArc ? perArc : 1;
    for (int i = 0; i < n; ++i) {
      const SM_GeomYZ_Point p = s->pointAtS(double(i) / n);
      points.emplace_back(p.Y(), p.Z());
    }
  }
  return points;
}

struct Reference
{
  double area = 0.0;
  double cy = 0.0, cz = 0.0;
};

inline Reference shoelace(const std::vector<SM_GeomYZ_Point>& v)
{
  Reference r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const SM_GeomYZ_Point& a = v[i];
    const SM_GeomYZ_Point& b = v[(i + 1) % v.size()];
    const double c = a.Y() * b.Z() - b.Y() * a.Z();
    r.area += c / 2.0;
    r.cy += (a.Y() + b.Y()) * c / 6.0;
    r.cz += (a.Z() + b.Z()) * c / 6.0;
  }
  r.cy /= r.area;
  r.cz /= r.area;
  return r;
}

// Even-odd test against the polyline, with its distance to the boundary.
inline bool insidePolyline(const std::vector<SM_GeomYZ_Point>& v, double y, double z, double& distance)
{
  bool inside = false;
  distance = 1e300;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const SM_GeomYZ_Point& a = v[i];
    const SM_GeomYZ_Point& b = v[(i + 1) % v.size()];
    if ((a.Z() > z) != (b.Z() > z) && y < (b.Y() - a.Y()) * (z - a.Z()) / (b.Z() - a.Z()) + a.Y())
      inside = !inside;
    const double dy = b.Y() - a.Y(), dz = b.Z() - a.Z();
    const double len2 = dy * dy + dz * dz;
    double t = len2 > 0 ? ((y - a.Y()) * dy + (z - a.Z()) * dz) / len2 : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    distance = std::fmin(distance, std::hypot(a.Y() + t * dy - y, a.Z() + t * dz - z));
  }
  return inside;
}

// A hold-like box with rounded bilges at both bottom corners, counter-clockwise.
// The square of unit side with a corner at the origin.
inline SM_GeomYZ_SegmentList unitSquare() { return ContourBuilder(0, 0).lineTo(1, 0).lineTo(1, 1).lineTo(0, 1).close(); }

inline SM_GeomYZ_SegmentList bilgeBox()
{
  return ContourBuilder(1, 0).lineTo(5, 0).arcTo(6, 1, 1, true).lineTo(6, 4).lineTo(0, 4).lineTo(0, 1).close(1, true);
}

// The same region run clockwise.
inline SM_GeomYZ_SegmentList bilgeBoxClockwise()
{
  return ContourBuilder(1, 0).arcTo(0, 1, 1, false).lineTo(0, 4).lineTo(6, 4).lineTo(6, 1).arcTo(5, 0, 1, false).close();
}

// A square whose top is an arc bulging into it.
inline SM_GeomYZ_SegmentList notchedSquare()
{
  return ContourBuilder(0, 0).lineTo(4, 0).lineTo(4, 4).arcTo(0, 4, 2.5, false).close();
}

// The half disc of radius 1 above the Y axis.
inline SM_GeomYZ_SegmentList halfDisc() { return ContourBuilder(-1, 0).lineTo(1, 0).close(1, true); }

// A disc of radius 2 about (2, 0) made of two half-turn arcs, clockwise: the
// contour starts with an arc.
inline SM_GeomYZ_SegmentList clockwiseDisc() { return ContourBuilder(0, 0).arcTo(4, 0, 2, false).close(2, false); }
