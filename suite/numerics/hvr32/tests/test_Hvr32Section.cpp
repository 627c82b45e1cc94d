#include "Hvr32Local.h"
#include "Hvr32Section.h"
#include "Hvr32Shapes.h"

#include "TrapScope.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using namespace Hvr32;
using namespace Hvr32Shapes;

SectionAnalysis analysed(const TY_ThinWallSection& record, int expectedFault = SectionOk)
{
  SectionAnalysis analysis;
  analysis.geometry = geometryOfRecord(record);
  TrapScope traps;
  EXPECT_EQ(GSTRSZ(analysis), expectedFault);
  return analysis;
}

void expectRelative(double actual, double expected, double tolerance, const char* what)
{
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

TEST(Hvr32Section, RectangularTubeTorsionConstantIsBredts)
{
  const double a = 2.0, b = 1.0, t = 0.01;
  const SectionAnalysis s = analysed(tube(a, b, t));
  const SectionConstants& c = s.constants;
  expectRelative(c.A, 2 * (a + b) * t, 1e-6, "A");
  expectRelative(c.yc, a / 2, 1e-6, "yc");
  expectRelative(c.zc, b / 2, 1e-6, "zc");
  // Iyy = ∫ŷ² dA: two walls of length a, two of length b.
  expectRelative(c.Iyy, 2 * t * a * a * a / 12 + 2 * b * t * a * a / 4, 1e-6, "Iyy");
  expectRelative(c.Izz, 2 * t * b * b * b / 12 + 2 * a * t * b * b / 4, 1e-6, "Izz");
  EXPECT_NEAR(c.Iyz, 0.0, 1e-12);
  expectRelative(c.J, 4 * a * a * b * b * t / (2 * a + 2 * b), 1e-6, "J");
  EXPECT_NEAR(c.yS, a / 2, 1e-9);
  EXPECT_NEAR(c.zS, b / 2, 1e-9);
  EXPECT_GT(c.Iw, 0.0);
  // A closed cell: Saint Venant stiffness governs, no refinement.
  EXPECT_FALSE(c.secondaryWarping);
  EXPECT_EQ(c.IwRefined, c.Iw);
  EXPECT_EQ(c.yT, c.yS);
  EXPECT_EQ(c.zT, c.zS);
}

TEST(Hvr32Section, SquareTubeHasNoWarpingStiffness)
{
  // The warping constant is a rounding residue here; left as it came it
  // could be slightly negative and give κ < 0.
  for (const double t : {0.01, 0.013, 0.0237}) {
    const SectionAnalysis s = analysed(tube(1.7, 1.7, t));
    EXPECT_EQ(s.constants.Iw, 0.0) << t;
    EXPECT_EQ(s.constants.kappa, 1.0e38) << t;
    EXPECT_EQ(s.constants.IwRefined, 0.0);
    expectRelative(s.constants.J, 4 * std::pow(1.7, 4) * t / (4 * 1.7), 1e-6, "J");
  }
  // An element order that changes the rounding changes nothing.
  TY_ThinWallSection shuffled = tube(1.7, 1.7, 0.013);
  std::swap(shuffled.Elements[0], shuffled.Elements[2]);
  std::swap(shuffled.Elements[1].Node1, shuffled.Elements[1].Node2);
  EXPECT_EQ(analysed(shuffled).constants.Iw, 0.0);
}

TEST(Hvr32Section, ChannelShearCentreAndWarpingConstant)
{
  const double b = 0.3, h = 0.8, t = 0.012;
  const SectionAnalysis s = analysed(channel(b, h, t));
  const SectionConstants& c = s.constants;
  // The shear centre lies behind the web, away from the flanges.
  expectRelative(c.yS, -3 * b * b / (h + 6 * b), 1e-6, "yS");
  EXPECT_NEAR(c.zS, 0.0, 1e-12);
  expectRelative(c.Iw, t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h)), 1e-6, "Iw");
  // An open section: no Saint Venant constant of the wall graph.
  EXPECT_NEAR(c.J, 0.0, 1e-12 * c.Iyy);
}

// The walls of a record given the other way round, in the other order.
TY_ThinWallSection turnedRound(TY_ThinWallSection s)
{
  for (auto& e : s.Elements)
    std::swap(e.Node1, e.Node2);
  std::reverse(s.Elements.begin(), s.Elements.end());
  return s;
}

