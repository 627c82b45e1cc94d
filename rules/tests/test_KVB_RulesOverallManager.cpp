// The complete rule run of one section: the order of its steps, their
// switches, what a failing step logs and what it leaves, on the Panamax
// bulk carrier's midship section.

#include "BulkCarrierFixture.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{
class RulesOverallManager : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::GetInstance()->ClearHistory();
    fixture = std::make_unique<BulkCarrierFixture>();
    fixture->prepare();
    ship.getBSD() = fixture->bsd();
    ship.addSection(fixture->section());
  }
  void TearDown() override { SM::clean(); }

  SM_Tech_Section* section() const { return fixture->section(); }
  SM_Tech_SectionResults& results() const { return *section()->results(); }

  static KVB_CalcOptions allSwitchesOff()
  {
    KVB_CalcOptions options;
    for (bool* s : {&options.mybCalcGeomPropGross, &options.mybCalcHullGirderLoads, &options.mybCalcGeomCheckGross,
                    &options.mybCalcYieldCheckGross, &options.mybCalcShearCheckGross,
                    &options.mybCalcUltimateStrengthCheckGross, &options.mybCalcGeomPropNet,
                    &options.mybCalcGeomCheckNet, &options.mybCalcYieldCheckNet, &options.mybCalcShearCheckNet,
                    &options.mybCalcUltimateStrengthCheckNet, &options.myb_CalcPlating,
                    &options.myb_CalcLongStiffeners, &options.myb_CalcTransStiffeners, &options.myb_CalcFatigue,
                    &options.myb_CalcMinThickness})
      *s = false;
    return options;
  }

  // The flanged longitudinals, each given a fatigue detail (a flat bar's
  // fatigue datum leaves no flange, which its profile refuses).
  std::vector<SM_Tech_LongStiffener*> longitudinalsWithFatigueDetail() const
  {
    std::vector<SM_Tech_LongStiffener*> found;
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (SM_Tech_LongStiffener* s : group->getLongStiffList())
          if (s->myScantling.type() != SM_Tech::scant_Flat) {
            s->fatigueData().myDetailType = SM_Tech::detailType_e(11);
            found.push_back(s);
          }
    return found;
  }

  std::unique_ptr<BulkCarrierFixture> fixture;
  SM_Tech_Ship ship;
};

TEST_F(RulesOverallManager, RefusesANullShip)
{
  EXPECT_EQ(thrownText([] { KVB_RulesOverallManager(KVB_CalcOptions(), nullptr, 0); }),
            "Not a valid Ship pointer in KVB_RulesOverallManager");
}

TEST_F(RulesOverallManager, CompleteRunFillsTheResultsWithoutATrap)
{
  TrapScope traps;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  ASSERT_NO_THROW(manager.Start_Calc());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty()) << logged(ML_MSG_ERROR).front();

  const SM_Tech_SectionResults& r = results();
  EXPECT_GT(r.myGeomGross.myArea, r.myGeomNet.myArea);
  EXPECT_GT(r.myGeomNet.myArea, 0.0);
  EXPECT_GT(r.myModuli.myZ_AD_Gross, r.myModuli.myZ_AD_Net);
  EXPECT_GT(r.myModuli.myZ_AD_Net, 0.0);
  EXPECT_GT(r.myModuli.myZ_R_AD, 0.0);
  EXPECT_GT(r.myUltimate.myM_UH, 0.0);
  EXPECT_LT(r.myUltimate.myM_US, 0.0);
  EXPECT_GT(r.myUltimate.myM_UH_Rules, 0.0);
  EXPECT_LT(r.myUltimate.myM_US_Rules, 0.0);

  int strakes = 0;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      ++strakes;
      const SM_Tech_StrakeResults& s = *strake->results();
      EXPECT_GT(s.mysigma_R_Net_HG_yield, 0.0);
      // The rules give no minimum thickness to miscellaneous plating (the
      // hatch coaming).
      const bool miscellaneous = strake->wallList().front()->getPositionCode() == SM_Tech::pos_Miscellaneous;
      if (!miscellaneous) {
        EXPECT_GT(s.myt_R_Net_min, 0.0) << "strake " << strake->Id();
      }
    }
  EXPECT_GT(strakes, 0);
}

