// The sloshing periods of a compartment's free surfaces and their risks of
// resonance with the ship's roll, sway and pitch.

#include "CRuleKernel.h"
#include "KernelFixtures.h"
#include "TrapScope.h"

#include <cmath>

// A namespace of its own: the test sources are compiled in batches.
namespace SloshingTests {
namespace {
using SloshingResonanceTest = KernelTest;

CompartmentRecord tank(std::int32_t mainDest, std::initializer_list<FillingLevelRecord> levels)
{
  CompartmentRecord compartment;
  compartment.MainDest = mainDest;
  compartment.Levels.emplace_back();
  compartment.Levels.insert(compartment.Levels.end(), levels);
  return compartment;
}

// Periods far from every sloshing period below, so that no risk arises
// unless a test sets one.
CRuleKernel::ResonanceEvaluation quietShip()
{
  CRuleKernel::ResonanceEvaluation evaluation;
  evaluation.PitchPeriod = {0.0f, 100.0f, 100.0f};
  evaluation.RollPeriod = {0.0f, 100.0f, 100.0f};
  evaluation.SwayPeriod = 100.0f;
  return evaluation;
}

CRuleKernel::SloshingLevelResult evaluateOne(const FillingLevelRecord& level, const CRuleKernel::ResonanceEvaluation& evaluation,
                                             std::int32_t mainDest = 3)
{
  TrapScope traps;
  CRuleKernel::ResonanceEntry entry;
  CRuleKernel::SloshingResonance(tank(mainDest, {level}), entry, evaluation);
  EXPECT_EQ(entry.Levels.size(), 2u);
  return entry.Levels.at(1);
}

// A filling level near `h` whose breadth period Ty has a significand
// divisible by `divisor`, so that Ty * 10 / divisor is a float: a period
// that makes the ratio exactly divisor / 10.
float exactPeriodFor(float& h, float breadth, int divisor)
{
  for (int step = 0; step < 1000; ++step, h = std::nextafter(h, 100.0f))
  {
    const float ty = evaluateOne({h, 0.0f, breadth}, quietShip()).Ty;
    int exponent = 0;
    const double significand = std::ldexp(std::frexp(static_cast<double>(ty), &exponent), 24);
    if (std::fmod(significand, divisor) == 0.0)
      return static_cast<float>(10.0 * ty / divisor);
  }
  ADD_FAILURE() << "no filling level found";
  return 0.0f;
}
} // namespace

TEST_F(SloshingResonanceTest, PeriodsFollowTheFirstModeFormula)
{
  struct Case
  {
    FillingLevelRecord level;
    float tx, ty;
  } const cases[] = {
      {{10.0f, 20.0f, 15.0f}, 5.285f, 4.450f},
      {{10.0f, 15.0f, 20.0f}, 4.450f, 5.285f},
      // Deep liquid: tanh is nearly 1, T = sqrt(4 pi L / g).
      {{50.0f, 4.0f, 9.81f}, static_cast<float>(std::sqrt(4.0 * 3.141593 * 4.0 / 9.81)), static_cast<float>(std::sqrt(4.0 * 3.141593))},
  };
  for (const Case& c : cases)
  {
    const CRuleKernel::SloshingLevelResult r = evaluateOne(c.level, quietShip());
    EXPECT_NEAR(r.Tx, c.tx, 5e-4) << c.level.FreeLength;
    EXPECT_NEAR(r.Ty, c.ty, 5e-4) << c.level.FreeBreadth;
  }
}

TEST_F(SloshingResonanceTest, NoFreeSurfaceOrNoLiquidGivesNoPeriodAndNoRisk)
{
  // Periods that would give every risk to any non-zero sloshing period.
  CRuleKernel::ResonanceEvaluation eager;
  eager.PitchPeriod = {0.0f, 0.001f, 0.001f};
  eager.RollPeriod = {0.0f, 0.001f, 0.001f};
  eager.SwayPeriod = 0.001f;
  struct Case
  {
    FillingLevelRecord level;
    bool tx, ty;
  } const cases[] = {
      {{10.0f, 0.0f, 15.0f}, false, true}, // no length
      {{10.0f, 20.0f, 0.0f}, true, false}, // no breadth
      {{0.0f, 20.0f, 15.0f}, false, false}, // empty tank: the formula would divide by zero
      {{-1.0f, 20.0f, 15.0f}, false, false},
  };
  for (const Case& c : cases)
  {
    const CRuleKernel::SloshingLevelResult r = evaluateOne(c.level, eager);
    EXPECT_EQ(r.Tx != 0.0f, c.tx) << c.level.Level << " " << c.level.FreeLength;
    EXPECT_EQ(r.Ty != 0.0f, c.ty) << c.level.Level << " " << c.level.FreeBreadth;
    EXPECT_EQ(r.PitchRisk, c.tx);
    EXPECT_FALSE(r.RollRisk); // above 1.3 here
    EXPECT_EQ(r.SwayRisk, c.ty);
  }
}

TEST_F(SloshingResonanceTest, RatiosOfExactlyTheLimitsGiveNoRisk)
{
  float h = 10.0f;
  const float breadth = 15.0f;
  // Ty / roll period exactly 0.7: no roll risk; a slightly shorter roll
  // period makes it a risk.
  {
    const float roll = exactPeriodFor(h, breadth, 7);
    CRuleKernel::ResonanceEvaluation ship = quietShip();
    ship.RollPeriod[1] = roll;
    EXPECT_FALSE(evaluateOne({h, 0.0f, breadth}, ship).RollRisk);
    ship.RollPeriod[1] = std::nextafter(roll, 0.0f);
    EXPECT_TRUE(evaluateOne({h, 0.0f, breadth}, ship).RollRisk);
    // The same exact ratio against the sway period.
    ship = quietShip();
    ship.SwayPeriod = roll;
    EXPECT_FALSE(evaluateOne({h, 0.0f, breadth}, ship).SwayRisk);
    ship.SwayPeriod = std::nextafter(roll, 0.0f);
    EXPECT_TRUE(evaluateOne({h, 0.0f, breadth}, ship).SwayRisk);
  }
  // Ty / roll period exactly 1.3: no risk; slightly longer roll period: risk.
  {
    h = 10.0f;
    const float roll = exactPeriodFor(h, breadth, 13);
    CRuleKernel::ResonanceEvaluation ship = quietShip();
    ship.RollPeriod[1] = roll;
    EXPECT_FALSE(evaluateOne({h, 0.0f, breadth}, ship).RollRisk);
    ship.RollPeriod[1] = std::nextafter(roll, 100.0f);
    EXPECT_TRUE(evaluateOne({h, 0.0f, breadth}, ship).RollRisk);
  }
}

TEST_F(SloshingResonanceTest, AShallowFillingLevelGivesNoRisk)
{
  // Periods that any sloshing period here exceeds by far.
  CRuleKernel::ResonanceEvaluation eager;
  eager.PitchPeriod = {0.0f, 0.001f, 0.001f};
  eager.RollPeriod = {0.0f, 1.0f, 1.0f};
  eager.SwayPeriod = 0.001f;
  // h / B = 0.1 exactly: no roll or sway risk; h / L = 0.1: no pitch risk.
  CRuleKernel::SloshingLevelResult r = evaluateOne({1.5f, 15.0f, 15.0f}, eager);
  EXPECT_FALSE(r.PitchRisk);
  EXPECT_FALSE(r.SwayRisk);
  r = evaluateOne({1.5001f, 15.0f, 15.0f}, eager);
  EXPECT_TRUE(r.PitchRisk);
  EXPECT_TRUE(r.SwayRisk);
  // A very shallow level has a long period but no risk.
  r = evaluateOne({0.01f, 20.0f, 15.0f}, eager);
  EXPECT_GT(r.Tx, 100.0f);
  EXPECT_FALSE(r.PitchRisk);
  EXPECT_FALSE(r.SwayRisk);
}

TEST_F(SloshingResonanceTest, ABallastTankIsComparedWithTheBallastCondition)
{
  // Ty 4.450 s: inside 0.7 to 1.3 of a 5 s roll period, outside of 20 s.
  CRuleKernel::ResonanceEvaluation ship = quietShip();
  ship.RollPeriod = {0.0f, 20.0f, 5.0f};
  ship.PitchPeriod = {0.0f, 100.0f, 6.0f}; // Tx 5.285 s
  const FillingLevelRecord level{10.0f, 20.0f, 15.0f};
  for (std::int32_t dest : {1, 2, 3, 7})
  {
    const CRuleKernel::SloshingLevelResult r = evaluateOne(level, ship, dest);
    EXPECT_EQ(r.RollRisk, dest == 1) << dest;
    EXPECT_EQ(r.PitchRisk, dest == 1) << dest;
  }
}

TEST_F(SloshingResonanceTest, TheExampleShipGivesOneEntryPerCompartmentWithFreeSurfaces)
{
  SectionRecord section;
  section.Compartments.resize(4);
  section.NComp = 3;
  section.Compartments[1] = tank(3, {});
  section.Compartments[1].Levels.clear(); // never dimensioned
  section.Compartments[2] = tank(1, {{10.0f, 20.0f, 15.0f}, {0.0f, 20.0f, 15.0f}});
  section.Compartments[3] = tank(3, {}); // dimensioned, no entry
  const BsdRecord bsd = exampleBulkCarrier();
  CRuleKernel::ResonanceEvaluation evaluation;
  {
    TrapScope traps;
    evaluation = CRuleKernel::EvaluateResonance(bsd, section);
  }
  ASSERT_EQ(evaluation.Entries.size(), 1u);
  EXPECT_EQ(evaluation.Entries[0].Compartment, 2);
  ASSERT_EQ(evaluation.Entries[0].Levels.size(), 3u);
  EXPECT_NEAR(evaluation.Entries[0].Levels[1].Tx, 5.285f, 5e-4);
  EXPECT_EQ(evaluation.Entries[0].Levels[2].Tx, 0.0f);
  // The example's periods: roll 2.2 k / sqrt(GM) per condition, pitch
  // 0.575 sqrt(L).
  EXPECT_NEAR(evaluation.RollPeriod[1], 2.2 * 11.291 / std::sqrt(2.5), 1e-3);
  EXPECT_NEAR(evaluation.RollPeriod[2], 2.2 * 14.517 / std::sqrt(8.5), 1e-3);
  EXPECT_NEAR(evaluation.PitchPeriod[2], 0.575 * std::sqrt(217.0), 1e-3);
  EXPECT_GT(evaluation.SwayPeriod, 0.0f);
  // The ballast draught the parameters set is set in a copy.
  EXPECT_EQ(bsd.Sd[27], exampleBulkCarrier().Sd[27]);
}

} // namespace SloshingTests
