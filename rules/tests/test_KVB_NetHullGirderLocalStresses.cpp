// Hull girder stresses of the net section for the local checks, on the
// prepared bulk carrier after the loads and corrosion steps: every record of
// every load case and loading condition, their signs along the section, the
// load combinations they follow, and the failures of each operation.

#include "KVB_Corroder.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_NetHullGirderManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_WeldJoint.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using enum SM_Tech::extLoadCase_e;
using enum SM_Tech::extLoadingCond_e;

constexpr double mouldedDepth = 20.0; // moulded depth of the fixture, m

// Between the bilge and the sheer strake.
bool isSideShell(const SM_GeomYZ_Point& p)
{
  return std::fabs(std::fabs(p.Y()) - 16.13) < 0.01 && p.Z() > 2.5 && p.Z() < 17.5;
}

bool isFiniteStress(double v)
{
  return std::isfinite(v) && std::fabs(v) < 500.0;
}

class NetHullGirderLocalStresses : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    myInputs.reset();
    initHullGirderEntries();
    TrapScope traps;
    KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads();
    KVB_Corroder(section(), bsd).Corrode();
  }

  // Rule inputs for the net manager, from the ship data, for a test that
  // spoils them before the manager is built.
  KVB_RuleInputs& inputs()
  {
    if (!myInputs)
      myInputs.emplace(&bsd, section(), KVB_RuleInputs::DraughtChecks{});
    return *myInputs;
  }

  // The net manager, built once the test has changed what it wants: on the
  // inputs above where the test asked for them, else on its own.
  KVB_NetHullGirderManager& manager()
  {
    if (!myManager) {
      TrapScope traps;
      myManager = std::make_unique<KVB_NetHullGirderManager>(&bsd, section(), myInputs ? &*myInputs : nullptr);
    }
    return *myManager;
  }

  // The operations in the order of a local calculation, under the traps.
  void runAll()
  {
    KVB_NetHullGirderManager& m = manager();
    TrapScope traps;
    m.Calc_Tau_Buckling();
    m.Calc_Torsional_Shear_GeomProp();
    m.Calc_Sigma_Local();
    m.Calc_Sigma_Buckling();
    m.Assign_Tau_To_LongStiff();
  }

  static double yieldHog(SM_Tech_Epp* e, SM_Tech_Strake* s, Lca lca, Lco lco)
  {
    return e->results()->HGLoads_Hogging_yielding_vect(s, lca, lco).mysigma;
  }
  static double yieldSag(SM_Tech_Epp* e, SM_Tech_Strake* s, Lca lca, Lco lco)
  {
    return e->results()->HGLoads_Sagging_yielding_vect(s, lca, lco).mysigma;
  }

  SM_Tech_Epp* eppNear(double y, double z) const
  {
    SM_Tech_Epp* best = nullptr;
    double d = 1e30;
    forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake*) {
      const SM_GeomYZ_Point p = epp->midPoint();
      const double dp = std::hypot(p.Y() - y, p.Z() - z);
      if (dp < d) {
        d = dp;
        best = epp;
      }
    });
    return best;
  }

  std::optional<KVB_RuleInputs> myInputs;
  std::unique_ptr<KVB_NetHullGirderManager> myManager;
};

