// Governing local-yielding requirements: per element the largest value over
// every load case, loading condition and pressure condition, with the case
// that gives it. A candidate replaces the stored value only when strictly
// greater, so the first of equal values stays; candidates come load case by
// load case, loading condition within it, then Intact, Flooding, UniformC.

#include "KVB_LocalYieldingChecksManager.h"

#include "KVB_LocalYieldingRecords.h"
#include "KVB_ManagerHelpers.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"

#include <array>
#include <vector>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using Cond = SM_Tech::pressureCond_e;
namespace Records = KVB_LocalYieldingRecords;
// The order decides ties. The values also serve as indices into arrays of three in
// governingStrakes, so they must stay 0, 1 and 2 in this order.
constexpr Cond conditions[] = {SM_Tech::Intact, SM_Tech::Flooding, SM_Tech::UniformC};

using KVB_ManagerHelpers::forEachLoadCaseAndCond;

// The stored governing value of an element and the case that gives it.
struct Governing
{
  // The members are references into the result record, so offer writes straight to it, and the
  // object must not outlive the record.
  double& value;
  // Points at the pressures inside the per-case records; they are not copied, so the pointer is
  // good only as long as those records stay in place.
  SM_Tech_OneSidePressures*& pressure;
  Lca& lca;
  Lco& lco;
  Cond& cond;

  void offer(double candidate, SM_Tech_OneSidePressures* p, Lca a, Lco o, Cond c) const
  {
    // The comparison starts from whatever the record already holds; nothing is reset here. From 0,
    // the candidates 8.2, 8.2 and 8.5 store the first and the third. A slot marked NotComputed
    // never replaces a value of 0 or more.
    if (candidate > value) {
      value = candidate;
      pressure = p;
      lca = a;
      lco = o;
      cond = c;
    }
  }
};

// The governing modulus and shear area of a longitudinal or a span, which
// name them alike, over its per-case records.
template <class Results> void governStiffener(Results* r)
{
  // The initialisers follow the order of the fields in Governing: value, pressure, load case,
  // loading condition, pressure condition. The load case of the modulus and that of the shear area
  // are separate fields, as different cases may govern them.
  const Governing w_R{r->myw_R_Net_Local_yield, r->mypOneSideP_w_Net_Local_yield, r->mylca_w_Net_Local_yield, r->mylco_w_Net_Local_yield,
                      r->myPressureCond_w_Net_Local_yield};
  const Governing A_R{r->myA_Sh_R_Net_Local_yield, r->mypOneSideP_A_Sh_Net_Local_yield, r->mylca_A_Sh_Net_Local_yield,
                      r->mylco_A_Sh_Net_Local_yield, r->myPressureCond_A_Sh_Net_Local_yield};
  // No selection is passed, so slots of cases that were not selected are compared as well and
  // count with the value they hold.
  forEachLoadCaseAndCond([&](Lca a, Lco o) {
    for (Cond c : conditions)
      w_R.offer(Records::w(r, a, o, c), &Records::pressure(r, a, o, c), a, o, c);
    for (Cond c : conditions)
      A_R.offer(Records::A_Sh(r, a, o, c), &Records::pressure(r, a, o, c), a, o, c);
  });
}
} // namespace

void KVB_LocalYieldingChecksManager::governingEpps() const
{
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Epp* epp : panel->getEppList())
      for (SM_Tech_Strake* strake : epp->strakeList()) {
        SM_Tech_EppResults* r = epp->results();
        // The governing record belongs to the pair of plate panel and strake: a panel crossing two
        // strakes keeps two results, since material and pressure point may differ.
        const Governing g{r->t_R_Net_yielding_map(strake), r->pOneSideP_Net_Local_yield_map(strake), r->lca_Net_Local_yield_map(strake),
                          r->lco_Net_Local_yield_map(strake), r->PressureCond_Net_Local_yield_map(strake)};
        forEachLoadCaseAndCond([&](Lca a, Lco o) {
          for (Cond c : conditions)
            g.offer(Records::t(r, strake, a, o, c), &Records::pressure(r, strake, a, o, c), a, o, c);
        });
      }
}

