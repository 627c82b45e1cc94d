// The entry of Ergon 2000: its input check, whole runs of the procedure on
// box girders, how the runs end and the trace file.

#include "Ergon2000.h"
#include "ErgonSections.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace {
using namespace ErgonTest;

TY_UltOptions optionsOf(int solution, int momentOption, float ratio = 0.0f)
{
  TY_UltOptions o;
  o.Solution = solution;
  o.MomentOption = momentOption;
  o.Ratio = ratio;
  return o;
}

// A result the caller filled with a mark, to see what the library writes.
TY_UltResult marked()
{
  TY_UltResult r;
  r.CurvatureMax = -7.0f;
  r.HogMoment.fill(-7.0f);
  r.SagMoment.fill(-7.0f);
  r.HogMaximum = r.SagMaximum = -7.0f;
  r.HogLastStep = r.SagLastStep = -7;
  return r;
}

std::string readFile(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Ergon2000Entry, VersionIsTheSingleOfThisInterface) { EXPECT_EQ(getergon2000version(), 0.003f); }

using Ergon2000Run = ErgonRun;

TEST_F(Ergon2000Run, VerticalBendingOfASymmetricBox)
{
  TrapScope traps;
  BoxSpec spec;
  spec.half = true;
  TY_UltResult r = marked();
  ergon2000(box(spec), r, optionsOf(2, 5));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(r.status_yield_moment_evaluation, 1);
  EXPECT_EQ(r.status_neutral_axis_initialization, 1);
  EXPECT_EQ(r.HogLastStep, 100);
  EXPECT_EQ(r.SagLastStep, 100);
  EXPECT_GT(r.CurvatureMax, 0.0f);
  EXPECT_EQ(r.HogMoment[0], 0.0f);
  EXPECT_EQ(r.SagMoment[0], 0.0f);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_GT(r.HogMoment[i], 0.0f) << i;
    EXPECT_LT(r.SagMoment[i], 0.0f) << i;
    EXPECT_NEAR(r.HogHorizontal[i], 0.0f, 1e-3 * r.HogMaximum) << i;
    EXPECT_NEAR(r.SagHorizontal[i], 0.0f, 1e-3 * r.SagMaximum) << i;
  }
  const float hogPeak = *std::max_element(r.HogMoment.begin(), r.HogMoment.end());
  EXPECT_EQ(r.HogMaximum, hogPeak);
  // Deck and bottom alike, but the deck in compression buckles in sagging
  // as the bottom does in hogging: the peaks match.
  EXPECT_NEAR(r.HogMaximum, r.SagMaximum, 0.01 * r.HogMaximum);
  // The buckled side's loss moves the axis away from it alike in both runs;
  // the peaks stay below the fully plastic moment.
  EXPECT_GT(r.HogNeutralAxis, 500.0f);
  EXPECT_NEAR(r.HogNeutralAxis + r.SagNeutralAxis, 1000.0f, 5.0f);
  const double plastic = Yield * (2000.0 * 10.0 * 1000.0 + 2.0 * 500.0 * 10.0 * 500.0 + 14 * 1800.0 * (500.0 - 75.0)) / 1.0e6;
  EXPECT_LT(r.HogMaximum, plastic);
  EXPECT_GT(r.HogMaximum, 0.5 * plastic);
}

TEST_F(Ergon2000Run, HorizontalCurvatureOptionBendsAboutTheVerticalAxis)
{
  TrapScope traps;
  TY_UltResult r = marked();
  ergon2000(box(BoxSpec{}), r, optionsOf(2, 6));
  EXPECT_EQ(r.status_neutral_axis_initialization, 1);
  ASSERT_EQ(r.HogLastStep, 100);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_NEAR(r.HogVertical[i], 0.0f, 1e-4 * r.HogMaximum) << i;
    EXPECT_GT(std::fabs(r.HogHorizontal[i]), 0.0f) << i;
  }
  EXPECT_EQ(r.HogNeutralAxis, 0.0f); // a vertical neutral axis
}