TEST_F(NetHullGirderLocalStresses, PlatePanelsCarryBendingStressesOfEverySlot)
{
  runAll();
  int deck = 0, bottom = 0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    const double z = epp->calcPoint(strake).Z();
    forEachSlot([&](Lca lca, Lco lco) {
      EXPECT_TRUE(isFiniteStress(yieldHog(epp, strake, lca, lco))) << epp->Id();
      EXPECT_TRUE(isFiniteStress(yieldSag(epp, strake, lca, lco))) << epp->Id();
      // H1 hogging evaluation: neither still water nor wave, nor roll.
      if (lca == lca_H1) {
        EXPECT_EQ(yieldHog(epp, strake, lca, lco), 0.0) << epp->Id();
      }
    });
    // H2 hogging: still water and wave hogging; H1 sagging: both sagging.
    const double hog = yieldHog(epp, strake, lca_H2, lco_FL_H);
    const double sag = yieldSag(epp, strake, lca_H1, lco_FL_H);
    if (z > mouldedDepth - 0.01) {
      ++deck;
      EXPECT_GT(hog, 50.0) << "deck " << epp->Id();
      EXPECT_LT(sag, -50.0) << "deck " << epp->Id();
    } else if (z < 0.01) {
      ++bottom;
      EXPECT_LT(hog, -50.0) << "bottom " << epp->Id();
      EXPECT_GT(sag, 50.0) << "bottom " << epp->Id();
    }
  });
  EXPECT_GT(deck, 4);
  EXPECT_GT(bottom, 10);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

// The stresses are linear in the moments: at the keel (on the centre line,
// no horizontal bending) each load case scales the H2 hogging stress by its
// vertical moment over M_SW,H + M_WV,H.
TEST_F(NetHullGirderLocalStresses, LoadCasesCombineTheMomentsWithTheirFactors)
{
  runAll();
  const KVB_NetHullGirderManager& m = manager();
  SM_Tech_Epp* keel = eppNear(0.4, 0.0);
  SM_Tech_Strake* strake = keel->strakeList().front();
  ASSERT_NEAR(keel->calcPoint(strake).Y(), 0.0, 0.9);
  const double M_SW_H = std::fabs(m.M_SW_H_Design), M_WV_H = std::fabs(m.M_WV_H_Design);
  const double M_SW_S = std::fabs(m.M_SW_S_Design), M_WV_S = std::fabs(m.M_WV_S_Design);
  const double perMoment = yieldHog(keel, strake, lca_H2, lco_FL_H) / (M_SW_H + M_WV_H);
  ASSERT_LT(perMoment, 0.0); // hogging compresses the bottom
  const double T_S = 14.2;
  struct Case
  {
    Lca lca;
    Lco lco;
    double M_v_hog, M_v_sag;
  };
  const double rNB = 7.2 / T_S;
  for (const Case& c : {Case{lca_H1, lco_FL_H, 0.0, -(M_SW_S + M_WV_S)}, Case{lca_F2, lco_NB, M_SW_H + M_WV_H, 0.0},
                        Case{lca_R1_PortWea, lco_FL_H, M_SW_H, -M_SW_S}, Case{lca_R2_PortLee, lco_HB, M_SW_H, -M_SW_S},
                        Case{lca_P1_PortWea, lco_FL_H, M_SW_H - 0.6 * M_WV_H, -M_SW_S - 0.6 * M_WV_S},
                        Case{lca_P2_PortLee, lco_NB, M_SW_H + (rNB - 0.4) * M_WV_H, -M_SW_S + (rNB - 0.4) * M_WV_S}}) {
    EXPECT_NEAR(yieldHog(keel, strake, c.lca, c.lco), perMoment * c.M_v_hog, 1e-6) << c.lca << " " << c.lco;
    EXPECT_NEAR(yieldSag(keel, strake, c.lca, c.lco), perMoment * c.M_v_sag, 1e-6) << c.lca << " " << c.lco;
  }

  // Roll: R1 weather side in full load adds 0.2 of the horizontal wave
  // moment, the lee side takes it away; opposite at the two bilges.
  for (double y : {15.5, -15.5}) {
    SM_Tech_Epp* bilge = eppNear(y, 0.3);
    SM_Tech_Strake* s = bilge->strakeList().front();
    const double weather = yieldHog(bilge, s, lca_R1_PortWea, lco_FL_H);
    const double lee = yieldHog(bilge, s, lca_R1_PortLee, lco_FL_H);
    const double stillWater = yieldHog(bilge, s, lca_H2, lco_FL_H) * M_SW_H / (M_SW_H + M_WV_H);
    EXPECT_NEAR(0.5 * (weather + lee), stillWater, 1e-6) << y;
    EXPECT_GT(std::fabs(weather - lee), 5.0) << y;
    EXPECT_LT((weather - lee) * y, 0.0) << y; // the sign follows the side
    // In ballast the factor is 1.2 - T_LC / T_S, at the loading condition's
    // own draught and with its own horizontal moment.
    const auto perHorizontalMoment = [&](Lco lco, double T_LC) {
      const double difference = yieldHog(bilge, s, lca_R1_PortWea, lco) - yieldHog(bilge, s, lca_R1_PortLee, lco);
      return difference / ((1.2 - T_LC / T_S) * m.M_WH_Lco[lco]);
    };
    const double full = perHorizontalMoment(lco_FL_H, T_S);
    EXPECT_NEAR(perHorizontalMoment(lco_NB, bsd.myT_B_NB), full, 1e-9 * std::fabs(full)) << y;
    EXPECT_NEAR(perHorizontalMoment(lco_HB, bsd.myT_B_HB), full, 1e-9 * std::fabs(full)) << y;
  }
}

