// The transverse criteria panel by panel: each stiffening's loads, section
// properties, governing entries and lines of the trace file.

#include "CLocalCritTrans.h"

#include "CRuleShared.h"
#include "FIResult.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "TextException.h"

#include <string>

namespace KespRule::CLocalCritTrans {
namespace {
// Sets Skip as well as telling the user. CheckPanelTransverses passes over a result whose Skip is
// not zero, and nothing here sets it back.
void reportNotComputed(TransResult& result, int panel, int t, const std::string& why)
{
  result.Skip = 1;
  result.SkipCause = why;
  MHyperShared::AddMessageLine("Transverse stiffener " + std::to_string(t) + " of panel " + std::to_string(panel) + ": " + why +
                               "; not computed");
}

// The governing fields of every span back to none, so that a stiffener the
// step gives up on shows no earlier results.
void clearResults(TransResult& result)
{
  // Slot 0 holds no span, so the loop starts at 1 and an empty vector gives no pass.
  for (std::size_t s = 1; s < result.Spans.size(); ++s) {
    TransSpanResult& span = result.Spans[s];
    span.ModulusEntry = span.ModulusPosition = span.ShearEntry = span.ShearPosition = 0;
    span.RequiredModulus = span.MinimumModulus = span.LoadModulus = span.ModulusRatio = 0.0f;
    span.RequiredShearArea = span.ShearRatio = span.ProfileLimit = 0.0f;
    span.EntryCount = 0;
    // Entries count from 1, so an EntryCount of 0 goes with one blank record in slot 0.
    span.Entries.assign(1, TransLoadResult{});
  }
}
} // namespace

void CheckPanelTransverses(int panel, const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs)
{
  // The panel number indexes both the section and the results below without a further check, so a
  // number outside either leaves everything untouched.
  if (panel < 1 || panel >= static_cast<int>(section.Panels.size()) || panel >= static_cast<int>(run.PanelResults.size()))
    return;
  const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
  std::vector<TransResult>& results = run.PanelResults[static_cast<std::size_t>(panel)].Transverses;
  static const OccurrenceList none;
  const OccurrenceList& occurrences = panel < static_cast<int>(run.Occurrences.size()) ? run.Occurrences[static_cast<std::size_t>(panel)] : none;
  static const std::vector<float> noStrakes;
  const std::vector<float>& netStrakes = panel < static_cast<int>(run.Net.size()) ? run.Net[static_cast<std::size_t>(panel)].Strakes : noStrakes;
  // Slot 0 of both lists is no stiffener, hence the minus one: 4 results against 3 records give 2
  // stiffeners, and an empty list gives -1 and no pass.
  const int count = std::min<int>(static_cast<int>(results.size()), static_cast<int>(record.Trans.size())) - 1;
  for (int t = 1; t <= count; ++t) {
    TransResult& result = results[static_cast<std::size_t>(t)];
    const TransStiffRecord& trans = record.Trans[static_cast<std::size_t>(t)];
    // Clearing comes before the Skip test, so that a stiffener already ruled out does not keep
    // figures from an earlier run.
    clearResults(result);
    if (result.Skip != 0)
      continue;
    try {
      TransCritData data;
      InitialiseCriteriaData(data, result, occurrences, trans, bsd, bulbs);
      if (!result.MultiSpan && MCompute::EndFactor(data.Connection) == 0.0f) {
        // Only connection codes 0 and 1 have an end factor; any other would
        // scale the requirement to nothing and pass the stiffener.
        reportNotComputed(result, panel, t, "connection code " + std::to_string(data.Connection) + " has no end factor");
        continue;
      }
      const bool sideWithoutCompartment = data.RightComp == 0 || data.LeftComp == 0;
      std::vector<BeamPoint> points;
      BuildBeamPoints(points, data, result, occurrences);
      TY_TransverseBeam beam;
      std::vector<TransSpanGeometry> spans;
      PrepareBeamModel(beam, trans, result, spans, data, netStrakes, record.Strakes, bulbs);
      // Skip was 0 at the top of the loop, so a value here was set while the data, points or beam
      // were being built. No loads are computed then and no trace lines written.
      if (result.Skip != 0)
        continue;
      for (std::size_t s = 1; s < result.Spans.size(); ++s) {
        ::EppRecord element;
        element.YieldStress = data.ReH;
        element.EquivalentYield = data.Ry;
        element.Spacing = data.Spacing;
        element.Span = result.Spans[s].Length;
        element.Material = data.Material;
        element.PanelType = data.Position;
        result.Spans[s].MinimumWeb = CRuleShared::MinimumWebThickness(element, bsd);
      }
      const int position = data.Position;
      bool solved = true;
      // Position 9 takes the outer loads only when one side has no compartment. The order of the
      // tests matters, because the later inner branch accepts 9 without that condition.
      if ((position >= 1 && position <= 5))
        solved = ComputeOuterLoads(run.Options, false, data, points, beam, bsd, section, run, result, occurrences, panel);
      else if (position == 6 || position == 8 || (position == 9 && sideWithoutCompartment))
        solved = ComputeOuterLoads(run.Options, true, data, points, beam, bsd, section, run, result, occurrences, panel);
      else if (position == 7 || position == 10 || position == 9)
        solved = ComputeInnerLoads(run.Options, true, data, points, beam, bsd, section, run, result, occurrences, panel);
      else if (position == 11 || position == 12 || position == 13 || position == 15)
        solved = ComputeInnerLoads(run.Options, false, data, points, beam, bsd, section, run, result, occurrences, panel);
      if (!solved) {
        clearResults(result);
        reportNotComputed(result, panel, t, "the continuous beam could not be solved");
        continue;
      }
      // A single span needs one section only, so its start strake is the span's own strake. The
      // spacing is passed multiplied by 1000, so 0.7 goes in as 700.
      if (!result.MultiSpan) {
        TransSpanResult& span = result.Spans[1];
        span.NetModulusStart = SpanNetModulus(spans[1], spans[1].PlateNet, data.Spacing * 1000.0f, bulbs, &span.NetShearArea);
        span.StartStrake = span.Strake;
      } else {
        ComputeMultiSpanModuli(data, panel, t, spans, occurrences, run.Global.Psf, section, bsd, netStrakes, result, bulbs);
      }
      SelectGoverningResults(result, spans, data, section, panel, bulbs, bsd);
    } catch (const TextException& fault) {
      // A TextException from any step ends this stiffener alone: its fields are cleared, the
      // exception's text becomes the cause and the loop goes on. Other exception types leave the
      // function.
      clearResults(result);
      reportNotComputed(result, panel, t, fault.what());
      continue;
    }
    // Each way of giving up above ends in continue, so only stiffeners checked to the end reach
    // the trace file.
    FIResult::WriteTransverseFile(run.Files, static_cast<std::int16_t>(panel), static_cast<std::int16_t>(t), result);
  }
}

void CheckAllPanels(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs)
{
  // NPanels may be larger than the vector, so the smaller count is taken; slot 0 is no panel, and
  // an empty vector gives -1 and no pass.
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  for (int p = 1; p <= panels; ++p) {
    // An outline needs at least two nodes, so a panel with fewer is passed over without a status
    // text.
    if (section.Panels[static_cast<std::size_t>(p)].Nnode < 2)
      continue;
    MHyperShared::SetStatusText("Transv. Local Criteria panel " + std::to_string(p));
    CheckPanelTransverses(p, bsd, section, run, bulbs);
  }
}
} // namespace KespRule::CLocalCritTrans
