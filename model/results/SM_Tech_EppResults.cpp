#include "SM_Tech_EppResults.h"

#include "ResultsShared.h"
#include "SM_GeomYZ.h"
#include "SM_Registry.h"
#include "TextException.h"

#include <algorithm>

SM_DEFINE_TECH_KIND(SM_Tech_EppResults, EppResults)

namespace {
template <class T> void fillDefault(std::vector<T>& slots)
{
  std::fill(slots.begin(), slots.end(), T());
}
} // namespace

void SM_Tech_EppResults::HGEntry::clear()
{
  A_Gross = SM_Tech_LoadResults_HG();
  A_Net = SM_Tech_LoadResults_HG();
  fillDefault(hogging);
  fillDefault(sagging);
}

void SM_Tech_EppResults::PressureEntry::clear()
{
  fillDefault(uniformC);
  fillDefault(intact);
  fillDefault(flooding);
  fillDefault(oneSideIntact);
  fillDefault(oneSideFlooding);
}

void SM_Tech_EppResults::ThicknessEntry::clear()
{
  fillDefault(intact);
  fillDefault(flooding);
  fillDefault(uniformC);
  governing = 0.0;
  pOneSideP = nullptr;
  lca = SM_Tech::lca_None;
  lco = SM_Tech::lco_None;
  pressureCond = SM_Tech::PressureCond_None;
}

SM_Tech_EppResults::SM_Tech_EppResults()
    : myHogging_pnt1(SM_Tech::nbSlots), mySagging_pnt1(SM_Tech::nbSlots), myHogging_pnt2(SM_Tech::nbSlots),
      mySagging_pnt2(SM_Tech::nbSlots), myHogging_midp(SM_Tech::nbSlots), mySagging_midp(SM_Tech::nbSlots), myBuckling(SM_Tech::nbSlots)
{
}

template <class Entry> Entry& SM_Tech_EppResults::entryOf(std::map<StrakeKey, Entry>& entries, StrakeKey strake, const char* failure)
{
  const auto found = entries.find(strake);
  if (found == entries.end())
    throw TextException(failure);
  return found->second;
}

template <class Entry> void SM_Tech_EppResults::init(std::map<StrakeKey, Entry>& entries, StrakeKey strake)
{
  const auto [entry, created] = entries.try_emplace(strake);
  if (!created)
    entry->second.clear();
}

void SM_Tech_EppResults::init_HGLoads_yielding(const SM_Tech_Strake* strake)
{
  init(myHGLoads, strake);
}
void SM_Tech_EppResults::init_PressureLoads_yielding(const SM_Tech_Strake* strake)
{
  init(myPressureLoads, strake);
}
void SM_Tech_EppResults::init_t_R_Net_yielding(const SM_Tech_Strake* strake)
{
  init(myt_R_Net_yielding, strake);
}
void SM_Tech_EppResults::init_t_R_Net_min(const SM_Tech_Strake* strake)
{
  myt_R_Net_min_map[strake] = 0.0;
}
void SM_Tech_EppResults::init_t_R_Net_GRAB(const SM_Tech_Strake* strake)
{
  myt_R_Net_GRAB_map[strake] = 0.0;
}

SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_A_Gross_yield(const SM_Tech_Strake* strake)
{
  return entryOf(myHGLoads, strake, "Cannot find strake in HGLoads_A_Gross_yield").A_Gross;
}

SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_A_Net_yield(const SM_Tech_Strake* strake)
{
  return entryOf(myHGLoads, strake, "Cannot find strake in HGLoads_A_Net_yield").A_Net;
}

double& SM_Tech_EppResults::t_R_Net_min(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_min_map, strake, "Cannot find strake in t_R_Net_min");
}

double& SM_Tech_EppResults::t_R_Net_GRAB(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_GRAB_map, strake, "Cannot find strake in t_R_Net_GRAB");
}

double& SM_Tech_EppResults::t_R_Net_yielding_map(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in t_R_Net_yielding_map").governing;
}

SM_Tech_OneSidePressures*& SM_Tech_EppResults::pOneSideP_Net_Local_yield_map(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in pOneSideP_Net_Local_yield_map").pOneSideP;
}

SM_Tech_EppResults::Lca& SM_Tech_EppResults::lca_Net_Local_yield_map(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in lca_Net_Local_yield_map").lca;
}

