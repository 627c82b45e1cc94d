// Properties of thin-walled sections against closed-form results: area,
// neutral axis, inertiae, principal axes, extremes and section moduli; the
// checks and numbering of initialisation; copies, resets and the text dump.

#include "ScratchDir.h"
#include "TwsTestSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace KVB_Rules;

namespace {
// BoxGirderOfUnequalPlates compares Bend values with plain geometric formulas, so the plates made
// by the shared helpers must carry no weighting that would set the two area types apart.
constexpr areaType Geom = Area_Geom;
constexpr areaType Bend = Area_E_Ref_Bend;

class TwsSection : public TwsTest
{
};

// Plates of a box girder as areas at their mid-lines: bottom and top flanges
// 2 m wide, webs 1 m high.
struct BoxGirder
{
  // With these defaults the area is 0.04 + 0.02 + 0.024 = 0.084 m2. The bottom flange lies at z =
  // 0 and adds no first moment, so z_g = (0.02 + 0.012) / 0.084 = 0.381 m.
  double b = 2.0, h = 1.0, tb = 0.02, tw = 0.012, tt = 0.01;
  double area() const { return b * tb + b * tt + 2 * h * tw; }
  double z_g() const { return (b * tt * h + 2 * h * tw * h / 2) / area(); }
  // Parallel-axis sum about the neutral axis: bottom flange 0.00580, top flange 0.00766, webs
  // 0.00234, together about 0.01581 m4. The flanges' own thickness adds a mere 1.5e-6, but that is
  // far above the 1e-13 tolerance of the tests, so it can't be dropped.
  double I_y() const
  {
    const double zg = z_g();
    return b * tb * zg * zg + b * tt * (h - zg) * (h - zg) + 2 * (tw * h * h * h / 12 + h * tw * (h / 2 - zg) * (h / 2 - zg)) +
           b * (tb * tb * tb + tt * tt * tt) / 12; // the flanges' own thickness
  }
  // The webs stand b/2 from the centre line, hence b * b / 4. The last term is their own
  // thickness, 2.9e-7 m4, which the 1e-13 tolerance would also notice.
  double I_z() const { return (tb + tt) * b * b * b / 12 + 2 * h * tw * b * b / 4 + 2 * h * tw * tw * tw / 12; }
};

TEST_F(TwsSection, RectangleOfEqualPlates)
{
  TWS_Section s(Section_Gross);
  // Mid-line plates 3 m by 2 m: the perimeter of 10 m times 0.01 m gives the 0.1 m2 expected
  // below, with no deduction where plates meet at the corners.
  buildBox(s, 3.0, 2.0, 0.0, 0.01, 0.01, 0.01);
  EXPECT_NEAR(s.Get_Area(Geom), 0.1, 1e-15);
  EXPECT_NEAR(s.Get_y_z_cg(Geom).first, 0.0, 1e-15);
  EXPECT_NEAR(s.Get_y_z_cg(Geom).second, 1.0, 1e-15);
  // Thin-walled: flanges b t (h/2)^2 and webs t h^3 / 12 each, plus own thickness.
  const double I_y = 2 * 3.0 * 0.01 * 1.0 + 2 * 0.01 * 8.0 / 12 + 2 * 3.0 * 1e-6 / 12;
  // 0.045 from the flanges and 0.09 from the webs at y = +-1.5 m, so I_z is about 0.135 m4 against
  // 0.0733 for I_y.
  const double I_z = 2 * 0.01 * 27.0 / 12 + 2 * 2.0 * 0.01 * 2.25 + 2 * 2.0 * 1e-6 / 12;
  EXPECT_NEAR(s.Get_y_z_Inertiae(Geom).first, I_y, 1e-13);
  EXPECT_NEAR(s.Get_y_z_Inertiae(Geom).second, I_z, 1e-13);
  EXPECT_NEAR(s.Get_yz_Product_Inertia(Geom), 0.0, 1e-15);
  // The angle must be exactly zero although the product of inertia is checked to 1e-15 only:
  // rounding left in the product must not tilt the axes of a symmetric section.
  EXPECT_EQ(s.Get_Principal_Angle(Geom), 0.0);
  EXPECT_NEAR(s.Get_Principal_Inertiae(Geom).first, I_y, 1e-13);
  EXPECT_NEAR(s.Get_Principal_Inertiae(Geom).second, I_z, 1e-13);
  EXPECT_NEAR(s.Get_Principal_Inertiae_Bis(Geom).first, I_y, 1e-13);
  // Moduli at keel and deck.
  EXPECT_NEAR(s.Get_Z_AB(false), I_y / 1.0, 1e-13);
  EXPECT_NEAR(s.Get_Z_AB(true), I_y / 1.0, 1e-13);
  EXPECT_NEAR(s.Get_Z_HG_Verti(0.0, 2.0, false), I_y / 1.0, 1e-13);
  // The lever is the distance from the centroid to the point asked for: 1.5 m here, giving 0.135 /
  // 1.5 = 0.09 m3.
  EXPECT_NEAR(s.Get_Z_HG_Horiz(1.5, 1.0, true), I_z / 1.5, 1e-13);
}

TEST_F(TwsSection, BoxGirderOfUnequalPlates)
{
  const BoxGirder g;
  // The formulas take tb, tw and tt in full: Section_Net by itself deducts nothing from the
  // thickness a link is given.
  TWS_Section s(Section_Net);
  buildBox(s, g.b, g.h, 0.0, g.tb, g.tw, g.tt, 3);
  EXPECT_NEAR(s.Get_Area(Bend), g.area(), 1e-14);
  EXPECT_NEAR(s.Get_y_z_cg(Bend).second, g.z_g(), 1e-14);
  EXPECT_NEAR(s.Get_y_z_Inertiae(Bend).first, g.I_y(), 1e-13);
  EXPECT_NEAR(s.Get_y_z_Inertiae(Bend).second, g.I_z(), 1e-13);
  // About 0.0415 m3 at the keel and 0.0255 m3 at the deck, whose lever of 0.619 m is the longer
  // one.
  const double Z_keel = g.I_y() / g.z_g(), Z_deck = g.I_y() / (g.h - g.z_g());
  EXPECT_NEAR(s.Get_Z_AB(false), Z_keel, 1e-12);
  EXPECT_NEAR(s.Get_Z_AB(true), Z_keel, 1e-12);
  EXPECT_NEAR(s.Get_Z_HG_Verti(0.3, g.h, false), Z_deck, 1e-12);
  EXPECT_NEAR(s.Get_Z_HG_Verti(0.3, g.h, true), Z_deck, 1e-12);
  // Get_Z_HG_Verti is signed by the side of the neutral axis the point lies on, negative below it,
  // while Get_Z_A on the next line gives the same modulus as a magnitude.
  EXPECT_NEAR(s.Get_Z_HG_Verti(1.0, 0.0, false), -Z_keel, 1e-12);
  EXPECT_NEAR(s.Get_Z_A(1.0, 0.0, false), Z_keel, 1e-12);
  // The closed-form z_g() may differ from the section's own centroid in the last digits, so a
  // lever this small has to count as zero; a bare division would give a huge finite modulus
  // instead of Inf.
  EXPECT_EQ(s.Get_Z_HG_Verti(1.0, g.z_g(), false), SM_GeomYZ::Inf);
  // Deck modulus: no member above the top deck, d = D - z_g.
  EXPECT_NEAR(s.Get_Z_AD(g.h, g.h, g.b), Z_deck, 1e-12);
}

TEST_F(TwsSection, DeckModulusWithAMemberAboveTheTopDeck)
{
  // A 1 m box with a 0.5 m coaming standing at y_T on its deck.
  for (double y_T : {1.0, 0.5}) {
    SCOPED_TRACE(y_T);
    TWS_Section s(Section_Gross);
    // The coaming is the link from node 3 to node 5. Moving y_T shifts where the deck is split but
    // not its total of 2 m, so z_g stays at 3.625 / 6.5 = 0.558 m in both passes.
    build(s, {{-1, 0}, {1, 0}, {1, 1}, {y_T, 1}, {-1, 1}, {y_T, 1.5}},
          {{0, 1, 0.01}, {1, 2, 0.01}, {2, 3, 0.01}, {3, 4, 0.01}, {4, 0, 0.01}, {3, 5, 0.01}});
    const double z_g = s.Get_y_z_cg(Bend).second, I_y = s.Get_y_z_Inertiae(Bend).first;
    // The lever to the coaming's top is scaled by its distance from the centre line: the factor is
    // 1.0 for y_T = 1 and 0.95 for y_T = 0.5, so d is 0.942 and 0.895 m. Both exceed the 0.442 m
    // to the deck, so the coaming governs.
    const double d = std::max(1.0 - z_g, (1.5 - z_g) * (0.9 + 0.2 * y_T / 2.0));
    EXPECT_NEAR(s.Get_Z_AD(1.0, 1.0, 2.0), I_y / d, 1e-12);
    // With the top deck at the coaming's top, only the moulded depth counts.
    EXPECT_NEAR(s.Get_Z_AD(1.0, 1.5, 2.0), I_y / (1.0 - z_g), 1e-12);
    // The breadth divides y_T in the scaling factor, so zero has to be refused before it is used.
    EXPECT_EQ(thrownText([&] { s.Get_Z_AD(1.0, 1.0, 0.0); }), "Breadth found <= 0. in calculation of Z_AD");
  }
}

TEST_F(TwsSection, DeckModulusPreconditions)
{
  TWS_Section s(Section_Gross);
  buildBox(s, 2.0, 1.0, 0.0, 0.01, 0.01, 0.01);
  // The arguments are moulded depth, depth of the top deck, breadth. The box spans z = 0 to 1, and
  // the three calls are chosen to break one condition at a time: top deck below moulded depth,
  // then moulded depth under the keel, then above the highest point.
  EXPECT_EQ(thrownText([&] { s.Get_Z_AD(1.0, 0.9, 2.0); }), "D_TopDeck found < D_moulded in calculation of Z_AD");
  EXPECT_EQ(thrownText([&] { s.Get_Z_AD(-0.5, 1.0, 2.0); }),
            "D_moulded found < z_min in calculation of Z_AD. Modulus at Deck (Z_AD) will not be calculated.");
  EXPECT_EQ(thrownText([&] { s.Get_Z_AD(1.2, 1.5, 2.0); }),
            "D_moulded found > z_max in calculation of Z_AD. Modulus at Deck (Z_AD) will not be calculated.");
}

TEST_F(TwsSection, SectionAboveTheBaseLineMeasuresFromItsOwnExtremes)
{
  // The same box girder lifted by 1 m: the moduli must not change.
  const BoxGirder g;
  TWS_Section s(Section_Net);
  buildBox(s, g.b, g.h, 1.0, g.tb, g.tw, g.tt);
  EXPECT_NEAR(s.Get_y_z_cg(Bend).second, 1.0 + g.z_g(), 1e-14);
  EXPECT_NEAR(s.Get_Z_AB(false), g.I_y() / g.z_g(), 1e-12);
  EXPECT_NEAR(s.Get_Z_HG_Verti(0.0, 1.0 + g.h, false), g.I_y() / (g.h - g.z_g()), 1e-12);
  EXPECT_NEAR(s.Get_Z_HG_Verti(0.0, 1.0, false), -g.I_y() / g.z_g(), 1e-12);
  // The section starts at z = 1, so 0.5 is outside it even though it lies above the base line. The
  // next call fails on y alone: z = 1.2 is inside, but 1.5 is beyond the half breadth of 1 m.
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Verti(0.0, 0.5, false); }), "z out of bounds in TWS_Section::Get_Z_HG_Verti");
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Horiz(1.5, 1.2, false); }), "y out of bounds in TWS_Section::Get_Z_HG_Horiz");
  // The deck modulus needs the base line at z = 0.
  EXPECT_EQ(thrownText([&] { s.Get_Z_AD(2.0, 2.0, 2.0); }), "z_min found != 0 in calculation of Z_AD");
}

