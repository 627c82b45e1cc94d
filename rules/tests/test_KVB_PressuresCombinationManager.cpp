// Pressure combination: the intact and flooding envelope rules with the
// worked cases, and the whole chain of pressure steps on the prepared bulk
// carrier filling every envelope.

#include "KVB_AccelerationsManager.h"
#include "KVB_DynamicPressuresManager.h"
#include "KVB_PressuresCombinationManager.h"
#include "KVB_StaticPressuresManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_CompartmentAccelResults.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_Node.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>

namespace {
class OpenCombination : public KVB_PressuresCombinationManager
{
public:
  using KVB_PressuresCombinationManager::_Flooding_Pressures_Envelope_Logic;
  using KVB_PressuresCombinationManager::_Intact_Pressures_Envelope_Logic;
};

// Two distinct compartment addresses for the origins; never dereferenced.
SM_Tech_Compartment* const Sea = reinterpret_cast<SM_Tech_Compartment*>(0x1000);
SM_Tech_Compartment* const Tank = reinterpret_cast<SM_Tech_Compartment*>(0x2000);

SM_Tech_LoadResults_P record(double leftStatic, double leftWave, double rightStatic, double rightWave)
{
  SM_Tech_LoadResults_P r;
  r.myLeft.myPs = leftStatic;
  r.myLeft.myPw = leftWave;
  r.myLeft.myOrigin.mypSrcPrinc = Sea;
  r.myRight.myPs = rightStatic;
  r.myRight.myPw = rightWave;
  r.myRight.myOrigin.mypSrcPrinc = Tank;
  return r;
}
} // namespace

TEST(PressuresCombination, IntactEnvelopeCases)
{
  struct Case
  {
    const char* name;
    bool seaL, seaR, bulkL, bulkR, same;
    SM_Tech_LoadResults_P r;
    double total;
    SM_Tech_Compartment* princ;
    SM_Tech_Compartment* addit;
  };
  const Case cases[] = {
      {"sea 150, ballast 200: the sea", true, false, false, false, false, record(100, 50, 150, 50), 150, Sea, nullptr},
      {"sea 150, ballast 400: net 250", true, false, false, false, false, record(100, 50, 300, 100), 250, Tank, Sea},
      {"sea 150, hold 140: the sea", true, false, false, true, false, record(100, 50, 140, 0), 150, Sea, nullptr},
      {"sea 150, hold 160: the hold", true, false, false, true, false, record(100, 50, 160, 0), 160, Tank, nullptr},
      {"sea 150 right, ballast 400 left", false, true, false, false, false, record(300, 100, 100, 50), 250, Sea, Tank},
      {"sea 150, tank -200: net sea side", true, false, false, false, false, record(100, 50, -200, 0), 350, Sea, Tank},
      {"weather deck: the larger side", false, false, false, false, false, record(100, 50, 30, 0), 150, Sea, nullptr},
      {"tie: the right side", false, false, false, false, false, record(50, 0, 50, 0), 50, Tank, nullptr},
      {"same compartment: nothing", false, false, false, false, true, record(50, 0, 80, 0), 0, Sea, nullptr},
  };
  for (const Case& c : cases) {
    SM_Tech_OneSidePressures result;
    OpenCombination::_Intact_Pressures_Envelope_Logic(c.seaL, c.seaR, c.bulkL, c.bulkR, c.same, c.r, result);
    EXPECT_NEAR(result.p_tot(), c.total, 1e-9) << c.name;
    EXPECT_EQ(result.myOrigin.mypSrcPrinc, c.princ) << c.name;
    EXPECT_EQ(result.myOrigin.mypSrcAddit, c.addit) << c.name;
  }
  // The net pressure is taken component by component.
  SM_Tech_OneSidePressures net;
  OpenCombination::_Intact_Pressures_Envelope_Logic(true, false, false, false, false, record(100, 50, 300, 100), net);
  EXPECT_EQ(net.myPs, 200.0);
  EXPECT_EQ(net.myPw, 50.0);
}

