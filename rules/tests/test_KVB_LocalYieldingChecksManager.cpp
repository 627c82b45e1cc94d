// Local yielding checks on the prepared bulk carrier: the pressures of the
// pressure steps, hull-girder stresses set in the records as the net
// hull-girder step stores them, and a frame over five plate panels that is
// solved as a continuous beam besides the single-span side frames.

#include "CB_Beam.h"
#include "FO_c_a.h"
#include "FO_t_Intact_yielding.h"
#include "FO_w_Intact_yielding.h"
#include "FO_w_SideFrame_Intact_yielding.h"
#include "KVB_AccelerationsManager.h"
#include "KVB_Corroder.h"
#include "KVB_DynamicPressuresManager.h"
#include "KVB_LocalYieldingChecksManager.h"
#include "KVB_ManagerHelpers.h"
#include "KVB_PressuresCombinationManager.h"
#include "KVB_StaticPressuresManager.h"
#include "KVB_UniformCargoPressuresManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_Tech_Bracket.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>
#include <string>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

class OpenLocalYielding : public KVB_LocalYieldingChecksManager
{
public:
  using KVB_LocalYieldingChecksManager::_Calc_A_Sh_yielding;
  using KVB_LocalYieldingChecksManager::_Calc_MultiSpan_Transv;
  using KVB_LocalYieldingChecksManager::_Calc_t_yielding;
  using KVB_LocalYieldingChecksManager::_Calc_W_yielding;
  using KVB_LocalYieldingChecksManager::KVB_LocalYieldingChecksManager;
};

KVB_CalcOptions::Selection none() { return KVB_CalcOptions::Selection(4, std::vector<bool>(12, false)); }
KVB_CalcOptions::Selection only(Lca lca, Lco lco)
{
  KVB_CalcOptions::Selection s = none();
  s[lco][lca] = true;
  return s;
}

// Bending stress of the hull girder at height z (m), N/mm2, for about
// 2.4e6 kN.m on the net section (neutral axis 7.85 m, deck 20 m): the deck in
// tension when hogging, about 150 N/mm2, and the keel in compression, 100.
double hoggingStress(double z) { return 12.5 * (z - 7.85); }
double saggingStress(double z) { return -0.9 * hoggingStress(z); }
} // namespace

class LocalYielding : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
      epp->results()->init_HGLoads_yielding(strake);
      epp->results()->init_PressureLoads_yielding(strake);
      epp->results()->init_t_R_Net_yielding(strake);
    });
    addFrameOverFivePlatePanels();
  }

  // A frame on the side shell from two plate panels below the hold's side
  // frame to two above it, with the side frame's profile and brackets.
  void addFrameOverFivePlatePanels()
  {
    const SM_Tech_TransvStiffener* side = ship->sideFrame();
    frame = SM::createObj(SM_Tech_TransvStiffener());
    frame->myStart_s = side->myStart_s - 2 * 0.84;
    frame->myEnd_s = side->myEnd_s + 2 * 0.84;
    frame->mySpacing = side->mySpacing;
    frame->myScantling = side->myScantling;
    frame->setMaterial(side->material());
    frame->myIsOnLeftSide = side->myIsOnLeftSide;
    frame->myFlangeDirection = side->myFlangeDirection;
    frame->myBracket1 = side->myBracket1;
    frame->myBracket2 = side->myBracket2;
    ship->panel(BulkCarrierFixture::Shell)->addTransvStiffener(frame);
    frame->setResults(SM::createObj(SM_Tech_TransvStiffResults()));
    for (SM_Tech_TransvSpan* span : frame->spanList())
      span->setResults(SM::createObj(SM_Tech_TransvSpanResults()));
  }

  // Net scantlings, accelerations, then every pressure step in its order.
  void runPressureSteps()
  {
    TrapScope traps;
    KVB_Corroder(section(), bsd).Corrode();
    runAccelerationsAndPressures();
    KVB_PressuresCombinationManager(&bsd, section()).Calc_Pressures_Left_Right_Envelope();
    KVB_UniformCargoPressuresManager(&bsd, section()).Calc_Uniform_Cargo_Pressures();
  }

  void setHullGirderStresses()
  {
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
      const double z = epp->calcPoint(strake).Z();
      forEachSlot([&](Lca lca, Lco lco) {
        epp->results()->HGLoads_Hogging_yielding_vect(strake, lca, lco).mysigma = hoggingStress(z);
        epp->results()->HGLoads_Sagging_yielding_vect(strake, lca, lco).mysigma = saggingStress(z);
      });
    });
    forEachLongStiffener([](SM_Tech_LongStiffener* s) {
      const double z = s->tie().point().Z();
      forEachSlot([&](Lca lca, Lco lco) {
        s->results()->HGLoads_Hogging_yielding_vect(lca, lco).mysigma = hoggingStress(z);
        s->results()->HGLoads_Sagging_yielding_vect(lca, lco).mysigma = saggingStress(z);
      });
    });
  }

  // The shell's plate panel at (y, z) (the one that starts there at a tie).
  SM_Tech_Epp* shellEppAt(double y, double z) const
  {
    return ship->panel(BulkCarrierFixture::Shell)->eppAtPoint(SM_GeomYZ_Point(y, z), false);
  }
  // A longitudinally framed bottom plate panel, the transversely framed
  // side shell of the hold, and a plate panel on the bilge arc.
  SM_Tech_Epp* bottomEpp() const { return shellEppAt(5.0, 0.0); }
  SM_Tech_Epp* holdSideEpp() const { return shellEppAt(16.13, 10.0); }
  SM_Tech_Epp* bilgeEpp() const { return shellEppAt(14.13 + 2.0 * std::sin(0.7), 2.0 - 2.0 * std::cos(0.7)); }

  SM_Tech_TransvStiffener* frame = nullptr;
};

