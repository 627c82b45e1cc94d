#pragma once
// A closed contour of line and arc segments, as a view over a list of segment
// pointers that its user keeps (a compartment's boundary, a region of the
// section). The polygon neither owns nor copies that list; it owns only the
// pieces of its last clip (registered segments and points it destroys).
//
// A contour runs in order: each segment's P2 coincides with the next one's
// P1, and the last one's P2 with the first one's P1; sort puts a bag of
// segments into that form. Counter-clockwise contours have positive area.

#include "SM_GeomYZ_Object.h"
#include "SM_GeomYZ_Point.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_MemberCopy.h"

#include <cstdint>
#include <utility>
#include <vector>

class SM_GeomYZ_Polygon : public SM_GeomYZ_Object
{
public:
  using PointPair = std::pair<SM_GeomYZ_Point, SM_GeomYZ_Point>;

  // The list and its segments must outlive the polygon.
  explicit SM_GeomYZ_Polygon(const SM_GeomYZ_SegmentList& segments) : mySegments(segments) {}
  SM_GeomYZ_Polygon(SM_GeomYZ_SegmentList&&) = delete; // would bind to a temporary
  // Binds to the same list, with a clipped contour of its own.
  SM_GeomYZ_Polygon(const SM_GeomYZ_Polygon& other) = default;
  // Destroys the segments of its clipped contour.
  ~SM_GeomYZ_Polygon() override;

  const SM_GeomYZ_SegmentList& segmentList() const { return mySegments; }

  // Orders and connects the list in place into a closed contour starting at
  // start. Segments running against the contour are replaced by registered
  // reversed copies (swapEnds); the originals stay registered.
  static void sort(SM_GeomYZ_SegmentList& list, const SM_GeomYZ_Point& start);

  double length() const;
  double perimeter() const { return length(); }
  double area() const;
  double area_unsigned() const;
  SM_GeomYZ_Point centroid() const;
  bool containsOnBoundary(const SM_GeomYZ_Point& p) const;
  // Crossing parity of the contour with the vertical ray down from p.
  bool containsStrictly(const SM_GeomYZ_Point& p) const;

  // The contour clipped to a half-plane. The reference stays valid until the
  // next clip or area query of this polygon, or its destruction.
  const SM_GeomYZ_SegmentList& contourAboveZ(double z) { return __clippedContourBy(aboveZ, z); }
  const SM_GeomYZ_SegmentList& contourBelowZ(double z) { return __clippedContourBy(belowZ, z); }
  const SM_GeomYZ_SegmentList& contourOnLeftOfY(double y) { return __clippedContourBy(onLeftOfY, y); }
  const SM_GeomYZ_SegmentList& contourOnRightOfY(double y) { return __clippedContourBy(onRightOfY, y); }

  // Signed areas of the clipped contours; everything the query registers is
  // destroyed before it returns.
  double areaAboveZ(double z) { return __clippedArea(aboveZ, z); }
  double areaBelowZ(double z) { return __clippedArea(belowZ, z); }
  double areaOnLeftOfY(double y) { return __clippedArea(onLeftOfY, y); }
  double areaOnRightOfY(double y) { return __clippedArea(onRightOfY, y); }
  double areaAboveZ_unsigned(double z);
  double areaBelowZ_unsigned(double z);
  double areaOnLeftOfY_unsigned(double y);
  double areaOnRightOfY_unsigned(double y);

  // Points where the line Y = y (Z = z) meets the contour, segment by segment;
  // a segment that the line misses adds nothing.
  std::vector<SM_GeomYZ_Point> pointsAtY(double y) const { return __intersectionsAtQuote(atY, y); }
  std::vector<SM_GeomYZ_Point> pointsAtZ(double z) const { return __intersectionsAtQuote(atZ, z); }
  // Overall span of the contour on that line, gaps included; 0 if missed.
  double heightAtY(double y) const { return __clearanceAtQuote(atY, y); }
  double widthAtZ(double z) const { return __clearanceAtQuote(atZ, z); }
  // The height at which the contour, followed down from z, stops widening.
  double zNarrowing(double z) const;

