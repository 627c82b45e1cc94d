// Dynamic pressures on the prepared bulk carrier, after the accelerations and
// with the static step's sources registered by hand.

#include "FO_C.h"
#include "FO_f_nl.h"
#include "FO_lambda_F.h"
#include "FO_lambda_H.h"
#include "FO_lambda_P.h"
#include "FO_lambda_R.h"
#include "FO_p_BW.h"
#include "FO_p_CW.h"
#include "FO_p_D.h"
#include "FO_p_H.h"
#include "FO_p_P1.h"
#include "FO_p_R.h"
#include "FO_p_WF.h"
#include "KVB_AccelerationsManager.h"
#include "KVB_DynamicPressuresManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_ShipMotionResults.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
constexpr double NotComputed = -SM_GeomYZ::Inf;

// Opens the protected steps to the tests.
class OpenManager : public KVB_DynamicPressuresManager
{
public:
  using KVB_DynamicPressuresManager::KVB_DynamicPressuresManager;
  using KVB_DynamicPressuresManager::_Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right;
  using KVB_DynamicPressuresManager::_Calc_DynamicPressure_LCO_X_LCA;
  using KVB_DynamicPressuresManager::_Calc_DynamicPressure_LCO_X_LCA_One_Compartment;
  using KVB_DynamicPressuresManager::_Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right;
  using KVB_DynamicPressuresManager::_Calc_Partial_Or_Full_Hold_Dynamic_Pressure;
  using KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments;
  using KVB_DynamicPressuresManager::_Reset_DynamicPressure_LCO_X_LCA_One_Compartment;
};

} // namespace

class DynamicPressures : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    KVB_AccelerationsManager a(&bsd, section());
    a.Calc_Ship_Motions_Accelerations();
    a.Calc_Compartments_Accelerations();
    a.Calc_Compartments_Highest_Points();
    registerStaticSources();
  }

  // A stored side: a filled wave pressure from its compartment, or, without
  // one, 0 and no source; the static pressure untouched.
  static void expectStored(const SM_Tech_LoadResults_P& r, SM_Tech_Compartment* left, SM_Tech_Compartment* right)
  {
    for (const auto& [side, c] : {std::pair{&r.myLeft, left}, std::pair{&r.myRight, right}}) {
      EXPECT_EQ(side->myPs, StaticMark);
      EXPECT_EQ(side->myOrigin.mypSrcPrinc, c);
      if (c) {
        EXPECT_GT(side->myPw, -1e30);
        EXPECT_LT(side->myPw, 1e30);
      } else {
        EXPECT_EQ(side->myPw, 0.0);
      }
    }
  }

  SM_Tech_Compartment* seaAndAir() const { return section()->seaAndAirComp(); }
  SM_Tech_Compartment* hold() const { return ship->compartment(BulkCarrierFixture::CargoHold); }

  // The plate panel with a strake whose calculation point faces the sea and
  // best satisfies better(candidate, best).
  std::pair<SM_Tech_Epp*, SM_Tech_Strake*> seaPoint(std::function<bool(const SM_GeomYZ_Point&, const SM_GeomYZ_Point&)> better) const
  {
    std::pair<SM_Tech_Epp*, SM_Tech_Strake*> found{nullptr, nullptr};
    forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
      const auto [l, r] = epp->compartmentsLR();
      if (l != seaAndAir() && r != seaAndAir())
        return;
      if (!found.first || better(epp->calcPoint(strake), found.first->calcPoint(found.second)))
        found = {epp, strake};
    });
    return found;
  }

  double seaPressureOf(SM_Tech_Epp* epp, SM_Tech_Strake* strake, Lca lca, Lco lco) const
  {
    const auto [l, r] = epp->compartmentsLR();
    const SM_Tech_LoadResults_P& rec = epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco);
    return l == seaAndAir() ? rec.myLeft.myPw : rec.myRight.myPw;
  }
};