// A curve still rising at step 100 goes on in the same steps; one still
// rising at the limit of the extended range has no maximum.
TEST_F(Ergon2000Run, RisingRunGoesOnToTheLimitAndEndsWithBothStatusesAtTwo)
{
  TrapScope traps;
  TY_UltResult r = marked();
  // Elastic ideally plastic elements: the moment rises at every step.
  ergon2000(box(BoxSpec{}), r, optionsOf(1, 5));
  EXPECT_EQ(r.HogLastStep, StepLimit);
  EXPECT_EQ(r.SagLastStep, StepLimit);
  EXPECT_EQ(r.status_hogging_before_ultimate_bending_moment, 2);
  EXPECT_EQ(r.status_hogging_after_ultimate_bending_moment, 2);
  EXPECT_EQ(r.status_sagging_before_ultimate_bending_moment, 2);
  EXPECT_EQ(r.status_sagging_after_ultimate_bending_moment, 2);
  EXPECT_EQ(r.HogMaximum, std::fabs(r.HogMoment[StepLimit]));
  EXPECT_EQ(r.SagMaximum, std::fabs(r.SagMoment[StepLimit]));
  EXPECT_EQ(r.HogStopCause, "");
  EXPECT_EQ(r.SagStopCause, "");
  for (int i = 2; i <= StepLimit; ++i)
    EXPECT_GT(r.HogMoment[i], r.HogMoment[i - 1]) << i;
  // The trace's summary holds every step written.
  const std::string trace = readFile(tracePath());
  EXPECT_NE(trace.find(" Maximum not passed at step 100 the range goes on"), std::string::npos);
  EXPECT_NE(trace.find("Step 200 "), std::string::npos);
}

// Unstiffened boxes whose plating is stockier peak later: the last step of
// the range is a step like any other, a peak beyond it is reached by going
// on in the same steps, and each run stops once its fall is confirmed.
TEST_F(Ergon2000Run, ARunGoesOnUntilItHasPassedItsMaximum)
{
  TrapScope traps;
  const struct
  {
    double t;
    int peak, last; // the step of the largest moment, the run's last step
  } cases[] = {{10.0, 69, 100}, {12.0, 99, 102}, {15.0, 155, 158}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    BoxSpec spec;
    spec.t = c.t;
    spec.stiffened = false;
    TY_UltResult r = marked();
    ergon2000(box(spec), r, optionsOf(2, 5));
    EXPECT_EQ(r.HogLastStep, c.last);
    EXPECT_EQ(r.SagLastStep, c.last);
    const RunMaximum hog = maximumOf(r.HogMoment, r.HogLastStep);
    EXPECT_EQ(hog.step, c.peak);
    EXPECT_TRUE(hog.passed);
    EXPECT_EQ(r.HogMaximum, std::fabs(r.HogMoment[std::size_t(c.peak)]));
    EXPECT_EQ(r.status_hogging_before_ultimate_bending_moment, 1);
    EXPECT_EQ(r.status_hogging_after_ultimate_bending_moment, 1);
    EXPECT_EQ(r.status_sagging_before_ultimate_bending_moment, 1);
    EXPECT_EQ(r.status_sagging_after_ultimate_bending_moment, 1);
    EXPECT_EQ(r.HogStopCause, "");
    // The steps beyond 100 continue the curve: the curvature grows by the
    // same step, the moment by what the steps before it let expect.
    for (int i = 2; i <= r.HogLastStep; ++i)
      EXPECT_LT(std::fabs(r.HogMoment[std::size_t(i)] - r.HogMoment[std::size_t(i - 1)]), 0.05 * r.HogMaximum) << i;
  }
}

