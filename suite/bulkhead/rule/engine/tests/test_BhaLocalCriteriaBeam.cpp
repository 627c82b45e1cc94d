// A stiffener of two spans as a continuous beam under the loads of the run
// fixture: flooding at pmin on both sides, the stiffener on side 1.

#include "BhaLocalCriteria.h"
#include "CRuleKernel.h"
#include "MHyperShared.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Septrule;

namespace {

constexpr float BeamPmin = 9.4176f;
// 2.05 x pmin x 0.4: the flooding factors of the stiffeners (1.0, 1.05).
constexpr double BeamQ = 2.05 * 9.4176 * 0.4;

struct BeamCase
{
  BhaResults Results;
  BhaRecord Bha;
  BsdRecord Bsd;
  ElementData Element;
  LoadPoints Points;
  TY_TransverseBeam Beam;
  BhaStrakeResult Strake;

  // The vertical flat bar at y 0.4 from 20 to 26 with a primary member at
  // 23, between two empty ballast compartments of a ship of L 120 that
  // floods to 20; stiffener 2 of bulkhead 1.
  explicit BeamCase(bool fixedEnds)
  {
    Bsd.Sd[1] = 120.0f;
    Bsd.Sd[2] = 32.0f;
    Bsd.Sd[3] = 20.0f;
    Bsd.Sd[4] = 20.0f;
    Bha.Bulkheads.resize(2);
    Bha.Bulkheads[1].Name = "AFT PEAK";
    for (int j = 1; j <= 2; ++j)
      Bha.Bulkheads[1].Compartments[static_cast<std::size_t>(j)].MainDest = 1;
    Results.Bulkheads.resize(2);
    Results.Bulkheads[1].CompAccel.resize(3);
    CRuleKernel::LoadPartialSafetyFactors(1, Results.Psf, "/nonexistent-folder-of-psf");
    BhaStiffenerResult stiffener;
    stiffener.MultiSpan = true;
    stiffener.NbSpan = 2;
    stiffener.Spans.resize(3);
    for (int j = 1; j <= 2; ++j) {
      stiffener.Spans[static_cast<std::size_t>(j)].Span = 3.0f;
      stiffener.Spans[static_cast<std::size_t>(j)].Spacing = 0.4f;
    }
    Results.Bulkheads[1].Stiffeners.assign(3, stiffener);

    Element.Kind = KindMultiSpan;
    Element.StiffenerSide = 1;
    Element.SideCond = {0, 2, 2};
    Element.S = 0.4f;
    Element.L = 3.0f;
    Points.resize(4);
    for (int p = 1; p <= 3; ++p) {
      Points[static_cast<std::size_t>(p)].Y = 0.4f;
      Points[static_cast<std::size_t>(p)].Z = 17.0f + 3.0f * static_cast<float>(p);
    }
    Beam.SpanCount = 2;
    Beam.Spans.resize(3);
    for (int j = 1; j <= 2; ++j) {
      Beam.Spans[static_cast<std::size_t>(j)].Inertia = 1e-5f;
      Beam.Spans[static_cast<std::size_t>(j)].Length = 3.0f;
    }
    Beam.BracketAtStart = Beam.BracketAtEnd = fixedEnds;
  }

  BhaStiffenerResult& stiffener() { return Results.Bulkheads[1].Stiffeners[2]; }
  void run()
  {
    CLocalCriteria::AddCargoLoads(Results, 1, 1, Element, Points, Beam, Bsd, Bha, &Strake, &stiffener());
    CLocalCriteria::AddSloshingLoads(Results, 1, 1, Element, Points, Beam, Bsd, Bha, &Strake, &stiffener());
  }
  const BhaSpanLoad& load(int span, int n) { return stiffener().Spans[static_cast<std::size_t>(span)].Loads[static_cast<std::size_t>(n)]; }
};

} // namespace

TEST(CLocalCriteriaBeam, FixedEndsTakeATwelfthAtEverySupport)
{
  BeamCase t(true);
  t.run();
  ASSERT_EQ(t.stiffener().NbLoads, 4);
  EXPECT_EQ(t.stiffener().NotCalc, 0);
  const double M = BeamQ * 9.0 / 12.0; // 5.792
  EXPECT_NEAR(M, 5.792, 5e-4);
  for (int n = 1; n <= 2; ++n)
    for (int span = 1; span <= 2; ++span) {
      const BhaSpanLoad& l = t.load(span, n);
      EXPECT_NEAR(std::fabs(l.Point[1].Moment), M, 2e-3) << span << " " << n;
      EXPECT_NEAR(std::fabs(l.Point[2].Moment), M, 2e-3) << span << " " << n;
      EXPECT_NEAR(std::fabs(l.Point[1].Shear), BeamQ * 1.5, 2e-3);
      EXPECT_NEAR(std::fabs(l.Point[2].Shear), BeamQ * 1.5, 2e-3);
      EXPECT_FLOAT_EQ(l.Point[1].Ps, BeamPmin);
      EXPECT_FLOAT_EQ(l.Point[2].Pw, BeamPmin);
      // The largest moment lies at a support; the pressures beside it are
      // the flooding ones of that point of the span.
      EXPECT_GE(l.MidPos, 0.0f);
      EXPECT_LE(l.MidPos, 1.0f);
      EXPECT_NEAR(std::fabs(l.Point[3].Moment), M, 2e-3);
      EXPECT_FLOAT_EQ(l.Point[3].Ps, BeamPmin);
      EXPECT_FLOAT_EQ(l.Point[3].Pw, BeamPmin);
    }
  // Side 2 carries no stiffener: its flooding loads the beam with nothing.
  for (int n = 3; n <= 4; ++n)
    for (int span = 1; span <= 2; ++span) {
      const BhaSpanLoad& l = t.load(span, n);
      for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(l.Point[static_cast<std::size_t>(p)].Moment, 0.0f);
        EXPECT_EQ(l.Point[static_cast<std::size_t>(p)].Ps, 0.0f);
        EXPECT_EQ(l.Point[static_cast<std::size_t>(p)].Pw, 0.0f);
      }
      EXPECT_EQ(l.Point[1].Shear, 0.0f);
    }
  EXPECT_EQ(t.Results.Bulkheads[1].LoadCases[3].Label, "FLOOD 2");
}

