#include "CManagerGeneral.h"

#include "CFatLocalCriteria.h"
#include "CGeoSection.h"
#include "CHulGirdLocalCriteria.h"
#include "CIniEPP.h"
#include "CIniKespResult.h"
#include "CIniTrans.h"
#include "CLocalCritTrans.h"
#include "CLocalCriteria.h"
#include "CManagerGlo.h"
#include "CPressure.h"
#include "CRenewal.h"
#include "CResult.h"
#include "CRuleKernel.h"
#include "CShear.h"
#include "CStrengthOnHull.h"
#include "FIBulbData.h"
#include "FIke2.h"
#include "MHyperShared.h"
#include "Mkespul.h"
#include "NetScantlings.h"
#include "Occur.h"
#include "Outils.h"
#include "TextException.h"

#include <algorithm>
#include <string>

namespace KespRule {
namespace {

// A calculation that finds the section or the ship data unusable (a
// material the basic ship data does not have, ...) ends with its message in
// the list; the run goes on with the next, and the markers of what did not
// finish stay unset.
template <class Calculation> bool guarded(Calculation calculation)
{
  try {
    calculation();
    return true;
  }
  catch (const TextException& fault) {
    MHyperShared::AddMessageLine(fault.what());
    return false;
  }
}

// Fresh results for a run: only the options the run dialog chose are kept,
// so that nothing of an earlier run can pass as this run's.
void startFresh(KespulGlobales& g)
{
  RunOptions options = g.Run.Options;
  options.GrossGeometryDone = options.NetGeometryDone = false;
  options.NetShearDone = options.GrossShearDone = false;
  options.HullGirderDone = options.UltimateStrengthDone = false;
  options.EppDone = options.TransverseInitDone = options.ResultRecordsDone = false;
  g.Run = RuleRunResults{};
  g.Run.Options = options;
  g.Run.Files.Folder = g.TempFolder;
  g.UltResult = Ergon2000::TY_UltResult{};
}

// The torsion results of the chosen model at the section, when asked for.
void torsionBlock(KespulGlobales& g)
{
  RuleRunResults& run = g.Run;
  if (!run.Options.UseDaririvResults)
    return;
  if (!FIke2::LoadTorResults(g.DatabasePath, run.Options.DaririvModel, run.Daririv))
    Outils::MsgWarning("Failed to load Daririv Results at id " + std::to_string(run.Options.DaririvModel));
  Mkespul::SetDaririvResultsAt(run.Daririv, run.Global, g.Section.Main.SectX);
}

void motionsBlock(KespulGlobales& g)
{
  GlobalResults& global = g.Run.Global;
  MHyperShared::SetStatusText("CIniBreadthW");
  CRuleKernel::CopyBreadths(g.Bsd, g.Section, global.Motions);
  MHyperShared::SetStatusText("CShipMotion");
  CRuleKernel::ComputeShipMotions(g.Bsd, global.Motions, global.RulePar);
  CRuleKernel::ComputeRelativeMotion(g.Section.Main.SectX, g.Bsd, global.Motions, g.Section.Main.SdX[1]);
  MHyperShared::SetStatusText("Compartment acceleration");
  CRuleKernel::ComputeCompartmentAccelerations(g.Bsd, g.Section.NComp, g.Section.Compartments, global.Motions, global.Accelerations);
  CPressure::CompartmentHighestPoints(g.Bsd, g.Section, global.Motions, global.Accelerations);
  CRuleKernel::ComputeCompartmentExtents(g.Section, global.Extents);
  CRuleKernel::ComputeUpperSlopeHeights(g.Section, global.Extents);
  g.Run.CentreLineDepth = static_cast<float>(CRuleKernel::DepthOnCentreLine(g.Section));
}

void geometricProperties(KespulGlobales& g, bool net, const BulbTable& bulbs)
{
  RuleRunResults& run = g.Run;
  GlobalResults& global = run.Global;
  bool& done = net ? run.Options.NetGeometryDone : run.Options.GrossGeometryDone;
  CGeoSection::ComputeGeometricProperties(net, g.Bsd, g.Section, bulbs, run.Occurrences, NetThicknessesOf(run.Net),
                                          global.GrossProperties, net ? global.NetProperties : global.GrossProperties, done);
}

void netGeometricProperties(KespulGlobales& g, const BulbTable& bulbs)
{
  geometricProperties(g, true, bulbs);
  CManagerGlo::ModulusRatios(g.Run.Global, CManagerGlo::ModulusGroup(g.Run.Global.GrossProperties));
}

void loadSafetyFactors(KespulGlobales& g)
{
  CRuleKernel::LoadPartialSafetyFactors(g.Run.Options.PsfKind, g.Run.Global.Psf);
}

// The hull girder loads at the section: the kernel's record is given the
// run's rule parameters and safety factors, and the user's wave moments
// when the run dialog chose them.
void hullGirderLoads(KespulGlobales& g)
{
  GlobalResults& global = g.Run.Global;
  global.Loads.Rule = global.RulePar;
  global.Loads.Safety = global.Psf;
  global.Loads.Motions = global.Motions;
  OneBased<std::int16_t, 40> flags{};
  flags[22] = g.Run.Options.UserWaveMoment ? SuiteTrue : SuiteFalse;
  CStrengthOnHull::ComputeHullGirderStrength(g.Bsd, g.Section, global.Loads, flags);
}

void shear(KespulGlobales& g, bool net, const BulbTable& bulbs)
{
  RunOptions& options = g.Run.Options;
  CShear::RunShear(net, g.Section, g.Bsd, g.Run, bulbs, net ? options.NetShearDone : options.GrossShearDone);
}

} // namespace

ResultMenuStates CManagerGeneral::ResultMenus(const RunOptions& o)
{
  const auto& flags = o.RunFlags;
  const bool geometry = o.GrossGeometryDone || o.NetGeometryDone;
  const bool local = flags[3] || flags[5];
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
  m.Printing = std::any_of(flags.begin() + 1, flags.end(), [](bool f) { return f; });
  m.GeometryPressed = geometry;
  return m;
}

void CManagerGeneral::EnableResultMenus(const KespulGlobales& g)
{
  if (g.Host.enableResultMenus)
    g.Host.enableResultMenus(ResultMenus(g.Run.Options));
}

void CManagerGeneral::Run(KespulGlobales& g)
{
  const auto& chosen = g.Run.Options.RunFlags;
  if (std::none_of(chosen.begin() + 1, chosen.end(), [](bool f) { return f; }))
    return;
  if (g.Host.focusMainWindow)
    g.Host.focusMainWindow();
  Outils::MouseWait();

  startFresh(g);
  RuleRunResults& run = g.Run;
  RunOptions& options = run.Options;
  const auto& flags = options.RunFlags;
  GlobalResults& global = run.Global;
  options.RunKind = 1;
  options.PsfKind = Outils::IsLongShip(g.Bsd.Sd[1]) ? 1 : 2;

  BulbTable bulbs;
  // Every calculation walks the occurrences and fills the result records:
  // without them the run has nothing to compute.
  const bool prepared = guarded([&] {
    MHyperShared::SetStatusText("Compute all panel occurences");
    run.Occurrences = Occur::ComputeAllOccurrences(g.Section);
    run.CurrentOccurrence.assign(run.Occurrences.size(), 0);
    CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
    CIniKespResult::IniKespResult(g.Bsd, g.Section, run);
    if (g.DataFolder.empty())
      FIBulbData::LoadBulbData(bulbs, g.Bsd);
    else
      FIBulbData::LoadBulbData(bulbs, g.Bsd, g.DataFolder);
  });

  if (prepared && flags[1])
    guarded([&] {
      MHyperShared::SetStatusText("Gross Geometric Properties");
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      geometricProperties(g, false, bulbs);
    });
  if (prepared && flags[2])
    guarded([&] {
      MHyperShared::SetStatusText("Strengths on Hull and Rule Modulus");
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      loadSafetyFactors(g);
      hullGirderLoads(g);
      CManagerGlo::HullGirderCheck(g.Bsd, g.Section, global, options);
    });
  if (prepared && flags[3])
    guarded([&] {
      MHyperShared::SetStatusText("Hull Girder Local Criteria");
      torsionBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      if (options.UseDesignShear)
        shear(g, false, bulbs);
      CHulGirdLocalCriteria::Run(g.Bsd, g.Section, run);
    });
  if (prepared && flags[4])
    guarded([&] {
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      MHyperShared::SetStatusText("Geometric properties");
      netGeometricProperties(g, bulbs);
      loadSafetyFactors(g);
      MHyperShared::SetStatusText("Ultimate strength check");
      CResult::ComputeUltimateStrength(g.Section, g.Bsd, run, bulbs, g.UltResult, g.UltOptions);
      CManagerGlo::UltimateStrengthCheck(g.UltResult, global, g.Section, g.UltOptions);
    });
  // Without the fatigue step the stiffeners' fatigue values stay as the
  // fresh records hold them: 0.
  if (prepared && flags[7])
    guarded([&] {
      torsionBlock(g);
      motionsBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      MHyperShared::SetStatusText("Net Geometric properties");
      netGeometricProperties(g, bulbs);
      MHyperShared::SetStatusText("Pressures");
      CPressure::StiffenerPressureLists(g.Bsd, g.Section, run);
      MHyperShared::SetStatusText("Fatigue Criteria");
      CFatLocalCriteria::Run(g.Bsd, g.Section, run, bulbs);
    });
  if (prepared && flags[5])
    guarded([&] {
      torsionBlock(g);
      motionsBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      MHyperShared::SetStatusText("Net Geometric properties");
      netGeometricProperties(g, bulbs);
      if (options.UseDesignShear)
        shear(g, true, bulbs);
      MHyperShared::SetStatusText("Local Criteria");
      CLocalCriteria::Run(g.Bsd, g.Section, run, bulbs);
    });
  if (prepared && flags[6])
    guarded([&] {
      MHyperShared::SetStatusText("CRulParameter");
      CRuleKernel::ComputeRuleParameters(g.Bsd, global.RulePar);
      motionsBlock(g);
      CIniEPP::IniEpp(g.Bsd, g.Section, run, false);
      CIniTrans::InitialiseTransverses(g.Bsd, g.Section, run);
      MHyperShared::SetStatusText("Local Criteria");
      CLocalCritTrans::CheckAllPanels(g.Bsd, g.Section, run, bulbs);
    });
  if (prepared && flags[8])
    guarded([&] {
      MHyperShared::SetStatusText("Renewal");
      CIniTrans::InitialiseTransverses(g.Bsd, g.Section, run);
      // The section as built is its own reference.
      CRuleShared::ComputeRenewalLongitudinals(g.Section, g.Section, g.Bsd, run);
      CRuleShared::ComputeRenewalTransverses(g.Section, g.Section, g.Bsd, run);
    });
  if (prepared && flags[9])
    guarded([&] { shear(g, false, bulbs); });

  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
  EnableResultMenus(g);
  if (g.Section.NPanels >= 1) {
    g.Section.CurPanel = 1;
    PanelRecord& first = g.Section.Panels[1];
    if (first.NStrake >= 1)
      first.CurStrake = 1;
  }
}

} // namespace KespRule