// The judgement of a run's curve, by table: where the maximum lies and
// whether the moment has clearly fallen from it.
TEST(Ergon2000Judgement, ARunPassesItsMaximumOnlyOnAClearFall)
{
  const struct
  {
    const char* what;
    std::vector<float> moments; // steps 1, 2, ...
    int peak;
    bool passed;
  } cases[] = {
      {"no step", {}, 0, false},
      {"rising to the last step", {1.0f, 2.0f, 3.0f, 4.0f}, 4, false},
      {"a peak at the last step but one: one step is no fall", {1.0f, 2.0f, 3.0f, 4.0f, 3.0f}, 4, false},
      {"a dip of one step that the next recovers from", {1.0f, 2.0f, 3.0f, 2.7f, 3.1f}, 5, false},
      {"a dip, then rising again below the largest moment", {1.0f, 2.0f, 3.0f, 2.7f, 2.99f}, 3, false},
      {"a fall beyond the margin held at two steps", {1.0f, 2.0f, 3.0f, 2.96f, 2.95f}, 3, true},
      {"a fall beyond the margin, then a step back within it", {1.0f, 2.0f, 3.0f, 2.9f, 2.98f}, 3, false},
      {"small falls confirmed by three steps", {1.0f, 2.0f, 3.0f, 2.999f, 2.998f, 2.997f}, 3, true},
      {"two small falls only", {1.0f, 2.0f, 3.0f, 2.999f, 2.998f}, 3, false},
      {"a flat top", {1.0f, 2.0f, 3.0f, 3.0f, 3.0f, 3.0f}, 3, false},
      {"a fall, then a flat stretch within the margin", {1.0f, 2.0f, 3.0f, 2.98f, 2.98f, 2.98f}, 3, false},
      {"a sagging curve: magnitudes", {-1.0f, -2.0f, -3.0f, -2.9f, -2.8f}, 3, true},
      {"a collapse of 8 % and the curve falling on from there", {1.0f, 2.0f, 3.0f, 2.99f, 2.75f, 2.73f}, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StepValues moments{};
    for (std::size_t i = 0; i < c.moments.size(); ++i)
      moments[i + 1] = c.moments[i];
    // Whatever lies beyond the last step is not the run's.
    moments[c.moments.size() + 1] = 100.0f;
    const RunMaximum m = maximumOf(moments, int(c.moments.size()));
    EXPECT_EQ(m.step, c.peak);
    EXPECT_EQ(m.passed, c.passed);
    if (c.peak > 0) {
      EXPECT_EQ(m.moment, std::fabs(c.moments[std::size_t(c.peak - 1)]));
    }
  }
  // Only the steps the run wrote are read, within the record.
  StepValues moments{};
  moments.fill(1.0f);
  EXPECT_EQ(maximumOf(moments, StepLimit + 50).step, 1);
  EXPECT_EQ(maximumOf(moments, -3).step, 0);
}

// A fixed ratio of the moments keeps its sign in sagging, where both
// moments turn: both runs hold it at every step, each side its own moments.
TEST_F(Ergon2000Run, FixedMomentRatiosHoldInBothRuns)
{
  TrapScope traps;
  const struct
  {
    int option;
    float ratio;
  } cases[] = {{3, 0.5f}, {4, 2.0f}, {3, 1.5f}, {4, 0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.ratio));
    TY_UltResult r = marked();
    ergon2000(box(BoxSpec{}), r, optionsOf(2, c.option, c.ratio));
    EXPECT_TRUE(messages().empty());
    ASSERT_GE(r.HogLastStep, StepCount);
    ASSERT_GE(r.SagLastStep, StepCount);
    EXPECT_EQ(r.status_sagging_after_ultimate_bending_moment, 1);
    EXPECT_EQ(r.status_hogging_after_ultimate_bending_moment, 1);
    for (int i = 1; i <= StepCount; ++i) {
      const auto held = [&](float vertical, float horizontal) {
        return c.option == 3 ? horizontal / vertical : vertical / horizontal;
      };
      EXPECT_NEAR(held(r.HogVertical[i], r.HogHorizontal[i]), c.ratio, 0.0101) << i;
      EXPECT_NEAR(held(r.SagVertical[i], r.SagHorizontal[i]), c.ratio, 0.0101) << i;
      EXPECT_LT(r.SagVertical[i], 0.0f) << i;
      EXPECT_LT(r.SagMoment[i], 0.0f) << i;
    }
    // A symmetric box carries a given ratio alike both ways.
    EXPECT_NEAR(r.SagMaximum, r.HogMaximum, 0.01 * r.HogMaximum);
  }
}

