// Arc segments: checks, centre and angles, points along the arc,
// containment, points at a Y or Z, intersections, copies and clipping.

#include "GeomTestSupport.h"

#include <cmath>

namespace
{
using P = SM_GeomYZ_Point;
using Arc = SM_GeomYZ_ArcSegment;
using Seg = SM_GeomYZ_Segment;
const double r2 = std::sqrt(0.5);

class ArcTest : public GeomTest
{
};

TEST_F(ArcTest, ChecksOnConstructionAndSetters)
{
  P a(0, 0), b(2, 0), a2(0.00005, 0);
  EXPECT_TEXT(Arc(&a, nullptr, 1, true), "Invalid Point in segment");
  EXPECT_TEXT(Arc(&a, &a2, 1, true), "Indeterminate arc (coincident ends)");
  EXPECT_TEXT(Arc(&a, &b, 0.00005, true), "Indeterminate arc (negative radius)");
  EXPECT_TEXT(Arc(&a, &b, -1, true), "Indeterminate arc (negative radius)");
  EXPECT_TEXT(Arc(&a, &b, 0.9998, true), "Indeterminate arc (radius too small)");
  const Arc nearlyHalf(&a, &b, 0.99996, true);
  EXPECT_POINT(nearlyHalf.getCenterPoint(), 1, 0, 1e-12);

  Arc arc(&a, &b, 1, true);
  EXPECT_NO_THROW(arc.setRadius(-1));
  EXPECT_EQ(arc.getRadius(), 1.0);
  EXPECT_TEXT(arc.setRadius(0.5), "Indeterminate arc (radius too small)");
  EXPECT_EQ(arc.getRadius(), 0.5); // stored before the check
  arc.setRadius(2);
  arc.setCenterOnLeft(false);
  EXPECT_FALSE(arc.isCenterOnLeft());
}

TEST_F(ArcTest, ChordJustBeyondTheDiameterHasItsCentreAtTheMidpoint)
{
  // Admitted by the check (chord ≤ 2r + 2·1e-4) but outside the midpoint
  // band of the centre formula: the negative residue is taken as zero.
  P a(0, 0), b(2, 0);
  const Arc arc(&a, &b, 0.99992, true);
  EXPECT_POINT(arc.getCenterPoint(), 1, 0, 1e-12);
  EXPECT_NEAR(std::fabs(arc.getLengthAngle()), M_PI, 1e-9);
  EXPECT_TRUE(std::isfinite(arc.length()));
}

TEST_F(ArcTest, HalfCircleOnEitherSide)
{
  P a(1, 0), b(-1, 0);
  const Arc upper(&a, &b, 1, true), lower(&a, &b, 1, false);
  EXPECT_POINT(upper.getCenterPoint(), 0, 0, 1e-12);
  EXPECT_NEAR(upper.getLengthAngle(), M_PI, 1e-12);
  EXPECT_NEAR(lower.getLengthAngle(), -M_PI, 1e-12);
  EXPECT_NEAR(upper.length(), M_PI, 1e-12);
  EXPECT_NEAR(lower.length(), M_PI, 1e-12);
  EXPECT_POINT(upper.pointAtS(0.5), 0, 1, 1e-12);
  EXPECT_POINT(lower.pointAtS(0.5), 0, -1, 1e-12);
  EXPECT_NEAR(upper.zMax(), 1, 1e-12);
  EXPECT_NEAR(upper.zMin(), 0, 1e-12);
  EXPECT_NEAR(lower.zMin(), -1, 1e-12);
  EXPECT_NEAR(upper.yMax(), 1, 1e-12);
  EXPECT_NEAR(upper.yMin(), -1, 1e-12);
}

TEST_F(ArcTest, QuarterCircleGeometry)
{
  P a(1, 0), b(0, 1);
  const Arc left(&a, &b, 1, true), right(&a, &b, 1, false);
  EXPECT_POINT(left.getCenterPoint(), 0, 0, 1e-12);
  EXPECT_NEAR(std::fmod(left.getStartAngle(), 2 * SM_GeomYZ::Pi), 0, 1e-12); // 0 or, from a residue below 0, 2·Pi
  EXPECT_NEAR(left.getLengthAngle(), M_PI / 2, 1e-12);
  EXPECT_POINT(left.pointAtS(0.5), r2, r2, 1e-12);
  EXPECT_NEAR(left.angleAtS(0), SM_GeomYZ::Pi / 2, 1e-12);
  EXPECT_NEAR(left.angleAtS(1), M_PI, 1e-12);
  EXPECT_NEAR(left.centralAngleAtS(1), SM_GeomYZ::Pi / 2, 1e-12);
  EXPECT_NEAR(left.centralAngleAtS(0), 0, 1e-12);

  EXPECT_POINT(right.getCenterPoint(), 1, 1, 1e-12);
  EXPECT_NEAR(right.getStartAngle(), 3 * SM_GeomYZ::Pi / 2, 1e-12);
  EXPECT_NEAR(right.getLengthAngle(), -M_PI / 2, 1e-12);
  EXPECT_POINT(right.pointAtS(0.5), 1 - r2, 1 - r2, 1e-12); // bulges towards the origin
  EXPECT_NEAR(right.angleAtS(0), M_PI, 1e-12);               // leaves P1 heading left
  EXPECT_NEAR(right.zMin(), 0, 1e-12);
  EXPECT_NEAR(right.yMax(), 1, 1e-12);

  EXPECT_TEXT(left.pointAtS(1.001), "Indeterminate point in SM_GeomYZ_ArcSegment::pointAtS (s out of bounds)");
  EXPECT_TEXT(left.angleAtS(-0.01), "Indeterminate angle in SM_GeomYZ_ArcSegment::angleAtS (s out of bounds)");
  EXPECT_POINT(left.pointAtS(1.00003), 0, 1, 1e-12); // snapped within 0.1 mm
}

TEST_F(ArcTest, ContainsAndSAtPoint)
{
  P a(1, 0), b(0, 1);
  const Arc left(&a, &b, 1, true), right(&a, &b, 1, false);
  EXPECT_TRUE(left.contains(P(r2, r2)));
  EXPECT_FALSE(left.contains(P(-r2, r2)));
  EXPECT_FALSE(left.contains(P(0.5, 0.5)));
  EXPECT_TRUE(left.contains(P(1.00005, 0)));
  EXPECT_TRUE(right.contains(P(1 - r2, 1 - r2)));
  EXPECT_FALSE(right.contains(P(r2, r2)));
  EXPECT_NEAR(left.sAtPoint(P(std::cos(0.3), std::sin(0.3))), 0.3 / (M_PI / 2), 1e-9);
  EXPECT_NEAR(right.sAtPoint(P(1 - std::sin(0.3), 1 - std::cos(0.3))), 0.3 / (M_PI / 2), 1e-9);
  EXPECT_EQ(left.sAtPoint(P(0, 1.00005)), 1.0);
  EXPECT_TEXT(left.sAtPoint(P(-1, 0)), "Indeterminate s in SM_GeomYZ_ArcSegment::sAtPoint (point not contained)");

  // Arcs across the zero angle, on both sides.
  P c(r2, -r2), d(r2, r2);
  const Arc acrossLeft(&c, &d, 1, true), acrossRight(&d, &c, 1, false);
  EXPECT_TRUE(acrossLeft.contains(P(1, 0)));
  EXPECT_TRUE(acrossRight.contains(P(1, 0)));
  EXPECT_FALSE(acrossLeft.contains(P(-1, 0)));
  EXPECT_NEAR(acrossLeft.sAtPoint(P(1, 0)), 0.5, 1e-9);
  EXPECT_NEAR(acrossRight.sAtPoint(P(1, 0)), 0.5, 1e-9);
  EXPECT_NEAR(acrossLeft.sAtPoint(P(std::cos(0.5), std::sin(0.5))), (0.5 + M_PI / 4) / (M_PI / 2), 1e-9);
}

TEST_F(ArcTest, PointsAtYAndZ)
{
  P a(1, 0), b(-1, 0);
  const Arc upper(&a, &b, 1, true);
  int count = 0;
  auto atY = upper.pointsAtY(0.5, count);
  EXPECT_EQ(count, 1);
  EXPECT_POINT(atY.first, 0.5, s3, 1e-12);
  EXPECT_POINT(atY.second, 0, 0, 0);
  EXPECT_POINT(upper.pointAtY(-0.5), -0.5, s3, 1e-12);

  count = 0;
  auto atZ = upper.pointsAtZ(0.5, count);
  EXPECT_EQ(count, 2);
  EXPECT_POINT(atZ.first, s3, 0.5, 1e-12); // met first along the arc
  EXPECT_POINT(atZ.second, -s3, 0.5, 1e-12);
  EXPECT_TEXT(upper.pointAtZ(0.5), "Indeterminate point in SM_GeomYZ_ArcSegment::pointAtZ (Zero or two points contained)");

  const Arc reversed(&b, &a, 1, false); // the same curve run the other way
  count = 0;
  atZ = reversed.pointsAtZ(0.5, count);
  EXPECT_EQ(count, 2);
  EXPECT_POINT(atZ.first, -s3, 0.5, 1e-12);

  // Tangent at the top: two equal points.
  count = 0;
  atZ = upper.pointsAtZ(1, count);
  EXPECT_EQ(count, 2);
  EXPECT_POINT(atZ.first, 0, 1, 1e-6);
  EXPECT_POINT(atZ.second, 0, 1, 1e-6);

  count = 7;
  EXPECT_TEXT(upper.pointsAtZ(-0.5, count), "Indeterminate point in SM_GeomYZ_ArcSegment::pointsAtZ (not contained)");
  EXPECT_EQ(count, 7);
  EXPECT_TEXT(upper.pointsAtY(2, count), "Indeterminate point in SM_GeomYZ_Circle::pointAtY");

  P c(0, 1), d(0, -1);
  const Arc rightHalf(&d, &c, 1, true); // through (1, 0)
  count = 0;
  auto side = rightHalf.pointsAtY(1, count);
  EXPECT_EQ(count, 2);
  EXPECT_POINT(side.first, 1, 0, 1e-12);
  EXPECT_TEXT(rightHalf.pointsAtY(-0.5, count), "Indeterminate point in SM_GeomYZ_ArcSegment::pointsAtY (not contained)");
}

TEST_F(ArcTest, IntersectionWithLineSegments)
{
  P a(1, 0), b(-1, 0);
  const Arc upper(&a, &b, 1, true);
  struct Case
  {
    double y1, z1, y2, z2;
    int count;
    double fy, fz;
  } cases[] = {{-2, 0.5, 2, 0.5, 2, -s3, 0.5}, {0, 0.5, 2, 0.5, 1, s3, 0.5}, {-2, 0.5, 0, 0.5, 1, -s3, 0.5}, {0, -2, 0, 2, 1, 0, 1}};
  for (const auto& k : cases) {
    P p(k.y1, k.z1), q(k.y2, k.z2);
    SM_GeomYZ_LineSegment segment(&p, &q);
    int count = 0;
    const auto xs = upper.intersection(segment, count);
    EXPECT_EQ(count, k.count) << k.y1;
    EXPECT_POINT(xs.first, k.fy, k.fz, 1e-9);
    EXPECT_TRUE(upper.intersects(segment, count));
  }
  P p(-0.2, 0.5), q(0.2, 0.5);
  SM_GeomYZ_LineSegment inside(&p, &q);
  int count = 0;
  EXPECT_TEXT(upper.intersection(inside, count), "No intersection between arc and line segment (point outside line segment)");
  EXPECT_FALSE(upper.intersects(inside, count));
  P u(-2, -0.5), v(2, -0.5);
  SM_GeomYZ_LineSegment below(&u, &v);
  EXPECT_TEXT(upper.intersection(below, count), "No intersection between  arc and line segment (point outside arc)");
  P w(-2, 3), x(2, 3);
  SM_GeomYZ_LineSegment far(&w, &x);
  EXPECT_TEXT(upper.intersection(far, count), "Indeterminate point SM_GeomYZ_Circle::intersection (extern line)");
  EXPECT_FALSE(upper.intersects(far, count));
}

TEST_F(ArcTest, ACopyChecksTheArcAndAnAssignmentDoesNot)
{
  P a(0, 0), b(2, 0), c(4, 0);
  Arc arc(&a, &b, 1, true);
  EXPECT_TEXT(arc.setRadius(0.5), "Indeterminate arc (radius too small)"); // stored all the same
  EXPECT_TEXT(Arc(arc), "Indeterminate arc (radius too small)");
  // Ends that have come to coincide are refused as well.
  Arc moved(&a, &c, 3, false);
  c.setY(0.0);
  EXPECT_TEXT(Arc(moved), "Indeterminate arc (coincident ends)");

  Arc target(&b, &c, 3, false);
  target = arc;
  EXPECT_EQ(target.p1(), &a);
  EXPECT_EQ(target.p2(), &b);
  EXPECT_EQ(target.getRadius(), 0.5);
  EXPECT_TRUE(target.isCenterOnLeft());
}

TEST_F(ArcTest, EqualityCopiesMirrorAndSwap)
{
  SM_GeomYZ_ArcSegment* arc1 = arc(1, 0, 0, 1, 1, true);
  const Arc copy(*arc1);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_TRUE(copy == *arc1);
  P a2(1.00005, 0);
  const Arc near(&a2, arc1->p2(), 1.00005, true);
  EXPECT_FALSE(near == *arc1);
  EXPECT_TRUE(near.isCoincident(*arc1));
  EXPECT_FALSE(Arc(arc1->p1(), arc1->p2(), 1, false).isCoincident(*arc1));

  SM_GeomYZ_ArcSegment* swapped = arc1->swapEnds();
  EXPECT_EQ(swapped->p1(), arc1->p2());
  EXPECT_FALSE(swapped->isCenterOnLeft());
  EXPECT_POINT(swapped->pointAtS(0.5), r2, r2, 1e-12);
  SM_GeomYZ_ArcSegment* back = swapped->swapEnds();
  EXPECT_TRUE(*back == *arc1);
  EXPECT_NE(back, arc1);
  EXPECT_EQ(SM::ArcSegmentSet().size(), 3u);

  SM_GeomYZ_ArcSegment* mirrored = arc1->mirrorByY(0.0);
  EXPECT_POINT(mirrored->P1(), -1, 0, 0);
  EXPECT_POINT(mirrored->P2(), 0, 1, 0);
  EXPECT_FALSE(mirrored->isCenterOnLeft());
  EXPECT_POINT(mirrored->getCenterPoint(), 0, 0, 1e-12);
  EXPECT_POINT(mirrored->pointAtS(0.5), -r2, r2, 1e-12);
}

struct Piece
{
  bool isArc;
  double y1, z1, y2, z2;
};

void expectPieces(const SM_GeomYZ_SegmentList& got, std::initializer_list<Piece> want, const Seg* source)
{
  ASSERT_EQ(got.size(), want.size());
  auto it = got.begin();
  for (const Piece& w : want) {
    const Seg* s = *it++;
    EXPECT_EQ(dynamic_cast<const Arc*>(s) != nullptr, w.isArc);
    EXPECT_NE(s->Id(), 0u);
    EXPECT_NE(s->p1(), source->p1());
    EXPECT_NE(s->p2(), source->p2());
    EXPECT_POINT(s->P1(), w.y1, w.z1, 1e-9);
    EXPECT_POINT(s->P2(), w.y2, w.z2, 1e-9);
  }
}

TEST_F(ArcTest, ClipOfTheUpperHalfCircle)
{
  SM_GeomYZ_ArcSegment* upper = arc(1, 0, -1, 0, 1, true);
  expectPieces(upper->clipBy(Seg::aboveZ, 0.5), {{true, s3, 0.5, -s3, 0.5}}, upper);
  const SM_GeomYZ_SegmentList three = upper->clipBy(Seg::belowZ, 0.5);
  expectPieces(three, {{true, 1, 0, s3, 0.5}, {false, s3, 0.5, -s3, 0.5}, {true, -s3, 0.5, -1, 0}}, upper);
  // The chord shares its end points with the two arcs.
  EXPECT_EQ((*three.begin())->p2(), (*std::next(three.begin()))->p1());
  EXPECT_EQ((*std::next(three.begin()))->p2(), three.back()->p1());

  expectPieces(upper->clipBy(Seg::aboveZ, 2), {}, upper);
  expectPieces(upper->clipBy(Seg::belowZ, 2), {{true, 1, 0, -1, 0}}, upper);
  expectPieces(upper->clipBy(Seg::onLeftOfY, 0), {{true, 0, 1, -1, 0}}, upper);
  expectPieces(upper->clipBy(Seg::onRightOfY, 0), {{true, 1, 0, 0, 1}}, upper);
  expectPieces(upper->clipBy(Seg::onRightOfY, 5), {}, upper);
  expectPieces(upper->clipBy(static_cast<Seg::clipType>(-1), 0), {}, upper);
  // Cut at the level of both ends: the arc lies on the kept side.
  expectPieces(upper->clipBy(Seg::aboveZ, 0), {{true, 1, 0, -1, 0}}, upper);
  expectPieces(upper->clipBy(Seg::belowZ, 0), {}, upper);
  // Tangent at the top: the two crossings coincide, the whole arc is kept.
  expectPieces(upper->clipBy(Seg::belowZ, 1), {{true, 1, 0, -1, 0}}, upper);
  for (const Seg* s : upper->clipBy(Seg::aboveZ, 0.5))
    EXPECT_NEAR(static_cast<const Arc*>(s)->getRadius(), 1.0, 0);
}
} // namespace