TEST_F(DynamicPressures, EveryElementAndSlotIsStoredWithoutATrap)
{
  {
    TrapScope traps;
    KVB_DynamicPressuresManager m(&bsd, section());
    m.Calc_Dynamic_Pressures_Left_Right();
  }
  int epps = 0, stiffeners = 0, spans = 0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    ++epps;
    const auto [l, r] = epp->compartmentsLR();
    forEachSlot([&](Lca lca, Lco lco) {
      expectStored(epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco), l, r);
      expectStored(epp->results()->PressureLoadsFlooding_yielding_vect(strake, lca, lco), l, r);
    });
  });
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    ++stiffeners;
    const auto [l, r] = s->compartmentsLR();
    forEachSlot([&](Lca lca, Lco lco) {
      expectStored(s->results()->PressureLoadsIntact_yielding_vect(lca, lco), l, r);
      expectStored(s->results()->PressureLoadsFlooding_yielding_vect(lca, lco), l, r);
      expectStored(s->results()->PressureLoadsIntact_fatigue_vect(lca, lco), l, r);
    });
  });
  forEachSpan([&](SM_Tech_TransvSpan* s) {
    ++spans;
    const auto [l, r] = s->epp()->compartmentsLR();
    forEachSlot([&](Lca lca, Lco lco) {
      for (int k = 0; k < SM_Tech_TransvSpanResults::nbCalcPoints; ++k) {
        expectStored(s->results()->PressureLoadsIntact_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k)), l, r);
        expectStored(s->results()->PressureLoadsFlooding_yielding_vect(lca, lco, SM_Tech::calcPoint_e(k)), l, r);
      }
    });
  });
  EXPECT_GT(epps, 0);
  EXPECT_GT(stiffeners, 0);
  EXPECT_GT(spans, 0);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  // The bulk hold's parameters were written at construction.
  EXPECT_GT(hold()->results()->percentFilled_H, 0.0);
  EXPECT_NEAR(hold()->results()->B_H, hold()->myBreadth, 1e-12);
  EXPECT_NEAR(hold()->results()->b_IB, section()->getProperties().myBreadth - 2 * section()->getProperties().myHopperBreadth,
              1e-12);
}

TEST_F(DynamicPressures, SeaPressuresOfBottomSideAndDeckByHand)
{
  KVB_DynamicPressuresManager m(&bsd, section());
  m.Calc_Dynamic_Pressures_Left_Right();
  // The inputs from the ship data and the section, not from the manager.
  const double L = bsd.myL, T_S = bsd.myT_S, C_B = bsd.myCB;
  const double B = section()->getProperties().myBreadth, x = section()->getProperties().myLongLocation;
  ASSERT_NE(bsd.myT_B_NB, bsd.myT_B_HB);
  const double C = FO_C(L)();
  const FO_f_nl f_nl(1);
  const auto& motions = section()->results()->myShipMotions_yield.myDetails;
  auto B_i = [&](double T) { return seaAndAir()->getBreadthAtZ(T); };

  // Bottom: head sea H1 and H2 in full load.
  const auto [bottomEpp, bottomStrake] =
      seaPoint([](const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) { return a.Z() < b.Z() - 1e-6; });
  ASSERT_NE(bottomEpp, nullptr);
  const SM_GeomYZ_Point pb = bottomEpp->calcPoint(bottomStrake);
  const double lambda_H = FO_lambda_H(T_S, L)(T_S);
  for (bool h1 : {true, false}) {
    const FO_p_H p_H(1.0, C, L, C_B, B, T_S, x, pb.Y(), pb.Z(), SM_Tech::Analysis_Yielding, h1);
    const Lca lca = h1 ? SM_Tech::lca_H1 : SM_Tech::lca_H2;
    const double expected = p_H(f_nl(lca), B_i(T_S), lambda_H, T_S);
    EXPECT_NE(expected, 0.0);
    EXPECT_DOUBLE_EQ(seaPressureOf(bottomEpp, bottomStrake, lca, SM_Tech::lco_FL_H), expected);
  }

  // Side shell near the ballast waterline: roll and pitch in normal ballast.
  const double T = bsd.myT_B_NB;
  const auto [sideEpp, sideStrake] = seaPoint([&](const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) {
    return !section()->hasPointInPosition(a, SM_Tech::pos_UpperDeckWeather) && std::fabs(a.Y()) - 0.5 * std::fabs(a.Z() - T) > std::fabs(b.Y()) - 0.5 * std::fabs(b.Z() - T) + 1e-6;
  });
  ASSERT_NE(sideEpp, nullptr);
  const SM_GeomYZ_Point ps = sideEpp->calcPoint(sideStrake);
  const FO_p_R p_R(1.0, C, L, B, ps.Y(), ps.Z(), SM_Tech::Analysis_Yielding);
  const double T_R = motions[SM_Tech::lco_NB].myT_R, theta = motions[SM_Tech::lco_NB].myTheta;
  EXPECT_DOUBLE_EQ(seaPressureOf(sideEpp, sideStrake, SM_Tech::lca_R1_PortLee, SM_Tech::lco_NB),
                   p_R(f_nl(5), B_i(T), FO_lambda_R()(T_R), theta, T, 5));
  const FO_p_P1 p_P1(1.0, C, L, B, ps.Y(), ps.Z(), SM_Tech::Analysis_Yielding);
  EXPECT_DOUBLE_EQ(seaPressureOf(sideEpp, sideStrake, SM_Tech::lca_P1_PortWea, SM_Tech::lco_NB),
                   p_P1(f_nl(8), B_i(T), FO_lambda_P(T_S, L)(T), T, 8));

  // Exposed weather deck: the deck pressure in heavy ballast, every load case.
  const auto [deckEpp, deckStrake] = seaPoint([&](const SM_GeomYZ_Point& a, const SM_GeomYZ_Point&) {
    return section()->hasPointInPosition(a, SM_Tech::pos_UpperDeckWeather);
  });
  ASSERT_NE(deckEpp, nullptr);
  const SM_GeomYZ_Point pd = deckEpp->calcPoint(deckStrake);
  ASSERT_TRUE(section()->hasPointInPosition(pd, SM_Tech::pos_UpperDeckWeather));
  const FO_p_D p_D(1.0, C, L, C_B, B, T_S, x, pd.Y(), pd.Z(), SM_Tech::Analysis_Yielding);
  const double Th = bsd.myT_B_HB;
  const auto& mh = motions[SM_Tech::lco_HB];
  for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
    EXPECT_DOUBLE_EQ(seaPressureOf(deckEpp, deckStrake, Lca(k), SM_Tech::lco_HB),
                     p_D(f_nl(k), B_i(Th), FO_lambda_H(T_S, L)(Th), FO_lambda_F(T_S, L)(Th), FO_lambda_R()(mh.myT_R),
                         FO_lambda_P(T_S, L)(Th), mh.myTheta, Th, k))
        << "load case " << k;
}