TEST_F(NetHullGirderLocalStresses, LongitudinalsCarryYieldingBucklingAndFatigueStresses)
{
  // Give every longitudinal a fatigue detail: K_gh 1.1 for type 1.
  forEachLongStiffener([](SM_Tech_LongStiffener* s) { s->fatigueData().myDetailType = SM_Tech::detailType_e(1); });
  runAll();
  const KVB_NetHullGirderManager& m = manager();
  const double M_SW_H = std::fabs(m.M_SW_H_Design), M_WV_H = std::fabs(m.M_WV_H_Design);
  const double T_LC[] = {bsd.myT_S, bsd.myT_S, bsd.myT_B_NB, bsd.myT_B_HB};
  int deck = 0, bottom = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    SM_Tech_LongStiffResults* r = s->results();
    EXPECT_EQ(r->K_gh(), 1.1);
    forEachSlot([&](Lca lca, Lco lco) {
      for (double v : {r->HGLoads_Hogging_yielding_vect(lca, lco).mysigma, r->HGLoads_Sagging_yielding_vect(lca, lco).mysigma,
                       r->HGLoads_Hogging_buckling_vect(lca, lco).mysigma, r->HGLoads_Sagging_buckling_vect(lca, lco).mysigma,
                       r->Sigma_GW_vect(lca, lco)})
        EXPECT_TRUE(isFiniteStress(v)) << s->Id();
      // Buckling keeps compression only.
      EXPECT_LE(r->HGLoads_Hogging_buckling_vect(lca, lco).mysigma, 0.0);
      EXPECT_LE(r->HGLoads_Sagging_buckling_vect(lca, lco).mysigma, 0.0);
    });
    const double hog = r->HGLoads_Hogging_yielding_vect(lca_H2, lco_FL_H).mysigma;
    const double z = s->tie().point().Z();
    if (z > mouldedDepth - 0.01) {
      ++deck;
      EXPECT_GT(hog, 50.0) << s->Id();
      EXPECT_LT(r->HGLoads_Sagging_yielding_vect(lca_H1, lco_FL_H).mysigma, -50.0) << s->Id();
      EXPECT_EQ(r->HGLoads_Hogging_buckling_vect(lca_H2, lco_FL_H).mysigma, 0.0) << s->Id();
      EXPECT_LT(r->HGLoads_Sagging_buckling_vect(lca_H1, lco_FL_H).mysigma, -50.0) << s->Id();
    } else if (z < 0.01) {
      ++bottom;
      EXPECT_LT(hog, -50.0) << s->Id();
      EXPECT_EQ(r->HGLoads_Hogging_buckling_vect(lca_H2, lco_FL_H).mysigma, hog) << s->Id();
    }
    // Fatigue: the same stress per unit vertical moment, times K_gh, for the
    // still-water moments of each loading condition (sign kept) and the wave
    // moments: hogging wave moment for H2, sagging one (negative) for H1, and
    // for P1 the sagging one times 0.4 - T_LC / T_S, at the draught of the
    // loading condition.
    const double perMoment = hog / (M_SW_H + M_WV_H);
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      EXPECT_NEAR(r->Sigma_GS_vect(Lco(lco)), 1.1 * perMoment * m.M_SW_Fatigue_Lco[lco], 1e-6) << s->Id();
      EXPECT_NEAR(r->Sigma_GW_vect(lca_H2, Lco(lco)), 1.1 * perMoment * std::fabs(m.M_WV_H_Fatigue), 1e-6) << s->Id();
      EXPECT_NEAR(r->Sigma_GW_vect(lca_H1, Lco(lco)), -1.1 * perMoment * std::fabs(m.M_WV_S_Fatigue), 1e-6) << s->Id();
      const double pitch = 0.4 - T_LC[lco] / bsd.myT_S;
      EXPECT_NEAR(r->Sigma_GW_vect(lca_P1_PortWea, Lco(lco)), 1.1 * perMoment * pitch * std::fabs(m.M_WV_S_Fatigue), 1e-6)
          << s->Id() << " " << lco;
    }
    // Roll: the horizontal wave moment only, times 1.2 - T_LC / T_S.
    const auto rollPerMoment = [&](int lco) {
      return r->Sigma_GW_vect(lca_R1_PortWea, Lco(lco)) / ((1.2 - T_LC[lco] / bsd.myT_S) * std::fabs(m.M_WH_Fatigue_Lco[lco]));
    };
    const double rollFull = rollPerMoment(SM_Tech::lco_FL_H);
    for (int lco : {SM_Tech::lco_NB, SM_Tech::lco_HB})
      EXPECT_NEAR(rollPerMoment(lco), rollFull, 1e-9 * std::fabs(rollFull)) << s->Id() << " " << lco;
  });
  EXPECT_GT(deck, 4);
  EXPECT_GT(bottom, 10);
}

