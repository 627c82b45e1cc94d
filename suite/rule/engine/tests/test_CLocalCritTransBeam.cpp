// The continuous beam of the transverse stiffeners against the rules
// application's own beam: the same spans, rigid zones, ends and loads give
// the same support moments.

#ifdef VH_HAVE_KVB_RULES

#include "CB_Beam.h"
#include "ZqBeam.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
struct TransBeamCase
{
  const char* what;
  std::vector<float> lengths;   // m
  std::vector<float> inertias;  // m4
  std::vector<std::pair<float, float>> loads; // kN/m at the start and the end of each span
  float bracketStart, bracketEnd;             // m, 0 for a free end
};

TEST(TransBeamAgainstRules, SupportMomentsEqualTheRulesBeam)
{
  const TransBeamCase cases[] = {
    {"two equal spans, uniform, free ends", {4.0f, 4.0f}, {2e-4f, 2e-4f}, {{30.0f, 30.0f}, {30.0f, 30.0f}}, 0.0f, 0.0f},
    {"three spans, linear loads, both ends bracketed", {3.2f, 4.1f, 2.7f}, {3e-4f, 1.5e-4f, 2.2e-4f},
     {{80.0f, 62.0f}, {62.0f, 35.0f}, {35.0f, 20.0f}}, 0.8f, 0.6f},
    {"one bracket, unequal spans and inertias", {5.0f, 3.0f}, {4e-4f, 1e-4f}, {{20.0f, 25.0f}, {25.0f, 40.0f}}, 1.0f, 0.0f},
    {"clamped, no rigid zone length", {2.5f, 2.5f, 2.5f, 2.5f}, {1e-4f, 1e-4f, 1e-4f, 1e-4f},
     {{10.0f, 12.0f}, {12.0f, 14.0f}, {14.0f, 16.0f}, {16.0f, 18.0f}}, 0.0f, 0.0f},
  };
  const auto lca = SM_Tech::extLoadCase_e(0);
  const auto lco = SM_Tech::extLoadingCond_e(0);
  for (const TransBeamCase& c : cases) {
    const std::size_t n = c.lengths.size();
    const bool clampStart = c.bracketStart > 0.0f, clampEnd = c.bracketEnd > 0.0f;

    // The rules' beam works in N and mm: kN/m is N/mm, m4 is 1e12 mm4.
    CB_Beam rules;
    rules.clampedAtStart = clampStart;
    rules.clampedAtEnd = clampEnd;
    rules.C_bend = 1.0;
    rules.R_Y = 235.0;
    rules.C_flood = 1.0;
    for (std::size_t s = 0; s < n; ++s) {
      const double r1 = s == 0 ? c.bracketStart * 500.0 : 0.0;
      const double r2 = s == n - 1 ? c.bracketEnd * 500.0 : 0.0;
      rules.spans.emplace_back(&rules, c.inertias[s] * 1e12, 206000.0, 1000.0, c.lengths[s] * 1000.0, r1, r2);
      rules.spans.back().CBDistributedLoad_vect(lca, lco, SM_Tech::Intact) = CB_DistributedLoad(c.loads[s].first, c.loads[s].second);
    }
    ASSERT_NO_THROW(rules.CalcRequired()) << c.what;

    TY_TransverseBeam beam;
    beam.SpanCount = static_cast<std::int16_t>(n);
    beam.Spans.resize(n + 1);
    beam.BracketAtStart = clampStart;
    beam.BracketAtEnd = clampEnd;
    for (std::size_t s = 1; s <= n; ++s) {
      TransBeamSpan& span = beam.Spans[s];
      span.Inertia = c.inertias[s - 1];
      span.Length = c.lengths[s - 1];
      // Split over the two components: they add up.
      span.LoadStart = {c.loads[s - 1].first * 0.25f, c.loads[s - 1].first * 0.75f};
      span.LoadEnd = {c.loads[s - 1].second * 0.25f, c.loads[s - 1].second * 0.75f};
    }
    beam.Spans[1].BracketStart = c.bracketStart;
    beam.Spans[n].BracketEnd = c.bracketEnd;
    ASSERT_NE(ZqBeam(beam), 0) << c.what;

    for (std::size_t s = 1; s <= n; ++s) {
      const CB_Span& span = rules.spans[s - 1];
      const double start = span.M_at(0.0, lca, lco, SM_Tech::Intact) / 1e6; // kN.m
      const double end = span.M_at(span.get_L(), lca, lco, SM_Tech::Intact) / 1e6;
      const double scale = std::max({1.0, std::fabs(start), std::fabs(end)});
      // The single-precision record rounds; the solutions agree to 1e-9
      // before it does (the loads split in quarters are exact in binary).
      EXPECT_NEAR(beam.Spans[s].MomentStart, start, 1e-6 * scale) << c.what << ", span " << s;
      EXPECT_NEAR(beam.Spans[s].MomentEnd, end, 1e-6 * scale) << c.what << ", span " << s;
      const double largest = span.M_max_vect(lca, lco, SM_Tech::Intact) / 1e6;
      EXPECT_NEAR(beam.Spans[s].MomentMax, largest, 1e-6 * std::max(1.0, std::fabs(largest))) << c.what << ", span " << s;
    }
  }
}
} // namespace

#endif
