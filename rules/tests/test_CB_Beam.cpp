// Continuous beam: textbook moments and shears of clamped, propped and
// continuous beams, the stiffness of spans with rigid end zones (brackets),
// the required values and the failures.

#include "CB_Beam.h"
#include "ScratchDir.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
constexpr Lca lca0 = SM_Tech::lca_H1;
constexpr Lco lco0 = SM_Tech::lco_FL_H;
constexpr auto Intact = SM_Tech::Intact;

// Frame-like span: E 206000 N/mm2, J 1e8 mm4, A_s 3000 mm2.
using TestSteel::E;
constexpr double J = 1e8, A_s = 3000.0;
constexpr double q = 50.0; // N/mm

struct SpanData
{
  double L, r1, r2, p_A, p_B;
};

// The coefficients of a frame of yield stress 315 N/mm2.
void setCoefficients(CB_Beam& beam)
{
  beam.R_Y = 315.0;
  beam.C_bend = 0.9;
  beam.C_flood = 0.95;
}

// A beam of the spans, each loaded in case (lca0, lco0, Intact), solved.
CB_Beam solved(const std::vector<SpanData>& data, bool clampedStart, bool clampedEnd)
{
  CB_Beam beam;
  beam.clampedAtStart = clampedStart;
  beam.clampedAtEnd = clampedEnd;
  setCoefficients(beam);
  for (const SpanData& d : data) {
    CB_Span span(&beam, J, E, A_s, d.L, d.r1, d.r2);
    span.CBDistributedLoad_Intact_vect(lca0, lco0) = CB_DistributedLoad(d.p_A, d.p_B);
    beam.spans.push_back(span);
  }
  {
    TrapScope traps;
    beam.CalcRequired();
  }
  return beam;
}

double M(const CB_Beam& beam, std::size_t span, double x) { return beam.spans[span].M_at(x, lca0, lco0, Intact); }
double T(const CB_Beam& beam, std::size_t span, double x) { return beam.spans[span].T_at(x, lca0, lco0, Intact); }
double Mmax(CB_Beam& beam, std::size_t span) { return beam.spans[span].M_max_Intact_vect(lca0, lco0); }
double Tmax(CB_Beam& beam, std::size_t span) { return beam.spans[span].T_max_Intact_vect(lca0, lco0); }

// Relative closeness for moments of the size q L^2.
void expectClose(double actual, double expected, const char* what)
{
  EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected) + 1e-6) << what;
}
} // namespace

TEST(CB_Beam, SingleSpanClampedAtBothEndsGivesTheFixedEndMoments)
{
  const double L = 3000.0;
  CB_Beam beam = solved({{L, 0, 0, q, q}}, true, true);
  const CB_Span::CB_Delta& d = beam.spans[0].CBDelta_Intact_vect(lca0, lco0);
  EXPECT_EQ(d.delta1, 0.0);
  EXPECT_EQ(d.delta3, 0.0);
  expectClose(M(beam, 0, 0.0), -q * L * L / 12, "moment at the start");
  expectClose(M(beam, 0, L), -q * L * L / 12, "moment at the end");
  expectClose(M(beam, 0, L / 2), q * L * L / 24, "moment at mid-span");
  // The support moment is the largest in magnitude; the first of the equal
  // end values is kept with its sign.
  expectClose(Mmax(beam, 0), -q * L * L / 12, "M_max");
  expectClose(Tmax(beam, 0), q * L / 2, "T_max");
}

TEST(CB_Beam, LinearLoadOnAClampedSpanGivesTheTextbookEndMomentsAndItsExtreme)
{
  const double L = 2400.0, pA = 80.0, pB = 20.0;
  CB_Beam beam = solved({{L, 0, 0, pA, pB}}, true, true);
  expectClose(M(beam, 0, 0.0), -(pA * L * L / 20 + pB * L * L / 30), "start");
  expectClose(M(beam, 0, L), -(pA * L * L / 30 + pB * L * L / 20), "end");
  // The interior extreme, where the shear vanishes, is beaten by the
  // start moment; a fine scan finds nothing larger.
  double scanned = 0.0;
  for (int k = 0; k <= 20000; ++k)
    scanned = std::max(scanned, std::fabs(M(beam, 0, L * k / 20000)));
  EXPECT_NEAR(std::fabs(Mmax(beam, 0)), scanned, 1e-6 * scanned);
  expectClose(Tmax(beam, 0), T(beam, 0, 0.0), "T_max at the start");
}