TEST(PressuresCombination, FloodingEnvelopeCases)
{
  const double pMin = 9.81 * 2.4;
  struct Case
  {
    const char* name;
    bool seaL, seaR, same;
    SM_Tech_LoadResults_P r;
    double ps, pw;
    SM_Tech_Compartment* princ;
  };
  const Case cases[] = {
      {"sea on the left: none, origin right", true, false, false, record(10, 0, 50, 0), 0, 0, Tank},
      {"sea on the right: none, origin left", false, true, false, record(10, 0, 50, 0), 0, 0, Sea},
      {"same compartment: pMin", false, false, true, record(10, 0, 50, 0), pMin, 0, Tank},
      {"total 5 raised to pMin", false, false, false, record(5, 0, 2, 0), pMin, 0, Sea},
      {"larger side kept", false, false, false, record(5, 0, 40, 3), 40, 3, Tank},
      {"negative left alone", false, false, false, record(-5, 0, -7, 0), -5, 0, Sea},
  };
  for (const Case& c : cases) {
    SM_Tech_OneSidePressures result;
    OpenCombination::_Flooding_Pressures_Envelope_Logic(c.seaL, c.seaR, c.same, pMin, c.r, result);
    EXPECT_NEAR(result.myPs, c.ps, 1e-9) << c.name;
    EXPECT_NEAR(result.myPw, c.pw, 1e-9) << c.name;
    EXPECT_EQ(result.myOrigin.mypSrcPrinc, c.princ) << c.name;
  }
  SM_Tech_OneSidePressures result;
  EXPECT_EQ(thrownText([&] { OpenCombination::_Flooding_Pressures_Envelope_Logic(false, false, false, 0.0, record(1, 0, 1, 0), result); }),
            "The minimum flooding pressure should not be <= 0. in _Flooding_Pressures_Envelope_Logic");
}

class CombinedPressures : public PreparedBulkCarrier
{
};

TEST_F(CombinedPressures, EveryEnvelopeIsFilledWithoutATrap)
{
  // Envelopes start far out, so that an unwritten one shows.
  const double unset = -1e30;
  initPlatePressureEntries();
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    forEachSlot([&](auto lca, auto lco) { epp->results()->OneSidePressuresIntact_yielding_vect(strake, lca, lco).myPs = unset; });
  });
  {
    TrapScope traps;
    runAccelerationsAndPressures();
    KVB_PressuresCombinationManager(&bsd, section()).Calc_Pressures_Left_Right_Envelope();
  }
  const double pMin = 9.81 * 2.4;
  auto check = [&](const SM_Tech_OneSidePressures& in, const SM_Tech_OneSidePressures& fl, const std::string& what) {
    ASSERT_TRUE(std::isfinite(in.p_tot()) && std::fabs(in.p_tot()) < 1e29) << what;
    ASSERT_TRUE(std::isfinite(fl.p_tot())) << what;
    // A flooded compartment presses with at least the minimum head.
    if (fl.p_tot() > 0.0) {
      ASSERT_GE(fl.p_tot(), pMin - 1e-9) << what;
    }
  };
  int elements = 0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    ++elements;
    forEachSlot([&](auto lca, auto lco) {
      check(epp->results()->OneSidePressuresIntact_yielding_vect(strake, lca, lco),
            epp->results()->OneSidePressuresFlooding_yielding_vect(strake, lca, lco), "epp " + std::to_string(epp->Id()));
    });
  });
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    ++elements;
    forEachSlot([&](auto lca, auto lco) {
      check(s->results()->OneSidePressuresIntact_yielding_vect(lca, lco), s->results()->OneSidePressuresFlooding_yielding_vect(lca, lco),
            "long " + std::to_string(s->Id()));
    });
  });
  forEachSpan([&](SM_Tech_TransvSpan* s) {
    ++elements;
    forEachSlot([&](auto lca, auto lco) {
      check(s->results()->OneSideP_Formal_Intact_yielding_vect(lca, lco), s->results()->OneSideP_Formal_Flooding_yielding_vect(lca, lco),
            "span " + std::to_string(s->Id()));
    });
  });
  EXPECT_GT(elements, 0);
}

namespace {
class OpenCombinationOn : public KVB_PressuresCombinationManager
{
public:
  using KVB_PressuresCombinationManager::_Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right;
  using KVB_PressuresCombinationManager::_Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope;
  using KVB_PressuresCombinationManager::KVB_PressuresCombinationManager;
};
} // namespace

