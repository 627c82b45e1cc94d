// The trials of the incremental-iterative procedure: force balance, the
// neutral axis, the direction search of the moment options and the curves
// of whole runs.

#include "ErgonProcedure.h"
#include "ErgonSections.h"
#include "ErgonTrace.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace ErgonTest;

// The element table of a section with its failure modes chosen, and a
// procedure over it.
struct Prepared
{
  Prepared(const TY_UltSection& s, const TY_UltOptions& options, const std::string& trace)
      : section(s), elements(buildElements(s, false)), log(trace)
  {
    setElementProperties(elements, section.SectionValues);
    curves.emplace(elements);
    curves->chooseFailureModes(elements, log);
    procedure.emplace(elements, *curves, section, options, log);
  }
  TY_UltSection section;
  ElementTable elements;
  ErgonTrace log;
  std::optional<CurveSet> curves;
  std::optional<UltProcedure> procedure;
};

TY_UltOptions options(int solution, int momentOption, float ratio = 0.0f)
{
  TY_UltOptions o;
  o.Solution = solution;
  o.MomentOption = momentOption;
  o.Ratio = ratio;
  return o;
}

// A vertical plate of height 1000 and thickness 10 centred at z = 0, alone.
TY_UltSection verticalPlate(bool transverse)
{
  TY_UltSection s;
  setSteel(s);
  s.MirrorHalf = 0;
  s.Plates.push_back(flatPlate(0.0, -500.0, 0.0, 500.0, 10.0));
  s.Plates[0].Transverse = transverse ? -1 : 0;
  s.Plates[0].Span = 500.0f; // a transverse plate of span below its breadth carries load
  s.PlateCount = 1;
  s.SectionValues[0] = float(10.0 * 1.0e9 / 12.0);
  return s;
}

using ErgonTrial = ErgonRun;

TEST_F(ErgonTrial, PlateCrossedByTheNeutralAxisCarriesItsBending)
{
  TrapScope traps;
  const double kappa = 1.0e-7; // elastic: 0.05 of the yield strain at the ends
  const double inertia = 10.0 * 1.0e9 / 12.0;
  for (bool transverse : {false, true}) {
    for (int solution : {ModeElasticPlastic, ModePlate}) {
      Prepared p(verticalPlate(transverse), options(solution, 5), tracePath());
      p.procedure->setTrial(kappa, 1.0, solution, 0.0);
      EXPECT_NEAR(p.procedure->forceBalance(0.0), 0.0, 1e-5); // strains relative to yield are Singles
      EXPECT_NEAR(p.procedure->neutralAxis(), 0.0, 1e-12);
      // The stations' stresses integrate E kappa z over the height (the
      // trapezoidal rule of 10 intervals gives 2 % more than the integral).
      EXPECT_NEAR(p.procedure->verticalMoment(), 1.02 * Young * kappa * inertia, 1e-6 * Young * kappa * inertia)
          << transverse << ' ' << solution;
    }
  }
}

TEST_F(ErgonTrial, FullyPlasticBoxTendsToThePlasticMoment)
{
  TrapScope traps;
  BoxSpec spec;
  spec.stiffened = false;
  spec.sideStrips = 10;
  const TY_UltSection s = box(spec);
  Prepared p(s, options(1, 5), tracePath());
  const double yieldCurvature = Yield / double(Young) / 500.0;
  p.procedure->setTrial(20.0 * yieldCurvature, 1.0, ModeElasticPlastic, 0.0);
  double eta = 0.0;
  ASSERT_TRUE(p.procedure->solveAxis(eta));
  EXPECT_NEAR(p.procedure->neutralAxis(), 500.0, 1.0);
  // Sigma_Y A |z - z_pna| over the box's walls: deck and bottom at 500 from
  // the axis, each side two strips of height 500 with centroids at 250.
  const double t = spec.t, b = spec.breadth, d = spec.depth;
  const double plastic = Yield * (2.0 * b * t * d / 2.0 + 4.0 * (d / 2.0) * t * (d / 4.0));
  EXPECT_NEAR(p.procedure->verticalMoment(), plastic, 0.01 * plastic);
  EXPECT_NEAR(p.procedure->horizontalMoment(), 0.0, 1e-6 * plastic);
}