// A normal ballast waterline in the bilge, where the sea is narrower than at
// the heavy ballast one: each ballast condition takes the breadth at its own
// waterline.
TEST_F(DynamicPressures, EachBallastConditionTakesTheSeaBreadthAtItsOwnWaterline)
{
  bsd.myT_B_NB = 1.0;
  const double B_NB = seaAndAir()->getBreadthAtZ(bsd.myT_B_NB), B_HB = seaAndAir()->getBreadthAtZ(bsd.myT_B_HB);
  ASSERT_GT(B_NB, 0.0);
  ASSERT_LT(B_NB, B_HB - 0.1);
  KVB_DynamicPressuresManager m(&bsd, section());
  m.Calc_Dynamic_Pressures_Left_Right();
  const double L = bsd.myL, T_S = bsd.myT_S, C = FO_C(L)();
  const double B = section()->getProperties().myBreadth, x = section()->getProperties().myLongLocation;
  // The flat bottom's point farthest from the centre line.
  const auto [epp, strake] = seaPoint([](const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b) {
    return std::fabs(a.Z()) < 1e-6 && (std::fabs(b.Z()) > 1e-6 || std::fabs(a.Y()) > std::fabs(b.Y()));
  });
  ASSERT_NE(epp, nullptr);
  const SM_GeomYZ_Point p = epp->calcPoint(strake);
  ASSERT_GT(std::fabs(p.Y()), 5.0);
  ASSERT_LT(2.0 * std::fabs(p.Y()), B_NB); // where the breadth counts
  const FO_p_H p_H(1.0, C, L, bsd.myCB, B, T_S, x, p.Y(), p.Z(), SM_Tech::Analysis_Yielding, true);
  for (auto [lco, T, B_i] : {std::tuple{SM_Tech::lco_NB, bsd.myT_B_NB, B_NB}, std::tuple{SM_Tech::lco_HB, bsd.myT_B_HB, B_HB}})
    EXPECT_DOUBLE_EQ(seaPressureOf(epp, strake, SM_Tech::lca_H1, lco), p_H(FO_f_nl(1)(SM_Tech::lca_H1), B_i, FO_lambda_H(T_S, L)(T), T))
        << "loading condition " << lco;
}

