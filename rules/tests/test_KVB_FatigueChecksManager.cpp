// Fatigue checks of the longitudinals of the prepared bulk carrier: the whole
// run after the accelerations and pressures with hull-girder fatigue stresses
// set as the net hull-girder step gives them, the wiring of stresses, mean
// stress correction and damage on a stiffener with chosen inputs, the
// wet-surface factor of each kind of compartment, and the stiffeners the
// check passes over or refuses.

#include "Alpha_j.h"
#include "D_j.h"
#include "FO_C_Nx.h"
#include "FO_Sigma_Fatigue.h"
#include "FO_Sigma_m.h"
#include "KVB_FatigueChecksManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Material.h"
#include "TestHelpers.h"
#include "TrapScope.h"
#include "f_material.h"
#include "f_mean_j.h"
#include "f_thick.h"

#include <array>
#include <cmath>
#include <string>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using LcaFat = SM_Tech::extLoadCaseFat_e;

// Opens the protected steps to the tests.
class OpenFatigueManager : public KVB_FatigueChecksManager
{
public:
  using KVB_FatigueChecksManager::KVB_FatigueChecksManager;
  using KVB_FatigueChecksManager::_Calc_LongStiffener_Fatigue_LCO_X_LCA;
  using KVB_FatigueChecksManager::_Compute_C_Nx;
};

constexpr double zNeutralAxis = 8.5; // m
constexpr double zDeck = 21.0;       // m
} // namespace

class FatigueChecks : public PreparedBulkCarrier
{
protected:
  // The steps before the fatigue check, under the application's traps.
  void runPressures()
  {
    TrapScope traps;
    runAccelerationsAndPressures();
  }

  // Hull-girder fatigue stresses as the net hull-girder step gives them:
  // vertical wave bending about a neutral axis 8.5 m above the base line,
  // hogging in the first and sagging in the second case of head and
  // following seas and of oblique seas (70, 45 and 30 N/mm2 at the deck),
  // none in beam seas; still-water stresses sagging in full load, hogging
  // in ballast.
  void setHullGirderStresses(SM_Tech_LongStiffener* s) const
  {
    const double v = (s->tie().point().Z() - zNeutralAxis) / (zDeck - zNeutralAxis);
    // Per load case H1, H2, F1, F2, R1 (weather, lee), R2 (weather, lee),
    // P1 (weather, lee), P2 (weather, lee).
    const std::array<double, 12> vertical = {70, -70, 45, -45, 0, 0, 0, 0, 30, 30, -30, -30};
    const std::array<double, 4> wave = {1.0, 1.0, 0.9, 0.95}, stillWater = {-10, -16, 18, 12};
    SM_Tech_LongStiffResults* r = s->results();
    r->K_gh() = 1.0;
    for (int j = 0; j < 4; ++j) {
      r->Sigma_GS_vect(Lco(j)) = stillWater[j] * v;
      for (int lca = 0; lca < 12; ++lca)
        r->Sigma_GW_vect(Lca(lca), Lco(j)) = wave[j] * vertical[lca] * v;
    }
  }

  static void giveDetail(SM_Tech_LongStiffener* s, int type, bool watertight = false)
  {
    s->fatigueData().myDetailType = SM_Tech::detailType_e(type);
    s->fatigueData().myIsWatertight = watertight;
    s->fatigueData().my_b = 0.0;
    s->fatigueData().myXf = 0.0;
  }