TEST(Hvr32Section, OpenSectionsHaveNoTorsionConstantInEitherNodeOrder)
{
  // J is a sum less an equal sum for a wall graph without a cell: the
  // rounding residue must not stand as a constant (of either sign) that a
  // unit torque's stress or κ is then divided by.
  const struct
  {
    const char* what;
    TY_ThinWallSection record;
  } cases[] = {
    {"channel", channel(0.3, 0.8, 0.012)},
    {"wide channel", channel(1.1, 0.45, 0.02)},
    {"angle", section({{0.0, 0.35}, {0.0, 0.0}, {0.17, 0.0}}, {{1, 2, 0.011}, {2, 3, 0.016}})},
    {"I-beam", iBeam(0.4, 1.2, 0.025, 0.012)},
    {"half channel", section({{0.0, 0.6}, {0.5, 0.6}, {0.5, 0.0}}, {{1, 2, 0.014}, {2, 3, 0.01}}, false)},
  };
  for (const auto& c : cases)
    for (const TY_ThinWallSection& record : {c.record, turnedRound(c.record)}) {
      SCOPED_TRACE(c.what);
      const SectionConstants k = analysed(record).constants;
      EXPECT_EQ(k.J, 0.0);
      EXPECT_EQ(k.kappa, 0.0);
    }
  // A closed cell keeps its constant, however thin one of its walls.
  TY_ThinWallSection lidded = channel(0.3, 0.8, 0.02);
  lidded.Elements.push_back({4, 1, 0.00005f});
  lidded.ElementCount = 4;
  const double cell = 4 * 0.3 * 0.3 * 0.8 * 0.8 / (0.8 / 0.00005 + (0.3 + 0.8 + 0.3) / 0.02);
  expectRelative(analysed(lidded).constants.J, cell, 1e-3, "J of the lidded channel");
}

TEST(Hvr32Section, IBeamWarpingConstant)
{
  const double b = 0.4, h = 1.2, tf = 0.025, tw = 0.012;
  const SectionAnalysis s = analysed(iBeam(b, h, tf, tw));
  const SectionConstants& c = s.constants;
  expectRelative(c.Iw, tf * b * b * b * h * h / 24, 1e-6, "Iw");
  EXPECT_NEAR(c.yS, 0.0, 1e-12);
  EXPECT_NEAR(c.zS, 0.0, 1e-12);
  expectRelative(c.Izz, 2 * b * tf * h * h / 4 + tw * h * h * h / 12, 1e-6, "Izz");
}

TEST(Hvr32Section, ElementOrderAndDirectionChangeNothing)
{
  const TY_ThinWallSection forward = doubleHullBox();
  TY_ThinWallSection turned = forward;
  for (auto& e : turned.Elements)
    std::swap(e.Node1, e.Node2);
  std::reverse(turned.Elements.begin(), turned.Elements.end());
  const SectionConstants a = analysed(forward).constants;
  const SectionConstants b = analysed(turned).constants;
  for (auto [x, y, what] : {std::tuple{a.A, b.A, "A"}, {a.yc, b.yc, "yc"}, {a.zc, b.zc, "zc"}, {a.Iyy, b.Iyy, "Iyy"},
                            {a.Izz, b.Izz, "Izz"}, {a.Iyz, b.Iyz, "Iyz"}, {a.J, b.J, "J"}, {a.Iw, b.Iw, "Iw"},
                            {a.yS, b.yS, "yS"}, {a.zS, b.zS, "zS"}, {a.Kyy, b.Kyy, "Kyy"}, {a.Kzz, b.Kzz, "Kzz"}})
    EXPECT_NEAR(x, y, 1e-9 * (std::fabs(y) + 1.0)) << what;
}

TEST(Hvr32Section, HalfSectionIsTheWholeSection)
{
  const SectionConstants whole = analysed(doubleHullBox()).constants;
  const SectionConstants half = analysed(doubleHullBoxHalf()).constants;
  expectRelative(half.A, whole.A, 1e-9, "A");
  expectRelative(half.Iyy, whole.Iyy, 1e-9, "Iyy");
  expectRelative(half.Izz, whole.Izz, 1e-9, "Izz");
  expectRelative(half.J, whole.J, 1e-9, "J");
  expectRelative(half.zS, whole.zS, 1e-9, "zS");
  expectRelative(half.zc, whole.zc, 1e-9, "zc");
  expectRelative(half.Iw, whole.Iw, 1e-9, "Iw");
  expectRelative(half.Kyy, whole.Kyy, 1e-9, "Kyy");
  expectRelative(half.Kzz, whole.Kzz, 1e-9, "Kzz");
  expectRelative(half.kappa, whole.kappa, 1e-9, "kappa");
  EXPECT_EQ(half.yc, 0.0);
  EXPECT_EQ(half.Iyz, 0.0);
  EXPECT_EQ(half.yS, 0.0);
  EXPECT_NEAR(whole.yS, 0.0, 1e-9);
  EXPECT_NEAR(whole.Iyz, 0.0, 1e-9 * whole.Iyy);
}

TEST(Hvr32Section, FaultsOfTheAnalysis)
{
  // Two nodes at the same place.
  analysed(section({{0, 0}, {0, 0}, {1, 0}}, {{1, 2, 0.01}, {2, 3, 0.01}}), ZeroLengthElement);
  // No wall and no node area.
  analysed(section({{0, 0}, {1, 0}}, {{1, 2, 0.0}}), ZeroArea);
  // Two walls that do not meet.
  analysed(section({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 2, 0.01}, {3, 4, 0.01}}), WarpingFactorisation);
  // A half section with no node on the centre line has nothing held.
  analysed(section({{1, 0}, {2, 0}, {2, 1}}, {{1, 2, 0.01}, {2, 3, 0.01}}, false), WarpingFactorisation);
}

