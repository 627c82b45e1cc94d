// Polygon clipping, clipped areas and the extent queries: lines across the
// contour, narrowing, extremes, corners and chains of straight segments.

#include "ContourFixtures.h"

#include <cmath>
#include <functional>

namespace
{
using P = SM_GeomYZ_Point;
using Poly = SM_GeomYZ_Polygon;

// Builds polygons over small known contours and checks what they report when clipped or crossed by
// level and upright lines. A polygon refers to the caller's segment list, and a contour clip
// registers new points and segments that stay in the global sets until the next clip or the
// polygon's end. The tests therefore take registeredCount() once the contour exists, run the
// queries and compare again. expectNoOrphans() adds what a bare count can't show: a segment left
// behind after one of its points has gone.
class PolygonExtentsTest : public GeomTest
{
protected:
  // Every registered segment still has registered end points.
  static void expectNoOrphans()
  {
    // The set holds non-const pointers, hence the cast. The pointer is only compared, never
    // followed, so this also works when the point has been destroyed.
    auto registered = [](const SM_GeomYZ_Point* p) { return SM::PointSet().count(const_cast<SM_GeomYZ_Point*>(p)) == 1; };
    for (const SM_GeomYZ_LineSegment* s : SM::LineSegmentSet())
      EXPECT_TRUE(registered(s->p1()) && registered(s->p2())) << "line segment " << s->Id();
    for (const SM_GeomYZ_ArcSegment* s : SM::ArcSegmentSet())
      EXPECT_TRUE(registered(s->p1()) && registered(s->p2())) << "arc segment " << s->Id();
  }
  static std::size_t registeredCount() { return SM::PointSet().size() + SM::LineSegmentSet().size() + SM::ArcSegmentSet().size(); }
};


TEST_F(PolygonExtentsTest, ContourAboveHalfHeightOfTheSquare)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const std::size_t before = registeredCount();
  {
    Poly poly(square);
    // The result refers to a list the polygon keeps, so it must be read before the next clip on
    // the same polygon.
    const SM_GeomYZ_SegmentList& clipped = poly.contourAboveZ(0.5);
    ASSERT_EQ(clipped.size(), 4u);
    // Rows are Y1, Z1, Y2, Z2. The pieces follow the contour from the cut on the right side, (1,
    // 0.5), over the top and down to (0, 0.5); the last one is the chord that closes the region
    // along the cut.
    const double want[4][4] = {{1, 0.5, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0.5}, {0, 0.5, 1, 0.5}};
    auto it = clipped.begin();
    for (const auto& w : want) {
      const SM_GeomYZ_Segment* s = *it++;
      EXPECT_NE(s->Id(), 0u);
      EXPECT_POINT(s->P1(), w[0], w[1], 1e-15);
      EXPECT_POINT(s->P2(), w[2], w[3], 1e-15);
      // Pieces start at points of their own, even at the corner (1, 1) where the coordinates
      // match, so destroying them leaves the caller's contour whole.
      for (const SM_GeomYZ_Segment* own : square)
        EXPECT_TRUE(s->p1() != own->p1() && s->p1() != own->p2());
    }
    EXPECT_GT(registeredCount(), before);
    EXPECT_DOUBLE_EQ(Poly(clipped).area(), 0.5);
    // The next clip replaces the previous one.
    EXPECT_EQ(poly.contourBelowZ(0.25).size(), 4u);
    EXPECT_EQ(poly.contourOnLeftOfY(0.5).size(), 4u);
    EXPECT_EQ(poly.contourOnRightOfY(2).size(), 0u);
  }
  EXPECT_EQ(registeredCount(), before); // the destructor destroyed the pieces
}

TEST_F(PolygonExtentsTest, ACopyBindsToTheSameListWithAClippedContourOfItsOwn)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const std::size_t before = registeredCount();
  {
    Poly poly(square);
    const std::size_t pieces = poly.contourAboveZ(0.5).size();
    ASSERT_EQ(pieces, 4u);
    const std::size_t withPieces = registeredCount();
    {
      const Poly copy(poly);
      // Same address, not just equal content: both polygons read the caller's list, which must
      // outlive them.
      EXPECT_EQ(&copy.segmentList(), &square);
      EXPECT_DOUBLE_EQ(copy.area(), 1.0);
    }
    // The copy had no pieces to destroy: the original's are still there.
    EXPECT_EQ(registeredCount(), withPieces);
    EXPECT_EQ(poly.contourAboveZ(0.5).size(), pieces);
  }
  EXPECT_EQ(registeredCount(), before);
}

