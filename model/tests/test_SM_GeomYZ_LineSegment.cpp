// Straight segments: points along them, containment, angles, intersections,
// registered copies and clipping.

#include "GeomTestSupport.h"
#include "SM_GeomYZ_Line.h"

#include <cmath>

namespace
{
using P = SM_GeomYZ_Point;
using Seg = SM_GeomYZ_Segment;

// Exercises straight segments from construction to clipping. A segment borrows its two end points
// by address, so several segments can share points, and the tests distinguish operations that
// reuse the ends from those that register new ones. Most limits are a distance of 1e-4, also where
// the argument is the parameter s, which runs from 0 at P1 to 1 at P2. Registered segments live in
// global sets with their own id counters, and some tests rely on the exact counts, so their steps
// must keep their order.
class LineSegmentTest : public GeomTest
{
};

TEST_F(LineSegmentTest, NullEndsAreRefused)
{
  P a(0, 0);
  EXPECT_TEXT(SM_GeomYZ_LineSegment(nullptr, &a), "Invalid Point in segment");
  EXPECT_TEXT(SM_GeomYZ_LineSegment(&a, nullptr), "Invalid Point in segment");
  P b(1, 0);
  SM_GeomYZ_LineSegment s(&a, &b);
  // A refused setter leaves the old end in place, so the segment stays usable after the error.
  EXPECT_TEXT(s.setP1(nullptr), "Invalid Point in segment");
  EXPECT_EQ(s.p1(), &a);
  EXPECT_TEXT(s.setP2(nullptr), "Invalid Point in segment");
  EXPECT_EQ(s.p2(), &b);
}

TEST_F(LineSegmentTest, PointAtSSnapsWithinATenthOfAMillimetre)
{
  P a(0, 0), b(10, 0);
  SM_GeomYZ_LineSegment s(&a, &b);
  // The bound is a length, not a share of s: 0.000005 * 10 = 0.00005 past the end snaps to exactly
  // (10, 0). For s = 1.0001 the overshoot is 0.001 and the call is refused.
  EXPECT_POINT(s.pointAtS(1.000005), 10, 0, 0);
  EXPECT_POINT(s.pointAtS(-0.000005), 0, 0, 0);
  EXPECT_POINT(s.pointAtS(0.25), 2.5, 0, 1e-15);
  EXPECT_TEXT(s.pointAtS(1.0001), "Invalid s in SM_GeomYZ_LineSegment::pointAtS (out of bounds)");
  EXPECT_TEXT(s.pointAtS(-0.01), "Invalid s in SM_GeomYZ_LineSegment::pointAtS (out of bounds)");
  // The _ext variant has no bounds and goes on along the line: 1.5 * 10 = 15.
  EXPECT_POINT(s.pointAtS_ext(1.5), 15, 0, 1e-12);

  // The segment is 0.00005 long, so its points can't be told apart. P1 is returned even for s = 7,
  // where the bounds check would otherwise throw.
  P c(3, 4), d(3.00005, 4);
  SM_GeomYZ_LineSegment tiny(&c, &d);
  EXPECT_POINT(tiny.pointAtS(7.0), 3, 4, 0);
}

TEST_F(LineSegmentTest, PointAtYAndZ)
{
  P a(0, 0), b(4, 2);
  SM_GeomYZ_LineSegment s(&a, &b);
  EXPECT_POINT(s.pointAtY(2), 2, 1, 1e-12);
  EXPECT_POINT(s.pointAtZ(0.5), 1, 0.5, 1e-12);
  // Y = 5 gives s = 5 / 4 = 1.25. The message names pointAtS, which is where the request is turned
  // down.
  EXPECT_TEXT(s.pointAtY(5), "Invalid s in SM_GeomYZ_LineSegment::pointAtS (out of bounds)");

  // The Y range is only 0.00005 wide, so s can't be found from Y. A Y within the tolerance gives
  // P1, although the other points of the segment fit as well; any other Y is an error.
  P c(1, 0), d(1.00005, 3);
  SM_GeomYZ_LineSegment vertical(&c, &d);
  EXPECT_POINT(vertical.pointAtY(1.00009), 1, 0, 0);
  EXPECT_TEXT(vertical.pointAtY(1.5), "Indeterminate point in SM_GeomYZ_LineSegment::pointAtY");
  P e(0, 2), f(5, 2);
  SM_GeomYZ_LineSegment horizontal(&e, &f);
  // The same rule along the other axis: a level segment answers with P1.
  EXPECT_POINT(horizontal.pointAtZ(2), 0, 2, 0);
  EXPECT_TEXT(horizontal.pointAtZ(1), "Indeterminate point in SM_GeomYZ_LineSegment::pointAtZ");
}

TEST_F(LineSegmentTest, ContainsAndSAtPoint)
{
  P a(0, 0), b(1, 0);
  SM_GeomYZ_LineSegment s(&a, &b);
  // The tolerance applies past the ends as well as sideways. (-0.5, 0) is on the line through a
  // and b, but half a unit before a.
  EXPECT_TRUE(s.contains(P(1.00005, 0)));
  EXPECT_FALSE(s.contains(P(1.0002, 0)));
  EXPECT_TRUE(s.contains(P(0.5, 0.00005)));
  EXPECT_FALSE(s.contains(P(0.5, 0.0002)));
  EXPECT_FALSE(s.contains(P(-0.5, 0)));
  EXPECT_DOUBLE_EQ(s.sAtPoint(P(0.25, 0)), 0.25);
  // Near an end s is set to exactly 0 or 1, not 0.00005 or 0.99995, so callers can compare it with
  // the limits.
  EXPECT_EQ(s.sAtPoint(P(0.00005, 0)), 0.0);
  EXPECT_EQ(s.sAtPoint(P(0.99995, 0)), 1.0);
  EXPECT_TEXT(s.sAtPoint(P(0.5, 1)), "Indeterminate s in SM_GeomYZ_LineSegment::sAtPoint (point not contained)");

  P c(2, 2), d(2, 2);
  SM_GeomYZ_LineSegment degenerate(&c, &d);
  EXPECT_TRUE(degenerate.contains(P(2, 2)));
  // Each gap is 0.00009, but the distance is 0.000127, above the bound. With no length left,
  // containment comes down to coincidence with the point.
  EXPECT_FALSE(degenerate.contains(P(2.00009, 2.00009)));
  EXPECT_EQ(degenerate.length(), 0.0);
}

TEST_F(LineSegmentTest, AnglesAndDirectionTests)
{
  struct Case
  {
    // y2 and z2 are the end of a segment from the origin. angleYZ is signed while angleAtS runs
    // over a full turn from 0, so straight down is -Pi / 2 in one and 3 Pi / 2 in the other. The
    // first row is 0.00005 off the vertical and must still give Pi / 2, as near-equal Y values
    // count as vertical. A segment without length has angle 0.
    double y2, z2, angleYZ, angleAtS;
  } cases[] = {{0.00005, 1, SM_GeomYZ::Pi / 2, SM_GeomYZ::Pi / 2}, {-1, 0, M_PI, M_PI}, {0, -1, -SM_GeomYZ::Pi / 2, 3 * SM_GeomYZ::Pi / 2}, {1, 1, M_PI / 4, M_PI / 4}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    P a(0, 0), b(c.y2, c.z2);
    SM_GeomYZ_LineSegment s(&a, &b);
    EXPECT_NEAR(s.angleYZ(), c.angleYZ, 1e-12) << c.y2 << " " << c.z2;
    EXPECT_NEAR(s.angleAtS(0.3), c.angleAtS, 1e-12) << c.y2 << " " << c.z2;
  }

  // The first three directions are within 0.1 of the horizontal: 0.05, 3.2 - pi = 0.058 and 2 pi -
  // 6.25 = 0.033. The fourth is outside both bands and the last is 0.05 from straight down, so the
  // sign of dir is enough to pick the vertical case.
  for (double dir : {0.05, 3.2, 6.25, 0.2, -SM_GeomYZ::Pi / 2 + 0.05}) {
    P a(0, 0), b(std::cos(dir), std::sin(dir));
    SM_GeomYZ_LineSegment s(&a, &b);
    EXPECT_EQ(s.isHorizontalWithin(0.1), dir != 0.2 && dir > 0) << dir;
    // A tolerance of more than a turn is reduced by the full turn, otherwise 2 Pi + 0.1 would
    // accept any direction.
    EXPECT_EQ(s.isHorizontalWithin(2 * SM_GeomYZ::Pi + 0.1), s.isHorizontalWithin(0.1)) << dir;
    EXPECT_EQ(s.isVerticalWithin(0.1), dir < 0) << dir;
  }
  // The points of the normal used by the vertical test do not pile up.
  EXPECT_EQ(SM::PointSet().size(), 0u);

  P o(0, 0), e(1, 0), n(0, 2);
  SM_GeomYZ_LineSegment east(&o, &e), north(&o, &n);
  // The angle is signed and goes from the segment called to the argument, so swapping the two
  // changes its sign.
  EXPECT_NEAR(east.angleTo(north), SM_GeomYZ::Pi / 2, 1e-12);
  EXPECT_NEAR(north.angleTo(east), -SM_GeomYZ::Pi / 2, 1e-12);
  // operator* gives 0 for perpendicular segments, as a scalar product does; a cross product would
  // give 2 here.
  EXPECT_EQ(east * north, 0.0);
  EXPECT_POINT(north.midPoint(), 0, 1, 0);
}

TEST_F(LineSegmentTest, EndSelectionAndRanges)
{
  P a(1, 0), b(1, 5);
  SM_GeomYZ_LineSegment vertical(&a, &b);
  // Both ends have the same Y, so this pins the tie: P2 counts as the left end and P1 as the
  // right. The level segment below does likewise, with P2 high and P1 low. The addresses show that
  // the ends themselves are returned, not copies.
  EXPECT_EQ(&vertical.leftEnd(), &b);
  EXPECT_EQ(&vertical.rightEnd(), &a);
  EXPECT_TRUE(vertical.isVertical());
  EXPECT_TRUE(vertical.hasAnyPointAtY(1.00005));
  // The "one point" tests need a single answer; a vertical segment has a whole range of points at
  // its Y.
  EXPECT_FALSE(vertical.hasOnePointAtY(1.0));
  P c(0, 2), d(3, 2);
  SM_GeomYZ_LineSegment horizontal(&c, &d);
  EXPECT_EQ(&horizontal.highEnd(), &d);
  EXPECT_EQ(&horizontal.lowEnd(), &c);
  EXPECT_TRUE(horizontal.hasOnePointAtY(3.00005));
  EXPECT_FALSE(horizontal.hasAnyPointAtY(3.0002));
  EXPECT_TRUE(horizontal.hasAnyPointAtOrOnLeftOfY(0));
  EXPECT_FALSE(horizontal.hasAnyPointAtOrOnRightOfY(3.1));
  EXPECT_FALSE(horizontal.hasOnePointAtZ(2));
  EXPECT_TRUE(horizontal.hasAnyPointAtZ(2));
  EXPECT_TRUE(vertical.hasAnyPointAtOrBelowZ(0));
  EXPECT_FALSE(vertical.hasAnyPointAtOrAboveZ(5.1));
  // The box is widened along each axis on its own: both gaps are 0.00009 and pass, although the
  // corner is 0.000127 away.
  EXPECT_TRUE(horizontal.isInsideBoundingBox(P(3.00009, 1.99991)));
  EXPECT_FALSE(horizontal.isInsideBoundingBox(P(3.0002, 2)));
}

TEST_F(LineSegmentTest, IdentityCoincidenceAndOpposite)
{
  P a(0, 0), b(1, 1), a2(0.00005, 0), c(5, 5), d(6, 6);
  SM_GeomYZ_LineSegment s(&a, &b), same(&a, &b), near(&a2, &b), reversed(&b, &a);
  EXPECT_TRUE(s == same);
  // near starts 0.00005 from a, so it coincides with s but is not equal to it: operator== doesn't
  // apply the tolerance.
  EXPECT_FALSE(s == near);
  EXPECT_TRUE(s.isCoincident(near));
  // isCoincident() compares start with start and end with end, so direction counts. isSuperposed()
  // also accepts the reversed segment.
  EXPECT_FALSE(s.isCoincident(reversed));
  EXPECT_TRUE(s.isSuperposed(reversed));
  SM_GeomYZ_LineSegment other(&c, &d);
  // The result is the argument turned round. The ends of other play no part, and the new segment
  // borrows the points of s without being registered.
  const SM_GeomYZ_LineSegment opp = other.opposite(s);
  EXPECT_EQ(opp.p1(), &b);
  EXPECT_EQ(opp.p2(), &a);
  EXPECT_EQ(opp.Id(), 0u);
}

TEST_F(LineSegmentTest, Intersections)
{
  P a(0, 0), b(2, 2), c(0, 2), d(2, 0), e(3, 0), f(3, 1);
  SM_GeomYZ_LineSegment s(&a, &b), t(&c, &d), u(&e, &f);
  EXPECT_POINT(s.intersection(t), 1, 1, 1e-12);
  EXPECT_TRUE(s.intersects(t));
  // The lines through s and u do meet, at (3, 3), but s stops at (2, 2) and u at (3, 1).
  EXPECT_TEXT(s.intersection(u), "No intersection between line segments (point outside segment)");
  EXPECT_FALSE(s.intersects(u));

  P g(0.5, 0.5), h(3, 3);
  SM_GeomYZ_LineSegment overlap(&g, &h);
  // The two share the stretch from (0.5, 0.5) to (2, 2), yet there is no single crossing point.
  // The message comes from the infinite lines, and intersects() turns the refusal into false.
  EXPECT_TEXT(s.intersection(overlap), "No intersection between lines (parallel)");
  EXPECT_FALSE(s.intersects(overlap));
}

TEST_F(LineSegmentTest, MirrorAndSwapRegisterNewObjects)
{
  SM_GeomYZ_LineSegment* s = line(1, 2, 3, 4);
  SM_GeomYZ_LineSegment* m = s->mirrorByY(0.0);
  EXPECT_NE(m->Id(), 0u);
  EXPECT_POINT(m->P1(), -1, 2, 0);
  EXPECT_POINT(m->P2(), -3, 4, 0);
  EXPECT_NE(m->p1(), s->p1());
  // Mirroring needs two points of its own, so four are registered now. The original segment and
  // its ends are untouched.
  EXPECT_EQ(SM::PointSet().size(), 4u);
  SM_GeomYZ_LineSegment* w = s->swapEnds();
  EXPECT_EQ(w->p1(), s->p2());
  EXPECT_EQ(w->p2(), s->p1());
  // swapEnds() adds a third segment but reuses the two points of s, so the point count stays at 4.
  EXPECT_EQ(SM::LineSegmentSet().size(), 3u);
  EXPECT_EQ(SM::PointSet().size(), 4u);
}

TEST_F(LineSegmentTest, RegisteredSegmentsAreFoundDestroyedAndCleaned)
{
  SM_GeomYZ_LineSegment* s = line(0, 0, 1, 0);
  SM_GeomYZ_ArcSegment* a = arc(s->p2(), pt(0, 1), 1, true);
  EXPECT_EQ(s->Id(), 1u);
  EXPECT_EQ(a->Id(), 1u); // ids count per kind
  EXPECT_EQ(SM::findObj(*s, 1), s);
  EXPECT_EQ(SM::findObj(*a, 1), a);
  EXPECT_TEXT(SM::findObj(*s, 4), "Object not found in SM_Factory::findObjById (class SM_GeomYZ_LineSegment, id = 4)");
  // Id 0 marks an object that isn't registered, so a search for it finds nothing.
  EXPECT_TEXT(SM::findObj(*a, 0), "Object not found in SM_Factory::findObjById (class SM_GeomYZ_ArcSegment, id = 0)");
  EXPECT_EQ(SM::genericFindObject("class SM_GeomYZ_LineSegment", 1), nullptr);

  const SM_GeomYZ_LineSegment copy(*s);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.p1(), s->p1());
  // The pointer to the end has to be fetched before s is destroyed; afterwards s may no longer be
  // read.
  SM_GeomYZ_Point* p = s->p1();
  SM::destroyObj(s); // the end points stay
  EXPECT_EQ(SM::LineSegmentSet().size(), 0u);
  EXPECT_EQ(SM::PointSet().count(p), 1u);
  // Ids aren't reused after a removal: segment 1 is gone, and the next one is 2. Only clean()
  // starts the count again, as the last line shows.
  EXPECT_EQ(SM::createObj(copy)->Id(), 2u);
  SM::clean();
  EXPECT_TRUE(SM::ArcSegmentSet().empty());
  EXPECT_EQ(line(0, 0, 1, 1)->Id(), 1u);
}

