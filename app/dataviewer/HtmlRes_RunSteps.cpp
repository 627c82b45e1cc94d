/*
 * Turns the record of which rule steps ran into "not computed" marks on the pages. The marking
 * functions take the steps from current(), form one condition for a group of figures, and hand it
 * with the group's placeholders to markUnless, which alone writes marks. They have to run before
 * the page's real values are set, since a value set later then finds its placeholder gone.
 * Buckling and fatigue need two things: the step ran, and the member has no cause of its own
 * against the check. No state is kept between calls except two constant name lists.
 */
#include "HtmlRes_RunSteps.h"

#include "HtmlMan_Composer.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_MemberChecks.h"
#include "SM_Tech_Strake.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace HtmlRes_RunSteps {

// A const pointer at namespace scope would normally be local to this file. The extern declarations
// in the included header give these external linkage, so the header has to stay included above
// them.
const char* const smy_restsOnHullGirderStress = "rests on hull-girder stress (hull-girder loads not computed)";
const char* const smy_withoutPlatingYielding = "local yielding of the plating not computed";
const char* const smy_withoutMinimumThickness = "minimum and grab thicknesses not computed";
// This and the fatigue text end in a colon and a space because localChecksNote appends the
// member's cause directly after them.
const char* const smy_bucklingNotComputed = "Buckling not computed: ";
const char* const smy_fatigueNotComputed = "Fatigue not computed: ";
const char* const smy_localChecksNote =
    "Local checks computed without hull-girder stress: the hull-girder loads were not computed in this run. What rests on the "
    "hull-girder stress reads \"not computed\": the hull-girder stresses, the plating thickness and the longitudinals' modulus of "
    "the members in hull-girder bending, and buckling.";

// Only the first section of the set is consulted. With no section, a null first entry or no
// results, a default-constructed record is answered. The record is returned by value, so a caller
// that asks about several steps keeps one copy instead of looking it up each time.
SM_Tech_RunSteps current()
{
  const auto& sections = SM::SectionSet();
  if (sections.empty() || *sections.begin() == nullptr)
    return {};
  const SM_Tech_SectionResults* results = (*sections.begin())->findResults();
  return results != nullptr ? results->myRunSteps : SM_Tech_RunSteps();
}

bool computed(Step step)
{
  return current().computed(step);
}

// The answer tells the caller whether the step ran, not whether anything was replaced: it is false
// even when the page held none of the placeholders.
bool markUnless(HtmlMan_Composer& composer, bool isComputed, const std::vector<const char*>& placeholders)
{
  if (isComputed)
    return true;
  // Sorted in a copy, as the caller's list is const. The order matters for a cell such as
  // "my_rounded_t_R_Net_min (myt_R_Net_min)": were the short "myt_R_Net_min" marked first, the
  // long text would no longer be found and the cell would not become a single mark.
  std::vector<const char*> longestFirst(placeholders);
  std::stable_sort(longestFirst.begin(), longestFirst.end(),
                   [](const char* a, const char* b) { return std::strlen(a) > std::strlen(b); });
  for (const char* placeholder : longestFirst)
    composer.setNotComputed(placeholder);
  // A cell that names several figures ("FL-H, H1 and Sea", a load case and
  // its deflection) none of which was computed reads one mark.
  const QString mark = HtmlMan_Composer::smy_notComputedMark;
  // One pass may not be enough. For three marks joined by ", ", replacing the first pair leaves
  // two marks still joined by ", ", which the next pass reduces to one. The loop ends after a pass
  // that finds no pair; each join removes a mark and a separator, so the page cannot keep feeding
  // it. The search covers the whole page, so marks from earlier calls are joined too.
  for (bool joinedAny = true; joinedAny;) {
    joinedAny = false;
    for (const char* separator : {", ", " and ", ";", " - "}) {
      const QString joined = mark + separator + mark;
      if (composer.page().contains(joined)) {
        composer.setValue(joined.toStdString().c_str(), mark);
        joinedAny = true;
      }
    }
  }
  return false;
}

// The two parts are kept apart so that a page can still show the one that ran. With the minimum
// computed and the local yielding not, minimum is true, localYielding false and thickness false.
// The strake's bend efficiency is passed because it decides whether its local yielding depends on
// the hull-girder stress.
PlatingRequirements platingRequirements(const SM_Tech_Strake& strake)
{
  const SM_Tech_RunSteps steps = current();
  PlatingRequirements r;
  r.minimum = steps.computed(SM_Tech_RunSteps::MinThickness);
  r.localYielding = steps.localYieldingComputed(SM_Tech_RunSteps::LocalYieldingPlating, strake.myBendEfficiency);
  // The plate's requirement is the largest of the minimum, grab and local
  // yielding thicknesses: without one of them it is not the requirement.
  r.thickness = r.minimum && r.localYielding;
  return r;
}

