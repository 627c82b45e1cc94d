// The section queries the rule engine asks while it walks the panels: the
// transverse stiffening, node interval and connected panel at a point, end
// references, shared stiffener points and the material of a transverse
// stiffening.

#include "MCompute.h"
#include "Outils.h"

#include "ZqUtil32.h"

namespace {
using MCompute::usable;
} // namespace

// The outputs are zeroed before the search, so a false return leaves type, spacing and index at 0.
// Zones are tried in list order and the first that holds s wins, so where two overlap the lower
// index is given.
bool MCompute::FindTransverseAtAbscissa(const SectionRecord& section, std::int16_t i, float s, std::int32_t& type, float& spacing,
                                        std::int16_t& index, float tolerance)
{
  type = 0;
  spacing = 0.0f;
  index = 0;
  const PanelRecord* panel = FindPanel(section, i);
  if (!panel)
    return false;
  for (int k = 1; k <= usable(panel->NTrans, panel->Trans); ++k) {
    const TransStiffRecord& trans = panel->Trans[std::size_t(k)];
    if (IsInZone(section.Panels, i, s, trans, tolerance)) {
      type = trans.Scant[1].Type;
      spacing = trans.Spac;
      index = static_cast<std::int16_t>(k);
      return true;
    }
  }
  return false;
}

// Returns the lowest-numbered panel, other than the node's own, on which NodeToS can place the
// node, or 0 when there is none. With checkNodes, a panel that already has a node referring to ref
// is passed over and the search goes on.
std::int16_t MCompute::HasConnectedPanel(const SectionRecord& section, const NodeRef& ref, bool checkNodes)
{
  for (int q = 1; q <= usable(section.NPanels, section.Panels); ++q) {
    if (q == ref.Ipan)
      continue;
    float s = 0.0f;
    if (!NodeToS(section, ref, static_cast<std::int16_t>(q), s))
      continue;
    bool heldAlready = false;
    if (checkNodes) {
      const PanelRecord& other = section.Panels[std::size_t(q)];
      for (int k = 1; k <= usable(other.Nnode, other.Nodes) && !heldAlready; ++k) {
        const NodeRecord& node = other.Nodes[std::size_t(k)];
        heldAlready = node.Inter == 3 && node.Ipan == ref.Ipan && node.Inod == ref.Inod;
      }
    }
    if (!heldAlready)
      return static_cast<std::int16_t>(q);
  }
  return 0;
}

// Interval k runs from node k - 1 to node k, so a valid answer is at least 2 and 0 is free to mean
// "in no interval". An abscissa accepted by two neighbours goes to the lower one.
std::int16_t MCompute::NodeIntervalAt(const PanelRecord& panel, float s, float tolerance)
{
  for (int k = 2; k <= usable(panel.Nnode, panel.Nodes); ++k)
    if (Outils::IsInRange(s, panel.Nodes[std::size_t(k - 1)].S, panel.Nodes[std::size_t(k)].S, tolerance))
      return static_cast<std::int16_t>(k);
  return 0;
}

std::int32_t MCompute::GetNodeValueAt(const SectionRecord& section, std::int16_t i, float s)
{
  const PanelRecord* panel = FindPanel(section, i);
  if (!panel)
    return 0;
  const std::int16_t k = NodeIntervalAt(*panel, s, section.Tolerance);
  // The value is read from the node that ends the interval, not the one that starts it.
  return k == 0 ? 0 : panel->Nodes[std::size_t(k)].PCod;
}

float MCompute::EndFactor(std::int32_t endCode)
{
  if (endCode == 0)
    return 1.0f;
  if (endCode == 1)
    return 0.9f;
  // Any other code, negative ones included, gives a factor of zero.
  return 0.0f;
}

bool MCompute::IsEndOfRecord(const std::array<std::int16_t, 4>& ends, std::int16_t panel, std::int16_t node)
{
  // The panels stand in slots 0 and 1 and their nodes in slots 2 and 3: {5, 7, 1, 4} means node 1
  // of panel 5 and node 4 of panel 7.
  return IsInPairList({NodeRef{ends[0], ends[2]}, NodeRef{ends[1], ends[3]}}, panel, node);
}

bool MCompute::IsInPairList(const std::array<NodeRef, 2>& pairs, std::int16_t panel, std::int16_t node)
{
  const NodeRef wanted{panel, node};
  return pairs[0] == wanted || pairs[1] == wanted;
}

// One coincident point is enough. Each point is compared only with its counterpart, so flange
// point 1 of a is not tried against flange point 2 of b.
bool MCompute::SharesStiffenerPoint(const StiffenerRecord& a, const StiffenerRecord& b, float tolerance)
{
  const StiffenerCalc& p = a.Calc;
  const StiffenerCalc& q = b.Calc;
  return ZqUtil32::IsSamePoint(p.Y, p.Z, q.Y, q.Z, tolerance) || ZqUtil32::IsSamePoint(p.YTop, p.ZTop, q.YTop, q.ZTop, tolerance) ||
         ZqUtil32::IsSamePoint(p.YFl[1], p.ZFl[1], q.YFl[1], q.ZFl[1], tolerance) ||
         ZqUtil32::IsSamePoint(p.YFl[2], p.ZFl[2], q.YFl[2], q.ZFl[2], tolerance);
}

std::int16_t MCompute::GetTransverseMaterial(const SectionRecord& section, std::int16_t i, std::int16_t n)
{
  const PanelRecord* panel = FindPanel(section, i);
  // A material of 0 counts as not given and, like an unknown panel or an index out of range, leads
  // to the default below.
  if (panel && n >= 1 && n <= usable(panel->NTrans, panel->Trans) && panel->Trans[std::size_t(n)].Mater != 0)
    return panel->Trans[std::size_t(n)].Mater;
  // The default is looked up with the stiffening's index in place of a
  // strake's, as the rule program always did.
  return DefaultStrakeMaterial(section, i, n);
}