TEST_F(PolygonExtentsTest, AreasOfTheSquare)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  Poly poly(square);
  const std::size_t before = registeredCount();
  EXPECT_DOUBLE_EQ(poly.areaAboveZ(0.5), 0.5);
  EXPECT_DOUBLE_EQ(poly.areaBelowZ(0.25), 0.25);
  EXPECT_DOUBLE_EQ(poly.areaBelowZ(2), 1.0);
  EXPECT_EQ(poly.areaAboveZ(2), 0.0);
  EXPECT_DOUBLE_EQ(poly.areaOnLeftOfY(0.3), 0.3);
  EXPECT_DOUBLE_EQ(poly.areaOnRightOfY(0.3), 0.7);
  EXPECT_EQ(registeredCount(), before);

  // The same square run clockwise, up the left side first. Signed areas turn negative, -0.5 above
  // Z = 0.5, while the _unsigned forms give the size alone.
  const SM_GeomYZ_SegmentList back = ContourBuilder(0, 0).lineTo(0, 1).lineTo(1, 1).lineTo(1, 0).close();
  Poly reversed(back);
  EXPECT_DOUBLE_EQ(reversed.areaAboveZ(0.5), -0.5);
  EXPECT_DOUBLE_EQ(reversed.areaAboveZ_unsigned(0.5), 0.5);
  EXPECT_DOUBLE_EQ(reversed.areaBelowZ_unsigned(0.5), 0.5);
  EXPECT_DOUBLE_EQ(reversed.areaOnLeftOfY_unsigned(0.25), 0.25);
  EXPECT_DOUBLE_EQ(reversed.areaOnRightOfY_unsigned(0.25), 0.75);
}

TEST_F(PolygonExtentsTest, ClippedAreasWithArcsAddUp)
{
  const std::function<SM_GeomYZ_SegmentList()> shapes[] = {bilgeBox, bilgeBoxClockwise, notchedSquare};
  for (const auto& shape : shapes) {
    const SM_GeomYZ_SegmentList contour = shape();
    Poly poly(contour);
    const double whole = poly.area();
    const std::size_t before = registeredCount();
    // On the bilge box, with arcs of radius 1 at the bottom, the Z cuts 0.3, 0.5 and 0.9 split
    // arcs and 1.7 and 3.2 pass above them. Signs are kept, so the two parts of a clockwise
    // contour add up to its negative whole.
    for (double cut : {0.3, 0.5, 0.9, 1.7, 3.2}) {
      EXPECT_NEAR(poly.areaAboveZ(cut) + poly.areaBelowZ(cut), whole, 1e-9) << cut;
      EXPECT_NEAR(poly.areaOnLeftOfY(cut) + poly.areaOnRightOfY(cut), whole, 1e-9) << cut;
    }
    EXPECT_EQ(registeredCount(), before);
    expectNoOrphans();
  }
  // The bilge box below Z = 1: the rectangle less the two bilge corners.
  const SM_GeomYZ_SegmentList box = bilgeBox();
  Poly hold(box);
  // A strip 6 wide and 1 high less two corners of 1 - pi/4 = 0.2146 each, about 5.5708.
  EXPECT_NEAR(hold.areaBelowZ(1), 6 - 2 * (1 - M_PI / 4), 1e-9);
  // The clipped pieces belong to ref, so the lambda has to read them while ref is still alive.
  const Reference below = shoelace([&] {
    Poly ref(box);
    const SM_GeomYZ_SegmentList& clipped = ref.contourBelowZ(0.5);
    return polyline(clipped);
  }());
  EXPECT_NEAR(hold.areaBelowZ(0.5), below.area, 1e-6);
}