// The fatigue wave pressure of the sea at the waterline of each loading
// condition, at the longitudinal's y.
TEST_F(DynamicPressures, FatigueSeaPressureAtEachWaterline)
{
  SM_Tech_LongStiffener* stiffener = nullptr;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto [l, r] = s->compartmentsLR();
    const bool onSea = l == seaAndAir() || r == seaAndAir();
    if (onSea && std::fabs(s->tie().point().Z()) < 1e-9 && (!stiffener || s->tie().point().Y() < stiffener->tie().point().Y()))
      stiffener = s;
  });
  ASSERT_NE(stiffener, nullptr); // the bottom longitudinal nearest the centre line
  const bool seaOnLeft = stiffener->compartmentsLR().first == seaAndAir();
  OpenManager m(&bsd, section());
  m._Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(stiffener);
  const double L = bsd.myL, T_S = bsd.myT_S, C = FO_C(L)();
  const double B = section()->getProperties().myBreadth, x = section()->getProperties().myLongLocation;
  const double y = stiffener->tie().point().Y();
  for (auto [lco, T] :
       {std::pair{SM_Tech::lco_FL_H, T_S}, std::pair{SM_Tech::lco_NB, bsd.myT_B_NB}, std::pair{SM_Tech::lco_HB, bsd.myT_B_HB}}) {
    const FO_p_H p_H(0.5, C, L, bsd.myCB, B, T_S, x, y, T, SM_Tech::Analysis_Fatigue, true);
    const double expected = p_H(FO_f_nl(0)(SM_Tech::lca_H1), seaAndAir()->getBreadthAtZ(T), FO_lambda_H(T_S, L)(T), T);
    const auto& pair = stiffener->results()->Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H1, lco);
    EXPECT_DOUBLE_EQ(seaOnLeft ? pair.first : pair.second, expected) << "loading condition " << lco;
    EXPECT_NE(expected, 0.0);
  }
}

TEST_F(DynamicPressures, SideRegisteredForAnotherCompartmentStopsTheRun)
{
  SM_Tech_Epp* epp = nullptr;
  SM_Tech_Strake* strake = nullptr;
  forEachEppStrake([&](SM_Tech_Epp* e, SM_Tech_Strake* s) {
    if (!epp && e->compartmentsLR().first) {
      epp = e;
      strake = s;
    }
  });
  ASSERT_NE(epp, nullptr);
  SM_Tech_Compartment* other = epp->compartmentsLR().first == hold() ? seaAndAir() : hold();
  epp->results()->PressureLoadsFlooding_yielding_vect(strake, SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB).myLeft.myOrigin.mypSrcPrinc = other;
  KVB_DynamicPressuresManager m(&bsd, section());
  EXPECT_EQ(thrownText([&] { m.Calc_Dynamic_Pressures_Left_Right(); }), "Alarm: Inconsistent Compartments in Pressure Calculation");
}

TEST_F(DynamicPressures, ResetSideKeepsTheStaticPressure)
{
  SM_Tech_Epp* epp = section()->getPanelList().front()->getEppList().front();
  SM_Tech_Strake* strake = epp->strakeList().front();
  SM_Tech_LoadResults_P& r = epp->results()->PressureLoadsFlooding_yielding_vect(strake, SM_Tech::lca_R2_PortWea, SM_Tech::lco_NB);
  r.myRight.myPw = 12.0;
  r.myRight.myOrigin.mypSrcPrinc = hold();
  OpenManager m(&bsd, section());
  m._Reset_DynamicPressure_LCO_X_LCA_One_Compartment(epp, strake, nullptr, nullptr, false, SM_Tech::Analysis_Yielding);
  EXPECT_EQ(r.myRight.myPw, 0.0);
  EXPECT_EQ(r.myRight.myOrigin.mypSrcPrinc, nullptr);
  EXPECT_EQ(r.myRight.myPs, StaticMark);
}

