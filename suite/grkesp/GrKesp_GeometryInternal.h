#pragma once
// Safe access to the numbered items of the section records for the geometry
// sources: a count never reaches beyond the list that holds the items.

#include "SectionRecord.h"

#include <algorithm>
#include <vector>

namespace GrKesp::detail {
// Number of usable items 1..count of a list whose element 0 is unused.
template <class T> int usableCount(std::int16_t count, const std::vector<T>& list)
{
  return std::max(0, std::min<int>(count, static_cast<int>(list.size()) - 1));
}

inline int nodeCount(const PanelRecord& panel)
{
  return usableCount(panel.Nnode, panel.Nodes);
}

inline int panelCount(const std::vector<PanelRecord>& panels, std::int16_t nPanels)
{
  return usableCount(nPanels, panels);
}

// The corrugation of a node when it has a profile list to work on.
inline const CorrugationRecord* corrugationOf(const NodeRecord& node)
{
  return node.Shape.Corr && !node.Shape.Corr->Points.empty() ? &*node.Shape.Corr : nullptr;
}

// Length of the piece ending at node k as the abscissa counts it: straight
// and corrugated pieces by their chord, arcs by their arc; other kinds of
// piece add nothing (`counts` false).
float pieceLength(const NodeRecord& previous, const NodeRecord& node, bool& counts);

// The arc (curve type 3) or tangent circle (type 4) ending at node k of a
// node list whose last node is `last`: centre, angles, the tangent points
// written into nodes k-1 and k, and node k's abscissa. False when the curve
// cannot be built (its outputs then keep their values).
bool computeRoundPiece(std::vector<NodeRecord>& nodes, int k, int last);
} // namespace GrKesp::detail
