// The transverse criteria's pieces: beam points, bracket coefficients, the
// continuous beam's loads, the required values from the beam, the governing
// entries, and the stiffeners the step does not compute.

#include "CIniTrans.h"
#include "CLocalCritTrans.h"
#include "CRuleKernel.h"
#include "CRuleShared.h"
#include "EppFixtures.h"
#include "MHyperShared.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Checks the rule's strength criteria for transverse stiffeners stage by stage, then as a whole.
// The stages feed one another: occurrences along a stiffener become beam points, the pressures at
// those points load a continuous beam, its moments and shears become required moduli and shear
// areas, and the entry with the largest ratio of required to offered value governs the span. Most
// tests call one stage on hand-built records; the last two run the whole panel check, which needs
// the transverses initialised first. The records are filled from index 1, with slot 0 left as a
// placeholder. Messages gather in one shared main window, so it is reset around each test.
class TransCrit : public KernelTest
{
protected:
  void SetUp() override
  {
    // The base fixture is set up first and torn down last, so the window is reset while the base
    // fixture is in place both times.
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
  }
  void TearDown() override
  {
    MHyperShared::ResetMainWindow();
    KernelTest::TearDown();
  }
};

// An occurrence at (y, z) with its compartments.
OccurrenceRecord critOccurrence(float y, float z, std::int16_t right = 0, std::int16_t left = 0)
{
  // Only the tangent in slot 2 is set, pointing straight up whatever the position; the
  // compartments default to 0.
  OccurrenceRecord o;
  o.Y = y;
  o.Z = z;
  o.TangentY[2] = 0.0f;
  o.TangentZ[2] = 1.0f;
  o.RightComp = right;
  o.LeftComp = left;
  return o;
}

// A stiffener over the occurrences, one span between each consecutive pair.
KespRule::TransResult critStiffener(int spans)
{
  // The spacing and the 3 m span length are fixed and do not follow the coordinates of the
  // occurrences, so tests that compare lengths must not derive them from the points.
  KespRule::TransResult result;
  result.SpanCount = static_cast<std::int16_t>(spans);
  result.MultiSpan = spans > 1;
  result.Spacing = 0.8f;
  // One element more than the spans, because they are addressed from 1.
  result.Spans.resize(static_cast<std::size_t>(spans) + 1);
  for (int s = 1; s <= spans; ++s) {
    // Neighbouring spans share an occurrence: with three spans the pairs are 1-2, 2-3 and 3-4, so
    // the list must hold one occurrence more than there are spans.
    result.Spans[static_cast<std::size_t>(s)].StartOccurrence = static_cast<std::int16_t>(s);
    result.Spans[static_cast<std::size_t>(s)].EndOccurrence = static_cast<std::int16_t>(s + 1);
    result.Spans[static_cast<std::size_t>(s)].Length = 3.0f;
  }
  return result;
}

// A single span gives three points: its two ends, then the middle. The ends are ordered by height,
// and at equal height by the smaller Y, so the result does not depend on the direction in which
// the stiffener was drawn.
TEST_F(TransCrit, ASingleSpanHasItsLowerEndFirstAndItsMiddleThird)
{
  struct Case
  {
    const char* what;
    float y1, z1, y2, z2;
    float lowY, lowZ;
  };
  const Case cases[] = {
    {"running down", 10.0f, 8.0f, 10.0f, 2.0f, 10.0f, 2.0f},
    {"running up", 10.0f, 2.0f, 10.0f, 8.0f, 10.0f, 2.0f},
    {"horizontal, outwards", 3.0f, 12.0f, 7.0f, 12.0f, 3.0f, 12.0f},
    {"horizontal, inwards", 7.0f, 12.0f, 3.0f, 12.0f, 3.0f, 12.0f},
  };
  for (const Case& c : cases) {
    // The list starts with one placeholder, so the first occurrence pushed has index 1, as the
    // span's StartOccurrence expects.
    OccurrenceList list(1);
    // The two ends carry different compartments (1, 2 and 3, 4), so the checks below can tell
    // which end the points took theirs from.
    list.push_back(critOccurrence(c.y1, c.z1, 1, 2));
    list.push_back(critOccurrence(c.y2, c.z2, 3, 4));
    std::vector<KespRule::BeamPoint> points;
    KespRule::CLocalCritTrans::BuildBeamPoints(points, {}, critStiffener(1), list);
    // Three points and the unused slot 0. The assertion stops the test here because the lines
    // below index up to 3.
    ASSERT_EQ(points.size(), 4u) << c.what;
    EXPECT_FLOAT_EQ(points[1].Y, c.lowY) << c.what;
    EXPECT_FLOAT_EQ(points[1].Z, c.lowZ) << c.what;
    EXPECT_FLOAT_EQ(points[3].Y, (c.y1 + c.y2) / 2) << c.what;
    EXPECT_FLOAT_EQ(points[3].Z, (c.z1 + c.z2) / 2) << c.what;
    // From the lower end to the other, of unit length.
    EXPECT_FLOAT_EQ(points[3].UY, (points[2].Y - points[1].Y) / 4.0f * (c.y1 == c.y2 ? 0.0f : 1.0f)) << c.what;
    // Both horizontal cases give the direction (1, 0), since the points run from Y = 3 to Y = 7
    // either way; both vertical ones give (0, 1).
    EXPECT_NEAR(std::hypot(points[3].UY, points[3].UZ), 1.0, 1e-6) << c.what;
    EXPECT_GE(points[3].UZ, 0.0f) << c.what;
    // Every point takes the compartments at the end of the span.
    for (std::size_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(points[i].RightComp, 3) << c.what;
      EXPECT_EQ(points[i].LeftComp, 4) << c.what;
    }
  }
}