// From a start where every element has yielded the balance does not move
// with the axial strain and Newton has no slope: the equilibrium is
// bracketed instead, and is the one Newton finds from a good start.
TEST_F(ErgonTrial, AxisThatNewtonMissesIsBracketed)
{
  TrapScope traps;
  const TY_UltSection s = box(BoxSpec{});
  for (int solution : {ModeElasticPlastic, ModeStandard}) {
    SCOPED_TRACE(solution);
    Prepared p(s, options(solution, 5), tracePath());
    const double kappa = 3.0 * Yield / double(Young) / 500.0;
    p.procedure->setTrial(kappa, 1.0, solution, 0.0);
    double fromZero = 0.0;
    ASSERT_TRUE(p.procedure->solveAxis(fromZero));
    const double axis = p.procedure->neutralAxis(), moment = p.procedure->verticalMoment();
    for (double start : {1.0, -1.0}) {
      double eta = start; // every element far into its tension or compression branch
      p.procedure->setTrial(kappa, 1.0, solution, 0.0);
      ASSERT_TRUE(p.procedure->solveAxis(eta)) << p.procedure->failure();
      EXPECT_TRUE(p.procedure->failure().empty());
      EXPECT_TRUE(p.procedure->bracketed());
      // The state left is that of the equilibrium returned.
      EXPECT_LE(std::fabs(p.procedure->forceBalance(eta)), 1.0e-4);
      EXPECT_NEAR(p.procedure->neutralAxis(), axis, 1.0);
      EXPECT_NEAR(p.procedure->verticalMoment(), moment, 1.0e-3 * std::fabs(moment));
    }
  }
}

// A fixed vertical moment that no direction of the curvature reaches: the
// secant on the direction misses, the residual has no sign change between
// the pure vertical and the pure horizontal curvature, and the failure says
// so; one it reaches is held.
TEST_F(ErgonTrial, DirectionWithoutABracketFailsSayingWhy)
{
  TrapScope traps;
  const TY_UltSection s = box(BoxSpec{});
  const double kappa = 2.0 * Yield / double(Young) / 500.0;
  Prepared p(s, options(1, 1), tracePath());
  p.procedure->setTrial(kappa, 1.0, ModeElasticPlastic, 0.0);
  double eta = 0.0;
  ASSERT_TRUE(p.procedure->solveAxis(eta));
  const double pure = p.procedure->verticalMoment();
  for (const double factor : {2.0, 0.5}) {
    SCOPED_TRACE(factor);
    p.procedure->setTrial(kappa, 1.0, ModeElasticPlastic, factor * pure);
    double direction = 0.5;
    eta = 0.0;
    const bool found = p.procedure->solveDirection(eta, direction);
    if (factor > 1.0) {
      EXPECT_FALSE(found);
      EXPECT_EQ(p.procedure->failure(), "the moment residual has no sign change between the vertical and the horizontal curvature");
    } else {
      ASSERT_TRUE(found) << p.procedure->failure();
      EXPECT_TRUE(p.procedure->failure().empty());
      EXPECT_NEAR(p.procedure->verticalMoment(), factor * pure,
                  0.01 * (std::fabs(p.procedure->verticalMoment()) + std::fabs(p.procedure->horizontalMoment())));
    }
  }
}