// An unequal angle: vertical leg a along z from the heel at the origin,
// horizontal leg b along y, thickness t, as mid-line plates.
struct Angle
{
  // For a = 0.2, b = 0.1, t = 0.01 the area is 0.003 m2 and the centroid lies at y = 0.0167, z =
  // 0.0667.
  double a, b, t;
  double A() const { return t * (a + b); }
  double y_g() const { return b * b / (2 * (a + b)); }
  double z_g() const { return a * a / (2 * (a + b)); }
  double I_y() const { return t * a * a * a / 12 + t * a * (a / 2 - z_g()) * (a / 2 - z_g()) + t * b * z_g() * z_g() + b * t * t * t / 12; }
  double I_z() const { return t * b * b * b / 12 + t * b * (b / 2 - y_g()) * (b / 2 - y_g()) + t * a * y_g() * y_g() + a * t * t * t / 12; }
  // Both legs contribute with the same sign, so the product is negative for this orientation:
  // -1.11e-6 - 2.22e-6 = -3.33e-6 m4 for the 0.2 x 0.1 x 0.01 angle. The legs' own thickness adds
  // nothing, as each is parallel to an axis.
  double I_yz() const { return t * a * (a / 2 - z_g()) * (-y_g()) + t * b * (-z_g()) * (b / 2 - y_g()); }
};