TEST_F(PolygonExtentsTest, ClippedRegionOfOneArcAndItsChordDoesNotSort)
{
  // The chord runs from the arc's end back to its start, which the sort takes
  // for a segment running back over the previous one: both are dropped.
  const SM_GeomYZ_SegmentList disc = halfDisc();
  Poly poly(disc);
  const std::size_t before = registeredCount();
  // The area query sorts its clipped region and throws here, yet the count must be back where it
  // was: the pieces are released on the failing path too.
  EXPECT_TEXT(poly.areaAboveZ(0.5), "Invalid start point found in SM_GeomYZ_Polygon::sort");
  EXPECT_EQ(registeredCount(), before);
  expectNoOrphans();
  // The half disc has radius 1 about the origin. The slice from Z = 0 to 0.5 is 0.4330 + 0.5236 =
  // 0.9566, which leaves 0.6142 of pi/2 for the cap checked below.
  EXPECT_NEAR(poly.areaBelowZ(0.5), 0.5 * std::sqrt(0.75) + M_PI / 6, 1e-9);
  EXPECT_EQ(poly.contourAboveZ(0.5).size(), 2u);
  EXPECT_NEAR(Poly(poly.contourAboveZ(0.5)).area(), M_PI / 2 - 0.5 * std::sqrt(0.75) - M_PI / 6, 1e-9);
}

TEST_F(PolygonExtentsTest, AreaQueriesOnUnorderedListsLeaveNoOrphans)
{
  // Lists with segments against the contour's direction: the sort of the
  // clipped contour drops pieces that run back and chains that close early.
  SM_GeomYZ_Point *a = pt(0, 0), *b = pt(1, 0), *c = pt(1, 1), *d = pt(0, 1);
  // Sides running against the contour, list by list: the right one; the right and the top; the top
  // and the left. The lists share the four corner points but have lines of their own.
  const SM_GeomYZ_SegmentList lists[] = {
    {line(a, b), line(c, b), line(c, d), line(d, a)},
    {line(a, b), line(c, b), line(d, c), line(d, a)},
    {line(a, b), line(b, c), line(d, c), line(a, d)},
  };
  for (const SM_GeomYZ_SegmentList& list : lists) {
    Poly poly(list);
    const std::size_t before = registeredCount();
    for (double cut : {0.5, -1.0, 0.0}) {
      try {
        // If this query throws, the Y query is skipped for that cut; the count is still checked
        // after the handler.
        poly.areaAboveZ(cut);
        poly.areaOnRightOfY(cut);
      } catch (const TextException&) {
        // A meaningless list may not sort; what matters is what is left.
      }
      EXPECT_EQ(registeredCount(), before) << cut;
      expectNoOrphans();
    }
  }
}

TEST_F(PolygonExtentsTest, ArcPiecesInTheClippedContour)
{
  const SM_GeomYZ_SegmentList disc = halfDisc();
  Poly poly(disc);
  // Below Z = 0.5: the bottom line, the arc up to the cut, the chord along
  // the cut and the arc down again.
  const SM_GeomYZ_SegmentList& below = poly.contourBelowZ(0.5);
  ASSERT_EQ(below.size(), 4u);
  EXPECT_NE(dynamic_cast<const SM_GeomYZ_ArcSegment*>(*std::next(below.begin())), nullptr);
  EXPECT_NE(dynamic_cast<const SM_GeomYZ_LineSegment*>(*std::next(below.begin(), 2)), nullptr);
  EXPECT_NEAR(Poly(below).area(), 0.5 * std::sqrt(0.75) + M_PI / 6, 1e-9);
}

TEST_F(PolygonExtentsTest, LinesAcrossTheSquare)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  const std::vector<P> half = poly.pointsAtZ(0.5);
  ASSERT_EQ(half.size(), 2u);
  EXPECT_POINT(half[0], 1, 0.5, 1e-15);
  EXPECT_POINT(half[1], 0, 0.5, 1e-15);
  // A line along a side yields both ends of that side, then (1, 0) again from the right side and
  // (0, 0) again from the left one. Repeats are kept.
  const std::vector<P> bottom = poly.pointsAtZ(0);
  ASSERT_EQ(bottom.size(), 4u);
  EXPECT_POINT(bottom[0], 0, 0, 0);
  EXPECT_POINT(bottom[1], 1, 0, 0);
  EXPECT_POINT(bottom[2], 1, 0, 0);
  EXPECT_POINT(bottom[3], 0, 0, 0);
  EXPECT_TRUE(poly.pointsAtZ(3).empty());
  EXPECT_EQ(poly.pointsAtY(0.25).size(), 2u);
  EXPECT_DOUBLE_EQ(poly.widthAtZ(0.5), 1.0);
  EXPECT_EQ(poly.widthAtZ(2), 0.0);
  EXPECT_DOUBLE_EQ(poly.heightAtY(0.25), 1.0);
  EXPECT_EQ(poly.heightAtY(-1), 0.0);
}

