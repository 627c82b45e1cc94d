// The elementary plate panels of every panel and the stiffener lists with
// the Epps on either side of each stiffener.

#include "CIniEPP.h"

#include "CGeoStiff.h"
#include "MHyperShared.h"
#include "Outils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KespRule::CIniEPP {
namespace {
int occurrenceCount(const OccurrenceList& occurrences)
{
  return occurrences.empty() ? 0 : static_cast<int>(occurrences.size()) - 1;
}

const PanelRecord* eppPanelOf(const SectionRecord& section, int p)
{
  if (p < 1 || p > section.NPanels || p >= static_cast<int>(section.Panels.size()))
    return nullptr;
  return &section.Panels[static_cast<std::size_t>(p)];
}

const StiffenerRecord* eppStiffenerOf(const PanelRecord& panel, int g, int k)
{
  if (g < 1 || g >= static_cast<int>(panel.Groups.size()))
    return nullptr;
  const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(g)];
  if (k < 1 || k >= static_cast<int>(group.Stiffeners.size()))
    return nullptr;
  return &group.Stiffeners[static_cast<std::size_t>(k)];
}

// A node that only copies another one is that node: the occurrence lists
// hold the node it copies.
NodeRef eppResolvedNode(const SectionRecord& section, NodeRef ref)
{
  for (int hops = 0; hops < 8; ++hops) {
    const PanelRecord* panel = eppPanelOf(section, ref.Ipan);
    if (!panel || ref.Inod < 1 || ref.Inod >= static_cast<int>(panel->Nodes.size()))
      break;
    const NodeRecord& node = panel->Nodes[static_cast<std::size_t>(ref.Inod)];
    if (node.Inter != 3)
      break;
    ref = {node.Ipan, node.Inod};
  }
  return ref;
}

// Limit 1 or 2 of a zone names the node or stiffener of occurrence o.
bool isLimitAt(const SectionRecord& section, const ZoneLimits& zone, int which, const OccurrenceRecord& o)
{
  const std::int16_t ipan = which == 1 ? zone.Ipan1 : zone.Ipan2;
  const std::int16_t inod = which == 1 ? zone.Inod1 : zone.Inod2;
  if (inod != 0) {
    if (o.Type != OccurNode)
      return false;
    const NodeRef limit = eppResolvedNode(section, {ipan, inod});
    const NodeRef here = eppResolvedNode(section, {o.I1, o.I2});
    return limit == here;
  }
  const std::int16_t group = which == 1 ? zone.Igrp1 : zone.Igrp2;
  const std::int16_t stiffener = which == 1 ? zone.Istf1 : zone.Istf2;
  return o.Type == OccurStiffener && group != 0 && o.I1 == group && o.I2 == stiffener;
}

template <class Zone> bool limitsAnyZone(const SectionRecord& section, const std::vector<Zone>& zones, const OccurrenceRecord& o)
{
  for (std::size_t k = 1; k < zones.size(); ++k)
    if (isLimitAt(section, zones[k], 1, o) || isLimitAt(section, zones[k], 2, o))
      return true;
  return false;
}

bool onCentreLine(const OccurrenceRecord& o)
{
  return Outils::IsZero(o.Y) && Outils::IsZero(o.TangentZ[1]) && Outils::IsZero(o.TangentZ[2]) && !o.Inter;
}

void appendEpp(std::vector<StrakeResult>& strakes, int s, const EppRecord& epp)
{
  if (s < 1 || s >= static_cast<int>(strakes.size()))
    return;
  StrakeResult& strake = strakes[static_cast<std::size_t>(s)];
  if (strake.Epps.empty())
    strake.Epps.resize(1);
  strake.Epps.push_back(epp);
  strake.EppCount = static_cast<std::int16_t>(strake.Epps.size() - 1);
}

int eppCountOf(const std::vector<StrakeResult>& strakes, int s)
{
  return s >= 1 && s < static_cast<int>(strakes.size()) ? strakes[static_cast<std::size_t>(s)].EppCount : 0;
}

// A strake, the Epp of it and the occurrence that closes that Epp.
struct EppReference
{
  int Strake = 0, Epp = 0, Occurrence = 0;
};