void buildAngle(TWS_Section& s, const Angle& g)
{
  // Both links share node 0, the heel. The order of the nodes doesn't matter to the formulas, but
  // the leg along z must be a and the one along y must be b.
  build(s, {{0, 0}, {0, g.a}, {g.b, 0}}, {{0, 1, g.t}, {0, 2, g.t}});
}

TEST_F(TwsSection, PrincipalAxesOfUnequalAngles)
{
  // Small angles too: their inertiae are far below 1e-4 m4.
  for (const Angle g : {Angle{0.2, 0.1, 0.01}, Angle{0.15, 0.09, 0.009}, Angle{2.0, 1.0, 0.02}}) {
    SCOPED_TRACE(g.a);
    TWS_Section s(Section_Gross);
    buildAngle(s, g);
    EXPECT_NEAR(s.Get_Area(Geom), g.A(), 1e-15);
    EXPECT_NEAR(s.Get_y_z_cg(Geom).first, g.y_g(), 1e-14);
    EXPECT_NEAR(s.Get_y_z_cg(Geom).second, g.z_g(), 1e-14);
    // Inertiae here range from about 1e-6 m4 upwards, so tolerances are taken relative to their
    // sum; a fixed tolerance fit for a hull would let the small angles pass with wrong values.
    const double scale = g.I_y() + g.I_z();
    EXPECT_NEAR(s.Get_yz_Product_Inertia(Geom), g.I_yz(), 1e-12 * scale);
    // atan2 keeps the quadrant when I_z < I_y. For the first angle, 2 I_yz = -6.67e-6 and I_z -
    // I_y = -1.08e-5 give about -74 degrees, where a plain atan of the quotient would give +16.
    const double alpha = 0.5 * std::atan2(2 * g.I_yz(), g.I_z() - g.I_y());
    EXPECT_NEAR(s.Get_Principal_Angle(Geom), alpha, 1e-12);
    EXPECT_NE(s.Get_Principal_Angle(Geom), 0.0);
    // The principal inertiae are the extremes of the rotated inertia.
    const double mean = (g.I_y() + g.I_z()) / 2;
    // Radius of Mohr's circle. For the first angle mean = 7.93e-6 and R = 6.36e-6, so the
    // principal inertiae are 1.57e-6 and 1.43e-5 m4. They are compared through min and max so that
    // this check doesn't depend on which axis comes first.
    const double R = std::hypot((g.I_z() - g.I_y()) / 2, g.I_yz());
    const auto [I1, I2] = s.Get_Principal_Inertiae(Geom);
    EXPECT_NEAR(std::min(I1, I2), mean - R, 1e-12 * scale);
    EXPECT_NEAR(std::max(I1, I2), mean + R, 1e-12 * scale);
    // Summed directly in principal coordinates, the product vanishes.
    const auto [J1, J2] = s.Get_Principal_Inertiae_Bis(Geom);
    EXPECT_NEAR(J1, I1, 1e-12 * scale);
    EXPECT_NEAR(J2, I2, 1e-12 * scale);
  }
}

