#pragma once
// What the rule calculation finds for one elementary plate panel. Local
// yielding is checked strake by strake: those results are kept per strake of
// the plate panel and exist only once the matching init_ operation has run
// for that strake. The hull-girder stresses for buckling and the buckling
// results belong to the whole plate panel.
// Registered; the plate panel points to it without owning it.

#include "SM_Tech.h"
#include "SM_Tech_LoadResults_BuckEpp.h"
#include "SM_Tech_LoadResults_HG.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_OneSidePressures.h"

#include <map>
#include <string>
#include <vector>

class SM_Tech_Strake;

class SM_Tech_EppResults : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_EppResults";
  using Lca = SM_Tech::extLoadCase_e;
  using Lco = SM_Tech::extLoadingCond_e;

  SM_Tech_EppResults();
  // Every field is copied, pointers as pointers: a copied governing pointer
  // still points into the source record. A copy has id 0; assignment keeps
  // the target's id.
  SM_Tech_EppResults(const SM_Tech_EppResults&) = default;
  SM_Tech_EppResults& operator=(const SM_Tech_EppResults&) = default;
  ~SM_Tech_EppResults() override = default;

  // Per-strake entries; an existing entry is overwritten with the defaults
  // (in place, so that pointers into it stay valid).
  void init_HGLoads_yielding(const SM_Tech_Strake* strake);
  void init_PressureLoads_yielding(const SM_Tech_Strake* strake);
  void init_t_R_Net_yielding(const SM_Tech_Strake* strake);
  void init_t_R_Net_min(const SM_Tech_Strake* strake);
  void init_t_R_Net_GRAB(const SM_Tech_Strake* strake);

  // Writable references to the strake's values; each throws "Cannot find
  // strake in <its name>" when the strake has no entry. Load cases 0 to 11
  // and loading conditions 0 to 3 only.
  SM_Tech_LoadResults_HG& HGLoads_A_Gross_yield(const SM_Tech_Strake* strake);
  SM_Tech_LoadResults_HG& HGLoads_A_Net_yield(const SM_Tech_Strake* strake);
  double& t_R_Net_min(const SM_Tech_Strake* strake);
  double& t_R_Net_GRAB(const SM_Tech_Strake* strake);
  double& t_R_Net_yielding_map(const SM_Tech_Strake* strake);
  SM_Tech_OneSidePressures*& pOneSideP_Net_Local_yield_map(const SM_Tech_Strake* strake);
  Lca& lca_Net_Local_yield_map(const SM_Tech_Strake* strake);
  Lco& lco_Net_Local_yield_map(const SM_Tech_Strake* strake);
  SM_Tech::pressureCond_e& PressureCond_Net_Local_yield_map(const SM_Tech_Strake* strake);

  SM_Tech_LoadResults_HG& HGLoads_Hogging_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsIntact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  SM_Tech_LoadResults_P& PressureLoadsFlooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresUniformC_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresIntact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  SM_Tech_OneSidePressures& OneSidePressuresFlooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  double& t_R_Net_Intact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  double& t_R_Net_Flooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);
  double& t_R_Net_UniformC_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco);

  // Zeroes the static (isStatic) or wave pressure of one side of the strake's
  // record and clears that side's principal source.
  void Reset_PressureLoadsIntact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco, bool left, bool isStatic);
  void Reset_PressureLoadsFlooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco, bool left, bool isStatic);

  // The whole plate panel's records; they never throw.
  SM_Tech_LoadResults_HG& HGLoads_Hogging_buckling_pnt1_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_buckling_pnt1_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Hogging_buckling_pnt2_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_buckling_pnt2_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Hogging_buckling_midp_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_HG& HGLoads_Sagging_buckling_midp_vect(Lca lca, Lco lco);
  SM_Tech_LoadResults_BuckEpp& EppBucklingResults(Lca lca, Lco lco);

  // The smallest kappa x of the buckling records, 1e38 when none is below.
  double Kappa_x_min() const;

  // Governing buckling results over the 48 slots, written by the buckling
  // checks: the ratio, its case and the record of that case (an element of
  // this record's buckling vector).
  double myratio_sigma_Net_buck = 0.0;
  Lca mylca_sigma_Net_buck = SM_Tech::lca_None;
  Lco mylco_sigma_Net_buck = SM_Tech::lco_None;
  SM_Tech_LoadResults_BuckEpp* mypBuck_sigma_Net_buck = nullptr;
  double myratio_tau_Net_buck = 0.0;
  Lca mylca_tau_Net_buck = SM_Tech::lca_None;
  Lco mylco_tau_Net_buck = SM_Tech::lco_None;
  SM_Tech_LoadResults_BuckEpp* mypBuck_tau_Net_buck = nullptr;
  double myratio_comb_Net_buck = 0.0;
  Lca mylca_comb_Net_buck = SM_Tech::lca_None;
  Lco mylco_comb_Net_buck = SM_Tech::lco_None;
  SM_Tech_LoadResults_BuckEpp* mypBuck_comb_Net_buck = nullptr;
  // Why the buckling check of this plate panel could not be made, in the
  // engineer's words; empty when it was made. Its ratios are then no result.
  std::string myBucklingCause;

  // Required net thicknesses of the whole plate panel, mm: the largest of the
  // per-strake values once the rule calculation has stored them.
  double myt_R_Net_min = 0.0;
  double myt_R_Net_GRAB = 0.0;