TEST_F(RulesOverallManager, ASecondRunGivesTheSameResults)
{
  TrapScope traps;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  manager.Start_Calc();
  const SM_Tech_SectionUltResults first = results().myUltimate;
  const double firstZ = results().myModuli.myZ_AD_Net;
  manager.Start_Calc();
  EXPECT_DOUBLE_EQ(results().myUltimate.myM_UH, first.myM_UH);
  EXPECT_DOUBLE_EQ(results().myUltimate.myM_US, first.myM_US);
  EXPECT_DOUBLE_EQ(results().myModuli.myZ_AD_Net, firstZ);
}

TEST_F(RulesOverallManager, AShipOutsideTheRulesIsRefusedWithItsReasonLoggedOnce)
{
  ship.getBSD().myL = 350.0;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  const std::string text = "L is found >= 350. KVB Rules are not applicable.";
  EXPECT_EQ(thrownText([&] { manager.Start_Calc(); }), text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
  // The results were recreated before the check and nothing was computed.
  ASSERT_NE(section()->results(), nullptr);
  EXPECT_EQ(results().myGeomGross.myArea, 0.0);
}

// The results say which steps computed their figures: the steps switched
// off, and every step after a failure, are not computed; results made
// outside a run count as computed.
TEST_F(RulesOverallManager, TheResultsSayWhichStepsWereComputed)
{
  using Step = SM_Tech_RunSteps;
  const auto computedSteps = [&] {
    std::vector<int> steps;
    for (int step = 0; step < Step::Count; ++step)
      if (results().myRunSteps.computed(Step::Step(step)))
        steps.push_back(step);
    return steps;
  };
  EXPECT_TRUE(SM_Tech_RunSteps().computed(Step::GeomPropNet));
  TrapScope traps;
  KVB_CalcOptions platingOnly = allSwitchesOff();
  platingOnly.myb_CalcPlating = true;
  ASSERT_NO_THROW(KVB_RulesOverallManager(platingOnly, &ship, 0).Start_Calc());
  EXPECT_EQ(computedSteps(), (std::vector<int>{Step::TauBucklingNet, Step::SigmaLocal, Step::Accelerations, Step::Pressures,
                                                Step::LocalYieldingPlating, Step::Buckling}));
  EXPECT_FALSE(results().myRunSteps.localChecksIncludeHullGirderStress());

  platingOnly.mybCalcHullGirderLoads = true;
  ASSERT_NO_THROW(KVB_RulesOverallManager(platingOnly, &ship, 0).Start_Calc());
  EXPECT_TRUE(results().myRunSteps.localChecksIncludeHullGirderStress());

  ASSERT_NO_THROW(KVB_RulesOverallManager(KVB_CalcOptions(), &ship, 0).Start_Calc());
  EXPECT_EQ(computedSteps().size(), std::size_t(Step::Count));

  ship.getBSD().myL = 350.0;
  EXPECT_FALSE(thrownText([&] { KVB_RulesOverallManager(KVB_CalcOptions(), &ship, 0).Start_Calc(); }).empty());
  EXPECT_TRUE(computedSteps().empty());
}

TEST_F(RulesOverallManager, AZeroLengthIsRefusedBeforeAnyRatio)
{
  ship.getBSD().myL = 0.0;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  const std::string text = "L is found <= 0.0 in FO_KVB_Rules_Applicability";
  EXPECT_EQ(thrownText([&] { manager.Start_Calc(); }), text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
}

TEST_F(RulesOverallManager, AMissingSectionStopsAtTheFirstManagerLoggedOnce)
{
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 1);
  EXPECT_EQ(manager.section, nullptr);
  const std::string text = "Pointer to tech section not initialized in KVB_Manager";
  EXPECT_EQ(thrownText([&] { manager.Start_Calc(); }), text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
  ASSERT_NE(section()->results(), nullptr); // the whole ship's results were recreated
}

// The draughts are checked once a run, with the net hull-girder manager's
// texts, before any manager works.
TEST_F(RulesOverallManager, ANegativeDraughtStopsTheRunBeforeAnyManagerLoggedOnce)
{
  ship.getBSD().myT_B_HB = -1.0;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  const std::string text = "Invalid draught in KVB_NetHullGirderManager";
  EXPECT_EQ(thrownText([&] { manager.Start_Calc(); }), text);
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{text});
  ASSERT_NE(section()->results(), nullptr);
  EXPECT_EQ(results().myGeomGross.myArea, 0.0);
  EXPECT_EQ(results().myHullGirderLoads.myM_WV_H_Design, 0.0);
}

TEST_F(RulesOverallManager, ZeroDraughtsAreWarnedOfOnceARun)
{
  ship.getBSD().myT_B_HB = 0.0;
  ship.getBSD().myT_B_NB = 0.0;
  TrapScope traps;
  KVB_RulesOverallManager manager(KVB_CalcOptions(), &ship, 0);
  ASSERT_NO_THROW(manager.Start_Calc());
  std::vector<std::string> draughtWarnings;
  for (const std::string& text : logged(ML_MSG_WARNING))
    if (text.find("draught found == 0.0") != std::string::npos)
      draughtWarnings.push_back(text);
  EXPECT_EQ(draughtWarnings, (std::vector<std::string>{"Heavy Ballast draught found == 0.0 in KVB_NetHullGirderManager",
                                                       "Normal Ballast draught found == 0.0 in KVB_NetHullGirderManager"}));
  // Every manager worked on the same draughts: the sea's level in ballast.
  EXPECT_EQ(section()->seaAndAirComp()->results()->z_PS_0_vect(SM_Tech::lco_NB), 0.0);
  EXPECT_GT(results().myUltimate.myM_UH, 0.0);
}

TEST_F(RulesOverallManager, WithEverySwitchOffOnlyTheCorrosionIsApplied)
{
  TrapScope traps;
  KVB_RulesOverallManager manager(allSwitchesOff(), &ship, 0);
  ASSERT_NO_THROW(manager.Start_Calc());
  const SM_Tech_SectionResults& r = results();
  EXPECT_EQ(r.myGeomGross.myArea, 0.0);
  EXPECT_EQ(r.myGeomNet.myArea, 0.0);
  EXPECT_EQ(r.myModuli.myZ_R_AD, 0.0);
  EXPECT_EQ(r.myUltimate.myM_UH, 0.0);
  bool corroded = false;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      EXPECT_EQ(strake->results()->myt_R_Net_min, 0.0);
      corroded = corroded || strake->results()->myt_C > 0.0;
    }
  EXPECT_TRUE(corroded);
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

TEST_F(RulesOverallManager, OnlyASymmetricSectionHasItsCorrosionCheckedForSymmetry)
{
  TrapScope traps;
  // A stainless hatch coaming on one side only: its corrosion differs from
  // that of its mirror.
  SM_Tech_Material stainless(*fixture->ah32());
  stainless.myType = 2;
  fixture->panel(BulkCarrierFixture::HatchCoaming)->getStrakeList().front()->setMaterial(SM::createObj(stainless));
  const auto asymmetryErrors = [] {
    int count = 0;
    for (const std::string& text : logged(ML_MSG_ERROR))
      count += text.rfind("Corrosion found not symmetric for strakes ", 0) == 0;
    return count;
  };
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    ML_Tracklog::GetInstance()->ClearHistory();
    section()->getProperties().myFlag = flag;
    ASSERT_NO_THROW(KVB_RulesOverallManager(allSwitchesOff(), &ship, 0).Start_Calc());
    if (flag == 0) {
      EXPECT_GT(asymmetryErrors(), 0);
    } else {
      EXPECT_EQ(asymmetryErrors(), 0);
    }
  }
}