TEST_F(TwsSection, EqualInertiaeWithAProductTurnByFortyFiveDegrees)
{
  // An equal angle has I_y = I_z but a real product of inertia.
  TWS_Section s(Section_Gross);
  buildAngle(s, Angle{0.1, 0.1, 0.01});
  const auto [I_y, I_z] = s.Get_y_z_Inertiae(Geom);
  EXPECT_NEAR(I_y, I_z, 1e-18);
  ASSERT_LT(s.Get_yz_Product_Inertia(Geom), 0.0);
  // I_z - I_y is zero but for rounding, so the angle can't come from a plain quotient, and a test
  // for equal inertiae must not be taken to mean that no turn is needed. The sign is left open
  // because either 45 degree axis is principal.
  EXPECT_NEAR(std::fabs(s.Get_Principal_Angle(Geom)), std::atan(1.0), 1e-9);
  const Angle g{0.1, 0.1, 0.01};
  const auto [I1, I2] = s.Get_Principal_Inertiae(Geom);
  // With equal inertiae the circle's radius is |I_yz| itself, here 1.25e-6 m4, so the two
  // principal values lie 2.5e-6 apart.
  EXPECT_NEAR(std::fabs(I1 - I2), 2 * std::fabs(g.I_yz()), 1e-12 * I_y);
  EXPECT_NO_THROW(s.Get_Principal_Inertiae_Bis(Geom));
}