  // Every longitudinal with a flange: a flat bar's fatigue datum b leaves no
  // flange outstand, which the profile refuses.
  template <class F>
  void forEachFlangedLongitudinal(F f) const
  {
    forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
      if (s->myScantling.type() != SM_Tech::scant_Flat)
        f(s);
    });
  }

  SM_Tech_LongStiffener* stiffenerWithId(SM_Id id) const
  {
    SM_Tech_LongStiffener* found = nullptr;
    forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
      if (s->Id() == id)
        found = s;
    });
    return found;
  }

  // An inner-bottom longitudinal: in the double-bottom ballast tank, the
  // cargo hold on its other side.
  SM_Tech_LongStiffener* innerBottomLongitudinal() const
  {
    SM_Tech_LongStiffener* found = nullptr;
    forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
      const auto [l, r] = s->compartmentsLR();
      if (!found && std::fabs(s->tie().point().Z() - 1.8) < 1e-6 && l && r && !l->isSeaAndAir() && !r->isSeaAndAir())
        found = s;
    });
    return found;
  }

  // Zero pressures on both sides and the given hull-girder stress ranges
  // (fatigue load case H only) and mean stresses per loading condition.
  static void setStresses(SM_Tech_LongStiffener* s, const std::array<double, 4>& range, const std::array<double, 4>& mean)
  {
    SM_Tech_LongStiffResults* r = s->results();
    forEachSlot([&](Lca lca, Lco lco) {
      r->PressureLoadsIntact_fatigue_vect(lca, lco) = SM_Tech_LoadResults_P();
      r->Pressure_W_WL_fatigue_LR_vect(lca, lco) = {0.0, 0.0};
      r->Sigma_GW_vect(lca, lco) = 0.0;
    });
    for (int j = 0; j < 4; ++j) {
      r->Sigma_GW_vect(SM_Tech::lca_H1, Lco(j)) = range[j] / 2.0;
      r->Sigma_GW_vect(SM_Tech::lca_H2, Lco(j)) = -range[j] / 2.0;
      r->Sigma_GS_vect(Lco(j)) = mean[j];
    }
  }

  // The damage the check must find for corrected mean stresses sigma_m.
  double expectedDamage(SM_Tech_LongStiffener* s, const std::array<double, 4>& range, const std::array<double, 4>& sigma_m,
                        double f_coat) const
  {
    const SM_Tech_Scantling net = s->results()->scantling_Net_Fatigue(s->myScantling, s->plateTCYield());
    const double f = f_material(s->material()->myR_eH)() * f_coat * f_thick(net.type(), net.tFlange())();
    const Alpha_j alpha(bsd.myAdditionalServiceFeature, bsd.myL);
    const D_j damage(bsd.myL, 1.014e15, 7.884e8, 1.0, 1e4);
    double D = 0.0;
    for (int j = 0; j < 4; ++j)
      D += damage(alpha(Lco(j)), f_mean_j()(sigma_m[j], range[j]) * range[j] * 1.3 * f);
    return D;
  }

  std::vector<std::string> warnings() const { return logged(ML_MSG_WARNING); }
};

TEST_F(FatigueChecks, SoundShipHasSmallDamageAndLongLife)
{
  runPressures();
  // Longitudinals ending at transverse webs with soft-toe brackets.
  forEachFlangedLongitudinal([&](SM_Tech_LongStiffener* s) {
    giveDetail(s, 11);
    setHullGirderStresses(s);
  });
  {
    TrapScope traps;
    KVB_FatigueChecksManager(&bsd, section()).CalcFatigueChecks();
  }
  EXPECT_TRUE(warnings().empty()) << warnings().front();

  int checked = 0;
  double bottom = 0.0, deck = 0.0, sideBelowWaterline = 0.0, others = 0.0;
  forEachFlangedLongitudinal([&](SM_Tech_LongStiffener* s) {
    ++checked;
    SM_Tech_LongStiffResults* r = s->results();
    EXPECT_DOUBLE_EQ(r->K_gl(), 1.1);
    EXPECT_DOUBLE_EQ(r->K_f(), 1.3);
    EXPECT_GE(r->K_S(), 1.0);
    double sum = 0.0;
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 6; ++k)
        EXPECT_GE(r->Delta_Sigma_W_vect(LcaFat(k), Lco(j)), 0.0);
      EXPECT_GE(r->f_mean_j_vect(Lco(j)), 0.4);
      EXPECT_GT(r->D_j_vect(Lco(j)), 0.0);
      sum += r->D_j_vect(Lco(j));
    }
    const double D = r->fatigue_damage();
    EXPECT_NEAR(D, sum, 1e-12 * sum);
    EXPECT_NEAR(r->fatigue_life(), 25.0 / D, 1e-9 * r->fatigue_life());
    const double z = s->tie().point().Z();
    const double spacing = s->spacing(false, true);
    // Plating of ordinary breadth: some damage at every detail, below 2
    // everywhere; the side shell in the ballast waterline region, under
    // the largest wave pressure ranges, is the critical area (it reaches
    // about 1.5 with these light bulb profiles); every other detail lasts
    // the ship's 25 years.
    if (spacing < 1.5) {
      EXPECT_GT(D, 1e-4) << "stiffener " << s->Id();
      EXPECT_LT(D, 2.0) << "stiffener " << s->Id();
      const bool sideShell = std::fabs(std::fabs(s->tie().point().Y()) - 16.13) < 0.01;
      if (sideShell && z < bsd.myT_B_NB) {
        sideBelowWaterline = std::max(sideBelowWaterline, D);
      } else {
        EXPECT_LT(D, 1.0) << "stiffener " << s->Id();
        EXPECT_GT(r->fatigue_life(), 25.0) << "stiffener " << s->Id();
        others = std::max(others, D);
      }
      if (z < 0.01)
        bottom = std::max(bottom, D);
      if (z > 19.99)
        deck = std::max(deck, D);
    }
  });
  EXPECT_GT(checked, 90);
  // The side shell in the waterline region, under the largest wave pressure
  // range, is the critical area.
  EXPECT_GT(sideBelowWaterline, others);
  // The deck lies further from the neutral axis; the sea keeps the bottom
  // longitudinals in compression, which lowers their mean stress factor.
  EXPECT_GT(deck, bottom);
}