TEST_F(TransCrit, SeveralSpansHaveAPointAtEverySupport)
{
  // Occurrences 1 to 4 lie at Z = 2, 5, 8 and 11 with right compartments 0, 1, 2 and 3, so a
  // compartment number tells which occurrence it came from.
  OccurrenceList list(1);
  for (int i = 0; i < 4; ++i)
    list.push_back(critOccurrence(5.0f, 2.0f + 3.0f * static_cast<float>(i), static_cast<std::int16_t>(i), 9));
  std::vector<KespRule::BeamPoint> points;
  KespRule::CLocalCritTrans::BuildBeamPoints(points, {}, critStiffener(3), list);
  // Three spans have four supports, plus slot 0; no middle points are added as they are for a
  // single span.
  ASSERT_EQ(points.size(), 5u);
  for (std::size_t i = 1; i <= 4; ++i)
    EXPECT_FLOAT_EQ(points[i].Z, 2.0f + 3.0f * static_cast<float>(i - 1));
  EXPECT_EQ(points[1].RightComp, 1) << "the first point takes the compartments at the end of the first span";
  // Point 2 is itself the end of span 1, so it shows the same compartment as point 1; from there
  // on each point shows that of its own occurrence.
  EXPECT_EQ(points[2].RightComp, 1);
  EXPECT_EQ(points[4].RightComp, 3);
}

TEST_F(TransCrit, BracketCoefficientsAreOneWithoutBracketsAndTheModulusOneNeverBelowFiftyFiveHundredths)
{
  BulbTable bulbs;
  KespRule::TransCritData data;
  data.Span = 2.0f;
  data.NetInertia = 500.0f;
  data.NetArea = 30.0f;
  data.NeutralAxis = 15.0f;
  TransStiffRecord trans;
  // A default record has no bracket at either end, so both coefficients must come out as exactly
  // 1.
  KespRule::CLocalCritTrans::BracketCoefficients(trans, data, 12.0f, bulbs);
  EXPECT_FLOAT_EQ(data.ModulusCoefficient, 1.0f);
  EXPECT_FLOAT_EQ(data.ShearCoefficient, 1.0f);

  // A deep bracket on a light stiffener: the rule's modulus coefficient comes
  // out below 0.55 and is raised to it; the shear coefficient stays.
  trans.Scant[2] = {1, 1000.0f, 12.0f, 0.0f, 0.0f};
  trans.BrackLen[2] = 1.0f;
  // The same span, area, inertia, axis and plate thickness as in data. The expected values come
  // from the shared bracket routine itself, so this test checks how its results are combined and
  // limited, not the formula.
  const BracketedStiffener stiffener{2.0f, 30.0f, 500.0f, 15.0f, 0.0f, 0.0f, 12.0f};
  float m = 1.0f, n = 1.0f;
  CRuleShared::EndBracketFactors(m, n, stiffener, {1, 1000.0f, 12.0f, 12.0f, 0.0f, 0.0f, 0.0f}, 1.0, 1, bulbs);
  // Guards the case: if the raw coefficient were not below 0.55, the next check would not exercise
  // the lower limit.
  ASSERT_LT(m, 0.55f);
  KespRule::CLocalCritTrans::BracketCoefficients(trans, data, 12.0f, bulbs);
  EXPECT_FLOAT_EQ(data.ModulusCoefficient, 0.55f);
  EXPECT_FLOAT_EQ(data.ShearCoefficient, n);

  // Two brackets: each coefficient the larger of the two brackets' (with two
  // brackets counted).
  trans.Scant[3] = {1, 300.0f, 12.0f, 0.0f, 0.0f};
  trans.BrackLen[3] = 0.3f;
  float m1 = 1.0f, n1 = 1.0f, m2 = 1.0f, n2 = 1.0f;
  // The factors are computed afresh because the number of brackets is an input of the formula; m
  // and n from the single bracket cannot be reused.
  CRuleShared::EndBracketFactors(m1, n1, stiffener, {1, 1000.0f, 12.0f, 12.0f, 0.0f, 0.0f, 0.0f}, 1.0, 2, bulbs);
  CRuleShared::EndBracketFactors(m2, n2, stiffener, {1, 300.0f, 12.0f, 12.0f, 0.0f, 0.0f, 0.0f}, 0.3, 2, bulbs);
  KespRule::CLocalCritTrans::BracketCoefficients(trans, data, 12.0f, bulbs);
  // The limit of 0.55 enters only the modulus coefficient; the shear coefficient is the plain
  // maximum.
  EXPECT_FLOAT_EQ(data.ModulusCoefficient, std::max({m1, m2, 0.55f}));
  EXPECT_FLOAT_EQ(data.ShearCoefficient, std::max(n1, n2));
}