TEST_F(TwsSection, RotatedSectionKeepsItsPrincipalProperties)
{
  const BoxGirder g;
  TWS_Section upright(Section_Net);
  buildBox(upright, g.b, g.h, 0.0, g.tb, g.tw, g.tt);
  // The same box turned by 30 degrees about the origin, point by point.
  const double phi = std::atan(1.0) / 1.5;
  TWS_Section turned(Section_Net);
  // Node IDs are carried over unchanged so that the links copied below still find their ends.
  for (const TWS_Node& n : upright.Get_NodeList()) {
    const SM_GeomYZ_Point p = n.GetPointRef().rotateBy(-phi);
    addNode(turned, n.GetID(), p.Y(), p.Z());
  }
  for (const TWS_Link& l : upright.Get_LinkList())
    addLink(turned, {l.Get_N1_ID(), l.Get_N2_ID(), l.myT});
  turned.Init_Section();

  EXPECT_NEAR(std::fabs(turned.Get_Principal_Angle(Bend)), phi, 1e-12);
  const auto [I1, I2] = turned.Get_Principal_Inertiae(Bend);
  EXPECT_NEAR(I1, upright.Get_y_z_Inertiae(Bend).first, 1e-12);
  EXPECT_NEAR(I2, upright.Get_y_z_Inertiae(Bend).second, 1e-12);
  // The expected size is (I_z - I_y) / 2 * sin 60 = 0.0141 * 0.866 = 0.0122 m4, which shows that
  // the turn really reached the section.
  EXPECT_GT(std::fabs(turned.Get_yz_Product_Inertia(Bend)), 0.01);
  // In principal axes the bottom modulus is the upright one.
  EXPECT_NEAR(turned.Get_Z_AB(true), upright.Get_Z_AB(false), 1e-12);
  // A bending moment about the turned box's principal axis stresses its deck
  // as the upright box's.
  const SM_GeomYZ_Point deck = SM_GeomYZ_Point(0.0, g.h).rotateBy(-phi);
  // With true the components are resolved along the principal axes. The vector has length 100 and
  // points along the first of them, so it must come back as (100, 0).
  const auto [M1, M2] = turned.Get_Principal_Vectors(Bend, std::cos(phi) * 100.0, std::sin(phi) * 100.0, true);
  EXPECT_NEAR(M1, 100.0, 1e-9);
  EXPECT_NEAR(M2, 0.0, 1e-9);
  EXPECT_NEAR(turned.Get_Z_HG_Verti(deck.Y(), deck.Z(), true), upright.Get_Z_HG_Verti(0.0, g.h, false), 1e-12);
}

TEST_F(TwsSection, SingleHorizontalPlate)
{
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {2, 0}}, {{0, 1, 0.02}});
  // The plate lies on its own neutral axis, so just its thickness term remains: 2 * 0.02^3 / 12 =
  // 1.33e-6 m4.
  EXPECT_NEAR(s.Get_y_z_Inertiae(Geom).first, 2 * 8e-6 / 12, 1e-20);
  EXPECT_EQ(s.Get_Principal_Angle(Geom), 0.0);
  // Every point lies on the neutral axis.
  EXPECT_EQ(s.Get_Z_AB(false), SM_GeomYZ::Inf);
  EXPECT_EQ(s.Get_Z_AB(true), SM_GeomYZ::Inf);
  EXPECT_EQ(s.Get_Z_HG_Verti(0.5, 0.0, true), SM_GeomYZ::Inf);
}

