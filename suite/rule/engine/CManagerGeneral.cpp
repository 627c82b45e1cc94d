/*
 * Carries out the chosen checks on a section in one pass and then tells the host which result
 * commands to offer. After a common preparation, each step runs if its entry in RunFlags is set,
 * in the order 1, 2, 3, 4, 7, 5, 6, 8, 9. The steps hand results on through g.Run, while its
 * Options hold both the choices and the markers of what was computed. A step depends on the
 * preparation having succeeded, not on the outcome of the step before it, so several steps repeat
 * the initialisation they need.
 */
#include "CManagerGeneral.h"

#include "CFatLocalCriteria.h"
#include "CHulGirdLocalCriteria.h"
#include "CIniEPP.h"
#include "CIniTrans.h"
#include "CLocalCritTrans.h"
#include "CLocalCriteria.h"
#include "CManagerGlo.h"
#include "CManagerSteps.h"
#include "GatheredRefusals.h"
#include "CPressure.h"
#include "CRenewal.h"
#include "CResult.h"
#include "CRuleKernel.h"
#include "MHyperShared.h"
#include "Outils.h"

#include <algorithm>

namespace KespRule {
using CManagerSteps::Guarded;

// Geometry, hull girder, shear and ultimate strength follow the markers of finished work; the
// other commands follow the chosen flags. CManagerCorroded starts from this result and switches
// some commands off, so a change here reaches corroded runs too.
ResultMenuStates CManagerGeneral::ResultMenus(const RunOptions& o)
{
  const auto& flags = o.RunFlags;
  const bool geometry = o.GrossGeometryDone || o.NetGeometryDone;
  const bool local = flags[3] || flags[5];
  // With only flag 7 set, local is false and fatigue true: the stiffener and ratio commands come
  // on, while ME_StrStd and Buttons[2] stay off.
  const bool fatigue = local || flags[7];
  ResultMenuStates m;
  m.Buttons[0] = m.ME_Geo = geometry;
  m.Buttons[1] = m.ME_Glo = o.HullGirderDone;
  m.Buttons[2] = local;
  m.Buttons[3] = fatigue;
  m.ME_StrStd = local;
  m.ME_StiStd = fatigue;
  m.ME_CreateFileIACSMenu = m.ME_CreateFileIACS_Plating = m.ME_CreateFileIACS_Stiff = flags[5];
  m.Buttons[4] = m.ME_Tscant = flags[6];
  m.Buttons[7] = m.ME_Shear = o.NetShearDone || o.GrossShearDone;
  m.Buttons[6] = m.ME_Ratio = fatigue;
  m.Buttons[5] = flags[8];
  m.ME_TraceHGUS = o.UltimateStrengthDone;
  // Steps are numbered from 1, so entry 0 is left out of the test.
  m.Printing = std::any_of(flags.begin() + 1, flags.end(), [](bool f) { return f; });
  return m;
}

void CManagerGeneral::EnableResultMenus(const KespulGlobales& g)
{
  if (g.Host.enableResultMenus)
    g.Host.enableResultMenus(ResultMenus(g.Run.Options));
}

void CManagerGeneral::Run(KespulGlobales& g)
{
  // A refused start leaves before the run record is renewed, and the result commands are not
  // updated.
  if (!CManagerSteps::Begin(g))
    return;
  // What the steps cannot compute is told once, when the run ends.
  GatheredRefusals refusals(g.Section.Main.Name);
  CManagerSteps::StartFresh(g);
  RuleRunResults& run = g.Run;
  RunOptions& options = run.Options;
  const auto& flags = options.RunFlags;
  GlobalResults& global = run.Global;
  // Kind 1 keeps the required moduli whole: HullGirderCheck multiplies them by 0.9 for kinds 2 and
  // 3, so a required 10 would become 9.
  options.RunKind = 1;
  options.PsfKind = Outils::IsLongShip(g.Bsd.Sd[1]) ? 1 : 2;

  BulbTable bulbs;
  // Every calculation walks the occurrences and fills the result records:
  // without them the run has nothing to compute.
  const bool prepared = Guarded([&] { CManagerSteps::Prepare(g, bulbs); });
  const auto safetyFactorsLoaded = [&] { CManagerSteps::SafetyFactorsLoaded(g); };
  // What the fatigue and the local criteria both start from.
  const auto netSection = [&] {
    CManagerSteps::TorsionBlock(g);
    CManagerSteps::MotionsBlock(g);
    CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
    MHyperShared::SetStatusText("Net Geometric properties");
    CManagerSteps::NetGeometricProperties(g, bulbs);
  };

  if (prepared && flags[1])
    Guarded([&] {
      MHyperShared::SetStatusText("Gross Geometric Properties");
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      CManagerSteps::GeometricProperties(g, false, bulbs);
    });
  if (prepared && flags[2])
    Guarded([&] {
      MHyperShared::SetStatusText("Strengths on Hull and Rule Modulus");
      // The minimum modulus term is worked out from RulePar, so it is computed here as well: step
      // 2 can be chosen without step 1.
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      CManagerSteps::LoadSafetyFactors(g);
      CManagerSteps::HullGirderLoads(g);
      // Throws when GrossGeometryDone is not set, so the gross properties must exist before this
      // call.
      CManagerGlo::HullGirderCheck(g.Bsd, g.Section, global, options);
    });
  if (prepared && flags[3])
    Guarded([&] {
      MHyperShared::SetStatusText("Hull Girder Local Criteria");
      CManagerSteps::TorsionBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      if (options.UseDesignShear)
        CManagerSteps::Shear(g, false, bulbs);
      CHulGirdLocalCriteria::Run(g.Bsd, g.Section, run);
    });
  if (prepared && flags[4])
    Guarded([&] {
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      MHyperShared::SetStatusText("Geometric properties");
      CManagerSteps::NetGeometricProperties(g, bulbs);
      CManagerSteps::LoadSafetyFactors(g);
      MHyperShared::SetStatusText("Ultimate strength check");
      CResult::ComputeUltimateStrength(g.Section, g.Bsd, run, bulbs, g.UltResult, g.UltOptions);
      // Reads the curve results in UltResult, so it must follow the computation. If the loaded
      // factors stand at 1.0 and 1.1, a moment of 1100 gives a design moment of 1000, and a
      // factored load of -800 gives the ratio 0.8.
      CManagerGlo::UltimateStrengthCheck(g.UltResult, global, g.Section, g.UltOptions);
    });
  // Without the fatigue step the stiffeners' fatigue values stay as the
  // fresh records hold them: none.
  if (prepared && flags[7])
    Guarded([&] {
      netSection();
      safetyFactorsLoaded();
      MHyperShared::SetStatusText("Pressures");
      CPressure::StiffenerPressureLists(g.Bsd, g.Section, run);
      MHyperShared::SetStatusText("Fatigue Criteria");
      CFatLocalCriteria::Run(g.Bsd, g.Section, run, bulbs);
    });
  if (prepared && flags[5])
    Guarded([&] {
      // Built again even after the fatigue step, so this step does not rely on flag 7.
      netSection();
      if (options.UseDesignShear)
        CManagerSteps::PlatingShear(g, bulbs);
      safetyFactorsLoaded();
      MHyperShared::SetStatusText("Local Criteria");
      CLocalCriteria::Run(g.Bsd, g.Section, run, bulbs);
    });
  if (prepared && flags[6])
    Guarded([&] {
      MHyperShared::SetStatusText("CRulParameter");
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      CManagerSteps::MotionsBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      safetyFactorsLoaded();
      CIniTrans::InitialiseTransverses(g.Bsd, g.Section, run);
      MHyperShared::SetStatusText("Local Criteria");
      CLocalCritTrans::CheckAllPanels(g.Bsd, g.Section, run, bulbs);
    });
  if (prepared && flags[8])
    Guarded([&] {
      MHyperShared::SetStatusText("Renewal");
      // Step 8 can be chosen without step 6, so the transverses are initialised here too.
      CIniTrans::InitialiseTransverses(g.Bsd, g.Section, run);
      // The section as built is its own reference.
      CRuleShared::ComputeRenewalLongitudinals(g.Section, g.Section, g.Bsd, run);
      CRuleShared::ComputeRenewalTransverses(g.Section, g.Section, g.Bsd, run);
    });
  if (prepared && flags[9])
    Guarded([&] {
      CManagerSteps::Shear(g, false, bulbs);
      // The shear flow chosen without the yielding check (or after a
      // yielding check that had none) still gives the section's admissible
      // shear forces, when the hull girder stress to weigh it with exists.
      if (!options.AdmissibleShearDone && CManagerGlo::HullGirderStressNotComputed(run).empty()) {
        // Reached only with both GrossGeometryDone and HullGirderLoadsDone set; otherwise
        // HullGirderStressNotComputed returns a reason.
        CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
        CHulGirdLocalCriteria::AdmissibleShearForces(g.Bsd, g.Section, run);
      }
    });

  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
  if (prepared)
    CManagerSteps::TellStressNotComputed(g);
  refusals.tell();
  // Has to come after the last step, because ResultMenus reads the markers the steps leave in
  // Options.
  EnableResultMenus(g);
  CManagerSteps::Finish(g);
}

} // namespace KespRule