TEST_F(ErgonTrial, FixedMomentCurvatureIsTheMomentOverEI)
{
  const TY_UltSection s = box(BoxSpec{});
  const double e1 = Young;
  const float moment = 2.0e9f; // N.mm
  EXPECT_DOUBLE_EQ(fixedMomentCurvature(s, options(2, 1, moment)), moment / (double(s.SectionValues[0]) * e1));
  EXPECT_DOUBLE_EQ(fixedMomentCurvature(s, options(2, 2, moment)), moment / (double(s.SectionValues[1]) * e1));
  EXPECT_DOUBLE_EQ(fixedMomentCurvature(s, options(2, 1, -moment)), moment / (double(s.SectionValues[0]) * e1));
  // The options that fix a ratio start without curvature.
  EXPECT_EQ(fixedMomentCurvature(s, options(2, 3, 0.5f)), 0.0);
  // A section the computation would refuse has none either.
  TY_UltSection bad = s;
  bad.Plates[0].MaterialCode = 9;
  EXPECT_EQ(fixedMomentCurvature(bad, options(2, 1, moment)), 0.0);
  bad.PlateCount = bad.StiffenerCount = 0;
  EXPECT_EQ(fixedMomentCurvature(bad, options(2, 1, moment)), 0.0);
  // The curvature is well above the level at which a run starts from the
  // step curvature instead.
  EXPECT_GT(fixedMomentCurvature(s, options(2, 1, moment)), 1.0e-10);
}

TEST_F(ErgonTrial, FixedHorizontalMomentStopsCorrectingAfterFivePasses)
{
  TrapScope traps;
  const TY_UltSection s = box(BoxSpec{});
  // A horizontal moment out of the section's reach: no direction meets it.
  const double unreachable = 1.0e15;
  Prepared horizontal(s, options(1, 2, float(unreachable)), tracePath());
  horizontal.procedure->setTrial(1.0e-6, 0.7071, ModeElasticPlastic, unreachable);
  double eta = 0.0, c = 0.7071;
  // Five corrections at most, then the trial is taken as converged.
  EXPECT_TRUE(horizontal.procedure->solveDirection(eta, c));
  EXPECT_GE(c, 0.0);
  EXPECT_LE(c, 1.0);
  // The fixed vertical moment has no such cap: it fails after 19 passes.
  Prepared vertical(s, options(1, 1, float(unreachable)), tracePath());
  vertical.procedure->setTrial(1.0e-6, 0.7071, ModeElasticPlastic, unreachable);
  eta = 0.0;
  c = 0.7071;
  EXPECT_FALSE(vertical.procedure->solveDirection(eta, c));
}

TEST_F(ErgonTrial, CurvedPlateStationsFollowTheArc)
{
  // A bilge: straight bottom from (0, -100) to the arc, quarter arc of radius
  // 100 about the origin, straight side above.
  UltElement p;
  p.type = TypePlate;
  p.curved = true;
  p.radius = 100.0;
  p.y1 = -50.0;
  p.z1 = -100.0;
  p.s1 = 0.0;
  p.limitY1 = 0.0;
  p.limitZ1 = -100.0;
  p.limitS1 = 50.0;
  p.limitY2 = 100.0;
  p.limitZ2 = 0.0;
  p.limitS2 = 50.0 + 50.0 * 3.14159265358979;
  p.y2 = 100.0;
  p.z2 = 50.0;
  p.s2 = p.limitS2 + 50.0;
  const auto points = plateStations(p);
  EXPECT_NEAR(points[0][0], -50.0, 1e-9);
  EXPECT_NEAR(points[10][1], 50.0, 1e-9);
  for (int k = 0; k <= 10; ++k) {
    const double s = p.s1 + k * (p.s2 - p.s1) / 10.0;
    const double y = points[k][0], z = points[k][1];
    if (s > p.limitS1 && s < p.limitS2) {
      EXPECT_NEAR(std::hypot(y, z), 100.0, 1e-9) << k;
      EXPECT_GE(y, 0.0);
      EXPECT_LE(z, 0.0);
      EXPECT_NEAR(std::atan2(y, -z) * 100.0, s - p.limitS1, 1e-9) << k; // arc length from the bottom
    } else if (s <= p.limitS1) {
      EXPECT_NEAR(z, -100.0, 1e-9) << k;
    } else {
      EXPECT_NEAR(y, 100.0, 1e-9) << k;
    }
  }
}
} // namespace