TEST_F(TwsSection, ExtremesIncludeTheLumpedProfiles)
{
  TWS_Section s(Section_Gross);
  buildBox(s, 2.0, 1.0, 0.0, 0.01, 0.01, 0.01);
  // A 0.3 m bar standing down from the keel's left corner.
  s.Get_NodeList().front().GetNodePropListRef().push_back(
      TWS_NodeProperties(nullptr, 0.003, 0, 0, 0, SM_GeomYZ_Point(0, -0.15), {{0, 0}, {0, -0.3}}, 206000, 1, 1));
  // buildBox has already initialised the section, so the earlier results must be discarded before
  // the added bar can count.
  s.Reset_Results();
  s.Init_Section();
  // The keel lever now runs to the bar's tip: z_g drops from 0.5 to 0.02955 / 0.063 = 0.469 m and
  // the lever is 0.769 m. The bar's area alone would not do this; its far point at -0.3 does.
  EXPECT_DOUBLE_EQ(s.Get_Z_AB(false), s.Get_y_z_Inertiae(Bend).first / (s.Get_y_z_cg(Bend).second + 0.3));
  // An empty text means nothing was thrown. z = -0.2 is below the plating but within the bar,
  // while -0.31 on the next line is past its tip.
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Verti(-1.0, -0.2, false); }), "");
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Verti(-1.0, -0.31, true); }), "csi out of bounds in TWS_Section::Get_Z_HG_Verti");
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Horiz(-1.1, 0.5, true); }), "eta out of bounds in TWS_Section::Get_Z_HG_Verti");
  // A point of the outline found a rounding error beyond the extreme node
  // (a link's point under upward rounding) lies on the section.
  const double beyondRight = std::nextafter(std::nextafter(1.0, 2.0), 2.0);
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Horiz(beyondRight, 0.5, false); }), "");
  EXPECT_EQ(thrownText([&] { s.Get_Z_HG_Horiz(1.0 + 1e-6, 0.5, false); }), "y out of bounds in TWS_Section::Get_Z_HG_Horiz");
}

TEST_F(TwsSection, MomentsOfTheLoadCombinations)
{
  // 20 - 15 = 5. The first moment, passed as -2, enters with a positive sign, whereas the
  // horizontal moment on the next line keeps its sign: -4 * 2 * 0.5 = -4.
  EXPECT_DOUBLE_EQ(TWS_Section::Calc_Vertical_Moment_HG(-2.0, 3.0, 10.0, 1.0, -0.5), 2.0 * 10.0 - 3.0 * 10.0 * 0.5);
  EXPECT_DOUBLE_EQ(TWS_Section::Calc_Horizontal_Moment_HG(-4.0, 2.0, 0.5), -4.0);
}

TEST_F(TwsSection, InitialisationChecksAndNumbers)
{
  TWS_Section s(Section_Gross);
  // The IDs are deliberately unsorted and have gaps. Init_Section numbers the nodes by their place
  // in the list, so 5, 2, 9 become 0, 1, 2, and it rewrites the link ends to match.
  addNode(s, 5, 0, 0);
  addNode(s, 2, 1, 0);
  addNode(s, 9, 1, 1);
  addLink(s, {5, 2, 0.01});
  addLink(s, {2, 9, 0.01});
  EXPECT_EQ(thrownText([&] { s.Get_Area(Geom); }), "TWS_Section not initialized");
  EXPECT_EQ(thrownText([&] { s.Get_Principal_Vectors(Geom, 1, 2, false); }), "TWS_Section not initialized");
  s.Init_Section();
  EXPECT_TRUE(warnings().empty());
  long k = 0;
  for (const TWS_Node& n : s.Get_NodeList())
    EXPECT_EQ(n.GetID(), k++);
  EXPECT_EQ(s.Get_LinkList().front().Get_N1_ID(), 0);
  EXPECT_EQ(s.Get_LinkList().front().Get_N2_ID(), 1);
  EXPECT_EQ(s.Get_LinkList().back().Get_N1_ID(), 1);
  EXPECT_EQ(s.Get_LinkList().back().Get_N2_ID(), 2);
  EXPECT_EQ(s.Get_LinkList().back().Get_N2()->GetPointRef().Z(), 1.0);
  // With false the components come back as given, without being turned to the principal axes,
  // although this section's axes are not parallel to y and z.
  EXPECT_EQ(s.Get_Principal_Vectors(Geom, 1, 2, false), std::make_pair(1.0, 2.0));
  EXPECT_EQ(thrownText([&] { s.Get_NodePtr(7); }), "NULL pointer found in TWS_Section::Get_NodePtr");
}