TEST_F(RulesOverallManager, ANonSymmetricSectionSaysOnceThatItsPressuresAreNotChecked)
{
  TrapScope traps;
  section()->getProperties().myFlag = 1;
  KVB_CalcOptions options = allSwitchesOff();
  options.myb_CalcTransStiffeners = true;
  KVB_RulesOverallManager manager(options, &ship, 0);
  ASSERT_NO_THROW(manager.Start_Calc());
  const std::string note = "Symmetry Check not performed (non-symmetric section)";
  int count = 0;
  for (const std::string& text : logged(ML_MSG_INFO))
    count += text == note;
  EXPECT_EQ(count, 1);
}

TEST_F(RulesOverallManager, FatigueNeedsTheLongitudinalsToo)
{
  TrapScope traps;
  const std::vector<SM_Tech_LongStiffener*> detailed = longitudinalsWithFatigueDetail();
  ASSERT_FALSE(detailed.empty());

  // Fatigue asked for, the plating and frames checked, the longitudinals not.
  KVB_CalcOptions options;
  options.myb_CalcLongStiffeners = false;
  ASSERT_NO_THROW(KVB_RulesOverallManager(options, &ship, 0).Start_Calc());
  for (SM_Tech_LongStiffener* s : detailed) {
    EXPECT_EQ(s->results()->K_f(), 0.0) << "stiffener " << s->Id();
    EXPECT_EQ(s->results()->fatigue_damage(), 0.0) << "stiffener " << s->Id();
  }

  options.myb_CalcLongStiffeners = true;
  ASSERT_NO_THROW(KVB_RulesOverallManager(options, &ship, 0).Start_Calc());
  for (const std::string& warning : logged(ML_MSG_WARNING))
    EXPECT_NE(warning.rfind("Fatigue", 0), 0u) << warning;
  for (SM_Tech_LongStiffener* s : detailed) {
    EXPECT_EQ(s->results()->K_f(), 1.3) << "stiffener " << s->Id();
    EXPECT_GT(s->results()->fatigue_damage(), 0.0) << "stiffener " << s->Id();
  }
}