TEST(CB_Beam, PinnedEndsGiveNoEndMomentAndTheSimpleSpanMaximum)
{
  const double L = 3000.0;
  CB_Beam beam = solved({{L, 0, 0, q, q}}, false, false);
  EXPECT_NEAR(M(beam, 0, 0.0), 0.0, 1e-3);
  EXPECT_NEAR(M(beam, 0, L), 0.0, 1e-3);
  expectClose(Mmax(beam, 0), q * L * L / 8, "M_max at mid-span");
  expectClose(Tmax(beam, 0), q * L / 2, "T_max");
}

TEST(CB_Beam, ProppedCantileverHasMinusQLSquaredOverEightAtTheClamp)
{
  const double L = 3000.0;
  CB_Beam beam = solved({{L, 0, 0, q, q}}, true, false);
  expectClose(M(beam, 0, 0.0), -q * L * L / 8, "clamped end");
  EXPECT_NEAR(M(beam, 0, L), 0.0, 1e-3);
  expectClose(M(beam, 0, 5 * L / 8), 9 * q * L * L / 128, "span maximum at 5L/8");
  expectClose(Mmax(beam, 0), -q * L * L / 8, "M_max");
  expectClose(Tmax(beam, 0), 5 * q * L / 8, "T_max at the clamp");
}

TEST(CB_Beam, ContinuousBeamsFollowTheThreeMomentEquation)
{
  const double L = 3000.0;
  struct Case
  {
    const char* name;
    std::vector<SpanData> spans;
    bool clampedStart, clampedEnd;
    std::vector<double> supportMoments; // over q L^2, first support to last
  };
  const Case cases[] = {
      {"two equal spans, both loaded", {{L, 0, 0, q, q}, {L, 0, 0, q, q}}, false, false, {0, -1.0 / 8, 0}},
      {"two equal spans, first loaded", {{L, 0, 0, q, q}, {L, 0, 0, 0, 0}}, false, false, {0, -1.0 / 16, 0}},
      {"three equal spans, all loaded", {{L, 0, 0, q, q}, {L, 0, 0, q, q}, {L, 0, 0, q, q}}, false, false, {0, -1.0 / 10, -1.0 / 10, 0}},
      {"two clamped spans", {{L, 0, 0, q, q}, {L, 0, 0, q, q}}, true, true, {-1.0 / 12, -1.0 / 12, -1.0 / 12}},
  };
  for (const Case& c : cases) {
    CB_Beam beam = solved(c.spans, c.clampedStart, c.clampedEnd);
    const std::size_t n = c.spans.size();
    for (std::size_t i = 0; i < n; ++i) {
      expectClose(M(beam, i, 0.0), c.supportMoments[i] * q * L * L, c.name);
      expectClose(M(beam, i, L), c.supportMoments[i + 1] * q * L * L, c.name);
    }
  }
  // The continuous support governs both spans, with its shear 5qL/8.
  CB_Beam two = solved({{L, 0, 0, q, q}, {L, 0, 0, q, q}}, false, false);
  expectClose(Mmax(two, 0), -q * L * L / 8, "M_max, first span");
  expectClose(Mmax(two, 1), -q * L * L / 8, "M_max, second span");
  expectClose(Tmax(two, 0), -5 * q * L / 8, "T_max, first span");
  expectClose(Tmax(two, 1), 5 * q * L / 8, "T_max, second span");
  // An unloaded span only carries the moment of the rotations: linear, with
  // the support moment of the loaded one.
  CB_Beam one = solved({{L, 0, 0, q, q}, {L, 0, 0, 0, 0}}, false, false);
  expectClose(M(one, 1, L / 2), -q * L * L / 32, "unloaded span at mid-span");
  expectClose(Mmax(one, 1), -q * L * L / 16, "unloaded span M_max");
}

TEST(CB_Beam, RigidEndZonesLeaveTheStaticallyDeterminateSpanUnchanged)
{
  // A pinned span is statically determinate: whatever the brackets, the
  // moment is q x (L - x) / 2 and vanishes at the supports.
  const double L = 3000.0, r1 = 400.0, r2 = 250.0;
  CB_Beam beam = solved({{L, r1, r2, q, q}}, false, false);
  EXPECT_NEAR(M(beam, 0, 0.0), 0.0, 1e-3);
  EXPECT_NEAR(M(beam, 0, L), 0.0, 1e-3);
  for (double x : {r1, 1000.0, L / 2, L - r2})
    expectClose(M(beam, 0, x), q * x * (L - x) / 2, "simple-span moment");
  expectClose(Mmax(beam, 0), q * L * L / 8, "M_max");
}