// Two spans of 3 m on three points; the sea 10 static and 4 in slot 3,
// the compartment 30 static and 6 in slot 3, on the right of every point
// unless the case moves it.
struct CritBeam
{
  std::vector<KespRule::BeamPoint> points = std::vector<KespRule::BeamPoint>(4);
  TY_TransverseBeam beam;
  // Addressed by span and then by entry. The inner vectors start empty, and solving the beam makes
  // room for the entry it writes.
  std::vector<std::vector<KespRule::TransLoadResult>> entries = std::vector<std::vector<KespRule::TransLoadResult>>(3);
  PartialSafetyFactors psf;

  CritBeam()
  {
    for (std::size_t i = 1; i <= 3; ++i) {
      // The static parts and the wave parts all differ (10 and 30, 4 and 6), so a mixed-up source
      // shows in the sums.
      points[i].Sea.Static = 10.0f;
      points[i].Sea.Slots[3] = 4.0f;
      points[i].Compartment[1].Static = 30.0f;
      points[i].Compartment[1].Slots[3] = 6.0f;
      points[i].RightComp = 5;
    }
    beam.SpanCount = 2;
    beam.Spans.resize(3);
    for (std::size_t s = 1; s <= 2; ++s) {
      beam.Spans[s].Inertia = 1e-4f;
      beam.Spans[s].Length = 3.0f;
    }
    // All factors start at 1, so one that is applied by mistake from another column does not make
    // the load vanish; the four that matter here are then given distinct values.
    for (int f = 1; f <= 6; ++f) {
      psf.factor(4, f) = 1.0f;
      psf.factor(5, f) = 1.0f;
    }
    psf.factor(4, 3) = 1.1f; // static
    psf.factor(4, 4) = 1.2f; // wave
    // Row 5 holds the flooding factors and row 4 the ordinary ones; column 3 is static and column
    // 4 wave in both.
    psf.factor(5, 3) = 1.3f;
    psf.factor(5, 4) = 1.4f;
  }
};

