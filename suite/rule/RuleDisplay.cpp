// The drawing's results filled from the engine's run record. This runs at
// every refresh of the program, so it walks the record once and reuses the
// storage of the lists it fills: a list is resized, never rebuilt, and
// every element it keeps is overwritten whole, so nothing of an earlier
// run survives in it.

#include "RuleDisplay.h"

#include "KespulState.h"
#include "LocalResultCause.h"
#include "ShearElements.h"

#include <algorithm>
#include <string>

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

// What the run was asked to check, and what the hull girder criteria lack
// when it could not compute them. A ratio of a check the run was not asked
// for is no part of it; one of a check that ran is computed or carries the
// cause it was not.
struct RunChecks
{
  bool yielding = false, designShear = false, torsion = false, plating = false, fatigue = false, transverse = false;
  bool corroded = false;
  std::string stress;      // the hull girder criteria's cause
  std::string shearStress; // the shear criteria's cause

  RunChecks(const KespRule::RuleRunResults& run, bool corrodedRun)
    : yielding(run.Options.RunFlags[3]), designShear(run.Options.UseDesignShear), torsion(run.Options.UseDaririvResults),
      plating(run.Options.RunFlags[5]), fatigue(run.Options.RunFlags[7]), transverse(run.Options.RunFlags[6]), corroded(corrodedRun),
      stress(KespRule::LocalResultCause::HullGirderCriterion(run, false)),
      shearStress(KespRule::LocalResultCause::HullGirderCriterion(run, true))
  {
  }
};

void setFigure(RatioFigure& into, bool partOfRun, float value, const std::string& cause)
{
  if (partOfRun)
    into.set(value, cause);
  else
    into.setNotPartOfRun();
}

// Hull girder criteria of a strake: 1 normal stress, 2 normal stress with
// torsion, 3 shear stress, 4 shear stress with torsion. In a corroded run
// the local ratios are those of the renewal.
void fillStrakeRatios(const KespRule::RuleRunResults& run, const RunChecks& checks, const KespRule::StrakeResult& r, StrakeRatios& into)
{
  using namespace KespRule::LocalResultCause;
  const auto& hg = r.HullGirderCriteria;
  setFigure(into.Sigma, checks.yielding, hg[1].Ratio, checks.stress);
  setFigure(into.SigmaTorque, checks.yielding && checks.torsion, hg[2].Ratio, checks.stress);
  setFigure(into.Tau, checks.yielding && checks.designShear, hg[3].Ratio, checks.shearStress);
  setFigure(into.TauTorque, checks.yielding && checks.designShear && checks.torsion, hg[4].Ratio, checks.shearStress);
  const std::string renewal = checks.corroded && checks.plating ? StrakeRenewal(run, r) : std::string();
  const std::string load = checks.corroded ? renewal : PlatingLoad(run, r);
  const std::string minimum = checks.corroded ? renewal : PlatingMinimum(run, r);
  const std::string compression = checks.corroded ? (checks.plating ? StrakeCompressionRenewal(run, r) : std::string()) : PlatingCompression(run, r);
  const std::string shear = checks.corroded ? (checks.plating ? StrakeShearRenewal(run, r) : std::string()) : PlatingShear(run, r);
  setFigure(into.ThicknessLoad, checks.plating, r.LoadRatio, load);
  setFigure(into.ThicknessMini, checks.plating, r.MinimumRatio, checks.corroded ? minimum : PlatingRuleMinimum(run, r));
  setFigure(into.BucklingNormal, checks.plating, r.CompRatio, compression);
  setFigure(into.BucklingShear, checks.plating, r.ShearRatio, shear);
  into.GoverningCase = r.CompCase;
  const std::size_t epps = countOf(r.Epps);
  into.Panels.resize(epps + 1);
  into.Panels[0] = EppRatios{};
  for (std::size_t k = 1; k <= epps; ++k) {
    const KespRule::EppRecord& e = r.Epps[k];
    EppRatios& p = into.Panels[k];
    setFigure(p.ThicknessLoad, checks.plating, e.LoadRatio, checks.corroded ? renewal : PlatingLoad(run, r, e));
    setFigure(p.ThicknessMini, checks.plating, e.MinimumRatio, checks.corroded ? minimum : PlatingRuleMinimum(run, r, e));
    p.Buckling[0].setNotPartOfRun();
    for (std::size_t c = 1; c <= 4; ++c)
      setFigure(p.Buckling[c], checks.plating, e.CompRatio[c], compression);
    setFigure(p.BucklingShear, checks.plating, e.ShearRatio, shear);
  }
}

void fillStiffener(const KespRule::RuleRunResults& run, const RunChecks& checks, const KespRule::StiffResult& r, bool corroded,
                   StiffenerResult& into)
{
  into.Kind = r.Kind;
  into.Element = r.Occur;
  // The value written beside a stiffener: its fatigue life in whole years
  // (the drawing caps it at 40), "N.C." where the fatigue could not work
  // it out.
  const bool fatigue = checks.fatigue && KespRule::LocalResultCause::HasFatigueFigures(run, r);
  const std::string life = fatigue ? KespRule::LocalResultCause::StiffenerFatigueLife(run, r) : std::string();
  into.Value = fatigue && life.empty() ? r.FatigueLife : 0.0f;
  into.Label = !fatigue ? StiffenerLabel::None : life.empty() ? StiffenerLabel::Value : StiffenerLabel::NotComputed;
  into.ActualModulus = r.Modulus;
  into.Tc = r.CM;
  into.RequiredModulus = r.RequiredModulus;
  into.Renewal = ModulusRenewal{r.RenewalModulus, 0.0f, corroded ? r.ModulusRatio : 0.0f};
  into.Web = r.WebRenewal;
  into.Flange = r.FlangeRenewal;
}

