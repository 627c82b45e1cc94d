// The properties of single elements (arcs, principal axes) and the reductions
// of a section that is not symmetrical: full and thin walled.

#include "GeoFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979;
using GeoPieces = KernelTest;
} // namespace

// A quarter circle of radius 1 about the origin, 10 mm, walked either way
// (the radius signed by the direction): ∫z dA = ∫y dA = t, ∫z² dA = ∫y² dA
// = t·π/4, ∫yz dA = t/2.
TEST_F(GeoPieces, ArcStrakeGivesTheQuarterCirclesIntegrals)
{
  struct Case
  {
    const char* what;
    double r, y1, z1, y2, z2;
  };
  const double t = 0.01;
  for (const Case& c : {Case{"anticlockwise", 1.0, 1.0, 0.0, 0.0, 1.0}, Case{"clockwise", -1.0, 0.0, 1.0, 1.0, 0.0}}) {
    KespRule::CGeoSection::Element e;
    e.Y1 = c.y1, e.Z1 = c.z1, e.S1 = 2.0;
    e.Y2 = c.y2, e.Z2 = c.z2, e.S2 = 2.0 + Pi / 2.0;
    e.Thickness = t;
    const KespRule::CGeoSection::Properties P = KespRule::CGeoSection::ArcStrakeProperties(e, c.r, 0.0, 0.0, 1, 0.0);
    EXPECT_NEAR(t * Pi / 2.0, P[1], 1e-12) << c.what;
    EXPECT_NEAR(t, P[2], 1e-12) << c.what;
    EXPECT_NEAR(t, P[3], 1e-12) << c.what;
    EXPECT_NEAR(t * Pi / 4.0, P[4], 1e-12) << c.what;
    EXPECT_NEAR(t * Pi / 4.0, P[5], 1e-12) << c.what;
    EXPECT_NEAR(t / 2.0, P[6], 1e-12) << c.what;
    // Pass 2: the first moment about the level 0.5.
    const KespRule::CGeoSection::Properties Q = KespRule::CGeoSection::ArcStrakeProperties(e, c.r, 0.0, 0.0, 2, 0.5);
    EXPECT_NEAR(t - 0.5 * t * Pi / 2.0, Q[2], 1e-12) << c.what;
  }
  // No radius, or no length: nothing.
  KespRule::CGeoSection::Element e;
  e.S2 = 1.0, e.Thickness = t;
  EXPECT_EQ(KespRule::CGeoSection::Properties{}, KespRule::CGeoSection::ArcStrakeProperties(e, 0.0, 0.0, 0.0, 1, 0.0));
  e.S2 = 0.0005;
  EXPECT_EQ(KespRule::CGeoSection::Properties{}, KespRule::CGeoSection::ArcStrakeProperties(e, 1.0, 0.0, 0.0, 1, 0.0));
}

TEST_F(GeoPieces, PrincipalAxesByRuleAAndRuleB)
{
  struct Case
  {
    double iy, iz, iyz;
    bool ruleB;
    double angle, i1, i2;
  };
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
    {1.0, 3.0, 1.0, false, 22.5, 2.0 - r2, 2.0 + r2}, // atan(2·1 / 2) = 45°, halved
    {3.0, 1.0, 1.0, false, 67.5, 2.0 - r2, 2.0 + r2},  // Iz below Iy: -22.5 turned by 90
    {1.0, 1.0, 0.5, false, 135.0, 0.5, 1.5},           // equal: 45, and Iz ≤ Iy
    {1.0, 1.0, 0.00005, false, 90.0, 1.0 - 0.00005, 1.0 + 0.00005},
    {1.0, 1.0, 0.0, true, 135.0, 1.0, 1.0},            // rule B: equal is 45 whatever the product
    {1.0, 2.0, 0.0000005, true, 0.0, 1.0, 2.0},        // rule B: no product
    {1.0, 2.0, 0.0, false, 0.0, 1.0, 2.0},
  };
  for (const Case& c : cases) {
    double angle = 0.0, i1 = 0.0, i2 = 0.0;
    KespRule::CGeoSection::PrincipalAxes(c.iy, c.iz, c.iyz, c.ruleB, angle, i1, i2);
    EXPECT_NEAR(c.angle, angle, 1e-4) << c.iy << " " << c.iz << " " << c.iyz << (c.ruleB ? " B" : " A");
    EXPECT_NEAR(c.i1, i1, 1e-9);
    EXPECT_NEAR(c.i2, i2, 1e-9);
  }
}

