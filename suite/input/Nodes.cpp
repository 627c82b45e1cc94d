/*
 * Edits the node lists of the panels and keeps what points into them in step. Nodes are named by
 * panel and index, both counted from 1 with element 0 unused, so an insertion or deletion shifts
 * the later indices of its panel. InsertNodeAt and DeleteNode therefore change the list first and
 * then correct the references held by other nodes, stiffener groups, zones and compartments. The
 * compartments come from the program's shared section, so the panels passed in must be that
 * section's. Appending a node shifts no index and needs no correction.
 */
#include "Nodes.h"

#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Outils.h"
#include "WinPrompts.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {
using MCompute::usable;

std::mt19937& placeGenerator()
{
  // One fixed seed: the places offered for new nodes are the same from one
  // run to the next, so that a session can be repeated.
  static std::mt19937 generator(20001u);
  // The generator keeps its state between calls, so an offered place depends on how many draws
  // came before it in the run.
  return generator;
}

float clampNodePlace(float value, float lower, float upper)
{
  return value < lower ? lower : value > upper ? upper : value;
}

int nodePanelsIn(const std::vector<PanelRecord>& panels, int panelCount)
{
  // The last element's index is one less than the size: a count of 5 over a vector of 4 elements
  // gives 3, and an empty vector gives 0 rather than -1.
  return std::max(0, std::min<int>(panelCount, static_cast<int>(panels.size()) - 1));
}

// Every node reference of the panels other than the nodes' own: the start
// node of each stiffener group and both node limits of each zone.
template <class Visit> void forEachNodeLimitRef(std::vector<PanelRecord>& panels, int panelCount, Visit visit)
{
  const int count = nodePanelsIn(panels, panelCount);
  for (int i = 1; i <= count; ++i) {
    PanelRecord& panel = panels[std::size_t(i)];
    for (int g = 1; g <= usable(panel.Nstigr, panel.Groups); ++g) {
      StiffGroupRecord& group = panel.Groups[std::size_t(g)];
      // The record keeps panel and node as two fields, so the visitor works on a copy and its
      // result is written back.
      NodeRef ref{group.Ipan, group.Inod};
      visit(ref, "stiffener group " + std::to_string(g) + " of panel " + std::to_string(i));
      group.Ipan = ref.Ipan;
      group.Inod = ref.Inod;
    }
    auto zones = [&](auto& list, std::int16_t listCount, const char* what) {
      for (int k = 1; k <= usable(listCount, list); ++k) {
        ZoneLimits& zone = list[std::size_t(k)];
        const std::string name = std::string(what) + " " + std::to_string(k) + " of panel " + std::to_string(i);
        // The two limits are visited separately: one may be lost or moved while the other stays.
        NodeRef first{zone.Ipan1, zone.Inod1};
        visit(first, name);
        zone.Ipan1 = first.Ipan;
        zone.Inod1 = first.Inod;
        NodeRef second{zone.Ipan2, zone.Inod2};
        visit(second, name);
        zone.Ipan2 = second.Ipan;
        zone.Inod2 = second.Inod;
      }
    };
    zones(panel.Trans, panel.NTrans, "transverse stiffening");
    zones(panel.Spans, panel.NSpan, "special span");
    zones(panel.DeckLoads, panel.NDeckL, "deck load");
    zones(panel.Work1, panel.NWork1, "work zone");
    zones(panel.Work2, panel.NWork2, "work zone");
    zones(panel.Work3, panel.NWork3, "work zone");
  }
}

bool refNamesNode(const NodeRef& ref, const NodeRef& place)
{
  // A zero in either part means no node, so an empty reference is never reported as lost.
  return ref.Ipan != 0 && ref.Inod != 0 && ref == place;
}

// The message of a reference that named the deleted node and that no other
// node could take over: it now names no node.
void reportLostNodeRef(const NodeRef& deleted, const std::string& holder)
{
  MHyperShared::TraceMessage("Node ¤ of panel ¤ deleted : the reference of ¤ to it is removed",
                             {int(deleted.Inod), int(deleted.Ipan), holder});
}
} // namespace