// Works through the groups from hull-girder yielding to buckling. The stress of the local yielding
// check is listed twice, under two conditions; if the first already marked it, the second finds
// nothing left to replace.
void markPlatingNotComputed(HtmlMan_Composer& composer, const SM_Tech_Strake& strake, const SM_Tech_Epp* epp)
{
  const SM_Tech_RunSteps steps = current();
  const PlatingRequirements required = platingRequirements(strake);
  using S = SM_Tech_RunSteps;
  markUnless(composer, steps.computed(S::YieldCheckNet), {"mysigma_A_Net_HG_yield", "mysigma_R_Net_HG_yield"});
  markUnless(composer, steps.computed(S::ShearCheckNet), {"mytau_A_Net_HG_yield", "mytau_R_Net_HG_yield"});
  // A rules cell that shows the rounded and the unrounded requirement
  // becomes one mark.
  markUnless(composer, required.minimum,
             {"my_rounded_t_R_Net_min (myt_R_Net_min)", "my_rounded_t_R_Net_min", "myt_R_Net_min", "mypEpp_t_R_Net_min",
              "my_rounded_t_R_Net_GRAB (myt_R_Net_GRAB)", "my_rounded_t_R_Net_GRAB", "myt_R_Net_GRAB", "myt_A_Net_GRAB",
              "mypEpp_t_R_Net_GRAB"});
  // The governing case and its pressures are those of the largest
  // requirement: with the requirement, they rest on what it rests on.
  markUnless(composer, required.localYielding,
             {"my_rounded_t_R_Net_local_yielding (myt_R_Net_local_yielding)", "my_rounded_t_R_Net_local_yielding",
              "myt_R_Net_local_yielding", "mypEpp_Net_local_yielding", "mySource_Net_local_yielding", "myPs_Net_local_yielding",
              "myPw_Net_local_yielding", "myLco_Net_local_yielding", "myLca_Net_local_yielding", "mySigma_Net_local_yielding"});
  // The gross requirement needs both parts, so it is marked as soon as either the minimum or the
  // local yielding is absent.
  markUnless(composer, required.thickness, {"myt_R_Gross"});
  // The hull-girder stress the local yielding was computed with: none
  // without the loads.
  markUnless(composer, steps.localChecksIncludeHullGirderStress(), {"mySigma_Net_local_yielding"});
  std::vector<const char*> buckling = {"myRatio_Net_Sigma_Comb_buckling", "myRatio_Net_Tau_Comb_buckling", "myRatio_Net_Comb_Sigma_buckling",
                                       "myRatio_Net_Comb_Tau_buckling"};
  // Builds 3 modes times 8 patterns, 24 names, once for the life of the program; "Sigma" in the
  // first pattern gives "myRatio_Net_Sigma_buckling". The patterns mix "buckling" and "Buckling",
  // and that spelling must match the placeholders in the pages.
  static const std::vector<std::string> modeNames = [] {
    std::vector<std::string> names;
    for (const char* mode : {"Sigma", "Tau", "Comb"})
      for (const char* pattern : {"myRatio_Net_%1_buckling", "myNet_%1_A_buckling", "myNet_%1_R_buckling", "myComb_Net_%1_Buckling",
                                  "myLca_Net_%1_buckling", "myLco_Net_%1_buckling", "myDeflCond_Net_%1_Buckling", "myEpp_Net_%1_buckling"})
        names.push_back(QString(pattern).arg(mode).toStdString());
    return names;
  }();
  // Iterates by reference on purpose: the pointers stored in the list must point into the static
  // strings. A copy made by the loop would be destroyed at the end of each turn and leave them
  // dangling.
  for (const std::string& name : modeNames)
    buckling.push_back(name.c_str());
  for (const char* name : {"myKappa_X_Net_Sigma_buckling", "myKappa_Tau_Net_Tau_buckling", "myKappa_Tau_Net_Sigma_buckling", "my_e1", "my_e3"})
    buckling.push_back(name);
  // On a plate panel's page the panel's own cause counts, otherwise the strake's. An empty text
  // means that nothing prevented the check, so the figures stay unless the buckling step itself
  // did not run.
  const std::string memberCause = epp != nullptr ? SM_Tech_MemberChecks::bucklingCause(*epp) : SM_Tech_MemberChecks::bucklingCause(strake);
  markUnless(composer, steps.bucklingComputed() && memberCause.empty(), buckling);
}

