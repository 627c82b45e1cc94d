// The continuous beam: closed-form cases, the ends, the largest moment and
// the models it refuses.

#include "ZqBeam.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Spans of the given lengths, one inertia, a uniform load q (compartment
// component) on every span.
TY_TransverseBeam UniformBeam(std::vector<float> lengths, float q, bool clampStart = false, bool clampEnd = false)
{
  TY_TransverseBeam beam;
  beam.SpanCount = std::int16_t(lengths.size());
  beam.Spans.resize(lengths.size() + 1);
  for (std::size_t s = 1; s <= lengths.size(); ++s) {
    beam.Spans[s].Inertia = 2e-4f;
    beam.Spans[s].Length = lengths[s - 1];
    beam.Spans[s].LoadStart = {q, 0.0f};
    beam.Spans[s].LoadEnd = {q, 0.0f};
  }
  beam.BracketAtStart = clampStart;
  beam.BracketAtEnd = clampEnd;
  return beam;
}

TEST(ZqBeam, TwoEqualFreeEndedSpansTakeAnEighthAtTheInnerSupport)
{
  const float q = 30.0f, L = 4.0f;
  TY_TransverseBeam beam = UniformBeam({L, L}, q);
  ASSERT_NE(ZqBeam(beam), 0);
  EXPECT_NEAR(beam.Spans[1].MomentEnd, -q * L * L / 8, 1e-3);
  EXPECT_NEAR(beam.Spans[2].MomentStart, -q * L * L / 8, 1e-3);
  EXPECT_NEAR(beam.Spans[1].MomentStart, 0.0, 1e-4) << "free end";
  EXPECT_NEAR(beam.Spans[2].MomentEnd, 0.0, 1e-4);
  // Reactions 3qL/8 at the outer supports, 5qL/8 each side of the inner one.
  EXPECT_NEAR(beam.Spans[1].ShearStart, 3 * q * L / 8, 1e-3);
  EXPECT_NEAR(beam.Spans[1].ShearEnd, -5 * q * L / 8, 1e-3);
  EXPECT_NEAR(beam.Spans[2].ShearStart, 5 * q * L / 8, 1e-3);
  // The inner support moment is the largest; the first span meets it at its end.
  EXPECT_NEAR(beam.Spans[1].MomentMax, -q * L * L / 8, 1e-3);
  EXPECT_NEAR(beam.Spans[1].MaxPosition, 1.0, 1e-6);
  EXPECT_NEAR(beam.Spans[2].MaxPosition, 0.0, 1e-6);
}

TEST(ZqBeam, ClampedSpanWithoutRigidZonesTakesATwelfth)
{
  const float q = 12.0f, L = 3.0f;
  TY_TransverseBeam beam = UniformBeam({L}, q, true, true);
  ASSERT_NE(ZqBeam(beam), 0);
  EXPECT_NEAR(beam.Spans[1].MomentStart, -q * L * L / 12, 1e-4);
  EXPECT_NEAR(beam.Spans[1].MomentEnd, -q * L * L / 12, 1e-4);
  EXPECT_NEAR(beam.Spans[1].MomentMax, -q * L * L / 12, 1e-4) << "the ends govern over the sagging qL2/24";
  EXPECT_NEAR(beam.Spans[1].ShearStart, q * L / 2, 1e-4);
  EXPECT_NEAR(beam.Spans[1].ShearEnd, -q * L / 2, 1e-4);
}

TEST(ZqBeam, FreeSingleSpanHasItsLargestMomentInside)
{
  struct Case
  {
    const char* what;
    float qStart, qEnd;
    double mMax, position;
  };
  const float L = 6.0f;
  // A triangular load's largest moment q L2 / (9 sqrt 3) lies at L / sqrt 3
  // from the unloaded end.
  const Case cases[] = {
      {"uniform", 10.0f, 10.0f, 10.0 * L * L / 8, 0.5},
      {"rising", 0.0f, 10.0f, 10.0 * L * L / (9 * std::sqrt(3.0)), 1 / std::sqrt(3.0)},
      {"falling", 10.0f, 0.0f, 10.0 * L * L / (9 * std::sqrt(3.0)), 1 - 1 / std::sqrt(3.0)},
  };
  for (const Case& c : cases) {
    TY_TransverseBeam beam = UniformBeam({L}, 0.0f);
    beam.Spans[1].LoadStart = {0.0f, c.qStart}; // the sea component alone
    beam.Spans[1].LoadEnd = {0.0f, c.qEnd};
    ASSERT_NE(ZqBeam(beam), 0) << c.what;
    EXPECT_NEAR(beam.Spans[1].MomentMax, c.mMax, 1e-3) << c.what;
    EXPECT_NEAR(beam.Spans[1].MaxPosition, c.position, 1e-5) << c.what;
    EXPECT_NEAR(beam.Spans[1].MomentStart, 0.0, 1e-4) << c.what;
  }
}

