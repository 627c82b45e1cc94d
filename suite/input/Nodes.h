#pragma once
// Nodes: adding, inserting and deleting the nodes and panels of the section,
// with the node references of the section corrected after each change.

#include "SectionRecord.h"

namespace Nodes {
// A free place near the last node of the current panel.
void FindPlaceForNode(float& y, float& z);
void AppendNode(SectionRecord& section, const NodeRecord& node);
void AddPanel(SectionRecord& section, const NodeRecord& firstNode);
void InsertNodeAt(std::vector<PanelRecord>& panels, float y, float z, int panelCount, int p, int n);
void DeleteNode(std::vector<PanelRecord>& panels, int panelCount, int p, int n);
void ShiftRefAfterInsert(const NodeRef& inserted, NodeRef& ref);
// False when the reference cannot be re-pointed.
bool FixRefAfterDelete(const NodeRef& deleted, NodeRef& ref, float y, float z, const std::vector<PanelRecord>& panels, int panelCount,
                       float tolerance);
int CountCorrugatedNodes(const SectionRecord& section);
int CountCircleNodes(const SectionRecord& section);
int MaxAbsNode(const SectionRecord& section);
} // namespace Nodes
