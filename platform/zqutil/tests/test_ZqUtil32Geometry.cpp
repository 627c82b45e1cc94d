// Plane geometry of the utility library: arcs, fillets, cuts and lines.

#include "ZqUtil32.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {
using namespace ZqUtil32;
constexpr float Pi = std::numbers::pi_v<float>;

// The tolerance is a distance: points 0.0005 apart are the same at 0.001, points 0.002 apart are
// not. For a segment it applies beside the line as well as past the ends.
TEST(ZqGeometry, DistancesAndPoints)
{
  EXPECT_FLOAT_EQ(Distance(0, 0, 3, 4), 5.0f);
  EXPECT_TRUE(IsSamePoint(1, 1, 1.0005f, 1, 0.001f));
  EXPECT_FALSE(IsSamePoint(1, 1, 1.002f, 1, 0.001f));
  EXPECT_TRUE(IsPointInSegment(0, 0, 10, 0, 5, 0.0009f, 0.001f));
  EXPECT_FALSE(IsPointInSegment(0, 0, 10, 0, 10.01f, 0, 0.001f)) << "beyond the end";
  EXPECT_TRUE(InSegment(0, 0, 0, 0, 0, 0.0005f, 0.001f)) << "a segment of no length is its point";
}

// Parallel segments never count as crossing here, not even when they overlap in line or lie within
// a generous tolerance. The gap of 0.01 in the T is closed by a tolerance of 0.02 and stays open
// at 0.
TEST(ZqGeometry, SegmentsCrossWithinTheirLengthsAndTheTolerance)
{
  struct Case
  {
    const char* what;
    float ya, za, yb, zb, yc, zc, yd, zd, tol;
    bool crosses;
  };
  const Case cases[] = {
      {"an X", 0, 0, 2, 2, 0, 2, 2, 0, 0, true},
      {"a T touching at the end", 0, 0, 2, 0, 1, 0, 1, 3, 0, true},
      {"short of the other", 0, 0, 2, 0, 1, 0.01f, 1, 3, 0, false},
      {"short, within the tolerance", 0, 0, 2, 0, 1, 0.01f, 1, 3, 0.02f, true},
      {"beyond both ends", 0, 0, 1, 1, 3, 0, 2, 1, 0, false},
      {"parallel", 0, 0, 2, 0, 0, 1, 2, 1, 0.5f, false},
      {"in line and overlapping", 0, 0, 2, 0, 1, 0, 3, 0, 0, false},
      {"a segment of no length", 0, 0, 2, 0, 1, 0, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentIntersection(c.ya, c.za, c.yb, c.zb, c.yc, c.zc, c.yd, c.zd, c.tol), c.crosses) << c.what;
    // Which segment is named first must not change the answer.
    EXPECT_EQ(SegmentIntersection(c.yc, c.zc, c.yd, c.zd, c.ya, c.za, c.yb, c.zb, c.tol), c.crosses) << c.what << ", swapped";
  }
}

// The meeting point is where the two lines cross, even if one segment ends a little short of it:
// the member that starts at Z = 0.0005 still meets the other at Z = 0. Without a meeting, y and z
// keep what the caller had in them.
TEST(ZqGeometry, SegmentsGiveTheirMeetingPoint)
{
  struct Case
  {
    const char* what;
    float ya, za, yb, zb, yc, zc, yd, zd, tol;
    bool meets;
    float y, z;
  };
  const Case cases[] = {
      {"an X", 0, 0, 2, 2, 0, 2, 2, 0, 0.001f, true, 1, 1},
      {"a T touching at the end", 0, 0, 4, 0, 1, 0, 1, 3, 0.001f, true, 1, 0},
      {"a member across a line", 1.5f, 0, 1.5f, 10, 0, 4, 6, 4, 0.001f, true, 1.5f, 4},
      {"short, within the tolerance", 0, 0, 2, 0, 1, 0.0005f, 1, 3, 0.001f, true, 1, 0},
      {"short of the other", 0, 0, 2, 0, 1, 0.01f, 1, 3, 0.001f, false, -7, -7},
      {"parallel", 0, 0, 2, 0, 0, 1, 2, 1, 0.5f, false, -7, -7},
      {"in line", 0, 0, 2, 0, 1, 0, 3, 0, 0.001f, false, -7, -7},
  };
  for (const Case& c : cases) {
    // None of the cases meets at -7, so a value written in spite of a false answer shows up.
    float y = -7.0f, z = -7.0f;
    EXPECT_EQ(SegmentIntersection(c.ya, c.za, c.yb, c.zb, c.yc, c.zc, c.yd, c.zd, y, z, c.tol), c.meets) << c.what;
    EXPECT_NEAR(y, c.y, 1e-5f) << c.what << (c.meets ? "" : ": left as it was");
    EXPECT_NEAR(z, c.z, 1e-5f) << c.what << (c.meets ? "" : ": left as it was");
    y = z = -7.0f;
    EXPECT_EQ(SegmentIntersection(c.yc, c.zc, c.yd, c.zd, c.ya, c.za, c.yb, c.zb, y, z, c.tol), c.meets) << c.what << ", swapped";
    EXPECT_NEAR(y, c.y, 1e-5f) << c.what << ", swapped";
    EXPECT_NEAR(z, c.z, 1e-5f) << c.what << ", swapped";
    EXPECT_EQ(SegmentIntersection(c.ya, c.za, c.yb, c.zb, c.yc, c.zc, c.yd, c.zd, c.tol), c.meets)
        << c.what << ": the same answer without the point";
  }
}