TEST_F(RulesOverallManager, TransverseStiffenersAloneRunTheLocalStepsOnly)
{
  TrapScope traps;
  longitudinalsWithFatigueDetail();
  KVB_CalcOptions options = allSwitchesOff();
  options.myb_CalcTransStiffeners = true;
  ASSERT_NO_THROW(KVB_RulesOverallManager(options, &ship, 0).Start_Calc());
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty()) << logged(ML_MSG_ERROR).front();
  const SM_Tech_SectionResults& r = results();

  // Hull girder stresses for the local checks: the net shear and torsion
  // properties, and the stress factors of the longitudinals.
  EXPECT_GT(r.myGeomNet.myA_shear_csi, 0.0);
  bool stressFactors = false, fatigue = false;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* s : group->getLongStiffList()) {
        stressFactors = stressFactors || s->results()->K_gh() > 0.0;
        fatigue = fatigue || s->results()->K_f() != 0.0;
      }
  EXPECT_TRUE(stressFactors);
  // Ship motions and accelerations.
  EXPECT_GT(r.myShipMotions_yield.my_a0, 0.0);
  // Pressures.
  bool levels = false;
  for (SM_Tech_Compartment* c : section()->getCompartmentList())
    levels = levels || c->results()->z_PS_0_vect(SM_Tech::lco_FL_H) != SM_Tech_CompartmentResults::notComputed;
  EXPECT_TRUE(levels);
  // Local yielding of the frames, and buckling.
  bool frames = false, buckling = false;
  for (SM_Tech_Panel* panel : section()->getPanelList()) {
    for (SM_Tech_TransvStiffener* t : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : t->spanList())
        frames = frames || span->results()->myw_R_Net_Local_yield > 0.0;
    for (SM_Tech_Epp* epp : panel->getEppList())
      buckling = buckling || epp->results()->EppBucklingResults(SM_Tech::lca_H1, SM_Tech::lco_FL_H).mytau_R > 0.0;
  }
  EXPECT_TRUE(frames);
  EXPECT_TRUE(buckling);

  // Nothing else: no hull girder checks, minimum thickness, fatigue or
  // ultimate strength.
  EXPECT_EQ(r.myGeomGross.myArea, 0.0);
  EXPECT_EQ(r.myModuli.myZ_R_AD, 0.0);
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      EXPECT_EQ(strake->results()->myt_R_Net_min, 0.0) << "strake " << strake->Id();
  EXPECT_FALSE(fatigue);
  EXPECT_EQ(r.myUltimate.myM_UH, 0.0);
}

TEST_F(RulesOverallManager, TheUltimateStrengthRunsOnItsOwnSwitch)
{
  TrapScope traps;
  KVB_CalcOptions options = allSwitchesOff();
  options.mybCalcGeomPropNet = true;
  options.mybCalcUltimateStrengthCheckNet = true;
  options.mybCalcHullGirderLoads = true;
  KVB_RulesOverallManager manager(options, &ship, 0);
  ASSERT_NO_THROW(manager.Start_Calc());
  EXPECT_GT(results().myUltimate.myM_UH, 0.0);
  EXPECT_LT(results().myUltimate.myM_US, 0.0);
}