TEST_F(FatigueChecks, GoverningRangesMeanStressesAndDamageOfChosenStresses)
{
  SM_Tech_LongStiffener* s = innerBottomLongitudinal();
  ASSERT_NE(s, nullptr);
  giveDetail(s, 4, true);
  const std::array<double, 4> range = {120, 150, 90, 100}, mean = {-20, -30, 40, 20};
  setStresses(s, range, mean);
  {
    TrapScope traps;
    OpenFatigueManager(&bsd, section())._Calc_LongStiffener_Fatigue_LCO_X_LCA(s);
  }
  SM_Tech_LongStiffResults* r = s->results();
  EXPECT_DOUBLE_EQ(r->K_gl(), 1.3);
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(r->Delta_Sigma_W_vect(SM_Tech::lcaFat_H, Lco(j)), range[j]);
    for (int k = 1; k < 6; ++k)
      EXPECT_DOUBLE_EQ(r->Delta_Sigma_W_vect(LcaFat(k), Lco(j)), 0.0);
    EXPECT_DOUBLE_EQ(r->Sigma_mean_vect(Lco(j)), mean[j]);
  }
  // Loading condition 2 has the largest peak (130); the shift is the
  // largest of the four.
  const double R_eH = s->material()->myR_eH;
  const FO_Sigma_m_shift shift(R_eH);
  double M = -1e38;
  for (int j = 0; j < 4; ++j)
    M = std::max(M, shift(mean[j], range[j]));
  std::array<double, 4> sigma_m{};
  sigma_m[2] = FO_Sigma_m_1(R_eH)(mean[2], range[2], M);
  for (int j : {0, 1, 3})
    sigma_m[j] = FO_Sigma_m_j_j_NE_1(R_eH)(sigma_m[2], mean[2], mean[j], range[j]);
  for (int j = 0; j < 4; ++j)
    EXPECT_DOUBLE_EQ(r->f_mean_j_vect(Lco(j)), f_mean_j()(sigma_m[j], range[j])) << j;
  // A ballast tank: coating factor 1.05.
  const double D = expectedDamage(s, range, sigma_m, 1.05);
  EXPECT_NEAR(r->fatigue_damage(), D, 1e-12 * D);
  EXPECT_NEAR(r->fatigue_life(), 25.0 / D, 1e-9 * 25.0 / D);
}

TEST_F(FatigueChecks, EqualPeaksMakeTheLaterLoadingConditionGovern)
{
  SM_Tech_LongStiffener* s = innerBottomLongitudinal();
  ASSERT_NE(s, nullptr);
  ASSERT_DOUBLE_EQ(s->material()->myR_eH, 315.0);
  giveDetail(s, 4);
  // Peaks 400, 50, 400, 50: condition 2 governs. Shift M = 78.75 (from the
  // small ranges); condition 2's corrected mean is cut at R_eH - 0.6 * 300
  // = 135, and condition 0 follows it: 0 + 135 - 100 = 35. Had condition 0
  // governed, its mean would be 315 - 0.6 * 400 = 75.
  setStresses(s, {400, 50, 300, 50}, {0, 0, 100, 0});
  OpenFatigueManager(&bsd, section())._Calc_LongStiffener_Fatigue_LCO_X_LCA(s);
  EXPECT_DOUBLE_EQ(s->results()->f_mean_j_vect(SM_Tech::lco_FL_H), f_mean_j()(35.0, 400.0));
  EXPECT_DOUBLE_EQ(s->results()->f_mean_j_vect(SM_Tech::lco_NB), f_mean_j()(135.0, 300.0));
  EXPECT_NE(f_mean_j()(35.0, 400.0), f_mean_j()(75.0, 400.0));
}

