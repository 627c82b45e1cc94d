#pragma once
// Hull girder check with gross (as-built) scantlings: geometric properties,
// required section moduli and moment of inertia, permissible and acting
// bending and shear stresses of every strake and longitudinal. The fine
// thin-walled model serves bending, the coarse one shear and torsion.
//
// Calc_GeomCheck and Calc_Sigma_Bend_IACS read the design moments from the
// section results: the loads step must have run before.

#include "KVB_HullGirderManager.h"

class KVB_GrossHullGirderManager : public KVB_HullGirderManager
{
public:
  KVB_GrossHullGirderManager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr);
  ~KVB_GrossHullGirderManager() override = default;

  void Calc_GeomProp() const;
  void Calc_GeomCheck() const;
  void Calc_Sigma_Bend_IACS() const;
  void Calc_Tau_Shear_IACS() const;
  void Calc_Torsional_Shear_GeomProp() const;
  // The shear and torsion potentials that the torsional properties rest on;
  // Calc_Tau_Shear_IACS computes them first, a run without it calls this.
  void Calc_Shear_Potentials() const { calcShearPotentials(); }

  const double& L = inputs().L;     // rule length, m
  const double& x = inputs().x;     // longitudinal position of the section, m
  const double& C_B = inputs().C_B; // block coefficient
  const double& B = inputs().B;     // breadth of the section, m

private:
  DesignMoments designMoments() const;
};
