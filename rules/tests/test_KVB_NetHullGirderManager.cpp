// The net hull girder manager: what its constructor copies and checks, and
// its strength checks on the prepared bulk carrier.

#include "FO_C.h"
#include "FO_HullGirderStrength.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_NetHullGirderManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_Material.h"
#include "TWS_Section.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Tests built on this fixture follow one order: fill the hull girder loads, change the inputs they
// need, construct the manager, run a check, then read the results back from the strakes. The loads
// and results live in the section, so the helpers and the manager under test share the same
// objects.
class NetHullGirderManager : public PreparedBulkCarrier
{
protected:
  // Returns a mutable reference although the method is const, so tests can overwrite single loads
  // after runLoads() and have the manager see them.
  SM_Tech_HullGirderLoadsResults& loads() const { return section()->results()->myHullGirderLoads; }
  void runLoads() { KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads(); }
  void initStressEntries() const
  {
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) { epp->results()->init_HGLoads_yielding(strake); });
  }
  // The largest* helpers read whatever the strakes hold, so a table test clears them before each
  // case; otherwise a larger stress from the case before could be taken for the new result.
  void clearStrakeStresses() const
  {
    forEachStrake([](SM_Tech_Strake* s) {
      s->results()->mysigma_A_Net_HG_yield = 0.0;
      s->results()->mytau_A_Net_HG_yield = 0.0;
    });
  }
  // The largest net bending stress of the strakes, signed.
  double largestStrakeStress() const
  {
    double largest = 0.0;
    forEachStrake([&](SM_Tech_Strake* s) {
      const double sigma = s->results()->mysigma_A_Net_HG_yield;
      // Compares magnitudes but keeps the sign, so of 2 and -3 the result is -3. That lets a test
      // tell whether a hogging or a sagging pair governed.
      if (std::fabs(sigma) > std::fabs(largest))
        largest = sigma;
    });
    return largest;
  }
  double largestStrakeShear() const
  {
    double largest = 0.0;
    // Starts from 0.0 and takes the plain maximum, so a negative shear stress would not show up
    // here; 0.0 means that no strake has a positive one.
    forEachStrake([&](SM_Tech_Strake* s) { largest = std::max(largest, s->results()->mytau_A_Net_HG_yield); });
    return largest;
  }
};

TEST_F(NetHullGirderManager, CopiesLoadsDraughtsAndBuildsNetModels)
{
  TrapScope traps;
  runLoads();
  // Set before the manager is constructed, since M_SW_Third is expected to come from the
  // calculation parameters and not from the loads results.
  section()->getCalcParams().myM_SW_3 = 1234.0;
  KVB_NetHullGirderManager m(&bsd, section());
  EXPECT_EQ(m.M_SW_H_Design, loads().myM_SW_H_Design);
  EXPECT_EQ(m.M_SW_S_Design, loads().myM_SW_S_Design);
  EXPECT_EQ(m.M_WV_H_Design, loads().myM_WV_H_Design);
  EXPECT_EQ(m.M_WV_S_Design, loads().myM_WV_S_Design);
  EXPECT_EQ(m.M_SW_Third, 1234.0);
  EXPECT_EQ(m.Q_WV_Pos_Rule, loads().myQ_WV_Pos_Rule);
  EXPECT_EQ(m.Q_WV_Neg_Rule, loads().myQ_WV_Neg_Rule);
  EXPECT_EQ(m.Q_SW_Design, 4.2e4);
  EXPECT_EQ(m.Q_SW_0, 4.2e4);
  EXPECT_EQ(m.L, 217.0);
  EXPECT_EQ(m.x, 108.5);
  EXPECT_EQ(m.C_B, 0.86);
  EXPECT_EQ(m.B, 32.26);
  EXPECT_EQ(m.T_S, 14.2);
  EXPECT_EQ(m.T_B_HB, 9.6);
  EXPECT_EQ(m.T_B_NB, 7.2);
  // The two first entries take the scantling draught 14.2, then come normal ballast 7.2 and heavy
  // ballast 9.6; the order differs from that of the single draughts above.
  EXPECT_EQ(m.T_LC, (KVB_NetHullGirderManager::PerLoadingCond{14.2, 14.2, 7.2, 9.6}));
  for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
    EXPECT_EQ(m.M_WH_Lco[lco], loads().myM_WH_Lco[lco]);
    EXPECT_EQ(m.M_SW_Fatigue_Lco[lco], loads().myM_SW_Fatigue_Lco[lco]);
    EXPECT_EQ(m.M_WH_Fatigue_Lco[lco], loads().myM_WH_Lco_fp05[lco]);
  }
  // The loop above would also pass if all conditions held one value. Different moments for the two
  // ballast conditions make a swapped index visible.
  EXPECT_NE(m.M_WH_Lco[SM_Tech::lco_NB], m.M_WH_Lco[SM_Tech::lco_HB]);
  EXPECT_EQ(m.M_WV_H_Fatigue, loads().myM_WV_H_fp05);
  EXPECT_EQ(m.M_WV_S_Fatigue, loads().myM_WV_S_fp05);
  ASSERT_NE(m.coarseSection, nullptr);
  ASSERT_NE(m.fineSection, nullptr);
  EXPECT_NE(m.coarseBuilder, nullptr);
  EXPECT_NE(m.fineBuilder, nullptr);
  EXPECT_EQ(m.coarseSection->Get_Corrosion_Type(), KVB_Rules::Section_Net);
  EXPECT_EQ(m.fineSection->Get_Corrosion_Type(), KVB_Rules::Section_Net);
  // The fine model follows the bilge arc more closely.
  EXPECT_GT(m.fineSection->Get_LinkList().size(), m.coarseSection->Get_LinkList().size());
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