namespace Nodes {
// Tries the place one step beyond the last node in y and z, then wanders at random until no object
// lies within half a step. Without a current panel, or with no node in it, y and z keep the
// caller's values.
void FindPlaceForNode(float& y, float& z)
{
  const SectionRecord& section = Kespin::state().Section;
  const PanelRecord* panel = Kespin::currentPanel();
  if (!panel)
    return;
  const int count = usable(panel->Nnode, panel->Nodes);
  if (count == 0)
    return;
  const float width = section.DrawWidth;
  const float height = section.DrawHeight;
  float step = Outils::RoundTo(width / 25.0f, 1);
  // A step rounded down to zero would repeat the same place on each try, since the moves below are
  // multiples of it.
  if (std::fabs(step) < 0.001f)
    step = 0.5f;
  const float yMax = Outils::RoundTo(width / 2.0f, 2);
  // With the symmetry flag at 1 the places run over both signs of y, otherwise from 0 up to half
  // the width.
  const float yMin = section.Main.SymFlag == 1 ? -yMax : 0.0f;
  const float zMax = Outils::RoundTo(height, 2);
  const NodeRecord& last = panel->Nodes[std::size_t(count)];
  float py = clampNodePlace(Outils::RoundTo(last.y + step, 1), yMin, yMax);
  float pz = clampNodePlace(Outils::RoundTo(last.z + step, 1), 0.0f, zMax);

  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  int tries = 0;
  for (;;) {
    int hitPanel = 0, hitIndex = 0, hitSub = 0;
    float hitValue = 0.0f;
    if (Minul::FindObject(py, pz, hitPanel, hitIndex, hitSub, hitValue, step / 2.0f) == 0)
      break;
    // The limit ends the search when the surroundings are full. The last place tried is then
    // returned although something is there, and only debug mode says so.
    if (++tries > 1000) {
      if (Kespin::state().DebugMode)
        WinPrompts::message({"Could not find a place for a new node !", "", WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
      break;
    }
    const float r1 = uniform(placeGenerator());
    const float r2 = uniform(placeGenerator());
    // Each move starts from the previous try, not from the last node, so the search can drift away
    // from a crowded spot. It covers up to half a step either way in y and up to a full step in z.
    py = clampNodePlace(Outils::RoundTo(py - (0.5f - r1) * step, 1), yMin, yMax);
    pz = clampNodePlace(Outils::RoundTo(pz - (0.5f - r2) * 2.0f * step, 1), 0.0f, zMax);
  }
  y = py;
  z = pz;
}

// Adds the node at the end of the current panel and makes it the current node. An invalid current
// panel leaves the section unchanged.
void AppendNode(SectionRecord& section, const NodeRecord& node)
{
  const int p = section.CurPanel;
  if (p < 1 || p > usable(section.NPanels, section.Panels))
    return;
  PanelRecord& panel = section.Panels[std::size_t(p)];
  SuiteList::resize(panel.Nnode, panel.Nodes, static_cast<std::int16_t>(usable(panel.Nnode, panel.Nodes) + 1));
  const std::int16_t absolute = GrKesp::Absnode(section.Panels, section.NPanels, section.CurPanel, panel.Nnode);
  panel.CurNode = panel.Nnode;
  NodeRecord& added = panel.Nodes[std::size_t(panel.Nnode)];
  added = node;
  // Set after the record is copied, because the copy would overwrite it with the caller's number.
  added.Absn = absolute;
}

void AddPanel(SectionRecord& section, const NodeRecord& firstNode)
{
  const int previous = usable(section.NPanels, section.Panels);
  SuiteList::resize(section.NPanels, section.Panels, static_cast<std::int16_t>(previous + 1));
  // The reference is taken after the resize, which may move the panels in memory.
  PanelRecord& panel = section.Panels[std::size_t(section.NPanels)];
  panel = PanelRecord{};
  panel.Name = "Panel " + std::to_string(section.NPanels);
  // A further panel takes over bending and spans from the one before it; the first panel has none
  // to copy and gets fixed values.
  if (previous >= 1) {
    const PanelRecord& before = section.Panels[std::size_t(previous)];
    panel.Bending = before.Bending;
    panel.SpanS = before.SpanS;
    panel.SpanL = before.SpanL;
  } else {
    panel.Bending = 100.0f;
    panel.SpanS = 1.0f;
    panel.SpanL = 1.0f;
  }
  // Every list of the new panel holds its unused element 0 and nothing else.
  SuiteList::resize(panel.Nnode, panel.Nodes, 0);
  SuiteList::resize(panel.Nstigr, panel.Groups, 0);
  SuiteList::resize(panel.NStrake, panel.Strakes, 0);
  SuiteList::resize(panel.NTrans, panel.Trans, 0);
  SuiteList::resize(panel.NSpan, panel.Spans, 0);
  SuiteList::resize(panel.NDeckL, panel.DeckLoads, 0);
  panel.CurNode = 0;
  // The new panel must be current before its first node is added, as AppendNode works on the
  // current panel.
  section.CurPanel = section.NPanels;
  Mkespin::InsertStrake(section, false);
  AppendNode(section, firstNode);
}

// The new node takes index n and the old node n moves to n + 1, so n must name an existing node;
// adding behind the last one is AppendNode's work.
void InsertNodeAt(std::vector<PanelRecord>& panels, float y, float z, int panelCount, int p, int n)
{
  if (p < 1 || p > nodePanelsIn(panels, panelCount))
    return;
  PanelRecord& panel = panels[std::size_t(p)];
  const int count = usable(panel.Nnode, panel.Nodes);
  if (n < 1 || n > count)
    return;
  // The new node starts as a copy of node n and keeps its other properties, but not its tie to
  // another node.
  NodeRecord inserted = panel.Nodes[std::size_t(n)];
  inserted.y = y;
  inserted.z = z;
  inserted.Inter = 0;
  panel.Nodes.insert(panel.Nodes.begin() + n, inserted);
  panel.Nnode = static_cast<std::int16_t>(count + 1);
  panel.CurNode = static_cast<std::int16_t>(n);

  const NodeRef place{static_cast<std::int16_t>(p), static_cast<std::int16_t>(n)};
  for (int i = 1; i <= nodePanelsIn(panels, panelCount); ++i) {
    PanelRecord& other = panels[std::size_t(i)];
    for (int k = 1; k <= usable(other.Nnode, other.Nodes); ++k) {
      NodeRecord& node = other.Nodes[std::size_t(k)];
      // At Inter 0 the node's panel and index fields are not in use as a reference.
      if (node.Inter == 0)
        continue;
      NodeRef ref{node.Ipan, node.Inod};
      ShiftRefAfterInsert(place, ref);
      node.Ipan = ref.Ipan;
      node.Inod = ref.Inod;
    }
  }
  forEachNodeLimitRef(panels, panelCount, [&](NodeRef& ref, const std::string&) { ShiftRefAfterInsert(place, ref); });
  SectionRecord& section = Kespin::state().Section;
  for (int c = 1; c <= usable(section.NComp, section.Compartments); ++c)
    for (std::size_t e = 1; e < section.Compartments[std::size_t(c)].Np.size(); ++e)
      ShiftRefAfterInsert(place, section.Compartments[std::size_t(c)].Np[e]);
}

// Removes the node before any reference is corrected, so that the search for a substitute sees the
// new indices and cannot find the deleted node itself.
void DeleteNode(std::vector<PanelRecord>& panels, int panelCount, int p, int n)
{
  if (p < 1 || p > nodePanelsIn(panels, panelCount))
    return;
  PanelRecord& panel = panels[std::size_t(p)];
  const int count = usable(panel.Nnode, panel.Nodes);
  if (n < 1 || n > count)
    return;
  // Copied before the erase, since its point is still needed to look for a substitute.
  const NodeRecord removed = panel.Nodes[std::size_t(n)];
  panel.Nodes.erase(panel.Nodes.begin() + n);
  panel.Nnode = static_cast<std::int16_t>(count - 1);
  // The last remaining node becomes current, or 0 when the panel is now empty.
  panel.CurNode = panel.Nnode;

  SectionRecord& section = Kespin::state().Section;
  const float tolerance = section.Tolerance;
  const NodeRef place{static_cast<std::int16_t>(p), static_cast<std::int16_t>(n)};
  // A reference to the deleted node that no other node at its point can
  // take over would name whichever node moved into its index: it is cleared
  // and named in the message list instead.
  auto fix = [&](NodeRef& ref, const std::string& holder) {
    // Asked before the call, which may change the reference. A false result alone does not mean a
    // loss: it is also returned for empty references and those to other panels.
    const bool namedDeleted = refNamesNode(ref, place);
    if (!FixRefAfterDelete(place, ref, removed.y, removed.z, panels, panelCount, tolerance) && namedDeleted) {
      ref = {};
      reportLostNodeRef(place, holder);
    }
  };

  for (int i = 1; i <= nodePanelsIn(panels, panelCount); ++i) {
    PanelRecord& other = panels[std::size_t(i)];
    for (int k = 1; k <= usable(other.Nnode, other.Nodes); ++k) {
      NodeRecord& node = other.Nodes[std::size_t(k)];
      if (node.Ipan != p || node.Inter < 1 || node.Inter > 3)
        continue;
      NodeRef ref{node.Ipan, node.Inod};
      // A tie of kind 3 to the deleted node is released at once; kinds 1 and 2 may pass to another
      // node at the same point.
      if (node.Inter == 3 && ref.Inod == n) {
        node.Inter = 0;
        node.Ipan = 0;
        node.Inod = 0;
        continue;
      }
      if (!FixRefAfterDelete(place, ref, removed.y, removed.z, panels, panelCount, tolerance))
        node.Inter = 0;
      node.Ipan = ref.Ipan;
      node.Inod = ref.Inod;
    }
  }
  forEachNodeLimitRef(panels, panelCount, fix);

  for (int c = 1; c <= usable(section.NComp, section.Compartments); ++c) {
    CompartmentRecord& compartment = section.Compartments[std::size_t(c)];
    // The index advances only past an entry that stays: after an erase the next entry stands at e
    // and must be checked too.
    for (std::size_t e = 1; e < compartment.Np.size();) {
      NodeRef& entry = compartment.Np[e];
      const bool namedDeleted = refNamesNode(entry, place);
      if (!FixRefAfterDelete(place, entry, removed.y, removed.z, panels, panelCount, tolerance) && namedDeleted) {
        // An entry of no node would end the circuit there: it is dropped,
        // and the circuit goes on with the next entry.
        compartment.Np.erase(compartment.Np.begin() + static_cast<std::ptrdiff_t>(e));
        reportLostNodeRef(place, "compartment " + compartment.Name);
        continue;
      }
      ++e;
    }
  }
}

// Keeps a reference on the same node after an insertion. With a node inserted at 3, references to
// 3 and 5 become 4 and 6, while 2 stays.
void ShiftRefAfterInsert(const NodeRef& inserted, NodeRef& ref)
{
  if (ref.Ipan == 0 || ref.Inod == 0 || ref.Ipan != inserted.Ipan)
    return;
  if (ref.Inod >= inserted.Inod)
    ++ref.Inod;
}

// Expects the node to be gone from the list already. After deleting node 3, a reference to 5
// becomes 4 and one to 2 stays. One to 3 goes to the first node, in panel order, within tolerance
// of the old point. On false the reference is unchanged.
bool FixRefAfterDelete(const NodeRef& deleted, NodeRef& ref, float y, float z, const std::vector<PanelRecord>& panels, int panelCount,
                       float tolerance)
{
  if (ref.Inod == 0 || ref.Ipan == 0 || ref.Ipan != deleted.Ipan)
    return false;
  if (ref.Inod > deleted.Inod) {
    --ref.Inod;
    return true;
  }
  if (ref.Inod < deleted.Inod)
    return true;
  for (int i = 1; i <= nodePanelsIn(panels, panelCount); ++i) {
    const PanelRecord& panel = panels[std::size_t(i)];
    for (int k = 1; k <= usable(panel.Nnode, panel.Nodes); ++k) {
      const NodeRecord& node = panel.Nodes[std::size_t(k)];
      if (ZqUtil32::IsSamePoint(node.y, node.z, y, z, tolerance)) {
        ref = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(k)};
        return true;
      }
    }
  }
  return false;
}

int CountCorrugatedNodes(const SectionRecord& section)
{
  int count = 0;
  for (int i = 1; i <= usable(section.NPanels, section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[std::size_t(i)];
    for (int k = 1; k <= usable(panel.Nnode, panel.Nodes); ++k)
      count += panel.Nodes[std::size_t(k)].Shape.Cur == NodeShape::Corrugation ? 1 : 0;
  }
  return count;
}

int CountCircleNodes(const SectionRecord& section)
{
  int count = 0;
  for (int i = 1; i <= usable(section.NPanels, section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[std::size_t(i)];
    for (int k = 1; k <= usable(panel.Nnode, panel.Nodes); ++k) {
      const std::int32_t curve = panel.Nodes[std::size_t(k)].Shape.Cur;
      count += curve == NodeShape::Arc || curve == NodeShape::TangentCircle ? 1 : 0;
    }
  }
  return count;
}

// Looks at each node instead of relying on the order of the numbers; a section without nodes gives
// 0.
int MaxAbsNode(const SectionRecord& section)
{
  int highest = 0;
  for (int i = 1; i <= usable(section.NPanels, section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[std::size_t(i)];
    for (int k = 1; k <= usable(panel.Nnode, panel.Nodes); ++k)
      highest = std::max<int>(highest, panel.Nodes[std::size_t(k)].Absn);
  }
  return highest;
}
} // namespace Nodes