TEST_F(FatigueChecks, LocalStressesOfBothSidesPressures)
{
  SM_Tech_LongStiffener* s = innerBottomLongitudinal();
  ASSERT_NE(s, nullptr);
  giveDetail(s, 1);
  s->fatigueData().myXf = 0.3;
  setStresses(s, {10, 10, 10, 10}, {5, 6, 7, 8});
  const bool ownLeft = s->isInLeftCompartment();
  SM_Tech_LongStiffResults* r = s->results();
  forEachSlot([&](Lca lca, Lco lco) {
    SM_Tech_LoadResults_P& p = r->PressureLoadsIntact_fatigue_vect(lca, lco);
    SM_Tech_OneSidePressures& own = ownLeft ? p.myLeft : p.myRight;
    SM_Tech_OneSidePressures& other = ownLeft ? p.myRight : p.myLeft;
    // Head-sea cases: 30 and 10 kN/m2 wave pressures, opposite in the pair.
    const double sign = lca == SM_Tech::lca_H1 ? 1.0 : lca == SM_Tech::lca_H2 ? -1.0 : 0.0;
    own.myPw = 30.0 * sign;
    other.myPw = 10.0 * sign;
    // Static pressures: only those of load case 11, the first of the last
    // fatigue pair, make the mean stress.
    own.myPs = lca == SM_Tech::lca_P2_PortLee ? 100.0 : 500.0;
    other.myPs = lca == SM_Tech::lca_P2_PortLee ? 40.0 : 0.0;
  });
  {
    TrapScope traps;
    OpenFatigueManager(&bsd, section())._Calc_LongStiffener_Fatigue_LCO_X_LCA(s);
  }
  const FO_Sigma_Fatigue S(r->K_gl(), r->K_S(), s->spacing(false, true), s->reducedSpan(), 0.3, s->modulusFat() / 1000.0);
  EXPECT_GT(S(1.0), 0.0);
  for (int j = 0; j < 4; ++j) {
    // Both sides wet (no waterline pressure): the pressure difference bends.
    EXPECT_NEAR(r->Delta_Sigma_W_vect(SM_Tech::lcaFat_H, Lco(j)), 10.0 + 2.0 * S(20.0), 1e-9) << j;
    EXPECT_NEAR(r->Sigma_mean_vect(Lco(j)), 5.0 + j + S(100.0) - S(40.0), 1e-9) << j;
  }
}

TEST_F(FatigueChecks, EachSideTakesTheWetSurfaceFactorOfItsOwnWaterline)
{
  // A side-shell longitudinal of the hopper tank near its top, above the
  // ballast waterlines: the tank on one side, the sea on the other.
  SM_Tech_LongStiffener* s = nullptr;
  forEachFlangedLongitudinal([&](SM_Tech_LongStiffener* c) {
    const double z = c->tie().point().Z();
    const auto [l, r] = c->compartmentsLR();
    if (!s && z > 6.0 && z < 7.3 && l && r && (l->isSeaAndAir() || r->isSeaAndAir()))
      s = c;
  });
  ASSERT_NE(s, nullptr);
  SM_Tech_Compartment* tank = s->compartmentIn();
  ASSERT_TRUE(tank->containsLiquid());
  ASSERT_NE(tank->myMainDest, 2);
  giveDetail(s, 1);
  setStresses(s, {10, 10, 10, 10}, {0, 0, 0, 0});
  const bool ownLeft = s->isInLeftCompartment();
  SM_Tech_LongStiffResults* r = s->results();
  forEachSlot([&](Lca lca, Lco lco) {
    SM_Tech_LoadResults_P& p = r->PressureLoadsIntact_fatigue_vect(lca, lco);
    const double sign = lca == SM_Tech::lca_H1 ? 1.0 : lca == SM_Tech::lca_H2 ? -1.0 : 0.0;
    (ownLeft ? p.myLeft : p.myRight).myPw = 20.0 * sign;
    (ownLeft ? p.myRight : p.myLeft).myPw = 50.0 * sign;
    // Waterline pressures: 30 kN/m2 in the tank, 40 kN/m2 at sea.
    r->Pressure_W_WL_fatigue_LR_vect(lca, lco) = ownLeft ? std::pair{30.0, 40.0} : std::pair{40.0, 30.0};
  });
  {
    TrapScope traps;
    OpenFatigueManager(&bsd, section())._Calc_LongStiffener_Fatigue_LCO_X_LCA(s);
  }
  const double z = s->tie().point().Z();
  const FO_Sigma_Fatigue S(r->K_gl(), r->K_S(), s->spacing(false, true), s->reducedSpan(), 0.0, s->modulusFat() / 1000.0);
  // The tank's level is its top; the sea's the draught of the condition.
  const double C_tank = FO_C_Nx(z)(30.0, tank->zTopOnBLForCalculation(), 1.025);
  const std::array<double, 4> draught = {bsd.myT_S, bsd.myT_S, bsd.myT_B_NB, bsd.myT_B_HB};
  std::array<double, 4> C_sea{};
  for (int j = 0; j < 4; ++j) {
    C_sea[j] = FO_C_Nx(z)(40.0, draught[j], 1.025);
    EXPECT_NEAR(r->Delta_Sigma_W_vect(SM_Tech::lcaFat_H, Lco(j)),
                std::fabs(10.0 + 2.0 * (C_tank * S(20.0) - C_sea[j] * S(50.0))), 1e-9)
        << j;
  }
  // Both factors matter: the tank's top and the ballast waterlines lie
  // within the wave's reach below the point, the full-load waterline above.
  EXPECT_LT(C_tank, 1.0);
  EXPECT_DOUBLE_EQ(C_sea[0], 1.0);
  EXPECT_LT(C_sea[2], C_sea[3]);
  EXPECT_LT(C_sea[3], 1.0);
}