TEST_F(TransCrit, TheBeamCarriesTheComponentsAsTheEntryAsks)
{
  struct Case
  {
    const char* what;
    bool sea, compartment, flooding;
    int compartmentNumber;
    // Expected line loads of span 1 (compartment, sea) and the entry's
    // static and wave pressures at its start.
    float compLoad, seaLoad, ps, pw;
  };
  // The spacing turns a pressure into a line load. The sea gives (11 + 4.8) x 0.8 = 12.64, the
  // compartment (33 + 7.2) x 0.8 = 32.16, and with flooding factors (39 + 8.4) x 0.8 = 37.92.
  const float s = 0.8f;
  const Case cases[] = {
    {"sea alone", true, false, false, 5, 0.0f, (1.1f * 10 + 1.2f * 4) * s, 10.0f, 4.0f},
    {"compartment alone", false, true, false, 5, (1.1f * 30 + 1.2f * 6) * s, 0.0f, 30.0f, 6.0f},
    {"both: the sea subtracted", true, true, false, 5, (1.1f * 30 + 1.2f * 6) * s, -(1.1f * 10 + 1.2f * 4) * s, 20.0f, 2.0f},
    {"another compartment at the point: the sea alone", true, true, false, 6, 0.0f, -(1.1f * 10 + 1.2f * 4) * s, -10.0f, -4.0f},
    {"flooding takes its own factors", false, true, true, 5, (1.3f * 30 + 1.4f * 6) * s, 0.0f, 30.0f, 6.0f},
  };
  for (const Case& c : cases) {
    // A fresh beam for each case, because solving writes loads and moments into the beam and the
    // entries.
    CritBeam b;
    ASSERT_TRUE(KespRule::CLocalCritTrans::SolveContinuousBeam(b.points, b.beam, c.compartmentNumber, 1, 1, 3, 1, b.entries, b.psf, c.sea,
                                                               c.compartment, c.flooding, s))
      << c.what;
    const TransBeamSpan& span = b.beam.Spans[1];
    // The two sources are kept as separate load components, compartment in 0 and sea in 1. The sea
    // is negative only when both are asked for, even if the compartment then turns out to be
    // another one and adds nothing.
    EXPECT_FLOAT_EQ(span.LoadStart[0], c.compLoad) << c.what;
    EXPECT_FLOAT_EQ(span.LoadStart[1], c.seaLoad) << c.what;
    EXPECT_FLOAT_EQ(span.LoadEnd[0], c.compLoad) << c.what;
    // A component without load at the end is marked.
    EXPECT_EQ(span.ZeroEndLoad[0], c.compLoad == 0.0f ? 1.0f : 0.0f) << c.what;
    EXPECT_EQ(span.ZeroEndLoad[1], c.seaLoad == 0.0f ? 1.0f : 0.0f) << c.what;
    const KespRule::TransLoadResult& entry = b.entries[1][1];
    // The entry records the pressures without safety factors or spacing: with both sources the
    // static part is 30 - 10 = 20 and the wave part 6 - 4 = 2.
    EXPECT_FLOAT_EQ(entry.Points[1][3], c.ps) << c.what;
    EXPECT_FLOAT_EQ(entry.Points[1][4], c.pw) << c.what;
    EXPECT_FLOAT_EQ(entry.Points[2][3], c.ps) << c.what;
    // Two equal spans under one uniform load q: qL2/8 over the inner support.
    const float q = c.compLoad + c.seaLoad;
    // For both sources q = 32.16 - 12.64 = 19.52 and the moment is -21.96. With the sea alone
    // subtracted q is -12.64 and the moment turns positive, 14.22.
    EXPECT_NEAR(entry.Points[2][1], -q * 9.0f / 8.0f, 1e-3) << c.what;
    // The moment over the inner support belongs to both spans: the end of span 1 and the start of
    // span 2 must agree.
    EXPECT_NEAR(b.entries[2][1].Points[1][1], -q * 9.0f / 8.0f, 1e-3) << c.what;
    // The shear at the outer support is 3qL/8, which for q = 19.52 and L = 3 is 21.96.
    EXPECT_NEAR(entry.Points[1][2], 3.0f * q * 3.0f / 8.0f, 1e-3) << c.what;
  }
}

TEST_F(TransCrit, ABeamThatCannotBeSolvedGivesNoMoments)
{
  CritBeam b;
  // One span without stiffness is enough to make the whole beam unsolvable.
  b.beam.Spans[2].Inertia = 0.0f;
  EXPECT_FALSE(KespRule::CLocalCritTrans::SolveContinuousBeam(b.points, b.beam, 5, 1, 1, 3, 1, b.entries, b.psf, true, false, false, 0.8f));
  // Span 1 has a valid inertia, yet its results must be zero too: a failed solution leaves no
  // partial values in either span.
  EXPECT_EQ(b.entries[1][1].Points[2][1], 0.0f);
  EXPECT_EQ(b.entries[2][1].Points[1][2], 0.0f);
}

TEST_F(TransCrit, EntriesBeyondThirtyTwoAreKept)
{
  CritBeam b;
  // The same beam is solved forty times with only the entry number changing, so results left over
  // from one solution must not affect the next.
  for (int n = 1; n <= 40; ++n)
    ASSERT_TRUE(
      KespRule::CLocalCritTrans::SolveContinuousBeam(b.points, b.beam, 5, 1, 1, 3, n, b.entries, b.psf, true, false, false, 0.8f));
  // Forty entries and slot 0; the storage grows with the entry number and has no fixed upper bound
  // at 32.
  ASSERT_EQ(b.entries[1].size(), 41u);
  EXPECT_FLOAT_EQ(b.entries[2][40].Points[1][1], b.entries[2][1].Points[1][1]);
  // Without this check the comparison above would also pass if both entries were zero.
  EXPECT_NE(b.entries[2][40].Points[1][1], 0.0f);
}