// Without sagging still-water moment the buckling stresses take 0.3 of the
// sagging wave moment (here larger than the third moment); the yielding
// stresses keep none.
TEST_F(NetHullGirderLocalStresses, BucklingFallsBackOnARuleSaggingMoment)
{
  KVB_NetHullGirderManager& m = manager();
  m.M_SW_S_Design = 0.0;
  m.M_SW_Third = 1000.0;
  runAll();
  const double M_WV_S = std::fabs(m.M_WV_S_Design);
  int checked = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    if (s->tie().point().Z() < mouldedDepth - 0.01)
      return;
    const double yield = s->results()->HGLoads_Sagging_yielding_vect(lca_H1, lco_FL_H).mysigma;
    const double buckling = s->results()->HGLoads_Sagging_buckling_vect(lca_H1, lco_FL_H).mysigma;
    ASSERT_LT(yield, 0.0);
    EXPECT_NEAR(buckling / yield, (0.3 * M_WV_S + M_WV_S) / M_WV_S, 1e-9) << s->Id();
    ++checked;
  });
  EXPECT_GT(checked, 4);
}

TEST_F(NetHullGirderLocalStresses, PlatePanelsCarryBucklingStressesAtTheirPoints)
{
  runAll();
  const SM_Tech_HullGirderLoadsResults& loads = section()->results()->myHullGirderLoads;
  const double Q_hog = loads.myQ_SW_Design + loads.myQ_WV_Pos_Rule; // 42 000 + 22 919 kN
  const double Q_sag = -loads.myQ_WV_Neg_Rule;                      // 22 919 kN
  // Two side shells of depth D, about 15 mm thick net, would carry
  // Q / (2 D t) on average: 108 N/mm2 under the H1 force. Near the bilge and
  // where the hopper or topside plating shares the flow the side keeps about
  // half of that; a side plate panel below 40 N/mm2 would have lost its part.
  const double minSideShear = 40.0;
  int shearWalls = 0;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList()) {
      SM_Tech_EppResults* r = epp->results();
      const double z = epp->midPoint().Z();
      forEachSlot([&](Lca lca, Lco lco) {
        for (const SM_Tech_LoadResults_HG* hg :
             {&r->HGLoads_Hogging_buckling_pnt1_vect(lca, lco), &r->HGLoads_Sagging_buckling_pnt1_vect(lca, lco),
              &r->HGLoads_Hogging_buckling_pnt2_vect(lca, lco), &r->HGLoads_Sagging_buckling_pnt2_vect(lca, lco),
              &r->HGLoads_Hogging_buckling_midp_vect(lca, lco), &r->HGLoads_Sagging_buckling_midp_vect(lca, lco)})
          EXPECT_TRUE(isFiniteStress(hg->mysigma) && isFiniteStress(hg->mytau)) << epp->Id();
      });
      // Every point found: hogging H2 stresses at both ties and the middle.
      for (const SM_Tech_LoadResults_HG* hg :
           {&r->HGLoads_Hogging_buckling_pnt1_vect(lca_H2, lco_FL_H), &r->HGLoads_Hogging_buckling_pnt2_vect(lca_H2, lco_FL_H),
            &r->HGLoads_Hogging_buckling_midp_vect(lca_H2, lco_FL_H)})
        EXPECT_NE(hg->mysigma, 0.0) << epp->Id();
      const double midHog = r->HGLoads_Hogging_buckling_midp_vect(lca_H2, lco_FL_H).mysigma;
      const double midSag = r->HGLoads_Sagging_buckling_midp_vect(lca_H1, lco_FL_H).mysigma;
      if (z > mouldedDepth - 0.01) {
        EXPECT_GT(midHog, 50.0) << epp->Id();
        EXPECT_LT(midSag, -50.0) << epp->Id();
      } else if (z < 0.01) {
        EXPECT_LT(midHog, -50.0) << epp->Id();
        EXPECT_GT(midSag, 50.0) << epp->Id();
      }
      // The side shell carries the vertical shear force, and its stress
      // follows the force: H1 hogging takes the still-water and the wave
      // force, H2 sagging the wave force alone.
      const SM_GeomYZ_Point p = epp->midPoint();
      if (isSideShell(p)) {
        ++shearWalls;
        const double tauHog = std::fabs(r->HGLoads_Hogging_buckling_midp_vect(lca_H1, lco_FL_H).mytau);
        const double tauSag = std::fabs(r->HGLoads_Sagging_buckling_midp_vect(lca_H2, lco_FL_H).mytau);
        EXPECT_GT(tauHog, minSideShear) << epp->Id();
        EXPECT_NEAR(tauSag, tauHog * Q_sag / Q_hog, 1e-6 * tauHog) << epp->Id();
      }
    }
  EXPECT_GT(shearWalls, 8);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

