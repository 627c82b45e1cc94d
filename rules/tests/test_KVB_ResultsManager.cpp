// Fresh result objects for every owner of a ship's sections, on the prepared
// Panamax bulk carrier.

#include "BulkCarrierFixture.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_ResultsManager.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
// Every owner of one section, in the order the results manager visits them.
struct Owners
{
  explicit Owners(SM_Tech_Section* s) : section(s)
  {
    for (SM_Tech_Panel* panel : s->getPanelList()) {
      panels.push_back(panel);
      for (SM_Tech_Strake* strake : panel->getStrakeList())
        strakes.push_back(strake);
      for (SM_Tech_Epp* epp : panel->getEppList())
        epps.push_back(epp);
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          longs.push_back(stiffener);
      for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
        transvs.push_back(stiffener);
        for (SM_Tech_TransvSpan* span : stiffener->spanList())
          spans.push_back(span);
      }
    }
    for (SM_Tech_Compartment* c : s->getCompartmentList())
      compartments.push_back(c);
    compartments.push_back(s->seaAndAirComp());
  }

  // Applies f to every owner of every kind.
  template <class F>
  void each(F f) const
  {
    f(section);
    for (auto* o : panels) f(o);
    for (auto* o : strakes) f(o);
    for (auto* o : epps) f(o);
    for (auto* o : longs) f(o);
    for (auto* o : transvs) f(o);
    for (auto* o : spans) f(o);
    for (auto* o : compartments) f(o);
  }

  SM_Tech_Section* section;
  std::vector<SM_Tech_Panel*> panels;
  std::vector<SM_Tech_Strake*> strakes;
  std::vector<SM_Tech_Epp*> epps;
  std::vector<SM_Tech_LongStiffener*> longs;
  std::vector<SM_Tech_TransvStiffener*> transvs;
  std::vector<SM_Tech_TransvSpan*> spans;
  std::vector<SM_Tech_Compartment*> compartments;
};

template <class Owner>
bool hasResults(const Owner* owner)
{
  return thrownText([&] { owner->results(); }).empty();
}
} // namespace

class ResultsManager : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    fixture = std::make_unique<BulkCarrierFixture>();
  }
  void TearDown() override { SM::clean(); }

  // The fixture's section, prepared, as the only section of the ship.
  SM_Tech_Section* prepared()
  {
    fixture->prepare();
    ship.addSection(fixture->section());
    return fixture->section();
  }

  // Exactly one registered record per owner of each kind.
  static void expectOneRecordPerOwner(const Owners& o)
  {
    EXPECT_EQ(SM::SectionResultsSet().size(), 1u);
    EXPECT_EQ(SM::PanelResultsSet().size(), o.panels.size());
    EXPECT_EQ(SM::StrakeResultsSet().size(), o.strakes.size());
    EXPECT_EQ(SM::EppResultsSet().size(), o.epps.size());
    EXPECT_EQ(SM::LongStiffResultsSet().size(), o.longs.size());
    EXPECT_EQ(SM::TransvStiffResultsSet().size(), o.transvs.size());
    EXPECT_EQ(SM::TransvSpanResultsSet().size(), o.spans.size());
    EXPECT_EQ(SM::CompartmentResultsSet().size(), o.compartments.size());
  }

  std::unique_ptr<BulkCarrierFixture> fixture;
  SM_Tech_Ship ship;
};

TEST_F(ResultsManager, ANullShipIsRefusedByBothOperations)
{
  EXPECT_EQ(thrownText([] { KVB_ResultsManager::InitShipResults(nullptr); }), "Not a valid ship pointer in KVB_ResultsManager");
  EXPECT_EQ(thrownText([] { KVB_ResultsManager::ResetShipResults(nullptr); }), "Not a valid ship pointer in KVB_ResultsManager");
}

TEST_F(ResultsManager, AShipWithoutSectionsCreatesNothing)
{
  SM_Tech_Ship empty;
  EXPECT_EQ(thrownText([&] { KVB_ResultsManager::InitShipResults(&empty); }), "");
  EXPECT_TRUE(SM::SectionResultsSet().empty());
  EXPECT_TRUE(SM::CompartmentResultsSet().empty());
}

TEST_F(ResultsManager, EveryOwnerGetsItsOwnRegisteredRecordWithoutATrap)
{
  const Owners o(prepared());
  ASSERT_FALSE(o.epps.empty());
  ASSERT_FALSE(o.spans.empty());
  {
    TrapScope traps;
    KVB_ResultsManager::InitShipResults(&ship);
  }
  expectOneRecordPerOwner(o);
  std::set<SM_Id> ids;
  o.each([&](auto* owner) {
    ASSERT_TRUE(hasResults(owner));
    EXPECT_NE(owner->results()->Id(), 0u); // numbered by the registry
    ids.insert(owner->results()->Id());
  });
  EXPECT_EQ(SM::SectionResultsSet().count(o.section->results()), 1u);
  EXPECT_EQ(SM::CompartmentResultsSet().count(o.section->seaAndAirComp()->results()), 1u);
  EXPECT_EQ(o.section->results()->myHullGirderLoads.myM_SW_H_Design, 0.0);
}