TEST_F(NetHullGirderManager, RuleStillWaterShearForceWhenNoneIsGiven)
{
  runLoads();
  // Zeroed after runLoads() and before construction, so that the constructor finds no design force
  // and falls back on the rule value. With L = 217, B = 32.26 and C_B = 0.86 that is 30 * 217 *
  // 32.26 * 1.56 * 0.01, about 3276.2 times FO_C(217).
  loads().myQ_SW_Design = 0.0;
  KVB_NetHullGirderManager m(&bsd, section());
  EXPECT_DOUBLE_EQ(m.Q_SW_0, 30.0 * FO_C(217.0)() * 217.0 * 32.26 * (0.86 + 0.7) * 1e-2);
}

TEST_F(NetHullGirderManager, RefusesNegativeDraughtsAndWarnsOfZeroOnes)
{
  runLoads();
  for (double SM_BSD::*draught : {&SM_BSD::myT_S, &SM_BSD::myT_B_HB, &SM_BSD::myT_B_NB}) {
    // A fresh copy for each round keeps the other two draughts valid, so the exception can only
    // come from the one under test.
    SM_BSD b = bsd;
    b.*draught = -1.0;
    EXPECT_EQ(thrownText([&] { KVB_NetHullGirderManager m(&b, section()); }), "Invalid draught in KVB_NetHullGirderManager");
  }
  SM_BSD b = bsd;
  // Zero is accepted where a negative value is refused: the manager is still built, with one
  // warning for each draught in the order scantling, heavy ballast, normal ballast.
  b.myT_S = b.myT_B_HB = b.myT_B_NB = 0.0;
  KVB_NetHullGirderManager m(&b, section());
  EXPECT_EQ(logged(ML_MSG_WARNING), (std::vector<std::string>{"Scantling draught found == 0.0 in _Init",
                                                              "Heavy Ballast draught found == 0.0 in KVB_NetHullGirderManager",
                                                              "Normal Ballast draught found == 0.0 in KVB_NetHullGirderManager"}));
  EXPECT_EQ(m.T_LC, (KVB_NetHullGirderManager::PerLoadingCond{0.0, 0.0, 0.0, 0.0}));
}