TEST_F(TransCrit, RequiredValuesFromTheBeamsMomentsAndShears)
{
  PartialSafetyFactors psf;
  psf.factor(4, 5) = 1.02f;
  psf.factor(4, 6) = 1.1f;
  psf.factor(5, 5) = 1.0f;
  psf.factor(5, 6) = 1.05f;
  KespRule::TransLoadResult entry;
  // In each point, column 1 is the moment and column 2 the shear. Points 1 and 2 are the span's
  // ends and point 3 the largest moment. The mixed signs check that magnitudes are used.
  entry.Points[1][1] = -150.0f;
  entry.Points[2][1] = 90.0f;
  entry.Points[3][1] = -200.0f;
  entry.Points[1][2] = 120.0f;
  entry.Points[2][2] = -80.0f;
  for (bool flooding : {false, true}) {
    // The yield stress is divided by two factors, from the flooding row or the ordinary one: 235 /
    // 1.122 = 209.4 or 235 / 1.05 = 223.8.
    const double sigma = 235.0 / (flooding ? 1.0 * 1.05 : 1.02 * 1.1);
    // The same entry is used in both passes, so the second must overwrite the first's results.
    KespRule::CLocalCritTrans::ComputeBeamStressRatios(entry, psf, flooding, 235.0f);
    // The 1000 turns kN.m over N/mm2 into cm3: 150 gives about 716 without flooding and 670 with
    // it.
    EXPECT_FLOAT_EQ(entry.Required[1], static_cast<float>(150.0 * 1000 / sigma)) << flooding;
    EXPECT_FLOAT_EQ(entry.Required[2], static_cast<float>(90.0 * 1000 / sigma)) << flooding;
    EXPECT_FLOAT_EQ(entry.Required[3], static_cast<float>(200.0 * 1000 / sigma)) << flooding;
    // Shear is allowed half the normal stress, and the 10 turns kN over N/mm2 into cm2: 120 gives
    // about 11.5 without flooding.
    EXPECT_FLOAT_EQ(entry.RequiredShear[1], static_cast<float>(120.0 * 10 / (0.5 * sigma))) << flooding;
    EXPECT_FLOAT_EQ(entry.RequiredShear[2], static_cast<float>(80.0 * 10 / (0.5 * sigma))) << flooding;
  }
}

// One span on a 12 mm deck plate with a flat bar, and its entries' required
// moduli and shear areas.
struct CritGoverning
{
  SectionRecord section = eppFlatSection(10.0f, {}, {{0.0f, 12.0f}});
  KespRule::TransResult result;
  std::vector<KespRule::TransSpanGeometry> spans;
  KespRule::TransCritData data;
  BsdRecord bsd;
  BulbTable bulbs;

  // Each inner list holds one entry's required moduli at the start, at the end and at the largest
  // moment. A shorter list leaves the remaining ones at their defaults.
  CritGoverning(int spanCount, const std::vector<std::vector<float>>& required)
  {
    result = critStiffener(spanCount);
    spans.resize(static_cast<std::size_t>(spanCount) + 1);
    data.Spacing = 0.8f;
    bsd.Sd[1] = 150.0f;
    bsd.Sd[2] = 25.0f;
    for (int s = 1; s <= spanCount; ++s) {
      KespRule::TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
      CGeoStiff::SetProfile({1, 300.0f, 12.0f, 10.0f, 0.0f, 0.0f, 0.0f}, spans[static_cast<std::size_t>(s)].Geometry, bulbs);
      span.Strake = span.StartStrake = span.EndStrake = 1;
      // The offered moduli are 1000 at the start, 500 at the end and 2000 at the largest moment,
      // so ratios can be read off: 300 gives 0.3, 0.6 or 0.15 depending on the position.
      span.NetModulusStart = 1000.0f;
      span.NetModulusEnd = 500.0f;
      span.NetShearArea = 40.0f;
      span.EntryCount = static_cast<std::int16_t>(required.size());
      span.Entries.resize(required.size() + 1);
      // Entries count from 1 but the given lists from 0, hence the shift by one in both indexes.
      for (std::size_t e = 1; e <= required.size(); ++e) {
        KespRule::TransLoadResult& entry = span.Entries[e];
        for (std::size_t i = 1; i <= 3 && i <= required[e - 1].size(); ++i)
          entry.Required[i] = entry.LoadRequired[i] = required[e - 1][i - 1];
        entry.MaxModulus = 2000.0f;
        entry.MaxStrake = 1;
        // The required shear area is tied to the start modulus, so a list starting with 300 asks
        // for 3 against the 40 offered, a ratio of 0.075.
        entry.RequiredShear[1] = required[e - 1][0] / 100.0f;
      }
    }
  }
  void select() { KespRule::CLocalCritTrans::SelectGoverningResults(result, spans, data, section, 1, bulbs, bsd); }
};

