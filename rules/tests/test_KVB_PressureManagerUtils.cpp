// Loaded lengths and formal pressures of transverse spans and the one-element
// check of the pressure routines.

#include "KVB_PressureManagerUtils.h"
#include "SM_Tech_Compartment.h"
#include "PreparedBulkCarrier.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using Point = SM_Tech::calcPoint_e;
using Utils = KVB_PressureManagerUtils;

TEST(KVB_PressureManagerUtils, CheckUniquePtrWantsExactlyOneElement)
{
  // Made-up addresses that must not be dereferenced. They serve because the check only needs to
  // tell null from non-null.
  auto* epp = reinterpret_cast<SM_Tech_Epp*>(8);
  auto* ls = reinterpret_cast<SM_Tech_LongStiffener*>(16);
  auto* span = reinterpret_cast<SM_Tech_TransvSpan*>(24);
  struct Case
  {
    SM_Tech_Epp* e;
    SM_Tech_LongStiffener* l;
    SM_Tech_TransvSpan* s;
    bool ok;
  };
  // All eight combinations of null and non-null; just the three with a single pointer set are
  // accepted.
  const Case cases[] = {
      {epp, nullptr, nullptr, true},  {nullptr, ls, nullptr, true},  {nullptr, nullptr, span, true},
      {nullptr, nullptr, nullptr, false}, {epp, ls, nullptr, false}, {epp, nullptr, span, false},
      {nullptr, ls, span, false},     {epp, ls, span, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thrownText([&] { Utils::CheckUniquePtr(c.e, c.l, c.s); }),
              c.ok ? "" : "Alarm : Wrong use of _Calc_Pressure functions");
}

// Builds one point's pressure from a static and a wave part. The source compartment defaults to
// null, so points built without one agree in origin.
SM_Tech_OneSidePressures pressure(double ps, double pw, SM_Tech_Compartment* src = nullptr)
{
  SM_Tech_OneSidePressures p;
  p.myPs = ps;
  p.myPw = pw;
  p.myOrigin.mypSrcPrinc = src;
  return p;
}

// The loaded lengths of the static part (s) and of the wave part (w), which are kept apart because
// each part may act on a different stretch of the span.
SM_Tech_OneSidePLengths lengths(double s, double w)
{
  SM_Tech_OneSidePLengths l;
  l.myL1s = s;
  l.myL1w = w;
  return l;
}

// The pressures are passed in the order end, middle, end. Static and wave parts are decided
// separately, so one result can take its static part from the average and its wave part from the
// middle, as the first case does.
TEST(KVB_PressureManagerUtils, FormalPressureTakesTheLargerOfAverageAndMiddle)
{
  auto* comp = reinterpret_cast<SM_Tech_Compartment*>(8);
  // Ends 10 and 20 over the whole span: 15 beats a middle of 12; the wave
  // part over half the span gives 0.5 * (4 + 6) * 0.5 = 2.5, beaten by 3.
  const SM_Tech_OneSidePressures f = Utils::Calc_Formal_Pressures_yielding(
      pressure(10, 4, comp), pressure(12, 3, comp), pressure(20, 6, comp), lengths(2.0, 1.0), 2.0, true);
  EXPECT_DOUBLE_EQ(f.myPs, 15.0);
  EXPECT_DOUBLE_EQ(f.myPw, 3.0);
  EXPECT_EQ(f.myOrigin.mypSrcPrinc, comp);

  // Equal magnitudes keep the average: S = -5 against 5.
  const SM_Tech_OneSidePressures tie = Utils::Calc_Formal_Pressures_yielding(
      pressure(-5, 0), pressure(5, 0), pressure(-5, 0), lengths(1.0, 0.0), 1.0, true);
  EXPECT_DOUBLE_EQ(tie.myPs, -5.0);

  // Nothing loaded: the average is 0 and the middle value wins when not 0.
  const SM_Tech_OneSidePressures none = Utils::Calc_Formal_Pressures_yielding(
      pressure(0, 0), pressure(0, 0), pressure(0, 0), lengths(0.0, 0.0), 3.0, true);
  EXPECT_EQ(none.myPs, 0.0);
}

TEST(KVB_PressureManagerUtils, WithoutLoadedLengthTheMiddlePressureStandsOriginIncluded)
{
  auto* a = reinterpret_cast<SM_Tech_Compartment*>(8);
  auto* b = reinterpret_cast<SM_Tech_Compartment*>(16);
  // With the last argument false the ends are ignored: their average would be 0.5 * (100 + 100) *
  // 5 / 5 = 100, yet 7 and -2 are returned. Differing origins are not refused here either, and the
  // middle one is kept.
  const SM_Tech_OneSidePressures f = Utils::Calc_Formal_Pressures_yielding(
      pressure(100, 100, a), pressure(7, -2, b), pressure(100, 100, a), lengths(5, 5), 5.0, false);
  EXPECT_EQ(f.myPs, 7.0);
  EXPECT_EQ(f.myPw, -2.0);
  EXPECT_EQ(f.myOrigin.mypSrcPrinc, b);
}

TEST(KVB_PressureManagerUtils, FormalPressureRefusesMixedOriginsAndASpanWithoutLength)
{
  auto* a = reinterpret_cast<SM_Tech_Compartment*>(8);
  auto* b = reinterpret_cast<SM_Tech_Compartment*>(16);
  // A single end from another compartment is enough for a refusal, since the result can carry only
  // one origin.
  EXPECT_EQ(thrownText([&] {
              Utils::Calc_Formal_Pressures_yielding(pressure(1, 0, a), pressure(1, 0, a), pressure(1, 0, b),
                                                    lengths(1, 1), 1.0, true);
            }),
            "Alarm: Inconsistent Info Found");
  // All origins are null and so agree, which leaves the span length as the only fault. The average
  // is divided by that length, so zero must be refused.
  EXPECT_EQ(thrownText([&] {
              Utils::Calc_Formal_Pressures_yielding(pressure(1, 0), pressure(1, 0), pressure(1, 0), lengths(0, 0),
                                                    0.0, true);
            }),
            "Span length is found <= 0.0 in Calc_Formal_Pressures_yielding");
}

// Gives each test one transverse span of the prepared ship with its results and length. The base
// SetUp() must run first, as it prepares the spans searched here; the pointers are only borrowed.
class SpanPressures : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    forEachSpan([this](SM_Tech_TransvSpan* s) {
      // Keeps the first span met; later visits leave it unchanged.
      if (!span)
        span = s;
    });
    ASSERT_NE(span, nullptr);
    res = span->results();
    l = span->length();
    ASSERT_GT(l, 0.0);
  }
  SM_Tech_TransvSpan* span = nullptr;
  SM_Tech_TransvSpanResults* res = nullptr;
  double l = 0.0;
};