void setSide(StiffResult& entry, int side, const EppReference& r)
{
  const auto strake = static_cast<std::int16_t>(r.Strake), epp = static_cast<std::int16_t>(r.Epp),
             occurrence = static_cast<std::int16_t>(r.Occurrence);
  if (side == 1) {
    entry.Stk1 = strake, entry.Epp1 = epp, entry.Occ1 = occurrence;
  } else {
    entry.Stk2 = strake, entry.Epp2 = epp, entry.Occ2 = occurrence;
  }
}

// The stiffener list as the build fills it: a fixed number of places, one
// more for every corrugation mid-point, and the entries written so far.
class StiffenerEntries
{
public:
  StiffenerEntries(std::vector<StiffResult>& list, int places) : myList(list), myPlaces(places)
  {
    myList.assign(static_cast<std::size_t>(places) + 1, {});
  }

  StiffResult& append(std::int32_t kind, int occurrence, float span)
  {
    ++myCount;
    // More stiffeners on the panel than its groups count would write past
    // the list: it grows, and the count check below reports the mismatch.
    if (myCount >= static_cast<int>(myList.size()))
      myList.resize(static_cast<std::size_t>(myCount) + 1);
    StiffResult& entry = myList[static_cast<std::size_t>(myCount)];
    entry = {};
    entry.Kind = kind;
    entry.Occur = static_cast<std::int16_t>(occurrence);
    entry.Span = span;
    return entry;
  }
  void enlarge()
  {
    ++myPlaces;
    myList.resize(std::max(myList.size(), static_cast<std::size_t>(myPlaces) + 1));
  }
  int count() const { return myCount; }
  int places() const { return myPlaces; }
  StiffResult& at(int k) { return myList[static_cast<std::size_t>(k)]; }

private:
  std::vector<StiffResult>& myList;
  int myPlaces;
  int myCount = 0;
};
} // namespace

int ChainEnd(const OccurrenceList& occurrences, int i)
{
  const int end = Occur::LastOfChain(occurrences, i);
  return end > 0 ? end : i;
}

bool IsEppBoundary(int i, const OccurrenceList& occurrences, const SectionRecord& section, int panel, bool stiffenerRule,
                   bool nodecRule)
{
  const int n = occurrenceCount(occurrences);
  const PanelRecord* record = eppPanelOf(section, panel);
  if (i < 1 || i > n || !record)
    return false;
  const OccurrenceRecord& o = occurrences[static_cast<std::size_t>(i)];
  bool bounds = false;
  switch (o.Type) {
  case OccurNode:
    bounds = i == 1 || i == n || o.NodeFlag != 0 || o.Inter;
    break;
  case OccurStiffener:
    if (const StiffenerRecord* s = eppStiffenerOf(*record, o.I1, o.I2)) {
      // The bending efficiency is the stiffener's own value (-1 stands for
      // the panel's), not the one it takes from the panel.
      if (s->Scant.Type == 0)
        bounds = false;
      else if (!stiffenerRule && s->Scant.Type == 5 && s->Beff == 0)
        bounds = false;
      else if (stiffenerRule && s->Beff == 0)
        bounds = false;
      else
        bounds = true;
    }
    break;
  case OccurKnuckle:
    bounds = !nodecRule;
    break;
  case OccurMidPoint:
    bounds = nodecRule;
    break;
  default:
    break;
  }
  if (bounds)
    return true;
  if (o.Type != OccurNode && o.Type != OccurStiffener)
    return false;
  return limitsAnyZone(section, record->Trans, o) || limitsAnyZone(section, record->Spans, o) ||
         limitsAnyZone(section, record->DeckLoads, o);
}

EppRecord FillEpp(int a, int b, const SectionRecord& section, int panel, const OccurrenceList& occurrences, bool swap)
{
  const int n = occurrenceCount(occurrences);
  const OccurrenceRecord& start = occurrences[static_cast<std::size_t>(a)];
  const OccurrenceRecord& end = occurrences[static_cast<std::size_t>(b)];
  float width = end.RealS - start.RealS;
  // The first and the final point of the panel are the ends of their
  // chains: the Epps start and close there.
  const bool atFirst = a == 1 || a == ChainEnd(occurrences, 1);
  const bool atFinal = b == n || b == ChainEnd(occurrences, n);
  if ((atFinal && onCentreLine(end)) || (atFirst && onCentreLine(start))) {
    // Half of a plate that the centre line cuts in two.
    bool inner = false;
    for (int j = a + 1; j < b && !inner; ++j)
      inner = IsEppBoundary(j, occurrences, section, panel, swap, false);
    if (!inner)
      width *= 2.0f;
  }
  EppRecord epp;
  epp.Occdeb = static_cast<std::int16_t>(a);
  epp.Occfin = static_cast<std::int16_t>(b);
  epp.Trans = end.Trans;
  epp.CaseCount = 0;
  if (!epp.Trans) {
    epp.Span = end.Span;
    epp.Spac = width;
  } else if (!swap) {
    epp.Span = width;
    epp.Spac = end.TransSpacing;
  } else {
    epp.Span = end.TransSpacing;
    epp.Spac = width;
  }
  return epp;
}