TEST_F(TransCrit, TheEndConnectionScalesASingleSpansRequirementNotItsRatio)
{
  struct Case
  {
    std::int32_t connection;
    float factor;
  };
  for (const Case& c : {Case{0, 1.0f}, Case{1, 0.9f}}) {
    // The ratios at the start are 0.1, 0.3, 0.3 and 0.05. Entries 2 and 3 tie, and the first one
    // found is kept.
    CritGoverning g(1, {{100.0f}, {300.0f}, {300.0f}, {50.0f}});
    g.data.Connection = c.connection;
    g.select();
    const KespRule::TransSpanResult& span = g.result.Spans[1];
    EXPECT_EQ(span.ModulusEntry, 2) << "the earlier of two equal ratios governs";
    EXPECT_EQ(span.ModulusPosition, 1);
    // The ratio stays 0.3 for both connections, while with connection 1 the requirement falls from
    // 300 to 270; the two are therefore not consistent by plain division. The tenth added for
    // several spans is also absent here.
    EXPECT_FLOAT_EQ(span.ModulusRatio, 0.3f);
    EXPECT_FLOAT_EQ(span.RequiredModulus, 300.0f * c.factor) << c.connection;
    EXPECT_FLOAT_EQ(span.LoadModulus, 300.0f * c.factor) << c.connection;
    EXPECT_EQ(span.ShearEntry, 2);
    EXPECT_FLOAT_EQ(span.RequiredShearArea, 3.0f);
    EXPECT_FLOAT_EQ(span.ShearRatio, 3.0f / 40.0f);
    EXPECT_EQ(span.GrossStrake, 1);
    EXPECT_GT(span.GrossModulus, 0.0f) << "the gross profile on the strake's gross plate";
    EXPECT_GT(span.GrossArea, 0.0f);
  }
}

TEST_F(TransCrit, EntriesWithoutRatioGovernNothing)
{
  CritGoverning g(1, {{0.0f}, {0.0f}});
  g.select();
  // Entry and position stay 0, which is no valid index, so code that reads them must test for 0
  // before using them.
  EXPECT_EQ(g.result.Spans[1].ModulusEntry, 0);
  EXPECT_EQ(g.result.Spans[1].ModulusPosition, 0);
  EXPECT_EQ(g.result.Spans[1].RequiredModulus, 0.0f);
}

TEST_F(TransCrit, SeveralSpansTakeTheLargestOfThreeRatiosAndATenthMore)
{
  // Ratios (x 1.1): entry 1 start 0.3, end 0.4, largest moment 0.1; entry 2
  // start 0.2, end 0.2, largest moment 0.45.
  CritGoverning g(2, {{300.0f, 200.0f, 200.0f}, {200.0f, 100.0f, 900.0f}});
  g.select();
  const KespRule::TransSpanResult& span = g.result.Spans[1];
  // Entry 2 wins through its third ratio, 900 / 2000 = 0.45, although entry 1 has the larger
  // ratios at both ends.
  EXPECT_EQ(span.ModulusEntry, 2);
  EXPECT_EQ(span.ModulusPosition, 3);
  EXPECT_FLOAT_EQ(span.ModulusRatio, 0.45f * 1.1f);
  EXPECT_FLOAT_EQ(span.RequiredModulus, 900.0f * 1.1f);
  EXPECT_FLOAT_EQ(span.MaxModulus, 2000.0f) << "the governing entry's modulus where the moment is largest";
  // Each entry keeps its own decisive position, even when it does not govern the span: for entry 1
  // the end's 200 / 500 = 0.4 beats the start's 0.3.
  EXPECT_EQ(span.Entries[1].ModulusPosition, 2);
}

TEST_F(TransCrit, SideFramesOfAShortShipHaveAMinimumModulus)
{
  struct Case
  {
    const char* what;
    float length;
    std::int32_t position;
    float sectX;
    bool minimum;
    double c0;
  };
  // The third case differs from the first only in position and the fourth only in length, so each
  // shows that one condition alone removes the minimum.
  const Case cases[] = {
    {"short ship, side shell", 80.0f, 4, 30.0f, true, 0.75},
    {"short ship, sheer strake, fore part", 80.0f, 5, 70.0f, true, 0.75 * 1.1},
    {"short ship, inner side", 80.0f, 12, 30.0f, false, 0.0},
    {"long ship, side shell", 150.0f, 4, 30.0f, false, 0.0},
  };
  for (const Case& c : cases) {
    // The requirement is kept tiny: 3 / 1000 at the start beats 1 / 500 at the end, and with the
    // tenth for several spans the loads ask for 3.3.
    CritGoverning g(2, {{3.0f, 1.0f, 1.0f}}); // the span start governs
    g.bsd.Sd[1] = c.length;
    g.data.Position = c.position;
    g.section.Main.SectX = c.sectX;
    g.select();
    const KespRule::TransSpanResult& span = g.result.Spans[1];
    if (!c.minimum) {
      EXPECT_FLOAT_EQ(span.RequiredModulus, 3.0f * 1.1f) << c.what;
      EXPECT_FLOAT_EQ(span.MinimumModulus, 0.0f) << c.what;
      continue;
    }
    // The factors 0.8 and 3.0 are the spacing and the span length set by the fixture; 25 is the
    // value in Sd[2].
    const double minimum = c.c0 * 0.8 * 3.0 * std::pow(CRuleKernel::LimitByLength(c.length, 25.0f), 1.5);
    EXPECT_NEAR(span.MinimumModulus, minimum, 1e-3 * minimum) << c.what;
    // The modulus from the loads is kept apart and is not raised by the minimum; only the required
    // modulus takes the larger of the two.
    EXPECT_FLOAT_EQ(span.LoadModulus, 3.0f * 1.1f) << c.what;
    EXPECT_FLOAT_EQ(span.RequiredModulus, std::max(span.MinimumModulus, 3.3f)) << c.what;
  }
}