TEST_F(FatigueChecks, WetSurfaceFactorOfEachKindOfCompartment)
{
  const OpenFatigueManager manager(&bsd, section());
  const double z = 10.0, W_WL = 30.0;
  const FO_C_Nx C_N(z);
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(nullptr, C_N, W_WL, SM_Tech::lco_NB), 1.0);

  // The sea: the draught of the loading condition.
  SM_Tech_Compartment* sea = section()->seaAndAirComp();
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(sea, C_N, W_WL, SM_Tech::lco_NB), C_N(W_WL, bsd.myT_B_NB, 1.025));
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(sea, C_N, W_WL, SM_Tech::lco_HB), C_N(W_WL, bsd.myT_B_HB, 1.025));
  EXPECT_LT(manager._Compute_C_Nx(sea, C_N, W_WL, SM_Tech::lco_NB), manager._Compute_C_Nx(sea, C_N, W_WL, SM_Tech::lco_HB));
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(sea, C_N, W_WL, SM_Tech::lco_FL_H), 1.0); // below the full-load waterline

  SM_Tech_Compartment* tank = nullptr;
  SM_Tech_Compartment* hold = nullptr;
  for (SM_Tech_Compartment* c : section()->getCompartmentList()) {
    if (!tank && c->containsLiquid())
      tank = c;
    if (!hold && c->containsBulk() && !c->containsLiquid())
      hold = c;
  }
  ASSERT_TRUE(tank && hold);
  // A tank: its top, or mid-height for a cargo or fuel oil tank.
  const FO_C_Nx high(tank->zTopOnBLForCalculation() + 0.5);
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(tank, high, W_WL, SM_Tech::lco_FL_H), high(W_WL, tank->zTopOnBLForCalculation(), 1.025));
  EXPECT_LT(manager._Compute_C_Nx(tank, high, W_WL, SM_Tech::lco_FL_H), 1.0);
  tank->myMainDest = 2;
  const double mid = (tank->zBottomOnBL() + tank->zTopOnBLForCalculation()) / 2.0;
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(tank, high, W_WL, SM_Tech::lco_FL_H), high(W_WL, mid, 1.025));
  EXPECT_LT(manager._Compute_C_Nx(tank, high, W_WL, SM_Tech::lco_FL_H), high(W_WL, tank->zTopOnBLForCalculation(), 1.025));
  // A dry hold is never wet by the wave.
  EXPECT_DOUBLE_EQ(manager._Compute_C_Nx(hold, high, W_WL, SM_Tech::lco_FL_H), 1.0);
}

