// The renewal step on the run record: each strake and longitudinal
// stiffener result is handed to the rule kernel's renewal in the kernel's
// own result record, and what the kernel found is written back.

#include "CRenewal.h"

#include "CRuleShared.h"
#include "ShearElements.h"

#include <algorithm>

namespace KespRule {
namespace {

// What the kernel's renewal reads of the run: its kind, and whether a
// reference section is there to take the as-built thicknesses from.
::RuleRunResults renewalRunOf(const RunOptions& options, const SectionRecord& reference)
{
  ::RuleRunResults kernel;
  kernel.RunKind = options.RunKind;
  kernel.Reference = reference.NPanels > 0 ? SuiteTrue : SuiteFalse;
  return kernel;
}

// The position code of the plating that governs the strake: the stretch
// that closes its governing plate panel, else its last one.
std::int32_t renewalPanelType(const StrakeResult& strake, const OccurrenceList& occurrences)
{
  const int occurrence = GoverningOccurrence(strake);
  return occurrence >= 1 && static_cast<std::size_t>(occurrence) < occurrences.size() ? occurrences[static_cast<std::size_t>(occurrence)].Position
                                                                                       : 0;
}

void renewStrake(std::int32_t runKind, const StrakeRecord& record, const BsdRecord& bsd, std::int32_t panelType, StrakeResult& r)
{
  ::StrakeResult kernel;
  kernel.Tc = r.CorrosionAddition;
  kernel.Required = {0.0f, r.MinimumNet, r.LoadNet, r.CompThickness, r.ShearThickness};
  kernel.Renewal.R = {0.0f, r.RenewalMinimum, r.RenewalYielding, r.RenewalCompression, r.RenewalShear};
  kernel.Renewal.Thickness = r.RenewalNet;
  kernel.Renewal.Gross = r.RenewalGross;
  ::CRuleShared::StrakeRenewal(runKind, record, bsd, kernel, panelType);
  const StrakeRenewalValues& renewal = kernel.Renewal;
  r.RenewalMinimum = renewal.R[1];
  r.RenewalYielding = renewal.R[2];
  r.RenewalCompression = renewal.R[3];
  r.RenewalShear = renewal.R[4];
  r.RenewalNet = renewal.Thickness;
  r.RenewalGross = renewal.Gross;
  if (runKind == 1)
    return;
  // A corroded run shows the renewal ratios in place of the requirements'.
  r.RequiredRatio = renewal.Ratio;
  r.MinimumRatio = renewal.Ratios[1];
  r.LoadRatio = renewal.Ratios[2];
  r.CompRatio = renewal.Ratios[3];
  r.ShearRatio = renewal.Ratios[4];
}

void renewStiffener(const ::RuleRunResults& kernelRun, int p, const SectionRecord& section, const SectionRecord& reference, const BsdRecord& bsd,
                    const std::vector<ShearElement>& elements, StiffResult& r)
{
  ::StiffenerResult kernel;
  kernel.Kind = r.Kind;
  kernel.Element = r.Occur;
  kernel.ActualModulus = r.Modulus;
  kernel.Tc = r.CM;
  kernel.RequiredModulus = r.RequiredModulus;
  // A stiffener the kernel passes over keeps what its results held.
  kernel.Renewal.Modulus = r.RenewalModulus;
  kernel.Web = r.WebRenewal;
  kernel.Flange = r.FlangeRenewal;
  ::CRuleShared::LongStiffenerRenewal(kernelRun, p, section, reference, bsd, kernel, elements);
  r.RenewalModulus = kernel.Renewal.Modulus;
  r.WebRenewal = kernel.Web;
  r.FlangeRenewal = kernel.Flange;
  // The kernel gives the modulus ratio only where it renewed the modulus.
  if (kernelRun.RunKind != 1 && kernel.Renewal.Ratio != 0.0f)
    r.ModulusRatio = kernel.Renewal.Ratio;
}

// The kernel addresses a span's three points as the criteria do: 1 the
// span's start, 2 its end, 3 where the moment is largest.
void renewTransverse(const ::RuleRunResults& kernelRun, int p, int t, const SectionRecord& section, const SectionRecord& reference,
                     const BsdRecord& bsd, TransResult& r)
{
  ::TransverseResult kernel;
  const std::size_t spans =
      r.SpanCount > 0 && !r.Spans.empty() ? std::min(static_cast<std::size_t>(r.SpanCount), r.Spans.size() - 1) : 0;
  kernel.NSpans = static_cast<std::int16_t>(spans);
  kernel.Spans.resize(spans + 1);
  for (std::size_t k = 1; k <= spans; ++k) {
    const TransSpanResult& span = r.Spans[k];
    ::TransSpanResult& into = kernel.Spans[k];
    into.Tc = span.Corrosion;
    into.ActualModulus = {0.0f, span.NetModulusStart, span.NetModulusEnd, span.MaxModulus};
    into.GoverningPoint = span.ModulusPosition;
    into.RequiredModulus = span.RequiredModulus;
    into.Renewal.Modulus = span.RenewalModulus;
    into.Renewal.Gross = span.RenewalGrossModulus;
  }
  kernel.Web = r.WebRenewal;
  kernel.Flange = r.FlangeRenewal;
  ::CRuleShared::TransverseRenewal(kernelRun, p, t, section, reference, bsd, kernel);
  for (std::size_t k = 1; k <= spans; ++k) {
    TransSpanResult& span = r.Spans[k];
    const ModulusRenewal& renewal = kernel.Spans[k].Renewal;
    span.RenewalModulus = renewal.Modulus;
    span.RenewalGrossModulus = renewal.Gross;
    if (kernelRun.RunKind != 1 && renewal.Ratio != 0.0f)
      span.ModulusRatio = renewal.Ratio;
  }
  r.WebRenewal = kernel.Web;
  r.FlangeRenewal = kernel.Flange;
}

} // namespace

void CRuleShared::ComputeRenewalTransverses(const SectionRecord& section, const SectionRecord& reference, const BsdRecord& bsd,
                                            RuleRunResults& run)
{
  const ::RuleRunResults kernelRun = renewalRunOf(run.Options, reference);
  const std::size_t panels = std::min(section.Panels.size(), run.PanelResults.size());
  for (std::size_t p = 1; p < panels; ++p) {
    std::vector<TransResult>& transverses = run.PanelResults[p].Transverses;
    // A stiffening the criteria could not compute has nothing to renew.
    for (std::size_t t = 1; t < transverses.size(); ++t)
      if (transverses[t].Skip <= 0)
        renewTransverse(kernelRun, static_cast<int>(p), static_cast<int>(t), section, reference, bsd, transverses[t]);
  }
}

void CRuleShared::ComputeRenewalLongitudinals(const SectionRecord& section, const SectionRecord& reference, const BsdRecord& bsd,
                                              RuleRunResults& run)
{
  const ::RuleRunResults kernelRun = renewalRunOf(run.Options, reference);
  const std::size_t panels = std::min(section.Panels.size(), run.PanelResults.size());
  const OccurrenceList none;
  for (std::size_t p = 1; p < panels; ++p) {
    const PanelRecord& panel = section.Panels[p];
    PanelResultSet& results = run.PanelResults[p];
    const OccurrenceList& occurrences = p < run.Occurrences.size() ? run.Occurrences[p] : none;
    for (std::size_t s = 1; s < panel.Strakes.size() && s < results.Strakes.size(); ++s)
      renewStrake(run.Options.RunKind, panel.Strakes[s], bsd, renewalPanelType(results.Strakes[s], occurrences), results.Strakes[s]);
    std::vector<ShearElement> elements;
    ShearElementsOf(occurrences, elements);
    for (std::size_t j = 1; j < results.Stiffeners.size(); ++j)
      renewStiffener(kernelRun, static_cast<int>(p), section, reference, bsd, elements, results.Stiffeners[j]);
  }
}

} // namespace KespRule
