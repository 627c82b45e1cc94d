#pragma once
// What the rule calculation finds for one longitudinal stiffener: hull-girder
// stresses, per-case pressures and requirements, the governing requirements
// and buckling ratios with the case that gives each, the fatigue quantities,
// the stiffener's element in the ultimate-strength run and the corrosion
// addition of its profile, from which the net profiles are derived.
// Required moduli in mm3, shear areas in mm2, thicknesses in mm.
// Registered; the stiffener points to it without owning it.

#include "SM_Tech.h"
#include "SM_Tech_LoadResults_BuckLS.h"
#include "SM_Tech_LoadResults_HG.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_StiffNetChecks.h"
#include "SM_Tech_UltCurve.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class SM_Tech_LongStiffResults : public SM_Tech_Object, public SM_Tech_StiffNetChecks<SM_Tech_LongStiffResults>
{
public:
  static constexpr const char* ClassName = "SM_Tech_LongStiffResults";
  using Lca = SM_Tech::extLoadCase_e;
  using Lco = SM_Tech::extLoadingCond_e;
  using LcaFat = SM_Tech::extLoadCaseFat_e;
  using UltMap = SM_Tech_UltCurve;

  SM_Tech_LongStiffResults();
  // Every field is copied, pointers as pointers: a copied governing pointer
  // still points into the source record. A copy has id 0; assignment keeps
  // the target's id.
  SM_Tech_LongStiffResults(const SM_Tech_LongStiffResults&) = default;
  SM_Tech_LongStiffResults& operator=(const SM_Tech_LongStiffResults&) = default;
  ~SM_Tech_LongStiffResults() override = default;

  // Writable references to one element; arguments are not checked: load
  // cases 0 to 11, fatigue load cases 0 to 5, loading conditions 0 to 3.
  SM_Tech_LoadResults_HG& HGLoads_Hogging_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresUniformC_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsIntact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsIntact_fatigue_vect(Lca lca, Lco lco);
  // Waterline wave pressure for fatigue: (left side, right side).
  std::pair<double, double>& Pressure_W_WL_fatigue_LR_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresIntact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresFlooding_yielding_vect(Lca lca, Lco lco);
  double& w_R_Net_Intact_yielding_vect(Lca lca, Lco lco);
  double& w_R_Net_Flooding_yielding_vect(Lca lca, Lco lco);
  double& w_R_Net_UniformC_yielding_vect(Lca lca, Lco lco);
  double& A_Sh_R_Net_Intact_yielding_vect(Lca lca, Lco lco);
  double& A_Sh_R_Net_Flooding_yielding_vect(Lca lca, Lco lco);
  double& A_Sh_R_Net_UniformC_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Hogging_buckling_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_buckling_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_BuckLS& LSBucklingResults(Lca lca, Lco lco);
  double& Sigma_GS_vect(Lco lco);
  double& Sigma_GW_vect(Lca lca, Lco lco);
  double& Delta_Sigma_W_vect(LcaFat lcaFat, Lco lco);
  double& Sigma_mean_vect(Lco lco);
  double& f_mean_j_vect(Lco lco);
  double& D_j_vect(Lco lco);

  double& K_gh() { return myK_gh; }
  double& K_gl() { return myK_gl; }
  double& K_S() { return myK_S; }
  double& K_f() { return myK_f; }
  double fatigue_damage() const { return myfatigue_damage; }
  double& fatigue_damage() { return myfatigue_damage; }
  double fatigue_life() const { return myfatigue_life; }
  double& fatigue_life() { return myfatigue_life; }
  UltMap& UltResults() { return myUltResults; }

  // Zero the static (isStatic) or wave pressure of one side and clear that
  // side's principal source; the rest of the record stays.
  void Reset_PressureLoadsIntact_yielding_vect(Lca lca, Lco lco, bool left, bool isStatic);
  void Reset_PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco, bool left, bool isStatic);
  void Reset_PressureLoadsIntact_fatigue_vect(Lca lca, Lco lco, bool left, bool isStatic);
  // Zeroes the left or the right waterline wave pressure.
  void Reset_Pressure_W_WL_fatigue_vect(Lca lca, Lco lco, bool left);

  // Net profiles for the hull-girder and the fatigue checks: half of the
  // profile's myt_C and of the plate's t_c_plate (mm) deducted. The local net
  // profile and the slenderness checks are those of SM_Tech_StiffNetChecks.
  SM_Tech_Scantling scantling_Net_HG(const SM_Tech_Scantling& s, double t_c_plate) const;
  SM_Tech_Scantling scantling_Net_Fatigue(const SM_Tech_Scantling& s, double t_c_plate) const;

  // Acting over permissible; an exactly zero permissible value throws.
  double ratio_sigma_Gross_HG_yield() const;
  double ratio_sigma_Net_HG_yield() const;
  // The record holds no hull-girder shear stress: always 0.
  double ratio_tau_Net_HG_yield() const { return 0.0; }
  double ratio_worst_Net_HG_yield() const;
  double ratio_bend_Net_buck() const { return myratio_bend_Net_buck; }
  double ratio_tors_Net_buck() const { return myratio_tors_Net_buck; }
  // Required minimum web thickness (to the nearest 0.5 mm when round is
  // true) over the web of the net profile.
  double ratio_t_Net_min(const SM_Tech_Scantling& s, bool round) const;
  // The largest of the minimum-web, modulus, shear-area, bending and
  // torsional buckling ratios and the fatigue damage.
  double ratio_envelope_Net(const SM_Tech_Scantling& s, double w_A, double A_A, bool round) const;

  // Hull-girder normal stress acting and permissible, N/mm2.
  double mysigma_A_Gross_HG_yield = 0.0;
  double mysigma_R_Gross_HG_yield = 0.0;
  double mysigma_A_Net_HG_yield = 0.0;
  double mysigma_R_Net_HG_yield = 0.0;

  // Governing requirements for local yielding, each the largest seen so far
  // with its pressure (an element of this record's one-side pressures) and
  // case.
  double myw_R_Net_Local_yield = 0.0;
  SM_Tech_OneSidePressures* mypOneSideP_w_Net_Local_yield = nullptr;
  Lca mylca_w_Net_Local_yield = SM_Tech::lca_None;
  Lco mylco_w_Net_Local_yield = SM_Tech::lco_None;
  SM_Tech::pressureCond_e myPressureCond_w_Net_Local_yield = SM_Tech::PressureCond_None;
  double myA_Sh_R_Net_Local_yield = 0.0;
  SM_Tech_OneSidePressures* mypOneSideP_A_Sh_Net_Local_yield = nullptr;
  Lca mylca_A_Sh_Net_Local_yield = SM_Tech::lca_None;
  Lco mylco_A_Sh_Net_Local_yield = SM_Tech::lco_None;
  SM_Tech::pressureCond_e myPressureCond_A_Sh_Net_Local_yield = SM_Tech::PressureCond_None;

  // Governing buckling ratios with their case and record (an element of
  // this record's buckling vector).
  double myratio_bend_Net_buck = 0.0;
  Lca mylca_bend_Net_buck = SM_Tech::lca_None;
  Lco mylco_bend_Net_buck = SM_Tech::lco_None;
  SM_Tech_LoadResults_BuckLS* mypBuck_bend_Net_buck = nullptr;
  double myratio_tors_Net_buck = 0.0;
  Lca mylca_tors_Net_buck = SM_Tech::lca_None;
  Lco mylco_tors_Net_buck = SM_Tech::lco_None;
  SM_Tech_LoadResults_BuckLS* mypBuck_tors_Net_buck = nullptr;
  // Why the buckling check of this stiffener could not be made (whole, or
  // for some load cases), in the engineer's words; empty when it was made.
  // Its buckling ratios are then no result.
  std::string myBucklingCause;
  // Why the fatigue check of this stiffener's detail could not be made, in
  // the engineer's words; empty when it was made (or it has no detail).
  std::string myFatigueCause;

  double myt_web_R_Net_min = 0.0; // required minimum net web thickness, mm
  double myt_C = 0.0;             // corrosion addition of the profile, mm