// One function serves both stiffener kinds, with localYielding telling them apart. The defaults in
// the header, efficiency 0 and empty causes, leave buckling and fatigue to depend on the run's
// steps alone.
void markStiffenerNotComputed(HtmlMan_Composer& composer, Step localYielding, std::uint32_t bendEfficiency, const std::string& bucklingCause,
                              const std::string& fatigueCause)
{
  const SM_Tech_RunSteps steps = current();
  using S = SM_Tech_RunSteps;
  markUnless(composer, steps.computed(S::YieldCheckNet), {"mysigma_A_Net_HG_yield", "mysigma_R_Net_HG_yield"});
  // The minimum thickness has a step of its own for transverse stiffeners. Any other value of
  // localYielding, not just the longitudinal one, falls to MinThickness.
  const Step minimum = localYielding == S::LocalYieldingTransverse ? S::MinThicknessTransverse : S::MinThickness;
  markUnless(composer, steps.computed(minimum),
             {"my_rounded_t_web_R_Net_min (myt_web_R_Net_min)", "my_rounded_t_web_R_Net_min", "myt_web_R_Net_min"});
  // The modulus, its governing case and that case's pressures rest on what
  // the modulus rests on; the shear area on the pressures alone.
  markUnless(composer, steps.localYieldingComputed(localYielding, bendEfficiency),
             {"my_w_R_Net_Local", "mySigma_w_Net_local_yielding", "myPs_w_Net_local_yielding", "myPw_w_Net_local_yielding",
              "mySource_w_Net_local_yielding", "myLco_w_Net_local_yielding", "myLca_w_Net_local_yielding",
              "myFormalPs_w_Net_local_yielding", "myFormalPw_w_Net_local_yielding"});
  markUnless(composer, steps.computed(localYielding),
             {"my_Ash_R_Net_Local", "myPs_Ash_Net_local_yielding", "myPw_Ash_Net_local_yielding", "mySource_Ash_Net_local_yielding",
              "myLco_Ash_Net_local_yielding", "myLca_Ash_Net_local_yielding", "myFormalPs_Ash_Net_local_yielding",
              "myFormalPw_Ash_Net_local_yielding"});
  // This figure is in the modulus group as well. Here it is marked also where the modulus counts
  // as computed but the local checks ran without hull-girder stress.
  markUnless(composer, steps.localChecksIncludeHullGirderStress(), {"mySigma_w_Net_local_yielding"});
  markUnless(composer, steps.bucklingComputed() && bucklingCause.empty(),
             {"myB_Plate_Net_Local_buck", "myRatio_Net_Bend_buckling", "my_Net_Bend_Sigma_a_A_buckling", "my_Net_Bend_Sigma_b_A_buckling", "my_Net_Bend_Sigma_R_buckling",
              "myLco_Net_Bend_buckling", "myLca_Net_Bend_buckling", "myDeflCond_Net_Bend_Buckling", "myPs_Net_Bend_buckling",
              "myPw_Net_Bend_buckling", "myTau_A_Net_Bend_buckling", "mySigma_A_Net_Bend_buckling", "myPsi_A_Net_Bend_buckling",
              "myRatio_Net_Tors_buckling", "my_Net_Tors_Sigma_A_buckling", "my_Net_Tors_Sigma_R_buckling", "myLco_Net_Tors_buckling",
              "myLca_Net_Tors_buckling", "myDeflCond_Net_Tors_Buckling", "myKappa_T_Net_Tors_buckling"});
  // The stress concentration factors are listed under two prefixes, "myFat_" and "myFatigue_". The
  // function serves several pages, and a name that a page does not hold has no effect.
  markUnless(composer, steps.computed(S::Fatigue) && fatigueCause.empty(),
             {"myFatigueDamage", "myFatigueLife", "myFat_K_gh", "myFat_K_gl", "myFat_K_S", "myFat_K_f", "myFatigue_K_gh", "myFatigue_K_gl",
              "myFatigue_K_S", "myFatigue_K_f"});
}

// Uses the same conditions as markStiffenerNotComputed, gathered into flags for a table row. The
// hull-girder stress needs both its local step and loads that were included; the shear area looks
// at the step alone, so it can be true while the requirement is false.
LoadRowSteps loadRowSteps(Step localYielding, std::uint32_t bendEfficiency, const std::string& bucklingCause,
                          const std::string& fatigueCause)
{
  const SM_Tech_RunSteps steps = current();
  using S = SM_Tech_RunSteps;
  LoadRowSteps row;
  row.hullGirderStress = steps.computed(S::SigmaLocal) && steps.localChecksIncludeHullGirderStress();
  row.pressures = steps.computed(S::Pressures);
  row.requirement = steps.localYieldingComputed(localYielding, bendEfficiency);
  row.shearArea = steps.computed(localYielding);
  row.buckling = steps.bucklingComputed() && bucklingCause.empty();
  row.fatigue = steps.computed(S::Fatigue) && fatigueCause.empty();
  return row;
}

