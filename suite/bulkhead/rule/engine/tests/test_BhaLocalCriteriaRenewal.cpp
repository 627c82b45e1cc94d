/*
 * Checks the renewal thicknesses and section moduli that StrakeRenewal, StiffenerRenewal and
 * ComputeRenewal write into a BhaResults. The tests pair a small arrangement with results filled
 * in as if the strength check had already run, call one routine and compare with the formula
 * worked by hand. A renewal value is the requirement times a factor capped at 1. The run mode and
 * FullReassess decide which as-built thickness counts and whether the check ratios are replaced.
 */
#include "BhaLocalCriteria.h"
#include "KernelFixtures.h"
#include "MHyperShared.h"

#include <cmath>
#include <gtest/gtest.h>

// The tests share their compilation with their neighbours: a namespace of
// their own keeps these using-directives here.
namespace RenewalTests {

using namespace Septrule;
namespace LC = Septrule::CLocalCriteria;

namespace {
// The ratio expected when the actual thickness or modulus it is divided by is zero.
constexpr float RenewalHuge = 1.0E+38f;

// One bulkhead: a band of two strakes (12 mm and none) and two stiffeners,
// a flat bar 150 x 12 of two spans whose second span is a T-bar 300 x 11
// with a flange 100 x 15, and a corrugation. Material 3 of the example
// ship yields at 235 N/mm2.
BhaRecord renewalArrangement()
{
  BhaRecord bha;
  bha.Bulkheads.resize(2);
  BulkheadRecord& b = bha.Bulkheads[1];
  b.Bands.resize(2);
  b.Bands[1].Strakes.resize(3);
  b.Bands[1].Strakes[1].Th = 12.0f;
  b.Bands[1].Strakes[2].Th = 0.0f;
  b.Stiffeners.resize(3);
  SecondaryStiffRecord& bar = b.Stiffeners[1];
  bar.Material = 3;
  // The order is type, web height, web thickness, flange width, flange thickness. Type 1 is the
  // flat bar, 4 the T-bar and 20 the corrugation.
  bar.Scant = {1, 150.0f, 12.0f, 0.0f, 0.0f};
  bar.Spans.resize(3);
  // With this flag the span is rated by its own scantlings; span 1 has none and takes those of the
  // stiffener.
  bar.Spans[2].OwnScant = SuiteTrue;
  bar.Spans[2].Material = 3;
  bar.Spans[2].Scant = {4, 300.0f, 11.0f, 100.0f, 15.0f};
  SecondaryStiffRecord& corrugation = b.Stiffeners[2];
  corrugation.Material = 3;
  corrugation.Scant = {20, 600.0f, 14.0f, 400.0f, 12.0f};
  corrugation.Spans.resize(2);
  return bha;
}

BhaResults renewalResults(std::int32_t mode)
{
  BhaResults r;
  r.Run.CalcMode = mode;
  // Indexed by bulkhead number with slot 0 unused, so bulkhead 1 is chosen. The tests of
  // ComputeRenewal depend on it.
  r.Run.Chosen = {false, true};
  r.Bulkheads.resize(2);
  BhaBulkheadResult& b = r.Bulkheads[1];
  b.Strakes.resize(3);
  for (std::size_t s = 1; s <= 2; ++s) {
    b.Strakes[s].Band = 1;
    b.Strakes[s].StrakeNo = static_cast<std::int16_t>(s);
    b.Strakes[s].CorrMax = 1.0f;
    b.Strakes[s].TMini = 9.0f;
    b.Strakes[s].TLoad = 10.0f;
    // These differ from the 8/12 and 8.8/12 that a reassessment gives, so a kept ratio can be told
    // from a replaced one.
    b.Strakes[s].TMiniRatio = 0.5f;
    b.Strakes[s].TLoadRatio = 0.6f;
  }
  b.Stiffeners.resize(3);
  for (std::size_t st = 1; st <= 2; ++st) {
    BhaStiffenerResult& s = b.Stiffeners[st];
    s.NbSpan = st == 1 ? 2 : 1;
    s.Spans.resize(static_cast<std::size_t>(s.NbSpan) + 1);
    for (std::size_t sp = 1; sp < s.Spans.size(); ++sp) {
      s.Spans[sp].Corr = 1.0f;
      s.Spans[sp].WReq = 30.0f;
      // Points count from 1 and the governing one is 3, so the modulus that matters is 40, and 30
      // / 40 gives the check ratio 0.75.
      s.Spans[sp].WNet = {0.0f, 50.0f, 45.0f, 40.0f};
      s.Spans[sp].GovWPoint = 3;
      s.Spans[sp].WRatio = 0.75f;
    }
  }
  return r;
}

// GoogleTest builds a new fixture for each test, so a test may change bha or bsd without affecting
// the next.
class Renewal : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    // Clears the shared main window so that messages of earlier tests do not linger.
    MHyperShared::ResetMainWindow();
  }
  BsdRecord bsd = exampleBulkCarrier(); // L 217 m
  BhaRecord bha = renewalArrangement();
};
} // namespace