void CloseEpp(EppBuildState& state, int i, bool& junction, const SectionRecord& section, int panel, const OccurrenceList& occurrences,
              std::vector<StrakeResult>& strakes, bool swap)
{
  if (!junction) {
    const EppRecord epp = FillEpp(state.OpenStart, i, section, panel, occurrences, swap);
    appendEpp(strakes, state.Strake, epp);
    // The open Epp ran across junctions: it belongs to those strakes too.
    for (int k = 1; k <= state.Crossed; ++k)
      appendEpp(strakes, state.Strake - k, epp);
    state.Crossed = 0;
    state.OpenStart = i;
    if (state.Advance) {
      ++state.Strake;
      state.Advance = false;
    }
    return;
  }
  const OccurrenceRecord& o = occurrences[static_cast<std::size_t>(i)];
  if (o.HdlOcc != 0) {
    const int end = ChainEnd(occurrences, i);
    for (int j = std::min(i, end); j <= std::max(i, end); ++j) {
      if (IsEppBoundary(j, occurrences, section, panel, false, false)) {
        // A junction at a boundary closes nothing itself: the strake moves
        // on once the Epp that ends there is closed.
        junction = false;
        if (j > i)
          state.Advance = true;
        else
          ++state.Strake;
        return;
      }
    }
  }
  ++state.Crossed;
  ++state.Strake;
}

void BuildPanelEpps(const SectionRecord& section, int panel, const OccurrenceList& occurrences, PanelResultSet& results, bool swap)
{
  const PanelRecord* record = eppPanelOf(section, panel);
  const int n = occurrenceCount(occurrences);
  if (!record || n < 1)
    return;
  const int strakeCount = std::max<int>(record->NStrake, 0);
  std::vector<StrakeResult>& strakes = results.Strakes;
  if (static_cast<int>(strakes.size()) < strakeCount + 1)
    strakes.resize(static_cast<std::size_t>(strakeCount) + 1);
  // Every build starts the Epp lists afresh; the other fields are kept.
  for (std::size_t s = 1; s < strakes.size(); ++s) {
    strakes[s].Epps.assign(1, EppRecord{});
    strakes[s].EppCount = 0;
    strakes[s].FirstOccurrence = 0;
    strakes[s].LastOccurrence = 0;
  }
  StiffenerEntries entries(results.Stiffeners, CGeoStiff::CountPanelStiffeners(section, panel));

  const int first = ChainEnd(occurrences, 1);
  const int last = ChainEnd(occurrences, n);
  EppBuildState state;
  state.Strake = 1;
  state.OpenStart = first;
  if (strakeCount >= 1)
    strakes[1].FirstOccurrence = 1;
  EppReference current{0, 0, first};
  int pending = 0; // entries still waiting for their side 2

  for (int i = 2; i <= last; ++i) {
    const OccurrenceRecord& o = occurrences[static_cast<std::size_t>(i)];
    const bool boundary =
      (ChainEnd(occurrences, i) != state.OpenStart && IsEppBoundary(i, occurrences, section, panel, swap, false)) || i == last;
    bool junction = o.Type == OccurStrakeJunction;
    if (junction) {
      if (state.Strake >= 1 && state.Strake <= strakeCount)
        strakes[static_cast<std::size_t>(state.Strake)].LastOccurrence = static_cast<std::int16_t>(i);
      if (state.Strake >= 1 && state.Strake < strakeCount)
        strakes[static_cast<std::size_t>(state.Strake + 1)].FirstOccurrence = static_cast<std::int16_t>(i);
    }
    if (boundary || junction)
      CloseEpp(state, i, junction, section, panel, occurrences, strakes, swap);
    if (o.Type == OccurStiffener) {
      entries.append(1, i, o.StiffSpan);
      ++pending;
    } else if (o.Type == OccurMidPoint) {
      entries.enlarge();
      entries.append(2, i, o.StiffSpan);
      ++pending;
    }
    if (!(boundary || junction))
      continue;
    const EppReference previous = current;
    if (junction) {
      // The Epp still open runs on across the junction; it will also be
      // listed under the strake just left.
      current.Strake = state.Strake - 1;
      current.Epp = eppCountOf(strakes, current.Strake) + 1;
    } else {
      current.Strake = eppCountOf(strakes, state.Strake) == 0 ? state.Strake - 1 : state.Strake;
      current.Epp = eppCountOf(strakes, current.Strake);
    }
    current.Occurrence = i;
    const int waiting = pending;
    for (int k = entries.count() - waiting + 1; k <= entries.count(); ++k) {
      StiffResult& entry = entries.at(k);
      const int at = ChainEnd(occurrences, entry.Occur);
      if (at != previous.Occurrence)
        setSide(entry, 1, current);
      // An entry exactly at i keeps side 1 and waits for the next Epp.
      if (at != i) {
        setSide(entry, 2, current);
        --pending;
      }
    }
  }
  // Stiffeners at the final point, after the occurrence standing for it.
  for (int i = last + 1; i <= n; ++i)
    if (occurrences[static_cast<std::size_t>(i)].Type == OccurStiffener)
      setSide(entries.append(1, i, occurrences[static_cast<std::size_t>(i)].StiffSpan), 1, current);
  if (strakeCount >= 1)
    strakes[static_cast<std::size_t>(strakeCount)].LastOccurrence = static_cast<std::int16_t>(n);
  if (entries.count() != entries.places()) {
    std::string text = "Probleme in StiffL data on panel ";
    text += std::to_string(panel);
    Outils::MsgWarning(text);
  }
}

