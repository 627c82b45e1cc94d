// Points of the section plane: tolerances, predicates, arithmetic, ordering
// and registration.

#include "SM.h"
#include "SM_GeomYZ_Point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using P = SM_GeomYZ_Point;

// Fixes the numeric rules for points on which the line, segment and polygon tests build.
// Coincidence is a distance of less than about 1e-4, and the left, right, above and below
// predicates and the ordering use the same bound, so that they agree with each other. The later
// tests cover arithmetic, then registration, where an id belongs to the registered object and not
// to its value. These tests use no fixture, so the one that registers points cleans the global
// sets itself, before and after.
TEST(SM_GeomYZ_Point, ConstantsHaveTheModelValues)
{
  EXPECT_EQ(SM_GeomYZ::Coincidence_Epsilon, 1e-8);
  EXPECT_EQ(SM_GeomYZ::Confusion_Epsilon, 1e-4);
  EXPECT_EQ(SM_GeomYZ::mm_Epsilon, 1e-3);
  EXPECT_EQ(SM_GeomYZ::Pi, 3.14159265359);
  EXPECT_GT(SM_GeomYZ::Pi, M_PI); // the model's own value, a little above pi
  EXPECT_EQ(SM_GeomYZ::Inf, 1e38);
}

TEST(SM_GeomYZ_Point, CoincidenceBoundIsATenthOfAMillimetre)
{
  // The gaps lie one percent to either side of 1e-4. An exact 1e-4 is left out, because adding it
  // to a base such as 40.0 rounds and the outcome would depend on the last bit.
  struct Case
  {
    double gap;
    bool at;
  } cases[] = {{0.0, true}, {0.99e-4, true}, {-0.99e-4, true}, {1.01e-4, false}, {-1.01e-4, false}, {1.0, false}};
  for (double base : {0.0, 1.0, -27.5, 40.0}) {
    for (const Case& c : cases) {
      const P a(base, base);
      EXPECT_EQ(a.isCoincident(P(base + c.gap, base)), c.at) << base << " " << c.gap;
      EXPECT_EQ(a.isCoincident(P(base, base + c.gap)), c.at) << base << " " << c.gap;
      EXPECT_EQ(a.isAtY(base + c.gap), c.at);
      EXPECT_EQ(a.isAtZ(base + c.gap), c.at);
      // The other coordinate is far away on purpose: only the named one may be compared.
      EXPECT_EQ(a.hasCoincidentY(P(base + c.gap, 100.0)), c.at);
      EXPECT_EQ(a.hasCoincidentZ(P(-100.0, base + c.gap)), c.at);
    }
  }
  // Both gaps below the bound on their own, above it together.
  EXPECT_FALSE(P(0, 0).isCoincident(P(0.8e-4, 0.8e-4)));
}

TEST(SM_GeomYZ_Point, AtAndStrictPredicatesNearTheBound)
{
  const P p(0.0, 1.0);
  // Z = 1 is 0.00005 below the limit, which counts as at it: both "at or" forms hold and both
  // strict forms fail. At 1.0002 the point is clearly below.
  EXPECT_TRUE(p.isAtOrAbove(1.00005));
  EXPECT_TRUE(p.isAtOrBelow(1.00005));
  EXPECT_FALSE(p.isStrictlyAbove(1.00005));
  EXPECT_FALSE(p.isStrictlyBelow(1.00005));

  EXPECT_FALSE(p.isAtOrAbove(1.0002));
  EXPECT_TRUE(p.isAtOrBelow(1.0002));
  EXPECT_FALSE(p.isStrictlyAbove(1.0002));
  EXPECT_TRUE(p.isStrictlyBelow(1.0002));

  // The same rules along Y, with the limit on both sides of the point.
  const P q(1.0, 0.0);
  EXPECT_TRUE(q.isAtOrOnLeftOf(0.99995));
  EXPECT_TRUE(q.isAtOrOnRightOf(0.99995));
  EXPECT_FALSE(q.isStrictlyOnLeftOf(0.99995));
  EXPECT_FALSE(q.isStrictlyOnRightOf(0.99995));
  EXPECT_TRUE(q.isStrictlyOnRightOf(0.9998));
  EXPECT_FALSE(q.isAtOrOnLeftOf(0.9998));
  EXPECT_TRUE(q.isStrictlyOnLeftOf(1.0002));
  EXPECT_FALSE(q.isAtOrOnRightOf(1.0002));
}

