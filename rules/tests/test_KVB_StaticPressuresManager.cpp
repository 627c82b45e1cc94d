// Static pressures: the load-type table of intact and flooding pressures,
// the constructor's checks and warnings, and the whole step on the prepared
// bulk carrier, followed by the dynamic step that relies on its sources.

#include "FO_p_BS.h"
#include "FO_p_CS.h"
#include "FO_p_SF.h"
#include "KVB_AccelerationsManager.h"
#include "KVB_DynamicPressuresManager.h"
#include "KVB_StaticPressuresManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_BSD.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_SectionProperties.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {
// A compartment whose double-side answer the test chooses.
class TestCompartment : public SM_Tech_Compartment
{
public:
  // Answers from the field below, so a table row can turn load type 0 from a space without intact
  // pressure into one that holds ballast, with no geometry behind it.
  bool isDoubleSide() override { return doubleSide; }
  bool doubleSide = false;
};

// Lifts the choice of pressure for one compartment into public view and inherits the constructor,
// so the table test can pass hand-made compartments and formula objects straight to it, without
// running a whole section.
class OpenStaticManager : public KVB_StaticPressuresManager
{
public:
  using KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments;
  using KVB_StaticPressuresManager::KVB_StaticPressuresManager;
};

} // namespace

class StaticPressures : public PreparedBulkCarrier
{
protected:
  // Sets up the plate pressure entries before the manager is built. The manager is a temporary, so
  // what a test examines afterwards is what the step left in the section's elements.
  void runStatic()
  {
    initPlatePressureEntries();
    KVB_StaticPressuresManager(&bsd, section()).Calc_Static_Pressures_Left_Right();
  }

  // Every slot of a record: each side names its compartment, and the static
  // value of a loading condition is the same for all load cases.
  template <class Get> void expectSources(Get get, SM_Tech_Compartment* left, SM_Tech_Compartment* right, const std::string& what)
  {
    // The ASSERT macros return from this void helper alone: a mismatch ends the check of this
    // element, and the calling test goes on with the next.
    for (int c = 0; c < SM_Tech::nbLoadingConds; ++c) {
      // Copied by value from load case 0, as the reference for the other load cases of this
      // loading condition.
      const SM_Tech_LoadResults_P first = get(SM_Tech::extLoadCase_e(0), SM_Tech::extLoadingCond_e(c));
      for (int k = 0; k < SM_Tech::nbLoadCases; ++k) {
        const SM_Tech_LoadResults_P& r = get(SM_Tech::extLoadCase_e(k), SM_Tech::extLoadingCond_e(c));
        ASSERT_EQ(r.myLeft.myOrigin.mypSrcPrinc, left) << what;
        ASSERT_EQ(r.myRight.myOrigin.mypSrcPrinc, right) << what;
        ASSERT_EQ(r.myLeft.myPs, first.myLeft.myPs) << what;
        ASSERT_EQ(r.myRight.myPs, first.myRight.myPs) << what;
        // A NaN already fails the comparisons above, since it is unequal to itself. This line is
        // there for infinities, which compare equal to each other.
        ASSERT_TRUE(std::isfinite(r.myLeft.myPs) && std::isfinite(r.myRight.myPs)) << what;
        // A side without a compartment must hold exactly zero, not just a value that is constant
        // over the load cases.
        if (!left) {
          ASSERT_EQ(r.myLeft.myPs, 0.0) << what;
        }
        if (!right) {
          ASSERT_EQ(r.myRight.myPs, 0.0) << what;
        }
      }
    }
  }
};

