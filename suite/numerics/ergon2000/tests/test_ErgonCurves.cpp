// The load-shortening curves and the choice of each element's failure mode.

#include "ErgonCurves.h"
#include "ErgonSections.h"
#include "ErgonTrace.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
using namespace ErgonTest;

// One plate of breadth 800 between two stiffeners of the given profile.
TY_UltSection panel(int profileType, bool transverse = false)
{
  TY_UltSection s;
  setSteel(s);
  s.MirrorHalf = 0;
  s.Plates.push_back(flatPlate(0.0, 0.0, 800.0, 0.0, 12.0));
  s.Plates[0].Transverse = transverse ? -1 : 0;
  for (double y : {0.0, 800.0}) {
    TY_UltStiffener st = flatBar(y, 0.0, 0.0, 1.0, 250.0, 11.0);
    st.ProfileType = std::int16_t(profileType);
    if (profileType == 4) {
      st.FlangeBreadth = 90.0f;
      st.FlangeThicknessGross = st.FlangeThicknessNet = 15.0f;
      st.Area += 90.0f * 15.0f;
    }
    s.Stiffeners.push_back(st);
  }
  s.Plates[0].Stiffener1 = 1;
  s.Plates[0].Stiffener2 = 2;
  s.Plates[0].CarriedStiffenerArea = s.Stiffeners[0].Area;
  s.Stiffeners[0].Plate1 = 1;
  s.Stiffeners[1].Plate1 = 1;
  s.PlateCount = 1;
  s.StiffenerCount = 2;
  return s;
}

ElementTable elementsOf(const TY_UltSection& s)
{
  ElementTable e = buildElements(s, false);
  setElementProperties(e, s.SectionValues);
  return e;
}

TEST(ErgonCurves, EffectiveBreadthAndHalfWaves)
{
  EXPECT_DOUBLE_EQ(effectiveBreadth(2.0, 800.0), 0.8125 * 800.0);
  EXPECT_DOUBLE_EQ(effectiveBreadth(1.0, 800.0), 800.0);
  EXPECT_DOUBLE_EQ(effectiveBreadth(0.4, 800.0), 800.0);
  EXPECT_DOUBLE_EQ(effectiveBreadth(0.0, 800.0), 800.0);
  EXPECT_EQ(halfWaveNumber(4.0, 7), 1); // 4 <= 1 x 4
  EXPECT_EQ(halfWaveNumber(4.0001, 7), 2);
  EXPECT_EQ(halfWaveNumber(36.0, 7), 2);  // 2^2 3^2
  EXPECT_EQ(halfWaveNumber(36.5, 7), 3);
  EXPECT_EQ(halfWaveNumber(0.0, 7), 7);   // none qualifies: the one before
  EXPECT_EQ(halfWaveNumber(1.1e8, 7), 7);
}

TEST(ErgonCurves, ElasticIdeallyPlasticAndTensionLimits)
{
  TrapScope traps;
  const TY_UltSection s = panel(4);
  const ElementTable e = elementsOf(s);
  CurveSet curves(e);
  const double epsY = Yield / double(Young);
  for (int k : {1, 2}) {
    EXPECT_DOUBLE_EQ(curves.stress(k, -2.0 * epsY, PhaseSteps, ModeElasticPlastic), -Yield);
    EXPECT_NEAR(curves.stress(k, 0.5 * epsY, PhaseSteps, ModeElasticPlastic), 0.5 * Yield, 1e-9);
    // In tension beyond the yield strain every curve carries the yield stress.
    for (int mode = ModePlate; mode <= ModeLocal; ++mode)
      for (double er : {1.0, 3.0})
        EXPECT_NEAR(curves.stress(k, er * epsY * 1.000001, PhaseSteps, mode), Yield, 1e-9) << k << ' ' << mode << ' ' << er;
  }
}