// The checks against the design moments and shear forces do not run on
// loads the run did not compute: the rules moduli, the bending and shear
// stresses and the ultimate strength's requirement stay not computed, each
// named once in one warning, while what rests on the section alone (the
// geometry, the ultimate capacity, the gross torsional properties) is
// computed as in a complete run.
TEST_F(RulesOverallManager, ChecksOnTheDesignLoadsDoNotRunWithoutThem)
{
  using Step = SM_Tech_RunSteps;
  TrapScope traps;
  ASSERT_NO_THROW(KVB_RulesOverallManager(KVB_CalcOptions(), &ship, 0).Start_Calc());
  const SM_Tech_SectionResults complete = results();
  ASSERT_GT(complete.myModuli.myZ_R_AD, 0.0);

  KVB_CalcOptions withoutLoads;
  withoutLoads.mybCalcHullGirderLoads = false;
  ML_Tracklog::GetInstance()->ClearHistory();
  ASSERT_NO_THROW(KVB_RulesOverallManager(withoutLoads, &ship, 0).Start_Calc());
  const SM_Tech_RunSteps& steps = results().myRunSteps;
  for (Step::Step step : {Step::HullGirderLoads, Step::GeomCheckGross, Step::YieldCheckGross, Step::ShearCheckGross, Step::GeomCheckNet,
                          Step::YieldCheckNet, Step::ShearCheckNet, Step::UltimateRequirement})
    EXPECT_FALSE(steps.computed(step)) << step;
  for (Step::Step step : {Step::GeomPropGross, Step::TorsionalPropGross, Step::GeomPropNet, Step::UltimateStrength})
    EXPECT_TRUE(steps.computed(step)) << step;
  EXPECT_EQ(results().myModuli.myZ_R_AD, 0.0);
  EXPECT_EQ(results().myUltimate.myM_UH_Rules, 0.0);
  EXPECT_DOUBLE_EQ(results().myUltimate.myM_UH, complete.myUltimate.myM_UH);
  EXPECT_DOUBLE_EQ(results().myGeomGross.myK, complete.myGeomGross.myK);
  EXPECT_DOUBLE_EQ(results().myModuli.myZ_AD_Net, complete.myModuli.myZ_AD_Net);

  std::vector<std::string> notComputed;
  for (const std::string& text : logged(ML_MSG_WARNING))
    if (text.find("hull-girder loads were not computed") != std::string::npos)
      notComputed.push_back(text);
  ASSERT_EQ(notComputed.size(), 1u);
  for (const char* check : {"\"Check Modulus and Inertia\" (gross)", "\"Check Shear Stress\" (gross)", "\"Check 'Rules' Modulus and Inertia\"",
                            "\"Check 'Rules' Tensile Stress\"", "\"Check 'Rules' Shear Stress\"", "required moments of the ultimate strength"})
    EXPECT_NE(notComputed.front().find(check), std::string::npos) << check;
  // Nothing was checked against a zero shear force.
  for (const std::string& text : logged(ML_MSG_WARNING))
    EXPECT_EQ(text.find("Shear Force found == 0"), std::string::npos) << text;
}

// A frame whose web has no net thickness refuses the run in the engineer's
// words, naming the frame and what to mend; a run that does not check the
// transverse stiffeners does not look at their webs.
TEST_F(RulesOverallManager, AFrameWithoutNetWebIsNamedAndOnlyCheckedWhenChosen)
{
  TrapScope traps;
  SM_Tech_TransvStiffener* frame = fixture->sideFrame();
  const SM_Tech_Scantling& s = frame->myScantling;
  frame->myScantling = SM_Tech_Scantling(false, s.type(), s.bulbStandard(), s.hWeb(), 0.0, s.hFlange(), s.tFlange());
  KVB_CalcOptions minimumOnly = allSwitchesOff();
  minimumOnly.myb_CalcMinThickness = true;
  minimumOnly.myb_CalcTransStiffeners = true;
  const std::string refused = thrownText([&] { KVB_RulesOverallManager(minimumOnly, &ship, 0).Start_Calc(); });
  const std::string expected = "Transverse Stiffener " + std::to_string(frame->Id()) + ": its web has no net thickness (web 0.0 mm";
  EXPECT_EQ(refused.substr(0, expected.size()), expected) << refused;
  EXPECT_NE(refused.find("enter the web thickness of its scantling"), std::string::npos) << refused;
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{refused});

  minimumOnly.myb_CalcTransStiffeners = false;
  ASSERT_NO_THROW(KVB_RulesOverallManager(minimumOnly, &ship, 0).Start_Calc());
  EXPECT_TRUE(results().myRunSteps.computed(SM_Tech_RunSteps::MinThickness));
  EXPECT_FALSE(results().myRunSteps.computed(SM_Tech_RunSteps::MinThicknessTransverse));
  EXPECT_EQ(frame->results()->myt_web_R_Net_min, 0.0);

  // A frame without material (an old database holds none for some) had no
  // corrosion addition formed: the refusal says so, not "addition 0.0 mm".
  minimumOnly.myb_CalcTransStiffeners = true;
  EXPECT_FALSE(thrownText([&] { frame->setMaterial(nullptr); }).empty());
  const std::string withoutMaterial = thrownText([&] { KVB_RulesOverallManager(minimumOnly, &ship, 0).Start_Calc(); });
  EXPECT_EQ(withoutMaterial, "Transverse Stiffener " + std::to_string(frame->Id()) +
                                 ": it has no material, so its corrosion addition and net web cannot be formed; enter its material, or leave "
                                 "the transverse stiffeners out of the run");
  EXPECT_EQ(withoutMaterial.find("corrosion addition 0.0"), std::string::npos);
}