TEST_F(FatigueChecks, ShipsShorterThan150mAreNotChecked)
{
  SM_Tech_LongStiffener* s = innerBottomLongitudinal();
  giveDetail(s, 1);
  setStresses(s, {100, 100, 100, 100}, {0, 0, 0, 0});
  bsd.myL = 149.99;
  KVB_FatigueChecksManager(&bsd, section()).CalcFatigueChecks();
  EXPECT_EQ(warnings(), std::vector<std::string>{"Fatigue calculations are not applicable to Ships with L < 150."});
  EXPECT_DOUBLE_EQ(s->results()->fatigue_damage(), 0.0);
  EXPECT_DOUBLE_EQ(s->results()->K_f(), 0.0);

  ML_Tracklog::GetInstance()->ClearHistory();
  bsd.myL = 150.0;
  KVB_FatigueChecksManager(&bsd, section()).CalcFatigueChecks();
  EXPECT_TRUE(warnings().empty());
  EXPECT_GT(s->results()->fatigue_damage(), 0.0);
}

TEST_F(FatigueChecks, StiffenersWithoutDetailArePassedOverAndFailuresAreWarnings)
{
  std::vector<SM_Tech_LongStiffener*> all;
  forEachFlangedLongitudinal([&](SM_Tech_LongStiffener* s) { all.push_back(s); });
  ASSERT_GT(all.size(), 3u);
  SM_Tech_LongStiffener* plain = all[0];  // no fatigue detail
  SM_Tech_LongStiffener* invalid = all[1]; // an unknown detail
  SM_Tech_LongStiffener* sound = all[2];
  giveDetail(invalid, 22);
  giveDetail(sound, 10);
  for (SM_Tech_LongStiffener* s : all)
    setStresses(s, {80, 80, 80, 80}, {0, 0, 0, 0});
  {
    TrapScope traps;
    KVB_FatigueChecksManager(&bsd, section()).CalcFatigueChecks();
  }
  EXPECT_EQ(warnings(), std::vector<std::string>{"Fatigue check on Stiffener " + std::to_string(invalid->Id()) +
                                                 "  cannot be performed (Reason: Invalid Detail Type for Fatigue)"});
  EXPECT_EQ(invalid->results()->myFatigueCause, "Invalid Detail Type for Fatigue");
  EXPECT_EQ(sound->results()->myFatigueCause, "");
  EXPECT_DOUBLE_EQ(plain->results()->K_f(), 0.0);
  EXPECT_DOUBLE_EQ(plain->results()->fatigue_damage(), 0.0);
  EXPECT_DOUBLE_EQ(invalid->results()->fatigue_damage(), 0.0);
  EXPECT_GT(sound->results()->fatigue_damage(), 0.0);
}

TEST_F(FatigueChecks, UnknownLoadTypeFailsAfterTheStressesAreStored)
{
  SM_Tech_LongStiffener* s = innerBottomLongitudinal();
  giveDetail(s, 1);
  setStresses(s, {100, 110, 120, 130}, {1, 2, 3, 4});
  s->compartmentIn()->myLoadType = 6;
  KVB_FatigueChecksManager(&bsd, section()).CalcFatigueChecks();
  EXPECT_EQ(warnings(), std::vector<std::string>{"Fatigue check on Stiffener " + std::to_string(s->Id()) +
                                                 "  cannot be performed (Reason: Invalid Compartment LoadType)"});
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(s->results()->Delta_Sigma_W_vect(SM_Tech::lcaFat_H, Lco(j)), 100.0 + 10 * j);
    EXPECT_DOUBLE_EQ(s->results()->Sigma_mean_vect(Lco(j)), 1.0 + j);
  }
  EXPECT_DOUBLE_EQ(s->results()->fatigue_damage(), 0.0);
}

TEST_F(FatigueChecks, ConstructorRefusesNegativeDraughts)
{
  for (double SM_BSD::*draught : {&SM_BSD::myT_S, &SM_BSD::myT_B_HB, &SM_BSD::myT_B_NB}) {
    SM_BSD copy = bsd;
    copy.*draught = -0.1;
    EXPECT_EQ(thrownText([&] { KVB_FatigueChecksManager(&copy, section()); }),
              "Invalid draught in KVB_FatigueChecksManager::KVB_FatigueChecksManager");
    copy.*draught = 0.0;
    EXPECT_EQ(thrownText([&] { KVB_FatigueChecksManager(&copy, section()); }), "");
  }
  const KVB_FatigueChecksManager manager(&bsd, section());
  EXPECT_EQ(manager.draughts, (KVB_RuleInputs::PerLoadingCond{bsd.myT_S, bsd.myT_S, bsd.myT_B_NB, bsd.myT_B_HB}));
  EXPECT_EQ(thrownText([&] { KVB_FatigueChecksManager(&bsd, nullptr); }), "Pointer to tech section not initialized in KVB_Manager");
}