float StiffenerSpacing(int i, const OccurrenceList& occurrences, const SectionRecord& section, int panel)
{
  const int n = occurrenceCount(occurrences);
  if (i < 1 || i > n)
    return 0.0f;
  const int m = ChainEnd(occurrences, i);
  const float s = occurrences[static_cast<std::size_t>(m)].S;
  float below = 0.0f, above = 0.0f;
  for (int j = m - 1; j >= 1; --j)
    if (ChainEnd(occurrences, j) != m && IsEppBoundary(j, occurrences, section, panel, false, true)) {
      below = s - occurrences[static_cast<std::size_t>(j)].S;
      break;
    }
  for (int j = m + 1; j <= n; ++j)
    if (ChainEnd(occurrences, j) != m && IsEppBoundary(j, occurrences, section, panel, false, true)) {
      above = occurrences[static_cast<std::size_t>(j)].S - s;
      break;
    }
  return (below + above) / 2.0f;
}

float EppSpacing(const EppRecord& epp)
{
  return epp.Trans ? 0.0f : epp.Spac;
}

void BuildAllEpps(const BsdRecord& bsd, const SectionRecord& section, const std::vector<OccurrenceList>& occurrences,
                  std::vector<PanelResultSet>& results, std::vector<PanelNetScantlings>& net, bool swap)
{
  (void)bsd;
  const int panels = std::max<int>(section.NPanels, 0);
  if (static_cast<int>(results.size()) < panels + 1)
    results.resize(static_cast<std::size_t>(panels) + 1);
  ResetNetToGross(section, net);
  for (int p = 1; p <= panels; ++p) {
    const PanelRecord* panel = eppPanelOf(section, p);
    if (!panel || panel->Nnode <= 1 || p >= static_cast<int>(occurrences.size()))
      continue;
    const OccurrenceList& list = occurrences[static_cast<std::size_t>(p)];
    PanelResultSet& set = results[static_cast<std::size_t>(p)];
    BuildPanelEpps(section, p, list, set, swap);
    AddCorrugationStiffeners(section, p, list, set, net[static_cast<std::size_t>(p)]);
  }
}

void IniEpp(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, bool swap)
{
  if (run.Options.EppDone)
    return;
  MHyperShared::SetStatusText("IniEpp");
  BuildAllEpps(bsd, section, run.Occurrences, run.PanelResults, run.Net, swap);
  MHyperShared::SetStatusText("Net Scantling");
  // Without compartments the faces cannot be told apart: the net
  // scantlings stay the gross ones that the build set.
  if (section.NComp >= 1)
    ComputeNetScantlings(section.Main.StateType != 3, bsd, section, run.Occurrences, run.PanelResults, run.Net);
  run.Options.EppDone = true;
}
} // namespace KespRule::CIniEPP