TEST_F(CombinedPressures, BulkSidePullIsRemovedAndANegativeTotalWarnedOnce)
{
  initPlatePressureEntries();
  KVB_StaticPressuresManager(&bsd, section()).Calc_Static_Pressures_Left_Right();
  OpenCombinationOn m(&bsd, section());
  SM_Tech_LongStiffener* bulkSided = nullptr;
  bool bulkLeft = false;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto [l, r] = s->compartmentsLR();
    if (!bulkSided && ((l && l->containsBulk()) || (r && r->containsBulk()))) {
      bulkSided = s;
      bulkLeft = l && l->containsBulk();
    }
  });
  ASSERT_NE(bulkSided, nullptr);
  SM_Tech_LongStiffResults* r = bulkSided->results();
  SM_Tech_OneSidePressures& side = bulkLeft ? r->PressureLoadsIntact_yielding_vect(SM_Tech::extLoadCase_e(0), SM_Tech::lco_FL_H).myLeft
                                            : r->PressureLoadsIntact_yielding_vect(SM_Tech::extLoadCase_e(0), SM_Tech::lco_FL_H).myRight;
  side.myPs = 10.0;
  side.myPw = -13.0;
  m._Calc_Pressures_yielding_LCO_X_LCA_Left_Right_Envelope(nullptr, nullptr, bulkSided, nullptr);
  const std::string text = "At Long. Stiffener " + std::to_string(bulkSided->Id()) + ", p_tot intact at left or right is < 0.0 ";
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{text});

  m._Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(nullptr, nullptr, bulkSided, nullptr, 0);
  EXPECT_EQ(side.myPs, 10.0);
  EXPECT_EQ(side.myPw, -10.0);
  EXPECT_EQ(thrownText([&] { m._Amend_Negative_Total_Pressures_yield_fat_LCO_X_LCA_Left_Right(nullptr, nullptr, nullptr, nullptr, 0); }),
            "Alarm : Wrong use of _Calc_Pressure functions");
}

TEST_F(CombinedPressures, SymmetryCheckReportsOnlyADifference)
{
  initPlatePressureEntries();
  KVB_StaticPressuresManager(&bsd, section()).Calc_Static_Pressures_Left_Right();
  KVB_PressuresCombinationManager m(&bsd, section());
  {
    TrapScope traps;
    m.Check_Symmetry_of_Pressures();
  }
  EXPECT_EQ(logged(ML_MSG_ERROR), std::vector<std::string>{});

  // One off-centre plate panel pressed harder in one case: it and its mirror
  // image each report the difference, with the detail line after it.
  SM_Tech_Epp* changed = nullptr;
  SM_Tech_Strake* strake = nullptr;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* s) {
    if (!changed && std::fabs(epp->calcPoint(s).Y()) > 1.0) {
      changed = epp;
      strake = s;
    }
  });
  ASSERT_NE(changed, nullptr);
  changed->results()->PressureLoadsIntact_yielding_vect(strake, SM_Tech::extLoadCase_e(4), SM_Tech::lco_NB).myLeft.myPs += 1.0;
  m.Check_Symmetry_of_Pressures();
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  ASSERT_EQ(errors.size(), 4u);
  const std::string id = std::to_string(changed->Id());
  EXPECT_EQ(errors[0].rfind("Load results are different for epp ", 0), 0u);
  EXPECT_NE(errors[0].find("in lco=2, lca="), std::string::npos);
  EXPECT_EQ(errors[1].rfind("Epp", 0), 0u);
  EXPECT_NE(errors[0].find(id) == std::string::npos && errors[2].find(id) == std::string::npos, true);
  EXPECT_NE((errors[0] + errors[2]).find("lca=4"), std::string::npos);
  EXPECT_NE((errors[0] + errors[2]).find("lca=5"), std::string::npos);
}

namespace {
bool isBallastTank(const SM_Tech_Compartment* c)
{
  return c != nullptr && !c->isSeaAndAir() && c->myLoadType == 1;
}

bool hasNegativeTotalWarning()
{
  for (const std::string& text : logged(ML_MSG_WARNING))
    if (text.find("p_tot intact at left or right is < 0.0") != std::string::npos)
      return true;
  return false;
}
} // namespace