// The caller puts the level into y (kind 1) or z (any other kind) and gets the other coordinate
// back. The segment follows Z = 2 Y, so Y = 2 gives Z = 4 and Z = 6 gives Y = 3. When there is no
// cut, both keep their values from entry.
TEST(ZqGeometry, ASegmentIsCutAtAVerticalLineByKind1AndAtAHorizontalOneOtherwise)
{
  struct Case
  {
    const char* what;
    int kind;
    float y, z; // on entry
    bool cuts;
    float yOut, zOut;
  };
  // The segment from (0, 0) to (4, 8).
  const Case cases[] = {
      {"Y = 2", 1, 2, -1, true, 2, 4},
      {"Z = 6", 2, -1, 6, true, 3, 6},
      {"kind 0 is a level Z", 0, -1, 6, true, 3, 6},
      {"kind 3 is a level Z", 3, -1, 2, true, 1, 2},
      {"kind -1 is a level Z", -1, -1, 8, true, 4, 8},
      {"Y = 5, beyond the end", 1, 5, -1, false, 5, -1},
      {"Z = 8.0005, within the tolerance", 2, -1, 8.0005f, true, 4, 8.0005f},
      {"Z = 8.01, above the end", 7, -1, 8.01f, false, -1, 8.01f},
      {"Y = 0, at the first end", 1, 0, -1, true, 0, 0},
  };
  for (const Case& c : cases) {
    float y = c.y, z = c.z;
    EXPECT_EQ(SegmentCut(0, 0, 4, 8, c.kind, y, z, 0.001f), c.cuts) << c.what;
    // The margin for y is wider because of the level just above the end: the line would reach Z =
    // 8.0005 at Y = 4.00025, while the table says 4.
    EXPECT_NEAR(y, c.yOut, 1e-3f) << c.what;
    EXPECT_NEAR(z, c.zOut, 1e-5f) << c.what;
  }
}

// Angles stay positive, so the point straight below the centre is at 1.5 Pi and not at -Pi / 2.
// The two angles given to ArcLength lie 0.2 apart across zero, which at radius 2 makes 0.4.
TEST(ZqGeometry, AnglesRunFromYTowardsZ)
{
  EXPECT_FLOAT_EQ(AngleInCircle(0, 0, 1, 0), 0.0f);
  EXPECT_FLOAT_EQ(AngleInCircle(0, 0, 0, 1), Pi / 2);
  EXPECT_FLOAT_EQ(AngleInCircle(0, 0, 0, -1), 1.5f * Pi);
  EXPECT_NEAR(ArcLength(0.1f, 2 * Pi - 0.1f, -2.0f), 0.4f, 1e-5f) << "the shorter way, whatever the sign";
}

// Seen from the centre (0, 2), the start (0, 0) lies at 1.5 Pi and the end (2, 2) at 0, so the arc
// passes through the zero angle. It is a quarter of the circle: Pi / 2 times the radius 2 gives
// the length Pi.
TEST(ZqGeometry, AnArcOfPositiveRadiusTurnsCounterClockwise)
{
  // The bilge of a midship section: from the bottom (0, 0) to the side
  // (2, 2), radius 2, centre (0, 2).
  float yc, zc, a1, a2;
  ASSERT_TRUE(ComputeArc(0, 0, 2, 2, 2.0f, yc, zc, a1, a2));
  EXPECT_NEAR(yc, 0.0f, 1e-6f);
  EXPECT_NEAR(zc, 2.0f, 1e-6f);
  EXPECT_NEAR(a1, 1.5f * Pi, 1e-6f);
  EXPECT_NEAR(a2, 0.0f, 1e-6f);
  EXPECT_NEAR(ArcLength(a1, a2, 2.0f), Pi, 1e-5f);
  // The middle of the arc lies the square root of 2 to the right of the centre and as much below
  // it. Its mirror image at -s is just as far from the centre but in the neighbouring quarter, so
  // the distance alone can't decide.
  const float s = std::sqrt(2.0f);
  EXPECT_TRUE(IsPointInArc(yc, zc, 0, 0, 2, 2, 2.0f, s, 2 - s, 0.001f));
  EXPECT_FALSE(IsPointInArc(yc, zc, 0, 0, 2, 2, 2.0f, -s, 2 - s, 0.001f)) << "on the circle, off the arc";
  // The negative radius puts the centre on the other side.
  ASSERT_TRUE(ComputeArc(0, 0, 2, 2, -2.0f, yc, zc, a1, a2));
  // The same two ends with the centre mirrored across the chord, from (0, 2) to (2, 0).
  EXPECT_NEAR(yc, 2.0f, 1e-6f);
  EXPECT_NEAR(zc, 0.0f, 1e-6f);
}