void KVB_LocalYieldingChecksManager::governingStrakes() const
{
  // Works from the per-case slots of the plate panels, not from the governing values of
  // governingEpps, because the strake also keeps its own result for each case.
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      SM_Tech_StrakeResults* r = strake->results();
      // The plate panels on the strake: a neighbouring one that only ends at
      // a weld joint was checked at a point off the strake.
      std::vector<SM_Tech_Epp*> onStrake;
      for (SM_Tech_Epp* candidate : strake->eppList())
        if (sharesPlating(candidate, strake))
          onStrake.push_back(candidate);
      forEachLoadCaseAndCond([&](Lca a, Lco o) {
        // The plate panel of the strake with the largest thickness of each
        // condition in this case.
        std::array<double, 3> t{0.0, 0.0, 0.0};
        // A null entry means that no plate panel gave a thickness above 0 for that condition, be
        // it 0 or marked NotComputed.
        std::array<SM_Tech_Epp*, 3> epp{nullptr, nullptr, nullptr};
        // Each condition finds its own plate panel. With 9.5 and 11.0 for Intact the second panel
        // is kept with 11.0; with equal values the first one stays.
        for (SM_Tech_Epp* candidate : onStrake)
          for (Cond c : conditions)
            if (Records::t(candidate->results(), strake, a, o, c) > t[c]) {
              t[c] = Records::t(candidate->results(), strake, a, o, c);
              epp[c] = candidate;
            }
        // Written even when nothing was found, as null and 0, so that no result of an earlier run
        // remains in the slot.
        r->pEpp_t_R_Net_Intact_yielding_vect(a, o) = epp[SM_Tech::Intact];
        r->pEpp_t_R_Net_Flooding_yielding_vect(a, o) = epp[SM_Tech::Flooding];
        r->pEpp_t_R_Net_UniformC_yielding_vect(a, o) = epp[SM_Tech::UniformC];
        r->t_R_Net_Intact_yielding_vect(a, o) = t[SM_Tech::Intact];
        r->t_R_Net_Flooding_yielding_vect(a, o) = t[SM_Tech::Flooding];
        r->t_R_Net_UniformC_yielding_vect(a, o) = t[SM_Tech::UniformC];

        const auto results = [&](Cond c) { return epp[c] ? epp[c]->results() : nullptr; };
        SM_Tech_EppResults* intact = results(SM_Tech::Intact);
        SM_Tech_EppResults* flooding = results(SM_Tech::Flooding);
        SM_Tech_EppResults* uniformC = results(SM_Tech::UniformC);
        // The strake takes copies of the loads of the panel that won the condition, so the intact
        // and flooding loads may come from different panels. Without a winner a default record
        // replaces the old one.
        r->PressureLoadsIntact_yielding_vect(a, o) = intact ? intact->PressureLoadsIntact_yielding_vect(strake, a, o) : SM_Tech_LoadResults_P();
        r->OneSidePressuresIntact_yielding_vect(a, o) =
            intact ? intact->OneSidePressuresIntact_yielding_vect(strake, a, o) : SM_Tech_OneSidePressures();
        r->PressureLoadsFlooding_yielding_vect(a, o) =
            flooding ? flooding->PressureLoadsFlooding_yielding_vect(strake, a, o) : SM_Tech_LoadResults_P();
        r->OneSidePressuresFlooding_yielding_vect(a, o) =
            flooding ? flooding->OneSidePressuresFlooding_yielding_vect(strake, a, o) : SM_Tech_OneSidePressures();
        r->OneSidePressuresUniformC_yielding_vect(a, o) =
            uniformC ? uniformC->OneSidePressuresUniformC_yielding_vect(strake, a, o) : SM_Tech_OneSidePressures();
        // The hull-girder stresses have one slot per case, not one per condition, so one panel
        // must supply them: the intact winner first, then the flooding one, then the uniform-cargo
        // one.
        SM_Tech_EppResults* hg = intact ? intact : flooding ? flooding : uniformC;
        r->HGLoads_Hogging_yielding_vect(a, o) = hg ? hg->HGLoads_Hogging_yielding_vect(strake, a, o) : SM_Tech_LoadResults_HG();
        r->HGLoads_Sagging_yielding_vect(a, o) = hg ? hg->HGLoads_Sagging_yielding_vect(strake, a, o) : SM_Tech_LoadResults_HG();

        // Indexed by condition, so the order must match the enumeration. These are the strake's
        // own copies, filled just above, so the governing pointer does not refer into a plate
        // panel's record.
        SM_Tech_OneSidePressures* pressures[] = {&r->OneSidePressuresIntact_yielding_vect(a, o), &r->OneSidePressuresFlooding_yielding_vect(a, o),
                                                 &r->OneSidePressuresUniformC_yielding_vect(a, o)};
        // With a stored value of 0 or more, a thickness that wins here is above 0, so its plate
        // panel is set too.
        for (Cond c : conditions)
          if (t[c] > r->myt_R_Net_local_yielding) {
            r->myt_R_Net_local_yielding = t[c];
            r->mypEpp_Net_local_yielding = epp[c];
            r->mypOneSideP_Net_local_yielding = pressures[c];
            r->myLca_Net_local_yielding = a;
            r->myLco_Net_local_yielding = o;
            r->myPressureCond_Net_local_yielding = c;
          }
      });
    }
}