// A plate panel extended by its neighbour (as across a panel joint without
// stiffener; here two side shell plate panels of equal breadth below the
// neutral axis, joined by hand): its extended mid point is the joint, and
// the neighbour keeps the more compressive of its own mid-point stress and
// the joint's.
TEST_F(NetHullGirderLocalStresses, AnExtendedPlatePanelSharesItsMidPointStresses)
{
  SM_Tech_Panel* shell = ship->panel(BulkCarrierFixture::Shell);
  SM_Tech_Epp* lower = nullptr;
  SM_Tech_Epp* upper = nullptr;
  for (SM_Tech_Epp* a : shell->getEppList())
    for (SM_Tech_Epp* b : shell->getEppList())
      if (!lower && a->tie2().point().isCoincident(b->tie1().point()) && std::fabs(a->yzLen() - b->yzLen()) < 1e-9 &&
          a->tie1().point().Z() > 2.1 && b->tie2().point().Z() < 7.2 && b->tie2().point().Z() > a->tie1().point().Z()) {
        lower = a;
        upper = b;
      }
  ASSERT_NE(lower, nullptr);
  lower->myExtendingEpp = upper;
  ASSERT_TRUE(lower->extMidPoint().isCoincident(lower->tie2().point()));
  runAll();
  forEachSlot([&](Lca lca, Lco lco) {
    SM_Tech_EppResults* l = lower->results();
    EXPECT_EQ(l->HGLoads_Hogging_buckling_midp_vect(lca, lco).mysigma, l->HGLoads_Hogging_buckling_pnt2_vect(lca, lco).mysigma);
    EXPECT_EQ(l->HGLoads_Hogging_buckling_midp_vect(lca, lco).mytau, l->HGLoads_Hogging_buckling_pnt2_vect(lca, lco).mytau);
  });
  // Hogging compresses the lower point more: the joint's stress governs
  // the upper plate panel's mid point.
  const double joint = lower->results()->HGLoads_Hogging_buckling_pnt2_vect(lca_H2, lco_FL_H).mysigma;
  ASSERT_LT(joint, 0.0);
  EXPECT_EQ(upper->results()->HGLoads_Hogging_buckling_midp_vect(lca_H2, lco_FL_H).mysigma, joint);
  EXPECT_LT(upper->results()->HGLoads_Hogging_buckling_pnt2_vect(lca_H2, lco_FL_H).mysigma, 0.0);
  EXPECT_GT(upper->results()->HGLoads_Hogging_buckling_pnt2_vect(lca_H2, lco_FL_H).mysigma, joint);
}