TEST_F(DynamicPressures, FatigueStepNextToABulkHold)
{
  SM_Tech_LongStiffener* stiffener = nullptr;
  bool holdOnLeft = false;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    const auto [l, r] = s->compartmentsLR();
    if (!stiffener && (l == hold() || r == hold())) {
      stiffener = s;
      holdOnLeft = l == hold();
    }
  });
  ASSERT_NE(stiffener, nullptr);
  SM_Tech_LongStiffResults* res = stiffener->results();
  res->PressureLoadsFlooding_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).myLeft.myPw = 123.0;
  OpenManager m(&bsd, section());
  // A pure bulk hold has no liquid at the waterline.
  EXPECT_EQ(thrownText([&] { m._Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(stiffener); }), "");
  forEachSlot([&](Lca lca, Lco lco) {
    const auto& wl = res->Pressure_W_WL_fatigue_LR_vect(lca, lco);
    EXPECT_EQ(holdOnLeft ? wl.first : wl.second, 0.0);
  });
  // Only the fatigue records: the yielding flooding value stays.
  EXPECT_EQ(res->PressureLoadsFlooding_yielding_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).myLeft.myPw, 123.0);

  // A bulk-and-ballast hold: its ballast in heavy ballast only, with at least
  // sea-water density.
  hold()->myLoadType = 5;
  hold()->myLiquidDensity = 1.0;
  m._Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(stiffener);
  const double y = stiffener->tie().point().Y();
  const SM_GeomYZ_Point highest = hold()->GetHighestPointForCalculation(SM_Tech::lco_HB, SM_Tech::lca_H1, SM_Tech::Analysis_Fatigue);
  const auto& a = hold()->results()->AccelResults_fat_vect(SM_Tech::lca_H1, SM_Tech::lco_HB);
  const double zTop = hold()->zTopOnBLForCalculation();
  const double expected =
      FO_p_BW(y, zTop, zTop)(1.025, 0.75 * hold()->myLength, highest.Y(), highest.Z(), 0, a.a_x, a.a_y, a.a_z);
  const auto& hb = res->Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H1, SM_Tech::lco_HB);
  EXPECT_DOUBLE_EQ(holdOnLeft ? hb.first : hb.second, expected);
  EXPECT_NE(expected, 0.0);
  const auto& nb = res->Pressure_W_WL_fatigue_LR_vect(SM_Tech::lca_H1, SM_Tech::lco_NB);
  EXPECT_EQ(holdOnLeft ? nb.first : nb.second, 0.0);

  hold()->myLoadType = 6;
  EXPECT_EQ(thrownText([&] { m._Calc_DynamicPressure_fatigue_LCO_X_LCA_Left_Right(stiffener); }),
            "Invalid Compartment LoadType in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments");
}

TEST_F(DynamicPressures, CargoOfTheHoldByLoadingCondition)
{
  OpenManager m(&bsd, section());
  const SM_GeomYZ_Point p(5.0, 3.0);
  const double z_bot = hold()->zBottomOnBL();
  const FO_p_BW p_BW(p.Y(), hold()->zTopOnBLForCalculation(), p.Z());
  const FO_p_CW_FullHold full(0.0, p.Y(), p.Z(), z_bot);
  const FO_p_CW_PartialHold partial(0.0, p.Y(), p.Z(), z_bot);
  const FO_p_WF p_WF(bsd.myD_freeboard, p.Z());
  auto intact = [&](Lco lco, Lca lca) {
    return m._DynamicPressure_Switch_On_Compartments(hold(), lco, lca, false, SM_Tech::Analysis_Yielding, p_BW, full, partial, p_WF);
  };
  EXPECT_GT(intact(SM_Tech::lco_FL_A, SM_Tech::lca_H1), 0.0);
  EXPECT_EQ(intact(SM_Tech::lco_NB, SM_Tech::lca_H1), 0.0);
  EXPECT_EQ(intact(SM_Tech::lco_HB, SM_Tech::lca_H1), 0.0);
  hold()->myIsLoadedInAlternate = false;
  EXPECT_EQ(intact(SM_Tech::lco_FL_A, SM_Tech::lca_H1), 0.0);

  // A hold filled to exactly 100 percent takes the full-hold formula.
  hold()->results()->percentFilled_H = 100.0;
  const auto& a = hold()->results()->AccelResults_yield_vect(SM_Tech::lca_R1_PortWea, SM_Tech::lco_FL_H);
  const double d = std::max(section()->getProperties().myLongLocation - hold()->myXg, 0.25 * hold()->myLength);
  const double y_G = hold()->GetCentroidForCalculation().Y();
  EXPECT_DOUBLE_EQ(intact(SM_Tech::lco_FL_H, SM_Tech::lca_R1_PortWea),
                   full(hold()->myFrictionAngle_H, hold()->myBulkDensity_H, hold()->getFullCargoHeight(section()->deckHighestZ()), d, y_G,
                        4, a.a_x, a.a_y, a.a_z));

  // Flooding of a bulk hold.
  const auto& ay = hold()->results()->AccelResults_yield_vect(SM_Tech::lca_H2, SM_Tech::lco_NB);
  EXPECT_DOUBLE_EQ(m._DynamicPressure_Switch_On_Compartments(hold(), SM_Tech::lco_NB, SM_Tech::lca_H2, true,
                                                            SM_Tech::Analysis_Yielding, p_BW, full, partial, p_WF),
                   p_WF(ay.a_z));

  EXPECT_EQ(thrownText([&] { intact(Lco(4), SM_Tech::lca_H1); }),
            "Invalid Loading Condition Type in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments");
  EXPECT_EQ(thrownText([&] { intact(SM_Tech::lco_HB, Lca(12)); }),
            "Invalid Load Case in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments");
  hold()->myLoadType = 7;
  EXPECT_EQ(thrownText([&] { intact(SM_Tech::lco_HB, SM_Tech::lca_H1); }),
            "Invalid Compartment LoadType in KVB_DynamicPressuresManager::_DynamicPressure_Switch_On_Compartments");
}