// A topside tank filled to its air pipe: under roll and pitch its water runs
// to one side, and the inertial pressure grows from the top corner it
// leaves, where it is nothing. With that corner taken for each case the
// static head and the inertial pressure never add to less than nothing on
// any wall of any tank, and the envelope step has no negative total to warn
// of. One entered point for both heel directions of a roll case (the deck
// edge, right only when the water runs outboard) pulls the hatch-side corner
// below nothing when it runs inboard.
TEST_F(CombinedPressures, TankPressuresGrowFromTheTopCornerTheWaterLeaves)
{
  const double yHatch = ship->node(BulkCarrierFixture::HatchSide)->tie().point().Y();
  const double yEdge = ship->node(BulkCarrierFixture::DeckEdge)->tie().point().Y();
  const double zDeck = ship->node(BulkCarrierFixture::DeckEdge)->tie().point().Z();
  {
    TrapScope traps;
    runAccelerationsAndPressures();
    KVB_PressuresCombinationManager(&bsd, section()).Calc_Pressures_Left_Right_Envelope();
  }
  int topsideTanks = 0;
  for (SM_Tech_Compartment* c : section()->getCompartmentList()) {
    if (!isBallastTank(c) || c->zTopOnBL() < zDeck - 1e-9)
      continue;
    ++topsideTanks;
    const double side = c->getCentroid().Y() > 0.0 ? 1.0 : -1.0;
    const double yLow = std::min(side * yHatch, side * yEdge);
    const double yHigh = std::max(side * yHatch, side * yEdge);
    for (int k = SM_Tech::lca_R1_PortWea; k < SM_Tech::nbLoadCases; ++k)
      for (SM_Tech::extLoadingCond_e lco : {SM_Tech::lco_NB, SM_Tech::lco_HB}) {
        const SM_Tech::extLoadCase_e lca = SM_Tech::extLoadCase_e(k);
        const double a_y = c->results()->AccelResults_yield_vect(lca, lco).a_y;
        const SM_GeomYZ_Point top = c->GetHighestPointForCalculation(lco, lca, SM_Tech::Analysis_Yielding);
        EXPECT_NEAR(top.Y(), a_y > 0.0 ? yLow : yHigh, 1e-9) << c->getName() << " lca " << k << " lco " << lco;
        EXPECT_NEAR(top.Z(), zDeck, 1e-9);
      }
  }
  EXPECT_EQ(topsideTanks, 2);

  int tankSides = 0;
  auto checkTankSides = [&](const SM_Tech_LoadResults_P& r, const std::string& what) {
    for (const SM_Tech_OneSidePressures* s : {&r.myLeft, &r.myRight})
      if (isBallastTank(s->myOrigin.mypSrcPrinc)) {
        ++tankSides;
        EXPECT_GE(s->p_tot(), 0.0) << what;
      }
  };
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    forEachSlot([&](auto lca, auto lco) {
      checkTankSides(epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco), "epp " + std::to_string(epp->Id()));
    });
  });
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    forEachSlot([&](auto lca, auto lco) {
      checkTankSides(s->results()->PressureLoadsIntact_yielding_vect(lca, lco), "long " + std::to_string(s->Id()));
    });
  });
  EXPECT_GT(tankSides, 0);
  EXPECT_FALSE(hasNegativeTotalWarning());

  // The starboard topside tank with the deck edge entered as its highest
  // point in every roll case.
  SM_Tech_Compartment* tank = ship->compartment(BulkCarrierFixture::TopsideTank);
  tank->myUseCalcHighestPoints = false;
  ASSERT_NEAR(tank->myHighestPntR1.Y(), yEdge, 1e-9);
  ML_Tracklog::GetInstance()->ClearHistory();
  {
    TrapScope traps;
    initPlatePressureEntries();
    KVB_StaticPressuresManager(&bsd, section()).Calc_Static_Pressures_Left_Right();
    KVB_DynamicPressuresManager(&bsd, section()).Calc_Dynamic_Pressures_Left_Right();
    KVB_PressuresCombinationManager(&bsd, section()).Calc_Pressures_Left_Right_Envelope();
  }
  // The deck plate panel whose calculation point is the hatch-side corner,
  // in the first roll case that runs the water inboard.
  SM_Tech::extLoadCase_e inboard = SM_Tech::lca_R1_PortWea;
  while (inboard < SM_Tech::lca_R2_PortLee && tank->results()->AccelResults_yield_vect(inboard, SM_Tech::lco_NB).a_y <= 0.0)
    inboard = SM_Tech::extLoadCase_e(inboard + 1);
  const double a_y = tank->results()->AccelResults_yield_vect(inboard, SM_Tech::lco_NB).a_y;
  ASSERT_GT(a_y, 0.0);
  int corners = 0;
  for (SM_Tech_Epp* epp : ship->panel(BulkCarrierFixture::UpperDeck)->getEppList())
    for (SM_Tech_Strake* strake : epp->strakeList()) {
      if (!epp->calcPoint(strake).isCoincident(SM_GeomYZ_Point(yHatch, zDeck)))
        continue;
      ++corners;
      const SM_Tech_LoadResults_P& r = epp->results()->PressureLoadsIntact_yielding_vect(strake, inboard, SM_Tech::lco_NB);
      const SM_Tech_OneSidePressures& water = r.myLeft.myOrigin.mypSrcPrinc == tank ? r.myLeft : r.myRight;
      // At the top, 8.4 m inboard of the entered point: rho a_y (y - y_H).
      EXPECT_NEAR(water.myPw, 1.025 * a_y * (yHatch - yEdge), 1e-9 * std::fabs(water.myPw));
      EXPECT_LT(water.p_tot(), 0.0);
    }
  EXPECT_EQ(corners, 1);
  EXPECT_TRUE(hasNegativeTotalWarning());
}