// The shear check that solves the coarse section's potentials is switched
// off: the shear stresses are still computed.
TEST_F(NetHullGirderLocalStresses, ShearStressesWithoutTheShearCheckBefore)
{
  KVB_NetHullGirderManager& m = manager();
  ASSERT_EQ(m.coarseSection->Get_Phi_eta().size(), 0u);
  {
    TrapScope traps;
    m.Calc_Tau_Buckling();
  }
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  double largest = 0.0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake*) {
    largest = std::max(largest, std::fabs(epp->results()->HGLoads_Hogging_buckling_midp_vect(lca_H1, lco_FL_H).mytau));
  });
  EXPECT_GT(largest, 20.0);
}

// The shear stress is linear in the vertical force: per unit force (from
// R1, where only the still-water force acts) each load case gives its wave
// force times C_QW, with the still-water force on the side of its sign.
TEST_F(NetHullGirderLocalStresses, ShearForcesOfTheLoadCases)
{
  for (double stillWaterSign : {1.0, -1.0}) {
    SetUp();
    KVB_NetHullGirderManager& m = manager();
    const double Q_SW = stillWaterSign * std::fabs(m.Q_SW_0);
    m.Q_SW_0 = Q_SW;
    {
      TrapScope traps;
      m.Calc_Tau_Buckling();
    }
    SM_Tech_Epp* side = eppNear(16.13, 5.0);
    SM_Tech_EppResults* r = side->results();
    auto tau = [&](bool hogging, Lca lca, Lco lco) {
      return (hogging ? r->HGLoads_Hogging_buckling_pnt1_vect(lca, lco) : r->HGLoads_Sagging_buckling_pnt1_vect(lca, lco)).mytau;
    };
    const bool positive = Q_SW >= 0.0;
    const double perForce = tau(positive, lca_R1_PortWea, lco_FL_H) / Q_SW;
    ASSERT_GT(std::fabs(perForce), 1e-5);
    const double Pos = m.Q_WV_Pos_Rule, Neg = m.Q_WV_Neg_Rule;
    const double hogSW = positive ? Q_SW : 0.0, sagSW = positive ? 0.0 : Q_SW;
    const double rNB = 7.2 / 14.2;
    struct Case
    {
      Lca lca;
      Lco lco;
      double C_QW;
    };
    for (const Case& c : {Case{lca_H1, lco_FL_H, 1.0}, Case{lca_H2, lco_FL_A, -1.0}, Case{lca_R2_PortLee, lco_HB, 0.0},
                          Case{lca_P1_PortLee, lco_FL_H, 0.6}, Case{lca_P2_PortWea, lco_NB, 0.4 - rNB}}) {
      EXPECT_NEAR(tau(true, c.lca, c.lco), perForce * (c.C_QW * Pos + hogSW), 1e-6) << c.lca << " " << Q_SW;
      EXPECT_NEAR(tau(false, c.lca, c.lco), perForce * (c.C_QW * Neg + sagSW), 1e-6) << c.lca << " " << Q_SW;
    }
    myManager.reset();
    TearDown();
  }
}

