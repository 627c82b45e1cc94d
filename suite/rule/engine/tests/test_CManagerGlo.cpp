// The hull girder check: rule moduli and inertia, the bending stress, the
// net moduli against a reference, the ultimate moments; on hand-made
// properties and loads, then on the example's midship section.

#include "CManagerGlo.h"
#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "CStresses.h"
#include "HullGirderFixtures.h"
#include "KernelFixtures.h"
#include "TextException.h"
#include "TrapScope.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// The example's materials: 1 AH32 (315 N/mm², k 0.78), 2 AH36 (355, k 0.72).
constexpr double gloK32 = 0.78;
constexpr double gloK36 = 0.72;

class GloTest : public KernelTest
{
protected:
  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  KespRule::GlobalResults global;
  KespRule::RunOptions options;

  void SetUp() override
  {
    KernelTest::SetUp();
    section.Main.SectX = 108.5f; // midship, length zone 3
    section.Main.SdX = {0.0f, 20.0f, 20.0f, 32.26f};
    section.Main.Mat = {0, 1, 2, 1}; // deck AH36, bottom AH32
    section.Main.StateType = 1;
    KespRule::HullGirderResults& g = global.GrossProperties;
    g.NeutralAxis = 10.0f;
    g.InertiaY = 200.0f;
    g.ModulusDeck = 20.0f;
    g.DeckHeight = 20.0f;
    g.ModulusBottom = 25.0f;
    g.ModulusTop = 18.0f;
    g.TopHeight = 20.0f;
    global.Loads.Total = {0.0f, 3000000.0f, -2000000.0f};
    global.Loads.WaveUsed = {0.0f, 2000000.0f, -2500000.0f};
    g.PartGrossArea = 1.2f;
    g.PartEffectiveArea = 1.1f;
    CRuleKernel::ComputeRuleParameters(bsd, global.RulePar);
    options.RunKind = 1;
    options.GrossGeometryDone = true;
    section.Main.Name = "Midship";
  }

  double zMin0() const { return CRuleKernel::SaggingMomentTerm(bsd, global.RulePar); }

  void check()
  {
    TrapScope traps;
    KespRule::CManagerGlo::HullGirderCheck(bsd, section, global, options);
  }
};
} // namespace

TEST_F(GloTest, RequirementsOfAnOrdinaryShip)
{
  check();
  const KespRule::HullGirderCheck& c = global.Check;
  EXPECT_TRUE(options.HullGirderDone);
  const double zrh = 3000000.0 / 175.0 * 0.001, zrs = 2000000.0 / 175.0 * 0.001;
  EXPECT_NEAR(c.ReqGroup[1][1], zrh * gloK36, 1e-4);
  EXPECT_NEAR(c.ReqGroup[1][2], zrs * gloK36, 1e-4);
  EXPECT_NEAR(c.ReqGroup[1][3], zMin0() * gloK36, 1e-4);
  EXPECT_NEAR(c.ReqGroup[2][1], zrh * gloK32, 1e-4);
  EXPECT_NEAR(c.ReqGroup[2][3], zMin0() * gloK32, 1e-4);
  // Midship in zone 3 with CB 0.86: the minimum enters.
  EXPECT_NEAR(c.ReqModulusDeck, std::max(zrh, zMin0()) * gloK36, 1e-4);
  EXPECT_NEAR(c.ReqModulusBottom, std::max(zrh, zMin0()) * gloK32, 1e-4);
  EXPECT_EQ(c.ReqModulusTop, c.ReqModulusDeck);
  EXPECT_NEAR(c.ReqInertia, 3.0 * 217.0 * 0.01 * std::max(zrh, zMin0()), 1e-3);
  EXPECT_NEAR(c.RatioDeck, c.ReqModulusDeck / 20.0, 1e-6);
  EXPECT_NEAR(c.RatioBottom, c.ReqModulusBottom / 25.0, 1e-6);
  EXPECT_NEAR(c.RatioInertia, c.ReqInertia / 200.0, 1e-6);
  EXPECT_EQ(c.StressMaterial, 2.0f);
}

