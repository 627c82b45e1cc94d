#pragma once
// The hit bands of outline items, in model coordinates: a thin ring around a
// piece of a straight segment or of an arc. An outline item joins the bands
// of its segments into one polygon, so that clicking near any of its pieces
// hits it. The band builders leave nothing behind in the model's registry:
// the normal lines they ask the model for are destroyed again.
//
// Also the one rule by which panels, walls, plate panels, spans and zones turn
// one model segment into what their segment descriptor needs.

#include "SM_GeomYZ_Point.h"

#include <vector>

class SM_GeomYZ_ArcSegment;
class SM_GeomYZ_Segment;

namespace SkObj_Bands {
// The band of a straight segment between the fractions s0 and s1 (snapped
// onto 0 or 1 within SM_GeomYZ::Confusion_Epsilon), (segment length x w)
// wide: 4 points, the first two along one side from s0 to s1, the other two
// back along the other side; none for an empty or reversed piece, fractions
// outside [0, 1] or a segment whose ends coincide.
std::vector<SM_GeomYZ_Point> boundingArea(const SM_GeomYZ_Segment& segment, double s0, double s1, double w);

// The band of an arc between the fractions s0 and s1: its inner edge from s0
// to s1 on the circle of radius R (1 - w / 2), then its outer edge back on
// radius R (1 + w / 2), each in n pieces of at most Pi / 8 (at least 3): 2n + 2
// points, or none for an empty or reversed piece or fractions outside [0, 1].
// w is held to at most 1.
std::vector<SM_GeomYZ_Point> arcBoundingArea(const SM_GeomYZ_ArcSegment& arc, double s0, double s1, double w);

// Width factor of a band 20 pixels wide on a segment `length` metres long.
double widthFactor(double scale, double length);

// How wide the bands of an item's whole segments are: 20 pixels over the
// segment's length but never less than the floor (straight, arc), or over
// the floor alone whatever the length.
struct BandRule
{
  double straightFloor;
  double arcFloor;
  bool lengthFree;
};
// Panels, walls, plate panels and primary supporting members.
constexpr BandRule OutlineRule{0.9, 1.999, false};
// Ultimate-strength zones: a straight band is 20 pixels for 0.09 m and grows
// with the segment.
constexpr BandRule ZoneRule{0.09, 1.999, true};

// One whole model segment as a polyline's descriptor takes it.
struct SegmentShape
{
  enum Kind {
    Other,  // neither straight nor an arc
    NoBand, // its band is empty
    Line,
    Arc
  };
  Kind kind = Other;
  // Line: its ends.
  double y1 = 0.0, z1 = 0.0, y2 = 0.0, z2 = 0.0;
  // Arc: its centre, the width and height of its circle's box (twice the
  // radius), its start and sweep angles in degrees.
  double centreY = 0.0, centreZ = 0.0, width = 0.0, height = 0.0, start = 0.0, sweep = 0.0;
  std::vector<SM_GeomYZ_Point> band;
};
SegmentShape describe(const SM_GeomYZ_Segment& segment, const BandRule& rule, double scale);
} // namespace SkObj_Bands