TEST_F(StaticPressures, LoadTypeTable)
{
  OpenStaticManager m(&bsd, section());
  // The calculation point lies at 2.0 and the ballast formula is given a level of 10.0, which
  // makes the head of 8.0 used in the expected values below.
  const double z = 2.0;
  const FO_p_BS p_BS(z, 10.0, 0.0, 0.0);
  const FO_p_CS_FullHold full(0.0, z, 1.0);
  const FO_p_CS_PartialHold partial(0.0, 0.0, z, 1.0);
  const FO_p_SF p_SF(bsd.myD_freeboard, z, bsd.myL);
  const double ballast = rhoG * 8.0;
  // The same head of 8.0 with the compartment's own density of 1.2. The rows for load type 1 show
  // the rule: density 0.0 falls back to the ballast figure, 1.2 gives this one.
  const double heavyLiquid = 1.2 * SM_Tech::my_g * 8.0;
  // Taken from the same formula object that is passed to the manager, so the table tests when
  // flooding pressure applies, not the formula itself.
  const double flood = p_SF();

  struct Case
  {
    int loadType;
    int mainDest;
    bool doubleSide;
    double density;
    // Indexed by loading condition: 0 is homogeneous cargo, 1 alternate cargo, 2 normal ballast
    // and 3 heavy ballast. The flooding array uses the same order.
    double intact[4];
    double flooding[4];
  };
  // Load type 0 gets flooding pressure in all four conditions; types 1 to 3 get none. The main
  // destination matters for type 2: with 0 the liquid acts in conditions 0 and 1 and is absent in
  // 2 and 3, with 2 it acts in all four.
  const Case cases[] = {
      {0, 0, false, 0.0, {0, 0, 0, 0}, {flood, flood, flood, flood}},
      {0, 0, true, 0.0, {0, 0, ballast, ballast}, {flood, flood, flood, flood}},
      {1, 1, false, 0.0, {0, 0, ballast, ballast}, {0, 0, 0, 0}},
      {1, 1, false, 1.2, {0, 0, heavyLiquid, heavyLiquid}, {0, 0, 0, 0}},
      {2, 0, false, 1.2, {heavyLiquid, heavyLiquid, 0, 0}, {0, 0, 0, 0}},
      {2, 2, false, 1.2, {heavyLiquid, heavyLiquid, heavyLiquid, heavyLiquid}, {0, 0, 0, 0}},
      {3, 2, false, 1.2, {heavyLiquid, heavyLiquid, heavyLiquid, heavyLiquid}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TestCompartment comp;
    comp.myLoadType = c.loadType;
    comp.myMainDest = c.mainDest;
    comp.doubleSide = c.doubleSide;
    comp.myLiquidDensity = c.density;
    for (int lco = 0; lco < 4; ++lco) {
      // The boolean argument picks the intact or the flooding pressure. Both calls use the same
      // compartment and formula objects, so a difference between them comes from that flag.
      EXPECT_NEAR(m._StaticPressure_Switch_On_Compartments(&comp, lco, false, p_BS, full, partial, p_SF), c.intact[lco], 1e-9)
          << "load type " << c.loadType << ", lco " << lco;
      EXPECT_NEAR(m._StaticPressure_Switch_On_Compartments(&comp, lco, true, p_BS, full, partial, p_SF), c.flooding[lco], 1e-9)
          << "load type " << c.loadType << ", lco " << lco;
    }
  }

  // Bulk holds: full homogeneous cargo; none in alternate unless loaded so;
  // the bulk-and-ballast hold takes ballast in heavy ballast only and is not
  // flooded then.
  for (int loadType : {4, 5}) {
    TestCompartment hold;
    hold.myLoadType = loadType;
    // Unlike the table's compartments, a hold needs a results object before the call, because its
    // filling percentage and breadths are kept there and not in the compartment.
    hold.setResults(SM::createObj(SM_Tech_CompartmentResults()));
    // Partly filled: the surface of the hold's own mass and breadths.
    hold.results()->percentFilled_H = 99.9;
    hold.results()->B_H = 20.0;
    hold.results()->b_IB = 10.0;
    hold.myLength = 20.0;
    hold.myLoadInHold_H = 4000.0;
    hold.myBulkDensity_H = 1.0;
    hold.myFrictionAngle_H = 30.0;
    const double cargo = partial(30.0, 1.0, 20.0, section()->getProperties().myHopper_h_BL, 4000.0, 10.0, 20.0);
    // Without this, a formula that returned zero would let the next comparison pass as zero
    // against zero.
    ASSERT_GT(cargo, 0.0);
    EXPECT_NEAR(m._StaticPressure_Switch_On_Compartments(&hold, 0, false, p_BS, full, partial, p_SF), cargo, 1e-9);
    EXPECT_EQ(m._StaticPressure_Switch_On_Compartments(&hold, 1, false, p_BS, full, partial, p_SF), 0.0);
    EXPECT_EQ(m._StaticPressure_Switch_On_Compartments(&hold, 2, false, p_BS, full, partial, p_SF), 0.0);
    // Condition 3 is where the two types part. Type 5 has the ballast pressure intact and zero
    // flooded; type 4 has zero intact and the flooding formula's value when flooded.
    EXPECT_NEAR(m._StaticPressure_Switch_On_Compartments(&hold, 3, false, p_BS, full, partial, p_SF), loadType == 5 ? ballast : 0.0, 1e-9);
    EXPECT_NEAR(m._StaticPressure_Switch_On_Compartments(&hold, 3, true, p_BS, full, partial, p_SF), loadType == 5 ? 0.0 : flood, 1e-9);
  }

  TestCompartment spoil;
  spoil.myLoadType = 6;
  // The load type is refused on both the intact and the flooding path, with the same text.
  for (bool flooding : {false, true})
    EXPECT_EQ(thrownText([&] { m._StaticPressure_Switch_On_Compartments(&spoil, 0, flooding, p_BS, full, partial, p_SF); }),
              "Invalid Compartment LoadType in KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments");
  TestCompartment tank;
  // Loading conditions run from 0 to 3, so 4 is the first index past the end. It must throw rather
  // than return a pressure of zero.
  EXPECT_EQ(thrownText([&] { m._StaticPressure_Switch_On_Compartments(&tank, 4, false, p_BS, full, partial, p_SF); }),
            "Invalid Loading Condition Type in KVB_StaticPressuresManager::_StaticPressure_Switch_On_Compartments");
}

TEST_F(StaticPressures, DraughtChecksAndWarnings)
{
  {
    const KVB_StaticPressuresManager m(&bsd, section());
    expectDraughtsOfTheShip(m.T_S, m.T_HB, m.T_NB, m.draughts);
  }
  // The ship data are changed in copies, which leaves the fixture's own record as it was. A
  // negative draught throws from the constructor, while zero draughts are warned of and the
  // manager is still built.
  SM_BSD bad = bsd;
  bad.myT_B_NB = -1.0;
  EXPECT_EQ(thrownText([&] { KVB_StaticPressuresManager(&bad, section()); }),
            "Invalid draught in KVB_StaticPressuresManager::KVB_PressuresManager");

  SM_BSD zero = bsd;
  zero.myT_S = 0.0;
  zero.myT_B_HB = 0.0;
  zero.myT_B_NB = 0.0;
  KVB_StaticPressuresManager m(&zero, section());
  const std::vector<std::string> expected = {"Scantling draught found == 0.0 in KVB_PressuresManager",
                                             "Heavy Ballast draught found == 0.0 in KVB_PressuresManager",
                                             "Normal Ballast draught found == 0.0 in KVB_PressuresManager"};
  // Compares the whole list of warnings, so their order counts, and the two constructions above
  // must not have added a warning of their own.
  EXPECT_EQ(logged(ML_MSG_WARNING), expected);
}

TEST_F(StaticPressures, EveryElementGetsItsCompartmentsThenTheDynamicStepAgrees)
{
  {
    // The scope covers the calculation steps and closes before the checks. Motions, compartment
    // accelerations and highest points come first, then the static step, and the dynamic step
    // last. The records are read after all of them, so the static values and sources must also
    // have survived the dynamic step.
    TrapScope traps;
    KVB_AccelerationsManager accelerations(&bsd, section());
    accelerations.Calc_Ship_Motions_Accelerations();
    accelerations.Calc_Compartments_Accelerations();
    accelerations.Calc_Compartments_Highest_Points();
    runStatic();
    EXPECT_NO_THROW(KVB_DynamicPressuresManager(&bsd, section()).Calc_Dynamic_Pressures_Left_Right());
  }
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());

  // Both cargo conditions float at the scantling draught. Normal ballast comes before heavy
  // ballast here, in the order of the loading conditions.
  const std::vector<double> draughts = {bsd.myT_S, bsd.myT_S, bsd.myT_B_NB, bsd.myT_B_HB};
  SM_Tech_Compartment* sea = section()->seaAndAirComp();
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(sea->results()->z_PS_0_vect(SM_Tech::extLoadingCond_e(c)), draughts[c]);

  int seaSides = 0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    const auto [l, r] = epp->compartmentsLR();
    expectSources(
        [&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco); },
        l, r, "intact, epp " + std::to_string(epp->Id()));
    expectSources(
        [&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return epp->results()->PressureLoadsFlooding_yielding_vect(strake, lca, lco); },
        l, r, "flooding, epp " + std::to_string(epp->Id()));
    // The sea side: the hydrostatic head below each waterline, no flooding.
    const double z = epp->calcPoint(strake).Z();
    // Load case 0 is enough here, because the source checks above have already compared the static
    // values across all load cases.
    for (int c = 0; c < 4; ++c) {
      const auto lco = SM_Tech::extLoadingCond_e(c);
      const SM_Tech_LoadResults_P& in = epp->results()->PressureLoadsIntact_yielding_vect(strake, SM_Tech::extLoadCase_e(0), lco);
      const SM_Tech_LoadResults_P& fl = epp->results()->PressureLoadsFlooding_yielding_vect(strake, SM_Tech::extLoadCase_e(0), lco);
      for (auto [comp, intact, flood] : {std::tuple{l, in.myLeft.myPs, fl.myLeft.myPs}, std::tuple{r, in.myRight.myPs, fl.myRight.myPs}})
        if (comp && comp->isSeaAndAir()) {
          ++seaSides;
          // With a draught of 12 and a point at 2 the head is 10, giving rhoG * 10; a point at 14
          // is above the waterline and gets 0. At the waterline itself both branches give 0.
          EXPECT_NEAR(intact, z <= draughts[c] ? rhoG * (draughts[c] - z) : 0.0, 1e-9);
          EXPECT_EQ(flood, 0.0);
        }
    }
  });
  // Makes sure the sea-side checks ran at all; with no strake facing the sea they would pass
  // unnoticed.
  EXPECT_GT(seaSides, 0);

  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto [l, r] = s->compartmentsLR();
    const std::string id = std::to_string(s->Id());
    expectSources([&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return s->results()->PressureLoadsIntact_yielding_vect(lca, lco); },
                  l, r, "long " + id);
    expectSources([&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return s->results()->PressureLoadsFlooding_yielding_vect(lca, lco); },
                  l, r, "long " + id);
    expectSources([&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return s->results()->PressureLoadsIntact_fatigue_vect(lca, lco); }, l,
                  r, "fatigue " + id);
  });
  forEachSpan([&](SM_Tech_TransvSpan* s) {
    const auto [l, r] = s->epp()->compartmentsLR();
    // A span takes its two compartments from its plate panel, and each of its calculation points
    // has a separate record that must name them.
    for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k) {
      const auto code = SM_Tech::calcPoint_e(k);
      const std::string id = "span " + std::to_string(s->Id()) + " point " + std::to_string(k);
      expectSources(
          [&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return s->results()->PressureLoadsIntact_yielding_vect(lca, lco, code); }, l,
          r, id);
      expectSources(
          [&](auto lca, auto lco) -> SM_Tech_LoadResults_P& { return s->results()->PressureLoadsFlooding_yielding_vect(lca, lco, code); },
          l, r, id);
    }
  });
}