TEST_F(GloTest, FailedCheckLeavesItsMarkerUnset)
{
  section.Main.Mat[2] = 0; // a deck zone without material
  TrapScope traps;
  EXPECT_THROW(KespRule::CManagerGlo::HullGirderCheck(bsd, section, global, options), TextException);
  EXPECT_FALSE(options.HullGirderDone);
}

// A section whose properties failed (every bending efficiency 0: "no
// effective area") is not checked: no ratios of 0 passing as results, no
// stress "above the allowable"; the message names the section and why.
TEST_F(GloTest, WithoutGeometricPropertiesNothingIsChecked)
{
  struct Case
  {
    float area, effective;
    const char* cause;
  };
  const Case cases[] = {{0.0f, 0.0f, "no area"}, {1.2f, 0.0f, "no effective area: every bending efficiency is 0"},
                        {1.2f, 1.1f, "could not be computed"}};
  for (const Case& k : cases) {
    options.GrossGeometryDone = false;
    options.HullGirderDone = false;
    global.GrossProperties.PartGrossArea = k.area;
    global.GrossProperties.PartEffectiveArea = k.effective;
    global.Check = {};
    try {
      check();
      ADD_FAILURE() << k.cause << ": checked without properties";
    } catch (const TextException& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("section Midship"), std::string::npos) << text;
      EXPECT_NE(text.find("not computed"), std::string::npos) << text;
      EXPECT_NE(text.find(k.cause), std::string::npos) << text;
    }
    EXPECT_FALSE(options.HullGirderDone) << k.cause;
    EXPECT_EQ(global.Check, KespRule::HullGirderCheck{}) << k.cause;
  }
}

TEST_F(GloTest, ThirdFibreOnlyWithATopAboveTheDeck)
{
  struct Case
  {
    float sdx2, topDistance;
    bool third;
  };
  const Case cases[] = {{20.0f, 1.0f, false}, {21.6f, 1.0f, true}, {21.6f, 0.0f, false}};
  for (const Case& k : cases) {
    section.Main.SdX[2] = k.sdx2;
    global.GrossProperties.TopDistance = k.topDistance;
    global.GrossProperties.TopHeight = 21.6f;
    global.Check = {};
    check();
    const KespRule::HullGirderCheck& c = global.Check;
    EXPECT_EQ(c.ThirdFibre, k.third) << k.sdx2;
    if (k.third) {
      EXPECT_EQ(c.ReqGroup[3], c.ReqGroup[1]);
      EXPECT_NEAR(c.RatioTop, c.ReqModulusTop / 18.0, 1e-6);
      EXPECT_EQ(c.StressFibreZ, 21.6f);
      EXPECT_FALSE(c.StressAtTop);
    } else {
      EXPECT_EQ(c.ReqGroup[3], (OneBased<float, 3>{}));
      EXPECT_EQ(c.RatioTop, 0.0f);
    }
  }
}

TEST_F(GloTest, StressFibreAtTheTopWhenItIsMoreThanOnePercentAboveTheDeck)
{
  struct Case
  {
    float top;
    bool atTop;
    float fibre;
  };
  const Case cases[] = {{101.5f, true, 101.5f}, {100.5f, false, 100.0f}, {100.0f, false, 100.0f}};
  for (const Case& k : cases) {
    global.GrossProperties.DeckHeight = 100.0f;
    global.GrossProperties.TopHeight = k.top;
    check();
    EXPECT_EQ(global.Check.StressAtTop, k.atTop) << k.top;
    EXPECT_EQ(global.Check.StressFibreZ, k.fibre) << k.top;
  }
}

TEST_F(GloTest, SaggingMomentGovernsTheBendingStressByItsMagnitude)
{
  // I 100, N 10, deck 20: 1 MN.m hogging gives 100 N/mm², 3 MN.m sagging
  // 300; the deck's AH36 allows 175 / 0.72 = 243.
  global.GrossProperties.InertiaY = 100.0f;
  struct Case
  {
    float hog, sag;
    bool ok;
  };
  const Case cases[] = {{1000000.0f, -3000000.0f, false}, {3000000.0f, -1000000.0f, false}, {1000000.0f, -2000000.0f, true}};
  for (const Case& k : cases) {
    global.Loads.Total = {0.0f, k.hog, k.sag};
    check();
    EXPECT_EQ(global.Check.StressOk, k.ok) << k.hog << " " << k.sag;
  }
}