TEST_F(TwsSection, InitialisationRefusals)
{
  struct Case
  {
    std::vector<long> nodes;
    std::vector<std::pair<long, long>> links;
    std::string text;
  } cases[] = {
      {{1, 2, 1}, {{1, 2}}, "Repetition in Node ID lists"},
      {{1, 2}, {{1, 3}}, "Referenced ID not found."},
      {{1, 2}, {{7, 2}}, "Referenced ID not found."},
      {{1, 2}, {{2, 2}}, "The two Nodes of Link are the same: N2(1.000000;0.500000) and N2(1.000000;0.500000)."},
  };
  for (const Case& c : cases) {
    TWS_Section s(Section_Gross);
    double y = 0.0;
    for (long id : c.nodes) {
      addNode(s, id, y, y / 2);
      // Nodes are spread out along a line so that a refusal comes from the IDs and not from
      // coinciding points; the second node lands at (1, 0.5), as the last text says.
      y += 1.0;
    }
    for (const auto& [a, b] : c.links)
      addLink(s, {a, b, 0.01});
    EXPECT_EQ(thrownText([&] { s.Init_Section(); }), c.text);
  }
}

TEST_F(TwsSection, DuplicatedLinksAreReportedAndKept)
{
  TWS_Section s(Section_Gross);
  // Links 0 and 1 run the same way (fwd), links 2 and 3 opposite ways (bwd). Both members of a
  // pair raise a warning, hence four.
  build(s, {{0, 0}, {1, 0}, {1, 1}}, {{0, 1, 0.01}, {0, 1, 0.01}, {2, 1, 0.01}, {1, 2, 0.01}});
  const std::vector<std::string> expected = {"Link duplicated (fwd : 0 (0.000000,0.000000)--> 1 (1.000000,0.000000))",
                                             "Link duplicated (fwd : 0 (0.000000,0.000000)--> 1 (1.000000,0.000000))",
                                             "Link duplicated (bwd : 1 (1.000000,0.000000)--> 2 (1.000000,1.000000))",
                                             "Link duplicated (bwd : 2 (1.000000,1.000000)--> 1 (1.000000,0.000000))"};
  EXPECT_EQ(warnings(), expected);
  EXPECT_EQ(s.Get_LinkList().size(), 4u);
  // Duplicates count in full: four links of 1 m by 0.01 m.
  EXPECT_NEAR(s.Get_Area(Geom), 0.04, 1e-15);
}

TEST_F(TwsSection, InvalidTypesOfExtremesAndCoordinates)
{
  // The using declarations make the inherited helpers callable from the test, and the last one
  // inherits the constructors.
  struct Open : TWS_Section
  {
    using TWS_Section::_Get_Extreme;
    using TWS_Section::_Get_Extreme_at;
    using TWS_Section::TWS_Section;
  };
  Open s(Section_Gross);
  buildBox(s, 2.0, 1.0, 0.0, 0.01, 0.01, 0.01);
  EXPECT_EQ(thrownText([&] { s._Get_Extreme(Geom, Coord_z, extremeType(2)); }), "Invalid extreme type in TWS_Section::_Get_Extreme");
  EXPECT_EQ(thrownText([&] { s._Get_Extreme(Geom, whatcoordType(4), Extreme_Min); }),
            "Invalid coordinate type in TWS_Section::_Get_Extreme");
  EXPECT_EQ(thrownText([&] { s._Get_Extreme_at(Geom, Coord_eta, Extreme_Min, 0, Extreme_Min); }),
            "Function _Get_Points_at not yet implemented for eta and csi coordinates");
  EXPECT_EQ(thrownText([&] { s._Get_Extreme_at(Geom, whatcoordType(5), Extreme_Min, 0, Extreme_Min); }),
            "Invalid coordinate type in TWS_Section::_Get_Points_at");
  // Both top corners, (-1, 1) and (1, 1), lie at z = 1; the final Extreme_Max puts the one with
  // the greater y first.
  const auto top = s._Get_Extreme_at(Geom, Coord_z, Extreme_Max, 1.0, Extreme_Max);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top.front(), std::make_pair(1.0, 1.0));
  EXPECT_EQ(s._Get_Extreme(Geom, Coord_y, Extreme_Min), -1.0);
  // The two bad values are stopped at different depths: 4 gets as far as the link's thickness, 12
  // is refused by the section itself.
  EXPECT_EQ(thrownText([&] { s.Get_Area(areaType(4)); }), "Undefined Area type in TWS_Link::Get_tt");
  EXPECT_EQ(thrownText([&] { s.Get_Area(areaType(12)); }), "Invalid area type in TWS_Section");
}