TEST_F(Ergon2000Run, MirroredHalfIsTheWholeSection)
{
  TrapScope traps;
  BoxSpec spec;
  TY_UltResult whole = marked(), half = marked();
  ergon2000(box(spec), whole, optionsOf(2, 5));
  spec.half = true;
  ergon2000(box(spec), half, optionsOf(2, 5));
  EXPECT_FLOAT_EQ(half.CurvatureMax, whole.CurvatureMax);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_NEAR(half.HogMoment[i], whole.HogMoment[i], 1e-3 * whole.HogMaximum) << i;
    EXPECT_NEAR(half.SagMoment[i], whole.SagMoment[i], 1e-3 * whole.SagMaximum) << i;
  }
  EXPECT_NEAR(half.HogMaximum, whole.HogMaximum, 1e-3 * whole.HogMaximum);
}

TEST_F(Ergon2000Run, FixedVerticalMomentIsHeldWhileTheCurvatureGrows)
{
  TrapScope traps;
  const TY_UltSection s = box(BoxSpec{});
  const float fixed = 1.0e9f; // N.mm, about a third of the yield moment
  TY_UltResult r = marked();
  ergon2000(s, r, optionsOf(1, 1, fixed));
  EXPECT_EQ(r.status_neutral_axis_initialization, 1);
  ASSERT_GE(r.HogLastStep, 10);
  for (int i = 1; i <= r.HogLastStep; ++i) {
    const double tolerance = 0.01 * (std::fabs(r.HogVertical[i]) + std::fabs(r.HogHorizontal[i])) + 1e-3;
    EXPECT_NEAR(r.HogVertical[i], fixed / 1.0e6, tolerance) << i;
  }
  // The curvature beyond the fixed moment's bends about the vertical axis.
  EXPECT_GT(std::fabs(r.HogHorizontal[r.HogLastStep]), std::fabs(r.HogHorizontal[1]));
}

TEST_F(Ergon2000Run, ZeroCurvatureStopsTheComputationAndReturns)
{
  TY_UltSection s = box(BoxSpec{});
  s.SectionValues[2] = 0.0f; // no hogging moment: the yield stage starts flat
  s.SectionValues[4] = 0.0f;
  TY_UltResult r = marked();
  ergon2000(s, r, optionsOf(2, 5));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], " Total curvature eqaul to 0");
  expectAllStatuses(r, 2);
  EXPECT_EQ(r.CurvatureMax, -7.0f);
  EXPECT_EQ(r.HogLastStep, -7);
  EXPECT_NE(readFile(tracePath()).find(" Total curvature eqaul to 0"), std::string::npos);
}

TEST_F(Ergon2000Run, YieldStageThatDoesNotSettleIsBounded)
{
  TrapScope traps;
  // The section value four times the elements' inertia: each pass halves
  // the curvature and the moment, which never settles.
  TY_UltSection s = box(BoxSpec{});
  s.SectionValues[0] *= 4.0f;
  TY_UltResult r = marked();
  ergon2000(s, r, optionsOf(2, 5));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "ERGON2000 - ergon2000: the yield moment did not settle within 200 passes");
  expectAllStatuses(r, 2);
  EXPECT_EQ(r.CurvatureMax, -7.0f);
  EXPECT_EQ(r.HogMoment[0], -7.0f);
  EXPECT_NE(readFile(tracePath()).find(" yield moment not settled"), std::string::npos);
}

TEST_F(Ergon2000Run, FailureModeChoiceThatDoesNotSettleIsBounded)
{
  // An infinite yield stress makes the failure-mode stresses not numbers,
  // which never settle; the choice keeps its last values and the call
  // comes back.
  TY_UltSection s = box(BoxSpec{});
  s.SectionValues[17] = std::numeric_limits<float>::infinity();
  TY_UltResult r = marked();
  ergon2000(s, r, optionsOf(2, 5));
  const std::string trace = readFile(tracePath());
  EXPECT_NE(trace.find(" Failure mode stresses not settled, last values kept, element: 1"), std::string::npos);
  EXPECT_NE(trace.find(" Failure mode for stiff: 38"), std::string::npos);
  EXPECT_EQ(r.status_neutral_axis_initialization, 2);
  EXPECT_EQ(r.CurvatureMax, -7.0f);
}