TEST(CB_Beam, ABracketAtAPinnedSupportStiffensAsARigidArm)
{
  // Pinned at A with a rigid arm r, flexible part l = L - r clamped at B,
  // uniform load over the whole span. Deflection of A from the cantilever
  // fixed at B is zero: R_A (L^3 - r^3) / 3 = q (L^4 - r^4) / 8.
  const double L = 3000.0;
  for (double r : {0.0, 300.0, 800.0}) {
    const double R_A = 3 * q * (std::pow(L, 4) - std::pow(r, 4)) / (8 * (std::pow(L, 3) - std::pow(r, 3)));
    const double M_B = R_A * L - q * L * L / 2;
    CB_Beam beam = solved({{L, r, 0, q, q}}, false, true);
    EXPECT_NEAR(M(beam, 0, 0.0), 0.0, 1e-3) << r;
    expectClose(M(beam, 0, L), M_B, "clamped end");
    expectClose(T(beam, 0, r), R_A - q * r, "shear after the arm");
    // Two such spans mirrored about a continuous middle support: by symmetry
    // the middle does not rotate and carries the same moment.
    CB_Beam two = solved({{L, r, 0, q, q}, {L, 0, r, q, q}}, false, false);
    EXPECT_NEAR(M(two, 0, 0.0), 0.0, 1e-3) << r;
    expectClose(M(two, 0, L), M_B, "middle support, first span");
    expectClose(M(two, 1, 0.0), M_B, "middle support, second span");
    EXPECT_NEAR(M(two, 1, L), 0.0, 1e-3) << r;
  }
  // Without brackets this is the propped cantilever.
  EXPECT_NEAR(3 * q * std::pow(L, 4) / (8 * std::pow(L, 3)) * L - q * L * L / 2, -q * L * L / 8, 1e-6);
}

TEST(CB_Beam, BracketsAtClampedEndsLeaveAClampedFlexiblePart)
{
  // Rigid zones at clamped supports do not move: the flexible part is a
  // clamped beam of length l, with -q l^2 / 12 at its ends.
  const double L = 3000.0, r1 = 500.0, r2 = 300.0, l = L - r1 - r2;
  CB_Beam beam = solved({{L, r1, r2, q, q}}, true, true);
  expectClose(M(beam, 0, r1), -q * l * l / 12, "start of the flexible part");
  expectClose(M(beam, 0, r1 + l), -q * l * l / 12, "end of the flexible part");
  expectClose(M(beam, 0, r1 + l / 2), q * l * l / 24, "middle of the flexible part");
  expectClose(Mmax(beam, 0), -q * l * l / 12, "M_max on the flexible part");
}

TEST(CB_Beam, RequiredModulusAndShearAreaUseTheBeamsCoefficients)
{
  const double L = 3000.0;
  CB_Beam beam;
  setCoefficients(beam);
  beam.clampedAtStart = beam.clampedAtEnd = true;
  CB_Span span(&beam, J, E, A_s, L, 0, 0);
  for (auto cond : {SM_Tech::Intact, SM_Tech::Flooding, SM_Tech::UniformC})
    span.CBDistributedLoad_vect(lca0, lco0, cond) = CB_DistributedLoad(q, q);
  beam.spans.push_back(span);
  beam.CalcRequired();
  const CB_Span& s = beam.spans[0];
  const double M = q * L * L / 12, Tq = q * L / 2;
  EXPECT_NEAR(s.w_R_Net_vect(lca0, lco0, SM_Tech::Intact), M / (315.0 * 0.9), 1e-6);
  EXPECT_NEAR(s.w_R_Net_vect(lca0, lco0, SM_Tech::UniformC), M / (315.0 * 0.9), 1e-6);
  EXPECT_NEAR(s.w_R_Net_vect(lca0, lco0, SM_Tech::Flooding), M / (0.95 * 0.9 * 315.0), 1e-6);
  EXPECT_NEAR(s.A_Sh_R_Net_vect(lca0, lco0, SM_Tech::Intact), Tq / (315.0 / std::sqrt(3.0)), 1e-9);
  EXPECT_NEAR(s.A_Sh_R_Net_vect(lca0, lco0, SM_Tech::Flooding), Tq / (0.95 * 315.0 / std::sqrt(3.0)), 1e-9);
  EXPECT_EQ(thrownText([&] { s.w_R_Net_vect(lca0, lco0, SM_Tech::PressureCond_None); }), "Alarm: Undefined Pressure condition.");
  EXPECT_EQ(thrownText([&] { s.A_Sh_R_Net_vect(lca0, lco0, SM_Tech::PressureCond_None); }), "Alarm: Undefined Pressure condition.");

  // A beam left without yield stress or coefficients is refused, not divided by.
  CB_Beam bare = beam;
  bare.C_bend = 0.0;
  bare.C_flood = 0.0;
  bare.R_Y = 0.0;
  {
    TrapScope traps;
    EXPECT_EQ(thrownText([&] { bare.spans[0].w_R_Net_vect(lca0, lco0, SM_Tech::Intact); }),
              "R_Y*C_bend is found <= 0.0 in w_R_Net_vect calculation");
    EXPECT_EQ(thrownText([&] { bare.spans[0].w_R_Net_vect(lca0, lco0, SM_Tech::Flooding); }),
              "C_flood*C_bend*R_Y is found <= 0.0 in w_R_Net_vect calculation");
    EXPECT_EQ(thrownText([&] { bare.spans[0].A_Sh_R_Net_vect(lca0, lco0, SM_Tech::UniformC); }),
              "R_Y is found <= 0.0 in A_Sh_R_Net_vect calculation");
    EXPECT_EQ(thrownText([&] { bare.spans[0].A_Sh_R_Net_vect(lca0, lco0, SM_Tech::Flooding); }),
              "C_flood*R_Y is found <= 0.0 in A_Sh_R_Net_vect calculation");
  }
  CB_Span orphan(nullptr, J, E, A_s, L, 0, 0);
  EXPECT_EQ(thrownText([&] { orphan.w_R_Net_vect(lca0, lco0, SM_Tech::Intact); }), "Alarm: Pointer to CB_Beam not set");
}

