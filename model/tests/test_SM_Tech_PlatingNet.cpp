// What plate panels and stiffeners take from the rule calculation's result
// records: net plate thicknesses, buckling effective widths and the net
// profiles of their moduli.

#include "PlatingSketch.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"

#include <cmath>

namespace
{
// Fixture for net scantlings: the tests build plating with the sketch helpers, hang result records
// on it by hand, and then ask the elements for net figures. No rule calculation runs, so every
// corrosion addition and reduction factor an element sees is one that the test has set.
class PlatingNetTest : public PlatingSketch
{
protected:
  // A buckling record whose 48 slots all hold the reduction factor kappa.
  static SM_Tech_EppResults* bucklingRecord(SM_Tech_Epp* epp, double kappa)
  {
    // The record is filled before it is attached, and the pointer is handed back so that a test
    // can still change single slots. Elements read through that pointer at each query, so a later
    // change shows at once. A second call for the same plate panel puts a new record in place of
    // the old one.
    SM_Tech_EppResults* record = SM::createObj(SM_Tech_EppResults());
    for (int lca = 0; lca < 12; ++lca)
      for (int lco = 0; lco < 4; ++lco)
        record->EppBucklingResults(SM_Tech::extLoadCase_e(lca), SM_Tech::extLoadingCond_e(lco)).mykappa_x = kappa;
    epp->setResults(record);
    return record;
  }

