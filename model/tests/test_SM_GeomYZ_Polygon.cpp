// Polygons: sorting a bag of segments into a contour, length, area,
// centroid and the two containment tests.

#include "ContourFixtures.h"

#include <cmath>
#include <functional>

namespace
{
using P = SM_GeomYZ_Point;
using Poly = SM_GeomYZ_Polygon;

// Builds contours from segment lists and checks the measures, the sorting and the containment
// tests made on them. A polygon refers to the caller's list instead of copying it, so the lists
// here are named variables declared before the polygons. sort() works on the list in place and may
// register turned copies, while the measures and containment tests leave the global sets as they
// were. Contours with arcs are compared with a fine polyline as an independent reference, besides
// a few closed formulas.
class PolygonTest : public GeomTest
{
};


TEST_F(PolygonTest, SquareMeasuresBothWays)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  // The polygon holds the very list it was given, so the list has to outlive it.
  EXPECT_EQ(&poly.segmentList(), &square);
  EXPECT_DOUBLE_EQ(poly.length(), 4.0);
  EXPECT_DOUBLE_EQ(poly.perimeter(), 4.0);
  EXPECT_DOUBLE_EQ(poly.area(), 1.0);
  EXPECT_POINT(poly.centroid(), 0.5, 0.5, 1e-15);

  // The same square, walked clockwise. The area is signed, positive for counter-clockwise
  // contours, so it becomes -1.
  const SM_GeomYZ_SegmentList back = ContourBuilder(0, 0).lineTo(0, 1).lineTo(1, 1).lineTo(1, 0).close();
  const Poly reversed(back);
  EXPECT_DOUBLE_EQ(reversed.area(), -1.0);
  EXPECT_DOUBLE_EQ(reversed.area_unsigned(), 1.0);
  // The sign cancels in the centroid, as both the moment and the area change it.
  EXPECT_POINT(reversed.centroid(), 0.5, 0.5, 1e-15);
}

TEST_F(PolygonTest, HalfDiscAreaAndCentroid)
{
  const SM_GeomYZ_SegmentList disc = halfDisc();
  const Poly poly(disc);
  EXPECT_NEAR(poly.area(), M_PI / 2, 1e-9);
  // The radius is 1, so the centroid is 4 / (3 pi) = 0.424 above the diameter. The length is the
  // diameter 2 plus the half circle pi.
  EXPECT_POINT(poly.centroid(), 0, 4 / (3 * M_PI), 1e-9);
  EXPECT_NEAR(poly.length(), 2 + M_PI, 1e-9);
}

TEST_F(PolygonTest, ContoursWithArcsAgreeWithAFinePolyline)
{
  // The shapes include contours walked clockwise, so a wrong sign on an arc's share of the area
  // shows up.
  const std::function<SM_GeomYZ_SegmentList()> shapes[] = {bilgeBox, bilgeBoxClockwise, notchedSquare, halfDisc, clockwiseDisc};
  for (const auto& shape : shapes) {
    const SM_GeomYZ_SegmentList contour = shape();
    const Poly poly(contour);
    const Reference ref = shoelace(polyline(contour));
    // The bound is relative to the area and leaves room for the polyline, whose chords cut
    // slightly inside or outside the arcs.
    EXPECT_NEAR(poly.area(), ref.area, 1e-5 * std::fabs(ref.area));
    const P c = poly.centroid();
    EXPECT_NEAR(c.Y(), ref.cy, 1e-5);
    EXPECT_NEAR(c.Z(), ref.cz, 1e-5);
  }
  const SM_GeomYZ_SegmentList box = bilgeBox();
  // Two corners of a box of area 24 are rounded with radius 1. Each rounding takes away 1 - pi / 4
  // = 0.215, leaving about 23.57.
  EXPECT_NEAR(Poly(box).area(), 24 - 2 * (1 - M_PI / 4), 1e-9);
  const SM_GeomYZ_SegmentList disc = clockwiseDisc();
  EXPECT_NEAR(Poly(disc).area(), -4 * M_PI, 1e-9);
}