// The chord is 4 long, so a radius of 1.9 can't reach both ends from one centre, while 2 just
// does, with the centre in the middle of the chord. Two equal ends give no chord and so no arc,
// whatever the radius.
TEST(ZqGeometry, NoArcForARadiusBelowHalfTheChord)
{
  float yc, zc, a1, a2;
  EXPECT_FALSE(ComputeArc(0, 0, 4, 0, 1.9f, yc, zc, a1, a2));
  EXPECT_FALSE(ComputeArc(1, 1, 1, 1, 3.0f, yc, zc, a1, a2));
  ASSERT_TRUE(ComputeArc(0, 0, 4, 0, 2.0f, yc, zc, a1, a2)) << "a half circle";
  EXPECT_NEAR(yc, 2.0f, 1e-6f);
  EXPECT_NEAR(zc, 0.0f, 1e-6f);
}

// At a right angle the fillet touches each leg one radius from the corner: 5 - 1.5 = 3.5 along the
// bottom and 1.5 up the side. The centre lies above the first point and level with the second.
TEST(ZqGeometry, AFilletTouchesBothLegsOfTheCorner)
{
  // Corner at (5, 0) between the bottom from (0, 0) and the side up to (5, 5).
  float yc, zc, y1, z1, y2, z2, a1, a2;
  ASSERT_TRUE(ComputeRound(0, 0, 5, 0, 5, 5, 1.5f, yc, zc, y1, z1, y2, z2, a1, a2));
  EXPECT_NEAR(yc, 3.5f, 1e-5f);
  EXPECT_NEAR(zc, 1.5f, 1e-5f);
  EXPECT_NEAR(y1, 3.5f, 1e-5f);
  EXPECT_NEAR(z1, 0.0f, 1e-5f);
  EXPECT_NEAR(y2, 5.0f, 1e-5f);
  EXPECT_NEAR(z2, 1.5f, 1e-5f);
  // A quarter circle again: Pi / 2 times 1.5.
  EXPECT_NEAR(ArcLength(a1, a2, 1.5f), 0.75f * Pi, 1e-5f);
  // Legs that run straight on or fold back on themselves enclose no corner, so there is nothing a
  // fillet could touch on both sides.
  EXPECT_FALSE(ComputeRound(0, 0, 5, 0, 10, 0, 1.0f, yc, zc, y1, z1, y2, z2, a1, a2)) << "legs in line";
  EXPECT_FALSE(ComputeRound(0, 0, 5, 0, 0, 0, 1.0f, yc, zc, y1, z1, y2, z2, a1, a2)) << "legs folded back";
}

TEST(ZqGeometry, CutsOfSegmentsAndArcs)
{
  float y = 2.0f, z = 0.0f;
  ASSERT_TRUE(SegmentCut(0, 0, 4, 8, 1, y, z, 0.001f));
  EXPECT_FLOAT_EQ(z, 4.0f);
  y = 0.0f;
  z = 6.0f;
  ASSERT_TRUE(SegmentCut(0, 0, 4, 8, 2, y, z, 0.001f));
  EXPECT_FLOAT_EQ(y, 3.0f);
  y = 5.0f;
  EXPECT_FALSE(SegmentCut(0, 0, 4, 8, 1, y, z, 0.001f));
  // The bilge arc from (0, 0) to (2, 2) around (0, 2) cut at Y = 1.
  y = 1.0f;
  z = 0.0f;
  // At Y = 1 the circle has the heights 2 - sqrt(3) and 2 + sqrt(3); the lower one is on the arc
  // and must be the one chosen.
  ASSERT_TRUE(ArcCut(0, 2, 0, 0, 2, 2, 2.0f, 1, y, z, 0.001f));
  EXPECT_NEAR(z, 2.0f - std::sqrt(3.0f), 1e-5f);
  y = 0.0f;
  z = 3.0f;
  // The circle reaches Z = 3 at Y = sqrt(3) on either side, above the arc's end at Z = 2.
  EXPECT_FALSE(ArcCut(0, 2, 0, 0, 2, 2, 2.0f, 2, y, z, 0.001f)) << "the level crosses the circle off the arc";
}

// The coefficients are scaled so that a and b form a unit vector, which leaves their sign open;
// the checks therefore put both points into the equation instead of comparing coefficients. The
// line is Z = Y + 1, and the perpendicular from (2, 1) meets it at (1, 2).
TEST(ZqGeometry, LinesAndTheirPerpendicularFeet)
{
  float a, b, c;
  GeneralLine(0, 1, 2, 3, a, b, c);
  EXPECT_NEAR(a * 0 + b * 1 + c, 0.0f, 1e-6f);
  EXPECT_NEAR(a * 2 + b * 3 + c, 0.0f, 1e-6f);
  EXPECT_NEAR(a * a + b * b, 1.0f, 1e-6f);
  float yo, zo;
  OrthoPoint(a, b, c, 2, 1, yo, zo);
  EXPECT_NEAR(yo, 1.0f, 1e-5f);
  EXPECT_NEAR(zo, 2.0f, 1e-5f);
}
} // namespace