TEST(Hvr32Section, IterationLimitOnAnOpenSection)
{
  // An open section always goes through the torsion-centre iteration.
  SectionAnalysis s;
  s.geometry = geometryOfRecord(channel(0.3, 0.8, 0.012));
  s.geometry.iterationLimit = 0;
  EXPECT_EQ(GSTRSZ(s), IterationLimit);
  s.geometry.iterationLimit = 1;
  EXPECT_EQ(GSTRSZ(s), SectionOk);
  EXPECT_TRUE(s.constants.secondaryWarping);
  // J = 0: one pass and out with κ' = 0.
  EXPECT_NEAR(s.constants.kappa, 0.0, 1e-9);
  expectRelative(s.constants.IwRefined, s.constants.Iw, 1e-9, "Iw'");
}

TEST(Hvr32Section, RefinedTorsionCentreOfAnOpenSectionWithSomeTorsionStiffness)
{
  // A thick-walled channel closed by a thin lid: κ is small enough for the
  // refinement, which moves the torsion centre off the shear centre and
  // needs several passes.
  TY_ThinWallSection s = channel(0.3, 0.8, 0.02);
  s.Elements.push_back({4, 1, 0.00005f});
  s.ElementCount = 4;
  SectionAnalysis a;
  a.geometry = geometryOfRecord(s);
  a.geometry.iterationLimit = 1;
  EXPECT_EQ(GSTRSZ(a), IterationLimit);
  const SectionAnalysis done = analysed(s);
  const SectionConstants& c = done.constants;
  EXPECT_TRUE(c.secondaryWarping);
  EXPECT_GT(c.kappa, 0.0);
  EXPECT_LE(c.relativeChange, 0.001);
  EXPECT_NE(c.yT, c.yS);
  EXPECT_DOUBLE_EQ(c.kappa, c.J / c.IwRefined);
  EXPECT_NE(c.IwCorrected, c.IwRefined);
}
} // namespace

namespace {
TEST(Hvr32Response, NodeValuesAreTheNodalFunctionsAndTheMidpointInterpolates)
{
  SectionAnalysis s;
  s.geometry = geometryOfRecord(channel(0.3, 0.8, 0.012));
  {
    TrapScope traps;
    ASSERT_EQ(GPUNSZ(s), 0);
  }
  ASSERT_EQ(s.responses.size(), 3u);
  const SectionFunctions& f = s.functions;
  const double E = YoungModulus, G = ShearModulus;
  for (int e = 0; e < 3; ++e) {
    const std::size_t a = std::size_t(s.geometry.node1[std::size_t(e)] - 1);
    const std::size_t b = std::size_t(s.geometry.node2[std::size_t(e)] - 1);
    const PointResponse& first = s.responses[std::size_t(e)][0];
    const PointResponse& last = s.responses[std::size_t(e)][2];
    EXPECT_EQ(first(3, 8), f.omegaT[a]);
    EXPECT_DOUBLE_EQ(first(3, 12), -f.u[a] * E / G);
    EXPECT_DOUBLE_EQ(last(3, 13), -f.v[b] * E / G);
    EXPECT_DOUBLE_EQ(last(1, 11), f.r[b] * E);
    // Warping about the torsion centre is linear along the wall.
    EXPECT_NEAR(s.responses[std::size_t(e)][1](3, 8), (f.omegaT[a] + f.omegaT[b]) / 2, 1e-12);
    // The bending and rigid-body rows.
    EXPECT_EQ(first(1, 5), E);
    EXPECT_EQ(first(3, 1), 1.0);
    EXPECT_DOUBLE_EQ(first(5, 4), s.geometry.y[a] - s.constants.yT);
  }
  // Both ends of the web at node 2 are one point of two elements, with the
  // derivatives of each.
  EXPECT_EQ(s.responses[0][2](3, 12), s.responses[1][0](3, 12));
  EXPECT_NE(s.responses[0][2](2, 12), s.responses[1][0](2, 12));
}

TEST(Hvr32Response, WithoutTheRefinementTheSecondaryWarpingIsZeroAlongTheWalls)
{
  // A square tube has no warping stiffness (κ = 1.0E38): κ·p must not
  // blow up between the nodes.
  for (const TY_ThinWallSection& record : {tube(1.7, 1.7, 0.013), tube(2.0, 1.0, 0.01)}) {
    SectionAnalysis s;
    s.geometry = geometryOfRecord(record);
    {
      TrapScope traps;
      ASSERT_EQ(GPUNSZ(s), 0);
    }
    ASSERT_FALSE(s.constants.secondaryWarping);
    for (int e = 0; e < 4; ++e) {
      const std::size_t a = std::size_t(s.geometry.node1[std::size_t(e)] - 1);
      const std::size_t b = std::size_t(s.geometry.node2[std::size_t(e)] - 1);
      const PointResponse& middle = s.responses[std::size_t(e)][1];
      EXPECT_NEAR(middle(1, 11), (s.functions.omegaT[a] + s.functions.omegaT[b]) / 2 * YoungModulus,
                  1e-6 * YoungModulus);
      EXPECT_EQ(middle(3, 14), 0.0);
      EXPECT_EQ(middle(2, 14), 0.0);
    }
  }
}
} // namespace
