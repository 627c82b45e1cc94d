#pragma once
// Fatigue damage and life of every longitudinal stiffener that carries a
// fatigue detail: for each loading condition the fatigue load case (a pair
// of load cases) with the largest hot-spot stress range, the mean stress
// corrected for the largest cycle, and the damage of the four loading
// conditions summed over a Weibull spectrum and a two-slope S-N curve. The
// hull-girder fatigue stresses and the intact fatigue pressures (static and
// wave, with the wave pressures at the waterline) must be stored before.
// A stiffener whose check fails is reported by a warning; the others go on.

#include "KVB_Manager.h"
#include "SM_Tech.h"

class FO_C_Nx;
class SM_Tech_Compartment;
class SM_Tech_LongStiffener;

class KVB_FatigueChecksManager : public KVB_Manager
{
public:
  // Built on its own it refuses a negative draught of the ship data; a zero
  // draught passes.
  KVB_FatigueChecksManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_FatigueChecksManager() override = default;

  // Ships shorter than 150 m get one warning and no results.
  void CalcFatigueChecks() const;

  const double& L = inputs().L;                                   // rule length, m
  const KVB_RuleInputs::PerLoadingCond& draughts = inputs().T_LC; // per loading condition: T_S, T_S, T_B_NB, T_B_HB (m)

  // Life the damage is counted over, years.
  static constexpr double designLife = 25.0;

protected:
  // Every fatigue result of one stiffener, overwritten; throws a text when
  // the stiffener cannot be checked, keeping what it stored before.
  void _Calc_LongStiffener_Fatigue_LCO_X_LCA(SM_Tech_LongStiffener* stiffener) const;
  // Wet-surface factor of one side: 1 without a compartment of sea or
  // liquid, else C_N of the compartment's level in loading condition j.
  double _Compute_C_Nx(SM_Tech_Compartment* compartment, const FO_C_Nx& C_N, double W_WL, SM_Tech::extLoadingCond_e j) const;
};