TEST(CLocalCriteriaBeam, FreeEndsTakeAnEighthAtTheMiddleSupport)
{
  BeamCase t(false);
  t.run();
  ASSERT_EQ(t.stiffener().NbLoads, 4);
  const double M = BeamQ * 9.0 / 8.0; // 8.688
  EXPECT_NEAR(M, 8.688, 5e-4);
  EXPECT_NEAR(std::fabs(t.load(1, 1).Point[2].Moment), M, 2e-3);
  EXPECT_NEAR(std::fabs(t.load(2, 1).Point[1].Moment), M, 2e-3);
  EXPECT_NEAR(t.load(1, 1).Point[1].Moment, 0.0f, 1e-4) << "a free end takes no moment";
  EXPECT_NEAR(t.load(2, 2).Point[2].Moment, 0.0f, 1e-4);
}

TEST(CLocalCriteriaBeam, EndLoadFlagsStayForTheStiffener)
{
  BeamCase t(true);
  std::vector<std::vector<BhaSpanLoad>> loads(3, std::vector<BhaSpanLoad>(3));
  for (int p = 1; p <= 3; ++p) {
    PressureBlock& b = t.Points[static_cast<std::size_t>(p)].Blocks[1];
    b.Ps = 10.0f;
    b.Pw[3] = 20.0f;
  }
  // A load of the other side: nothing on the beam, every end load flagged.
  ASSERT_TRUE(CLocalCriteria::SolveBeamModel(t.Points, t.Beam, false, 1, 3, 1, loads, t.Results.Psf, false, t.stiffener()));
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(t.Beam.Spans[static_cast<std::size_t>(j)].ZeroEndLoad[0], 1.0f);
    EXPECT_EQ(t.Beam.Spans[static_cast<std::size_t>(j)].ZeroEndLoad[1], 1.0f);
    EXPECT_EQ(loads[static_cast<std::size_t>(j)][1].Point[1].Moment, 0.0f);
  }
  // A load of the stiffener's side: (1.2 Pw + 1.0 Ps) s on the first
  // component (group 4), the flags kept.
  ASSERT_TRUE(CLocalCriteria::SolveBeamModel(t.Points, t.Beam, true, 1, 3, 2, loads, t.Results.Psf, false, t.stiffener()));
  const TransBeamSpan& span = t.Beam.Spans[1];
  EXPECT_FLOAT_EQ(span.LoadStart[0], (1.2f * 20.0f + 10.0f) * 0.4f);
  EXPECT_FLOAT_EQ(span.LoadEnd[0], (1.2f * 20.0f + 10.0f) * 0.4f);
  EXPECT_EQ(span.LoadEnd[1], 0.0f);
  EXPECT_EQ(span.ZeroEndLoad[0], 1.0f) << "an end once unloaded stays flagged";
  EXPECT_FLOAT_EQ(loads[1][2].Point[1].Ps, 10.0f);
  EXPECT_FLOAT_EQ(loads[1][2].Point[2].Pw, 20.0f);
  EXPECT_GT(std::fabs(loads[1][2].Point[1].Moment), 0.0f);
  EXPECT_GT(std::fabs(loads[2][2].Point[2].Shear), 0.0f);
}

TEST(CLocalCriteriaBeam, UnsolvedBeamLeavesTheStiffenerUncalculatedWithOneMessage)
{
  BeamCase t(true);
  t.Beam.Spans[2].Inertia = 0.0f; // no model ZqBeam can solve
  // A tank with a risk of resonance on the stiffener's side adds sloshing
  // loads, each of which fails too.
  t.Element.SideCargo = {0, 1, 0};
  CompartmentRecord& tank = t.Bha.Bulkheads[1].Compartments[1];
  tank.LoadFlag[1] = SuiteTrue;
  tank.VloaT = 1;
  tank.VcoG[1] = 10.0f;
  tank.VcoG[2] = 10.0f;
  tank.VcoG[3] = 8.0f;
  tank.VcoG[8] = 20.0f;
  tank.VcoG[9] = 26.0f;
  tank.VcoG[10] = 6.0f;
  tank.Vload[3] = 1.025f;
  MHyperShared::ResetMainWindow();
  t.run();
  EXPECT_EQ(t.stiffener().NotCalc, 1);
  ASSERT_EQ(MHyperShared::mainWindow().Messages.size(), 1u);
  const std::string& message = MHyperShared::mainWindow().Messages[0];
  EXPECT_NE(message.find("Bulkhead 1 (AFT PEAK)"), std::string::npos) << message;
  EXPECT_NE(message.find("stiffener 2"), std::string::npos) << message;
  // The loads are listed all the same, so that the bulkhead's list stays in
  // step, with no moment.
  EXPECT_GT(t.stiffener().NbLoads, 4);
  EXPECT_EQ(t.load(1, 1).Point[1].Moment, 0.0f);
  EXPECT_EQ(t.Results.Bulkheads[1].Stiffeners[1].NotCalc, 0);
}