TEST_F(LocalYielding, EveryElementGetsAPlausibleRequirementWithoutATrap)
{
  runPressureSteps();
  setHullGirderStresses();
  {
    TrapScope traps;
    KVB_LocalYieldingChecksManager(&bsd, section()).CalcYieldingChecks(KVB_CalcOptions());
  }
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
  for (const std::string& w : logged(ML_MSG_WARNING))
    EXPECT_EQ(w.find("Lambda"), std::string::npos) << w;

  // Plating: a governing thickness on every strake, of the size of its net
  // thickness as built and below it for most of this sound ship (the
  // double-bottom girders, wide plate panels without stiffener, and the
  // inner bottom and hopper strakes under the ore of the alternate loading
  // are heavier).
  int strakes = 0, withinNet = 0;
  forEachStrake([&](SM_Tech_Strake* s) {
    const SM_Tech_StrakeResults* r = s->results();
    const double net = r->t_Net_Local(s->myt_Gross);
    ++strakes;
    withinNet += r->myt_R_Net_local_yielding <= net;
    EXPECT_GT(r->myt_R_Net_local_yielding, 0.3 * net) << "strake " << s->Id();
    EXPECT_LT(r->myt_R_Net_local_yielding, 3.0 * net) << "strake " << s->Id();
    ASSERT_NE(r->mypEpp_Net_local_yielding, nullptr) << "strake " << s->Id();
    EXPECT_LT(r->myLca_Net_local_yielding, SM_Tech::lca_None);
    EXPECT_LT(r->myPressureCond_Net_local_yielding, SM_Tech::PressureCond_None);
    // The governing plate panel holds that thickness for the strake.
    EXPECT_DOUBLE_EQ(r->mypEpp_Net_local_yielding->results()->t_R_Net_yielding_map(s), r->myt_R_Net_local_yielding) << "strake " << s->Id();
  });
  EXPECT_GE(2 * withinNet, strakes) << withinNet << " of " << strakes;

  // Longitudinals with attached plating: a modulus and a shear area of the
  // size of theirs, most below. Those under the five-span frame have no
  // plating of their own.
  int longitudinals = 0, modulusWithin = 0, areaWithin = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const SM_Tech_LongStiffResults* r = s->results();
    if (s->spacing(false, true) == 0.0) {
      EXPECT_EQ(r->myw_R_Net_Local_yield, 0.0) << "longitudinal " << s->Id();
      return;
    }
    ++longitudinals;
    const double w = s->modulusYield(false), A = s->shearAreaYield(false);
    modulusWithin += r->myw_R_Net_Local_yield <= w;
    areaWithin += r->myA_Sh_R_Net_Local_yield <= A;
    EXPECT_GT(r->myw_R_Net_Local_yield, 0.1 * w) << "longitudinal " << s->Id();
    EXPECT_LT(r->myw_R_Net_Local_yield, 4.0 * w) << "longitudinal " << s->Id();
    EXPECT_GT(r->myA_Sh_R_Net_Local_yield, 0.1 * A) << "longitudinal " << s->Id();
    EXPECT_LT(r->myA_Sh_R_Net_Local_yield, 2.5 * A) << "longitudinal " << s->Id();
  });
  EXPECT_GE(3 * modulusWithin, 2 * longitudinals) << modulusWithin << " of " << longitudinals;
  EXPECT_GE(10 * areaWithin, 9 * longitudinals) << areaWithin << " of " << longitudinals;

  // Frames: every span required something of the size of what it has; the
  // frames have their worst spans.
  forEachSpan([&](SM_Tech_TransvSpan* span) {
    const SM_Tech_TransvSpanResults* r = span->results();
    EXPECT_GT(r->myw_R_Net_Local_yield, 0.3 * span->modulusYield(false)) << "span " << span->Id();
    EXPECT_LT(r->myw_R_Net_Local_yield, 3.0 * span->modulusYield(false)) << "span " << span->Id();
    EXPECT_GT(r->myA_Sh_R_Net_Local_yield, 0.3 * span->shearAreaYield(false)) << "span " << span->Id();
    EXPECT_LT(r->myA_Sh_R_Net_Local_yield, 2.0 * span->shearAreaYield(false)) << "span " << span->Id();
  });
  ASSERT_EQ(frame->spanList().size(), 5u);
  EXPECT_NE(frame->results()->mypSpan_w_A_Net_Local, nullptr);
  EXPECT_NE(frame->results()->mypSpan_Ash_A_Net_Local, nullptr);
  EXPECT_EQ(ship->sideFrame()->results()->mypSpan_w_A_Net_Local, ship->sideFrame()->spanList().front());
}