TEST_F(GloTest, MinimumModulusByLengthZoneAndBlockCoefficient)
{
  // Small moments: the minimum governs wherever it enters.
  global.Loads.Total = {0.0f, 1000.0f, -1000.0f};
  struct Case
  {
    float x, CB;
    bool minimum;
  };
  const Case cases[] = {
      {108.5f, 0.85f, true},  // zone 3, midship
      {80.0f, 0.85f, true},   // zone 3
      {80.0f, 0.75f, false},  // zone 3, full form not reached, not midship
      {108.5f, 0.75f, true},  // the midship section
      {30.0f, 0.85f, false},  // zone 2
      {30.0f, 0.75f, false},
  };
  for (const Case& k : cases) {
    section.Main.SectX = k.x;
    bsd.Sd[9] = k.CB;
    CRuleKernel::ComputeRuleParameters(bsd, global.RulePar);
    check();
    const double without = 1000.0 / 175.0 * 0.001;
    EXPECT_NEAR(global.Check.ReqModulusDeck, (k.minimum ? zMin0() : without) * gloK36, 1e-5) << k.x << " " << k.CB;
    EXPECT_NEAR(global.Check.ReqModulusBottom, (k.minimum ? zMin0() : without) * gloK32, 1e-5) << k.x << " " << k.CB;
  }
}

TEST_F(GloTest, CorrodedRunAsksNinetyPercentOfTheModuliAndTheSameInertia)
{
  section.Main.SdX[2] = 21.6f;
  global.GrossProperties.TopDistance = 1.0f;
  check();
  const KespRule::HullGirderCheck built = global.Check;
  for (int kind : {2, 3}) {
    options.RunKind = kind;
    global.Check = {};
    check();
    const KespRule::HullGirderCheck& c = global.Check;
    EXPECT_NEAR(c.ReqModulusDeck, 0.9 * built.ReqModulusDeck, 1e-5);
    EXPECT_NEAR(c.ReqModulusBottom, 0.9 * built.ReqModulusBottom, 1e-5);
    EXPECT_NEAR(c.ReqModulusTop, 0.9 * built.ReqModulusTop, 1e-5);
    EXPECT_NEAR(c.RatioDeck, 0.9 * built.RatioDeck, 1e-6);
    EXPECT_NEAR(c.RatioBottom, 0.9 * built.RatioBottom, 1e-6);
    EXPECT_NEAR(c.RatioTop, 0.9 * built.RatioTop, 1e-6);
    EXPECT_EQ(c.ReqInertia, built.ReqInertia);
    EXPECT_EQ(c.RatioInertia, built.RatioInertia);
  }
}

TEST_F(GloTest, MilitaryShipRequirements)
{
  setMilitary(true);
  section.Main.SectX = 30.0f; // length zone 2: no zone condition for a military ship
  CRuleKernel::ComputeRuleParameters(bsd, global.RulePar);
  check();
  const KespRule::HullGirderCheck& c = global.Check;
  const double wave = (2000000.0 + 2500000.0) * 0.001;
  const double deckWave = wave / (2.0 * CStrengthOnHull::AllowableShearStress(355.0f));
  const double bottomWave = wave / (2.0 * CStrengthOnHull::AllowableShearStress(315.0f));
  const double zrh = 3000000.0 / 175.0 * 0.001;
  EXPECT_NEAR(c.ReqGroup[1][3], deckWave, 1e-4);
  EXPECT_NEAR(c.ReqGroup[2][3], bottomWave, 1e-4);
  EXPECT_NEAR(c.ReqModulusDeck, std::max(zrh * gloK36, deckWave), 1e-4);
  EXPECT_NEAR(c.ReqModulusBottom, std::max(zrh * gloK32, bottomWave), 1e-4);
  EXPECT_NEAR(c.ReqInertia, wave / 260.0 * 3.0 * 217.0 * 0.01, 1e-3);
}

