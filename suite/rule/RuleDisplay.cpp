// The drawing's results filled from the engine's run record. This runs at
// every refresh of the program, so it walks the record once and reuses the
// storage of the lists it fills: a list is resized, never rebuilt, and
// every element it keeps is overwritten whole, so nothing of an earlier
// run survives in it.

#include "RuleDisplay.h"

#include "KespulState.h"
#include "ShearElements.h"

#include <algorithm>

namespace {

template <class T> std::size_t countOf(const std::vector<T>& list)
{
  return list.empty() ? 0 : list.size() - 1;
}

// The stored renewal ratios of a corroded run replace the requirements'
// ratios of the run record (the renewal step writes them there).
void fillStrake(const KespRule::StrakeResult& r, float thickness, bool corroded, StrakeResult& into)
{
  const std::size_t epps = countOf(r.Epps);
  into.Thickness = thickness;
  into.Count = static_cast<std::int16_t>(epps);
  into.CurItem = r.CurrentEpp;
  into.Items.resize(epps + 1);
  into.Items[0] = ResultItem{};
  for (std::size_t k = 1; k <= epps; ++k)
    into.Items[k] = ResultItem{r.Epps[k].Occdeb, r.Epps[k].Occfin, 0};
  into.Governing = static_cast<std::int16_t>(KespRule::GoverningOccurrence(r));
  into.Tc = r.CorrosionAddition;
  into.Required = {0.0f, r.MinimumNet, r.LoadNet, r.CompThickness, r.ShearThickness};
  StrakeRenewalValues& renewal = into.Renewal;
  renewal = StrakeRenewalValues{};
  renewal.R = {0.0f, r.RenewalMinimum, r.RenewalYielding, r.RenewalCompression, r.RenewalShear};
  renewal.Thickness = r.RenewalNet;
  renewal.Gross = r.RenewalGross;
  if (corroded) {
    renewal.Ratio = r.RequiredRatio;
    renewal.Ratios = {0.0f, r.MinimumRatio, r.LoadRatio, r.CompRatio, r.ShearRatio};
  }
}

// Hull girder criteria of a strake: 1 normal stress, 2 normal stress with
// torsion, 3 shear stress, 4 shear stress with torsion.
void fillStrakeRatios(const KespRule::StrakeResult& r, StrakeRatios& into)
{
  into.Sigma = r.HullGirderCriteria[1].Ratio;
  into.SigmaTorque = r.HullGirderCriteria[2].Ratio;
  into.Tau = r.HullGirderCriteria[3].Ratio;
  into.TauTorque = r.HullGirderCriteria[4].Ratio;
  into.ThicknessLoad = r.LoadRatio;
  into.ThicknessMini = r.MinimumRatio;
  into.BucklingNormal = r.CompRatio;
  into.BucklingShear = r.ShearRatio;
  into.GoverningCase = r.CompCase;
  const std::size_t epps = countOf(r.Epps);
  into.Panels.resize(epps + 1);
  into.Panels[0] = EppRatios{};
  for (std::size_t k = 1; k <= epps; ++k) {
    const KespRule::EppRecord& e = r.Epps[k];
    EppRatios& p = into.Panels[k];
    p.ThicknessLoad = e.LoadRatio;
    p.ThicknessMini = e.MinimumRatio;
    p.Buckling = {0.0f, e.CompRatio[1], e.CompRatio[2], e.CompRatio[3], e.CompRatio[4]};
    p.BucklingShear = e.ShearRatio;
  }
}

void fillStiffener(const KespRule::StiffResult& r, bool corroded, StiffenerResult& into)
{
  into.Kind = r.Kind;
  into.Element = r.Occur;
  // The value written beside a stiffener: its fatigue life in whole years
  // (the drawing caps it at 40).
  into.Value = r.FatigueLife;
  into.ActualModulus = r.Modulus;
  into.Tc = r.CM;
  into.RequiredModulus = r.RequiredModulus;
  into.Renewal = ModulusRenewal{r.RenewalModulus, 0.0f, corroded ? r.ModulusRatio : 0.0f};
  into.Web = r.WebRenewal;
  into.Flange = r.FlangeRenewal;
}

// Longitudinal hull girder criteria: 1 normal stress, 2 with torsion.
void fillStiffenerRatios(const KespRule::StiffResult& r, LongStiffRatios& into)
{
  into.Skip = r.Status == 1 ? 1 : 0;
  into.Sigma = r.HullGirderCriteria[1].Ratio;
  into.SigmaTorque = r.HullGirderCriteria[2].Ratio;
  into.NetModulus = r.ModulusRatio;
  into.NetShearArea = r.ShearAreaRatio;
  into.ThicknessMini = r.MinimumWebRatio;
  into.Fatigue = r.FatigueRatio;
  into.Ultimate = r.UltRatio;
  into.Buckling = {0.0f, r.BuckRatio[1], r.BuckRatio[2], r.BuckRatio[3], r.BuckRatio[4]};
  into.GoverningCase = r.BuckCase;
  into.Web = r.WebRenewal.Ratio;
  into.Flange = r.FlangeRenewal.Ratio;
}

void fillTransverse(const KespRule::TransResult& r, bool corroded, TransverseResult& into, TransStiffRatios& ratios)
{
  const std::size_t spans = std::min<std::size_t>(r.SpanCount > 0 ? static_cast<std::size_t>(r.SpanCount) : 0, countOf(r.Spans));
  into.Count = static_cast<std::int16_t>(spans);
  into.NSpans = static_cast<std::int16_t>(spans);
  into.Items.resize(spans + 1);
  into.Spans.resize(spans + 1);
  into.Items[0] = ResultItem{};
  into.Spans[0] = TransSpanResult{};
  into.Web = r.WebRenewal;
  into.Flange = r.FlangeRenewal;
  ratios.Skip = r.Skip;
  ratios.Spans.resize(spans + 1);
  ratios.Spans[0] = TransSpanRatios{};
  for (std::size_t k = 1; k <= spans; ++k) {
    const KespRule::TransSpanResult& s = r.Spans[k];
    into.Items[k] = ResultItem{s.StartOccurrence, s.EndOccurrence, 0};
    TransSpanResult& span = into.Spans[k];
    span.Tc = s.Corrosion;
    span.ActualModulus = {0.0f, s.NetModulusStart, s.NetModulusEnd, s.MaxModulus};
    span.GoverningPoint = s.ModulusPosition;
    span.RequiredModulus = s.RequiredModulus;
    span.Renewal = ModulusRenewal{s.RenewalModulus, s.RenewalGrossModulus, corroded ? s.ModulusRatio : 0.0f};
    ratios.Spans[k] = TransSpanRatios{s.ModulusRatio, s.ShearRatio, s.WebRatio};
  }
}

void fillPanel(const KespRule::RuleRunResults& run, const PanelRecord* panel, std::size_t p, bool corroded, RuleRunResults& drawing,
               PanelRatios& ratios)
{
  static const OccurrenceList noOccurrences;
  static const KespRule::PanelResultSet noResults;
  const OccurrenceList& occurrences = p < run.Occurrences.size() ? run.Occurrences[p] : noOccurrences;
  const KespRule::PanelResultSet& results = p < run.PanelResults.size() ? run.PanelResults[p] : noResults;

  PanelShear& shear = drawing.Shear[p];
  shear.CurElement = p < run.CurrentOccurrence.size() ? run.CurrentOccurrence[p] : 0;
  KespRule::ShearElementsOf(occurrences, shear.Elements);

  PanelResults& into = drawing.Panels[p];
  const std::size_t strakes = countOf(results.Strakes);
  into.Strakes.resize(strakes + 1);
  ratios.Strakes.resize(strakes + 1);
  into.Strakes[0] = StrakeResult{};
  ratios.Strakes[0] = StrakeRatios{};
  for (std::size_t s = 1; s <= strakes; ++s) {
    const float thickness = panel && s < panel->Strakes.size() ? panel->Strakes[s].Th : 0.0f;
    fillStrake(results.Strakes[s], thickness, corroded, into.Strakes[s]);
    fillStrakeRatios(results.Strakes[s], ratios.Strakes[s]);
  }

  const std::size_t stiffeners = countOf(results.Stiffeners);
  into.Stiffeners.resize(stiffeners + 1);
  ratios.Stiffeners.resize(stiffeners + 1);
  into.Stiffeners[0] = StiffenerResult{};
  ratios.Stiffeners[0] = LongStiffRatios{};
  for (std::size_t j = 1; j <= stiffeners; ++j) {
    fillStiffener(results.Stiffeners[j], corroded, into.Stiffeners[j]);
    fillStiffenerRatios(results.Stiffeners[j], ratios.Stiffeners[j]);
  }

  const std::size_t transverses = countOf(results.Transverses);
  into.Transverse.resize(transverses + 1);
  ratios.Transverse.resize(transverses + 1);
  into.Transverse[0] = TransverseResult{};
  ratios.Transverse[0] = TransStiffRatios{};
  for (std::size_t t = 1; t <= transverses; ++t)
    fillTransverse(results.Transverses[t], corroded, into.Transverse[t], ratios.Transverse[t]);
}

void fillHullGirder(const KespRule::GlobalResults& global, HullGirderResults& into)
{
  // The kernel's own record of the hull girder loads, as the run left it,
  // with the neutral axes of the gross section over it.
  into = global.Loads;
  const KespRule::HullGirderResults& gross = global.GrossProperties;
  into.Horizontal = NeutralAxisRecord{gross.Yg, gross.NeutralAxis, 0.0f};
  into.Inclined = NeutralAxisRecord{gross.Yg, gross.NeutralAxis, gross.PrincipalAngle};
  into.GrossNeutralAxisZ = gross.NeutralAxis;
}

} // namespace