TEST(ErgonCurves, PlateCurveFollowsTheEffectiveBreadth)
{
  TrapScope traps;
  // b/t chosen so that beta_p is 2 at the yield strain: b_E = 0.8125 b.
  TY_UltSection s = panel(1);
  const double beta1 = 800.0 / 12.0 * std::sqrt(Yield / double(Young));
  s.Plates[0].Breadth = float(800.0 * 2.0 / beta1);
  s.Plates[0].CarriedStiffenerArea = 0.0f;
  const ElementTable e = elementsOf(s);
  CurveSet curves(e);
  const double epsY = Yield / double(Young);
  EXPECT_NEAR(curves.stress(1, -epsY, PhaseChoice, ModePlate), -0.8125 * Yield, 1e-3);
  EXPECT_NEAR(curves.stress(1, -epsY, PhaseSteps, ModePlate), -0.8125 * Yield, 1e-3);
  // During the steps the slenderness goes with sqrt|er|: at er = -4 it doubles.
  const double b4 = (2.25 / 4.0 - 1.25 / 16.0);
  EXPECT_NEAR(curves.stress(1, -4.0 * epsY, PhaseSteps, ModePlate), -b4 * Yield, 1e-3);
  EXPECT_NEAR(curves.stress(1, -4.0 * epsY, PhaseChoice, ModePlate), -0.8125 * Yield, 1e-3);
}

TEST(ErgonCurves, TransverselyStiffenedPlateCarriesOnEitherSideOfASquarePanel)
{
  // A plate 800 broad and 12 thick between transverse stiffeners `span`
  // apart: below, at and above r = span / breadth = 1.
  TrapScope traps;
  const auto stressOf = [](double span, double er) {
    TY_UltSection s;
    setSteel(s);
    s.MirrorHalf = 0;
    s.Plates.push_back(flatPlate(0.0, 0.0, 800.0, 0.0, 12.0, span));
    s.Plates[0].Transverse = -1;
    s.PlateCount = 1;
    const ElementTable e = elementsOf(s);
    CurveSet curves(e);
    return curves.stress(1, er * Yield / double(Young), PhaseSteps, ModePlate);
  };
  const double spans[] = {400.0, 720.0, 790.0, 799.999, 800.0, 800.001, 810.0, 960.0, 2400.0};
  const double compressions[] = {-0.005, -0.02, -0.1, -0.2, -0.35, -0.6, -1.0, -1.5, -3.0};
  for (double span : spans) {
    SCOPED_TRACE("span " + std::to_string(span));
    // In tension the whole plate carries, whatever its proportions.
    for (double er : {0.02, 0.5, 1.0, 2.5})
      EXPECT_NEAR(stressOf(span, er), std::min(er, 1.0) * Yield, 1e-3) << er;
    // Compressed, it carries compression, never tension, up to the yield.
    double before = 0.0;
    for (double er : compressions) {
      const double sigma = stressOf(span, er);
      EXPECT_LE(sigma, 0.0) << er;
      EXPECT_GE(sigma, -Yield - 1e-9) << er;
      // At first it carries its whole length: the stress grows with the strain.
      if (er >= -0.2) {
        EXPECT_LT(sigma, before) << er;
      }
      before = sigma;
    }
  }
  for (double er : compressions) {
    SCOPED_TRACE("strain " + std::to_string(er));
    // No step at r = 1: a breadth rounded to either side of the span gives
    // the same stress.
    EXPECT_NEAR(stressOf(799.999, er), stressOf(800.001, er), 1e-3);
    EXPECT_NEAR(stressOf(790.0, er), stressOf(810.0, er), 0.03 * Yield);
    // Longer than broad: the square panel of its breadth.
    EXPECT_DOUBLE_EQ(stressOf(960.0, er), stressOf(800.0, er));
    EXPECT_DOUBLE_EQ(stressOf(2400.0, er), stressOf(800.0, er));
  }
  // The square panel yields where it is stocky (beta = 1 at this strain)
  // and follows 1.8/beta - 0.8/beta^2 beyond.
  const double betaAtYield = 800.0 / 12.0 * std::sqrt(Yield / double(Young));
  const double stocky = -1.0 / (betaAtYield * betaAtYield);
  EXPECT_NEAR(stressOf(800.0, stocky), stocky * Yield, 1e-3);
  const double beta = betaAtYield * std::sqrt(3.0);
  EXPECT_NEAR(stressOf(800.0, -3.0), -Yield * (1.8 / beta - 0.8 / (beta * beta)), 1e-3);
}

