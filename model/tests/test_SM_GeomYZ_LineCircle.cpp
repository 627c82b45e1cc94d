// Infinite lines and circles: checks, points, alignment, normals,
// projections and intersections.

#include "GeomTestSupport.h"
#include "SM_GeomYZ_Circle.h"
#include "SM_GeomYZ_Line.h"

#include <cmath>

namespace
{
using P = SM_GeomYZ_Point;
using Line = SM_GeomYZ_Line;
using Circle = SM_GeomYZ_Circle;

// Checks infinite lines and circles at the edge of the 1e-4 tolerance, on incomplete objects and
// in their intersections. Both shapes refer to their points by address, so the points are declared
// as locals before the shapes and the tests compare pointers as well as coordinates. Refusals are
// matched by message, which also shows which check runs first. Some line operations register new
// points in the global point set, and its size is followed step by step, so the order of calls in
// that test matters.
class LineCircleTest : public GeomTest
{
};

TEST_F(LineCircleTest, LineChecks)
{
  // a2 lies 0.00005 from a, under the 1e-4 bound for coincidence, so a line through the two has no
  // direction.
  P a(0, 0), b(1, 1), a2(0.00005, 0);
  EXPECT_TEXT(Line(&a, nullptr), "Invalid P2 in line");
  // With both ends null the message names P2, so P2 is looked at before P1 here.
  EXPECT_TEXT(Line(nullptr, nullptr), "Invalid P2 in line");
  EXPECT_TEXT(Line(nullptr, &a), "Invalid P1 in line");
  EXPECT_TEXT(Line(&a, &a2), "Indeterminate line found in SM_GeomYZ_Line::checkIndeterminate");

  // A default line has neither end yet. P1() checks before it returns, while p1() hands out the
  // stored pointer without a check.
  Line empty;
  EXPECT_TEXT(empty.P1(), "Invalid P1 in line");
  EXPECT_TEXT(empty.Myz(), "Invalid P1 in line");
  EXPECT_TEXT(empty.setP1(&a), "Invalid P2 in line");
  EXPECT_EQ(empty.p1(), &a); // kept although the check threw
  EXPECT_NO_THROW(empty.setP2(&b));

  // Filling a default line end by end throws on the first setter whichever end comes first,
  // because the whole line is checked after the pointer is stored.
  Line half;
  EXPECT_TEXT(half.setP2(&b), "Invalid P1 in line");
  EXPECT_EQ(half.p2(), &b);
}

TEST_F(LineCircleTest, LineAssignmentChecksTheSource)
{
  P a(0, 0), b(1, 1), c(2, 0), d(3, 3);
  Line target(&c, &d);
  Line source(&a, &b);
  target = source;
  EXPECT_EQ(target.p1(), &a);
  EXPECT_EQ(target.p2(), &b);
  Line invalid;
  // The source has no P1, so the assignment stops before anything is taken and target still starts
  // at a.
  EXPECT_TEXT(target = invalid, "Invalid P1 in line");
  EXPECT_EQ(target.p1(), &a);
  // P1 is checked and taken before P2 is checked.
  Line half;
  EXPECT_TEXT(half.setP1(&c), "Invalid P2 in line");
  EXPECT_TEXT(target = half, "Invalid P2 in line");
  EXPECT_EQ(target.p1(), &c);
  // The failed assignment leaves a mixture: the new P1 (c) with the P2 (b) from the earlier
  // assignment. Code that catches this error can't count on the old line being intact.
  EXPECT_EQ(target.p2(), &b);
  // A copy is made without checks.
  const Line copy(half);
  EXPECT_EQ(copy.p1(), &c);
  EXPECT_TEXT(copy.p2(), "Invalid P2 in line");
}

TEST_F(LineCircleTest, PointsSlopeAndIntercept)
{
  // The ends are a full unit apart in Z but only 0.00005 apart in Y, so the line is valid and
  // counts as vertical.
  P a(0, 0), b(0.00005, 1), c(2, 1);
  Line vertical(&a, &b);
  EXPECT_TEXT(vertical.pointAtY(1), "Indeterminate point in SM_GeomYZ_Line::pointAtY (coincident points)");
  // The plain quotient would be 1 / 0.00005 = 20000. A vertical line reports the model's infinity
  // for slope and intercept instead.
  EXPECT_EQ(vertical.Myz(), 1e38);
  EXPECT_EQ(vertical.Qyz(), 1e38);
  Line sloped(&a, &c);
  EXPECT_DOUBLE_EQ(sloped.Myz(), 0.5);
  EXPECT_DOUBLE_EQ(sloped.Qyz(), 0.0);
  // The slope is (1 - 0) / (2 - 0) = 0.5, so Y = 10 gives Z = 5 and Z = -1 gives Y = -2. Both
  // results lie outside the stretch from a to c, as the line has no ends.
  EXPECT_POINT(sloped.pointAtY(10), 10, 5, 1e-12);
  EXPECT_POINT(sloped.pointAtZ(-1), -2, -1, 1e-12);
  P d(5, 1);
  Line horizontal(&c, &d);
  EXPECT_TEXT(horizontal.pointAtZ(3), "Indeterminate point in SM_GeomYZ_Line::pointAtZ (coincident points)");
}

TEST_F(LineCircleTest, AlignmentParallelAndNormal)
{
  // The third point is the one tested: 0.00005 off the line passes, 0.0002 does not.
  EXPECT_TRUE(Line::arePointsAligned(P(0, 0), P(1, 0), P(0.5, 0.00005)));
  EXPECT_FALSE(Line::arePointsAligned(P(0, 0), P(1, 0), P(0.5, 0.0002)));
  // Two equal points give no direction, so the answer here depends on whether the third point
  // coincides with them.
  EXPECT_TRUE(Line::arePointsAligned(P(0, 0), P(0, 0), P(0.00005, 0)));
  EXPECT_FALSE(Line::arePointsAligned(P(0, 0), P(0, 0), P(1, 1)));
  EXPECT_TRUE(Line::arePointsAligned(P(0, 0), P(1, 1), P(0, 0)));
  EXPECT_TRUE(Line::arePointsAligned(P(0, 0), P(1, 1), P(-3, -3))); // beyond the ends

  // The line from u to ue rises by only 1e-9 per unit. Taken exactly it would meet Z = 0 at Y =
  // -1e9, but intersection() reports it as parallel.
  P o(0, 0), e(1, 0), u(0, 1), ue(1, 1.000000001), u2(2, 1), f(5, 5), g(5, 6);
  Line base(&o, &e);
  EXPECT_TEXT(base.intersection(Line(&u, &ue)), "No intersection between lines (parallel)");
  EXPECT_TRUE(base.isParallel(Line(&u, &u2)));
  EXPECT_FALSE(base.isParallel(Line(&f, &g)));
  EXPECT_TRUE(base.isNormal(Line(&f, &g)));
  EXPECT_FALSE(base.isNormal(Line(&u, &u2)));
  EXPECT_POINT(Line(&o, &f).intersection(Line(&u, &u2)), 1, 1, 1e-12);
  EXPECT_TRUE(base.contains(P(7, 0)));
  P h(3, 0), k(9, 0);
  // h and k share no point with o and e. Lying on the same infinite line is enough, whereas the
  // line through u and u2 is parallel but one unit higher.
  EXPECT_TRUE(base.isCoincident(Line(&h, &k)));
  EXPECT_FALSE(base.isCoincident(Line(&u, &u2)));
}

TEST_F(LineCircleTest, HorizontalBy20Degrees)
{
  // The band reaches 20 degrees to either side of the horizontal, in both directions, with its
  // limits included: Pi / 9 passes and 0.35 rad (20.05 degrees) fails. Angles outside one turn are
  // reduced first: 6.5 - 2 Pi = 0.217 rad passes, 7.0 - 2 Pi = 0.717 rad fails.
  struct Case
  {
    double angle;
    bool horizontal;
  } cases[] = {{SM_GeomYZ::Pi / 9, true}, {17 * SM_GeomYZ::Pi / 9, true}, {0.35, false}, {-0.1, true}, {6.5, true}, {7.0, false},
               {SM_GeomYZ::Pi, true},     {8 * SM_GeomYZ::Pi / 9, true},  {SM_GeomYZ::Pi / 2, false}, {2 * SM_GeomYZ::Pi, true}};
  for (const Case& c : cases)
    EXPECT_EQ(Line::isHorizontalBy20deg(c.angle), c.horizontal) << c.angle;
}

TEST_F(LineCircleTest, NormalsDistancesAndProjections)
{
  P a(0, 0), b(10, 0);
  Line base(&a, &b);

  // The argument is a temporary, so the returned line can't point at it. The line gets registered
  // points of its own, one for (3, 2) and one for the foot (3, 0).
  const Line n = base.normalBy(P(3, 2));
  EXPECT_POINT(n.P1(), 3, 2, 1e-12);
  EXPECT_POINT(n.P2(), 3, 0, 1e-12);
  EXPECT_NE(n.P1().Id(), 0u);
  EXPECT_NE(n.P2().Id(), 0u);
  // Only the two points of the normal are counted; a and b are plain locals that were never
  // registered.
  EXPECT_EQ(SM::PointSet().size(), 2u);

  EXPECT_DOUBLE_EQ(base.distanceBy(P(3, 2)), 2.0);
  // distanceBy() leaves two more points behind, as building the normal does. Repeated calls make
  // the set grow until it is cleaned.
  EXPECT_EQ(SM::PointSet().size(), 4u);

  // The foot of the normal from (0, 5) is the end a itself. The result then borrows the addresses
  // of own and a and registers nothing, so own is a named variable that outlives the line.
  const P own(0, 5);
  const Line shortcut = base.normalBy(own);
  EXPECT_EQ(shortcut.p1(), &own);
  EXPECT_EQ(shortcut.p2(), &a);
  EXPECT_EQ(SM::PointSet().size(), 4u);

  // (4, 0) lies on the line, so its foot would coincide with it and give no direction. The second
  // end is placed at right angles instead, 10 away, which is the length of base.
  const Line through = base.normalBy(P(4, 0));
  EXPECT_POINT(through.P1(), 4, 0, 1e-12);
  EXPECT_POINT(through.P2(), 4, 10, 1e-9); // turned with the model's Pi
  EXPECT_EQ(SM::PointSet().size(), 6u);

  // The normal through a point on the line is 10 long, yet the distance must be 0, so it can't
  // simply be the length of that normal.
  EXPECT_EQ(base.distanceBy(P(7, 0)), 0.0);
  EXPECT_POINT(base.projection(P(6, -3)), 6, 0, 1e-12);
  EXPECT_POINT(base.projection(P(6, 0)), 6, 0, 0);
  P c(0, 0), d(1, 1);
  // (2, 0) drops onto the diagonal at ((2 + 0) / 2, (2 + 0) / 2) = (1, 1).
  EXPECT_POINT(Line(&c, &d).projection(P(2, 0)), 1, 1, 1e-12);
}

TEST_F(LineCircleTest, CircleChecks)
{
  P c(0, 0);
  EXPECT_TEXT(Circle(nullptr, 1), "Invalid center in Circle");
  // A radius equal to the tolerance is already refused, so a valid radius has to be above 1e-4.
  EXPECT_TEXT(Circle(&c, 0.0001), "Invalid radius in Circle");
  Circle empty;
  EXPECT_TEXT(Circle(empty), "Invalid center in Circle");
  EXPECT_TEXT(empty.radius(), "Invalid radius in Circle");
  // The centre is stored before the check for a radius throws, which is why setting the radius
  // alone completes the circle afterwards.
  EXPECT_TEXT(empty.setCenter(&c), "Invalid radius in Circle");
  EXPECT_EQ(empty.center(), &c);
  EXPECT_NO_THROW(empty.setRadius(2));
  Circle unit(&c, 1);
  EXPECT_TEXT(unit.setRadius(-1), "Invalid radius in Circle");

  // Copies and assignments refuse a source without centre, then one without
  // radius, and leave the target as it was.
  P c2(5, 5);
  Circle target(&c2, 3);
  Circle noRadius;
  EXPECT_TEXT(noRadius.setCenter(&c), "Invalid radius in Circle");
  EXPECT_TEXT(target = Circle(), "Invalid center in Circle");
  // noRadius does have a centre, but target keeps c2. Both parts are checked before either is
  // taken, unlike the assignment of a line.
  EXPECT_TEXT(target = noRadius, "Invalid radius in Circle");
  EXPECT_TEXT(Circle(noRadius), "Invalid radius in Circle");
  EXPECT_EQ(target.center(), &c2);
  EXPECT_EQ(target.radius(), 3.0);
  target = Circle(&c, 2);
  EXPECT_EQ(target.center(), &c);
  EXPECT_EQ(target.radius(), 2.0);
}

TEST_F(LineCircleTest, CircleMembershipAndAngles)
{
  P c(1, 1);
  Circle circle(&c, 2);
  // contains() is about the curve, not the disc: the centre is 2 away from it.
  EXPECT_FALSE(circle.contains(c));
  EXPECT_TRUE(circle.contains(P(3.00009, 1)));
  EXPECT_FALSE(circle.contains(P(3.0002, 1)));
  // Seen from the centre the point is (0, -2), so the angle is negative. The opposite limit is
  // +pi, reached on the left at (-1, 1).
  EXPECT_NEAR(circle.angleAtPoint(P(1, -1)), -SM_GeomYZ::Pi / 2, 1e-12);
  EXPECT_NEAR(circle.angleAtPoint(P(-1, 1)), M_PI, 1e-12);
  // (0, 0) is 1.414 from the centre, not 2. A point off the circle has no angle here, even though
  // a direction to it exists.
  EXPECT_TEXT(circle.angleAtPoint(P(0, 0)), "Indeterminate angle in SM_GeomYZ_Circle::angleAtPoint");
  EXPECT_POINT(circle.pointAtAngle(SM_GeomYZ::Pi / 2), 1, 3, 1e-11);
  P c2(1.00005, 1);
  // Centre and radius are each compared within the tolerance, and here both differ by 0.00005.
  EXPECT_TRUE(circle.isCoincident(Circle(&c2, 2.00005)));
  EXPECT_FALSE(circle.isCoincident(Circle(&c2, 2.0002)));
}

TEST_F(LineCircleTest, CirclePointsAtYAndZ)
{
  P c(0, 0);
  Circle unit(&c, 1);
  // Y = 1.00005 is just outside the circle, where 1 - Y * Y is negative and has no root. Within
  // the tolerance it counts as a tangent, and both points keep the Y asked for.
  auto tangent = unit.pointAtY(1.00005);
  EXPECT_POINT(tangent.first, 1.00005, 0, 0);
  EXPECT_POINT(tangent.second, 1.00005, 0, 0);
  EXPECT_TEXT(unit.pointAtY(1.0002), "Indeterminate point in SM_GeomYZ_Circle::pointAtY");
  // Z is plus or minus sqrt(1 - 0.25) = 0.866, upper point first. pointAtZ() puts the right point
  // first.
  auto atY = unit.pointAtY(0.5);
  EXPECT_POINT(atY.first, 0.5, s3, 1e-12);
  EXPECT_POINT(atY.second, 0.5, -s3, 1e-12);
  auto atZ = unit.pointAtZ(0.5);
  EXPECT_POINT(atZ.first, s3, 0.5, 1e-12);
  EXPECT_POINT(atZ.second, -s3, 0.5, 1e-12);
  EXPECT_TEXT(unit.pointAtZ(-1.0002), "Indeterminate point in SM_GeomYZ_Circle::pointAtZ");
}

TEST_F(LineCircleTest, CircleAndLine)
{
  P c(0, 0);
  Circle unit(&c, 1);
  struct Case
  {
    double z;
    // The expected points are in the order returned. With the line always running left to right,
    // the left point comes first at Z = 0.5 but the right one at Z = -0.5, so the order is not
    // simply the direction of the line.
    double y1, z1, y2, z2;
  } cases[] = {{1, 0, 1, 0, 1}, {0, 1, 0, -1, 0}, {0.5, -s3, 0.5, s3, 0.5}, {-0.5, s3, -0.5, -s3, -0.5}};
  for (const Case& k : cases) {
    P a(-5, k.z), b(5, k.z);
    const auto xs = unit.intersection(Line(&a, &b));
    EXPECT_POINT(xs.first, k.y1, k.z1, 1e-9);
    EXPECT_POINT(xs.second, k.y2, k.z2, 1e-9);
  }
  P a(-5, 1.0002), b(5, 1.0002);
  EXPECT_TEXT(unit.intersection(Line(&a, &b)), "Indeterminate point SM_GeomYZ_Circle::intersection (extern line)");
}

TEST_F(LineCircleTest, TwoCircles)
{
  P c0(0, 0), c2(2, 0), c2far(2.0002, 0), c1(1, 0);
  Circle unit(&c0, 1);
  // The centres are 2 apart and the radii add up to 2, so the circles touch at one point, given
  // twice. A centre at 2.0002 leaves a gap above the tolerance.
  auto touch = unit.intersection(Circle(&c2, 1));
  EXPECT_POINT(touch.first, 1, 0, 1e-12);
  EXPECT_POINT(touch.second, 1, 0, 1e-12);
  EXPECT_TEXT(unit.intersection(Circle(&c2far, 1)), "Indeterminate point in SM_GeomYZ_Circle::intersection (disjoint circles)");
  // Equal circles and concentric circles of different radii get the same message, since a common
  // centre already settles it.
  EXPECT_TEXT(unit.intersection(Circle(&c0, 1)), "Indeterminate point in SM_GeomYZ_Circle::intersection (circles have same center)");
  EXPECT_TEXT(unit.intersection(Circle(&c0, 3)), "Indeterminate point in SM_GeomYZ_Circle::intersection (circles have same center)");
  auto equal = unit.intersection(Circle(&c1, 1));
  EXPECT_POINT(equal.first, 0.5, s3, 1e-12);
  EXPECT_POINT(equal.second, 0.5, -s3, 1e-12);
}

TEST_F(LineCircleTest, TwoCirclesOfUnequalRadiiMeetOnBoth)
{
  // In these rows the centre distance lies between the difference and the sum of the radii, so two
  // points exist. In the fourth row the common chord is at Y = (25 - 4 + 16) / 8 = 4.625, beyond
  // the second centre at 4.
  struct Case
  {
    double y1, z1, r1, y2, z2, r2;
  } cases[] = {{0, 0, 2, 3, 0, 2.5}, {0, 0, 1, 1, 1, 2}, {-1, 4, 5, 3, 1, 1.5}, {0, 0, 5, 4, 0, 2}, {2, 2, 0.5, 2.3, 2.1, 3e-1}};
  for (const Case& k : cases) {
    P a(k.y1, k.z1), b(k.y2, k.z2);
    const Circle first(&a, k.r1), second(&b, k.r2);
    // The intersection is asked for from both circles. Only membership is tested, because the
    // order of the two points may differ.
    for (const auto& xs : {first.intersection(second), second.intersection(first)}) {
      for (const P& x : {xs.first, xs.second}) {
        EXPECT_NEAR(x.distance(a), k.r1, 1e-9) << k.r1 << " " << k.r2;
        EXPECT_NEAR(x.distance(b), k.r2, 1e-9) << k.r1 << " " << k.r2;
      }
      // Without this, one correct point returned twice would pass the distance checks.
      EXPECT_FALSE(xs.first.isCoincident(xs.second));
    }
  }
}

TEST_F(LineCircleTest, CircleInsideAnother)
{
  // Centres 1 apart and radii 3 and 2 differ by exactly that distance, so big and small touch from
  // inside. inner reaches only from Y = -0.5 to 1.5 and never gets near big.
  P a(0, 0), b(1, 0), c(0.5, 0);
  const Circle big(&a, 3), small(&b, 2), inner(&c, 1);
  // Touching from inside at (3, 0), whichever circle asks.
  EXPECT_POINT(big.intersection(small).first, 3, 0, 1e-12);
  EXPECT_POINT(small.intersection(big).second, 3, 0, 1e-12);
  // The message for disjoint circles also covers one circle lying wholly within another.
  EXPECT_TEXT(big.intersection(inner), "Indeterminate point in SM_GeomYZ_Circle::intersection (disjoint circles)");
  EXPECT_TEXT(inner.intersection(big), "Indeterminate point in SM_GeomYZ_Circle::intersection (disjoint circles)");
}
} // namespace