TEST_F(LocalYielding, OnlyTheSelectedCaseIsComputed)
{
  runPressureSteps();
  KVB_CalcOptions options;
  options.myb_Use_LCA_LCO_I_vct_vct = only(SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB);
  options.myb_Use_LCA_LCO_F_vct_vct = only(SM_Tech::lca_H2, SM_Tech::lco_FL_A);
  {
    TrapScope traps;
    KVB_LocalYieldingChecksManager(&bsd, section()).CalcYieldingChecks(options);
  }
  const int intactSlot = SM_Tech::slot(SM_Tech::lca_R1_PortWea, SM_Tech::lco_NB);
  const int floodingSlot = SM_Tech::slot(SM_Tech::lca_H2, SM_Tech::lco_FL_A);
  int computed = 0;
  forEachEppStrake([&](SM_Tech_Epp* e, SM_Tech_Strake* s) {
    forEachSlot([&](Lca lca, Lco lco) {
      const int slot = SM_Tech::slot(lca, lco);
      SM_Tech_EppResults* r = e->results();
      if (slot != intactSlot) {
        EXPECT_EQ(r->t_R_Net_Intact_yielding_vect(s, lca, lco), 0.0);
        EXPECT_EQ(r->t_R_Net_UniformC_yielding_vect(s, lca, lco), 0.0);
      } else if (r->t_R_Net_Intact_yielding_vect(s, lca, lco) > 0.0) {
        ++computed;
      }
      if (slot != floodingSlot) {
        EXPECT_EQ(r->t_R_Net_Flooding_yielding_vect(s, lca, lco), 0.0);
      }
    });
  });
  EXPECT_GT(computed, 50);
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    forEachSlot([&](Lca lca, Lco lco) {
      const int slot = SM_Tech::slot(lca, lco);
      if (slot != intactSlot) {
        EXPECT_EQ(s->results()->w_R_Net_Intact_yielding_vect(lca, lco), 0.0);
        EXPECT_EQ(s->results()->A_Sh_R_Net_UniformC_yielding_vect(lca, lco), 0.0);
      }
      if (slot != floodingSlot) {
        EXPECT_EQ(s->results()->w_R_Net_Flooding_yielding_vect(lca, lco), 0.0);
      }
    });
    // Only the selected case can govern.
    if (s->results()->myw_R_Net_Local_yield > 0.0) {
      const int governing = SM_Tech::slot(s->results()->mylca_w_Net_Local_yield, s->results()->mylco_w_Net_Local_yield);
      EXPECT_TRUE(governing == intactSlot || governing == floodingSlot);
    }
  });
  forEachSpan([&](SM_Tech_TransvSpan* span) {
    forEachSlot([&](Lca lca, Lco lco) {
      if (SM_Tech::slot(lca, lco) != intactSlot) {
        EXPECT_EQ(span->results()->w_R_Net_Intact_yielding_vect(lca, lco), 0.0);
      }
    });
  });
}

TEST_F(LocalYielding, PermissibleStressFactorOfPlating)
{
  // A longitudinally framed bottom plate panel and the transversely framed
  // side shell of the hold, each under a known pressure and stress.
  SM_Tech_Epp* bottom = bottomEpp();
  SM_Tech_Epp* side = holdSideEpp();
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(side, nullptr);
  ASSERT_LT(bottom->yzLen(), bottom->xLen());
  ASSERT_GE(side->yzLen(), side->xLen());
  struct Case
  {
    const char* name;
    SM_Tech_Epp* epp;
    bool hullGirder;
    double hogging, sagging; // over R_Y
    double lambda;
  };
  const Case cases[] = {
      {"longitudinally framed, 0.1", bottom, true, 0.1, 0.0, 0.9}, // 0.905 capped
      {"transversely framed, 0.1", side, true, 0.1, 0.0, 0.86},
      {"sagging of larger magnitude", side, true, 0.05, -0.1, 0.86},
      {"longitudinally framed, 1.0", bottom, true, -1.0, 0.5, 0.5},
      {"no hull-girder strake", side, false, 0.9, 0.9, 0.9},
  };
  OpenLocalYielding manager(&bsd, section());
  const Lca lca = SM_Tech::lca_F1;
  const Lco lco = SM_Tech::lco_HB;
  for (const Case& c : cases) {
    SM_Tech_Strake* strake = c.epp->strakeList().front();
    strake->myBendEfficiency = c.hullGirder ? 100 : 0;
    SM_Tech_EppResults* r = c.epp->results();
    const double R_Y = strake->material()->get_R_Y();
    r->HGLoads_Hogging_yielding_vect(strake, lca, lco).mysigma = c.hogging * R_Y;
    r->HGLoads_Sagging_yielding_vect(strake, lca, lco).mysigma = c.sagging * R_Y;
    r->OneSidePressuresIntact_yielding_vect(strake, lca, lco).myPs = 120.0;
    r->OneSidePressuresIntact_yielding_vect(strake, lca, lco).myPw = 30.0;
    manager._Calc_t_yielding(c.epp, strake, SM_Tech::Intact, only(lca, lco));
    const double s = c.epp->spacing();
    const double expected = 15.8 * c_a(s, c.epp->span()) * s * std::sqrt(150.0 / (c.lambda * R_Y));
    EXPECT_NEAR(r->t_R_Net_Intact_yielding_vect(strake, lca, lco), expected, 1e-9) << c.name;
  }
}