TEST_F(SpanPressures, LoadedLengthsCountTheLoadedPointsOfEachSideAndPart)
{
  const Lca lca = SM_Tech::lca_R1_PortWea;
  const Lco lco = SM_Tech::lco_NB;
  // Each of the seven points stands for l / 7 of the span, and a point counts as loaded when its
  // pressure is not zero, negative values included. The odd points 1, 3 and 5 carry the wave part,
  // hence 3 * l / 7.
  for (int k = 0; k < 7; ++k) {
    res->PressureLoadsIntact_yielding_vect(lca, lco, Point(k)).myLeft.myPs = 10.0; // all 7
    if (k < 3)
      res->PressureLoadsIntact_yielding_vect(lca, lco, Point(k)).myRight.myPs = -1.0; // 3 of 7
    // A pressure that is not a number also counts as loaded, so this single point must give l / 7.
    if (k == 6)
      res->PressureLoadsFlooding_yielding_vect(lca, lco, Point(k)).myLeft.myPs =
          std::numeric_limits<double>::quiet_NaN();
    res->PressureLoadsIntact_yielding_vect(lca, lco, Point(k)).myLeft.myPw = k % 2 ? 1.0 : 0.0; // 3 of 7
  }
  // A marker in the wave member, to show that the static pass below does not touch it.
  res->PLengths_Intact_yielding_vect(lca, lco).myLeft.myL1w = 99.0;

  // The flag picks the part: true stores the static lengths, false the wave ones. Each call
  // handles both sides, intact and flooded.
  Utils::Calc_and_Store_L1_I_F_BruteForce(span, true);
  const SM_Tech_LoadResults_PLengths& i = res->PLengths_Intact_yielding_vect(lca, lco);
  EXPECT_NEAR(i.myLeft.myL1s, l, 1e-12);
  EXPECT_NEAR(i.myRight.myL1s, 3 * l / 7, 1e-12);
  EXPECT_EQ(i.myLeft.myL1w, 99.0); // the wave member is left alone
  EXPECT_NEAR(res->PLengths_Flooding_yielding_vect(lca, lco).myLeft.myL1s, l / 7, 1e-12);
  EXPECT_EQ(res->PLengths_Flooding_yielding_vect(lca, lco).myRight.myL1s, 0.0);
  EXPECT_EQ(res->PLengths_Intact_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).myLeft.myL1s, 0.0);

  // The reference i looks into the stored results, so it shows this second pass too: the marker 99
  // is replaced and the static length stays.
  Utils::Calc_and_Store_L1_I_F_BruteForce(span, false);
  EXPECT_NEAR(i.myLeft.myL1w, 3 * l / 7, 1e-12);
  EXPECT_NEAR(i.myLeft.myL1s, l, 1e-12);

  // A null span is passed over silently, not refused.
  EXPECT_NO_THROW(Utils::Calc_and_Store_L1_I_F_BruteForce(nullptr, true));
  EXPECT_NO_THROW(Utils::Calc_and_Store_L1_UC_BruteForce(nullptr));
}