  // Gives the strake a corrosion addition in millimetres. Net thickness is gross less this value:
  // a 12.5 mm strake with tC 2.5 counts as 10 mm.
  static void corrode(SM_Tech_Strake* strake, double tC)
  {
    SM_Tech_StrakeResults* record = SM::createObj(SM_Tech_StrakeResults());
    record->myt_C = tC;
    strake->setResults(record);
  }
};

// The width is one side of the plate panel times the smallest kappa over all 48 slots. The panel
// runs from 1.0 to 1.8 and is 2.4 long, so its sides are 0.8 and 2.4 m.
TEST_F(PlatingNetTest, EffectiveWidthsScaleTheSidesByTheSmallestKappa)
{
  SM_Tech_Panel* bottom = panelThrough({node(0, 0), node(4, 0)});
  SM_Tech_Epp* epp = epps(bottom, {1.0, 1.8}, 2.4)[0];
  SM_Tech_EppResults* record = SM::createObj(SM_Tech_EppResults());
  epp->setResults(record);
  EXPECT_EQ(epp->effectiveWidthBuck_Long(), 0.0); // fresh buckling records hold kappa 0
  // With all slots at 1e38 no usable minimum remains, and both widths fail instead of returning a
  // huge number.
  record = bucklingRecord(epp, 1e38);
  EXPECT_TEXT(epp->effectiveWidthBuck_Long(), "Improper use of effectiveWidthBuck_Long function");
  EXPECT_TEXT(epp->effectiveWidthBuck_Transv(), "Improper use of effectiveWidthBuck_Transv function");
  // One slot in the middle of the table drops to 0.75 while the other 47 stay at 1e38. The
  // expected 0.6 m and 1.8 m therefore come out only if the search visits every load case and
  // every loading condition.
  record->EppBucklingResults(SM_Tech::extLoadCase_e(5), SM_Tech::extLoadingCond_e(2)).mykappa_x = 0.75;
  EXPECT_NEAR(epp->effectiveWidthBuck_Long(), 0.75 * 0.8, 1e-12);
  EXPECT_NEAR(epp->effectiveWidthBuck_Transv(), 0.75 * 2.4, 1e-12);
  epp->clearResults();
  EXPECT_TEXT(epp->results(), "No results found in SM_Tech_Epp::results");
}

// Each strake's share of the side counts with the factor (thinnest net / own net) to the power
// 1.5. Here that is 0.5 x 1 + 0.3 x (10 / 12.5)^1.5 = 0.7147 m in place of the real 0.8 m.
TEST_F(PlatingNetTest, WeightedLengthCountsThickerPlatingLess)
{
  SM_Tech_Panel* bottom = panelThrough({node(0, 0), node(4, 0)});
  SM_Tech_Strake* thin = strake(bottom, {0, 0}, {2.5, 0}, 10.0);
  SM_Tech_Strake* thick = strake(bottom, {2.5, 0}, {4, 0}, 12.5);
  SM_Tech_Epp* epp = epps(bottom, {2.0, 2.8}, 2.4)[0]; // 0.5 m on the thin strake, 0.3 m on the thick
  // A strake needs a result record even for a zero addition, as the net thickness is read from it.
  corrode(thin, 0.0);
  corrode(thick, 0.0);
  EXPECT_EQ(epp->tNetMinOnStrakes(), 10.0);
  EXPECT_NEAR(epp->yzLenWeighted(), 0.5 + 0.3 * std::pow(0.8, 1.5), 1e-12);
  EXPECT_NEAR(epp->yzLenWeighted(), 0.7147, 1e-4);

  thick->results()->myt_C = 2.5; // both net 10 mm now
  EXPECT_NEAR(epp->yzLenWeighted(), 0.8, 1e-12);
  // 12.5 - 12.5 leaves exactly 0 mm, which is already refused: the thinnest net thickness must be
  // above zero for the ratio to mean anything.
  thick->results()->myt_C = 12.5;
  EXPECT_TEXT(epp->yzLenWeighted(), "Invalid net thickness found in yzLenWeighted");
  // 12.5 - 14 = -1.5 mm. The minimum hands the negative value on unclamped, and it is the weighted
  // length that rejects it. Transverse spans differ here: they report 0 for plating that is used
  // up.
  thick->results()->myt_C = 14.0;
  EXPECT_EQ(epp->tNetMinOnStrakes(), -1.5);
  EXPECT_TEXT(epp->yzLenWeighted(), "Invalid net thickness found in yzLenWeighted");
}

// The deck of the longitudinal tests: strakes 10 mm over [0, 2] and 16 mm
// over [2, 4], longitudinals at 1, 2 and 3, frames 3 m apart; corrosion
// additions of 2 and 3 mm.
class LongNetTest : public PlatingNetTest
{
protected:
  // The plate panels end where the longitudinals stand, so plates[i] covers [i, i + 1] and
  // longis[1], at 2 m, has plates[1] before it and plates[2] after it. The strakes meet at 2 m as
  // well, which gives that stiffener half its attached plate from each of them.
  void SetUp() override
  {
    PlatingNetTest::SetUp();
    deck = panelThrough({node(0, 0), node(4, 0)});
    deck->myDefaultTransvSpacing = 3.0;
    thin = strake(deck, {0, 0}, {2, 0}, 10.0);
    thick = strake(deck, {2, 0}, {4, 0}, 16.0);
    longis = longitudinals(deck, {1.0, 2.0, 3.0})->getLongStiffList();
    plates = epps(deck, {0.0, 1.0, 2.0, 3.0, 4.0}, 3.0);
    corrode(thin, 2.0);
    corrode(thick, 3.0);
    // The stiffeners get their own addition of 1 mm, different from both strakes, so that a mix-up
    // of plate and profile deductions changes the result.
    for (SM_Tech_LongStiffener* s : longis) {
      SM_Tech_LongStiffResults* record = SM::createObj(SM_Tech_LongStiffResults());
      record->myt_C = 1.0;
      s->setResults(record);
    }
  }