TEST(CB_Beam, ACopiedBeamAnswersWithItsOwnCoefficients)
{
  CB_Beam copy;
  {
    CB_Beam original = solved({{3000.0, 0, 0, q, q}}, true, true);
    copy = original;
    original.R_Y = 1.0;
  }
  EXPECT_NEAR(copy.spans[0].w_R_Net_vect(lca0, lco0, SM_Tech::Intact), q * 9e6 / 12 / (315.0 * 0.9), 1e-6);
  const CB_Beam constructed(copy);
  EXPECT_NEAR(constructed.spans[0].w_R_Net_vect(lca0, lco0, SM_Tech::Intact), q * 9e6 / 12 / (315.0 * 0.9), 1e-6);
}

TEST(CB_Beam, EachCaseIsSolvedOnItsOwn)
{
  // Loads in many slots of all three conditions give, in one slot, what
  // that slot's load alone gives.
  const double L = 2500.0;
  CB_Beam all;
  setCoefficients(all);
  for (int i = 0; i < 2; ++i) {
    CB_Span span(&all, J, E, A_s, L, i == 0 ? 200.0 : 0.0, 0.0);
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 12; ++k)
        for (int o = 0; o < 4; ++o)
          span.CBDistributedLoad_vect(Lca(k), Lco(o), SM_Tech::pressureCond_e(c)) = CB_DistributedLoad(10.0 + k + 3 * o + 40 * c + i, 10.0 + k);
    all.spans.push_back(span);
  }
  all.CalcRequired();
  const int k = SM_Tech::lca_P1_PortWea, o = SM_Tech::lco_HB, c = SM_Tech::Flooding;
  const Lca lca = Lca(k);
  const Lco lco = Lco(o);
  const auto cond = SM_Tech::pressureCond_e(c);
  std::vector<SpanData> alone;
  for (int i = 0; i < 2; ++i)
    alone.push_back({L, i == 0 ? 200.0 : 0.0, 0.0, 10.0 + k + 3 * o + 40 * c + i, 10.0 + k});
  CB_Beam single = solved(alone, false, false);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(all.spans[i].M_max_vect(lca, lco, cond), Mmax(single, i), 1e-6 * std::fabs(Mmax(single, i)));
    EXPECT_NEAR(all.spans[i].T_max_vect(lca, lco, cond), Tmax(single, i), 1e-6 * std::fabs(Tmax(single, i)));
  }
}

TEST(CB_Beam, TinyLoadsGiveNoInteriorCandidateAndTinyResultsAreZero)
{
  // A pinned span loaded below the threshold: the end moments are 0 and the
  // mid-span extreme is not sought.
  CB_Beam beam = solved({{3000.0, 0, 0, 5e-7, 5e-7}}, false, false);
  EXPECT_EQ(Mmax(beam, 0), 0.0);
  // The end shears, 7.5e-4 N, are stored as they are.
  EXPECT_NEAR(Tmax(beam, 0), 5e-7 * 1500.0, 1e-12);
  CB_Beam none = solved({{3000.0, 0, 0, 0, 0}}, false, false);
  EXPECT_EQ(Mmax(none, 0), 0.0);
  EXPECT_EQ(Tmax(none, 0), 0.0);
}