TEST_F(StaticPressures, FatigueRecordDropsAnEmptyDoubleSide)
{
  // Runs without the acceleration steps, since this test compares static values alone.
  runStatic();
  int checked = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto [l, r] = s->compartmentsLR();
    for (int c = 0; c < 4; ++c) {
      const auto lca = SM_Tech::extLoadCase_e(0);
      const auto lco = SM_Tech::extLoadingCond_e(c);
      const SM_Tech_LoadResults_P& y = s->results()->PressureLoadsIntact_yielding_vect(lca, lco);
      const SM_Tech_LoadResults_P& f = s->results()->PressureLoadsIntact_fatigue_vect(lca, lco);
      // An empty double side is load type 0 with a double side. The yielding record may hold
      // ballast pressure there, as in the second row of the load-type table, but the fatigue
      // record must hold zero. Any other side carries the same static value in both records.
      const bool emptyL = l && l->myLoadType == 0 && l->isDoubleSide();
      const bool emptyR = r && r->myLoadType == 0 && r->isDoubleSide();
      EXPECT_EQ(f.myLeft.myPs, emptyL ? 0.0 : y.myLeft.myPs);
      EXPECT_EQ(f.myRight.myPs, emptyR ? 0.0 : y.myRight.myPs);
      ++checked;
    }
  });
  // Fails if the section yields no longitudinals, when the loop above would have compared nothing.
  EXPECT_GT(checked, 0);
}