TEST_F(NetHullGirderLocalStresses, LongitudinalsTakeTheLargerShearOfTheirPlatePanels)
{
  runAll();
  int shearWalls = 0;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const SM_Tech_Epp* before = s->eppBefore();
    const SM_Tech_Epp* after = s->eppAfter();
    // A plate panel meets the longitudinal at its first tie or its second.
    auto tauOf = [&](const SM_Tech_Epp* epp, bool hogging, Lca lca, Lco lco) {
      if (epp == nullptr)
        return 0.0;
      SM_Tech_EppResults* r = epp->results();
      const bool first = s->tie().point().isCoincident(epp->tie1().point());
      EXPECT_TRUE(first || s->tie().point().isCoincident(epp->tie2().point())) << s->Id();
      if (hogging)
        return (first ? r->HGLoads_Hogging_buckling_pnt1_vect(lca, lco) : r->HGLoads_Hogging_buckling_pnt2_vect(lca, lco)).mytau;
      return (first ? r->HGLoads_Sagging_buckling_pnt1_vect(lca, lco) : r->HGLoads_Sagging_buckling_pnt2_vect(lca, lco)).mytau;
    };
    forEachSlot([&](Lca lca, Lco lco) {
      EXPECT_EQ(s->results()->HGLoads_Hogging_buckling_vect(lca, lco).mytau,
                std::max(std::fabs(tauOf(before, true, lca, lco)), std::fabs(tauOf(after, true, lca, lco))));
      EXPECT_EQ(s->results()->HGLoads_Sagging_buckling_vect(lca, lco).mytau,
                std::max(std::fabs(tauOf(before, false, lca, lco)), std::fabs(tauOf(after, false, lca, lco))));
    });
    if (isSideShell(s->tie().point())) {
      ++shearWalls;
      EXPECT_GT(s->results()->HGLoads_Hogging_buckling_vect(lca_H1, lco_FL_H).mytau, 20.0) << s->Id();
    }
  });
  EXPECT_GT(shearWalls, 8);
}

// A lightening hole in the side girder at the plate panel's calculation
// point: no hull girder stress there, in any slot.
TEST_F(NetHullGirderLocalStresses, NoStressAtACalculationPointOnAHole)
{
  SM_Tech_Panel* girder = ship->panel(BulkCarrierFixture::SideGirder);
  SM_Tech_Strake* strake = girder->getStrakeList().front();
  SM_Tech_Epp* epp = strake->eppList().front();
  const double s0 = girder->sAtPoint(strake->WJ1()->tie().point());
  const double sCalc = girder->sAtPoint(epp->calcPoint(strake)) - s0;
  strake->myHoleStart_s = std::max(0.0, sCalc - 0.3);
  strake->myHoleBreadth = 0.6;
  ASSERT_TRUE(strake->isPointOnHole(epp->calcPoint(strake), false));
  runAll();
  forEachSlot([&](Lca lca, Lco lco) {
    EXPECT_EQ(yieldHog(epp, strake, lca, lco), 0.0);
    EXPECT_EQ(yieldSag(epp, strake, lca, lco), 0.0);
  });
  // The port girder, without hole, is stressed.
  SM_Tech_Epp* port = eppNear(-10.63, 0.9);
  ASSERT_NE(port, epp);
  EXPECT_GT(std::fabs(yieldSag(port, port->strakeList().front(), lca_H1, lco_FL_H)), 10.0);
}

