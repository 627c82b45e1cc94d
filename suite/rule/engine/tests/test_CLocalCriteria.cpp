// The local criteria's own rules on hand-made inputs: which criteria a
// position code calls, which load cases a choice keeps, the plating and
// stiffener formulas, the summaries, the buckling tolerance and the
// ultimate check of stiffeners.

#include "CBuckAll.h"
#include "CLocalCriteria.h"
#include "CUltimateStrength.h"
#include "KernelFixtures.h"
#include "MHyperShared.h"
#include "SuiteProgram.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace lc = KespRule::CLocalCriteria;
using KespRule::EppCalcContext;
using KespRule::LoadCaseResult;

// Calls the rule formulas on small records filled in by hand and compares each result with the
// same formula worked out in double precision. A fixture gives unit safety factors, a standard
// plate and a pressure record; a second one derives from it and adds a T bar with its section
// properties; a third builds a one-panel run for the tolerance, which is judged through changes to
// that run. Messages and the debug switch live in state shared by the whole program, so the
// message list is emptied around each test of the first two fixtures. Lists count from 1, so slot
// 0 is left unused.
class LocalFormulas : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
    // With all factors at 1 an expected value holds only pressures, stresses and dimensions. A
    // test that wants to see one factor at work changes that one alone, as the flooding test does
    // with factor (2, 3).
    for (int g = 1; g <= 9; ++g)
      for (int f = 1; f <= 6; ++f)
        psf.factor(g, f) = 1.0f;
  }
  void TearDown() override
  {
    MHyperShared::ResetMainWindow();
    KernelTest::TearDown();
  }
  // This returns the live list, not a copy, so a size read after a second call includes what that
  // call added. The tests on debug mode depend on the list being empty at the start.
  const std::vector<std::string>& lcMessages() const { return MHyperShared::mainWindow().Messages; }

  // Each call returns a fresh context, so a test may change framing, end code or position without
  // affecting another. Lengths are in metres and stresses in N/mm²; spacing and span feed nearly
  // every expected value below.
  static EppCalcContext plate()
  {
    EppCalcContext c;
    c.Spacing = 0.84f;
    c.Span = 2.52f; // ℓ / s = 3: c_a = 1
    c.Ry = 235.0f;
    c.ReH = 235.0f;
    c.E = 206000.0f;
    c.Bending = 100.0f;
    return c;
  }
  // Only the static and wave pressures are set. Hull girder stresses keep their defaults, and a
  // test that needs them sets SigmaX1 or Tau1 on the returned record before calling the formula.
  static LoadCaseResult pressure(float ps, float pw)
  {
    LoadCaseResult r;
    r.Ps = ps;
    r.Pw = pw;
    return r;
  }

  PartialSafetyFactors psf;
};

// --- Which criteria ------------------------------------------------------------------

TEST(LocalCriteriaTable, PositionCodesCallTheirCriteriaInOrder)
{
  // The numbers are those CriteriaOfPosition returns, and the vectors are compared element by
  // element, so the order counts as well as the content. Code 9 shows why exposure is an input:
  // exposed it starts with S, otherwise with I. Code 22 shows the same for the stiffener flag,
  // which empties its list.
  constexpr int S = 1, I = 2, R = 3, D = 4;
  const struct
  {
    int code;
    bool exposed;
    bool stiffener;
    std::vector<int> calls;
    bool deck;
  } cases[] = {
      {1, false, false, {S, R}, false},      {5, true, false, {S, R}, false},       {6, false, false, {S, D, R}, true},
      {8, false, true, {S, D, R}, true},     {9, true, false, {S, D, R}, true},     {9, false, false, {I, D, R}, true},
      {7, true, false, {I, D, R}, true},     {10, true, false, {I, D, R}, false},   {11, false, false, {I, R}, false},
      {15, false, true, {I, R}, false},      {21, false, false, {I, R}, false},     {22, false, false, {I, R}, false},
      {22, false, true, {}, false},          {14, false, false, {}, false},         {23, false, false, {}, false},
      {0, false, false, {}, false},
  };
  for (const auto& c : cases) {
    // The flag starts at the opposite of the expected value, so a call that left it unwritten
    // would fail here. This matters most for codes with an empty list, such as 14, which must
    // still set it to false.
    bool deck = !c.deck;
    EXPECT_EQ(lc::CriteriaOfPosition(c.code, c.exposed, c.stiffener, deck), c.calls) << c.code << " " << c.exposed << " " << c.stiffener;
    EXPECT_EQ(deck, c.deck) << c.code;
  }
}

