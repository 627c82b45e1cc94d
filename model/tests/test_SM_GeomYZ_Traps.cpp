// The plane geometry under the floating-point regime of the application:
// rounding towards plus infinity, zero-divide and invalid-operation traps on.
// A square root of a negative residue or a division by zero kills the test.

#include "ContourFixtures.h"
#include "SM_GeomYZ_Circle.h"
#include "SM_GeomYZ_Line.h"

#include <cfenv>
#include <functional>

namespace
{
using P = SM_GeomYZ_Point;

// Runs the geometry with traps on, so a bad operation ends the process with a signal, not a failed
// check. SetUp saves the rounding mode and arms the traps after the base set-up; TearDown disarms
// them and restores the mode before the base tear-down, so later tests are not affected.
class TrappingGeomTest : public GeomTest
{
protected:
  void SetUp() override
  {
    GeomTest::SetUp();
    myRounding = std::fegetround();
    // Flags already raised are cleared before the traps go on, since a pending one can fire at the
    // next x87 operation.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    feenableexcept(FE_DIVBYZERO | FE_INVALID);
  }
  void TearDown() override
  {
    fedisableexcept(FE_ALL_EXCEPT);
    std::fesetround(myRounding);
    GeomTest::TearDown();
  }

private:
  int myRounding = FE_TONEAREST;
};

TEST_F(TrappingGeomTest, ResiduesAndTouchingFiguresStayFinite)
{
  const P p(8.6963302791482349, 34.427052343081797);
  EXPECT_EQ(p.distance(p), 0.0);
  SM_GeomYZ_Point a(0, 0), b(2, 0);
  // The chord is 2, so the radius falls just short of half of it: 0.99992 squared less 1 is
  // -0.00016, a negative residue.
  const SM_GeomYZ_ArcSegment wide(&a, &b, 0.99992, true);
  EXPECT_NEAR(wide.getCenterPoint().Y(), 1.0, 1e-9);
  EXPECT_GT(wide.length(), 3.0);
  const SM_GeomYZ_Circle c1(&a, 1), c2(&b, 1);
  EXPECT_NEAR(c1.intersection(c2).first.Y(), 1.0, 1e-9);
  SM_GeomYZ_Point t1(-5, 1), t2(5, 1);
  EXPECT_NEAR(c1.intersection(SM_GeomYZ_Line(&t1, &t2)).first.Z(), 1.0, 1e-9);
}

TEST_F(TrappingGeomTest, PolygonQueriesOnContoursWithArcs)
{
  const std::function<SM_GeomYZ_SegmentList()> shapes[] = {bilgeBox, bilgeBoxClockwise, notchedSquare, halfDisc, clockwiseDisc};
  for (const auto& shape : shapes) {
    const SM_GeomYZ_SegmentList contour = shape();
    SM_GeomYZ_Polygon poly(contour);
    EXPECT_NE(poly.area(), 0.0);
    // The result is dropped: getting past the call without a trap is the check.
    poly.centroid();
    for (double y = -2.5; y < 7; y += 0.25)
      for (double z = -2.5; z < 5; z += 0.25)
        poly.containsStrictly(P(y, z));
    for (double q = -0.5; q < 5; q += 0.5) {
      poly.widthAtZ(q);
      poly.heightAtY(q);
      poly.contourBelowZ(q);
      poly.contourOnLeftOfY(q);
    }
    poly.zNarrowing(3);
    poly.pointAtZMax(0.3, P(1, 1));
    poly.lowestLateralPoint();
  }
  // Out and back along one line encloses no area, so the centroid has to throw instead of dividing
  // by zero.
  const SM_GeomYZ_SegmentList flat = ContourBuilder(0, 0).lineTo(2, 0).close();
  EXPECT_THROW(SM_GeomYZ_Polygon(flat).centroid(), TextException);
}
} // namespace