TEST_F(TwsSection, ZeroAreaHasNoCentroid)
{
  TWS_Section s(Section_Gross);
  // A link without thickness passes initialisation; the refusal comes when a property needs the
  // centroid, and the modulus call below runs into it too.
  build(s, {{0, 0}, {1, 0}}, {{0, 1, 0.0}});
  EXPECT_EQ(thrownText([&] { s.Get_y_z_cg(Geom); }), "Section Area Found <= 0.0 in Calc_y_z_cg.");
  EXPECT_EQ(thrownText([&] { s.Get_Z_AB(false); }), "Section Area Found <= 0.0 in Calc_y_z_cg.");
}

TEST_F(TwsSection, CopiesAreBoundToThemselvesAndResetsStartAgain)
{
  // Held by pointer so that the original can be destroyed before the copy is used: a node or link
  // still bound to the original would then be left dangling.
  auto original = std::make_unique<TWS_Section>(Section_Net);
  buildBox(*original, 2.0, 1.0, 0.0, 0.01, 0.01, 0.01);
  const double area = original->Get_Area(Geom);
  TWS_Section copy(*original);
  original.reset();
  // The copy starts uninitialised even though its source had been initialised and had already
  // computed its area.
  EXPECT_EQ(thrownText([&] { copy.Get_Area(Geom); }), "TWS_Section not initialized");
  copy.Init_Section();
  EXPECT_DOUBLE_EQ(copy.Get_Area(Geom), area);
  EXPECT_EQ(copy.Get_LinkList().front().Get_TWS_Section_Ptr(), &copy);
  EXPECT_EQ(copy.Get_LinkList().front().Get_N1()->Get_TWS_Section_Ptr(), &copy);

  // Elements added later count after a reset.
  addNode(copy, 10, 0, 1);
  addNode(copy, 11, 0, 0);
  addLink(copy, {10, 11, 0.01});
  // The new link is not seen yet: the results are kept until Reset_Results. Afterwards its 1 m by
  // 0.01 m adds 0.01 m2, and node 10 becomes 4, following the box's nodes 0 to 3.
  EXPECT_DOUBLE_EQ(copy.Get_Area(Geom), area);
  copy.Reset_Results();
  copy.Init_Section();
  EXPECT_DOUBLE_EQ(copy.Get_Area(Geom), area + 0.01);
  EXPECT_EQ(copy.Get_LinkList().back().Get_N1_ID(), 4);
}

TEST_F(TwsSection, DumpWritesTheShearPotentials)
{
  TWS_Section s(Section_Gross);
  build(s, {{0, 0}, {1, 0}, {1, 1}}, {{0, 1, 0.01}, {1, 2, 0.01}});
  std::ostringstream empty;
  empty << s;
  // Initialisation alone doesn't fill the potentials, so the headings are written with no values
  // under them.
  EXPECT_EQ(empty.str(), "\nV_eta = \n\n\nV_csi = \n");
  s.Calc_Shear_Torsional_Potentials();
  std::ostringstream text;
  text << s;
  std::ostringstream expected;
  const auto& eta = s.Get_Phi_eta();
  const auto& csi = s.Get_Phi_csi();
  expected << "\nV_eta = \n"
           << eta[0] << "\n"
           << eta[1] << "\n"
           << eta[2] << "\n\nV_csi = \n"
           << csi[0] << "\n"
           << csi[1] << "\n"
           << csi[2];
  EXPECT_EQ(text.str(), expected.str());

  ScratchDir dir;
  const std::string file = (dir / "section.txt").string();
  {
    // The file exists beforehand, so the comparison below also proves that Dump replaces old
    // content instead of appending to it.
    std::ofstream(file) << "old";
  }
  s.Dump(file.c_str());
  // Binary mode keeps the carriage returns, which text mode on Windows would strip before the
  // comparison with the CRLF text.
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string crlf;
  for (char c : expected.str())
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(written, crlf);
  // Dump must leave nothing beside its target, such as a temporary file.
  EXPECT_EQ(dir.entries(), 1u);
}
} // namespace