TEST_F(GloTest, ModulusRatiosAgainstTheReference)
{
  KespRule::HullGirderResults& net = global.NetProperties;
  net.ModulusDeck = 18.0f;   // 0.9 of 20
  net.ModulusBottom = 24.0f; // 0.96 of 25
  net.ModulusTop = 15.0f;    // 0.83 of 18
  const auto reference = KespRule::CManagerGlo::ModulusGroup(global.GrossProperties);
  EXPECT_EQ(reference[0], 20.0f);
  EXPECT_EQ(reference[2], 25.0f);
  EXPECT_EQ(reference[4], 18.0f);
  KespRule::CManagerGlo::ModulusRatios(global, reference);
  EXPECT_NEAR(global.Check.ReductionDeck, 0.9, 1e-6);
  EXPECT_NEAR(global.Check.ReductionBottom, 0.96, 1e-6);
  EXPECT_TRUE(global.Check.ModuliKept);
  // The top counts only as a third fibre.
  global.Check.ThirdFibre = true;
  KespRule::CManagerGlo::ModulusRatios(global, reference);
  EXPECT_NEAR(global.Check.ReductionTop, 15.0 / 18.0, 1e-6);
  EXPECT_FALSE(global.Check.ModuliKept);
  // A reference without modulus: ratio 0, so not kept.
  global.Check.ThirdFibre = false;
  auto none = reference;
  none[0] = 0.0f;
  {
    TrapScope traps;
    KespRule::CManagerGlo::ModulusRatios(global, none);
  }
  EXPECT_EQ(global.Check.ReductionDeck, 0.0f);
  EXPECT_FALSE(global.Check.ModuliKept);
}

// --- Ultimate strength check -----------------------------------------------------

namespace {
struct UltCase
{
  const char* what;
  int state;
  std::int16_t net;
  std::int16_t hogStatus, sagStatus; // the "after" statuses
  std::int16_t sagBefore;
  double resistance; // γm γR used
  bool hogFound, sagFound;
  std::int32_t sagLastStep = 100; // how far the sagging run came
  std::int16_t sagOutcome = KespRule::UltFoundMaximum;
  std::string sagCause = "";   // why sagging has no moment, or where its run stopped
  std::int16_t reached = 1;    // the yield moment's and the starting axis's statuses
  std::string hogCause = "";
  std::string sagStopCause = ""; // Ergon 2000's cause of a sagging run that stopped
  std::string sagRange = "";     // how far an extended sagging range went
};

void PrintTo(const UltCase& c, std::ostream* os)
{
  *os << c.what;
}

class UltimateCheck : public GloTest, public ::testing::WithParamInterface<UltCase>
{
};
} // namespace