  SM_Tech_Panel* deck = nullptr;
  SM_Tech_Strake* thin = nullptr;
  SM_Tech_Strake* thick = nullptr;
  std::vector<SM_Tech_LongStiffener*> longis;
  std::vector<SM_Tech_Epp*> plates;
};

// The attached plate's thickness is the mean of the strakes under it, weighted by breadth. At the
// joint, net values 10 - 2 = 8 and 16 - 3 = 13 give 10.5, gross values 10 and 16 give 13, and the
// additions 2 and 3 give 2.5.
TEST_F(LongNetTest, NetAttachedPlateDeductsTheStrakesCorrosion)
{
  SM_Tech_LongStiffener* atJoint = longis[1];
  EXPECT_NEAR(atJoint->plateThicknessYield(false, 1000.0), (8.0 + 13.0) / 2, 1e-12);
  EXPECT_NEAR(atJoint->plateThicknessYield(true, -1e38), 13.0, 1e-12);
  EXPECT_NEAR(atJoint->plateTCYield(), 2.5, 1e-12);
  EXPECT_NEAR(atJoint->plateTCFat(), 2.5, 1e-12);
  // These two stand on one strake each: 10 - 2 / 2 = 9 and 16 - 3 / 2 = 14.5.
  EXPECT_NEAR(longis[0]->plateThicknessHG(), 9.0, 1e-12);  // half the addition
  EXPECT_NEAR(longis[2]->plateThicknessHG(), 14.5, 1e-12);
  // Fatigue takes the plate halfway between net 10.5 and gross 13, which is 11.75, the same as
  // gross less half the mean addition of 2.5.
  EXPECT_NEAR(atJoint->plateThicknessFat(), (10.5 + 13.0) / 2, 1e-12);
}

// The buckling breadth is the smallest of the effective breadth and the effective widths of the
// plate panels on both sides. Kappas 0.8 and 0.6 on 1 m panels give 800 and 600 mm, both above
// 592.72, so the effective breadth decides.
TEST_F(LongNetTest, BucklingPlateIsTheEffectiveBreadthUpToTheEffectiveWidth)
{
  SM_Tech_LongStiffener* atJoint = longis[1]; // spacing 1 m, plate panels 3 m long
  bucklingRecord(plates[1], 0.8);
  bucklingRecord(plates[2], 0.6);
  EXPECT_NEAR(atJoint->plateBreadthBuck(), 592.72, 1e-9); // the effective breadth of 1.8 spacings
  // The second panel's width falls to 500 mm, below 592.72. The result follows this smaller width,
  // not the mean of 800 and 500.
  bucklingRecord(plates[2], 0.5);
  EXPECT_NEAR(atJoint->plateBreadthBuck(), 500.0, 1e-9); // the smaller effective width
  EXPECT_NEAR(atJoint->plateThicknessBuck(false), 10.5, 1e-12);
  EXPECT_NEAR(atJoint->plateTCBuck(), 2.5, 1e-12);
}

TEST_F(LongNetTest, NetModuliUseTheStiffenersOwnDeduction)
{
  SM_Tech_LongStiffener* atJoint = longis[1];
  bucklingRecord(plates[1], 0.8);
  bucklingRecord(plates[2], 0.6);
  // The profile loses the stiffener's own 1.0 mm, while 2.5 is the mean addition of the two
  // strakes under it.
  const SM_Tech_Scantling netLocal = SM_Tech_Scantling::scantling_Net_Local(flatBar(), 1.0, 2.5);

  // The attached plate is 600 mm wide, 0.2 x the 3 m span, and 10.5 mm thick net. The pair holds
  // the flange modulus first and the plate modulus second, and the yield modulus is the smaller of
  // the two.
  const auto yield = netLocal.getModuliFlangePlate(600.0, 10.5);
  EXPECT_NEAR(atJoint->modulusYield(false), std::min(yield.first, yield.second), 1e-6);
  EXPECT_NEAR(atJoint->shearAreaYield(false), netLocal.getShearArea(), 1e-9);
  EXPECT_LT(atJoint->modulusYield(false), atJoint->modulusYield(true));

  // For buckling both moduli are asked for separately, over the breadth of 592.72 mm that kappas
  // 0.8 and 0.6 leave.
  const auto buckling = netLocal.getModuliFlangePlate(592.72, 10.5);
  EXPECT_NEAR(atJoint->flangeModulusBuck(), buckling.first, 1e-6);
  EXPECT_NEAR(atJoint->plateModulusBuck(), buckling.second, 1e-6);
  EXPECT_NEAR(atJoint->inertiaWithPlateBuck(), netLocal.getInertiaMax(592.72, 10.5), 1e-3);

  // Fatigue: half of each deduction, plate of 218.34 mm (span 3, spacing 1).
  const double b = atJoint->plateBreadthFat();
  const auto fatigue = SM_Tech_Scantling::scantling_Net_HG(flatBar(), 1.0, 2.5).getModuliFlangePlate(b, 11.75);
  EXPECT_NEAR(atJoint->modulusFat(), std::min(fatigue.first, fatigue.second), 1e-6);

  // The net modulus needs the stiffener's own record even though the strakes still have theirs.
  atJoint->clearResults();
  EXPECT_TEXT(atJoint->modulusYield(false), "No results found in SM_Tech_LongStiffener::results");
}

// The side is cut at 0, 2, 4 and 6 m and the strakes meet at 3 m, so spans[0] touches only the
// lower strake while spans[1], from 2 to 4 m, touches both. A span takes the thinnest net strake,
// min(14 - 2, 12 - 3) = 9, where a longitudinal would take a weighted mean.
TEST_F(PlatingNetTest, SpanTakesTheThinnestNetStrakeAndItsOwnNetProfile)
{
  SM_Tech_Panel* side = panelThrough({node(10, 0), node(10, 3), node(10, 6)});
  SM_Tech_Strake* lower = strake(side, {10, 0}, {10, 3}, 14.0);
  SM_Tech_Strake* upper = strake(side, {10, 3}, {10, 6}, 12.0);
  std::vector<SM_Tech_Epp*> plates = epps(side, {0.0, 2.0, 4.0, 6.0}, 0.8);
  SM_Tech_TransvStiffener* f = frame(side, 0.0, 6.0, 0.8);
  corrode(lower, 2.0);
  corrode(upper, 3.0);
  const auto& spans = f->spanList();
  EXPECT_EQ(spans[0]->plateThicknessYield(false), 12.0);
  EXPECT_EQ(spans[1]->plateThicknessYield(false), 9.0);
  // The addition is that of the strake that governs the thickness, not a mean of 2 and 3.
  EXPECT_EQ(spans[1]->plateTCYield(), 3.0);
  EXPECT_EQ(spans[1]->plateTCBuck(), 3.0);
  upper->results()->myt_C = 13.0; // more than the plating: counts as none left
  EXPECT_EQ(spans[1]->plateThicknessYield(false), 0.0);
  upper->results()->myt_C = 3.0;

  // The plate thicknesses above needed only the strakes' records, but the net profile needs the
  // addition from the span's own record.
  EXPECT_TEXT(spans[1]->modulusYield(false), "No results found in SM_Tech_TransvSpanResults::results");
  SM_Tech_TransvSpanResults* record = SM::createObj(SM_Tech_TransvSpanResults());
  record->myt_C = 1.5;
  spans[1]->setResults(record);
  const SM_Tech_Scantling net = SM_Tech_Scantling::scantling_Net_Local(flatBar(), 1.5, 3.0);
  // 0.2 x the 2 m span gives a plate 400 mm wide.
  const auto yield = net.getModuliFlangePlate(400.0, 9.0);
  EXPECT_NEAR(spans[1]->modulusYield(false), std::min(yield.first, yield.second), 1e-6);
  EXPECT_NEAR(spans[1]->inertiaWithPlateYield(false), net.getInertiaMax(400.0, 9.0), 1e-3);
  EXPECT_NEAR(spans[1]->shearAreaYield(false), net.getShearArea(), 1e-9);

  // Buckling: 800 mm frame spacing, 2 m span: effective breadth 414.47 mm.
  bucklingRecord(plates[1], 0.6); // width 0.6 x 0.8 m
  EXPECT_NEAR(spans[1]->plateBreadthBuck(), 414.47, 1e-9);
  // 0.5 x 800 = 400 mm now lies below 414.47 and takes over; with kappa 0.6 the width was 480 and
  // the effective breadth decided.
  bucklingRecord(plates[1], 0.5);
  EXPECT_NEAR(spans[1]->plateBreadthBuck(), 400.0, 1e-9);
  const auto buckling = net.getModuliFlangePlate(400.0, 9.0);
  EXPECT_NEAR(spans[1]->flangeModulusBuck(), buckling.first, 1e-6);
  EXPECT_NEAR(spans[1]->plateModulusBuck(), buckling.second, 1e-6);
  EXPECT_NEAR(spans[1]->inertiaWithPlateBuck(false), net.getInertiaMax(400.0, 9.0), 1e-3);
  // The gross variant keeps the breadth of 400 mm but takes the undeducted profile and the
  // thinnest gross strake, 12 mm.
  EXPECT_NEAR(spans[1]->inertiaWithPlateBuck(true), flatBar().getInertiaMax(400.0, 12.0), 1e-3);

  f->clearResults(); // the spans' records go too
  EXPECT_TEXT(spans[1]->results(), "No results found in SM_Tech_TransvSpanResults::results");
}
} // namespace