TEST_F(NetHullGirderManager, TensileCheckAppliesTheLargestCandidatePair)
{
  TrapScope traps;
  runLoads();
  initStressEntries();
  const double M_SW_H = loads().myM_SW_H_Design, M_WV_H = loads().myM_WV_H_Design;
  const double M_SW_S = loads().myM_SW_S_Design, M_WV_S = loads().myM_WV_S_Design;
  KVB_NetHullGirderManager m(&bsd, section());
  // Stresses are proportional to the sum of the pair applied: the intact
  // hogging pair gives the scale.
  m.Calc_Tensile_Yielding_Check();
  // The scale turns each expected moment sum into an expected stress, sign included, so the table
  // below needs no section modulus of its own.
  const double perMoment = largestStrakeStress() / (M_SW_H + M_WV_H);
  ASSERT_GT(perMoment, 0.0);
  // A typed flooded still water moment is paired with 0.8 of the wave moment and competes with the
  // intact pairs by magnitude. Typed sagging counts as negative whichever sign it has: 2.0e6 and
  // -2.0e6 both give -2.0e6 + 0.8 * M_WV_S.
  const struct
  {
    std::int32_t feature;
    double typedHogging, typedSagging, sum;
  } cases[] = {
      {0, 0.0, 0.0, M_SW_H + M_WV_H},
      {0, 2.5e6, 0.0, 2.5e6 + 0.8 * M_WV_H},
      {1, 0.0, 2.0e6, -2.0e6 + 0.8 * M_WV_S},
      {1, 0.0, -2.0e6, -2.0e6 + 0.8 * M_WV_S},
      {0, 2.5e6, 2.6e6, -2.6e6 + 0.8 * M_WV_S},
      {2, 2.5e6, 2.6e6, M_SW_H + M_WV_H},       // BC-C: intact pairs only
      {2, 0.0, 0.0, M_SW_H + M_WV_H},
  };
  // The table's expected sums hold only under these two conditions: flooded sagging must outweigh
  // flooded hogging in the fifth case, and intact hogging must outweigh intact sagging wherever
  // the intact pair is expected.
  ASSERT_GT(std::fabs(-2.6e6 + 0.8 * M_WV_S), 2.5e6 + 0.8 * M_WV_H);
  ASSERT_GT(M_SW_H + M_WV_H, std::fabs(M_SW_S + M_WV_S));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.feature << " " << c.typedHogging << " " << c.typedSagging);
    // The manager is built once, outside the loop. The cases rely on the check reading the service
    // feature and the typed moments anew at each call.
    bsd.myAdditionalServiceFeature = c.feature;
    section()->getCalcParams().myM_SW_H_F = c.typedHogging;
    section()->getCalcParams().myM_SW_S_F = c.typedSagging;
    clearStrakeStresses();
    m.Calc_Tensile_Yielding_Check();
    EXPECT_NEAR(largestStrakeStress(), perMoment * c.sum, 1e-9 * std::fabs(perMoment * c.sum));
  }
  // A flooded sagging sum equal to the intact hogging one does not replace it.
  const double hogging = M_SW_H + M_WV_H;
  // Without a wave part the flooded sagging sum is just the typed moment with a minus sign, so it
  // can be made exactly as large as the hogging sum. This relies on the check reading the loads
  // results when called, not the copy taken at construction.
  loads().myM_WV_S_Design = 0.0;
  bsd.myAdditionalServiceFeature = 0;
  section()->getCalcParams().myM_SW_H_F = 0.0;
  // The second value is the next double above the first. The tie must keep the positive hogging
  // stress, and the smallest possible excess must already turn it negative, which pins the
  // comparison as strictly greater.
  for (double typedSagging : {hogging, std::nextafter(hogging, 1e300)}) {
    section()->getCalcParams().myM_SW_S_F = typedSagging;
    clearStrakeStresses();
    m.Calc_Tensile_Yielding_Check();
    EXPECT_NEAR(largestStrakeStress(), typedSagging == hogging ? perMoment * hogging : -perMoment * hogging, 1e-6 * perMoment * hogging);
  }
}