TEST_F(SpanPressures, UniformCargoLoadedLengthsAndFormalPressure)
{
  const Lca lca = SM_Tech::lca_H2;
  const Lco lco = SM_Tech::lco_FL_A;
  // Points 0 and 6 are the ends and point 3 the middle. The wave part is 4 at points 5 and 6 only,
  // which makes two loaded points of seven.
  for (int k = 0; k < 7; ++k) {
    SM_Tech_OneSidePressures& p = res->OneSidePressuresUniformC_yielding_vect(lca, lco, Point(k));
    p.myPs = 20.0 + k; // ends 20 and 26, middle 23
    p.myPw = k >= 5 ? 4.0 : 0.0;
  }
  // This one call stores both the static and the wave length, and it must come before the formal
  // pressures, which read those lengths from the results.
  Utils::Calc_and_Store_L1_UC_BruteForce(span);
  const SM_Tech_OneSidePLengths& L1 = res->PLengths_UniformC_yielding_vect(lca, lco);
  EXPECT_NEAR(L1.myL1s, l, 1e-12);
  EXPECT_NEAR(L1.myL1w, 2 * l / 7, 1e-12);

  Utils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(res, lca, lco, l, true, SM_Tech::UniformC);
  const SM_Tech_OneSidePressures& f = res->OneSideP_Formal_UniformC_yielding_vect(lca, lco);
  EXPECT_NEAR(f.myPs, 23.0, 1e-12); // 0.5 * (20 + 26) * l / l = 23 ties with the middle: the average stays
  // The wave ends are 0 and 4 and the middle is 0, so the average wins: 0.5 * (0 + 4) * 2 / 7,
  // about 0.571.
  EXPECT_NEAR(f.myPw, 0.5 * 4.0 * 2.0 / 7.0, 1e-12);
}

TEST_F(SpanPressures, FormalIntactAndFloodingPressuresPerSide)
{
  const Lca lca = SM_Tech::lca_P1_PortLee;
  const Lco lco = SM_Tech::lco_HB;
  for (int k = 0; k < 7; ++k) {
    res->PressureLoadsIntact_yielding_vect(lca, lco, Point(k)).myLeft.myPs = 30.0;
    res->PressureLoadsFlooding_yielding_vect(lca, lco, Point(k)).myRight.myPw = k == 3 ? 8.0 : 0.0;
  }
  // The loaded lengths are entered by hand to match the points above: seven of seven for the
  // intact static part, one of seven for the flooded wave part.
  res->PLengths_Intact_yielding_vect(lca, lco).myLeft.myL1s = l;
  res->PLengths_Flooding_yielding_vect(lca, lco).myRight.myL1w = l / 7;
  Utils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(res, lca, lco, l, true, SM_Tech::Intact);
  Utils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(res, lca, lco, l, true, SM_Tech::Flooding);
  EXPECT_NEAR(res->PressureLoads_Formal_Intact_yielding_vect(lca, lco).myLeft.myPs, 30.0, 1e-12);
  EXPECT_EQ(res->PressureLoads_Formal_Intact_yielding_vect(lca, lco).myRight.myPs, 0.0);
  // Both ends are 0, so the average is 0 whatever the loaded length, and the middle value 8 is
  // taken unchanged.
  EXPECT_EQ(res->PressureLoads_Formal_Flooding_yielding_vect(lca, lco).myRight.myPw, 8.0);

  // The condition must name one of the stored sets of results; the none value is refused with an
  // exception.
  EXPECT_EQ(thrownText([&] {
              Utils::Calc_and_Store_Formal_Pressures_yielding_Left_Right(res, lca, lco, l, true,
                                                                         SM_Tech::PressureCond_None);
            }),
            "Alarm: Unknown Pressure condition");
}
} // namespace

// A partly filled hold without breadth is refused naming the hold and what
// to mend; a hold with a breadth gives it.
TEST(PartialHoldBreadth, AHoldWithoutBreadthIsNamed)
{
  SM_Tech_Compartment hold;
  hold.setName("No. 3 hold");
  // A positive breadth is returned as given.
  EXPECT_EQ(KVB_PressureManagerUtils::PartialHoldBreadth(hold, 21.5, 2.0), 21.5);
  // Zero and negative breadths are both treated as missing. The last argument, 2.125, reappears in
  // the message as the height of the hopper's top.
  for (double none : {0.0, -1.0})
    EXPECT_EQ(thrownText([&] { KVB_PressureManagerUtils::PartialHoldBreadth(hold, none, 2.125); }),
              "Hold 'No. 3 hold' is partly filled, but has no breadth: none is given in its data and it has none at the hopper's top "
              "height (2.125 m above base line); enter the hold's breadth or the section's hopper height");
}