TEST_F(Ergon2000Run, TraceIsReplacedByEveryComputation)
{
  TrapScope traps;
  BoxSpec spec;
  spec.strips = 1;
  spec.sideStrips = 2;
  TY_UltResult r;
  ergon2000(box(spec), r, optionsOf(2, 5));
  const std::string first = readFile(tracePath());
  ergon2000(box(spec), r, optionsOf(2, 5));
  const std::string second = readFile(tracePath());
  EXPECT_EQ(first, second);
  for (const char* label : {"Element no   :", "Type         : plate", "Type         : stiffener", "Area of coop plates:",
                            " Setting failure mode for element: 1", " Failure mode for stiff:", "curvature_swbm:",
                            " ************* yield bending moment ", "Res_2, curvature_max=", " neutral axis initialisation ", " Loop  1",
                            " Loop  2", "Step 100", " Result_Result", "status_sagging_after_ultimate_bending_moment", " HOGGING", " SAGGING"})
    EXPECT_NE(first.find(label), std::string::npos) << label;
}

TEST_F(Ergon2000Run, BadInputIsRefusedBeforeAnyWork)
{
  struct Case
  {
    const char* text;
    void (*spoil)(TY_UltSection&, TY_UltOptions&);
  };
  const Case cases[] = {
      {"PlateCount = 701 is outside 0..700", [](TY_UltSection& s, TY_UltOptions&) { s.PlateCount = 701; }},
      {"StiffenerCount = -1 is outside 0..700", [](TY_UltSection& s, TY_UltOptions&) { s.StiffenerCount = -1; }},
      {"Plates holds 24 records, fewer than PlateCount = 25", [](TY_UltSection& s, TY_UltOptions&) { s.PlateCount = 25; }},
      {"Stiffeners holds 14 records, fewer than StiffenerCount = 15",
       [](TY_UltSection& s, TY_UltOptions&) { s.StiffenerCount = 15; }},
      {"Plates(3).MaterialCode = 7 is outside 1..6", [](TY_UltSection& s, TY_UltOptions&) { s.Plates[2].MaterialCode = 7; }},
      {"Stiffeners(2).MaterialCode = 0 is outside 1..6", [](TY_UltSection& s, TY_UltOptions&) { s.Stiffeners[1].MaterialCode = 0; }},
      {"Plates(5).Stiffener2 = 15 is outside 0..14", [](TY_UltSection& s, TY_UltOptions&) { s.Plates[4].Stiffener2 = 15; }},
      {"Stiffeners(14).Plate1 = -2 is outside 0..24", [](TY_UltSection& s, TY_UltOptions&) { s.Stiffeners[13].Plate1 = -2; }},
      {"Solution = 0 is outside 1..6", [](TY_UltSection&, TY_UltOptions& o) { o.Solution = 0; }},
      {"MomentOption = 7 is outside 1..6", [](TY_UltSection&, TY_UltOptions& o) { o.MomentOption = 7; }},
      {"the section has no elements: PlateCount and StiffenerCount are 0",
       [](TY_UltSection& s, TY_UltOptions&) { s.PlateCount = s.StiffenerCount = 0; }},
      {"SectionValues(1) = 0 is not above 0", [](TY_UltSection& s, TY_UltOptions&) { s.SectionValues[0] = 0.0f; }},
      {"SectionValues(25) = 0 is not above 0",
       [](TY_UltSection& s, TY_UltOptions&) { s.Stiffeners[0].MaterialCode = 2, s.SectionValues[17 + 1] = 355.0f; }},
  };
  for (const Case& c : cases) {
    prompts_.messages.clear();
    std::filesystem::remove(tracePath());
    TY_UltSection s = box(BoxSpec{}); // 24 plates, 14 stiffeners
    TY_UltOptions o = optionsOf(2, 5);
    c.spoil(s, o);
    TY_UltResult r = marked();
    ergon2000(s, r, o);
    ASSERT_EQ(messages().size(), 1u) << c.text;
    EXPECT_EQ(messages()[0], std::string("ERGON2000 - ergon2000: ") + c.text);
    expectAllStatuses(r, 2);
    EXPECT_EQ(r.CurvatureMax, -7.0f) << c.text;
    EXPECT_EQ(r.HogLastStep, -7) << c.text;
    EXPECT_EQ(r.HogMoment[0], -7.0f) << c.text;
    EXPECT_FALSE(std::filesystem::exists(tracePath())) << c.text;
  }
}
} // namespace