void RuleDisplay::Fill(const KespRule::RuleRunResults& run, const SectionRecord& section, RuleRunResults& drawing, RatioResults& ratios)
{
  const KespRule::RunOptions& options = run.Options;
  const bool corroded = options.RunKind == 2 || options.RunKind == 3;

  // One list per panel of the run record or of the section, whichever has
  // more; element 0 stays empty.
  const std::size_t panels = std::max({run.Occurrences.size(), run.PanelResults.size(), section.Panels.size(), std::size_t{1}});
  drawing.Shear.resize(panels);
  drawing.Panels.resize(panels);
  ratios.Panels.resize(panels);
  drawing.Shear[0] = PanelShear{};
  drawing.Panels[0] = PanelResults{};
  ratios.Panels[0] = PanelRatios{};
  for (std::size_t p = 1; p < panels; ++p)
    fillPanel(run, p < section.Panels.size() ? &section.Panels[p] : nullptr, p, corroded, drawing, ratios.Panels[p]);

  fillHullGirder(run.Global, drawing.HullGirder);

  // The drawing's flags stand at the run dialog's positions; element 22 is
  // the kernel's switch for the section's own wave moments.
  drawing.RunFlags = {};
  for (int k = 0; k < static_cast<int>(drawing.RunFlags.size()); ++k)
    drawing.RunFlags[static_cast<std::size_t>(k)] = Kespul::runFlag(options, k) ? SuiteTrue : SuiteFalse;
  drawing.RunFlags[22] = options.UserWaveMoment ? SuiteTrue : SuiteFalse;
  drawing.LengthKind = options.PsfKind == 2 ? 2 : 1;
  drawing.RunKind = options.RunKind >= 1 ? options.RunKind : 1;
  drawing.Reference = 0;
  drawing.Accelerations = run.Global.Accelerations;
  drawing.Extents = run.Global.Extents;
  drawing.CentreLineDepth = run.CentreLineDepth;
  drawing.UltimateComputed = options.UltimateStrengthDone ? SuiteTrue : SuiteFalse;

  ratios.ShearInHullGirder = options.UseDesignShear;
  ratios.Torsion = options.UseDaririvResults;
}