TEST_F(LocalYielding, ACaseExhaustedByTheHullGirderIsMarkedNotComputedAndWarnedOnce)
{
  SM_Tech_Epp* side = holdSideEpp();
  ASSERT_NE(side, nullptr);
  SM_Tech_Strake* strake = side->strakeList().front();
  SM_Tech_EppResults* r = side->results();
  const double R_Y = strake->material()->get_R_Y();
  KVB_CalcOptions::Selection selection = none();
  // Two cases beyond 0.95 R_Y / 0.9, one within.
  const Lca lca = SM_Tech::lca_P2_PortLee;
  for (Lco lco : {SM_Tech::lco_FL_H, SM_Tech::lco_FL_A, SM_Tech::lco_NB}) {
    selection[lco][lca] = true;
    r->HGLoads_Sagging_yielding_vect(strake, lca, lco).mysigma = lco == SM_Tech::lco_NB ? -0.5 * R_Y : -1.1 * R_Y;
    r->OneSidePressuresIntact_yielding_vect(strake, lca, lco).myPs = 100.0;
    r->t_R_Net_Intact_yielding_vect(strake, lca, lco) = 7.0; // from an earlier run
  }
  OpenLocalYielding manager(&bsd, section());
  {
    TrapScope traps;
    manager._Calc_t_yielding(side, strake, SM_Tech::Intact, selection);
  }
  EXPECT_EQ(r->t_R_Net_Intact_yielding_vect(strake, lca, SM_Tech::lco_FL_H), KVB_LocalYieldingChecksManager::NotComputed);
  EXPECT_EQ(r->t_R_Net_Intact_yielding_vect(strake, lca, SM_Tech::lco_FL_A), KVB_LocalYieldingChecksManager::NotComputed);
  EXPECT_GT(r->t_R_Net_Intact_yielding_vect(strake, lca, SM_Tech::lco_NB), 0.0);
  EXPECT_NE(r->t_R_Net_Intact_yielding_vect(strake, lca, SM_Tech::lco_NB), 7.0);
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Lambda Plate Found <= 0. in t_yielding calculation"});

  // Longitudinals alike: 1.2 (1 - 0.85 x 1.2) is below 0.
  SM_Tech_LongStiffener* longitudinal = nullptr;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    if (!longitudinal && s->myBendEfficiency > 0)
      longitudinal = s;
  });
  ASSERT_NE(longitudinal, nullptr);
  const double R_Y_s = longitudinal->material()->get_R_Y();
  longitudinal->results()->HGLoads_Hogging_yielding_vect(lca, SM_Tech::lco_FL_H).mysigma = 1.2 * R_Y_s;
  longitudinal->results()->w_R_Net_Flooding_yielding_vect(lca, SM_Tech::lco_FL_H) = 5e5;
  manager._Calc_W_yielding(longitudinal, SM_Tech::Flooding, only(lca, SM_Tech::lco_FL_H));
  EXPECT_EQ(longitudinal->results()->w_R_Net_Flooding_yielding_vect(lca, SM_Tech::lco_FL_H), KVB_LocalYieldingChecksManager::NotComputed);
  EXPECT_EQ(logged(ML_MSG_WARNING).back(), "Lambda Stiffener Found <= 0. in W_yielding calculation");

  // A slot not computed never governs.
  KVB_CalcOptions options;
  options.myb_Use_LCA_LCO_I_vct_vct = none();
  options.myb_Use_LCA_LCO_F_vct_vct = none();
  manager.CalcYieldingChecks(options);
  EXPECT_GT(r->t_R_Net_yielding_map(strake), 0.0);
  EXPECT_EQ(r->lco_Net_Local_yield_map(strake), SM_Tech::lco_NB);
  EXPECT_EQ(longitudinal->results()->myw_R_Net_Local_yield, 0.0);
}

TEST_F(LocalYielding, APlateOnTheBilgeArcIsHelpedByItsCurvature)
{
  // A plate panel between two bilge longitudinals, on the arc only.
  SM_Tech_Epp* bilge = bilgeEpp();
  ASSERT_NE(bilge, nullptr);
  SM_Tech_Strake* strake = nullptr;
  for (SM_Tech_Strake* s : bilge->strakeList()) {
    const SM_Tech_Wall* wall = bilge->panel()->wallAtPoint(bilge->calcPoint(s), true);
    if (wall && dynamic_cast<const SM_GeomYZ_ArcSegment*>(wall->segment()))
      strake = s;
  }
  ASSERT_NE(strake, nullptr);
  strake->myBendEfficiency = 0;
  const Lca lca = SM_Tech::lca_H1;
  const Lco lco = SM_Tech::lco_FL_H;
  bilge->results()->OneSidePressuresIntact_yielding_vect(strake, lca, lco).myPs = 150.0;
  OpenLocalYielding(&bsd, section())._Calc_t_yielding(bilge, strake, SM_Tech::Intact, only(lca, lco));
  // Spacing 0.82 m on a radius of 2 m: c_r = 1 - 0.5 x 0.41.
  const double s = bilge->spacing(), R_Y = strake->material()->get_R_Y();
  ASSERT_NEAR(s, 0.82, 1e-9);
  const double flat = FO_t_Intact_yielding(c_a(s, bilge->span()), 1.0, s, R_Y)(150.0, 0.0, 0.9);
  EXPECT_NEAR(bilge->results()->t_R_Net_Intact_yielding_vect(strake, lca, lco), 0.795 * flat, 1e-9);
}