// A web just under, at and just over its corrosion addition: a refusal
// shows the web and the addition with the digits that tell them apart, so
// that the figures shown fail as the web did (one decimal, under the run's
// upward rounding, showed a web of 11.96 mm as the 12.0 of its addition);
// just over it, the run goes on.
TEST_F(RulesOverallManager, AFrameWebNearItsCorrosionAdditionIsRefusedWithFiguresThatShowWhy)
{
  TrapScope traps;
  SM_Tech_TransvStiffener* frame = fixture->sideFrame();
  const SM_Tech_Scantling s = frame->myScantling;
  KVB_CalcOptions minimumOnly = allSwitchesOff();
  minimumOnly.myb_CalcMinThickness = true;
  minimumOnly.myb_CalcTransStiffeners = true;
  ASSERT_NO_THROW(KVB_RulesOverallManager(minimumOnly, &ship, 0).Start_Calc());
  ASSERT_FALSE(frame->spanList().empty());
  double tC = 0.0;
  for (const SM_Tech_TransvSpan* span : frame->spanList())
    tC = std::max(tC, span->results()->myt_C);
  ASSERT_GT(tC, 0.5);
  const struct
  {
    const char* what;
    double web;
    bool refused;
  } cases[] = {{"0.04 mm under", tC - 0.04, true},
               {"a millionth under", tC - 1e-6, true},
               {"equal", tC, true},
               {"0.04 mm over", tC + 0.04, false},
               {"none", 0.0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->myScantling = SM_Tech_Scantling(false, s.type(), s.bulbStandard(), s.hWeb(), c.web, s.hFlange(), s.tFlange());
    const std::string refused = thrownText([&] { KVB_RulesOverallManager(minimumOnly, &ship, 0).Start_Calc(); });
    if (!c.refused) {
      EXPECT_EQ(refused, "");
      continue;
    }
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(refused, shown, std::regex("\\(web (-?[0-9.]+) mm, corrosion addition ([0-9.]+) mm\\)"))) << refused;
    const double web = std::stod(shown[1]);
    const double addition = std::stod(shown[2]);
    EXPECT_NEAR(web, c.web, 1e-9 + 1e-6 * c.web) << refused;
    // The web shown is no more than the addition shown, and less when it is.
    EXPECT_LE(web, addition) << refused;
    EXPECT_EQ(web < addition, c.web < tC) << refused;
    // A web that is there never reads as none.
    EXPECT_EQ(web == 0.0, c.web == 0.0) << refused;
  }
  frame->myScantling = s;
}

// The rules are those of bulk carriers: a ship of another notation is
// warned of once a run, by its notation's name; a bulk carrier is not.
TEST_F(RulesOverallManager, AShipThatIsNoBulkCarrierIsWarnedOfOnce)
{
  TrapScope traps;
  const auto notationWarnings = [] {
    std::vector<std::string> found;
    for (const std::string& text : logged(ML_MSG_WARNING))
      if (text.find("bulk-carrier rules are applied") != std::string::npos)
        found.push_back(text);
    return found;
  };
  ASSERT_EQ(ship.getBSD().myServiceNotation, SM_BSD::BulkCarrier);
  ASSERT_NO_THROW(KVB_RulesOverallManager(allSwitchesOff(), &ship, 0).Start_Calc());
  EXPECT_TRUE(notationWarnings().empty());
  const std::pair<std::int32_t, std::string> cases[] = {{6, "OILTANKER"}, {2, "CONTAINERSHIP"}, {0, "undefined (0)"}};
  for (const auto& [notation, name] : cases) {
    ML_Tracklog::GetInstance()->ClearHistory();
    ship.getBSD().myServiceNotation = notation;
    ASSERT_NO_THROW(KVB_RulesOverallManager(allSwitchesOff(), &ship, 0).Start_Calc());
    EXPECT_EQ(notationWarnings(), std::vector<std::string>{"The service notation of the ship is " + name +
                                                           ", not BULKCARRIER: the bulk-carrier rules are applied all the same, and its "
                                                           "results are those of a bulk carrier"});
  }
}
} // namespace