TEST_F(PolygonTest, CentroidOfNothingIsRefused)
{
  const SM_GeomYZ_SegmentList empty;
  const Poly none(empty);
  // An empty list has area and length 0, but the centroid divides by the area and has to refuse.
  EXPECT_EQ(none.area(), 0.0);
  EXPECT_EQ(none.length(), 0.0);
  EXPECT_TEXT(none.centroid(), "Empty segment list found in SM_GeomYZ_Polygon::centroid");

  // There and back along one line: no surface, so no centroid.
  const SM_GeomYZ_SegmentList flat = ContourBuilder(0, 0).lineTo(2, 0).close();
  EXPECT_EQ(Poly(flat).area(), 0.0);
  EXPECT_TEXT(Poly(flat).centroid(), "Zero area found in SM_GeomYZ_Polygon::centroid");
  const SM_GeomYZ_SegmentList collinear = ContourBuilder(0, 0).lineTo(1, 1).lineTo(3, 3).close();
  EXPECT_TEXT(Poly(collinear).centroid(), "Zero area found in SM_GeomYZ_Polygon::centroid");
}

TEST_F(PolygonTest, SortOrdersAndTurnsSegmentsIntoAContour)
{
  SM_GeomYZ_Point *a = pt(0, 0), *b = pt(1, 0), *c = pt(1, 1), *d = pt(0, 1);
  // rightDown runs from c to b, against the contour a, b, c, d, while the other three already run
  // with it. The points are shared, so the order can be checked by address.
  SM_GeomYZ_LineSegment *top = line(c, d), *bottom = line(a, b), *rightDown = line(c, b), *left = line(d, a);
  SM_GeomYZ_SegmentList list{top, bottom, rightDown, left};
  Poly::sort(list, P(0, 0));
  // The iterator below is dereferenced four times, so a wrong size must stop the test here.
  ASSERT_EQ(list.size(), 4u);
  auto it = list.begin();
  EXPECT_EQ(*it++, bottom);
  SM_GeomYZ_Segment* turned = *it++;
  EXPECT_EQ(*it++, top);
  EXPECT_EQ(*it++, left);
  // The wrong-way segment is replaced by a registered copy with swapped ends. It isn't changed
  // itself, since others may still use it.
  EXPECT_NE(turned, rightDown);
  EXPECT_NE(turned->Id(), 0u);
  EXPECT_EQ(turned->p1(), b);
  EXPECT_EQ(turned->p2(), c);
  EXPECT_EQ(SM::LineSegmentSet().size(), 5u); // the original stays registered
  EXPECT_DOUBLE_EQ(Poly(list).area(), 1.0);
}

TEST_F(PolygonTest, SortDropsShortDanglingAndDoubledSegments)
{
  SM_GeomYZ_Point *a = pt(0, 0), *b = pt(1, 0), *b2 = pt(1.00005, 0), *c = pt(1, 1), *d = pt(0, 1), *e = pt(3, 3);
  SM_GeomYZ_LineSegment* shortOne = line(b, b2);
  SM_GeomYZ_LineSegment* dangling = line(b, e);
  SM_GeomYZ_LineSegment* back = line(c, b);
  // Eight segments go in: the four sides, one of only 0.00005, one leading off to (3, 3), one
  // running back from c to b, and a second copy of b to c. One of the equal copies has to stay, so
  // only the other three are ruled out by address.
  SM_GeomYZ_SegmentList list{line(a, b), shortOne, dangling, line(b, c), back, line(b, c), line(c, d), line(d, a)};
  Poly::sort(list, P(0, 0));
  EXPECT_EQ(list.size(), 4u);
  for (const SM_GeomYZ_Segment* s : list) {
    EXPECT_NE(s, shortOne);
    EXPECT_NE(s, dangling);
    EXPECT_NE(s, back);
  }
  EXPECT_DOUBLE_EQ(Poly(list).area(), 1.0);
  // Each segment ends where the next one starts, and the last at the start.
  for (auto it = list.begin(); it != list.end(); ++it) {
    // After the last segment the next one is the first, which tests that the contour closes.
    const SM_GeomYZ_Segment* next = std::next(it) == list.end() ? list.front() : *std::next(it);
    EXPECT_TRUE((*it)->P2().isCoincident(next->P1()));
  }
}