TEST_F(LocalYielding, ASideFrameInBallastTakesTheLargerOfItsOwnAndTheOrdinaryRequirement)
{
  SM_Tech_TransvStiffener* sideFrame = ship->sideFrame();
  SM_Tech_TransvSpanResults* r = sideFrame->spanList().front()->results();
  const Lca lca = SM_Tech::lca_R2_PortLee;
  const Lco lco = SM_Tech::lco_FL_A;
  r->OneSideP_Formal_Intact_yielding_vect(lca, lco).myPs = 90.0;
  r->OneSideP_Formal_Intact_yielding_vect(lca, lco).myPw = 20.0;
  OpenLocalYielding manager(&bsd, section());
  const double s = sideFrame->spacing(), R_Y = sideFrame->material()->get_R_Y();
  const double own = FO_w_SideFrame_Intact_yielding(s, sideFrame->length(), 20.0, R_Y, true, 0)(90.0, 20.0);
  const double ordinary = FO_w_Intact_yielding(s, sideFrame->reducedSpan(nullptr), R_Y, true)(90.0, 20.0, 0.9);
  ASSERT_TRUE(sideFrame->isSideFrame());
  ASSERT_GT(ordinary, own); // the side frame is long: l > D / 4

  ASSERT_FALSE(sideFrame->isInBallast());
  manager._Calc_W_yielding(sideFrame, SM_Tech::Intact, only(lca, lco));
  EXPECT_NEAR(r->w_R_Net_Intact_yielding_vect(lca, lco), own, 1e-6);

  ship->compartment(BulkCarrierFixture::CargoHold)->myLoadType = 5; // bulk and ballast
  ASSERT_TRUE(sideFrame->isInBallast());
  manager._Calc_W_yielding(sideFrame, SM_Tech::Intact, only(lca, lco));
  EXPECT_NEAR(r->w_R_Net_Intact_yielding_vect(lca, lco), ordinary, 1e-6);

  EXPECT_EQ(thrownText([&] { manager._Calc_W_yielding(frame, SM_Tech::Intact, only(lca, lco)); }), "Alarm: Wrong Use of function _Calc_W_yielding.");
  EXPECT_EQ(thrownText([&] { manager._Calc_A_Sh_yielding(frame, SM_Tech::Intact, only(lca, lco)); }),
            "Alarm: Wrong Use of function _Calc_W_yielding.");
  EXPECT_EQ(thrownText([&] { manager._Calc_W_yielding(sideFrame, SM_Tech::PressureCond_None, only(lca, lco)); }),
            "Undefined Pressure condition in _Calc_W_yielding");
  EXPECT_EQ(thrownText([&] { manager._Calc_A_Sh_yielding(sideFrame, SM_Tech::PressureCond_None, only(lca, lco)); }),
            "Undefined Pressure condition in _Calc_A_Sh_yielding");
  EXPECT_EQ(thrownText([&] { manager._Calc_t_yielding(nullptr, nullptr, SM_Tech::Intact, only(lca, lco)); }), "Invalid Epp Pointer!");
  EXPECT_EQ(thrownText([&] { manager._Calc_t_yielding(bottomEpp(), nullptr, SM_Tech::Intact, only(lca, lco)); }),
            "Invalid Strake Pointer!");
}

TEST_F(LocalYielding, ContinuousFrameIsLoadedFromItsCompartmentsSide)
{
  // The same pressure pushing from the frame's side and from the other side
  // gives the same requirement: the sign turns the beam's load around.
  OpenLocalYielding manager(&bsd, section());
  const Lca lca = SM_Tech::lca_H1;
  const Lco lco = SM_Tech::lco_FL_H;
  const auto& spans = frame->spanList();
  auto requirements = [&](bool fromLeft) {
    for (SM_Tech_TransvSpan* span : spans) {
      const auto [left, right] = span->epp()->compartmentsLR();
      SM_Tech_OneSidePressures& p = span->results()->OneSideP_Formal_Intact_yielding_vect(lca, lco);
      p.myPs = 100.0;
      p.myOrigin.mypSrcPrinc = fromLeft ? left : right;
    }
    manager._Calc_MultiSpan_Transv(frame, only(lca, lco), none());
    std::vector<double> w;
    for (SM_Tech_TransvSpan* span : spans)
      w.push_back(span->results()->w_R_Net_Intact_yielding_vect(lca, lco));
    return w;
  };
  const std::vector<double> left = requirements(true), right = requirements(false);
  ASSERT_EQ(left.size(), 5u);
  for (std::size_t k = 0; k < left.size(); ++k) {
    EXPECT_GT(left[k], 0.0) << k;
    EXPECT_NEAR(left[k], right[k], 1e-9 * left[k]) << k;
  }
  // The long middle span needs most.
  EXPECT_GT(left[2], left[0]);
  EXPECT_GT(left[2], left[4]);
}

TEST_F(LocalYielding, AFailingSpanQueryIsThrownWithTheFrameAndSpanForTheRunToLogOnce)
{
  runPressureSteps();
  SM_Tech_TransvSpan* broken = frame->spanList()[1];
  broken->clearResults();
  const std::string queryText = thrownText([&] { broken->inertiaWithPlateYield(false); });
  ASSERT_FALSE(queryText.empty());
  const std::string composed = "Transverse Stiffener " + std::to_string(frame->Id()) + ", span " + std::to_string(broken->Id()) + ": " +
                               KVB_ManagerHelpers::inEngineerWords(queryText);
  EXPECT_EQ(composed.find("::"), std::string::npos) << composed;
  const KVB_CalcOptions all;
  TrapScope traps;
  EXPECT_EQ(thrownText([&] {
              OpenLocalYielding(&bsd, section())._Calc_MultiSpan_Transv(frame, all.myb_Use_LCA_LCO_I_vct_vct, all.myb_Use_LCA_LCO_F_vct_vct);
            }),
            composed);
  // The run that catches it logs it; the routine does not.
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}

TEST_F(LocalYielding, CalcYieldingChecksLogsAFrameThatFailsAndChecksTheOthers)
{
  runPressureSteps();
  // A frame of a material without Young's modulus has no stiffness.
  SM_Tech_Material* soft = SM::createObj(SM_Tech_Material(*frame->material()));
  soft->myE = 0.0;
  frame->setMaterial(soft);
  KVB_CalcOptions options;
  options.myb_CalcPlating = options.myb_CalcLongStiffeners = false;
  {
    TrapScope traps;
    KVB_LocalYieldingChecksManager(&bsd, section()).CalcYieldingChecks(options);
  }
  EXPECT_EQ(logged(ML_MSG_ERROR),
            std::vector<std::string>{"Singular matrix K in calculation of Multispan Transverse Beams. Check the scantling properties."});
  // The side frames are still checked.
  EXPECT_GT(ship->sideFrame()->spanList().front()->results()->myw_R_Net_Local_yield, 0.0);
  // The frame that failed keeps nothing.
  EXPECT_EQ(frame->spanList().front()->results()->myw_R_Net_Local_yield, 0.0);
}

