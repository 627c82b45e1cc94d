#pragma once
// The prepared Panamax bulk carrier with a fresh result record attached to
// the section, every strake, plate panel, longitudinal, transverse stiffener
// and span, and every compartment, as the results step of a rule run leaves
// them; the registry is emptied before and after each test.

#include "BulkCarrierFixture.h"
#include "KVB_AccelerationsManager.h"
#include "KVB_DynamicPressuresManager.h"
#include "KVB_StaticPressuresManager.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TestHelpers.h"
#include "__mlException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PreparedBulkCarrier : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::GetInstance()->ClearHistory();
    ship = std::make_unique<BulkCarrierFixture>();
    ship->prepare();
    bsd = ship->bsd();
    attachResults();
  }
  void TearDown() override { SM::clean(); }

  SM_Tech_Section* section() const { return ship->section(); }

  template <class F>
  void forEachStrake(F f) const
  {
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_Strake* strake : panel->getStrakeList())
        f(strake);
  }
  template <class F>
  void forEachLongStiffener(F f) const
  {
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          f(stiffener);
  }
  template <class F>
  void forEachSpan(F f) const
  {
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
        for (SM_Tech_TransvSpan* span : stiffener->spanList())
          f(span);
  }

  // A static pressure that the later pressure steps must keep.
  static constexpr double StaticMark = 7.5;

  // What the static pressure step leaves, until it exists: the compartment
  // of each side as the principal source of every pressure record of plate
  // panels (per strake), longitudinals and spans, and a static pressure.
  void registerStaticSources() const
  {
    initPlatePressureEntries();
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
      const auto [l, r] = epp->compartmentsLR();
      forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
        registerSide(epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco), l, r);
        registerSide(epp->results()->PressureLoadsFlooding_yielding_vect(strake, lca, lco), l, r);
      });
    });
    forEachLongStiffener([](SM_Tech_LongStiffener* s) {
      const auto [l, r] = s->compartmentsLR();
      forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
        registerSide(s->results()->PressureLoadsIntact_yielding_vect(lca, lco), l, r);
        registerSide(s->results()->PressureLoadsFlooding_yielding_vect(lca, lco), l, r);
        registerSide(s->results()->PressureLoadsIntact_fatigue_vect(lca, lco), l, r);
      });
    });
    forEachSpan([](SM_Tech_TransvSpan* s) {
      const auto [l, r] = s->epp()->compartmentsLR();
      forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
        for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k) {
          registerSide(s->results()->PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k)), l, r);
          registerSide(s->results()->PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k)), l, r);
        }
      });
    });
  }

  // The accelerations, then the static and the dynamic pressures, as a rule
  // run computes them before the local checks.
  void runAccelerationsAndPressures()
  {
    KVB_AccelerationsManager accelerations(&bsd, section());
    accelerations.Calc_Ship_Motions_Accelerations();
    accelerations.Calc_Compartments_Accelerations();
    accelerations.Calc_Compartments_Highest_Points();
    initPlatePressureEntries();
    KVB_StaticPressuresManager(&bsd, section()).Calc_Static_Pressures_Left_Right();
    KVB_DynamicPressuresManager(&bsd, section()).Calc_Dynamic_Pressures_Left_Right();
  }

  // The per-strake pressure entries of every plate panel, as the results
  // step leaves them.
  void initPlatePressureEntries() const
  {
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) { epp->results()->init_PressureLoads_yielding(strake); });
  }

  // The draughts a manager reads, by their names in that manager, are those
  // of the ship data, with the two ballast draughts told apart.
  void expectDraughtsOfTheShip(double T_S, double T_HB, double T_NB, const KVB_RuleInputs::PerLoadingCond& perLoadingCond) const
  {
    ASSERT_NE(bsd.myT_B_NB, bsd.myT_B_HB);
    EXPECT_EQ(T_S, bsd.myT_S);
    EXPECT_EQ(T_HB, bsd.myT_B_HB);
    EXPECT_EQ(T_NB, bsd.myT_B_NB);
    EXPECT_EQ(perLoadingCond, (KVB_RuleInputs::PerLoadingCond{bsd.myT_S, bsd.myT_S, bsd.myT_B_NB, bsd.myT_B_HB}));
  }

  // The per-strake hull girder entries of every plate panel, as the results
  // step leaves them.
  void initHullGirderEntries() const
  {
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) { epp->results()->init_HGLoads_yielding(strake); });
  }

  template <class F>
  void forEachEppStrake(F f) const
  {
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        for (SM_Tech_Strake* strake : epp->strakeList())
          f(epp, strake);
  }
  template <class F>
  static void forEachSlot(F f)
  {
    for (int c = 0; c < SM_Tech::nbLoadingConds; ++c)
      for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
        f(SM_Tech::extLoadCase_e(k), SM_Tech::extLoadingCond_e(c));
  }

  std::unique_ptr<BulkCarrierFixture> ship;
  SM_BSD bsd;

private:
  static void registerSide(SM_Tech_LoadResults_P& r, SM_Tech_Compartment* left, SM_Tech_Compartment* right)
  {
    r.myLeft.myPs = StaticMark;
    r.myRight.myPs = StaticMark;
    r.myLeft.myOrigin.mypSrcPrinc = left;
    r.myRight.myOrigin.mypSrcPrinc = right;
  }

  void attachResults()
  {
    section()->setResults(SM::createObj(SM_Tech_SectionResults()));
    for (SM_Tech_Panel* panel : section()->getPanelList()) {
      for (SM_Tech_Epp* epp : panel->getEppList())
        epp->setResults(SM::createObj(SM_Tech_EppResults()));
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
        stiffener->setResults(SM::createObj(SM_Tech_TransvStiffResults()));
    }
    forEachStrake([](SM_Tech_Strake* s) { s->setResults(SM::createObj(SM_Tech_StrakeResults())); });
    forEachLongStiffener([](SM_Tech_LongStiffener* s) { s->setResults(SM::createObj(SM_Tech_LongStiffResults())); });
    forEachSpan([](SM_Tech_TransvSpan* s) { s->setResults(SM::createObj(SM_Tech_TransvSpanResults())); });
    for (SM_Tech_Compartment* c : section()->getCompartmentList())
      c->setResults(SM::createObj(SM_Tech_CompartmentResults()));
    section()->seaAndAirComp()->setResults(SM::createObj(SM_Tech_CompartmentResults()));
  }
};