TEST(LocalCriteriaTable, LoadCaseChoiceKeepsItsKindOnly)
{
  SectionRecord section;
  section.Main.SymFlag = 1;
  KespRule::RunOptions options;
  options.PsfKind = 1;
  using Pairs = std::vector<std::pair<int, int>>;
  const struct
  {
    int kind;
    int choice;
    Pairs expected;
  } cases[] = {
      {1, 0, {{1, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}},
      {1, 3, {{3, 1}, {3, 2}}},
      {2, 0, {{1, 2}, {2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}},
      {2, 2, {{2, 1}}},
      // The resonance choices keep no pair of the sea, contents or decks.
      {1, 5, {}},
      {2, 5, {}},
      {3, 6, {}},
  };
  for (const auto& c : cases) {
    // Choice 0 keeps all the pairs of the kind; any other choice keeps those whose first number
    // equals it. For kind 1, choice 3 reduces the five pairs to (3, 1) and (3, 2), while choice 5
    // matches none and leaves the list empty.
    options.LoadCaseChoice = static_cast<std::int16_t>(c.choice);
    EXPECT_EQ(lc::UsedPairs(static_cast<std::int16_t>(c.kind), section, options, 0), c.expected) << c.kind << " " << c.choice;
  }
  // The loop ends with choice 6 still set. It has to go back to 0 so that the single pair found
  // next comes from the short ship setting and not from a chosen load case.
  options.LoadCaseChoice = 0;
  options.PsfKind = 2; // a short ship: load case b alone
  EXPECT_EQ(lc::UsedPairs(1, section, options, 0), (Pairs{{2, 1}}));
}

// --- Plating ---------------------------------------------------------------------------

TEST_F(LocalFormulas, CurvatureCoefficient)
{
  // The arguments are the radius and the spacing in metres. A radius of zero, or one as small as
  // 0.0005, counts as flat and gives 1. For radius 2 the value is 1 − 0.5 × 0.8 / 2 = 0.8; for
  // radius 1 the same expression gives 0.6, which is raised to the floor of 0.75.
  EXPECT_EQ(lc::CurvatureCoefficient(0.0f, 0.8f), 1.0f);
  EXPECT_EQ(lc::CurvatureCoefficient(0.0005f, 0.8f), 1.0f);
  EXPECT_NEAR(lc::CurvatureCoefficient(2.0f, 0.8f), 0.8f, 1e-6);
  EXPECT_EQ(lc::CurvatureCoefficient(1.0f, 0.8f), 0.75f);
}

TEST_F(LocalFormulas, PlatingThicknessUnderPressureByFraming)
{
  // The part shared by all rows: spacing times the root of total pressure over yield stress. The
  // records below carry 60 + 40 = 100 kN/m², so base is about 0.548, giving 8.16 mm with
  // coefficient 14.9 and 9.42 mm with 17.2.
  const double base = 0.84 * std::sqrt(100.0 / 235.0);
  const struct
  {
    bool transverse;
    float bending;
    float tau;
    int position;
    // The coefficient is 17.2 only for transverse framing with a bending stress present. Framing
    // alone is not enough, as the third row shows, and with shear the position decides: 12 falls
    // back to 14.9 where 4 keeps 17.2.
    double C;
  } cases[] = {
      {false, 100.0f, 0.0f, 2, 14.9},
      {true, 100.0f, 0.0f, 2, 17.2},
      {true, 0.0f, 0.0f, 2, 14.9},
      {true, 100.0f, 5.0f, 12, 14.9},
      {true, 100.0f, 5.0f, 4, 17.2},
  };
  for (const auto& c : cases) {
    EppCalcContext ctx = plate();
    ctx.Transverse = c.transverse;
    ctx.Bending = c.bending;
    ctx.Position = c.position;
    LoadCaseResult r = pressure(60.0f, 40.0f);
    r.Tau1 = c.tau;
    lc::CRThickLoad(r, ctx, psf, false);
    // Shear alone enters here. At 5 N/mm² λ is about 0.9993, which thickens the plate by some
    // 0.003 mm. That is small but well above the tolerance of 1e-4, so a formula that dropped the
    // shear term would be caught.
    const double lambda = std::sqrt(1.0 - 3.0 * (c.tau / 235.0) * (c.tau / 235.0));
    EXPECT_NEAR(r.Result1, c.C * base / std::sqrt(lambda), 1e-4) << c.transverse << " " << c.bending << " " << c.position;
  }
}

TEST_F(LocalFormulas, PlatingUnderHullGirderStressAndTheFloodingGroup)
{
  EppCalcContext ctx = plate();
  LoadCaseResult r = pressure(100.0f, 0.0f);
  r.SigmaX1 = 100.0f;
  lc::CRThickLoad(r, ctx, psf, false);
  const double x = 100.0 / 235.0;
  // A normal stress lowers λ twice, under the root and through the linear term: x = 0.4255 gives
  // 0.9099 − 0.0957 = 0.814. The thickness rises from 8.16 mm without stress to about 9.05 mm.
  const double lambda = std::sqrt(1.0 - 0.95 * x * x) - 0.225 * x;
  EXPECT_NEAR(r.Result1, 14.9 * 0.84 * std::sqrt(100.0 / (lambda * 235.0)), 1e-4);

  psf.factor(2, 3) = 2.0f; // the flooding group doubles the static pressure
  LoadCaseResult flooded = pressure(100.0f, 0.0f);
  // The last argument selects the flooding factors. This record has no hull girder stress, so λ is
  // 1 and only the doubled pressure shows: 8.16 × √2 = 11.55 mm.
  lc::CRThickLoad(flooded, ctx, psf, true);
  EXPECT_NEAR(flooded.Result1, 14.9 * 0.84 * std::sqrt(200.0 / 235.0), 1e-4);
}

TEST_F(LocalFormulas, ImpossiblePlatingIsMarkedAndReportedOnlyInDebugMode)
{
  EppCalcContext ctx = plate();
  LoadCaseResult r = pressure(100.0f, 0.0f);
  r.SigmaX1 = 300.0f; // beyond the yield stress: λ below zero
  lc::CRThickLoad(r, ctx, psf, false);
  EXPECT_EQ(r.Result1, 9999.0f);
  EXPECT_TRUE(lcMessages().empty());
  // The mark 9999 is written whether or not debug mode is on; only the message depends on it. The
  // first call therefore had to leave the list empty, and repeating it on the same record must add
  // exactly one entry.
  SuiteProgram::state().DebugMode = true;
  lc::CRThickLoad(r, ctx, psf, false);
  ASSERT_EQ(lcMessages().size(), 1u);
  EXPECT_EQ(lcMessages().back(), "Error in CRThickLoad");
}

TEST_F(LocalFormulas, PlatingUnderWheels)
{
  EppCalcContext ctx = plate();
  DeckLoadRecord wheel;
  wheel.TyrArea = 0.2f;
  wheel.nWhEpp = 2;
  LoadCaseResult r = pressure(50.0f, 20.0f);
  lc::CRThickWhLoad(r, ctx, wheel, 1.5f);
  const double alpha = 0.2 / (0.84 * 2.52);
  const double ratio = double(2.52f) / double(0.84f); // 3, not limited
  // With α = 0.0945 and a ratio of 3 the coefficient is 2.15 − 0.15 + 0.006 − 0.943 = 1.064. The
  // ratio is taken from the float values the context holds, so both sides start from the same
  // rounding.
  const double cww = 2.15 - 0.05 * ratio + 0.02 * (4 - ratio) * std::sqrt(alpha) - 1.7 * std::pow(alpha, 0.25);
  // Half the wave part joins the static load, 50 + 10 = 60, and two wheels make 120. The thickness
  // is 1.064 × √120 = 11.65 mm, from which the last argument takes 1.5 mm, leaving 10.15 mm.
  EXPECT_NEAR(r.Result1, cww * std::sqrt(2 * (50.0 + 10.0)) - 1.5, 1e-4);

  SuiteProgram::state().DebugMode = true;
  // A negative wheel load would put a negative number under the root. The formula answers with the
  // same mark 9999 as the pressure formula, not with a thickness that is not a number.
  LoadCaseResult upward = pressure(-50.0f, 0.0f);
  lc::CRThickWhLoad(upward, ctx, wheel, 1.5f);
  EXPECT_EQ(upward.Result1, 9999.0f);
  ASSERT_FALSE(lcMessages().empty());
  EXPECT_EQ(lcMessages().back(), "Error in CRThickWhLoad");
}

TEST_F(LocalFormulas, EppSummaryRoundsToHalfMillimetres)
{
  KespRule::EppRecord epp;
  epp.Cases.resize(4);
  epp.CaseCount = 3;
  epp.Cases[1].Result1 = 11.2f;
  epp.Cases[2].Result1 = 12.26f;
  epp.Cases[3].Result1 = 12.26f; // an equal later case does not take over
  epp.MinimumNet = 10.0f;
  // After the record come an addition of 2 mm to every requirement, the corrosion of 3 mm that
  // turns net into gross, and the net thickness of 14 mm present. The ratio uses the rounded
  // requirement: 14.5 / 14 = 1.036, where the exact 14.26 would give 1.019.
  lc::SummariseEpp(epp, 2.0f, 3.0f, 14.0f);
  EXPECT_EQ(epp.GoverningCase, 2);
  EXPECT_NEAR(epp.LoadNet, 14.26f, 1e-5);
  EXPECT_NEAR(epp.Cases[1].Result1, 13.2f, 1e-5); // the grab addition on every case
  EXPECT_NEAR(epp.LoadRounded, 14.5f, 1e-5);      // 17.26 → 17.5, less 3
  EXPECT_NEAR(epp.LoadRatio, 14.5f / 14.0f, 1e-6);
  EXPECT_NEAR(epp.LoadGross, 17.26f, 1e-5);
  EXPECT_NEAR(epp.MinimumNet, 12.0f, 1e-6);
  EXPECT_NEAR(epp.MinimumRounded, 12.0f, 1e-6);
  EXPECT_NEAR(epp.MinimumGross, 15.0f, 1e-6);
  EXPECT_NEAR(epp.RequiredNet, 14.26f, 1e-5);

  // Two cases whose results are both zero select nothing. Governing case 0 means that no load asks
  // for a thickness; it must not be read as an index into Cases.
  KespRule::EppRecord empty;
  empty.Cases.resize(3);
  empty.CaseCount = 2;
  lc::SummariseEpp(empty, 0.0f, 3.0f, 14.0f);
  EXPECT_EQ(empty.GoverningCase, 0);
  EXPECT_EQ(empty.LoadRounded, 0.0f);
}

TEST_F(LocalFormulas, StrakeSummaryTakesTheLargestEpps)
{
  KespRule::StrakeResult strake;
  strake.CorrosionAddition = 3.0f;
  strake.EppCount = 2;
  strake.Epps.resize(3);
  strake.Epps[1].LoadNet = 12.2f;
  strake.Epps[1].LoadGross = 15.2f;
  strake.Epps[1].MinimumNet = 11.0f;
  strake.Epps[1].MinimumGross = 14.0f;
  strake.Epps[1].CompCase = 2;
  strake.Epps[1].CompRatio[2] = 0.8f;
  strake.Epps[1].ShearRatio = 0.3f;
  strake.Epps[2].LoadNet = 10.0f;
  strake.Epps[2].LoadGross = 13.0f;
  strake.Epps[2].MinimumNet = 11.5f;
  strake.Epps[2].MinimumGross = 14.5f;
  // CompCase is the index into the Epp's ratios by load case. Epp 1 offers 0.8 from case 2 and
  // this one 180 / 200 = 0.9 from case 1, so the strake must take case, critical stress and
  // thickness together from this Epp.
  strake.Epps[2].CompCase = 1;
  strake.Epps[2].CompRatio[1] = 0.9f;
  strake.Epps[2].CompCritical[1] = -200.0f;
  strake.Epps[2].CompApplied[1] = -180.0f;
  strake.Epps[2].CompThickness = 9.0f;
  // Load and minimum are maximised separately: the load comes from Epp 1 and the minimum from Epp
  // 2, while GoverningEpp follows the load. Rounding goes to the nearest half millimetre, not
  // upwards, so the rounded requirement of 15.0 lies below the exact gross one of 15.2.
  lc::SummariseStrake(strake, 14.0f);
  EXPECT_EQ(strake.GoverningEpp, 1);
  EXPECT_NEAR(strake.LoadNet, 12.2f, 1e-6);
  EXPECT_NEAR(strake.MinimumNet, 11.5f, 1e-6);
  EXPECT_NEAR(strake.MinimumGross, 14.5f, 1e-6);
  EXPECT_NEAR(strake.LoadRounded, 12.0f, 1e-6); // 15.2 gross to 15.0
  EXPECT_NEAR(strake.MinimumRounded, 11.5f, 1e-6);
  EXPECT_NEAR(strake.RequiredRounded, 15.0f, 1e-6); // max(12.0, 11.5) + 3
  EXPECT_NEAR(strake.RequiredNet, 12.2f, 1e-6);
  EXPECT_NEAR(strake.RequiredGross, 15.2f, 1e-6);
  EXPECT_EQ(strake.CompCase, 1);
  EXPECT_NEAR(strake.CompRatio, 0.9f, 1e-6);
  EXPECT_NEAR(strake.CompRatioAccepted, 0.9f, 1e-6);
  EXPECT_EQ(strake.CompCriticalStress, -200.0f);
  EXPECT_NEAR(strake.ShearRatio, 0.3f, 1e-6);
  EXPECT_EQ(strake.CompThickness, 9.0f);

  // Plating in tension everywhere has no compression ratio to show.
  for (int e = 1; e <= 2; ++e) {
    strake.Epps[e].CompCase = 1;
    // The Epps still name a case, so the strake summary has to recognise this mark in the ratio
    // itself. Otherwise the mark would be passed on as if it were a real ratio.
    strake.Epps[e].CompRatio[1] = KespRule::CBuckAll::NoCompression;
  }
  lc::SummariseStrake(strake, 14.0f);
  EXPECT_EQ(strake.CompCase, 0);
  EXPECT_EQ(strake.CompRatio, 0.0f);
}

// --- Stiffeners ---------------------------------------------------------------------

TEST_F(LocalFormulas, StiffenerModulusTakesTheEndFactor)
{
  EppCalcContext ctx = plate();
  ctx.Span = 2.52f;
  ctx.Spacing = 0.84f;
  ctx.EndCode = 0;
  LoadCaseResult r = pressure(100.0f, 20.0f);
  r.SigmaX1 = 35.0f;
  lc::StiffenerModulusLoad(r, ctx, psf, false);
  const double reduction = 1.0 - 0.84 / (2 * 2.52);
  // The allowable stress is what the hull girder stress leaves of the yield stress, 235 − 35 = 200
  // N/mm². With the reduction of 0.8333 and pressure of 120 kN/m² this gives about 222.3 cm³; the
  // shear area below works with the full 235 and gives about 9.0 cm².
  const double w = reduction * 120.0 / ((235.0 - 35.0) * 12.0) * 0.84 * 2.52 * 2.52 * 1000.0;
  EXPECT_NEAR(r.Result1, w, w * 1e-5);
  EXPECT_NEAR(r.Result2, reduction * (120.0 / 235.0) * 0.84 * 2.52 * 10.0, 1e-4);

  ctx.EndCode = 1;
  LoadCaseResult fixed = r;
  lc::StiffenerModulusLoad(fixed, ctx, psf, false);
  EXPECT_NEAR(fixed.Result1, 0.9 * w, w * 1e-5);

  // End code 1 is still set, so its factor of 0.9 stays in the flooded value. Together with 0.55
  // and the change of m from 12 to 18.56 it brings 222.3 cm³ down to about 71.1 cm³.
  ctx.BetaB = 0.55f;
  LoadCaseResult flooded = r;
  lc::StiffenerModulusLoad(flooded, ctx, psf, true); // m = 18.56
  EXPECT_NEAR(flooded.Result1, 0.9 * 0.55 * w * 12.0 / 18.56, w * 1e-5);

  LoadCaseResult overloaded = r;
  // A stress above yield leaves 235 − 240 = −5 N/mm² for bending. The formula marks this as 9999,
  // since dividing by it would give a negative modulus that any profile satisfies.
  overloaded.SigmaX1 = 240.0f;
  lc::StiffenerModulusLoad(overloaded, ctx, psf, false);
  EXPECT_EQ(overloaded.Result1, 9999.0f);
}

TEST_F(LocalFormulas, WheelLoadCoefficientsByConfiguration)
{
  EppCalcContext ctx = plate();
  ctx.Spacing = 0.8f;
  ctx.Span = 4.0f;
  DeckLoadRecord wheel;
  wheel.dWhGroup = 0.2f; // x = 0.25
  wheel.dAxle = 1.0f;    // y = 0.25
  const double y2 = 1.75 * 1.75;
  const struct
  {
    // The configuration multiplies both coefficients by 1, 1.5 or 2.5. Axle case 1 multiplies the
    // first by 0.5 × 1.75² = 1.531 and the second by 2.25, so with configuration 2 they are 3.83
    // and 5.63. Configuration 3 and axle case 2 are outside the table and give zeros.
    int axle, config;
    double aS, aT;
  } cases[] = {
      {0, 0, 1.0, 1.0},           {1, 0, 0.5 * y2, 2.25},       {0, 1, 1.5, 1.5},
      {1, 1, 0.75 * y2, 1.5 * 2.25}, {0, 2, 2.5, 2.5},          {1, 2, 0.5 * 2.5 * y2, 2.5 * 2.25},
      {0, 3, 0.0, 0.0},           {2, 0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    wheel.AxleCase = c.axle;
    wheel.WhConfig = c.config;
    // Starting from −1 shows that the call writes both outputs even for an unknown code. Without
    // it a skipped assignment could pass for the expected zero.
    float aS = -1.0f, aT = -1.0f;
    lc::WheelLoadCoefficients(ctx, wheel, aS, aT);
    EXPECT_NEAR(aS, c.aS, 1e-6) << c.axle << " " << c.config;
    EXPECT_NEAR(aT, c.aT, 1e-6) << c.axle << " " << c.config;
  }
}

TEST_F(LocalFormulas, StiffenerSummaryOfTheUltimateCheck)
{
  KespRule::StiffResult result;
  result.Modulus = 400.0f;
  result.ShearArea = 30.0f;
  result.CaseCount = 2;
  result.Cases.resize(3);
  result.Cases[1].Result1 = 200.0f;
  result.Cases[1].Result2 = 10.0f;
  result.Cases[2].Result1 = 300.0f;
  result.Cases[2].Result2 = 5.0f;
  // The two criteria are governed by different cases: modulus by case 2 with 300 / 400, shear area
  // by case 1 with 10 / 30. Each must keep its own case number.
  result.UltCount = 3;
  result.UltCases.resize(4);
  result.UltCases[1].Result3 = 200.0f;
  result.UltCases[1].SigmaX1 = 100.0f;
  result.UltCases[3].Result3 = 200.0f;
  result.UltCases[3].SigmaX1 = 150.0f;
  EppCalcContext ctx;
  ctx.Geometry.WebThicknessNet = 10.0f;
  result.MinimumWeb = 8.0f;
  lc::SummariseStiffener(result, ctx);
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.ModulusCase, 2);
  EXPECT_NEAR(result.ModulusRatio, 0.75f, 1e-6);
  EXPECT_EQ(result.ShearAreaCase, 1);
  EXPECT_NEAR(result.ShearAreaRatio, 10.0f / 30.0f, 1e-6);
  EXPECT_EQ(result.UltCase, 3); // record 2 (no stress, no capacity) has ratio 0
  EXPECT_NEAR(result.UltRatio, 0.75f, 1e-6);
  EXPECT_NEAR(result.MinimumWebRatio, 0.8f, 1e-6);

  // The ultimate check writes a capacity of zero when it fails. The huge ratio makes such a record
  // govern over the others instead of being lost as a division by zero.
  result.UltCases[2].SigmaX1 = 50.0f; // stress against a zero capacity
  lc::SummariseStiffener(result, ctx);
  EXPECT_EQ(result.UltCase, 2);
  EXPECT_EQ(result.UltRatio, 1e38f);

  KespRule::StiffResult none;
  none.Cases.resize(1);
  lc::SummariseStiffener(none, ctx);
  EXPECT_EQ(none.UltRatio, 0.0f);
  EXPECT_EQ(none.RequiredModulus, 0.0f);
}

// --- The ultimate check of stiffeners -----------------------------------------------

class StiffenerUltimateCheck : public LocalFormulas
{
protected:
  BulbTable ulBulbs;

  // Gross and net dimensions are equal, so corrosion plays no part in the capacity. The geometry
  // has to be filled before the properties are computed from it, and the properties go into fixed
  // slots that the ultimate check reads.
  EppCalcContext stiffener() const
  {
    EppCalcContext c = plate();
    c.ReH = 315.0f;
    c.Span = 2.52f;
    c.Spacing = 0.84f;
    c.ProfileType = 4;
    auto& g = c.Geometry;
    g.PlateThicknessGross = g.PlateThicknessNet = 14.0f;
    g.WebHeightGross = g.WebHeightNet = 333.0f;
    g.WebThicknessGross = g.WebThicknessNet = 10.5f;
    g.FlangeBreadthGross = g.FlangeBreadthNet = 100.0f;
    g.FlangeThicknessGross = g.FlangeThicknessNet = 15.5f;
    NetProperties with, alone;
    // The plating width is given in millimetres, the 0.84 m spacing written as 840. A width of 0
    // leaves the plating out, so the second call describes the bare profile. Mixing up the two
    // would swap odd and even slots among the first four properties.
    CGeoStiff::ComputeNetProperties(true, g, 840.0, ulBulbs, with);
    CGeoStiff::ComputeNetProperties(true, g, 0.0, ulBulbs, alone);
    c.Properties[1] = alone.Inertia;
    c.Properties[2] = with.Inertia;
    c.Properties[3] = alone.TotalArea;
    c.Properties[4] = with.TotalArea;
    c.Properties[5] = with.NeutralAxis;
    c.Properties[6] = alone.NeutralAxis;
    return c;
  }
  // Factors 5 and 6 differ from 1 so that they can be seen in the result. Together they cap the
  // capacity at 315 / (1.02 × 1.1) = 280.7 N/mm², the upper bound used in the capacity test.
  OneBased<float, 6> group7() const
  {
    OneBased<float, 6> g{};
    g[1] = g[2] = g[3] = g[4] = 1.0f;
    g[5] = 1.02f;
    g[6] = 1.1f;
    return g;
  }
};

TEST_F(StiffenerUltimateCheck, EffectiveWidthOfSlenderPlating)
{
  const EppCalcContext c = stiffener();
  // β = (840 / 14) √(σ / E): 1.25 at σ = 89.4 N/mm².
  EXPECT_EQ(KespRule::CUltimateStrength::EffectiveWidth(c, 80.0), double(c.Spacing));
  // At 200 N/mm² β is 1.87, above the limit of 1.25, and 0.846 of the spacing stays effective,
  // about 0.711 m. At 80 N/mm² β is 1.18 and the whole spacing counts.
  const double beta = 60.0 * std::sqrt(200.0 / 206000.0);
  EXPECT_NEAR(KespRule::CUltimateStrength::EffectiveWidth(c, 200.0), (2.25 / beta - 1.25 / (beta * beta)) * double(c.Spacing), 1e-6);
}

TEST_F(StiffenerUltimateCheck, CapacityDependsOnTheSideThePressureActsOn)
{
  const EppCalcContext c = stiffener();
  LoadCaseResult plating = pressure(150.0f, 30.0f);
  plating.SigmaX1 = 150.0f;
  // The copy is made before either check runs, so both start from identical pressures and stress.
  // The flag for the stiffener side is then the only difference between the two capacities.
  LoadCaseResult stiffenerSide = plating;
  KespRule::CUltimateStrength::CheckStiffener(plating, c, group7(), false, ulBulbs);
  KespRule::CUltimateStrength::CheckStiffener(stiffenerSide, c, group7(), true, ulBulbs);
  EXPECT_GT(plating.Result3, 0.0f);
  EXPECT_GT(stiffenerSide.Result3, 0.0f);
  EXPECT_LT(plating.Result3, 315.0f / (1.02f * 1.1f));
  EXPECT_LT(stiffenerSide.Result3, 315.0f / (1.02f * 1.1f));
  EXPECT_GT(std::fabs(plating.Result3 - stiffenerSide.Result3), 1.0f);

  // More pressure, less capacity.
  LoadCaseResult heavier = pressure(300.0f, 30.0f);
  heavier.SigmaX1 = 150.0f;
  KespRule::CUltimateStrength::CheckStiffener(heavier, c, group7(), false, ulBulbs);
  EXPECT_LT(heavier.Result3, plating.Result3);
}

TEST_F(StiffenerUltimateCheck, NoStressLeavesTheRecordAndAFailureGivesZero)
{
  const EppCalcContext c = stiffener();
  LoadCaseResult quiet = pressure(150.0f, 30.0f);
  // The value 5 is a trace, not a capacity. Without a hull girder stress the check must return
  // before writing it; when a check fails, further down, the same value must be replaced by 0.
  quiet.Result3 = 5.0f;
  KespRule::CUltimateStrength::CheckStiffener(quiet, c, group7(), false, ulBulbs);
  EXPECT_EQ(quiet.Result3, 5.0f);

  // A stress beyond the yield stress leaves no tangent modulus.
  LoadCaseResult beyond = pressure(150.0f, 30.0f);
  beyond.SigmaX1 = 700.0f;
  beyond.Result3 = 5.0f;
  KespRule::CUltimateStrength::CheckStiffener(beyond, c, group7(), true, ulBulbs);
  EXPECT_EQ(beyond.Result3, 0.0f);
  EXPECT_TRUE(lcMessages().empty());
  SuiteProgram::state().DebugMode = true;
  KespRule::CUltimateStrength::CheckStiffener(beyond, c, group7(), true, ulBulbs);
  ASSERT_EQ(lcMessages().size(), 1u);
  EXPECT_EQ(lcMessages().back(), "Error in CUltStrCheck");
}

// --- The buckling tolerance -----------------------------------------------------------

// One panel, one strake, two Epps: the first between an intersection node
// (1) and a stiffener (2, coincident with 3, where the stiffener's result
// is kept); the second from the stiffener to a plain node (4).
class ToleranceFixture : public KernelTest
{
protected:
  BsdRecord tolBsd;
  SectionRecord tolSection;
  KespRule::RuleRunResults tolRun;
  BulbTable tolBulbs;

  void SetUp() override
  {
    KernelTest::SetUp();
    // Both records are rebuilt from nothing because the table test calls SetUp again for each row.
    // Ratios accepted in one row would otherwise carry over into the next.
    tolSection = SectionRecord{};
    tolRun = KespRule::RuleRunResults{};
    tolSection.NPanels = 1;
    tolSection.Panels.resize(2);
    PanelRecord& panel = tolSection.Panels[1];
    panel.Nnode = 2;
    panel.Nodes.resize(3);
    panel.NStrake = 1;
    panel.Strakes.resize(2);
    panel.Strakes[1].Th = 15.0f;
    tolRun.Net.resize(2);
    tolRun.Net[1].Strakes = {0.0f, 12.0f};
    OccurrenceList occurrences(5);
    occurrences[1].Type = OccurNode;
    occurrences[1].Inter = true;
    occurrences[2].Type = OccurStiffener;
    occurrences[2].HdlOcc = 3;
    // Following HdlOcc leads to occurrence 3 and so to the second stiffener result, whose ratio is
    // 0.9. A search by AbsNu would end at the first one with 2.0, and the excess would then be
    // refused.
    occurrences[2].AbsNu = 1; // the running number points at the other stiffener
    occurrences[3].Type = OccurStiffener;
    occurrences[4].Type = OccurNode;
    tolRun.Occurrences = {OccurrenceList{}, occurrences};
    tolRun.PanelResults.resize(2);
    auto& set = tolRun.PanelResults[1];
    set.Stiffeners.resize(3);
    set.Stiffeners[1].Occur = 4; // an unsound one elsewhere
    set.Stiffeners[1].BuckCase = 1;
    set.Stiffeners[1].BuckRatio[1] = 2.0f;
    set.Stiffeners[2].Occur = 3;
    set.Stiffeners[2].BuckCase = 2;
    set.Stiffeners[2].BuckRatio[2] = 0.9f;
    set.Strakes.resize(2);
    auto& strake = set.Strakes[1];
    strake.EppCount = 2;
    strake.Epps.resize(3);
    strake.Epps[1].Occdeb = 1;
    strake.Epps[1].Occfin = 2;
    strake.Epps[2].Occdeb = 2;
    strake.Epps[2].Occfin = 4;
    for (int e = 1; e <= 2; ++e) {
      strake.Epps[e].CompCase = 3;
      strake.Epps[e].CompRatio[3] = 1.1f;
      strake.Epps[e].CompRatioAccepted = 1.1f;
    }
    strake.CompRatio = strake.CompRatioAccepted = 1.1f;
  }

  KespRule::StrakeResult& strake() { return tolRun.PanelResults[1].Strakes[1]; }
  KespRule::StiffResult& sound() { return tolRun.PanelResults[1].Stiffeners[2]; }
  void tolerate(float L)
  {
    // The ship's length decides which conditions apply. The tolerance changes the accepted ratios
    // in the run directly, so the tests read them back through strake(); the computed CompRatio
    // stays available beside them.
    tolBsd.Sd[1] = L;
    lc::BucklingTolerance(lc::PanelInput{tolBsd, tolSection, tolRun, 1, tolBulbs});
  }
};

TEST_F(ToleranceFixture, TheStiffenerIsFoundByItsOccurrenceChain)
{
  const KespRule::StiffResult* found = lc::StiffenerAtOccurrence(tolRun.PanelResults[1].Stiffeners, tolRun.Occurrences[1], 2);
  EXPECT_EQ(found, &sound());
  EXPECT_EQ(lc::StiffenerAtOccurrence(tolRun.PanelResults[1].Stiffeners, tolRun.Occurrences[1], 1), nullptr);
}

TEST_F(ToleranceFixture, SoundSupportsAcceptASlightExcess)
{
  tolerate(65.0f);
  EXPECT_EQ(strake().Epps[1].CompRatioAccepted, 1.0f);
  EXPECT_NEAR(strake().Epps[2].CompRatioAccepted, 1.1f, 1e-6); // its far end is a plain node
  // The strake takes the largest accepted ratio of its Epps. One Epp that keeps 1.1 is enough to
  // hold the whole strake there, although the other was accepted at 1.0.
  EXPECT_NEAR(strake().CompRatioAccepted, 1.1f, 1e-6);
}

TEST_F(ToleranceFixture, CasesThatKeepTheRatio)
{
  // The rows vary an accepted situation: 65 m, ratio 1.1, longitudinal framing and a stiffener at
  // 0.9. Accepted means the ratio becomes 1.0, refused means it is left as it was. The length
  // limit includes 65 m, but the ratio has to be below 1.15; from 150 m the ultimate ratio counts
  // too.
  const struct
  {
    const char* name;
    float L;
    float ratio;
    bool transverse;
    float stiffenerRatio;
    float ultimate;
    float expected;
  } cases[] = {
      {"short ship", 64.9f, 1.1f, false, 0.9f, 0.0f, 1.1f},
      {"at the limit", 65.0f, 1.15f, false, 0.9f, 0.0f, 1.15f},
      {"transversely framed", 65.0f, 1.1f, true, 0.9f, 0.0f, 1.1f},
      {"stiffener buckles", 65.0f, 1.1f, false, 1.05f, 0.0f, 1.1f},
      {"long ship, ultimate check fails", 150.0f, 1.1f, false, 0.9f, 1.2f, 1.1f},
      {"below 150 m the ultimate check is not asked", 149.0f, 1.1f, false, 0.9f, 1.2f, 1.0f},
      {"long ship, ultimate check passes", 150.0f, 1.1f, false, 0.9f, 0.8f, 1.0f},
  };
  for (const auto& c : cases) {
    SetUp();
    strake().Epps[1].CompRatio[3] = c.ratio;
    strake().Epps[1].CompRatioAccepted = c.ratio;
    strake().Epps[1].Trans = c.transverse;
    sound().BuckRatio[2] = c.stiffenerRatio;
    sound().UltRatio = c.ultimate;
    tolerate(c.L);
    EXPECT_NEAR(strake().Epps[1].CompRatioAccepted, c.expected, 1e-6) << c.name;
  }
}

TEST_F(ToleranceFixture, AStrakeWithinTheLimitKeepsItsAcceptedRatio)
{
  strake().Epps[2].Occfin = 1; // both Epps now end on sound supports
  tolerate(65.0f);
  EXPECT_EQ(strake().CompRatioAccepted, 1.0f);
  // A strake already below 1 must not be raised to the 1.0 its Epps were accepted at. The
  // tolerance may lower an excess to the limit but never make a passing plate look worse.
  strake().CompRatio = 0.95f;
  strake().CompRatioAccepted = 0.95f;
  tolerate(65.0f);
  EXPECT_EQ(strake().CompRatioAccepted, 0.95f);
}
} // namespace