// The composer holds one table row, not a whole page, so this has to be called for each row before
// that row's values are filled in.
void markLoadRowNotComputed(HtmlMan_Composer& row, Step localYielding, std::uint32_t bendEfficiency, const std::string& bucklingCause,
                            const std::string& fatigueCause)
{
  const LoadRowSteps steps = loadRowSteps(localYielding, bendEfficiency, bucklingCause, fatigueCause);
  markUnless(row, steps.hullGirderStress, {"HgHogYield_mysigma_x", "HgSagYield_mysigma_x"});
  // The pressures from either side, with their loaded lengths, and those of
  // the fatigue checks, which the pressure step computes too.
  std::vector<const char*> pressures = {"PsIntactYield", "PsFloodingYield", "PwIntactYield", "PwFloodingYield", "PsUclYield",
                                        "PwUclYield",    "L1sUclYield",     "L1wUclYield"};
  // Gives 20 names: for each of two sides, 4 kinds times 2 conditions plus 2 fatigue pressures.
  // Examples are "L_PsIntactYield" and "R_PwIntactFat". The strings are static, so the pointers
  // taken from them below stay valid.
  static const std::vector<std::string> sideNames = [] {
    std::vector<std::string> names;
    for (const char* side : {"L_", "R_"}) {
      for (const char* kind : {"Ps", "Pw", "L1s", "L1w"})
        for (const char* condition : {"IntactYield", "FloodingYield"})
          names.push_back(std::string(side) + kind + condition);
      for (const char* kind : {"Ps", "Pw"})
        names.push_back(std::string(side) + kind + "IntactFat");
    }
    return names;
  }();
  for (const std::string& name : sideNames)
    pressures.push_back(name.c_str());
  // Both lists go into a single call because markUnless orders by length only within a call.
  // "PsIntactYield" is the tail of "L_PsIntactYield"; marked first, it would leave a stray "L_" in
  // the cell.
  markUnless(row, steps.pressures, pressures);
  markUnless(row, steps.requirement, {"WIntactYield", "WFloodingYield", "WUclYield"});
  markUnless(row, steps.shearArea, {"AShIntactYield", "AShFloodingYield", "AShUclYield"});
  // "Buck_myPs" begins "Buck_myPsi", so these two must stay in the same call as well: the longer
  // is marked first and no loose "i" remains.
  markUnless(row, steps.buckling,
             {"Buck_myDeflCond", "Buck_myRatioBend", "Buck_mySigma_a", "Buck_mySigma_b", "Buck_myTau", "Buck_myPs", "Buck_myPw",
              "Buck_myRatioTors", "Buck_mySigma_x", "Buck_myKappa_T", "Buck_mySigma_X", "Buck_myPsi"});
  markUnless(row, steps.fatigue,
             {"Fat_mySigma_GS", "Fat_mySigma_GW", "Fat_myDelta_Sigma_W", "Fat_mySigma_mean", "Fat_my_f_mean_j", "Fat_my_D_j"});
}

// Answers up to three paragraphs in a fixed order: the general note, then the buckling cause, then
// the fatigue cause. A cause appears only if its step ran; when the step was not part of the run,
// the member's cause would not explain the mark. Causes are escaped because they are plain text
// placed in HTML.
QString localChecksNote(const std::string& bucklingCause, const std::string& fatigueCause)
{
  const SM_Tech_RunSteps steps = current();
  QString note;
  // Without this test, a run that made no local yielding or buckling check would carry a note
  // about results it does not have.
  const bool localRan = steps.anyLocalYielding() || steps.computed(SM_Tech_RunSteps::Buckling);
  if (localRan && !steps.localChecksIncludeHullGirderStress())
    note = QString("<P><FONT COLOR=\"#c00000\"><I>") + smy_localChecksNote + "</I></FONT></P>\n";
  // The member's own cause, where the run made the buckling check but could
  // not make it for this member.
  if (steps.bucklingComputed() && !bucklingCause.empty())
    note += QString("<P><FONT COLOR=\"#c00000\"><I>") + smy_bucklingNotComputed +
            QString::fromStdString(bucklingCause).toHtmlEscaped() + ".</I></FONT></P>\n";
  if (steps.computed(SM_Tech_RunSteps::Fatigue) && !fatigueCause.empty())
    note += QString("<P><FONT COLOR=\"#c00000\"><I>") + smy_fatigueNotComputed + QString::fromStdString(fatigueCause).toHtmlEscaped() +
            ".</I></FONT></P>\n";
  return note;
}

} // namespace HtmlRes_RunSteps