TEST_F(NetHullGirderManager, ShearCheckTakesTheLargerOfIntactAndFloodedForce)
{
  TrapScope traps;
  runLoads();
  initStressEntries();
  const double Q_pos = loads().myQ_WV_Pos_Rule, Q_neg = loads().myQ_WV_Neg_Rule;
  KVB_NetHullGirderManager m(&bsd, section());
  section()->getCalcParams().myOption = 1.0; // a flooded force that never governs
  m.Calc_Shear_Yielding_Check();
  const double perForce = largestStrakeShear() / (4.2e4 + Q_pos);
  ASSERT_GT(perForce, 0.0);
  // A zero force is warned of by its own name: the flooded one only where
  // it is asked for (BC-A and BC-B), never in the intact force's words.
  const std::string intactZero = "Vertical Still Water Shear Force found == 0.";
  const std::string floodedZero = "Flooded Vertical Still Water Shear Force found == 0.";
  // The sign of the still water force picks the wave force added to it: Q_pos for a positive or
  // zero force, Q_neg for a negative one. The flooded force takes 0.8 of the wave part, and with
  // feature 2 it neither governs nor warns.
  const struct
  {
    std::int32_t feature;
    double Q_SW, Q_SW_F, Q;
    std::vector<std::string> warnings;
  } cases[] = {
      {0, 4.2e4, 1e5, 1e5 + 0.8 * Q_pos, {}},
      {1, 4.2e4, -1e5, -1e5 + 0.8 * Q_neg, {}},
      {2, 4.2e4, 1e5, 4.2e4 + Q_pos, {}},
      {0, -4.2e4, 1.0, -4.2e4 + Q_neg, {}},
      {0, 0.0, 1.0, Q_pos, {intactZero}},
      {0, 0.0, 0.0, Q_pos, {intactZero, floodedZero}},
      {0, 4.2e4, 0.0, 4.2e4 + Q_pos, {floodedZero}},
      {2, 4.2e4, 0.0, 4.2e4 + Q_pos, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.feature << " " << c.Q_SW << " " << c.Q_SW_F);
    // The warnings are compared as a whole list, so those of earlier cases must be gone first.
    ML_Tracklog::GetInstance()->ClearHistory();
    bsd.myAdditionalServiceFeature = c.feature;
    loads().myQ_SW_Design = c.Q_SW;
    section()->getCalcParams().myOption = c.Q_SW_F;
    clearStrakeStresses();
    m.Calc_Shear_Yielding_Check();
    EXPECT_NEAR(largestStrakeShear(), perForce * std::fabs(c.Q), 1e-9 * perForce * std::fabs(c.Q));
    EXPECT_EQ(logged(ML_MSG_WARNING), c.warnings);
  }
}

TEST_F(NetHullGirderManager, NoShearStressLeavesThePermissibleForcesAlone)
{
  TrapScope traps;
  runLoads();
  initStressEntries();
  // With both parts zero the total force is zero. The rule value that the constructor puts into
  // Q_SW_0 for a missing design force must not enter this check, or the shear stress below would
  // not be 0.0.
  loads().myQ_SW_Design = 0.0;
  loads().myQ_WV_Pos_Rule = 0.0;
  // An arbitrary marker: finding 7.0 again after the check shows that the permissible forces were
  // not written.
  loads().myQ_Tot_Perm = 7.0;
  KVB_NetHullGirderManager m(&bsd, section());
  m.Calc_Shear_Yielding_Check();
  EXPECT_EQ(largestStrakeShear(), 0.0);
  EXPECT_EQ(loads().myQ_Tot_Perm, 7.0);
  // The permissible stress is stored even when no shear acts. It is 120 divided by the material
  // factor, so a k of 0.72 would give about 166.7.
  forEachStrake([](SM_Tech_Strake* s) { EXPECT_DOUBLE_EQ(s->results()->mytau_R_Net_HG_yield, 120.0 / s->material()->get_k()); });
}

TEST_F(NetHullGirderManager, FailuresOfTheYieldingChecks)
{
  runLoads();
  initStressEntries();
  KVB_NetHullGirderManager m(&bsd, section());
  // The values just outside the range 0 to 2 that the other tests use.
  for (std::int32_t feature : {-1, 3}) {
    bsd.myAdditionalServiceFeature = feature;
    EXPECT_EQ(thrownText([&] { m.Calc_Tensile_Yielding_Check(); }), "Additional Service Feature not initialized");
    EXPECT_EQ(thrownText([&] { m.Calc_Shear_Yielding_Check(); }), "Additional Service Feature not initialized");
  }
  bsd.myAdditionalServiceFeature = 0;
  // A nonzero flooded force keeps the zero-force warning out of the list compared below.
  section()->getCalcParams().myOption = 1.0;
  ML_Tracklog::GetInstance()->ClearHistory();
  loads().myQ_Tot_Perm = 7.0;
  // Only the last link of each model loses its strake, so the loop has already given earlier
  // strakes their shear stress when it fails; the check for a positive largest shear below depends
  // on that.
  m.coarseSection->Get_LinkList().back().SetPtrStrake(nullptr);
  m.fineSection->Get_LinkList().back().SetPtrStrake(nullptr);
  m.Calc_Shear_Yielding_Check();
  // The loop's failure is a warning and skips the permissible forces.
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Pointer to Epp not initialized in Calc_Shear_Yielding_Check"});
  EXPECT_EQ(loads().myQ_Tot_Perm, 7.0);
  EXPECT_GT(largestStrakeShear(), 0.0);
  // The same broken links make the tensile check throw, where the shear check only warns.
  EXPECT_EQ(thrownText([&] { m.Calc_Tensile_Yielding_Check(); }), "Pointer to Epp Or Strake not initialized in Calc_Tensile_Yielding_Check");
}