// An L of two 1 m plates, 10 mm: G at (0.75, 0.25), Iy = Iz about G =
// 0.0020833 m⁴, product about G 0.00125 m⁴. As a full section the modelled
// part keeps its sums about the base line, the centre line and the origin;
// as a thin-walled structure they are moved to G.
TEST_F(GeoPieces, UnsymmetricalSectionFullAndThinWalled)
{
  const double A = 0.02, yg = 0.75, zg = 0.25;
  const double iG = 0.01 / 12.0 + 0.01 * 0.0625 + 0.01 * 0.0625;
  const double product = 0.00125;
  for (std::int32_t flag : {1, 2}) {
    GeoSection g;
    g.addPlate({{0.0f, 0.0f}, {1.0f, 0.0f}}, 10.0f);
    g.addPlate({{1.0f, 0.0f}, {1.0f, 1.0f}}, 10.0f);
    g.section.Main.SymFlag = flag;
    g.section.Main.SdX = {0.0f, 1.0f, 0.0f, 2.0f};
    const KespRule::HullGirderResults r = g.compute();
    EXPECT_NEAR(A, r.GrossArea, 1e-7) << flag;
    EXPECT_NEAR(yg, r.Yg, 1e-6) << flag;
    EXPECT_NEAR(zg, r.NeutralAxis, 1e-6) << flag;
    EXPECT_NEAR(iG, r.InertiaY, 1e-7) << flag;
    EXPECT_NEAR(product, r.ProductOfInertia, 1e-7) << flag;
    EXPECT_NEAR(iG - product, r.Inertia1, 1e-7) << flag;
    EXPECT_NEAR(iG + product, r.Inertia2, 1e-7) << flag;
    EXPECT_EQ(r.Inertia1, r.PartInertia1) << flag;
    EXPECT_EQ(r.PrincipalAngle, r.PartPrincipalAngle) << flag;
    EXPECT_NEAR(yg, r.PartYg, 1e-6) << flag;
    EXPECT_NEAR(zg, r.PartZg, 1e-6) << flag;
    if (flag == 1) {
      EXPECT_NEAR(iG + A * yg * yg, r.InertiaZ, 1e-7); // about the centre line
      EXPECT_NEAR(iG, r.InertiaZShifted, 1e-7);
      EXPECT_NEAR(0.01 / 3.0, r.PartInertiaY, 1e-7); // about the base line
      EXPECT_NEAR(product + A * yg * zg, r.PartProductOfInertia, 1e-7);
    } else {
      EXPECT_NEAR(iG, r.InertiaZ, 1e-7);
      EXPECT_EQ(0.0f, r.InertiaZShifted);
      EXPECT_NEAR(iG, r.PartInertiaY, 1e-7);
      EXPECT_NEAR(product, r.PartProductOfInertia, 1e-7);
    }
  }
}

// Symmetry codes other than 0, 1 and 2 reduce nothing.
TEST_F(GeoPieces, UnknownSymmetryCodeLeavesTheWholeSectionEmpty)
{
  GeoSection g;
  g.addBox();
  g.section.Main.SymFlag = 3;
  const KespRule::HullGirderResults r = g.compute();
  EXPECT_NEAR(0.06, r.PartGrossArea, 1e-7);
  EXPECT_EQ(0.0f, r.GrossArea);
  EXPECT_EQ(0.0f, r.InertiaY);
  EXPECT_EQ(0.0f, r.ModulusBottom);
}

// A section closed at the bottom by an arc of 140° about (0, 0), radius 1:
// its lowest point (0, -1) is no node, yet it is an extreme fibre; the arc
// counts with its developed length.
TEST_F(GeoPieces, ArcGivesItsLowestPointAsAnExtremeFibre)
{
  const double a1 = 200.0 * Pi / 180.0, a2 = 340.0 * Pi / 180.0;
  const auto y1 = static_cast<float>(std::cos(a1)), z1 = static_cast<float>(std::sin(a1));
  const auto y2 = static_cast<float>(std::cos(a2)), z2 = static_cast<float>(std::sin(a2));
  GeoSection g;
  const int arc = g.addPlate({{y1, z1}, {y2, z2}}, 10.0f);
  NodeRecord& end = g.section.Panels[static_cast<std::size_t>(arc)].Nodes[2];
  end.Shape.Cur = NodeShape::Arc;
  end.Shape.R = 1.0f;
  end.Shape.cY = 0.0f, end.Shape.cZ = 0.0f;
  const auto arcLength = static_cast<float>(a2 - a1);
  end.S = arcLength;
  g.lists[static_cast<std::size_t>(arc)][2].S = arcLength;
  g.addPlate({{y2, z2}, {y2, 1.0f}}, 10.0f);
  g.addPlate({{y2, 1.0f}, {y1, 1.0f}}, 10.0f);
  g.addPlate({{y1, 1.0f}, {y1, z1}}, 10.0f);
  g.section.Main.SymFlag = 1;
  g.section.Main.SdX = {0.0f, 1.0f, 0.0f, 2.0f};
  const KespRule::HullGirderResults r = g.compute();
  const double side = 1.0 - z1;
  EXPECT_NEAR(0.01 * (arcLength + 2.0 * side + 2.0 * y2), r.GrossArea, 1e-6);
  bool lowest = false;
  for (std::size_t k = 1; k <= 4; ++k)
    lowest = lowest || (std::fabs(r.ExtremeFibre[k].Z + 1.0f) < 1e-5f && std::fabs(r.ExtremeFibre[k].Y) < 1e-5f);
  EXPECT_TRUE(lowest) << "the arc's lowest point is among the extreme fibres";
  // The arc's centroid lies 2·sin(70°)/(140° in rad) below its centre.
  const double arcZg = -2.0 * std::sin(70.0 * Pi / 180.0) / (a2 - a1);
  const double moment = 0.01 * (arcLength * arcZg + 2.0 * side * (1.0 + z1) / 2.0 + 2.0 * y2 * 1.0);
  EXPECT_NEAR(moment, r.MomentAboutBase, 1e-6);
}
