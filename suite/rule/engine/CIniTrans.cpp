/*
 * Cuts the transverse stiffeners of each panel into spans between their supports and gives every
 * span its plating strake, corrosion addition and net thicknesses. InitialiseTransverses drives
 * two passes. The first locates each stiffener's limits in the panel's occurrence list, walks
 * between them and opens a new span at each support, noting the compartments it meets on either
 * side. The second reads those spans and compartments back and applies the corrosion rule shared
 * with the plating. Spans refer to occurrences by index, so the lists must be filled beforehand
 * and stay unchanged between the passes.
 */
#include "CIniTrans.h"

#include "CIniEPP.h"
#include "GrKesp_Geometry.h"
#include "MHyperShared.h"
#include "Occur.h"
#include "Outils.h"

#include <cmath>
#include <string>

namespace KespRule::CIniTrans {
namespace {
// Index 0 means that no occurrence was found, so a limit that was never set comes back as null
// here.
const OccurrenceRecord* occurrenceOf(const OccurrenceList& list, int i)
{
  return i >= 1 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

const CompartmentRecord* compartmentIn(const std::vector<CompartmentRecord>& compartments, int c)
{
  return c >= 1 && c < static_cast<int>(compartments.size()) ? &compartments[static_cast<std::size_t>(c)] : nullptr;
}

// A compartment number that does not exist counts as not loaded, which lets NoteSideCompartment
// replace it.
bool isLoaded(const std::vector<CompartmentRecord>& compartments, int c)
{
  const CompartmentRecord* record = compartmentIn(compartments, c);
  return record && record->VloaT != 0;
}

// The first occurrence after `from` that is the limit given by node
// (ipan, inod) or by stiffener (igrp, istf); 0 when none.
int findLimit(const SectionRecord& section, const PanelRecord& panel, const OccurrenceList& list, int from, std::int16_t ipan, std::int16_t inod,
              std::int16_t igrp, std::int16_t istf)
{
  const int count = static_cast<int>(list.size()) - 1;
  // A node number takes precedence; the stiffener pair is looked at only when inod is 0.
  if (inod != 0) {
    if (ipan < 1 || ipan >= static_cast<int>(section.Panels.size()))
      return 0;
    const PanelRecord& owner = section.Panels[static_cast<std::size_t>(ipan)];
    if (inod < 1 || inod >= static_cast<int>(owner.Nodes.size()))
      return 0;
    const NodeRecord& node = owner.Nodes[static_cast<std::size_t>(inod)];
    float s = 0.0f;
    // The node may belong to another panel, so its number means nothing in this list. Its
    // coordinates are turned into a position along this panel instead, and the occurrence is
    // matched by that position within 0.001.
    if (!GrKesp::YZToS(panel, node.y, node.z, s, nullptr, section.Tolerance))
      return 0;
    for (int o = from + 1; o <= count; ++o) {
      const OccurrenceRecord& occ = list[static_cast<std::size_t>(o)];
      if (occ.Type == OccurNode && std::fabs(occ.S - s) < 0.001f)
        return o;
    }
    return 0;
  }
  for (int o = from + 1; o <= count; ++o) {
    const OccurrenceRecord& occ = list[static_cast<std::size_t>(o)];
    if (occ.Type == OccurStiffener && occ.I1 == igrp && occ.I2 == istf)
      return o;
  }
  return 0;
}
} // namespace

void FindZoneLimits(const SectionRecord& section, int panel, int t, const OccurrenceList& occurrences, OneBased<std::int16_t, 2>& limits)
{
  if (panel < 1 || panel >= static_cast<int>(section.Panels.size()))
    return;
  const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
  if (t < 1 || t >= static_cast<int>(record.Trans.size()))
    return;
  const TransStiffRecord& trans = record.Trans[static_cast<std::size_t>(t)];
  const int first = findLimit(section, record, occurrences, 0, trans.Ipan1, trans.Inod1, trans.Igrp1, trans.Istf1);
  if (first != 0)
    limits[1] = static_cast<std::int16_t>(first);
  // The search begins after the first limit, so the second one always lies further along: with the
  // first at 4, occurrence 5 is the earliest candidate. If the first was not found, the value the
  // caller put in limits[1] is the start.
  const int second = findLimit(section, record, occurrences, limits[1], trans.Ipan2, trans.Inod2, trans.Igrp2, trans.Istf2);
  if (second != 0)
    limits[2] = static_cast<std::int16_t>(second);
}

// An occurrence whose group or stiffener number does not exist in the panel supports nothing, so
// it does not cut a span.
bool IsSpanSupport(const OccurrenceRecord& occurrence, const PanelRecord& panel)
{
  switch (occurrence.Type) {
  case OccurNode:
    return occurrence.NodeFlag != 0 || occurrence.Inter;
  case OccurStiffener: {
    if (occurrence.I1 < 1 || occurrence.I1 >= static_cast<int>(panel.Groups.size()))
      return false;
    const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(occurrence.I1)];
    if (occurrence.I2 < 1 || occurrence.I2 >= static_cast<int>(group.Stiffeners.size()))
      return false;
    const StiffenerRecord& stiffener = group.Stiffeners[static_cast<std::size_t>(occurrence.I2)];
    if (stiffener.Scant.Type == 0)
      return false;
    // Type 5 is the one profile that needs a further test: it supports only while Beff is 0. Type
    // 0 has already been ruled out above.
    return stiffener.Scant.Type != 5 || stiffener.Beff == 0;
  }
  case OccurKnuckle:
    return true;
  default:
    return false;
  }
}

bool NoteSideCompartment(const std::vector<CompartmentRecord>& compartments, int c, std::int16_t& slot)
{
  if (c == 0)
    return false;
  // A compartment without load holds the slot only until the next one is met. Meeting 3 (not
  // loaded), 5 (loaded), 3 and then 7 (loaded) sets the slot to 3, then 5, leaves it at 5, and
  // reports a conflict at 7 with 5 still noted.
  if (slot == 0 || !isLoaded(compartments, slot)) {
    slot = static_cast<std::int16_t>(c);
    return false;
  }
  if (c == slot || !isLoaded(compartments, c))
    return false;
  return true;
}

void BuildTransverseSpans(int panel, const SectionRecord& section, const OccurrenceList& occurrences, std::vector<TransResult>& results)
{
  if (panel < 1 || panel >= static_cast<int>(section.Panels.size()))
    return;
  const PanelRecord& record = section.Panels[static_cast<std::size_t>(panel)];
  const int count = std::min<int>(record.NTrans, static_cast<int>(record.Trans.size()) - 1);
  // Returning before the assign leaves the list of a panel without transverse stiffeners as it
  // was.
  if (count < 1)
    return;
  results.assign(static_cast<std::size_t>(count) + 1, TransResult{});
  const int occurrenceCount = static_cast<int>(occurrences.size()) - 1;
  for (int t = 1; t <= count; ++t) {
    const TransStiffRecord& trans = record.Trans[static_cast<std::size_t>(t)];
    TransResult& result = results[static_cast<std::size_t>(t)];
    // Must start at 0, because FindZoneLimits writes nothing for a limit it cannot find.
    OneBased<std::int16_t, 2> limits{};
    FindZoneLimits(section, panel, t, occurrences, limits);
    // The limits and, below, every support pass through the same LastOfChain call, so their
    // indexes can be compared directly.
    const int first = Occur::LastOfChain(occurrences, limits[1]);
    const int last = Occur::LastOfChain(occurrences, limits[2]);
    result.FirstOccurrence = static_cast<std::int16_t>(first);
    result.LastOccurrence = static_cast<std::int16_t>(last);
    result.Spacing = trans.Spac;
    result.SpanCount = 1;
    result.Spans.assign(2, TransSpanResult{});
    result.Spans[1].StartOccurrence = static_cast<std::int16_t>(first);
    result.MultiSpan = false;
    const OccurrenceRecord* firstOcc = occurrenceOf(occurrences, first);
    // Span positions are measured from the stiffener's own start. With RealS 2.0 at the start, a
    // support at 5.0 and the end at 9.0, the spans run from 0 to 3 and from 3 to 7.
    const float s0 = firstOcc ? firstOcc->RealS : 0.0f;
    for (int o = first + 1; o <= last && o <= occurrenceCount; ++o) {
      const OccurrenceRecord& occ = occurrences[static_cast<std::size_t>(o)];
      // The last occurrence closes the final span even when it is not a support itself.
      if (!IsSpanSupport(occ, record) && o != last)
        continue;
      // Fetched anew in each round, since adding a span at the end of the loop may move the list
      // and leave an older reference dangling.
      TransSpanResult& span = result.Spans[static_cast<std::size_t>(result.SpanCount)];
      const int end = Occur::LastOfChain(occurrences, o);
      span.EndOccurrence = static_cast<std::int16_t>(end);
      // A further support of the chain that the span starts from would give a span without length,
      // so the same span stays open and its end is set again at the next support.
      if (end == span.StartOccurrence)
        continue;
      const OccurrenceRecord* endOcc = occurrenceOf(occurrences, end);
      const OccurrenceRecord* startOcc = occurrenceOf(occurrences, span.StartOccurrence);
      const float endS = endOcc ? endOcc->RealS : 0.0f, startS = startOcc ? startOcc->RealS : 0.0f;
      span.Length = endS - startS;
      span.StartS = startS - s0;
      span.EndS = endS - s0;
      span.GrossFlange = trans.Scant[1].tflan;
      span.GrossWeb = trans.Scant[1].tweb;
      // Compartments are taken from span ends only, as an occurrence describes the plating that
      // leads up to it. A conflict marks the whole stiffener, but its spans are still built.
      if (endOcc) {
        const bool leftConflict = NoteSideCompartment(section.Compartments, endOcc->LeftComp, result.LeftComp);
        const bool rightConflict = NoteSideCompartment(section.Compartments, endOcc->RightComp, result.RightComp);
        if (leftConflict || rightConflict) {
          result.Skip = 1;
          result.SkipCause = "its spans meet two different loaded compartments on one side";
        }
      }
      // Leaving before a new span is opened keeps an empty one from being added after the last.
      if (end >= last)
        break;
      // The list grows with the spans: a stiffener may cross any number of supports.
      ++result.SpanCount;
      result.Spans.emplace_back();
      result.Spans.back().StartOccurrence = static_cast<std::int16_t>(end);
    }
    result.MultiSpan = result.SpanCount >= 2;
    // Tested last, so this cause replaces one set by a compartment conflict.
    if (Outils::IsZero(trans.Scant[1].tweb) || Outils::IsZero(trans.Scant[1].hweb)) {
      result.Skip = 1;
      result.SkipCause = "its web height or thickness is 0";
    }
  }
}

// An occurrence's strake is that of the plating before it, so a run starts at the previous
// occurrence. From 0, strake 1 up to 1.0 and strake 2 up to 4.0 give runs of 1.0 and 3.0, and the
// result is 2. A strake that comes back later starts a new run; its lengths are not added up.
int SpanStrake(int start, int end, const OccurrenceList& occurrences)
{
  int best = 0, runStrake = 0;
  // Starting below 0 lets even a run of zero length be chosen when there is no other, so 0 is
  // returned only if no strake was met.
  float bestLength = -1.0f, runStart = 0.0f;
  const auto close = [&](float runEnd) {
    if (runStrake != 0 && runEnd - runStart > bestLength) {
      bestLength = runEnd - runStart;
      best = runStrake;
    }
  };
  const OccurrenceRecord* previous = occurrenceOf(occurrences, start);
  if (!previous)
    return 0;
  for (int o = start + 1; o <= end; ++o) {
    const OccurrenceRecord* occ = occurrenceOf(occurrences, o);
    if (!occ)
      break;
    if (occ->Strake != runStrake) {
      close(previous->RealS);
      runStrake = occ->Strake;
      runStart = previous->RealS;
    }
    previous = occ;
  }
  // The last run has no change of strake after it and has to be closed here.
  close(previous->RealS);
  return best;
}

void ComputeNetScantlings(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  const int panels = std::min<int>({section.NPanels, static_cast<int>(section.Panels.size()) - 1, static_cast<int>(run.PanelResults.size()) - 1});
  for (int p = 1; p <= panels; ++p) {
    std::vector<TransResult>& results = run.PanelResults[static_cast<std::size_t>(p)].Transverses;
    if (results.empty())
      continue;
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    static const OccurrenceList none;
    const OccurrenceList& list = p < static_cast<int>(run.Occurrences.size()) ? run.Occurrences[static_cast<std::size_t>(p)] : none;
    const int count = std::min<int>(static_cast<int>(results.size()), static_cast<int>(panel.Trans.size())) - 1;
    for (int t = 1; t <= count; ++t) {
      const TransStiffRecord& trans = panel.Trans[static_cast<std::size_t>(t)];
      TransResult& result = results[static_cast<std::size_t>(t)];
      // Checked before the number is used as an index into MaterialIndexes.
      if (trans.Mater < 1 || trans.Mater > 6) {
        // The material tables hold six materials: there is no corrosion
        // addition, yield or modulus to take for another number.
        result.Skip = 1;
        result.SkipCause = "material " + std::to_string(trans.Mater) + " is not one of materials 1 to 6";
        MHyperShared::AddMessageLine("Transverse stiffener " + std::to_string(t) + " of panel " + std::to_string(p) + ": " + result.SkipCause +
                                     "; not computed");
        continue;
      }
      // The compartment was noted while the spans were built, so all spans of a stiffener share
      // the one on the side where it stands.
      const int side = trans.Side == 1 ? result.LeftComp : result.RightComp;
      const CompartmentRecord* compartment = compartmentIn(section.Compartments, side);
      const OccurrenceRecord* first = occurrenceOf(list, result.FirstOccurrence);
      const OccurrenceRecord* last = occurrenceOf(list, result.LastOccurrence);
      const float materialType = std::round(bsd.MaterialIndexes[static_cast<std::size_t>(trans.Mater)]);
      for (int s = 1; s <= result.SpanCount && s < static_cast<int>(result.Spans.size()); ++s) {
        TransSpanResult& span = result.Spans[static_cast<std::size_t>(s)];
        // A single span takes the strake at its middle, for instance at 3.0 between 0 and 6.0, or
        // 0 if a limit is missing. With several spans each takes the strake that covers most of it
        // in one run.
        if (!result.MultiSpan)
          span.Strake = static_cast<std::int16_t>(
            first && last ? Occur::FindStrakeAt(section, p, (first->RealS + last->RealS) / 2.0f) : 0);
        else
          span.Strake = static_cast<std::int16_t>(SpanStrake(span.StartOccurrence, span.EndOccurrence, list));
        const OccurrenceRecord* start = occurrenceOf(list, span.StartOccurrence);
        const OccurrenceRecord* end = occurrenceOf(list, span.EndOccurrence);
        const float z1 = start ? start->Z : 0.0f, z2 = end ? end->Z : 0.0f;
        const float tc =
          CIniEPP::FaceCorrosionAddition(2, materialType, z1, z2, false, 0, compartment, bsd, section.Main.HopperHeight);
        span.Corrosion = tc;
        // Both faces of web and flange corrode: a web of 10.0 with an addition of 1.0 keeps 8.0.
        span.NetFlange = span.GrossFlange - 2.0f * tc;
        span.NetWeb = span.GrossWeb - 2.0f * tc;
        // The brackets take the corrosion of the span they end.
        const auto bracket = [&](int end) {
          // Scant[1] is the stiffener itself, so the bracket at end 1 is entry 2 and the one at
          // end 2 is entry 3; the net values are stored under 1 and 2.
          const ScantlingRecord& scant = trans.Scant[static_cast<std::size_t>(end + 1)];
          // Without a positive bracket length there is no bracket, and its net values are left
          // alone.
          if (!(trans.BrackLen[static_cast<std::size_t>(end + 1)] > 0.0f))
            return;
          result.BracketNetWeb[static_cast<std::size_t>(end)] = scant.tweb - 2.0f * tc;
          if (scant.Type == 3 || scant.Type == 4)
            result.BracketNetFlange[static_cast<std::size_t>(end)] = scant.tflan - 2.0f * tc;
        };
        // With a single span both tests hold, and both brackets take that span's addition.
        if (s == 1)
          bracket(1);
        if (s == result.SpanCount)
          bracket(2);
      }
    }
  }
}

void InitialiseTransverses(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run)
{
  // Whoever changes the section or the occurrences has to clear this flag, or the old spans stay
  // in use.
  if (run.Options.TransverseInitDone)
    return;
  const int panels = std::min<int>(section.NPanels, static_cast<int>(section.Panels.size()) - 1);
  // Only ever grows the list, so results already held for the strakes and longitudinal stiffeners
  // are kept.
  if (static_cast<int>(run.PanelResults.size()) < panels + 1)
    run.PanelResults.resize(static_cast<std::size_t>(panels) + 1);
  MHyperShared::SetStatusText("IniTrans");
  for (int p = 1; p <= panels; ++p) {
    static const OccurrenceList none;
    const OccurrenceList& list = p < static_cast<int>(run.Occurrences.size()) ? run.Occurrences[static_cast<std::size_t>(p)] : none;
    BuildTransverseSpans(p, section, list, run.PanelResults[static_cast<std::size_t>(p)].Transverses);
  }
  MHyperShared::SetStatusText("Net Scantling");
  // Needs the spans, gross thicknesses and side compartments of all panels, so it follows the loop
  // above.
  ComputeNetScantlings(bsd, section, run);
  run.Options.TransverseInitDone = true;
}
} // namespace KespRule::CIniTrans