TEST_F(PolygonExtentsTest, LinesAcrossArcs)
{
  const SM_GeomYZ_SegmentList box = bilgeBox();
  const Poly hold(box);
  // The arcs have radius 1 about (1, 1) and (5, 1). At sqrt(0.5) below the centres each reaches
  // 0.7071 outwards, so the width is 4 + 1.4142 = 5.4142.
  EXPECT_NEAR(hold.widthAtZ(1 - std::sqrt(0.5)), 4 + 2 * std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(hold.widthAtZ(3), 6, 1e-12);
  EXPECT_NEAR(hold.heightAtY(0.5), 4 - (1 - std::sqrt(0.75)), 1e-12);
  const std::vector<P> atY = hold.pointsAtY(5.5);
  ASSERT_EQ(atY.size(), 2u);
  EXPECT_POINT(atY[0], 5.5, 1 - std::sqrt(0.75), 1e-12);
  EXPECT_POINT(atY[1], 5.5, 4, 1e-12);
  const SM_GeomYZ_SegmentList disc = halfDisc();
  const std::vector<P> top = Poly(disc).pointsAtZ(0.5);
  ASSERT_EQ(top.size(), 2u); // the arc gives both crossings, in its order
  EXPECT_POINT(top[0], std::sqrt(0.75), 0.5, 1e-12);
  EXPECT_POINT(top[1], -std::sqrt(0.75), 0.5, 1e-12);
}

TEST_F(PolygonExtentsTest, Narrowing)
{
  const SM_GeomYZ_SegmentList shape = ContourBuilder(0, 0).lineTo(4, 0).lineTo(4, 1).lineTo(2, 3).lineTo(0, 3).close();
  const Poly poly(shape);
  // The right side leans in from (4, 1) upwards. Asked at Z = 3 or 2 the answer is 1, the height
  // where the narrowing begins; at 0.5, below the slope, it is 0.
  EXPECT_EQ(poly.zNarrowing(3), 1.0);
  EXPECT_EQ(poly.zNarrowing(0.5), 0.0);
  EXPECT_EQ(poly.zNarrowing(2), 1.0);
  const SM_GeomYZ_SegmentList empty;
  EXPECT_TEXT(Poly(empty).zNarrowing(1), "Empty segment list found in SM_GeomYZ_Polygon::zNarrowing");
}

TEST_F(PolygonExtentsTest, Extremes)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  const P origin(0, 0);
  // On a tie the point the contour reaches first wins: the right side gets to Z = 1 at (1, 1)
  // before the top side runs on to (0, 1).
  EXPECT_POINT(poly.pointAtZMax(0, origin), 1, 1, 0);
  EXPECT_POINT(poly.pointAtZMin(0, origin), 0, 0, 0);
  EXPECT_POINT(poly.pointAtYMax(0, origin), 1, 0, 0);
  EXPECT_POINT(poly.pointAtYMin(0, origin), 0, 0, 0); // the bottom side reaches Y = 0 first
  // A positive angle turns the figure clockwise, and the answer comes back in unturned
  // coordinates. At pi/4 about the origin a corner's height becomes (Z - Y) * 0.7071: 0.7071 for
  // (0, 1), 0 for (1, 1), -0.7071 for (1, 0). Another pivot shifts all heights alike, so (5, 5)
  // doesn't change the choice.
  EXPECT_POINT(poly.pointAtZMax(SM_GeomYZ::Pi / 4, origin), 0, 1, 1e-12);
  EXPECT_POINT(poly.pointAtZMin(SM_GeomYZ::Pi / 4, P(5, 5)), 1, 0, 1e-12);

  const SM_GeomYZ_SegmentList disc = halfDisc();
  const Poly half(disc);
  EXPECT_POINT(half.pointAtZMax(0, origin), 0, 1, 1e-6);
  EXPECT_POINT(half.pointAtYMax(SM_GeomYZ::Pi / 2, origin), 0, 1, 1e-9); // the top, turned to the right
  // Turned, the straight side lies along Y = 0: one of its ends, whichever
  // rounding of the turn puts further left.
  const P side = half.pointAtYMin(SM_GeomYZ::Pi / 2, origin);
  EXPECT_NEAR(std::fabs(side.Y()), 1, 1e-9);
  EXPECT_NEAR(side.Z(), 0, 1e-9);
  EXPECT_POINT(half.pointAtYMax(0, origin), 1, 0, 1e-12);

  const SM_GeomYZ_SegmentList empty;
  EXPECT_TEXT(Poly(empty).pointAtZMax(0, origin), "Empty segment list found in SM_GeomYZ_Polygon::__extreme()");
}