TEST_F(Renewal, StrakesKeepTheirCheckRatiosInANormalRun)
{
  BhaResults r = renewalResults(1);
  r.Bulkheads[1].Strakes[2].TMini = 0.0f; // requires nothing: renews nothing
  r.Bulkheads[1].Strakes[2].TLoad = 0.0f;
  LC::StrakeRenewal(1, bsd, bha, r);
  const BhaStrakeResult& s = r.Bulkheads[1].Strakes[1];
  // CNp 0.8 for a normal run of a ship from 90 m; both factors below 1.
  EXPECT_NEAR(s.TRenMini, 0.8 * (1.0 / 9.0 + 1.0) * 9.0, 1e-5);
  // The minimum gives 0.8 x (9 + 1) = 8.0 and the load 0.8 x (10 + 1) = 8.8. The larger becomes
  // TRen, and the corrosion addition of 1 on top makes the gross value 9.8.
  EXPECT_NEAR(s.TRenLoad, 0.8 * (1.0 / 10.0 + 1.0) * 10.0, 1e-5);
  EXPECT_FLOAT_EQ(s.TRen, s.TRenLoad);
  EXPECT_NEAR(s.TRenGross, 8.8 + 1.0, 1e-5);
  EXPECT_FLOAT_EQ(s.TMiniRatio, 0.5f);
  EXPECT_FLOAT_EQ(s.TLoadRatio, 0.6f);
  const BhaStrakeResult& none = r.Bulkheads[1].Strakes[2];
  EXPECT_FLOAT_EQ(none.TRenMini, 0.0f);
  EXPECT_FLOAT_EQ(none.TRenLoad, 0.0f);
  // Nothing is required, yet the gross value still holds the corrosion addition.
  EXPECT_FLOAT_EQ(none.TRenGross, 1.0f);
}

TEST_F(Renewal, StrakeFactorsAreCappedAtOne)
{
  BhaResults r = renewalResults(1);
  // With 3 mm of corrosion both factors pass 1, so the renewal thickness stays at the requirement:
  // 8 net and 8 + 3 = 11 gross.
  r.Bulkheads[1].Strakes[1].CorrMax = 3.0f;
  r.Bulkheads[1].Strakes[1].TMini = 6.0f; // 0.8 x 1.5 = 1.2
  r.Bulkheads[1].Strakes[1].TLoad = 8.0f; // 0.8 x 1.375 = 1.1
  LC::StrakeRenewal(1, bsd, bha, r);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[1].TRenMini, 6.0f);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[1].TRenLoad, 8.0f);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[1].TRenGross, 11.0f);
}

TEST_F(Renewal, ReassessmentRatesStrakesAgainstTheirThickness)
{
  BhaResults r = renewalResults(2);
  LC::StrakeRenewal(1, bsd, bha, r);
  // A reassessment replaces the check ratio with renewal thickness over the thickness in the
  // arrangement, here 8.0 over 12.
  EXPECT_NEAR(r.Bulkheads[1].Strakes[1].TMiniRatio, 8.0 / 12.0, 1e-5);
  EXPECT_NEAR(r.Bulkheads[1].Strakes[1].TLoadRatio, 8.8 / 12.0, 1e-5);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[2].TMiniRatio, RenewalHuge) << "a strake of no thickness";
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[2].TLoadRatio, RenewalHuge);
}

