#pragma once
// What the rule calculation finds for one strake: hull-girder stresses and
// their permissible values, per-case pressures and required thicknesses, the
// governing requirements with the plate panel that gives each, the governing
// buckling ratios of its plate panels and the strake's corrosion addition.
// Thicknesses in mm; t is always the strake's gross thickness, which the
// caller passes. Registered; the strake points to it without owning it.

#include "SM_Tech.h"
#include "SM_Tech_LoadResults_HG.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_OneSidePressures.h"

#include <vector>

class SM_Tech_Epp;

class SM_Tech_StrakeResults : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_StrakeResults";
  using Lca = SM_Tech::extLoadCase_e;
  using Lco = SM_Tech::extLoadingCond_e;

  SM_Tech_StrakeResults();
  // Every field is copied, pointers as pointers. A copy has id 0;
  // assignment keeps the target's id.
  SM_Tech_StrakeResults(const SM_Tech_StrakeResults&) = default;
  SM_Tech_StrakeResults& operator=(const SM_Tech_StrakeResults&) = default;
  ~SM_Tech_StrakeResults() override = default;

  // Writable references to one slot; load cases 0 to 11 and loading
  // conditions 0 to 3 only. They never throw.
  SM_Tech_LoadResults_HG& HGLoads_Hogging_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsIntact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsFlooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresIntact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresFlooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresUniformC_yielding_vect(Lca lca, Lco lco);
  double& t_R_Net_Intact_yielding_vect(Lca lca, Lco lco);
  double& t_R_Net_Flooding_yielding_vect(Lca lca, Lco lco);
  double& t_R_Net_UniformC_yielding_vect(Lca lca, Lco lco);
  SM_Tech_Epp*& pEpp_t_R_Net_Intact_yielding_vect(Lca lca, Lco lco);
  SM_Tech_Epp*& pEpp_t_R_Net_Flooding_yielding_vect(Lca lca, Lco lco);
  SM_Tech_Epp*& pEpp_t_R_Net_UniformC_yielding_vect(Lca lca, Lco lco);

  // Acting over permissible hull-girder stress; an exactly zero permissible
  // value throws.
  double ratio_sigma_Gross_HG_yield() const;
  double ratio_tau_Gross_HG_yield() const;
  double ratio_sigma_Net_HG_yield() const;
  double ratio_tau_Net_HG_yield() const;
  double ratio_worst_Net_HG_yield() const;

  double ratio_sigma_Net_buck() const { return myratio_sigma_Net_buck; }
  double ratio_tau_Net_buck() const { return myratio_tau_Net_buck; }
  double ratio_combined_Net_buck() const { return myratio_combined_Net_buck; }

  // Net thickness for the hull-girder checks (half the corrosion addition
  // deducted), for local checks and for renewal (all of it deducted).
  double t_Net_HG(double t) const;
  double t_Net_Local(double t) const;
  double t_Renewal(double t) const;
  // Required gross thickness: the rounded governing net requirement plus the
  // corrosion addition.
  double t_R_Gross() const;

  // Requirement over the net thickness t - t_C; the requirement is taken to
  // the nearest 0.5 mm when round is true. A net thickness of exactly 0
  // throws.
  double ratio_t_Net_min(double t, bool round) const;
  double ratio_t_Net_GRAB(double t, bool round) const;
  double ratio_t_Net_Local_yield(double t, bool round) const;
  // The largest of the three thickness ratios and the three buckling ratios.
  double ratio_envelope_Net(double t, bool round) const;

  // Whether that requirement is at least each of the other two; on equal
  // requirements more than one is dimensioning.
  bool is_t_R_Net_min_Dimensioning() const;
  bool is_t_R_Net_Local_yield_Dimensioning() const;
  bool is_t_R_Net_GRAB_Dimensioning() const;

  // Hull-girder stresses acting and permissible, N/mm2.
  double mysigma_A_Gross_HG_yield = 0.0;
  double mysigma_R_Gross_HG_yield = 0.0;
  double mytau_A_Gross_HG_yield = 0.0;
  double mytau_R_Gross_HG_yield = 0.0;
  double mysigma_A_Net_HG_yield = 0.0;
  double mysigma_R_Net_HG_yield = 0.0;
  double mytau_A_Net_HG_yield = 0.0;
  double mytau_R_Net_HG_yield = 0.0;

  // Governing local yielding: the requirement, its plate panel, its pressure
  // (an element of this record's one-side pressures) and its case.
  double myt_R_Net_local_yielding = 0.0;
  SM_Tech_Epp* mypEpp_Net_local_yielding = nullptr;
  SM_Tech_OneSidePressures* mypOneSideP_Net_local_yielding = nullptr;
  Lca myLca_Net_local_yielding = SM_Tech::lca_None;
  Lco myLco_Net_local_yielding = SM_Tech::lco_None;
  SM_Tech::pressureCond_e myPressureCond_Net_local_yielding = SM_Tech::PressureCond_None;

  // The largest governing buckling ratios of the strake's plate panels, each
  // with the plate panel that has it.
  double myratio_sigma_Net_buck = 0.0;
  SM_Tech_Epp* mypEpp_sigma_Net_buck = nullptr;
  double myratio_tau_Net_buck = 0.0;
  SM_Tech_Epp* mypEpp_tau_Net_buck = nullptr;
  double myratio_combined_Net_buck = 0.0;
  SM_Tech_Epp* mypEpp_combined_Net_buck = nullptr;

  // Required minimum and grab net thicknesses, the largest over the plate
  // panels, with the plate panel giving each.
  double myt_R_Net_min = 0.0;
  SM_Tech_Epp* mypEpp_t_R_Net_min = nullptr;
  double myt_R_Net_GRAB = 0.0;
  SM_Tech_Epp* mypEpp_t_R_Net_GRAB = nullptr;

  double myt_C = 0.0; // corrosion addition, mm

private:
  // The governing net requirement, rounded to the nearest 0.5 mm.
  double t_R_Net() const;
  double ratioToNet(double r, double t, bool round, const char* failure) const;

  template <class T> using Slots = std::vector<T>;

  Slots<SM_Tech_LoadResults_HG> myHogging;
  Slots<SM_Tech_LoadResults_HG> mySagging;
  Slots<SM_Tech_LoadResults_P> myPressureIntact;
  Slots<SM_Tech_LoadResults_P> myPressureFlooding;
  Slots<SM_Tech_OneSidePressures> myOneSideIntact;
  Slots<SM_Tech_OneSidePressures> myOneSideFlooding;
  Slots<SM_Tech_OneSidePressures> myOneSideUniformC;
  Slots<double> myt_R_Intact;
  Slots<double> myt_R_Flooding;
  Slots<double> myt_R_UniformC;
  Slots<SM_Tech_Epp*> mypEpp_Intact;
  Slots<SM_Tech_Epp*> mypEpp_Flooding;
  Slots<SM_Tech_Epp*> mypEpp_UniformC;
};