private:
  template <class T> using Slots = std::vector<T>;
  using StrakeKey = const SM_Tech_Strake*;

  // The entries that each init_ operation creates for one strake.
  struct HGEntry
  {
    SM_Tech_LoadResults_HG A_Gross;
    SM_Tech_LoadResults_HG A_Net;
    Slots<SM_Tech_LoadResults_HG> hogging = Slots<SM_Tech_LoadResults_HG>(SM_Tech::nbSlots);
    Slots<SM_Tech_LoadResults_HG> sagging = Slots<SM_Tech_LoadResults_HG>(SM_Tech::nbSlots);
    void clear();
  };
  struct PressureEntry
  {
    Slots<SM_Tech_OneSidePressures> uniformC = Slots<SM_Tech_OneSidePressures>(SM_Tech::nbSlots);
    Slots<SM_Tech_LoadResults_P> intact = Slots<SM_Tech_LoadResults_P>(SM_Tech::nbSlots);
    Slots<SM_Tech_LoadResults_P> flooding = Slots<SM_Tech_LoadResults_P>(SM_Tech::nbSlots);
    Slots<SM_Tech_OneSidePressures> oneSideIntact = Slots<SM_Tech_OneSidePressures>(SM_Tech::nbSlots);
    Slots<SM_Tech_OneSidePressures> oneSideFlooding = Slots<SM_Tech_OneSidePressures>(SM_Tech::nbSlots);
    void clear();
  };
  struct ThicknessEntry
  {
    Slots<double> intact = Slots<double>(SM_Tech::nbSlots, 0.0);
    Slots<double> flooding = Slots<double>(SM_Tech::nbSlots, 0.0);
    Slots<double> uniformC = Slots<double>(SM_Tech::nbSlots, 0.0);
    double governing = 0.0;
    SM_Tech_OneSidePressures* pOneSideP = nullptr; // an element of this record's one-side pressures
    Lca lca = SM_Tech::lca_None;
    Lco lco = SM_Tech::lco_None;
    SM_Tech::pressureCond_e pressureCond = SM_Tech::PressureCond_None;
    void clear();
  };

  // The strake's entry, or the failure text when it has none.
  template <class Entry> static Entry& entryOf(std::map<StrakeKey, Entry>& entries, StrakeKey strake, const char* failure);
  template <class Entry> static void init(std::map<StrakeKey, Entry>& entries, StrakeKey strake);

  std::map<StrakeKey, HGEntry> myHGLoads;
  std::map<StrakeKey, PressureEntry> myPressureLoads;
  SM_Tech_LoadResults_P mySpareP; // carried along, read by nothing
  std::map<StrakeKey, ThicknessEntry> myt_R_Net_yielding;
  double mySpare = 0.0; // carried along, read by nothing
  Slots<SM_Tech_LoadResults_HG> myHogging_pnt1;
  Slots<SM_Tech_LoadResults_HG> mySagging_pnt1;
  Slots<SM_Tech_LoadResults_HG> myHogging_pnt2;
  Slots<SM_Tech_LoadResults_HG> mySagging_pnt2;
  Slots<SM_Tech_LoadResults_HG> myHogging_midp;
  Slots<SM_Tech_LoadResults_HG> mySagging_midp;
  Slots<SM_Tech_LoadResults_BuckEpp> myBuckling;
  std::map<StrakeKey, double> myt_R_Net_min_map;
  std::map<StrakeKey, double> myt_R_Net_GRAB_map;
};