TEST_P(UltimateCheck, MomentsRatiosAndFactors)
{
  const UltCase k = GetParam();
  section.Main.StateType = k.state;
  global.Psf.factor(9, 5) = 1.02f;
  global.Psf.factor(9, 6) = 1.08f;
  global.Loads.Factored = {0.0f, 4000000.0f, -4500000.0f};
  Ergon2000::TY_UltResult result;
  result.HogMaximum = 6000000.0f;
  result.SagMaximum = 5000000.0f; // a magnitude, as the library stores it
  result.status_hogging_before_ultimate_bending_moment = k.hogStatus;
  result.status_hogging_after_ultimate_bending_moment = k.hogStatus;
  result.status_sagging_before_ultimate_bending_moment = k.sagBefore;
  result.status_sagging_after_ultimate_bending_moment = k.sagStatus;
  result.HogLastStep = k.hogStatus == 1 ? 100 : 0;
  result.SagLastStep = k.sagLastStep;
  result.SagStopCause = k.sagStopCause;
  result.status_yield_moment_evaluation = result.status_neutral_axis_initialization = k.reached;
  Ergon2000::TY_UltOptions ultOptions;
  ultOptions.NetScantling = k.net;
  // An earlier run's values must not survive.
  global.Check.UltRatio = {0.0f, 9.0f, 9.0f};
  global.Check.UltFound = {false, true, true};
  global.Check.UltLargest = {0.0f, 7.0f, 7.0f};
  {
    TrapScope traps;
    KespRule::CManagerGlo::UltimateStrengthCheck(result, global, section, ultOptions);
  }
  const KespRule::HullGirderCheck& c = global.Check;
  EXPECT_NEAR(double(global.Psf.factor(9, 5)) * global.Psf.factor(9, 6), k.resistance, 1e-6);
  EXPECT_EQ(c.UltFound[1], k.hogFound);
  EXPECT_EQ(c.UltFound[2], k.sagFound);
  if (k.hogFound) {
    EXPECT_EQ(c.UltMoment[1], 6000000.0f);
    EXPECT_NEAR(c.UltDesignMoment[1], 6000000.0 / k.resistance, 1.0);
    EXPECT_NEAR(c.UltRatio[1], 4000000.0 / (6000000.0 / k.resistance), 1e-5);
  } else {
    EXPECT_EQ(c.UltMoment[1], 0.0f);
    EXPECT_EQ(c.UltRatio[1], 0.0f);
  }
  EXPECT_EQ(c.UltOutcome[1], k.hogFound ? KespRule::UltFoundMaximum : KespRule::UltNotComputed);
  EXPECT_EQ(c.UltOutcome[2], k.sagOutcome);
  // Each side says on its own why it has no moment.
  EXPECT_EQ(c.UltCause[1], k.hogCause);
  EXPECT_EQ(c.UltCause[2], k.sagCause);
  EXPECT_EQ(c.UltRange[1], "");
  EXPECT_EQ(c.UltRange[2], k.sagRange);
  EXPECT_EQ(c.UltLargest[1], 0.0f);
  // Without a maximum the largest moment reached is kept, as a magnitude,
  // to be shown for what it is; there is no ultimate moment and no ratio.
  EXPECT_EQ(c.UltLargest[2], k.sagOutcome == KespRule::UltNoMaximum ? 5000000.0f : 0.0f);
  if (k.sagFound) {
    EXPECT_EQ(c.UltMoment[2], 5000000.0f); // positive
    EXPECT_NEAR(c.UltDesignMoment[2], 5000000.0 / k.resistance, 1.0);
    EXPECT_NEAR(c.UltRatio[2], 4500000.0 / (5000000.0 / k.resistance), 1e-5); // positive
  } else {
    EXPECT_EQ(c.UltMoment[2], 0.0f);
    EXPECT_EQ(c.UltDesignMoment[2], 0.0f);
    EXPECT_EQ(c.UltRatio[2], 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UltimateCheck,
    ::testing::Values(UltCase{"net scantlings keep the loaded factors", 1, -1, 1, 1, 1, 1.02 * 1.08, true, true},
                      UltCase{"gross scantlings: factors 1.0", 1, 0, 1, 1, 1, 1.0, true, true},
                      UltCase{"survey section: 1.02 x 1.02", 3, -1, 1, 1, 1, 1.02 * 1.02, true, true},
                      UltCase{"survey section on gross scantlings: still 1.02", 3, 0, 1, 1, 1, 1.02 * 1.02, true, true},
                      UltCase{"sagging moment still growing at the limit of the extended range: no maximum", 1, -1, 1, 2, 2, 1.02 * 1.08,
                              true, false, Ergon2000::StepLimit, KespRule::UltNoMaximum, "", 1, "", "",
                              "the curvature range was extended from 100 to 200 steps (3.00 times the yield curvature)"},
                      UltCase{"sagging maximum passed in the extended range", 1, -1, 1, 1, 1, 1.02 * 1.08, true, true, 137,
                              KespRule::UltFoundMaximum, "", 1, "", "",
                              "the curvature range was extended from 100 to 137 steps (2.06 times the yield curvature)"},
                      UltCase{"sagging run broke down in the extended range before a maximum", 1, -1, 1, 2, 2, 1.02 * 1.08, true, false, 150,
                              KespRule::UltNotComputed,
                              "no equilibrium at curvature step 151, beyond the 100 of the range: the force balance has no sign change; the "
                              "run stopped before its maximum",
                              1, "", "the force balance has no sign change",
                              "the curvature range was extended from 100 to 150 steps (2.25 times the yield curvature)"},
                      UltCase{"sagging run broke down before a maximum", 1, -1, 1, 2, 2, 1.02 * 1.08, true, false, 40,
                              KespRule::UltNotComputed, "no equilibrium at curvature step 41 of 100: the run stopped before its maximum"},
                      // Ergon's own cause is named.
                      UltCase{"sagging run broke down at its first step, saying why", 1, -1, 1, 2, 2, 1.02 * 1.08, true, false, 0,
                              KespRule::UltNotComputed,
                              "no equilibrium at curvature step 1 of 100: the moment residual has no sign change between the vertical and "
                              "the horizontal curvature; the run stopped before its maximum",
                              1, "", "the moment residual has no sign change between the vertical and the horizontal curvature"},
                      // The descending branch was seen: its maximum is the ultimate moment.
                      UltCase{"sagging run broke down after its maximum", 1, -1, 1, 2, 1, 1.02 * 1.08, true, true, 60,
                              KespRule::UltFoundMaximum, "no equilibrium at curvature step 61 of 100: the run stopped after its maximum"},
                      UltCase{"sagging run broke down at its first step", 1, -1, 1, 2, 2, 1.02 * 1.08, true, false, 0,
                              KespRule::UltNotComputed, "no equilibrium at curvature step 1 of 100: the run stopped before its maximum"},
                      UltCase{"nothing computed", 1, -1, 2, 2, 2, 1.02 * 1.08, false, false, 0, KespRule::UltNotComputed,
                              "the yield moment of the section was not found", 2, "the yield moment of the section was not found"}));

// What the window, the report and the test driver show of a moment: whole
// kN.m, the nearest to the Single's exact value, a half to the even
// neighbour (3338146.5 read 3338146 in the window, through its seven
// digits, and 3338147 on paper, through a double's fifteen).
TEST_F(GloTest, UltimateMomentsAreShownInWholeKilonewtonMetresByOneRule)
{
  const struct
  {
    float moment;
    double figure;
  } cases[] = {{3338146.5f, 3338146.0}, {3338147.5f, 3338148.0}, {3338146.25f, 3338146.0}, {3338146.75f, 3338147.0},
               {-4500000.5f, -4500000.0}, {-4500001.5f, -4500002.0}, {0.4f, 0.0}, {2.5f, 2.0}, {1.0e9f, 1.0e9}};
  for (const auto& c : cases) {
    EXPECT_EQ(KespRule::CManagerGlo::UltMomentFigure(c.moment), c.figure) << c.moment;
    // Whatever the rounding mode the run computes in.
    TrapScope traps;
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(KespRule::CManagerGlo::UltMomentFigure(c.moment), c.figure) << c.moment;
    std::fesetround(FE_TONEAREST);
  }
}

// A step that refused the section gives both sides its reason.
TEST_F(GloTest, ARefusedSectionGivesBothSidesItsReason)
{
  Ergon2000::TY_UltResult result;
  result.status_yield_moment_evaluation = 2;
  global.Check.UltNotComputed = "the section values were refused (PlateCount = 0)";
  KespRule::CManagerGlo::UltimateStrengthCheck(result, global, section, {});
  EXPECT_EQ(global.Check.UltCause[1], global.Check.UltNotComputed);
  EXPECT_EQ(global.Check.UltCause[2], global.Check.UltNotComputed);
}

TEST_F(GloTest, PositiveSaggingMaximumIsStoredAsItStands)
{
  Ergon2000::TY_UltResult result;
  result.SagMaximum = 5000000.0f;
  result.status_sagging_after_ultimate_bending_moment = 1;
  global.Psf.factor(9, 5) = global.Psf.factor(9, 6) = 1.0f;
  KespRule::CManagerGlo::UltimateStrengthCheck(result, global, section, {});
  EXPECT_EQ(global.Check.UltMoment[2], 5000000.0f);
}

// --- The example's midship section ------------------------------------------------

TEST_F(GloTest, ExampleMidshipSectionRequirementsAreThoseOfItsLoads)
{
  ExampleMidship example(bsd);
  ASSERT_GT(example.section.NPanels, 0);
  ASSERT_TRUE(example.done);
  section = example.section;
  global = example.global;
  {
    TrapScope traps;
    KespRule::CManagerGlo::HullGirderCheck(bsd, section, global, options);
  }
  const KespRule::HullGirderCheck& c = global.Check;
  const KespRule::HullGirderResults& g = global.GrossProperties;
  const ::HullGirderResults& loads = global.Loads;
  std::printf("deck %.4f m3 required %.4f (ratio %.4f); bottom %.4f required %.4f (ratio %.4f); I %.3f m4 required %.3f (ratio %.4f)\n",
              g.ModulusDeck, c.ReqModulusDeck, c.RatioDeck, g.ModulusBottom, c.ReqModulusBottom, c.RatioBottom, g.InertiaY,
              c.ReqInertia, c.RatioInertia);
  std::printf("total moments %.0f / %.0f kN.m; minimum modulus term %.4f m3; stress fibre z %.3f m (at top %d), ok %d\n", loads.Total[1],
              loads.Total[2], zMin0(), c.StressFibreZ, c.StressAtTop, c.StressOk);

  // The section's data: deck and coaming top at 20 m, AH36 deck, AH32
  // bottom, midship in zone 3 with CB 0.86 (the minimum modulus enters).
  EXPECT_FALSE(c.ThirdFibre);
  EXPECT_EQ(c.StressMaterial, 2.0f);
  EXPECT_NEAR(loads.WaveUsed[1], 2480664.40458, 1.0);
  EXPECT_NEAR(loads.WaveUsed[2], -2605153.07115, 1.0);
  const double zrh = std::fabs(loads.Total[1]) / 175.0 * 0.001, zrs = std::fabs(loads.Total[2]) / 175.0 * 0.001;
  EXPECT_NEAR(c.ReqModulusDeck, std::max({zrh, zrs, zMin0()}) * gloK36, 1e-4);
  EXPECT_NEAR(c.ReqModulusBottom, std::max({zrh, zrs, zMin0()}) * gloK32, 1e-4);
  EXPECT_NEAR(c.ReqInertia, 3.0 * 217.0 * 0.01 * std::max({zrh, zrs, zMin0()}), 1e-3);
  // The rules application asks the same minimum of the net section at 90 %
  // (its 0.9 C L² B (CB + 0.7) k): 15.3467 m³ at the deck, 16.6256 m³ at
  // the bottom, 138.760 m⁴ of inertia.
  EXPECT_NEAR(0.9 * c.ReqModulusDeck, 15.3467199101, 1e-4 * 15.35);
  EXPECT_NEAR(0.9 * c.ReqModulusBottom, 16.6256132359, 1e-4 * 16.63);
  EXPECT_NEAR(0.9 * c.ReqInertia, 138.759925853, 1e-4 * 138.8);
  // The allowable bending stress of the AH36 deck is the rules
  // application's permissible gross stress, 243.0556 N/mm².
  EXPECT_NEAR(KespRule::CStresses::AllowableHullGirderStress(1, gloK36, 1.0), 243.055555556, 1e-4);
  // A bulk carrier of this size passes: every ratio below 1 and the
  // bending stress within its allowable.
  EXPECT_GT(c.RatioDeck, 0.5);
  EXPECT_LT(c.RatioDeck, 1.0);
  EXPECT_GT(c.RatioBottom, 0.5);
  EXPECT_LT(c.RatioBottom, 1.0);
  EXPECT_GT(c.RatioInertia, 0.3);
  EXPECT_LT(c.RatioInertia, 1.0);
  EXPECT_TRUE(c.StressOk);
}
