/*
 * Turns stored hull-girder stresses and lateral pressures into fatigue damage and life, one
 * stiffener at a time. The public entry walks panels, groups and stiffeners and catches a failed
 * check per stiffener. The worker first runs through the loading conditions to collect stress
 * range and mean stress, then picks the condition that governs, and only then runs through them
 * again to correct the means and add up damage. Results go straight into the stiffener's result
 * record, which also supplies the pressures and hull-girder stresses read here.
 */
#include "KVB_FatigueChecksManager.h"

#include "Alpha_j.h"
#include "D_j.h"
#include "FO_C_Nx.h"
#include "FO_K_S.h"
#include "FO_K_gl.h"
#include "FO_Sigma_Fatigue.h"
#include "FO_Sigma_m.h"
#include "FO_f_coat.h"
#include "KVB_ManagerHelpers.h"
#include "ML_Tracklog.h"
#include "SM_BSD.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "TextException.h"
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

constexpr double minimumLength = 150.0; // m; shorter ships are not checked
constexpr double K_f = 1.3;             // fatigue notch factor of the weld toe

// S-N curve and long-term distribution.
constexpr double K_SN = 1.014e15; // N = K / S^4 above the knee
// 25 years of 365 days: 25 * 365 * 24 * 3600 = 7.884e8 s. The life is later found as designLife /
// D, so this value and designLife must be changed together.
constexpr double U_life = 7.884e8; // 25 years, s
constexpr double xi = 1.0;         // Weibull shape
constexpr double N_R = 10000.0;    // cycles in which the reference range is reached once

// The loop casts 0 to 5 straight to the fatigue load case enum, so this count has to match its
// values.
constexpr int nbLcaFat = 6;

// Own and other side of the stiffener in a two-sided record.
template <class T>
const T& sideOf(const std::pair<T, T>& lr, bool left)
{
  return left ? lr.first : lr.second;
}
} // namespace

KVB_FatigueChecksManager::KVB_FatigueChecksManager(SM_BSD* bsd_, SM_Tech_Section* section_, const KVB_RuleInputs* runInputs)
    : KVB_Manager(bsd_, section_, runInputs, {"Invalid draught in KVB_FatigueChecksManager::KVB_FatigueChecksManager"})
{
}

void KVB_FatigueChecksManager::CalcFatigueChecks() const
{
  // A length of exactly 150 m is still checked. The return comes before the loop, so causes and
  // results already stored on the stiffeners stay as they are.
  if (L < minimumLength) {
    ML_Tracklog::GetInstance()->AppendWarning("Fatigue calculations are not applicable to Ships with L < 150.", false);
    return;
  }
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        std::string& cause = stiffener->results()->myFatigueCause;
        // Cleared before the detail test, so a stiffener whose detail has been removed does not
        // keep the reason of an earlier run.
        cause.clear();
        if (stiffener->fatigueData().myDetailType == 0)
          continue;
        // Only TextException is caught; any other exception ends the whole run.
        try {
          _Calc_LongStiffener_Fatigue_LCO_X_LCA(stiffener);
        } catch (const TextException& e) {
          // The stiffener keeps the cause, which every view of its damage
          // reads. Built as a string: the reason may be longer than any
          // fixed buffer.
          cause = KVB_ManagerHelpers::inEngineerWords(e.what());
          const std::string text = "Fatigue check on Stiffener " + std::to_string(static_cast<unsigned long>(stiffener->Id())) +
                                   "  cannot be performed (Reason: " + cause + ")";
          ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false);
        }
      }
}

// Finds the level h_top of the sea or liquid on one side and hands it to C_N with the waterline
// pressure of that same side. A missing compartment, or one with neither sea nor liquid, gives
// 1.0, which leaves the wave pressure unscaled.
double KVB_FatigueChecksManager::_Compute_C_Nx(SM_Tech_Compartment* compartment, const FO_C_Nx& C_N, double W_WL, Lco j) const
{
  if (compartment == nullptr)
    return 1.0;
  double h_top = 0.0;
  if (compartment->isSeaAndAir()) {
    h_top = draughts[j];
  } else if (compartment->containsLiquid()) {
    h_top = compartment->zTopOnBLForCalculation();
    // For this destination the level lies halfway between bottom and top: a bottom at 2 m and a
    // top at 12 m give 7 m.
    if (compartment->myMainDest == 2)
      h_top = (compartment->zBottomOnBL() + h_top) / 2.0;
  } else {
    return 1.0;
  }
  return C_N(W_WL, h_top, SM_Tech::my_rho_H2O);
}