TEST_F(PolygonExtentsTest, CornerPoints)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  EXPECT_POINT(poly.lowestCentralPoint(), 0, 0, 0);
  EXPECT_POINT(poly.highestCentralPoint(), 0, 1, 0);
  EXPECT_POINT(poly.lowestLateralPoint(), 1, 0, 0);
  EXPECT_POINT(poly.highestLateralPoint(), 1, 1, 0);

  // A hold spanning the centre line: lateral points lie on either side.
  const SM_GeomYZ_SegmentList hold = ContourBuilder(-3, 1).lineTo(2, 0).lineTo(3, 2).lineTo(3.00005, 5).lineTo(-3, 6).close();
  const Poly section(hold);
  // Distance from the centre line decides first and Z second, with a small tolerance: the corner
  // at 3.00005 doesn't win outright but ties with those at -3 and 3, and the lowest of them is
  // (-3, 1).
  EXPECT_POINT(section.lowestLateralPoint(), -3, 1, 0);
  EXPECT_POINT(section.highestLateralPoint(), -3, 6, 0);
  EXPECT_POINT(section.lowestCentralPoint(), 2, 0, 0);

  const SM_GeomYZ_SegmentList empty;
  EXPECT_TEXT(Poly(empty).lowestCentralPoint(), "Cannot compute corner (empty segment list)");
}

TEST_F(PolygonExtentsTest, ChainsOfStraightSegments)
{
  const SM_GeomYZ_SegmentList square = unitSquare();
  const Poly poly(square);
  // The list is seed and result at once: the query adds the segments it links to the chain.
  SM_GeomYZ_SegmentList start{square.front()};
  const auto lr = poly.horizLimitsLR(start, 0.1);
  EXPECT_EQ(start.size(), 1u); // the top side is not linked to the bottom one
  EXPECT_POINT(lr.first, 0, 0, 0);
  EXPECT_POINT(lr.second, 1, 0, 0);

  // A deck of three nearly level pieces with a camber, between two sides.
  const SM_GeomYZ_SegmentList deck =
    ContourBuilder(0, 0).lineTo(6, 0).lineTo(6, 3).lineTo(4, 3.1).lineTo(2, 3.1).lineTo(0, 3).close();
  const Poly hold(deck);
  // The middle deck piece, from (4, 3.1) to (2, 3.1). The chain grows both ways from it and stops
  // at the upright sides. The contour runs the deck from right to left, but the returned pair has
  // the left end first.
  SM_GeomYZ_SegmentList seed{*std::next(deck.begin(), 3)};
  const auto across = hold.horizLimitsLR(seed, 0.1);
  EXPECT_EQ(seed.size(), 3u);
  EXPECT_POINT(across.first, 0, 3, 0);
  EXPECT_POINT(across.second, 6, 3, 0);

  const std::size_t points = SM::PointSet().size();
  SM_GeomYZ_SegmentList side{*std::next(deck.begin())};
  const auto up = hold.vertLimitsLH(side, 0.1);
  EXPECT_EQ(side.size(), 1u);
  EXPECT_POINT(up.first, 6, 0, 0);
  EXPECT_POINT(up.second, 6, 3, 0);
  EXPECT_EQ(SM::PointSet().size(), points); // the vertical tests leave no points behind

  SM_GeomYZ_SegmentList none;
  EXPECT_TEXT(hold.horizLimitsLR(none, 0.1), "Cannot find horiz limits (empty start list)");
  EXPECT_TEXT(hold.vertLimitsLH(none, 0.1), "Cannot find vert limits (empty start list)");
  const SM_GeomYZ_SegmentList disc = halfDisc();
  SM_GeomYZ_SegmentList arcSeed{disc.back()};
  EXPECT_TEXT(Poly(disc).horizLimitsLR(arcSeed, 0.1), "Cannot find horiz limits (seed segment is not linear)");
  const SM_GeomYZ_SegmentList empty;
  // The seed still holds the deck pieces, so the empty polygon is the sole cause of this error.
  EXPECT_TEXT(Poly(empty).vertLimitsLH(seed, 0.1), "Cannot find vert limits (empty segment list)");
}
} // namespace