TEST_F(ResultsManager, EveryStrakeOfAPlatePanelGetsItsEntries)
{
  const Owners o(prepared());
  KVB_ResultsManager::InitShipResults(&ship);
  std::size_t maxStrakes = 0;
  for (SM_Tech_Epp* epp : o.epps) {
    maxStrakes = std::max(maxStrakes, epp->strakeList().size());
    for (SM_Tech_Strake* strake : epp->strakeList()) {
      SM_Tech_EppResults* r = epp->results();
      EXPECT_EQ(r->t_R_Net_min(strake), 0.0);
      EXPECT_EQ(r->t_R_Net_GRAB(strake), 0.0);
      EXPECT_EQ(r->t_R_Net_yielding_map(strake), 0.0);
      EXPECT_EQ(r->lca_Net_Local_yield_map(strake), SM_Tech::extLoadCase_e(SM_Tech::nbLoadCases));
      EXPECT_EQ(r->lco_Net_Local_yield_map(strake), SM_Tech::extLoadingCond_e(SM_Tech::nbLoadingConds));
      EXPECT_EQ(r->HGLoads_Hogging_yielding_vect(strake, SM_Tech::extLoadCase_e(11), SM_Tech::extLoadingCond_e(3)).mysigma, 0.0);
      EXPECT_EQ(r->PressureLoadsIntact_yielding_vect(strake, SM_Tech::extLoadCase_e(11), SM_Tech::extLoadingCond_e(3)).myLeft.myPs, 0.0);
    }
  }
  EXPECT_GE(maxStrakes, 1u);
}

TEST_F(ResultsManager, ASecondRunReplacesEveryRecordAndDropsOldValues)
{
  const Owners o(prepared());
  KVB_ResultsManager::InitShipResults(&ship);
  SM_Tech_Strake* strake = o.epps.front()->strakeList().front();
  o.epps.front()->results()->t_R_Net_min(strake) = 12.5;
  o.section->results()->myHullGirderLoads.myM_WV_H_Design = 1.0e6;
  o.compartments.back()->results()->percentFilled_H = 55.0;

  KVB_ResultsManager::InitShipResults(&ship);
  expectOneRecordPerOwner(o);
  EXPECT_EQ(o.epps.front()->results()->t_R_Net_min(strake), 0.0);
  EXPECT_EQ(o.section->results()->myHullGirderLoads.myM_WV_H_Design, 0.0);
  EXPECT_NE(o.compartments.back()->results()->percentFilled_H, 55.0);
}

TEST_F(ResultsManager, ResetClearsEveryPointerAndEmptiesTheRegistry)
{
  const Owners o(prepared());
  KVB_ResultsManager::InitShipResults(&ship);
  KVB_ResultsManager::ResetShipResults(&ship);
  o.each([](auto* owner) { EXPECT_FALSE(hasResults(owner)); });
  EXPECT_TRUE(SM::SectionResultsSet().empty());
  EXPECT_TRUE(SM::PanelResultsSet().empty());
  EXPECT_TRUE(SM::StrakeResultsSet().empty());
  EXPECT_TRUE(SM::EppResultsSet().empty());
  EXPECT_TRUE(SM::LongStiffResultsSet().empty());
  EXPECT_TRUE(SM::TransvStiffResultsSet().empty());
  EXPECT_TRUE(SM::TransvSpanResultsSet().empty());
  EXPECT_TRUE(SM::CompartmentResultsSet().empty());
}

TEST_F(ResultsManager, ResetWithoutRecordsDoesNothing)
{
  const Owners o(prepared());
  EXPECT_EQ(thrownText([&] { KVB_ResultsManager::ResetShipResults(&ship); }), "");
  o.each([](auto* owner) { EXPECT_FALSE(hasResults(owner)); });
}

// The reset that opens every run visits the sea-and-air compartment too, so
// a section without one is refused before anything is created.
TEST_F(ResultsManager, ASectionWithoutSeaAndAirIsRefusedWithTheModelsText)
{
  SM_Tech_Section* section = SM::createObj(SM_Tech_Section());
  ship.addSection(section);
  for (auto op : {&KVB_ResultsManager::InitShipResults, &KVB_ResultsManager::ResetShipResults})
    EXPECT_EQ(thrownText([&] { op(&ship); }), "Undefined sea and air compartment found in SM_Tech_Section::seaAndAirComp");
  EXPECT_FALSE(hasResults(section));
  EXPECT_TRUE(SM::SectionResultsSet().empty());
}

TEST_F(ResultsManager, TheHullGirderLoadsStepWritesIntoTheFreshRecordWithoutATrap)
{
  SM_Tech_Section* section = prepared();
  SM_BSD bsd = fixture->bsd();
  {
    TrapScope traps;
    KVB_ResultsManager::InitShipResults(&ship);
    KVB_HullGirderLoadsManager(&bsd, section).Calc_HullGirderLoads();
  }
  EXPECT_GT(section->results()->myHullGirderLoads.myM_WV_H_Design, 0.0);
  KVB_ResultsManager::InitShipResults(&ship);
  EXPECT_EQ(section->results()->myHullGirderLoads.myM_WV_H_Design, 0.0);
}