// contains answers far points without the arc's angles; it must agree with
// the full test (findSAtPoint) everywhere, the tolerance band included, for
// arcs up to a half turn on either side.
TEST_F(ArcTest, ContainsAgreesWithTheAngleTestNearAndFar)
{
  const double eps = SM_GeomYZ::Confusion_Epsilon;
  struct Case
  {
    double sweep;
    bool left;
  };
  for (const Case c : {Case{0.1, true}, Case{SM_GeomYZ::Pi / 2, false}, Case{SM_GeomYZ::Pi - 1e-6, true}, Case{SM_GeomYZ::Pi, false}}) {
    SCOPED_TRACE(c.sweep);
    const double start = 0.4, r = 3.0, sign = c.left ? 1.0 : -1.0;
    // Centre at the origin: the arc runs from start through start + sign sweep.
    P a(r * std::cos(start), r * std::sin(start)), b(r * std::cos(start + sign * c.sweep), r * std::sin(start + sign * c.sweep));
    const Arc arc(&a, &b, r, c.left);
    for (double f : {0.25, 0.5, 0.75}) {
      const double angle = start + sign * f * c.sweep;
      for (double push : {-0.9 * eps, 0.0, 0.9 * eps}) {
        const P p((r + push) * std::cos(angle), (r + push) * std::sin(angle));
        EXPECT_TRUE(arc.contains(p)) << f << " " << push;
      }
      const P off((r + 3.0 * eps) * std::cos(angle), (r + 3.0 * eps) * std::sin(angle));
      EXPECT_FALSE(arc.contains(off)) << f;
    }
    for (double y = -4.0; y <= 4.0; y += 0.25)
      for (double z = -4.0; z <= 4.0; z += 0.25) {
        const P p(y, z);
        EXPECT_EQ(arc.contains(p), arc.findSAtPoint(p).has_value()) << y << " " << z;
      }
  }
}
