#pragma once
// Hull girder check with net scantlings (gross less the corrosion additions
// the corroder applied): net geometric properties, required moduli and moment
// of inertia with the net permissible stress, tensile and shear yielding of
// every strake and longitudinal, and the hull girder stresses per load case
// and loading condition that the local and buckling checks combine with local
// pressures. Built after the corrosion step, so both thin-walled models are
// net; the fine one serves bending, the coarse one shear and torsion.
//
// The loads are copied from the section results at construction: the loads
// step must have run before.

#include "KVB_HullGirderManager.h"
#include "SM_Tech.h"
#include "TWS_Stress.h"

#include <array>

class SM_Tech_Epp;
class SM_Tech_Strake;

class KVB_NetHullGirderManager : public KVB_HullGirderManager
{
public:
  // Built on its own it checks the draughts of the ship data before it
  // builds both models, with `draughtChecks`.
  KVB_NetHullGirderManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);

  // A negative draught is refused with "Invalid draught in
  // KVB_NetHullGirderManager"; a draught of 0 is only warned of. A rule run
  // checks its inputs once with these texts, those of the first manager of
  // every run that checked the draughts.
  static constexpr KVB_RuleInputs::DraughtChecks draughtChecks{
      "Invalid draught in KVB_NetHullGirderManager", "Scantling draught found == 0.0 in _Init",
      "Heavy Ballast draught found == 0.0 in KVB_NetHullGirderManager", "Normal Ballast draught found == 0.0 in KVB_NetHullGirderManager"};
  ~KVB_NetHullGirderManager() override = default;

  // Hull girder strength checks; results into the section model.
  void Calc_GeomProp() const;
  void Calc_GeomCheck() const;
  void Calc_Tensile_Yielding_Check() const;
  void Calc_Shear_Yielding_Check() const;
  void Calc_Torsional_Shear_GeomProp() const;

  // Hull girder stresses for the local checks, per load case and loading
  // condition, into the plate panels, strakes and longitudinals. Run in this
  // order: Calc_Tau_Buckling, Calc_Torsional_Shear_GeomProp,
  // Calc_Sigma_Local, Calc_Sigma_Buckling, Assign_Tau_To_LongStiff.
  void Calc_Tau_Buckling() const;
  void Calc_Sigma_Local() const;
  void Calc_Sigma_Buckling() const;
  void Assign_Tau_To_LongStiff() const;

  using PerLoadingCond = KVB_RuleInputs::PerLoadingCond;

  // Design loads at the section (kN.m, kN), as the loads step stored them.
  double M_SW_H_Design = 0.0;
  double M_SW_S_Design = 0.0;
  double M_WV_H_Design = 0.0;
  double M_WV_S_Design = 0.0;
  double M_SW_Third = 0.0; // the section's third still-water moment, kN.m
  double Q_SW_Design = 0.0;
  double Q_WV_Pos_Rule = 0.0;
  double Q_WV_Neg_Rule = 0.0;
  // Still-water shear force of the buckling stresses: Q_SW_Design, or the
  // rule value when none is given (exactly 0).
  double Q_SW_0 = 0.0;

  const double& L = inputs().L;           // rule length, m
  const double& x = inputs().x;           // longitudinal position of the section, m
  const double& T_S = inputs().T_S;       // scantling draught, m
  const double& T_B_HB = inputs().T_B_HB; // heavy ballast draught, m
  const double& T_B_NB = inputs().T_B_NB; // normal ballast draught, m
  const double& C_B = inputs().C_B;       // block coefficient
  const double& B = inputs().B;           // breadth of the section, m

  // Draught of each loading condition (SM_Tech::extLoadingCond_e): full
  // load homogeneous and alternate T_S, normal ballast, heavy ballast.
  const PerLoadingCond& T_LC = inputs().T_LC;

  // Per loading condition: horizontal wave moment, still-water moment for
  // fatigue (signed: sagging negative), horizontal wave moment for fatigue.
  PerLoadingCond M_WH_Lco{};
  PerLoadingCond M_SW_Fatigue_Lco{};
  PerLoadingCond M_WH_Fatigue_Lco{};
  // Vertical wave moments for fatigue (probability factor 0.5), magnitudes.
  double M_WV_H_Fatigue = 0.0;
  double M_WV_S_Fatigue = 0.0;

private:
  // The fine section's node points, to find the node at a point.
  struct NodeIndex;
  // Hull girder bending stress (N/mm2) at the plate panel's calculation point
  // on the strake for any vertical and horizontal moments (kN.m), on the
  // fine net section; 0 where that point lies on a hole of the strake. The
  // point is found on the section once, for every load case and loading
  // condition.
  TWS_Stress::PointBending _Bending_HG_At(SM_Tech_Epp* epp, SM_Tech_Strake* strake, const NodeIndex& nodes) const;
};