  // Extreme contour points in the frame turned by angle about origin.
  SM_GeomYZ_Point pointAtZMin(double angle, const SM_GeomYZ_Point& origin) const { return __extreme(angle, origin, extremeZMin); }
  SM_GeomYZ_Point pointAtZMax(double angle, const SM_GeomYZ_Point& origin) const { return __extreme(angle, origin, extremeZMax); }
  SM_GeomYZ_Point pointAtYMin(double angle, const SM_GeomYZ_Point& origin) const { return __extreme(angle, origin, extremeYMin); }
  SM_GeomYZ_Point pointAtYMax(double angle, const SM_GeomYZ_Point& origin) const { return __extreme(angle, origin, extremeYMax); }

  // Segment end points nearest the centre line (central) or farthest from
  // it (lateral), on either side; the lowest or highest of them.
  SM_GeomYZ_Point lowestCentralPoint() const { return __corner(true, true); }
  SM_GeomYZ_Point highestCentralPoint() const { return __corner(true, false); }
  SM_GeomYZ_Point lowestLateralPoint() const { return __corner(false, true); }
  SM_GeomYZ_Point highestLateralPoint() const { return __corner(false, false); }

  // Grow the caller's start list (seed first) with the linked, nearly
  // horizontal (vertical) straight segments of the contour; return its
  // (leftmost, rightmost) or (lowest, highest) end points.
  PointPair horizLimitsLR(SM_GeomYZ_SegmentList& start, double angleTolerance) const;
  PointPair vertLimitsLH(SM_GeomYZ_SegmentList& start, double angleTolerance) const;

private:
  enum __clip_type : std::int32_t
  {
    aboveZ = 0,
    belowZ = 1,
    onLeftOfY = 2,
    onRightOfY = 3
  };
  enum __direction : std::int32_t
  {
    atY = 0,
    atZ = 1
  };
  enum _extreme_type : std::int32_t
  {
    extremeZMin = 0,
    extremeZMax = 1,
    extremeYMin = 2,
    extremeYMax = 3
  };

  SM_GeomYZ_Polygon& operator=(const SM_GeomYZ_Polygon&) = delete;

  // One segment's share of the area and of the first moments, from the
  // triangle it makes with the origin o and, for an arc, the circular
  // segment between chord and arc.
  struct Share
  {
    double area;
    SM_GeomYZ_Point moment;
  };
  static Share __shareOf(const SM_GeomYZ_Point& o, const SM_GeomYZ_Segment& segment, bool withMoment);

  // sort, recording every reversed copy it registers in `made`.
  static void __sort(SM_GeomYZ_SegmentList& list, const SM_GeomYZ_Point& start, std::vector<SM_GeomYZ_Segment*>* made);
  static double __areaFromSegmList(SM_GeomYZ_SegmentList& list, std::vector<SM_GeomYZ_Segment*>* made = nullptr);
  static void __clearSegmList(SM_GeomYZ_SegmentList& list);

  const SM_GeomYZ_SegmentList& __clippedContourBy(__clip_type type, double value);
  double __clippedArea(__clip_type type, double value);
  template <class Visit>
  void __crossingsAtQuote(__direction direction, double quote, Visit visit) const;
  std::vector<SM_GeomYZ_Point> __intersectionsAtQuote(__direction direction, double quote) const;
  double __clearanceAtQuote(__direction direction, double quote) const;
  SM_GeomYZ_Point __extreme(double angle, const SM_GeomYZ_Point& origin, _extreme_type type) const;
  SM_GeomYZ_Point __corner(bool central, bool lowest) const;
  PointPair __limits(SM_GeomYZ_SegmentList& start, double angleTolerance, bool horizontal) const;

  const SM_GeomYZ_SegmentList& mySegments;
  // Registered segments the polygon made and destroys; never shared with a
  // copy.
  SM_NotCopied<SM_GeomYZ_SegmentList> myClipped;
};
