/*
 * Supplies the steps a hull section calculation is put together from, all working on one shared
 * KespulGlobales record. A run passes Begin, then StartFresh and Prepare, then the blocks its
 * calculations need, and ends with Finish. The blocks hand data on through g.Run.Global: rule
 * parameters and motions feed the hull girder loads, and the geometric properties feed the moduli
 * ratios and the choice of section for the shear flow. The Done markers in g.Run.Options record
 * which results exist. No exception is caught here, so a step that throws leaves the marker it
 * would have set afterwards unset.
 */
#include "CManagerSteps.h"

#include "CGeoSection.h"
#include "CIniKespResult.h"
#include "CManagerGlo.h"
#include "CPressure.h"
#include "CRuleKernel.h"
#include "CShear.h"
#include "CStresses.h"
#include "CStrengthOnHull.h"
#include "DLL_GrKesp.h"
#include "FIResult.h"
#include "FiBSD2000.h"
#include "FIke2.h"
#include "Mkespul.h"
#include "NetScantlings.h"
#include "Occur.h"
#include "Outils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace KespRule {

bool CManagerSteps::Begin(KespulGlobales& g)
{
  // Element 0 is left out of the test: a run with only that element set counts as nothing chosen.
  const auto& chosen = g.Run.Options.RunFlags;
  if (std::none_of(chosen.begin() + 1, chosen.end(), [](bool f) { return f; }))
    return false;
  // Every step reads the ship's main dimensions and materials: without them
  // (ship data refused at the start, or never typed) a run would only fill
  // the result windows with what it could not compute.
  if (!FiBSD2000::IsBsdComplete(g.Bsd)) {
    DLL_GrKesp::ShowErrorRes(std::string("The basic ship data are incomplete: the rule length, the breadth, the depth and "
                                         "the block coefficient must all be greater than 0. Nothing was computed."));
    return false;
  }
  if (g.Host.focusMainWindow)
    g.Host.focusMainWindow();
  // The hourglass stays until Finish restores the pointer, so a caller that got true must reach
  // Finish even when a calculation fails.
  Outils::MouseWait();
  return true;
}

void CManagerSteps::StartFresh(KespulGlobales& g)
{
  // The options live inside g.Run, so they are copied out before the record is replaced. The copy
  // carries over whatever is not cleared below: a new Done marker must be added to this list, or
  // an earlier run's value would survive.
  RunOptions options = g.Run.Options;
  options.GrossGeometryDone = options.NetGeometryDone = false;
  options.NetShearDone = options.GrossShearDone = false;
  options.HullGirderLoadsDone = options.HullGirderDone = options.UltimateStrengthDone = false;
  options.MotionsDone = options.FatigueDone = false;
  options.AdmissibleShearDone = false;
  options.EppDone = options.TransverseInitDone = options.ResultRecordsDone = false;
  g.Run = RuleRunResults{};
  g.Run.Options = options;
  // The folder is set before the trace files are cleared, since the fresh record has lost it and
  // ClearTraceFiles gets its place from Files.
  g.Run.Files.Folder = g.TempFolder;
  FIResult::ClearTraceFiles(g.Run.Files);
  // This result is kept outside g.Run, so replacing the run record does not reset it.
  g.UltResult = Ergon2000::TY_UltResult{};
}

void CManagerSteps::Prepare(KespulGlobales& g, BulbTable& bulbs)
{
  RuleRunResults& run = g.Run;
  MHyperShared::SetStatusText("Compute all panel occurences");
  run.Occurrences = Occur::ComputeAllOccurrences(g.Section);
  // One entry per occurrence record, each starting at 0; the size comes from the line above, so
  // the two must stay in this order.
  run.CurrentOccurrence.assign(run.Occurrences.size(), 0);
  CRuleKernel::ComputeRuleParameters(g.Bsd, run.Global.RulePar);
  CIniKespResult::IniKespResult(g.Bsd, g.Section, run);
  if (g.DataFolder.empty())
    FIBulbData::LoadBulbData(bulbs, g.Bsd);
  else
    FIBulbData::LoadBulbData(bulbs, g.Bsd, g.DataFolder);
}

void CManagerSteps::TorsionBlock(KespulGlobales& g)
{
  RuleRunResults& run = g.Run;
  if (!run.Options.UseDaririvResults)
    return;
  if (!FIke2::LoadTorResults(g.DatabasePath, run.Options.DaririvModel, run.Daririv))
    Outils::MsgWarning("Failed to load Daririv Results at id " + std::to_string(run.Options.DaririvModel));
  Mkespul::SetDaririvResultsAt(run.Daririv, run.Global, g.Section.Main.SectX);
}

// The order carries the data: the breadths go into Motions before the ship motions are computed
// there, the accelerations are computed from Motions, and the highest points need those
// accelerations. CRuleKernel takes RulePar as Prepare filled it.
void CManagerSteps::MotionsBlock(KespulGlobales& g)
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
  // The bulk cargo's level is measured from this depth: with 2 m here and 300 m² of cargo section
  // over a breadth of 30 m, BulkLevel gives 2 + 300 / 30 = 12 m.
  g.Run.CentreLineDepth = static_cast<float>(CRuleKernel::DepthOnCentreLine(g.Section));
  g.Run.Options.MotionsDone = true;
}