TEST_F(PolygonTest, SortFailures)
{
  SM_GeomYZ_SegmentList empty;
  // With nothing to sort the start point isn't looked at, so any point will do.
  EXPECT_NO_THROW(Poly::sort(empty, P(0, 0)));
  EXPECT_TRUE(empty.empty());

  SM_GeomYZ_SegmentList square = unitSquare();
  // None of the square's corners is at (5, 5). The refusal leaves all four segments in the list.
  EXPECT_TEXT(Poly::sort(square, P(5, 5)), "Invalid start point found in SM_GeomYZ_Polygon::sort");
  EXPECT_EQ(square.size(), 4u);

  // An arc and the straight line back between the same two points: the line
  // runs back over the arc and both are dropped.
  SM_GeomYZ_Point *a = pt(1, 0), *b = pt(-1, 0);
  SM_GeomYZ_SegmentList bulge{arc(a, b, 1, true), line(b, a)};
  // After both are dropped nothing is left that could begin at (1, 0), hence the message about the
  // start point although the point itself was a valid end.
  EXPECT_TEXT(Poly::sort(bulge, P(1, 0)), "Invalid start point found in SM_GeomYZ_Polygon::sort");
}

TEST_F(PolygonTest, SortedBilgeBoxFromAShuffledBag)
{
  SM_GeomYZ_SegmentList box = bilgeBox();
  SM_GeomYZ_SegmentList bag;
  for (SM_GeomYZ_Segment* s : box)
    bag.push_front(s); // reversed order, each segment still in its own direction
  // front() is the last segment of the box. Its turned copy goes to the back and the original is
  // removed, so the bag still has one segment per side but one of them runs the wrong way.
  bag.push_back(bag.front()->swapEnds());
  bag.pop_front();
  Poly::sort(bag, P(1, 0));
  ASSERT_EQ(bag.size(), box.size());
  EXPECT_NEAR(Poly(bag).area(), Poly(box).area(), 1e-12);
}

TEST_F(PolygonTest, ContainsOnBoundary)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  EXPECT_TRUE(poly.containsOnBoundary(P(1, 0.5)));
  // The boundary has the usual tolerance: 0.00005 outside still counts, while an interior point
  // does not.
  EXPECT_TRUE(poly.containsOnBoundary(P(1.00005, 0.5)));
  EXPECT_FALSE(poly.containsOnBoundary(P(0.5, 0.5)));
  const SM_GeomYZ_SegmentList box = bilgeBox();
  // The point is at distance 1 from (1, 1), halfway along the rounded corner: 1 - sqrt(0.5) =
  // 0.293 in both coordinates.
  EXPECT_TRUE(Poly(box).containsOnBoundary(P(1 - std::sqrt(0.5), 1 - std::sqrt(0.5))));
  const SM_GeomYZ_SegmentList empty;
  EXPECT_FALSE(Poly(empty).containsOnBoundary(P(0, 0)));
}

TEST_F(PolygonTest, ContainsStrictlySimpleCases)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  EXPECT_TRUE(poly.containsStrictly(P(0.5, 0.5)));
  EXPECT_FALSE(poly.containsStrictly(P(1.5, 0.5)));
  // The vertical through Y = 0.5 crosses the square above this point only, and above the next one
  // not at all. Both are outside, so crossings on one side have to be weighed properly.
  EXPECT_FALSE(poly.containsStrictly(P(0.5, -0.5)));
  EXPECT_FALSE(poly.containsStrictly(P(0.5, 1.5)));

  // The apex is at Y = 0.5, so the vertical through both probes runs exactly through a corner
  // shared by two sides. Counting that corner wrongly would flip one of the answers.
  const SM_GeomYZ_SegmentList triangle = ContourBuilder(0, 0).lineTo(1, 0).lineTo(0.5, 1).close();
  EXPECT_FALSE(Poly(triangle).containsStrictly(P(0.5, 5)));
  EXPECT_TRUE(Poly(triangle).containsStrictly(P(0.5, 0.5)));

  const SM_GeomYZ_SegmentList empty;
  EXPECT_FALSE(Poly(empty).containsStrictly(P(0, 0)));
}