private:
  template <class T> using Slots = std::vector<T>;

  Slots<SM_Tech_LoadResults_HG> myHogging_yield;
  Slots<SM_Tech_LoadResults_HG> mySagging_yield;
  Slots<SM_Tech_OneSidePressures> myOneSideUniformC;
  Slots<SM_Tech_LoadResults_P> myPressureIntact;
  Slots<SM_Tech_LoadResults_P> myPressureFlooding;
  Slots<SM_Tech_LoadResults_P> myPressureIntact_fat;
  Slots<std::pair<double, double>> myP_W_WL_fat;
  SM_Tech_LoadResults_P mySpareP; // carried along, read by nothing
  Slots<SM_Tech_OneSidePressures> myOneSideIntact;
  Slots<SM_Tech_OneSidePressures> myOneSideFlooding;
  Slots<double> myw_R_Intact;
  Slots<double> myw_R_Flooding;
  Slots<double> myw_R_UniformC;
  double mySpare_w = 0.0; // carried along, read by nothing
  Slots<double> myA_Sh_R_Intact;
  Slots<double> myA_Sh_R_Flooding;
  Slots<double> myA_Sh_R_UniformC;
  double mySpare_A_Sh = 0.0; // carried along, read by nothing
  Slots<SM_Tech_LoadResults_HG> myHogging_buck;
  Slots<SM_Tech_LoadResults_HG> mySagging_buck;
  Slots<SM_Tech_LoadResults_BuckLS> myBuckling;
  Slots<double> mySigma_GS;
  Slots<double> mySigma_GW;
  Slots<double> myDelta_Sigma_W;
  Slots<double> mySigma_mean;
  Slots<double> myf_mean_j;
  Slots<double> myD_j;
  double myK_gh = 0.0;
  double myK_gl = 0.0;
  double myK_S = 0.0;
  double myK_f = 0.0;
  double myfatigue_damage = 0.0;
  double myfatigue_life = 0.0;
  UltMap myUltResults;
};