TEST(CB_Beam, LoadChangingSignHasItsShearExtremeWhereTheLoadIsZero)
{
  // Pinned span, load +p falling to -p: besides the end shears, the shear at
  // mid-span, where the load is zero, is a candidate.
  const double L = 3000.0, p = 40.0;
  CB_Beam beam = solved({{L, 0, 0, p, -p}}, false, false);
  const double candidates[] = {T(beam, 0, 0.0), T(beam, 0, L), T(beam, 0, L / 2)};
  double expected = candidates[0];
  for (double c : candidates)
    if (std::fabs(c) > std::fabs(expected))
      expected = c;
  EXPECT_NEAR(Tmax(beam, 0), expected, 1e-9 * std::fabs(expected));
  // Antisymmetric load: end reactions p L / 6, mid-span shear -p L / 12.
  expectClose(T(beam, 0, 0.0), p * L / 6, "end shear");
  expectClose(T(beam, 0, L / 2), -p * L / 12, "mid-span shear");
}

TEST(CB_Beam, InvalidSpansAndSingularBeamsAreRefused)
{
  struct Case
  {
    double L, r1, r2;
    const char* text;
  };
  const Case cases[] = {
      {0.0, 0, 0, "L_sp is found <= 0.0 in span constructor"},
      {3000, -1, 0, "r_1 is found < 0.0 in span constructor"},
      {3000, 0, -1, "r_2 is found < 0.0 in span constructor"},
      {3000, 1500, 1500, "Flexible length found <= 0. in span constructor"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thrownText([&] { CB_Span(nullptr, J, E, A_s, c.L, c.r1, c.r2); }), c.text) << c.text;

  CB_Span span(nullptr, J, E, A_s, 3000, 0, 0);
  EXPECT_EQ(thrownText([&] { span.CBDelta_vect(lca0, lco0, SM_Tech::PressureCond_None); }), "Alarm: Undefined Pressure condition.");
  EXPECT_EQ(thrownText([&] { span.M_max_vect(lca0, lco0, SM_Tech::pressureCond_e(-1)); }), "Alarm: Undefined Pressure condition.");

  // A span without stiffness (no web and no plate), and a beam of no span.
  const char* singular = "Singular matrix K in calculation of Multispan Transverse Beams. Check the scantling properties.";
  TrapScope traps;
  for (bool clamped : {false, true}) {
    CB_Beam beam;
    beam.clampedAtStart = beam.clampedAtEnd = clamped;
    beam.spans.push_back(CB_Span(&beam, 0.0, E, A_s, 3000, 0, 0));
    EXPECT_EQ(thrownText([&] { beam.CalcRequired(); }), singular) << clamped;
    CB_Beam empty;
    empty.clampedAtStart = clamped;
    EXPECT_EQ(thrownText([&] { empty.CalcRequired(); }), singular) << clamped;
  }
}

TEST(CB_Beam, TextAndDump)
{
  std::ostringstream load;
  load << CB_DistributedLoad(1.5, -2.0);
  EXPECT_EQ(load.str(), "P_A = 1.5\nP_B = -2\n");

  CB_Beam beam;
  setCoefficients(beam);
  for (int i = 0; i < 2; ++i) {
    CB_Span span(&beam, J, E, A_s, 3000, 0, 0);
    span.CBDistributedLoad_Flooding_vect(SM_Tech::lca_H2, SM_Tech::lco_FL_A) = CB_DistributedLoad(q, q);
    beam.spans.push_back(span);
  }
  beam.CalcRequired();
  std::ostringstream text;
  text << beam;
  EXPECT_EQ(text.str(), "\nSpan = 0   \nM_max = -5.625e+07\nT_max = -93750\n\n\nSpan = 1   \nM_max = -5.625e+07\nT_max = 93750\n\n");

  ScratchDir dir;
  const std::string file = (dir / "beam.txt").string();
  beam.Dump(file.c_str());
  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  std::string expected;
  for (char c : text.str()) {
    if (c == '\n')
      expected += '\r';
    expected += c;
  }
  EXPECT_EQ(written.str(), expected);
  const std::string nowhere = (dir / "no/such/folder/beam.txt").string();
  EXPECT_EQ(thrownText([&] { beam.Dump(nowhere.c_str()); }), "Cannot write " + nowhere + " in CB_Beam::Dump");
}