TEST_F(LocalYielding, FramesWithoutAProfileOfTheirOwnAreLeftOut)
{
  runPressureSteps();
  SM_Tech_TransvStiffener* sideFrame = ship->sideFrame();
  sideFrame->myScantling = SM_Tech_Scantling(false, SM_Tech::scant_NoProfile, SM_Tech::bulb_None, 420, 12, 150, 18);
  KVB_CalcOptions options;
  {
    TrapScope traps;
    KVB_LocalYieldingChecksManager(&bsd, section()).CalcYieldingChecks(options);
  }
  SM_Tech_TransvSpanResults* r = sideFrame->spanList().front()->results();
  forEachSlot([&](Lca lca, Lco lco) {
    EXPECT_EQ(r->w_R_Net_Intact_yielding_vect(lca, lco), 0.0);
    EXPECT_EQ(r->A_Sh_R_Net_Flooding_yielding_vect(lca, lco), 0.0);
  });
  EXPECT_EQ(r->myw_R_Net_Local_yield, 0.0);
  EXPECT_EQ(sideFrame->results()->mypSpan_w_A_Net_Local, nullptr);
  EXPECT_GT(frame->spanList().front()->results()->myw_R_Net_Local_yield, 0.0);
}

TEST_F(LocalYielding, AFrameWithoutWebIsReportedOnceAndTheOthersAreChecked)
{
  runPressureSteps();
  // No web left once the corrosion addition is taken off: the continuous
  // frame cannot be built and is reported once, with its first span and in
  // the engineer's words. Ranking its spans would stop on the same missing
  // web: it is passed over, and the run goes on without naming that
  // consequence in the routine's words.
  frame->myScantling = SM_Tech_Scantling(false, SM_Tech::scant_Flat, SM_Tech::bulb_None, 420, 0, 0, 0);
  const std::string composed = "Transverse Stiffener " + std::to_string(frame->Id()) + ", span " +
                               std::to_string(frame->spanList().front()->Id()) + ": Negative web thickness found";
  TrapScope traps;
  KVB_LocalYieldingChecksManager(&bsd, section()).CalcYieldingChecks(KVB_CalcOptions());
  EXPECT_EQ(logged(ML_MSG_ERROR), (std::vector<std::string>{composed}));
  for (ML_MsgType type : {ML_MSG_INFO, ML_MSG_WARNING, ML_MSG_ERROR})
    for (const std::string& text : logged(type))
      EXPECT_EQ(text.find("scantling_Net_Local"), std::string::npos) << text;
  EXPECT_EQ(frame->results()->mypSpan_w_A_Net_Local, nullptr);
  EXPECT_EQ(frame->results()->mypSpan_Ash_A_Net_Local, nullptr);
  // The side frames are checked and ranked.
  EXPECT_GT(ship->sideFrame()->spanList().front()->results()->myw_R_Net_Local_yield, 0.0);
  EXPECT_NE(ship->sideFrame()->results()->mypSpan_w_A_Net_Local, nullptr);
}