// Works in two passes over the loading conditions, because the mean stress correction of each
// condition needs the governing condition j1 and the largest shifted stress M, which are known
// only after all have been seen.
void KVB_FatigueChecksManager::_Calc_LongStiffener_Fatigue_LCO_X_LCA(SM_Tech_LongStiffener* stiffener) const
{
  // 1. Own side: the compartment the stiffener stands in.
  SM_Tech_Compartment* in = KVB_ManagerHelpers::compartmentOf(*stiffener);
  const bool ownLeft = stiffener->isInLeftCompartment();
  const auto compartments = stiffener->compartmentsLR();
  // The signs of all local stresses below depend on which side is the stiffener's own, so a
  // mismatch stops the check instead of swapping the pressures. Two null pointers match and pass.
  if (in != sideOf(compartments, ownLeft))
    throw TextException("Alarm: Wrong Compartment in Fatigue Calculation");
  SM_Tech_Compartment* other = sideOf(compartments, !ownLeft);

  SM_Tech_LongStiffResults* res = stiffener->results();
  const SM_Tech_FatigueData& data = stiffener->fatigueData();

  // 2. Span, spacing, stress factors.
  const double l = stiffener->reducedSpan();
  const double s = stiffener->spacing(false, true);
  const double K_gl = FO_K_gl(data.myIsWatertight, data.myDetailType)();
  res->K_gl() = K_gl;
  res->K_f() = K_f;

  // 3. Flange factor of the net fatigue profile.
  const SM_Tech_Scantling net = res->scantling_Net_Fatigue(stiffener->myScantling, stiffener->plateTCYield());
  const double a = net.get_a_Fat_Calc(data.my_b);
  const double b = net.get_b_Fat_Calc(data.my_b);
  const auto [w_a, w_b] = net.getModuli_A_B(data.my_b);
  const double K_S = FO_K_S(a, b, net.hFlange(), net.tFlange(), w_a / 1000.0, w_b / 1000.0)();
  res->K_S() = K_S;

  // 4.-5. Stress per unit of lateral pressure.
  const FO_C_Nx C_N(stiffener->tie().point().Z());
  const FO_Sigma_Fatigue S(K_gl, K_S, s, l, data.myXf, stiffener->modulusFat() / 1000.0);

  // 6. Governing stress range and mean stress of each loading condition.
  const double R_eH = stiffener->material()->myR_eH;
  const FO_Sigma_m_shift shift(R_eH);
  std::array<double, SM_Tech::nbLoadingConds> Delta_sigma{}, sigma_mean{};
  Lco j1 = SM_Tech::lco_FL_H;
  // Starting at minus infinity lets the first condition replace the start value even when its sum
  // is negative.
  double largestSum = -SM_GeomYZ::Inf;
  double M = -SM_GeomYZ::Inf;
  for (int jj = 0; jj < SM_Tech::nbLoadingConds; ++jj) {
    const Lco j = Lco(jj);
    // Hull-girder wave stress plus the local stress of the wave pressures
    // (own side bends the stiffener one way, the other side the other way).
    const auto waveStress = [&](Lca lca) {
      const SM_Tech_LoadResults_P& p = res->PressureLoadsIntact_fatigue_vect(lca, j);
      const std::pair<double, double>& W_WL = res->Pressure_W_WL_fatigue_LR_vect(lca, j);
      const SM_Tech_OneSidePressures& own = ownLeft ? p.myLeft : p.myRight;
      const SM_Tech_OneSidePressures& opposite = ownLeft ? p.myRight : p.myLeft;
      const double C_own = _Compute_C_Nx(in, C_N, sideOf(W_WL, ownLeft), j);
      const double C_other = _Compute_C_Nx(other, C_N, sideOf(W_WL, !ownLeft), j);
      // Equal pressures with equal factors on both sides cancel, leaving only the hull-girder
      // stress.
      return res->Sigma_GW_vect(lca, j) + C_own * S(own.myPw) - C_other * S(opposite.myPw);
    };
    LcaFat governing = SM_Tech::lcaFat_H;
    for (int k = 0; k < nbLcaFat; ++k) {
      const LcaFat kFat = LcaFat(k);
      const Lca lcaA = SM_Tech::extLcaFat_To_extLca(kFat, 1);
      const Lca lcaB = SM_Tech::extLcaFat_To_extLca(kFat, 2);
      // The range is the distance between the two cases of the pair, whatever their order: 60 and
      // -45 give 105.
      const double range = std::fabs(waveStress(lcaA) - waveStress(lcaB));
      res->Delta_Sigma_W_vect(kFat, j) = range;
      if (range > res->Delta_Sigma_W_vect(governing, j))
        governing = kFat;
      const SM_Tech_LoadResults_P& p = res->PressureLoadsIntact_fatigue_vect(lcaA, j);
      const double ownStatic = ownLeft ? p.myLeft.myPs : p.myRight.myPs;
      const double otherStatic = ownLeft ? p.myRight.myPs : p.myLeft.myPs;
      // Same sign rule as for the wave stress, but the static pressures are taken without the
      // wet-surface factor.
      res->Sigma_mean_vect(j) = res->Sigma_GS_vect(j) + S(ownStatic) - S(otherStatic);
    }
    Delta_sigma[j] = res->Delta_Sigma_W_vect(governing, j);
    sigma_mean[j] = res->Sigma_mean_vect(j);
    // On equal sums the later condition wins: 100 + 50 followed by 120 + 30 moves j1 to the
    // second.
    if (Delta_sigma[j] + sigma_mean[j] >= largestSum) {
      largestSum = Delta_sigma[j] + sigma_mean[j];
      j1 = j;
    }
    // M is the largest shifted value over all conditions, not just that of j1, so it must not be
    // used before this loop ends.
    const double shifted = shift(sigma_mean[j], Delta_sigma[j]);
    if (shifted > M)
      M = shifted;
  }

  // 7.-10. Strength factors, spectrum and S-N curve.
  const double f_coat = FO_f_coat(in ? in->myLoadType : 0)();
  const double f_mat = f_material(R_eH)();
  const double f_th = f_thick(net.type(), net.tFlange())();
  const Alpha_j alpha(bsd->myAdditionalServiceFeature, L);
  const D_j damage(L, K_SN, U_life, xi, N_R);

  // 11.-12. Corrected mean stresses and the damage of each loading condition.
  const double sigma_m_1 = FO_Sigma_m_1(R_eH)(sigma_mean[j1], Delta_sigma[j1], M);
  const double f = f_mat * f_coat * f_th;
  const FO_Sigma_m_j_j_NE_1 sigma_m_j(R_eH);
  double D = 0.0;
  for (int jj = 0; jj < SM_Tech::nbLoadingConds; ++jj) {
    const Lco j = Lco(jj);
    const double sigma_m = j == j1 ? sigma_m_1 : sigma_m_j(sigma_m_1, sigma_mean[j1], sigma_mean[j], Delta_sigma[j]);
    const double f_mean = f_mean_j()(sigma_m, Delta_sigma[j]);
    res->f_mean_j_vect(j) = f_mean;
    // The notch factor and the strength factors scale the range before the S-N curve is applied.
    // With f_mean 0.9, a range of 100 and f = 1, the result is 0.9 * 100 * 1.3 = 117.
    const double Delta_sigma_E = f_mean * Delta_sigma[j] * K_f * f;
    res->D_j_vect(j) = damage(alpha(j), Delta_sigma_E);
    D += res->D_j_vect(j);
  }

  // 13.
  res->fatigue_damage() = D;
  // A damage of 0.5 gives 50 years and a damage of 2 gives 12.5. Zero damage gives an infinite
  // life, which also avoids a division by zero.
  res->fatigue_life() = D > 0.0 ? designLife / D : SM_GeomYZ::Inf;
}