TEST_F(LineSegmentTest, LengthIsCachedAndForgottenWhenAnEndIsReplaced)
{
  P a(0, 0), b(3, 4), c(6, 8);
  SM_GeomYZ_LineSegment s(&a, &b);
  // This first call fills the cache. Without it the check after setP2() would pass even if the old
  // length were never dropped.
  EXPECT_DOUBLE_EQ(s.length(), 5.0);
  s.setP2(&c);
  EXPECT_DOUBLE_EQ(s.length(), 10.0);
  const SM_GeomYZ_LineSegment copy(s);
  EXPECT_DOUBLE_EQ(copy.length(), 10.0);
}

// One clip: the segment, the side kept and its limit, then whether a piece remains and between
// which ends. The defaults let rows for dropped segments stop after kept.
struct ClipCase
{
  double y1, z1, y2, z2;
  Seg::clipType type;
  double value;
  bool kept;
  double ky1 = 0, kz1 = 0, ky2 = 0, kz2 = 0;
};

TEST_F(LineSegmentTest, ClipByKeepsTheSideAndRegistersNewObjects)
{
  // The rows cover crossing, wholly inside, wholly outside, lying on the limit (kept) and touching
  // it with one end from outside (dropped, as only a point would remain). The direction survives:
  // clipping (0, 2) to (0, -2) above Z = 1 gives (0, 2) to (0, 1). From (-2, 1) to (2, 3) the cut
  // at Y = 0 is at Z = 2. A type other than the four sides gives no piece.
  const ClipCase cases[] = {
    {0, -1, 0, 1, Seg::aboveZ, 0, true, 0, 0, 0, 1},
    {0, 1, 0, 2, Seg::aboveZ, 0, true, 0, 1, 0, 2},
    {0, -2, 0, -1, Seg::aboveZ, 0, false},
    {-1, 0, 1, 0, Seg::aboveZ, 0, true, -1, 0, 1, 0},
    {0, 0, 0, -1, Seg::aboveZ, 0, false},
    {0, 2, 0, -2, Seg::aboveZ, 1, true, 0, 2, 0, 1},
    {0, 2, 0, -2, Seg::belowZ, 1, true, 0, 1, 0, -2},
    {-2, 1, 2, 3, Seg::onLeftOfY, 0, true, -2, 1, 0, 2},
    {-2, 1, 2, 3, Seg::onRightOfY, 0, true, 0, 2, 2, 3},
    {2, 3, -2, 1, Seg::onRightOfY, 0, true, 2, 3, 0, 2},
    {1, 0, 1, 5, Seg::onLeftOfY, 1, true, 1, 0, 1, 5},
    {1, 0, 1, 5, Seg::onLeftOfY, 0.5, false},
    {0, 0, 1, 0, static_cast<Seg::clipType>(7), 0, false},
  };
  for (const ClipCase& c : cases) {
    SM::clean();
    SM_GeomYZ_LineSegment* s = line(c.y1, c.z1, c.y2, c.z2);
    const SM_GeomYZ_SegmentList pieces = s->clipBy(c.type, c.value);
    // ASSERT ends the test here on a mismatch, because front() on an empty list below would be
    // undefined.
    ASSERT_EQ(pieces.size(), c.kept ? 1u : 0u) << c.y1 << " " << c.z1 << " " << c.type;
    if (!c.kept)
      continue;
    const Seg* piece = pieces.front();
    EXPECT_NE(dynamic_cast<const SM_GeomYZ_LineSegment*>(piece), nullptr);
    // Even a clip that cuts nothing off returns a new segment with new registered ends, so the
    // piece can be changed without touching the source.
    EXPECT_NE(piece, s);
    EXPECT_NE(piece->Id(), 0u);
    EXPECT_NE(piece->p1(), s->p1());
    EXPECT_NE(piece->p2(), s->p2());
    EXPECT_NE(piece->p1()->Id(), 0u);
    EXPECT_POINT(piece->P1(), c.ky1, c.kz1, 1e-12);
    EXPECT_POINT(piece->P2(), c.ky2, c.kz2, 1e-12);
  }
}
} // namespace