TEST(SM_GeomYZ_Point, ExactlyOneOfStrictlyLeftAtStrictlyRight)
{
  // The three answers are added as 0 or 1, and the sum must be 1. If one predicate used another
  // bound or a different comparison, a value near 1e-4 would fall into two classes or none.
  const P p(2.0, -3.0);
  for (double d : {-1.0, -1.01e-4, -0.99e-4, 0.0, 0.5e-4, 0.99e-4, 1.01e-4, 1.0}) {
    const int y = int(p.isStrictlyOnLeftOf(2.0 + d)) + int(p.isAtY(2.0 + d)) + int(p.isStrictlyOnRightOf(2.0 + d));
    const int z = int(p.isStrictlyBelow(-3.0 + d)) + int(p.isAtZ(-3.0 + d)) + int(p.isStrictlyAbove(-3.0 + d));
    EXPECT_EQ(y, 1) << d;
    EXPECT_EQ(z, 1) << d;
  }
}

TEST(SM_GeomYZ_Point, NaNMakesEveryTestFalse)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const P p(nan, nan);
  // A comparison with NaN is false, so each predicate has to be written as a direct comparison.
  // Written as the negation of its opposite, it would turn true here.
  EXPECT_FALSE(p.isCoincident(p));
  EXPECT_FALSE(p.isAtY(0.0));
  EXPECT_FALSE(p.isAtOrAbove(0.0));
  EXPECT_FALSE(p.isAtOrBelow(0.0));
  EXPECT_FALSE(p.isAtOrOnLeftOf(0.0));
  EXPECT_FALSE(p.isStrictlyOnRightOf(0.0));
  EXPECT_FALSE(p < P(0, 0));
  EXPECT_FALSE(P(0, 0) < p);
}

TEST(SM_GeomYZ_Point, DistancesUseTheExpandedFormAndNeverGoNegative)
{
  // sqrt(9 + 16) = 5; the next line checks the square, also 25, without the root.
  EXPECT_DOUBLE_EQ(P(0, 0).distance(P(3, 4)), 5.0);
  EXPECT_DOUBLE_EQ(P(1, 1).distance_sqr(P(4, 5)), 25.0);
  // Coordinates whose expanded squared distance to themselves comes out as a
  // small negative residue; the distance is still exactly 0.
  bool sawNegative = false;
  // The square is formed from products of the coordinates, not from their differences, so rounding
  // can leave it slightly below 0 for equal points. distance() has to catch that before the root,
  // which would give NaN.
  const P residues[] = {{-3.3500359022718129, -15.505065861003473}, {8.6963302791482349, 34.427052343081797},
                        {-38.877946039346838, -4.0159124653064708}, {21.193424124304613, 19.936736191918946}};
  for (const P& p : residues) {
    EXPECT_EQ(p.distance(p), 0.0) << p.Y();
    // A copy at another address, so the 0 can't come from recognising the same object.
    EXPECT_EQ(p.distance(P(p)), 0.0) << p.Y();
    if (p.distance_sqr(p) < 0.0)
      sawNegative = true;
  }
  // distance_sqr() passes the residue on unchanged. If the arithmetic of a platform produced none,
  // the loop would prove nothing, and this makes it fail instead.
  EXPECT_TRUE(sawNegative) << "no residue below zero was exercised";
}