TEST_F(DynamicPressures, NoBreadthAtTheWaterlineWarnsOnce)
{
  bsd.myT_B_HB = 100.0; // above the section: the sea has no breadth there
  KVB_DynamicPressuresManager m(&bsd, section());
  {
    TrapScope traps;
    m.Calc_Dynamic_Pressures_Left_Right();
  }
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"B_i found <= 0. Set to B"});
}

TEST_F(DynamicPressures, ConstructionChecks)
{
  {
    const KVB_DynamicPressuresManager m(&bsd, section());
    expectDraughtsOfTheShip(m.T_S, m.T_HB, m.T_NB, m.T_LC);
  }
  bsd.myT_B_NB = 0.0;
  EXPECT_EQ(thrownText([&] { KVB_DynamicPressuresManager(&bsd, section()); }), "");
  bsd.myT_B_NB = -0.1;
  EXPECT_EQ(thrownText([&] { KVB_DynamicPressuresManager(&bsd, section()); }),
            "Invalid draught in KVB_DynamicPressuresManager::KVB_DynamicPressuresManager");
  bsd.myT_B_NB = 5.0;
  section()->getProperties().myHopperBreadth = -1.0;
  EXPECT_EQ(thrownText([&] { KVB_DynamicPressuresManager(&bsd, section()); }),
            "b_HT found < 0. in KVB_DynamicPressuresManager::_Init_Bulk_Holds_Parameters");
  EXPECT_EQ(thrownText([&] { KVB_DynamicPressuresManager(nullptr, section()); }),
            "Pointer to tech section not initialized in KVB_Manager");
}

// The prepared ship is single-sided: a copy of one of its tanks that takes
// itself for a double side stands for one.
class DoubleSideTank : public SM_Tech_Compartment
{
public:
  explicit DoubleSideTank(const SM_Tech_Compartment& c) : SM_Tech_Compartment(c) { setResults(c.results()); }
  bool isDoubleSide() override { return true; }
};