SM_Tech_EppResults::Lco& SM_Tech_EppResults::lco_Net_Local_yield_map(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in lco_Net_Local_yield_map").lco;
}

SM_Tech::pressureCond_e& SM_Tech_EppResults::PressureCond_Net_Local_yield_map(const SM_Tech_Strake* strake)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in PressureCond_Net_Local_yield_map").pressureCond;
}

SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Hogging_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myHGLoads, strake, "Cannot find strake in HGLoads_Hogging_yielding_vect").hogging[SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Sagging_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myHGLoads, strake, "Cannot find strake in HGLoads_Sagging_yielding_vect").sagging[SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_P& SM_Tech_EppResults::PressureLoadsIntact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myPressureLoads, strake, "Cannot find strake in PressureLoadsIntact_yielding_vect").intact[SM_Tech::slot(lca, lco)];
}

SM_Tech_LoadResults_P& SM_Tech_EppResults::PressureLoadsFlooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myPressureLoads, strake, "Cannot find strake in PressureLoadsFlooding_yielding_vect").flooding[SM_Tech::slot(lca, lco)];
}

// The failure text names this accessor without its yielding part.
SM_Tech_OneSidePressures& SM_Tech_EppResults::OneSidePressuresUniformC_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myPressureLoads, strake, "Cannot find strake in OneSidePressuresUniformC_vect").uniformC[SM_Tech::slot(lca, lco)];
}

SM_Tech_OneSidePressures& SM_Tech_EppResults::OneSidePressuresIntact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myPressureLoads, strake, "Cannot find strake in OneSidePressuresIntact_yielding_vect")
      .oneSideIntact[SM_Tech::slot(lca, lco)];
}

SM_Tech_OneSidePressures& SM_Tech_EppResults::OneSidePressuresFlooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myPressureLoads, strake, "Cannot find strake in OneSidePressuresFlooding_yielding_vect")
      .oneSideFlooding[SM_Tech::slot(lca, lco)];
}

double& SM_Tech_EppResults::t_R_Net_Intact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in t_R_Net_Intact_yielding_vect").intact[SM_Tech::slot(lca, lco)];
}

double& SM_Tech_EppResults::t_R_Net_Flooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in t_R_Net_Flooding_yielding_vect").flooding[SM_Tech::slot(lca, lco)];
}

double& SM_Tech_EppResults::t_R_Net_UniformC_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco)
{
  return entryOf(myt_R_Net_yielding, strake, "Cannot find strake in t_R_Net_UniformC_yielding_vect").uniformC[SM_Tech::slot(lca, lco)];
}

void SM_Tech_EppResults::Reset_PressureLoadsIntact_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsIntact_yielding_vect(strake, lca, lco), left, isStatic);
}

void SM_Tech_EppResults::Reset_PressureLoadsFlooding_yielding_vect(const SM_Tech_Strake* strake, Lca lca, Lco lco, bool left, bool isStatic)
{
  ResultsShared::resetSide(PressureLoadsFlooding_yielding_vect(strake, lca, lco), left, isStatic);
}

SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Hogging_buckling_pnt1_vect(Lca lca, Lco lco)
{
  return myHogging_pnt1[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Sagging_buckling_pnt1_vect(Lca lca, Lco lco)
{
  return mySagging_pnt1[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Hogging_buckling_pnt2_vect(Lca lca, Lco lco)
{
  return myHogging_pnt2[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Sagging_buckling_pnt2_vect(Lca lca, Lco lco)
{
  return mySagging_pnt2[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Hogging_buckling_midp_vect(Lca lca, Lco lco)
{
  return myHogging_midp[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_HG& SM_Tech_EppResults::HGLoads_Sagging_buckling_midp_vect(Lca lca, Lco lco)
{
  return mySagging_midp[SM_Tech::slot(lca, lco)];
}
SM_Tech_LoadResults_BuckEpp& SM_Tech_EppResults::EppBucklingResults(Lca lca, Lco lco)
{
  return myBuckling[SM_Tech::slot(lca, lco)];
}

double SM_Tech_EppResults::Kappa_x_min() const
{
  double smallest = SM_GeomYZ::Inf;
  for (const SM_Tech_LoadResults_BuckEpp& record : myBuckling) {
    if (record.mykappa_x < smallest)
      smallest = record.mykappa_x;
  }
  return smallest;
}