TEST(SM_GeomYZ_Point, ArithmeticRotationAndMirrors)
{
  const P s = P(1, 2) + P(3, -5);
  EXPECT_EQ(s.Y(), 4.0);
  EXPECT_EQ(s.Z(), -3.0);
  const P d = P(1, 2) - P(3, -5);
  EXPECT_EQ(d.Y(), -2.0);
  EXPECT_EQ(d.Z(), 7.0);
  const P m = P(1, -2) * 2.5;
  EXPECT_EQ(m.Y(), 2.5);
  EXPECT_EQ(m.Z(), -5.0);

  // Clockwise turn: (1, 0) goes down to (0, -1); (0, 1) goes right to (1, 0).
  const P r = P(1, 0).rotateBy(SM_GeomYZ::Pi / 2);
  EXPECT_NEAR(r.Y(), 0.0, 1e-12);
  EXPECT_NEAR(r.Z(), -1.0, 1e-12);
  const P u = P(0, 1).rotateBy(SM_GeomYZ::Pi / 2);
  EXPECT_NEAR(u.Y(), 1.0, 1e-12);
  EXPECT_NEAR(u.Z(), 0.0, 1e-12);
  // Turning by an angle and then by its negative must give the start back, whatever the direction
  // convention.
  const P back = P(3, -7).rotateBy(0.3).rotateBy(-0.3);
  EXPECT_NEAR(back.Y(), 3.0, 1e-12);
  EXPECT_NEAR(back.Z(), -7.0, 1e-12);

  // mirrorByY() reflects across the vertical line at the given Y: 2 * 0.5 - 1 = 0. mirrorByZ()
  // does the same with a level line: 2 * 3 - 2 = 4.
  const P my = P(1, 0).mirrorByY(0.5);
  EXPECT_EQ(my.Y(), 0.0);
  EXPECT_EQ(my.Z(), 0.0);
  const P cl = P(4, 2).mirrorByY(0.0);
  EXPECT_EQ(cl.Y(), -4.0);
  EXPECT_EQ(cl.Z(), 2.0);
  const P mz = P(4, 2).mirrorByZ(3.0);
  EXPECT_EQ(mz.Y(), 4.0);
  EXPECT_EQ(mz.Z(), 4.0);
}

TEST(SM_GeomYZ_Point, OrderingLeftToRightThenBottomToTop)
{
  // The Y values differ by 0.00005 and count as equal, so Z decides, and -1 comes before 0. With Y
  // a full unit apart Z is ignored.
  EXPECT_FALSE(P(0, 0) < P(0.00005, -1));
  EXPECT_TRUE(P(0.00005, -1) < P(0, 0));
  EXPECT_TRUE(P(0, 5) < P(1, -5));
  EXPECT_FALSE(P(1, -5) < P(0, 5));
  EXPECT_FALSE(P(0, 0) < P(0.00005, 0.00005)); // coincident: neither is less
  EXPECT_FALSE(P(0.00005, 0.00005) < P(0, 0));
  // 0.001 is above the bound, so the lower point comes first.
  EXPECT_TRUE(P(2, 1) < P(2, 1.001));
}

TEST(SM_GeomYZ_Point, CopiesAndAssignmentsNeverCarryTheId)
{
  // The id counter is global, so the ids 1 and 2 expected below need a clean start.
  SM::clean();
  SM_GeomYZ_Point* a = SM::createObj(P(1, 2));
  SM_GeomYZ_Point* b = SM::createObj(P(3, 4));
  EXPECT_EQ(a->Id(), 1u);
  EXPECT_EQ(b->Id(), 2u);
  EXPECT_EQ(a->Y(), 1.0);

  const P copy(*a);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.Z(), 2.0);
  *b = *a;
  // Assignment takes the coordinates only. b stays object 2, otherwise lookups by id would find
  // the wrong point.
  EXPECT_EQ(b->Id(), 2u);
  EXPECT_EQ(b->Y(), 1.0);
  EXPECT_EQ(b->Z(), 2.0);
  *b = *b;
  EXPECT_EQ(b->Id(), 2u);

  // The first argument only selects the kind of object; a default point will do, and the id does
  // the search.
  EXPECT_EQ(SM::findObj(P(), 2), b);
  EXPECT_EQ(SM::PointSet().size(), 2u);
  SM::destroyObj(a);
  EXPECT_EQ(SM::PointSet().size(), 1u);
  EXPECT_THROW(SM::findObj(P(), 1), TextException);
  try {
    SM::findObj(P(), 9);
    // Reached only if nothing was thrown, which must count as a failure too.
    FAIL();
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Object not found in SM_Factory::findObjById (class SM_GeomYZ_Point, id = 9)");
  }
  EXPECT_EQ(SM::genericFindObject("class SM_GeomYZ_Point", 2), nullptr);
  SM::clean();
  EXPECT_EQ(SM::createObj(P())->Id(), 1u);
  SM::clean();
}
} // namespace