// Longitudinal hull girder criteria: 1 normal stress, 2 with torsion; a
// corrugation's stiffeners have none. In a corroded run the modulus ratio
// is that of the renewal, beside the web's and the flange's.
void fillStiffenerRatios(const KespRule::RuleRunResults& run, const RunChecks& checks, const KespRule::StiffResult& r, LongStiffRatios& into)
{
  using namespace KespRule::LocalResultCause;
  into.Skip = r.Status == 1 ? 1 : 0;
  const bool longitudinal = r.Kind == 1;
  setFigure(into.Sigma, checks.yielding && longitudinal, r.HullGirderCriteria[1].Ratio, checks.stress);
  setFigure(into.SigmaTorque, checks.yielding && checks.torsion && longitudinal, r.HullGirderCriteria[2].Ratio, checks.stress);
  const std::string renewal = checks.corroded && checks.plating ? StiffenerRenewal(run, r) : std::string();
  setFigure(into.NetModulus, checks.plating, r.ModulusRatio, checks.corroded ? renewal : StiffenerModulus(run, r));
  setFigure(into.NetShearArea, checks.plating, r.ShearAreaRatio, StiffenerShearArea(run, r));
  setFigure(into.ThicknessMini, checks.plating, r.MinimumWebRatio, StiffenerMinimumWeb(r));
  // A longitudinal without fatigue figures takes no fatigue colour.
  const bool fatigue = checks.fatigue && HasFatigueFigures(run, r);
  setFigure(into.Fatigue, fatigue, r.FatigueRatio, fatigue ? StiffenerFatigueRatio(run, r) : std::string());
  setFigure(into.Ultimate, checks.plating, r.UltRatio, StiffenerUltimate(run, r));
  const std::string buckling = StiffenerBuckling(run, r);
  into.Buckling[0].setNotPartOfRun();
  for (std::size_t c = 1; c <= 4; ++c)
    setFigure(into.Buckling[c], checks.plating, r.BuckRatio[c], buckling);
  into.GoverningCase = r.BuckCase;
  setFigure(into.Web, checks.corroded && checks.plating, r.WebRenewal.Ratio, renewal);
  setFigure(into.Flange, checks.corroded && checks.plating, r.FlangeRenewal.Ratio, renewal);
}

void fillTransverse(const RunChecks& checks, const KespRule::TransResult& r, bool corroded, TransverseResult& into, TransStiffRatios& ratios)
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
  // A stiffener the transverse step gave up on: every ratio of its spans is
  // not computed, for the one cause.
  const std::string cause = checks.transverse ? KespRule::LocalResultCause::TransverseStiffener(r) : std::string();
  for (std::size_t k = 1; k <= spans; ++k) {
    const KespRule::TransSpanResult& s = r.Spans[k];
    into.Items[k] = ResultItem{s.StartOccurrence, s.EndOccurrence, 0};
    TransSpanResult& span = into.Spans[k];
    span.Tc = s.Corrosion;
    span.ActualModulus = {0.0f, s.NetModulusStart, s.NetModulusEnd, s.MaxModulus};
    span.GoverningPoint = s.ModulusPosition;
    span.RequiredModulus = s.RequiredModulus;
    span.Renewal = ModulusRenewal{s.RenewalModulus, s.RenewalGrossModulus, corroded ? s.ModulusRatio : 0.0f};
    TransSpanRatios& spanRatios = ratios.Spans[k];
    setFigure(spanRatios.NetModulus, checks.transverse, s.ModulusRatio, cause);
    setFigure(spanRatios.NetShearArea, checks.transverse, s.ShearRatio, cause);
    setFigure(spanRatios.ThicknessMini, checks.transverse, s.WebRatio, cause);
  }
}

void fillPanel(const KespRule::RuleRunResults& run, const RunChecks& checks, const PanelRecord* panel, std::size_t p, bool corroded,
               RuleRunResults& drawing, PanelRatios& ratios)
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
    fillStrakeRatios(run, checks, results.Strakes[s], ratios.Strakes[s]);
  }

  const std::size_t stiffeners = countOf(results.Stiffeners);
  into.Stiffeners.resize(stiffeners + 1);
  ratios.Stiffeners.resize(stiffeners + 1);
  // The drawing labels a stiffener it finds no result for with element 0:
  // nothing belongs to it.
  into.Stiffeners[0] = StiffenerResult{};
  into.Stiffeners[0].Label = StiffenerLabel::None;
  ratios.Stiffeners[0] = LongStiffRatios{};
  for (std::size_t j = 1; j <= stiffeners; ++j) {
    fillStiffener(run, checks, results.Stiffeners[j], corroded, into.Stiffeners[j]);
    fillStiffenerRatios(run, checks, results.Stiffeners[j], ratios.Stiffeners[j]);
  }

  const std::size_t transverses = countOf(results.Transverses);
  into.Transverse.resize(transverses + 1);
  ratios.Transverse.resize(transverses + 1);
  into.Transverse[0] = TransverseResult{};
  ratios.Transverse[0] = TransStiffRatios{};
  for (std::size_t t = 1; t <= transverses; ++t)
    fillTransverse(checks, results.Transverses[t], corroded, into.Transverse[t], ratios.Transverse[t]);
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
  const RunChecks checks(run, corroded);
  for (std::size_t p = 1; p < panels; ++p)
    fillPanel(run, checks, p < section.Panels.size() ? &section.Panels[p] : nullptr, p, corroded, drawing, ratios.Panels[p]);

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