// Failures inside the shear stresses become warnings; what was stored
// before stays.
TEST_F(NetHullGirderLocalStresses, ShearStressFailuresAreWarnings)
{
  struct Case
  {
    std::function<void()> spoil;
    const char* warning;
    bool storedBefore;
  };
  const Case cases[] = {
      {[this] { manager().coarseSection->Get_LinkList().back().SetPtrEpp(nullptr); }, "Pointer to Epp not initialized in Calc_Tau_Buckling",
       true},
      {[this] { inputs().T_S = 0.0; }, "T is found <= 0.0 in C_QW calculation", false},
      {[this] { inputs().T_LC[lco_HB] = -1.0; }, "Alarm: T_LC is found < 0.0 in C_QW calculation", true},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil();
    {
      TrapScope traps;
      EXPECT_NO_THROW(manager().Calc_Tau_Buckling());
    }
    EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{c.warning});
    double largest = 0.0;
    forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake*) {
      largest = std::max(largest, std::fabs(epp->results()->HGLoads_Hogging_buckling_pnt1_vect(lca_H1, lco_FL_H).mytau));
    });
    EXPECT_EQ(largest > 0.0, c.storedBefore) << c.warning;
    myManager.reset();
    TearDown();
  }
}

TEST_F(NetHullGirderLocalStresses, BendingStressFailuresPassToTheCaller)
{
  struct Case
  {
    std::function<void()> spoil;
    std::function<void(KVB_NetHullGirderManager&)> run;
    const char* text;
  };
  const auto local = [](KVB_NetHullGirderManager& m) { m.Calc_Sigma_Local(); };
  const auto buckling = [](KVB_NetHullGirderManager& m) { m.Calc_Sigma_Buckling(); };
  const auto grossFine = [this] {
    KVB_NetHullGirderManager& m = manager();
    m.fineSection = std::make_unique<TWS_Section>(KVB_Rules::Section_Gross);
    TWS_SectionBuilder(m.fineSection.get(), section(), SM_GeomYZ::Pi / 8);
    m.fineSection->Init_Section();
  };
  const Case cases[] = {
      {[] {}, [&](KVB_NetHullGirderManager& m) { buckling(m), buckling(m); },
       "Hull Girder stress unexpectedly found != 0.0 in _Calc_Sigma_buckling_LCO_X_LCA"},
      {[this] { manager().fineSection->Get_LinkList().front().SetPtrEpp(nullptr); }, buckling,
       "Pointer to Epp not initialized in Calc_Sigma_Bend"},
      {[this] {
         for (TWS_Node& node : manager().fineSection->Get_NodeList())
           if (!node.GetNodePropListRef().empty())
             node.GetNodePropListRef().back().SetPtrLongStiffener(nullptr);
       },
       local, "Pointer to LongStiff not initialized in Calc_Sigma_Local"},
      {grossFine, local, "The function KVB_NetHullGirderManager::_Get_Sigma_Bend_HG_At has been called with a section that is not net"},
      {[this] { manager().fineSection.reset(); }, local, "Section pointer not initialized in KVB_NetHullGirderManager"},
      {[this] { inputs().T_S = 0.0; }, local, "T is found <= 0.0 in C_WV calculation"},
      {[this] { inputs().x = inputs().L + 1.0; }, buckling, "x is found > L in FO_C_l calculation"},
      {[this] { forEachLongStiffener([](SM_Tech_LongStiffener* s) { s->fatigueData().myDetailType = SM_Tech::detailType_e(22); }); }, local,
       "Invalid Detail Type for Fatigue in FO_K_gh"},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil();
    TrapScope traps;
    EXPECT_EQ(thrownText([&] { c.run(manager()); }), c.text);
    myManager.reset();
    TearDown();
  }
}
} // namespace