TEST_F(TransCrit, AConnectionCodeWithoutEndFactorIsNotComputedWithAMessage)
{
  SectionRecord section = eppFlatSection(10.0f, {}, {{0.0f, 12.0f}});
  // The returned reference is the record inside the section, so changing web in the loop below
  // changes what the next run reads.
  TransStiffRecord& web = SuiteList::append(section.Panels[1].NTrans, section.Panels[1].Trans);
  web.Ipan1 = web.Ipan2 = 1;
  web.Inod1 = 1;
  web.Inod2 = 2;
  web.Spac = 3.2f;
  web.Mater = 1;
  web.Scant[1] = {4, 800.0f, 11.0f, 150.0f, 16.0f};
  BsdRecord bsd;
  // The stiffener's material number leads to its properties through this index, where the yield
  // stress is 235.
  bsd.MaterialIndexes[1] = 1.0f;
  bsd.MatProps[1][1] = 235.0f;
  BulbTable bulbs;
  for (std::int32_t code : {0, 1, 2, 5}) {
    // Messages would otherwise add up over the codes and spoil the count at the end of each pass.
    MHyperShared::ResetMainWindow();
    web.TypeConn = code;
    KespRule::RuleRunResults run = eppRun(section);
    // This must come before the check, since it creates the transverse results and spans that the
    // next lines fill with stale values.
    KespRule::CIniTrans::InitialiseTransverses(bsd, section, run);
    // Entries of an earlier run are cleared whatever comes of this one.
    KespRule::TransSpanResult& span = run.PanelResults[1].Transverses[1].Spans[1];
    span.EntryCount = 3;
    span.Entries.resize(4);
    span.ModulusRatio = 0.7f;
    KespRule::CLocalCritTrans::CheckPanelTransverses(1, bsd, section, run, bulbs);
    const KespRule::TransResult& result = run.PanelResults[1].Transverses[1];
    // The count is 0 for the computed codes as well, so it is Skip, not an empty list, that tells
    // a refused stiffener from one without loads.
    EXPECT_EQ(result.Spans[1].EntryCount, 0) << code;
    EXPECT_EQ(result.Spans[1].Entries.size(), 1u) << code;
    EXPECT_EQ(result.Spans[1].ModulusRatio, 0.0f) << code;
    const bool computed = code == 0 || code == 1;
    EXPECT_EQ(result.Skip, computed ? 0 : 1) << code;
    const auto& messages = MHyperShared::mainWindow().Messages;
    // An assertion rather than an expectation, because the first message is read just below.
    ASSERT_EQ(messages.size(), computed ? 0u : 1u) << code;
    if (!computed) {
      EXPECT_NE(messages[0].find("connection code " + std::to_string(code)), std::string::npos) << messages[0];
    }
  }
}
TEST_F(TransCrit, AWebBetweenTwoTanksOverThreeSpans)
{
  // An inner side web between two tanks, over two longitudinals: three
  // spans. Ballast on both sides gives liquid entries, with load cases on a
  // long ship only; empty tanks give flooding entries. A start bracket longer
  // than twice the first span leaves that span no flexible length, which the
  // beam refuses: the web is reported and not computed.
  SectionRecord section = eppFlatSection(10.0f, {}, {{0.0f, 12.0f}});
  // The supports at 2 and 6 on a 10 m panel divide the web into spans of 2, 4 and 4 m.
  addEppStiffeners(section.Panels[1], {2.0f, 6.0f});
  section.Compartments.resize(3);
  section.NComp = 2;
  section.Compartments[1].VloaT = section.Compartments[2].VloaT = 1;
  section.Compartments[1].MainDest = section.Compartments[2].MainDest = 1;
  TransStiffRecord& web = SuiteList::append(section.Panels[1].NTrans, section.Panels[1].Trans);
  web.Ipan1 = web.Ipan2 = 1;
  web.Inod1 = 1;
  web.Inod2 = 2;
  web.Spac = 3.2f;
  web.Mater = 1;
  web.Scant[1] = {4, 800.0f, 11.0f, 150.0f, 16.0f};
  // The bracket's profile is present in every case; only its length, set in the loop, decides
  // whether the web has a bracket.
  web.Scant[2] = {1, 400.0f, 12.0f, 0.0f, 0.0f};
  BsdRecord bsd;
  bsd.Sd[1] = 150.0f;
  bsd.MaterialIndexes[1] = 1.0f;
  bsd.MatProps[1][1] = 235.0f;
  BulbTable bulbs;
  struct Case
  {
    float bracket;
    int psfKind;
    std::int32_t loadType; // of both tanks
  };
  // In turn: a long ship, a short ship, a bracket of 5 m and empty tanks. Half of that bracket,
  // 2.5 m, is rigid, which is more than the 2 m of the first span.
  for (const Case& c : {Case{0.0f, 1, 1}, Case{0.0f, 2, 1}, Case{5.0f, 1, 1}, Case{0.0f, 1, 0}}) {
    const float bracket = c.bracket;
    const int psfKind = c.psfKind;
    section.Compartments[1].VloaT = section.Compartments[2].VloaT = c.loadType;
    MHyperShared::ResetMainWindow();
    web.BrackLen[2] = bracket;
    KespRule::RuleRunResults run = eppRun(section);
    // The occurrences are overwritten before the transverses are initialised, so both later steps
    // see position 12 and a tank on each side.
    for (std::size_t o = 1; o < run.Occurrences[1].size(); ++o) {
      OccurrenceRecord& occurrence = run.Occurrences[1][o];
      occurrence.Position = 12;
      occurrence.RightComp = 1;
      occurrence.LeftComp = 2;
    }
    run.Options.PsfKind = psfKind;
    for (int f = 1; f <= 6; ++f)
      run.Global.Psf.factor(4, f) = run.Global.Psf.factor(5, f) = 1.0f;
    KespRule::CIniTrans::InitialiseTransverses(bsd, section, run);
    ASSERT_EQ(run.PanelResults[1].Transverses[1].SpanCount, 3);
    KespRule::CLocalCritTrans::CheckPanelTransverses(1, bsd, section, run, bulbs);
    const KespRule::TransResult& result = run.PanelResults[1].Transverses[1];
    const auto& messages = MHyperShared::mainWindow().Messages;
    if (c.loadType == 0) {
      // A bulkhead between two empty tanks: four flooding entries per side,
      // one per load case, variant 0.
      ASSERT_EQ(result.Spans[2].EntryCount, 8);
      // The load cases run 1 to 4 twice: entry 4 has case 4 and entry 5 starts again at (5 - 1) %
      // 4 + 1 = 1.
      for (int e = 1; e <= 8; ++e) {
        const KespRule::TransLoadResult& entry = result.Spans[2].Entries[static_cast<std::size_t>(e)];
        EXPECT_EQ(entry.Kind, "FLOOD") << "entry " << e;
        EXPECT_EQ(entry.Variant, 0) << "entry " << e;
        EXPECT_EQ(entry.LoadCase, (e - 1) % 4 + 1) << "entry " << e;
      }
      continue;
    }
    if (bracket == 0.0f) {
      EXPECT_EQ(result.Skip, 0);
      // Without this the loop below could pass without checking a single entry.
      ASSERT_GT(result.Spans[2].EntryCount, 0) << "liquid on both sides";
      EXPECT_TRUE(messages.empty());
      // Load cases and variants are recorded on a long ship only; every
      // span holds the same entries.
      for (int e = 1; e <= result.Spans[2].EntryCount; ++e) {
        const KespRule::TransLoadResult& entry = result.Spans[2].Entries[static_cast<std::size_t>(e)];
        // The comparison works both ways: with PsfKind 2 the number must be 0, and with PsfKind 1
        // it must not be.
        EXPECT_EQ(entry.LoadCase == 0, psfKind == 2) << "entry " << e;
        EXPECT_EQ(entry.Variant == 0, psfKind == 2) << "entry " << e;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // kind begins with LIQ.
        EXPECT_EQ(entry.Kind.rfind("LIQ", 0), 0u) << entry.Kind;
        EXPECT_EQ(result.Spans[1].Entries[static_cast<std::size_t>(e)].Kind, entry.Kind);
        EXPECT_EQ(result.Spans[3].Entries[static_cast<std::size_t>(e)].LoadCase, entry.LoadCase);
      }
      continue;
    }
    EXPECT_EQ(result.Skip, 1);
    // The bracket spoils only the first span, but the beam is solved as a whole, so all three
    // spans must be left without entries.
    for (std::size_t s = 1; s <= 3; ++s) {
      EXPECT_EQ(result.Spans[s].EntryCount, 0) << "no required values of 0 are left to pass it";
      EXPECT_EQ(result.Spans[s].RequiredModulus, 0.0f);
    }
    // One message for the web, not one for each span or load case that could not be solved.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("continuous beam could not be solved"), std::string::npos) << messages[0];
  }
}
} // namespace