TEST_F(NetHullGirderManager, MinimumModulusAppliesOverTheMidshipRegionWhateverTheBlockCoefficient)
{
  runLoads();
  SM_Tech_HullGirderLoadsResults& l = loads();
  // Hogging and sagging both sum to a magnitude of 2e5, so one numerator serves the expected
  // modulus whichever of them governs.
  l.myM_SW_H_Design = l.myM_WV_H_Design = 1e5;
  l.myM_SW_S_Design = l.myM_WV_S_Design = -1e5;
  // Makes C_B + 0.7 equal to 1.5, the factor written out in the expected minimum modulus.
  bsd.myCB = 0.8;
  const double L = bsd.myL;
  for (double r : {0.3, 0.4, 0.7, 0.29, 0.71}) {
    SCOPED_TRACE(r);
    section()->getProperties().myLongLocation = r * L;
    // Built anew for each position, because the manager takes its x at construction.
    KVB_NetHullGirderManager m(&bsd, section());
    m.Calc_GeomCheck();
    const SM_Tech_SectionModuliResults& z = section()->results()->myModuli;
    const double k_D = section()->getProperties().myMatDeck->get_k();
    EXPECT_NEAR(z.myZ_R_MIN_AD, 0.9 * FO_C(L)() * L * L * 32.26 * 1.5 * 1e-6 * k_D, 1e-9);
    // Both ends of the region count as inside: 0.3 and 0.7 get the minimum modulus, while 0.29 and
    // 0.71 get the one from the moment and the permissible stress.
    const bool applies = r >= 0.3 && r <= 0.7;
    EXPECT_NEAR(z.myZ_R_AD, applies ? z.myZ_R_MIN_AD : 2e5 / (FO_sigma_1_ALL_Net(r * L, L)(k_D) * 1000.0), 1e-9);
    EXPECT_NEAR(z.myI_R_y, FO_I_YR_Net(FO_C(L)(), L, 32.26, 0.8)(), 1e-9);
  }
}

TEST_F(NetHullGirderManager, GeometricCheckReportsTheMaterialBeforeTheShipInputs)
{
  runLoads();
  // The block coefficient is spoilt only in the rule inputs passed as the third argument; the ship
  // data keep theirs. The C_B message below therefore shows that the check uses the passed inputs.
  KVB_RuleInputs noBlockCoefficient(&bsd, section(), {});
  noBlockCoefficient.C_B = 0.0;
  KVB_NetHullGirderManager m(&bsd, section(), &noBlockCoefficient);
  SM_Tech_SectionModuliResults& z = section()->results()->myModuli;
  // Markers that must survive both failures, which shows that the check throws before it stores
  // either value.
  z.myZ_R_AB = 123.0;
  z.myI_R_y = 456.0;
  SM_Tech_Material* const bottom = section()->getProperties().myMatBottom;
  SM_Tech_Material beyondTheRule; // a yield stress whose factor comes out negative
  beyondTheRule.myR_eH = 2000.0;
  section()->getProperties().myMatBottom = &beyondTheRule;
  EXPECT_EQ(thrownText([&] { m.Calc_GeomCheck(); }), "k is found <= 0.0 in sigma_1_ALL calculation");
  // With the material put back, the second fault comes to light. It also keeps the section from
  // pointing at a local object after the test ends.
  section()->getProperties().myMatBottom = bottom;
  EXPECT_EQ(thrownText([&] { m.Calc_GeomCheck(); }), "C_B is found <= 0.0 in Z_R_MIN_Net calculation");
  EXPECT_EQ(z.myZ_R_AB, 123.0);
  EXPECT_EQ(z.myI_R_y, 456.0);
}

TEST_F(NetHullGirderManager, RefusesMissingShipDataOrSection)
{
  // Either null argument gives the same text, so the message alone does not tell which of the two
  // was missing.
  EXPECT_EQ(thrownText([&] { KVB_NetHullGirderManager m(nullptr, section()); }), "Pointer to tech section not initialized in KVB_Manager");
  EXPECT_EQ(thrownText([&] { KVB_NetHullGirderManager m(&bsd, nullptr); }), "Pointer to tech section not initialized in KVB_Manager");
}
} // namespace