TEST(ZqBeam, ComponentsAddAndOppositeLoadsCancel)
{
  TY_TransverseBeam beam = UniformBeam({3.0f, 5.0f}, 0.0f, true, false);
  for (int s = 1; s <= 2; ++s) {
    beam.Spans[s].LoadStart = {40.0f, -40.0f};
    beam.Spans[s].LoadEnd = {25.0f, -25.0f};
  }
  ASSERT_NE(ZqBeam(beam), 0);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_NEAR(beam.Spans[s].MomentStart, 0.0, 1e-5);
    EXPECT_NEAR(beam.Spans[s].MomentMax, 0.0, 1e-5);
    EXPECT_NEAR(beam.Spans[s].ShearEnd, 0.0, 1e-5);
  }
}

TEST(ZqBeam, ARigidZoneStiffensItsEnd)
{
  // Clamped at the start with a bracket: the zone shortens the flexible part
  // and draws more moment to the clamped end than a bare clamp does.
  TY_TransverseBeam bare = UniformBeam({4.0f, 4.0f}, 20.0f, true, false);
  TY_TransverseBeam bracketed = bare;
  bracketed.Spans[1].BracketStart = 1.0f;
  ASSERT_NE(ZqBeam(bare), 0);
  ASSERT_NE(ZqBeam(bracketed), 0);
  EXPECT_LT(bracketed.Spans[1].MomentStart, bare.Spans[1].MomentStart);
  // The largest moment is sought from the bracket's toe on (half its length).
  EXPECT_GE(bracketed.Spans[1].MaxPosition, 0.5f / 4.0f - 1e-6f);
  // Statics hold whatever the stiffness: the two end shears of a span differ
  // by its load.
  EXPECT_NEAR(bracketed.Spans[1].ShearStart - bracketed.Spans[1].ShearEnd, 20.0 * 4.0, 1e-3);
  // A bracket length without the bracket flag changes nothing: the end stays free.
  TY_TransverseBeam flagless = UniformBeam({4.0f, 4.0f}, 20.0f);
  TY_TransverseBeam flaglessZone = flagless;
  flaglessZone.Spans[1].BracketStart = 1.0f;
  ASSERT_NE(ZqBeam(flagless), 0);
  ASSERT_NE(ZqBeam(flaglessZone), 0);
  EXPECT_FLOAT_EQ(flagless.Spans[2].MomentStart, flaglessZone.Spans[2].MomentStart);
}

TEST(ZqBeam, StiffnessRatiosDecideTheInnerMoment)
{
  // A much stiffer second span behaves like a clamp for the first: the inner
  // moment of span 1 tends to qL2/8 (propped cantilever).
  TY_TransverseBeam beam = UniformBeam({4.0f, 4.0f}, 10.0f);
  beam.Spans[2].LoadStart = {0.0f, 0.0f};
  beam.Spans[2].LoadEnd = {0.0f, 0.0f};
  beam.Spans[2].Inertia = 1.0f;
  ASSERT_NE(ZqBeam(beam), 0);
  // Far ends free: rotational stiffnesses 3EI/L on each side of the inner
  // support, which shares the fixed-end moment qL2/8 in their ratio.
  EXPECT_NEAR(beam.Spans[1].MomentEnd, -10.0 * 16 / 8 * 5000.0 / 5001.0, 1e-4);
  EXPECT_NEAR(beam.Spans[2].MomentEnd, 0.0, 1e-5);
}

TEST(ZqBeam, RefusesModelsItCannotSolveAndWritesNothing)
{
  struct Case
  {
    const char* what;
    void (*spoil)(TY_TransverseBeam&);
  };
  const Case cases[] = {
      {"no span", [](TY_TransverseBeam& b) { b.SpanCount = 0; }},
      {"list shorter than the count", [](TY_TransverseBeam& b) { b.SpanCount = 3; }},
      {"zero length", [](TY_TransverseBeam& b) { b.Spans[2].Length = 0.0f; }},
      {"zero inertia", [](TY_TransverseBeam& b) { b.Spans[1].Inertia = 0.0f; }},
      {"negative inertia", [](TY_TransverseBeam& b) { b.Spans[1].Inertia = -1e-4f; }},
      {"bracket longer than twice the span", [](TY_TransverseBeam& b) {
         b.BracketAtStart = true;
         b.Spans[1].BracketStart = 9.0f;
       }},
      {"load not a number", [](TY_TransverseBeam& b) { b.Spans[2].LoadEnd[1] = std::numeric_limits<float>::infinity(); }},
  };
  for (const Case& c : cases) {
    TY_TransverseBeam beam = UniformBeam({4.0f, 4.0f}, 10.0f);
    c.spoil(beam);
    const TY_TransverseBeam before = beam;
    EXPECT_EQ(ZqBeam(beam), 0) << c.what;
    for (std::size_t s = 1; s < beam.Spans.size(); ++s) {
      EXPECT_EQ(beam.Spans[s].MomentStart, before.Spans[s].MomentStart) << c.what;
      EXPECT_EQ(beam.Spans[s].MomentMax, before.Spans[s].MomentMax) << c.what;
      EXPECT_EQ(beam.Spans[s].ShearEnd, before.Spans[s].ShearEnd) << c.what;
    }
  }
}
} // namespace

TEST(ZqBeam, VersionMeetsTheCallersRequirement)
{
  // The bulkhead calculation refuses to start below 0.4 (compared in single
  // precision).
  EXPECT_GE(GetBeamVersion(), 0.4f);
}
