#include "CManagerCorroded.h"

#include "CHulGirdLocalCriteria.h"
#include "CIniEPP.h"
#include "CIniTrans.h"
#include "CLocalCritTrans.h"
#include "CLocalCriteria.h"
#include "CManagerGeneral.h"
#include "CManagerGlo.h"
#include "CManagerSteps.h"
#include "GatheredRefusals.h"
#include "CRenewal.h"
#include "CResult.h"
#include "CRuleKernel.h"
#include "CGeoSection.h"
#include "NetScantlings.h"
#include "Occur.h"
#include "Outils.h"

#include <algorithm>

namespace KespRule {
namespace {

using CManagerSteps::Guarded;

// The as-built section's gross moduli, computed on a run record of its own
// that lives for this comparison only.
bool asBuiltModuli(const KespulGlobales& g, const BulbTable& bulbs, std::array<float, 9>& moduli)
{
  RuleRunResults asBuilt;
  MHyperShared::SetStatusText("Compute all panel occurences");
  asBuilt.Occurrences = Occur::ComputeAllOccurrences(g.Reference);
  MHyperShared::SetStatusText("As Built Geometric Properties");
  CGeoSection::ComputeGeometricProperties(false, g.Bsd, g.Reference, bulbs, asBuilt.Occurrences, NetThicknessesOf(asBuilt.Net),
                                          asBuilt.Global.GrossProperties, asBuilt.Global.GrossProperties,
                                          asBuilt.Options.GrossGeometryDone);
  if (!asBuilt.Options.GrossGeometryDone)
    return false;
  moduli = CManagerGlo::ModulusGroup(asBuilt.Global.GrossProperties);
  return true;
}

} // namespace

ResultMenuStates CManagerCorroded::ResultMenus(const RunOptions& options)
{
  ResultMenuStates m = CManagerGeneral::ResultMenus(options);
  m.ME_CreateFileIACSMenu = m.ME_CreateFileIACS_Plating = m.ME_CreateFileIACS_Stiff = false;
  m.Buttons[5] = false;
  return m;
}

void CManagerCorroded::EnableResultMenus(const KespulGlobales& g)
{
  if (g.Host.enableResultMenus)
    g.Host.enableResultMenus(ResultMenus(g.Run.Options));
}

void CManagerCorroded::Run(KespulGlobales& g)
{
  if (!CManagerSteps::Begin(g))
    return;
  // What the steps cannot compute is told once, when the run ends.
  GatheredRefusals refusals(g.Section.Main.Name);
  // The fresh record holds no as-built moduli: a run without the
  // comparison keeps them 0.
  CManagerSteps::StartFresh(g);

  RuleRunResults& run = g.Run;
  RunOptions& options = run.Options;
  const auto& flags = options.RunFlags;
  GlobalResults& global = run.Global;
  // A survey section's run is corroded: kind 3 with "Vodu class", else 2.
  if (options.RunKind != 3)
    options.RunKind = 2;
  options.PsfKind = Outils::IsLongShip(g.Bsd.Sd[1]) ? 1 : 2;

  BulbTable bulbs;
  // The measured plating less its corrosion additions: what the renewal of
  // the plating and longitudinals works with, and what the transverse
  // stiffeners stand on after it. Each of the two steps takes it, so that
  // the transverse stiffeners' figures do not depend on whether the plating
  // ran before.
  const auto netOfCorrosion = [&] {
    if (g.Section.NComp >= 1)
      CIniEPP::ComputeNetScantlings(true, g.Bsd, g.Section, run.Occurrences, run.PanelResults, run.Net);
  };
  const bool prepared = Guarded([&] {
    CManagerSteps::Prepare(g, bulbs);
    CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
  });

  if (prepared && flags[1])
    Guarded([&] {
      MHyperShared::SetStatusText("Actual Geometric Properties");
      CManagerSteps::GeometricProperties(g, false, bulbs);
      CManagerSteps::GeometricProperties(g, true, bulbs);
    });
  if (prepared && flags[2]) {
    Guarded([&] {
      MHyperShared::SetStatusText("Strengths on Hull and Rule Modulus");
      CManagerSteps::LoadSafetyFactors(g);
      CManagerSteps::HullGirderLoads(g);
      CManagerGlo::HullGirderCheck(g.Bsd, g.Section, global, options);
    });
    // The moduli kept flag is the comparison's own result, not a default.
    if (options.FullReassessment)
      Guarded([&] {
        std::array<float, 9> moduli{};
        if (!asBuiltModuli(g, bulbs, moduli))
          return;
        global.Check.AsBuiltModuli = moduli;
        CManagerGlo::ModulusRatios(global, moduli);
      });
  }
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
      // The ultimate strength works on the measured scantlings as they are.
      g.UltOptions.NetScantling = SuiteFalse;
      CManagerSteps::NetGeometricProperties(g, bulbs);
      CManagerSteps::LoadSafetyFactors(g);
      MHyperShared::SetStatusText("Ultimate strength check");
      CResult::ComputeUltimateStrength(g.Section, g.Bsd, run, bulbs, g.UltResult, g.UltOptions);
      CManagerGlo::UltimateStrengthCheck(g.UltResult, global, g.Section, g.UltOptions);
    });
  if (prepared && flags[5])
    Guarded([&] {
      CManagerSteps::TorsionBlock(g);
      CManagerSteps::MotionsBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      MHyperShared::SetStatusText("Net Geometric properties");
      // The stresses of the plating are taken on the section the reduction
      // of the moduli against the section's own gross ones decides, as after
      // the ultimate strength: taken here too, they do not depend on whether
      // that step ran before.
      CManagerSteps::NetGeometricProperties(g, bulbs);
      if (options.UseDesignShear)
        CManagerSteps::PlatingShear(g, bulbs);
      CManagerSteps::SafetyFactorsLoaded(g);
      MHyperShared::SetStatusText("Local Criteria");
      CLocalCriteria::Run(g.Bsd, g.Section, run, bulbs);
      MHyperShared::SetStatusText("Renewal");
      MHyperShared::SetStatusText("Net Scantling");
      netOfCorrosion();
      CRuleShared::ComputeRenewalLongitudinals(g.Section, g.Reference, g.Bsd, run);
    });
  if (prepared && flags[6])
    Guarded([&] {
      MHyperShared::SetStatusText("CRulParameter");
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      CManagerSteps::MotionsBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      netOfCorrosion();
      CManagerSteps::SafetyFactorsLoaded(g);
      CIniTrans::InitialiseTransverses(g.Bsd, g.Section, run);
      MHyperShared::SetStatusText("Local Criteria");
      CLocalCritTrans::CheckAllPanels(g.Bsd, g.Section, run, bulbs);
      CRuleShared::ComputeRenewalTransverses(g.Section, g.Reference, g.Bsd, run);
    });
  // Fatigue (7) and the separate renewal step (8) are not offered for a
  // survey section.
  if (prepared && flags[9])
    Guarded([&] {
      CManagerSteps::Shear(g, false, bulbs);
      // The shear flow chosen without the yielding check (or after a
      // yielding check that had none) still gives the section's admissible
      // shear forces, when the hull girder stress to weigh it with exists.
      if (!options.AdmissibleShearDone && CManagerGlo::HullGirderStressNotComputed(run).empty()) {
        CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
        CHulGirdLocalCriteria::AdmissibleShearForces(g.Bsd, g.Section, run);
      }
    });

  CManagerSteps::Finish(g);
  if (prepared)
    CManagerSteps::TellStressNotComputed(g);
  refusals.tell();
  EnableResultMenus(g);
}

} // namespace KespRule