TEST_F(Renewal, FullReassessmentRenewsFromTheAsBuiltScantlings)
{
  BhaRecord asBuilt = renewalArrangement();
  // The as-built record differs from bha in each of these thicknesses, so an expected value shows
  // which of the two it came from.
  asBuilt.Bulkheads[1].Stiffeners[1].Scant.tweb = 14.0f;
  asBuilt.Bulkheads[1].Stiffeners[1].Spans[2].Scant.tweb = 12.0f;
  asBuilt.Bulkheads[1].Stiffeners[1].Spans[2].Scant.tflan = 16.0f;
  BhaResults r = renewalResults(2);
  r.Run.FullReassess = true;
  LC::StiffenerRenewal(1, bsd, bha, r, asBuilt);

  // A flat bar: CNs 0.8, alpha 0.035, beta 2.8, CCw 0.8, web term 20.
  const BhaSpanResult& bar = r.Bulkheads[1].Stiffeners[1].Spans[1];
  // The factor is 1.133, and 0.8 x 1.133 = 0.906 stays below the cap, so the renewal modulus is
  // about 27.19 and its ratio to 40 about 0.68.
  const double f = (2.8 * 1.0 / 30.0 + 1.0) / (1.0 - 0.035);
  const double wRen = 0.8 * f * 30.0;
  EXPECT_NEAR(bar.WRen, wRen, 1e-4);
  EXPECT_NEAR(bar.WRenGross, (2.8 + wRen) / (1.0 - 0.035), 1e-4);
  EXPECT_NEAR(bar.TwRenAsBuilt, 14.0 * 0.8, 1e-5);
  EXPECT_NEAR(bar.TwRenRule, 150.0 / 20.0, 1e-5);
  // The larger of 11.2 from the as-built web and 7.5 from the slenderness rule.
  EXPECT_FLOAT_EQ(bar.TwRen, bar.TwRenAsBuilt);
  EXPECT_NEAR(bar.WRatio, wRen / 40.0, 1e-5) << "against the net modulus of the governing point";
  // The renewal thickness comes from the as-built web of 14, but the divisor is the present web of
  // 12 in bha.
  EXPECT_NEAR(bar.TwRenRatio, 11.2 / 12.0, 1e-5);
  EXPECT_FLOAT_EQ(bar.TfRen, 0.0f);
  EXPECT_FLOAT_EQ(bar.TfRenRatio, 0.0f) << "a flat bar has no flange to renew";

  // A T-bar: alpha 0.06, beta 14, CCf 0.85, terms 56 and 34.
  const BhaSpanResult& tee = r.Bulkheads[1].Stiffeners[1].Spans[2];
  // Here 0.8 x 1.56 = 1.25 exceeds 1, so the cap applies and the renewal modulus equals the
  // required 30.
  const double fT = (14.0 / 30.0 + 1.0) / (1.0 - 0.06);
  EXPECT_NEAR(tee.WRen, std::min(0.8 * fT, 1.0) * 30.0, 1e-4);
  EXPECT_NEAR(tee.TwRenAsBuilt, 12.0 * 0.8, 1e-5);
  EXPECT_NEAR(tee.TwRenRule, 300.0 / 56.0, 1e-4);
  EXPECT_NEAR(tee.TfRenAsBuilt, 16.0 * 0.85, 1e-5);
  EXPECT_NEAR(tee.TfRenRule, 100.0 / 34.0, 1e-4);
  EXPECT_FLOAT_EQ(tee.TfRen, tee.TfRenAsBuilt);
  EXPECT_NEAR(tee.TfRenRatio, 13.6 / 15.0, 1e-5);

  const BhaSpanResult& corrugation = r.Bulkheads[1].Stiffeners[2].Spans[1];
  EXPECT_FLOAT_EQ(corrugation.WRen, 0.0f) << "corrugations are not renewed";
  EXPECT_FLOAT_EQ(corrugation.TwRen, 0.0f);
  // The check ratio survives even in a reassessment, because the corrugation is passed over
  // altogether.
  EXPECT_FLOAT_EQ(corrugation.WRatio, 0.75f);
}

TEST_F(Renewal, AsBuiltThicknessesByRun)
{
  BhaRecord asBuilt = renewalArrangement();
  asBuilt.Bulkheads[1].Stiffeners[1].Scant.tweb = 40.0f;
  // tw0 is the as-built web the run should use: 12 from bha in a normal run whatever the full
  // flag, 40 from the as-built record in a full reassessment, and zero in a reassessment that is
  // not full.
  struct Case
  {
    std::int32_t mode;
    bool full;
    float tw0;
  } cases[] = {{1, false, 12.0f}, {1, true, 12.0f}, {2, false, 0.0f}, {3, false, 0.0f}, {3, true, 40.0f}};
  for (const Case& c : cases) {
    BhaResults r = renewalResults(c.mode);
    r.Run.FullReassess = c.full;
    LC::StiffenerRenewal(1, bsd, bha, r, asBuilt);
    const BhaSpanResult& bar = r.Bulkheads[1].Stiffeners[1].Spans[1];
    // Mode 3 has a web coefficient of its own, so its full run gives 40 x 0.85 = 34.
    const float CCw = c.mode == 3 ? 0.85f : 0.8f;
    EXPECT_NEAR(bar.TwRenAsBuilt, c.tw0 * CCw, 1e-5) << "mode " << c.mode << " full " << c.full;
    // With no as-built web the rule value 150 / 20 = 7.5 remains as the lower bound.
    EXPECT_NEAR(bar.TwRen, std::max(c.tw0 * CCw, 7.5f), 1e-5);
    if (c.mode == 1) {
      EXPECT_FLOAT_EQ(bar.WRatio, 0.75f) << "a normal run keeps the check ratio";
      EXPECT_FLOAT_EQ(bar.TwRenRatio, 0.0f);
    }
  }
}