TEST_F(PolygonTest, ContainsStrictlyAnswersWhereTheVerticalMissesAnArc)
{
  const SM_GeomYZ_SegmentList disc = halfDisc();
  const Poly poly(disc);
  EXPECT_TRUE(poly.containsStrictly(P(0, 0.5)));
  // The vertical line Y = 2 misses the arc's circle altogether.
  EXPECT_FALSE(poly.containsStrictly(P(2, 0.5)));
  // Y = -3 is clear of the circle on the other side. pointAtY() would throw for such a Y, but the
  // containment test must simply answer false.
  EXPECT_FALSE(poly.containsStrictly(P(-3, 0.2)));
  // Y = 0.5 meets the circle below the arc only, on the lower half circle.
  const SM_GeomYZ_SegmentList box = bilgeBox();
  const Poly hold(box);
  EXPECT_TRUE(hold.containsStrictly(P(5.8, 3)));  // above the right bilge
  EXPECT_TRUE(hold.containsStrictly(P(0.5, 2)));  // above the left bilge
  EXPECT_FALSE(hold.containsStrictly(P(5.9, 0.05))); // outside, in the bilge corner
  EXPECT_FALSE(hold.containsStrictly(P(7, 2)));
}

TEST_F(PolygonTest, ContainsStrictlyAgreesWithAFinePolylineEverywhere)
{
  const std::function<SM_GeomYZ_SegmentList()> shapes[] = {bilgeBox, bilgeBoxClockwise, notchedSquare, halfDisc, clockwiseDisc};
  int compared = 0;
  for (const auto& shape : shapes) {
    const SM_GeomYZ_SegmentList contour = shape();
    const Poly poly(contour);
    // 720 makes the polyline finer than in the area test, because here it decides on points close
    // to the arcs.
    const std::vector<P> ref = polyline(contour, 720);
    for (double y = -2.55; y < 7.5; y += 0.173) {
      for (double z = -2.55; z < 5.5; z += 0.161) {
        double distance = 0.0;
        const bool inside = insidePolyline(ref, y, z, distance);
        // insidePolyline() also gives the distance to the polyline. Within 1e-3 of it the chords
        // and the true arc may disagree, so such probes are skipped.
        if (distance < 1e-3)
          continue;
        EXPECT_EQ(poly.containsStrictly(P(y, z)), inside) << y << " " << z;
        ++compared;
      }
    }
  }
  // Guards against a test that skips nearly everything. The grid has 59 values of Y and about 50
  // of Z, some 14750 probes over the five shapes.
  EXPECT_GT(compared, 5000);
}

TEST_F(PolygonTest, MeasuresRegisterNothing)
{
  const SM_GeomYZ_SegmentList box = bilgeBox();
  // Taken after the box is built, since building it registers points of its own.
  const std::size_t points = SM::PointSet().size();
  const Poly poly(box);
  poly.area();
  poly.centroid();
  // One point inside and one to the right of the box, so both outcomes are covered. The results
  // are ignored; only the sizes of the sets matter.
  poly.containsStrictly(P(3, 2));
  poly.containsStrictly(P(9, 2));
  EXPECT_EQ(SM::PointSet().size(), points);
  EXPECT_EQ(SM::LineSegmentSet().size(), 4u);
  EXPECT_EQ(SM::ArcSegmentSet().size(), 2u);
}
} // namespace