TEST(ErgonCurves, LocalModeOfFlatBarAndTee)
{
  const ElementTable flat = elementsOf(panel(1));
  const ElementTable tee = elementsOf(panel(4));
  CurveSet flatCurves(flat), teeCurves(tee);
  EXPECT_EQ(flatCurves.input(2, ModeLocal).shape, CurveShape::FlatBarLocal);
  EXPECT_EQ(teeCurves.input(2, ModeLocal).shape, CurveShape::WebLocal);
  // The plate follows the kind of the stiffeners it carries.
  EXPECT_EQ(flatCurves.input(1, ModeLocal).shape, CurveShape::FlatBarLocal);
  EXPECT_EQ(teeCurves.input(1, ModeLocal).shape, CurveShape::WebLocal);
  EXPECT_EQ(teeCurves.input(1, ModeBeamColumn).shape, CurveShape::BeamColumn);
  EXPECT_DOUBLE_EQ(teeCurves.input(1, ModeLocal).bf, 90.0);

  // A tee's web of h/t 250/11 is stocky at the yield strain: the web local
  // curve keeps the whole web and flange, the plating its effective breadth.
  TrapScope traps;
  const double epsY = Yield / double(Young);
  const CurveInput& in = teeCurves.input(2, ModeLocal);
  const double betaP = in.b / in.tp * std::sqrt(Yield / double(Young));
  const double bE = effectiveBreadth(betaP, in.b);
  const double expected = -Yield * (bE * in.tp + in.hw * in.tw + in.bf * in.tf) / (in.b * in.tp + in.hw * in.tw + in.bf * in.tf);
  EXPECT_NEAR(teeCurves.stress(2, -epsY, PhaseChoice, ModeLocal), expected, 1e-9);
}

TEST(ErgonCurves, GoverningModeIsTheSmallestLowerModeOnTies)
{
  struct Case
  {
    std::array<double, 4> stresses; // modes 3 to 6
    int mode;
  };
  const Case cases[] = {
      {{100, 200, 200, 100}, 3}, // local equal to plate: plate
      {{200, 100, 100, 300}, 4},
      {{200, 200, 100, 100}, 5},
      {{200, 200, 200, 100}, 6},
      {{150, 150, 150, 150}, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(governingMode(c.stresses), c.mode);
}

TEST_F(ErgonRun, ChoiceGivesTransversePlatesModeThreeAndStiffenersTheirSmallest)
{
  TrapScope traps;
  for (bool transverse : {false, true}) {
    ElementTable e = elementsOf(panel(1, transverse));
    CurveSet curves(e);
    ErgonTrace trace(tracePath());
    curves.chooseFailureModes(e, trace);
    const double epsY = Yield / double(Young);
    // Every element gets a failure mode; a transverse plate always the
    // plate mode.
    for (const UltElement& el : e) {
      EXPECT_GE(el.failureMode, ModePlate);
      EXPECT_LE(el.failureMode, ModeLocal);
    }
    if (transverse) {
      EXPECT_EQ(e[0].failureMode, ModePlate);
    }
    // The stiffener's mode gives the smallest stress of the four (the
    // beam-column stress as the choice left it).
    const double chosen = std::fabs(curves.stress(2, -epsY, PhaseChoice, e[1].failureMode));
    for (int mode : {ModePlate, ModeTorsional, ModeLocal})
      EXPECT_LE(chosen, std::fabs(curves.stress(2, -epsY, PhaseChoice, mode)) + 0.02) << mode;
  }
}
} // namespace