TEST_F(DynamicPressures, DoubleSideVoidTakesBallastInBallastConditionsOnly)
{
  SM_Tech_Compartment* other = ship->compartment(BulkCarrierFixture::TopsideTank);
  ASSERT_FALSE(other->isDoubleSide());
  DoubleSideTank doubleSideTank(*other);
  SM_Tech_Compartment* doubleSide = &doubleSideTank;
  OpenManager m(&bsd, section());
  for (SM_Tech_Compartment* c : {doubleSide, other}) {
    c->myLoadType = 0;
    const SM_GeomYZ_Point p = c->GetCentroidForCalculation();
    const FO_p_BW p_BW(p.Y(), c->zTopOnBLForCalculation(), p.Z());
    const FO_p_CW_FullHold full(0.0, p.Y(), p.Z(), 0.0);
    const FO_p_CW_PartialHold partial(0.0, p.Y(), p.Z(), 0.0);
    const FO_p_WF p_WF(bsd.myD_freeboard, p.Z());
    auto intact = [&](Lco lco, SM_Tech::analysisType_e analysis) {
      return m._DynamicPressure_Switch_On_Compartments(c, lco, SM_Tech::lca_H1, false, analysis, p_BW, full, partial, p_WF);
    };
    const SM_GeomYZ_Point h = c->GetHighestPointForCalculation(SM_Tech::lco_NB, SM_Tech::lca_H1, SM_Tech::Analysis_Yielding);
    const auto& a = c->results()->AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_NB);
    const double ballast = p_BW(c->myLiquidDensity, 0.75 * c->myLength, h.Y(), h.Z(), 0, a.a_x, a.a_y, a.a_z);
    EXPECT_EQ(intact(SM_Tech::lco_FL_H, SM_Tech::Analysis_Yielding), 0.0);
    EXPECT_EQ(intact(SM_Tech::lco_FL_A, SM_Tech::Analysis_Yielding), 0.0);
    EXPECT_DOUBLE_EQ(intact(SM_Tech::lco_NB, SM_Tech::Analysis_Yielding), c == doubleSide ? ballast : 0.0);
    EXPECT_EQ(intact(SM_Tech::lco_NB, SM_Tech::Analysis_Fatigue), 0.0);
    EXPECT_NE(ballast, 0.0);
  }
}

TEST_F(DynamicPressures, MisuseOfTheElementSteps)
{
  OpenManager m(&bsd, section());
  SM_Tech_Epp* epp = section()->getPanelList().front()->getEppList().front();
  SM_Tech_Strake* strake = epp->strakeList().front();
  const auto yielding = SM_Tech::Analysis_Yielding;
  EXPECT_EQ(thrownText([&] { m._Calc_DynamicPressure_LCO_X_LCA_One_Compartment(nullptr, nullptr, nullptr, nullptr, hold(), true, yielding); }),
            "Alarm : Wrong use of _Calc_Pressure functions");
  EXPECT_EQ(thrownText([&] { m._Calc_DynamicPressure_LCO_X_LCA_One_Compartment(epp, strake, nullptr, nullptr, nullptr, true, yielding); }),
            "Wrong use of the function _Calc_DynamicPressure_yielding_LCO_X_LCA_One_Compartment");
  KVB_DynamicPressuresManager::PressureMatrix intact, flooding;
  EXPECT_EQ(thrownText([&] { m._Calc_DynamicPressure_LCO_X_LCA(nullptr, 0.0, SM_GeomYZ_Point(1, 1), intact, flooding, yielding); }),
            "Alarm: Compartment not defined in _Calc_DynamicPressure_yielding_LCO_X_LCA");
  SM_Tech_TransvSpan loose(nullptr, nullptr);
  EXPECT_EQ(thrownText([&] { m._Calc_DynamicPressure_yielding_LCO_X_LCA_Left_Right(&loose); }),
            "An invalid EPP has been found in SM_Tech_TransvSpan::panel");
}

TEST_F(DynamicPressures, FatigueMatricesLeaveFloodingNotComputed)
{
  OpenManager m(&bsd, section());
  KVB_DynamicPressuresManager::PressureMatrix intact, flooding;
  m._Calc_DynamicPressure_LCO_X_LCA(hold(), 0.0, SM_GeomYZ_Point(5.0, 3.0), intact, flooding, SM_Tech::Analysis_Fatigue);
  ASSERT_EQ(intact.size(), 4u);
  ASSERT_EQ(flooding.size(), 4u);
  for (int c = 0; c < 4; ++c) {
    ASSERT_EQ(intact[c].size(), 12u);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(flooding[c][k], NotComputed);
      EXPECT_GT(intact[c][k], -1e30);
    }
  }
  // The yielding run of the sea fills the flooding matrix with 0.
  m._Calc_DynamicPressure_LCO_X_LCA(seaAndAir(), NotComputed, SM_GeomYZ_Point(5.0, 3.0), intact, flooding,
                                    SM_Tech::Analysis_Yielding);
  for (const auto& row : flooding)
    for (double v : row)
      EXPECT_EQ(v, 0.0);
}