void KVB_LocalYieldingChecksManager::governingLongitudinals() const
{
  // Longitudinals are visited through their groups, as in CalcYieldingChecks, so both passes reach
  // the same stiffeners.
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        governStiffener(stiffener->results());
}

void KVB_LocalYieldingChecksManager::governingSpans() const
{
  // Spans of frames with one span and with several are treated alike here, since both routes write
  // the same span slots.
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      if (isChecked(stiffener))
        for (SM_Tech_TransvSpan* span : stiffener->spanList())
          governStiffener(span->results());
}

void KVB_LocalYieldingChecksManager::worstSpans(const std::set<const SM_Tech_TransvStiffener*>& unsolved) const
{
  for (SM_Tech_Panel* panel : section->getPanelList())
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      if (!isChecked(stiffener))
        continue;
      if (unsolved.count(stiffener) != 0) {
        // Cleared rather than skipped, so that a span named by an earlier run does not stay as the
        // worst one.
        stiffener->results()->mypSpan_w_A_Net_Local = nullptr;
        stiffener->results()->mypSpan_Ash_A_Net_Local = nullptr;
        continue;
      }
      // Modulus and shear area are ranked apart, so the two pointers may name different spans of
      // one frame.
      SM_Tech_TransvSpan* worstW = nullptr;
      SM_Tech_TransvSpan* worstA = nullptr;
      double ratioW = 0.0, ratioA = 0.0;
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        const double w = span->results()->ratio_w_Net_Local_yield(span->modulusYield(false));
        // The null test takes the first span whatever its ratio, so a frame with spans gets a
        // worst span even when all ratios are 0. With ratios 0.7, 0.9 and 0.9 the second span is
        // kept.
        if (worstW == nullptr || w > ratioW) {
          worstW = span;
          ratioW = w;
        }
        const double A = span->results()->ratio_A_Sh_Net_Local_yield(span->shearAreaYield(false));
        if (worstA == nullptr || A > ratioA) {
          worstA = span;
          ratioA = A;
        }
      }
      // Both stay null for a frame without spans.
      stiffener->results()->mypSpan_w_A_Net_Local = worstW;
      stiffener->results()->mypSpan_Ash_A_Net_Local = worstA;
    }
}