TEST_F(LocalYielding, GoverningValuesKeepTheFirstOfEqualCandidates)
{
  // Requirements written straight into the per-case slots; with nothing
  // selected the run only picks the governing values.
  SM_Tech_Strake* strake = nullptr;
  forEachStrake([&](SM_Tech_Strake* s) {
    if (!strake && s->eppList().size() >= 2)
      strake = s;
  });
  ASSERT_NE(strake, nullptr);
  SM_Tech_EppResults* a = strake->eppList()[0]->results();
  SM_Tech_EppResults* b = strake->eppList()[1]->results();
  SM_Tech_LongStiffener* longitudinal = nullptr;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    if (!longitudinal)
      longitudinal = s;
  });
  ASSERT_NE(longitudinal, nullptr);
  SM_Tech_LongStiffResults* l = longitudinal->results();

  const Lca lca = SM_Tech::lca_F1, earlierLca = SM_Tech::lca_H2;
  const Lco first = SM_Tech::lco_FL_H, second = SM_Tech::lco_FL_A, last = SM_Tech::lco_NB;
  // A tie between the conditions of one case, between two plate panels and
  // with a later case: the Intact value of the first panel in the first case
  // stays.
  a->t_R_Net_Intact_yielding_vect(strake, lca, first) = 5.0;
  a->t_R_Net_Flooding_yielding_vect(strake, lca, first) = 5.0;
  b->t_R_Net_Intact_yielding_vect(strake, lca, first) = 5.0;
  b->t_R_Net_UniformC_yielding_vect(strake, lca, second) = 5.0;
  a->OneSidePressuresIntact_yielding_vect(strake, lca, first).myPs = 77.0;
  a->HGLoads_Hogging_yielding_vect(strake, lca, first).mysigma = 12.0;
  b->HGLoads_Hogging_yielding_vect(strake, lca, second).mysigma = 34.0;
  // Stiffener: load cases come before conditions, so the UniformC value of
  // an earlier load case beats the Intact one of a later, and Intact beats
  // Flooding within a case.
  l->w_R_Net_Intact_yielding_vect(lca, first) = 3.0;
  l->w_R_Net_Flooding_yielding_vect(lca, first) = 3.0;
  l->w_R_Net_UniformC_yielding_vect(earlierLca, last) = 3.0;
  l->A_Sh_R_Net_Flooding_yielding_vect(lca, first) = 4.0;
  l->A_Sh_R_Net_UniformC_yielding_vect(lca, first) = 4.0;

  KVB_CalcOptions options;
  options.myb_Use_LCA_LCO_I_vct_vct = none();
  options.myb_Use_LCA_LCO_F_vct_vct = none();
  options.myb_CalcTransStiffeners = false;
  KVB_LocalYieldingChecksManager manager(&bsd, section());
  {
    TrapScope traps;
    manager.CalcYieldingChecks(options);
  }

  // Plate panels.
  EXPECT_EQ(a->t_R_Net_yielding_map(strake), 5.0);
  EXPECT_EQ(a->lca_Net_Local_yield_map(strake), lca);
  EXPECT_EQ(a->lco_Net_Local_yield_map(strake), first);
  EXPECT_EQ(a->PressureCond_Net_Local_yield_map(strake), SM_Tech::Intact);
  EXPECT_EQ(a->pOneSideP_Net_Local_yield_map(strake), &a->OneSidePressuresIntact_yielding_vect(strake, lca, first));
  EXPECT_EQ(b->lco_Net_Local_yield_map(strake), first);
  EXPECT_EQ(b->PressureCond_Net_Local_yield_map(strake), SM_Tech::Intact);

  // Strake: the first panel of each condition, its records, and none where
  // nothing beats 0.
  SM_Tech_StrakeResults* r = strake->results();
  EXPECT_EQ(r->pEpp_t_R_Net_Intact_yielding_vect(lca, first), strake->eppList()[0]);
  EXPECT_EQ(r->pEpp_t_R_Net_Flooding_yielding_vect(lca, first), strake->eppList()[0]);
  EXPECT_EQ(r->pEpp_t_R_Net_UniformC_yielding_vect(lca, first), nullptr);
  EXPECT_EQ(r->t_R_Net_UniformC_yielding_vect(lca, first), 0.0);
  EXPECT_EQ(r->pEpp_t_R_Net_UniformC_yielding_vect(lca, second), strake->eppList()[1]);
  EXPECT_EQ(r->OneSidePressuresIntact_yielding_vect(lca, first).myPs, 77.0);
  EXPECT_EQ(r->HGLoads_Hogging_yielding_vect(lca, first).mysigma, 12.0);
  // Without an Intact or Flooding panel the UniformC one gives the stresses.
  EXPECT_EQ(r->HGLoads_Hogging_yielding_vect(lca, second).mysigma, 34.0);
  EXPECT_EQ(r->myt_R_Net_local_yielding, 5.0);
  EXPECT_EQ(r->mypEpp_Net_local_yielding, strake->eppList()[0]);
  EXPECT_EQ(r->myLco_Net_local_yielding, first);
  EXPECT_EQ(r->myPressureCond_Net_local_yielding, SM_Tech::Intact);
  EXPECT_EQ(r->mypOneSideP_Net_local_yielding, &r->OneSidePressuresIntact_yielding_vect(lca, first));

  // Longitudinal.
  EXPECT_EQ(l->myw_R_Net_Local_yield, 3.0);
  EXPECT_EQ(l->mylca_w_Net_Local_yield, earlierLca);
  EXPECT_EQ(l->mylco_w_Net_Local_yield, last);
  EXPECT_EQ(l->myPressureCond_w_Net_Local_yield, SM_Tech::UniformC);
  EXPECT_EQ(l->mypOneSideP_w_Net_Local_yield, &l->OneSidePressuresUniformC_yielding_vect(earlierLca, last));
  EXPECT_EQ(l->myA_Sh_R_Net_Local_yield, 4.0);
  EXPECT_EQ(l->myPressureCond_A_Sh_Net_Local_yield, SM_Tech::Flooding);

  // A second run compares with what is stored: an equal value keeps it, a
  // greater one takes over.
  b->t_R_Net_UniformC_yielding_vect(strake, lca, second) = 6.0;
  l->w_R_Net_Flooding_yielding_vect(lca, second) = 3.0;
  {
    TrapScope traps;
    manager.CalcYieldingChecks(options);
  }
  EXPECT_EQ(r->myt_R_Net_local_yielding, 6.0);
  EXPECT_EQ(r->mypEpp_Net_local_yielding, strake->eppList()[1]);
  EXPECT_EQ(r->myLco_Net_local_yielding, second);
  EXPECT_EQ(r->myPressureCond_Net_local_yielding, SM_Tech::UniformC);
  EXPECT_EQ(b->PressureCond_Net_Local_yield_map(strake), SM_Tech::UniformC);
  EXPECT_EQ(l->mylca_w_Net_Local_yield, earlierLca);
  EXPECT_EQ(l->myPressureCond_w_Net_Local_yield, SM_Tech::UniformC);
}