void CManagerSteps::GeometricProperties(KespulGlobales& g, bool net, const BulbTable& bulbs)
{
  RuleRunResults& run = g.Run;
  GlobalResults& global = run.Global;
  // A reference, not a copy: the computation sets the marker of the chosen section itself. In a
  // gross run the two property arguments below are the same record.
  bool& done = net ? run.Options.NetGeometryDone : run.Options.GrossGeometryDone;
  CGeoSection::ComputeGeometricProperties(net, g.Bsd, g.Section, bulbs, run.Occurrences, NetThicknessesOf(run.Net),
                                          global.GrossProperties, net ? global.NetProperties : global.GrossProperties, done);
}

void CManagerSteps::NetGeometricProperties(KespulGlobales& g, const BulbTable& bulbs)
{
  GeometricProperties(g, true, bulbs);
  // A reassessment shows its moduli against the as-built section's ("Ratio
  // Corroded/As Built") once that section was computed: comparing with the
  // surveyed section's own gross moduli would then read 100 % and take a
  // section worn below 90 % as kept.
  const GlobalResults& global = g.Run.Global;
  // The reference must be computed before this step: the as-built moduli by the loads step, or
  // else the gross properties. A corroded modulus of 8.8 against 10 as built gives 88 %, below the
  // 90 % limit.
  CManagerGlo::ModulusRatios(g.Run.Global, CManagerGlo::ComparedWithAsBuilt(g.Run) ? global.Check.AsBuiltModuli
                                                                                   : CManagerGlo::ModulusGroup(global.GrossProperties));
}

void CManagerSteps::LoadSafetyFactors(KespulGlobales& g)
{
  CRuleKernel::LoadPartialSafetyFactors(g.Run.Options.PsfKind, g.Run.Global.Psf);
}

void CManagerSteps::SafetyFactorsLoaded(KespulGlobales& g)
{
  // Factors equal to a default record count as not loaded, so those a loads step has already read
  // are kept.
  if (g.Run.Global.Psf == PartialSafetyFactors{})
    LoadSafetyFactors(g);
}

void CManagerSteps::HullGirderLoads(KespulGlobales& g)
{
  GlobalResults& global = g.Run.Global;
  // Loads gets copies, so the rule parameters, safety factors and motions must be final by now; a
  // later change to them does not reach the loads.
  global.Loads.Rule = global.RulePar;
  global.Loads.Safety = global.Psf;
  global.Loads.Motions = global.Motions;
  OneBased<std::int16_t, 40> flags{};
  flags[22] = g.Run.Options.UserWaveMoment ? SuiteTrue : SuiteFalse;
  CStrengthOnHull::ComputeHullGirderStrength(g.Bsd, g.Section, global.Loads, flags);
  g.Run.Options.HullGirderLoadsDone = true;
}

void CManagerSteps::Shear(KespulGlobales& g, bool net, const BulbTable& bulbs)
{
  RunOptions& options = g.Run.Options;
  CShear::RunShear(net, g.Section, g.Bsd, g.Run, bulbs, net ? options.NetShearDone : options.GrossShearDone);
}

void CManagerSteps::PlatingShear(KespulGlobales& g, const BulbTable& bulbs)
{
  Shear(g, true, bulbs);
  // The hull girder shear stress of the plating is read from the unit
  // results of the section the stresses are taken on: the gross one when
  // the net moduli fall below 90 % of the gross. Without its shear flow
  // every shear stress would read 0, and the plating's thickness would
  // differ with whether the yielding check ran before.
  if (g.Run.Options.NetShearDone && !g.Run.Options.GrossShearDone && !CStresses::ChooseSection(g.Run.Global).Net)
    Shear(g, false, bulbs);
}

void CManagerSteps::TellStressNotComputed(const KespulGlobales& g)
{
  const RunOptions& options = g.Run.Options;
  if (!options.RunFlags[3] && !options.RunFlags[5] && !options.RunFlags[7])
    return;
  const std::string cause = CManagerGlo::HullGirderStressNotComputed(g.Run);
  if (cause.empty())
    return;
  std::vector<std::string> parts;
  if (options.RunFlags[3])
    parts.emplace_back("the hull girder criteria of strakes and longitudinals");
  if (options.RunFlags[5]) {
    parts.emplace_back("the plating's thickness for the loads, the stiffeners' required modulus, the buckling of plating and stiffeners "
                       "and the stiffeners' ultimate strength");
    // Nested on purpose of the wording: the renewal results are named only along with the local
    // checks of flag 5, and flag 8 alone gives no message.
    if (options.RunFlags[8])
      parts.emplace_back("the renewal thicknesses of plating and the stiffeners' renewal modulus");
  }
  // The fatigue's stress ranges are hull girder stresses too.
  if (options.RunFlags[7])
    parts.emplace_back("the fatigue of longitudinals");
  std::string text = "Not computed: ";
  // A comma goes before each part but the first, so flags 3 and 7 give "Not computed: the hull
  // girder criteria of strakes and longitudinals, the fatigue of longitudinals (cause)".
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i > 0 ? ", " : "") + parts[i];
  text += " (";
  text += cause;
  text += ")";
  MHyperShared::AddMessageLine(text);
}

void CManagerSteps::Finish(KespulGlobales& g)
{
  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
  // Panels and strakes count from 1. A section without panels, or a first panel without strakes,
  // keeps its current index, so no missing element is made current.
  if (g.Section.NPanels >= 1) {
    g.Section.CurPanel = 1;
    PanelRecord& first = g.Section.Panels[1];
    if (first.NStrake >= 1)
      first.CurStrake = 1;
  }
}

} // namespace KespRule
