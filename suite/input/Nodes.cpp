// Scaffolding until the node operations land.
#include "Nodes.h"

namespace Nodes {
void FindPlaceForNode(float& y, float& z) { y = z = 0.0f; }
void AppendNode(SectionRecord&, const NodeRecord&) {}
void AddPanel(SectionRecord&, const NodeRecord&) {}
void InsertNodeAt(std::vector<PanelRecord>&, float, float, int, int, int) {}
void DeleteNode(std::vector<PanelRecord>&, int, int, int) {}
void ShiftRefAfterInsert(const NodeRef&, NodeRef&) {}
bool FixRefAfterDelete(const NodeRef&, NodeRef&, float, float, const std::vector<PanelRecord>&, int, float) { return false; }
int CountCorrugatedNodes(const SectionRecord&) { return 0; }
int CountCircleNodes(const SectionRecord&) { return 0; }
int MaxAbsNode(const SectionRecord&) { return 0; }
} // namespace Nodes