TEST_F(LocalYielding, AStrakeTakesItsRequirementFromThePlatePanelsOnIt)
{
  // A strake's plate panels include the neighbours that end at its weld
  // joints; they are checked at a point off the strake (the hopper tank's
  // top plate panel below the hold's side shell, at its lower end). Each
  // neighbour is given more than the panels on the strake: none of them
  // may govern.
  const Lca lca = SM_Tech::lca_H1;
  const Lco lco = SM_Tech::lco_FL_H;
  int neighbours = 0;
  forEachStrake([&](SM_Tech_Strake* strake) {
    const SM_GeomYZ_Point& wj1 = strake->WJ1()->tie().point();
    const SM_GeomYZ_Point& wj2 = strake->WJ2()->tie().point();
    for (SM_Tech_Epp* epp : strake->eppList()) {
      const bool touches = epp->tie2().point().isCoincident(wj1) || epp->tie1().point().isCoincident(wj2);
      neighbours += touches;
      epp->results()->t_R_Net_Intact_yielding_vect(strake, lca, lco) = touches ? 20.0 : 10.0;
      epp->results()->t_R_Net_Flooding_yielding_vect(strake, lca, lco) = touches ? 30.0 : 0.0;
    }
  });
  ASSERT_GT(neighbours, 0);

  KVB_CalcOptions options;
  options.myb_Use_LCA_LCO_I_vct_vct = none();
  options.myb_Use_LCA_LCO_F_vct_vct = none();
  options.myb_CalcLongStiffeners = false;
  options.myb_CalcTransStiffeners = false;
  {
    TrapScope traps;
    KVB_LocalYieldingChecksManager(&bsd, section()).CalcYieldingChecks(options);
  }
  forEachStrake([&](SM_Tech_Strake* strake) {
    SM_Tech_StrakeResults* r = strake->results();
    EXPECT_EQ(r->t_R_Net_Intact_yielding_vect(lca, lco), 10.0) << "strake " << strake->Id();
    EXPECT_EQ(r->t_R_Net_Flooding_yielding_vect(lca, lco), 0.0) << "strake " << strake->Id();
    EXPECT_EQ(r->pEpp_t_R_Net_Flooding_yielding_vect(lca, lco), nullptr) << "strake " << strake->Id();
    EXPECT_EQ(r->myt_R_Net_local_yielding, 10.0) << "strake " << strake->Id();
    ASSERT_NE(r->mypEpp_Net_local_yielding, nullptr) << "strake " << strake->Id();
    EXPECT_EQ(r->mypEpp_Net_local_yielding, r->pEpp_t_R_Net_Intact_yielding_vect(lca, lco));
    // The governing plate panel lies on the strake.
    const SM_Tech_Epp* governing = r->mypEpp_Net_local_yielding;
    EXPECT_FALSE(governing->tie2().point().isCoincident(strake->WJ1()->tie().point()) ||
                 governing->tie1().point().isCoincident(strake->WJ2()->tie().point()))
        << "strake " << strake->Id();
  });
}

TEST_F(LocalYielding, ContinuousFrameIsSolvedInNewtonsAndMillimetres)
{
  // The beam the frame should become, written out here from the section
  // model in N and mm: pressures in kN/m2 times the spacing in m give N/mm,
  // lengths in m times 1000, rigid zones from the brackets.
  OpenLocalYielding manager(&bsd, section());
  const Lca lca = SM_Tech::lca_R1_PortWea;
  const Lco lco = SM_Tech::lco_HB;
  const auto& spans = frame->spanList();
  for (std::size_t k = 0; k < spans.size(); ++k) {
    SM_Tech_TransvSpanResults* r = spans[k]->results();
    r->OneSideP_Formal_Intact_yielding_vect(lca, lco).myPs = 80.0 + 10.0 * k;
    r->OneSideP_Formal_Intact_yielding_vect(lca, lco).myPw = 15.0;
    r->OneSideP_Formal_Flooding_yielding_vect(lca, lco).myPs = 140.0 - 10.0 * k;
  }
  ASSERT_GT(frame->myBracket1.myLength, 0.0);
  {
    TrapScope traps;
    manager._Calc_MultiSpan_Transv(frame, only(lca, lco), only(lca, lco));
  }

  const double h = frame->myScantling.getTotHeight();
  const auto rigid = [&](const SM_Tech_Bracket& b) {
    const double hw = b.myScantling.hWeb();
    return h > 0.0 && hw > 0.0 ? (1.0 - h / (hw + h)) * b.myLength * 1000.0 : 0.0;
  };
  CB_Beam beam;
  beam.clampedAtStart = frame->myBracket1.myScantling.getShearArea() >= 0.001 && frame->myBracket1.myLength * 1000.0 > 1e-6;
  beam.clampedAtEnd = frame->myBracket2.myScantling.getShearArea() >= 0.001 && frame->myBracket2.myLength * 1000.0 > 1e-6;
  beam.R_Y = frame->material()->get_R_Y();
  beam.C_bend = 0.9;
  beam.C_flood = 0.95;
  const double s = frame->spacing();
  for (std::size_t k = 0; k < spans.size(); ++k) {
    SM_Tech_TransvSpan* span = spans[k];
    CB_Span beamSpan(&beam, span->inertiaWithPlateYield(false), frame->material()->myE, span->shearAreaYield(false), span->length() * 1000.0,
                     k == 0 ? rigid(frame->myBracket1) : 0.0, k + 1 == spans.size() ? rigid(frame->myBracket2) : 0.0);
    const double intact = (95.0 + 10.0 * k) * s, flooding = (140.0 - 10.0 * k) * s;
    beamSpan.CBDistributedLoad_Intact_vect(lca, lco) = CB_DistributedLoad(intact, intact);
    beamSpan.CBDistributedLoad_Flooding_vect(lca, lco) = CB_DistributedLoad(flooding, flooding);
    beamSpan.CBDistributedLoad_UniformC_vect(lca, lco) = CB_DistributedLoad(0.0, 0.0);
    beam.spans.push_back(beamSpan);
  }
  beam.CalcRequired();
  for (std::size_t k = 0; k < spans.size(); ++k) {
    SM_Tech_TransvSpanResults* r = spans[k]->results();
    for (SM_Tech::pressureCond_e c : {SM_Tech::Intact, SM_Tech::Flooding}) {
      const double w = beam.spans[k].w_R_Net_vect(lca, lco, c), A = beam.spans[k].A_Sh_R_Net_vect(lca, lco, c);
      ASSERT_GT(w, 0.0);
      EXPECT_NEAR(r->w_R_Net_yielding_vect(lca, lco, c), w, 1e-9 * w) << k << " " << c;
      EXPECT_NEAR(r->A_Sh_R_Net_yielding_vect(lca, lco, c), A, 1e-9 * A) << k << " " << c;
    }
  }
}