TEST_F(Renewal, ASpanWithoutRequirementHasNoRenewalModulus)
{
  BhaResults r = renewalResults(2);
  BhaStiffenerResult& s = r.Bulkheads[1].Stiffeners[1];
  s.Spans[2].WReq = 0.0f; // after a span with a factor of its own
  // The stale 99 must be overwritten with zero, not merely left alone.
  s.Spans[2].WRen = s.Spans[2].WRenGross = 99.0f;
  LC::StiffenerRenewal(1, bsd, bha, r, bha);
  EXPECT_GT(s.Spans[1].WRen, 0.0f);
  EXPECT_FLOAT_EQ(s.Spans[2].WRen, 0.0f);
  EXPECT_FLOAT_EQ(s.Spans[2].WRenGross, 0.0f);
  EXPECT_FLOAT_EQ(s.Spans[2].WRatio, 0.0f);

  // A corrosion addition that leaves 1 - alpha c at zero: none either.
  BhaResults z = renewalResults(2);
  // The requirement is still 30 here, so the zero results come from the vanishing divisor alone.
  z.Bulkheads[1].Stiffeners[1].Spans[1].Corr = static_cast<float>(1.0 / 0.035);
  LC::StiffenerRenewal(1, bsd, bha, z, bha);
  EXPECT_FLOAT_EQ(z.Bulkheads[1].Stiffeners[1].Spans[1].WRen, 0.0f);
  EXPECT_FLOAT_EQ(z.Bulkheads[1].Stiffeners[1].Spans[1].WRenGross, 0.0f);
}

TEST_F(Renewal, ZeroActualValuesGiveHugeRatios)
{
  BhaRecord thin = renewalArrangement();
  thin.Bulkheads[1].Stiffeners[1].Scant.tweb = 0.0f;
  BhaResults r = renewalResults(2);
  // Point 3 governs, so its zero modulus is the divisor. The web ratio has a zero divisor too,
  // while the rule still asks for a web of 7.5.
  r.Bulkheads[1].Stiffeners[1].Spans[1].WNet[3] = 0.0f;
  LC::StiffenerRenewal(1, bsd, thin, r, thin);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Stiffeners[1].Spans[1].WRatio, RenewalHuge);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Stiffeners[1].Spans[1].TwRenRatio, RenewalHuge);
}

TEST_F(Renewal, MilitaryShipsGetNoRenewalCoefficients)
{
  setMilitary(true);
  BhaResults r = renewalResults(2);
  // For another ship these settings give renewal values, so the zeros below come from the missing
  // coefficients.
  r.Run.FullReassess = true;
  // ComputeRenewal takes the arrangement first, then the results, the ship and the as-built
  // arrangement, unlike the two routines it stands beside.
  LC::ComputeRenewal(bha, r, bsd, bha);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[1].TRen, 0.0f);
  const BhaSpanResult& bar = r.Bulkheads[1].Stiffeners[1].Spans[1];
  EXPECT_FLOAT_EQ(bar.WRen, 0.0f);
  EXPECT_FLOAT_EQ(bar.TwRenAsBuilt, 0.0f);
  bool told = false;
  for (const WinPrompts::Message& box : myBoxes.messages)
    told = told || box.text == "CNs cannot be calculated for military ships";
  EXPECT_TRUE(told) << "the kernel says why";
}

TEST_F(Renewal, OnlyChosenBulkheadsAndCalculatedStiffeners)
{
  BhaResults r = renewalResults(1);
  r.Bulkheads[1].Stiffeners[2].NotCalc = 1;
  // With no bulkhead chosen the results stay untouched, so the same r can serve the second call.
  r.Run.Chosen = {false, false};
  LC::ComputeRenewal(bha, r, bsd, bha);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Strakes[1].TRen, 0.0f);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Stiffeners[1].Spans[1].TwRen, 0.0f);

  r.Run.Chosen = {false, true};
  // A corrugation of flat-bar type would be renewed if it were calculated.
  bha.Bulkheads[1].Stiffeners[2].Scant.Type = 1;
  LC::ComputeRenewal(bha, r, bsd, bha);
  EXPECT_GT(r.Bulkheads[1].Strakes[1].TRen, 0.0f);
  EXPECT_GT(r.Bulkheads[1].Stiffeners[1].Spans[1].TwRen, 0.0f);
  EXPECT_FLOAT_EQ(r.Bulkheads[1].Stiffeners[2].Spans[1].TwRen, 0.0f);
}

} // namespace RenewalTests
