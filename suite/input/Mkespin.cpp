// Scaffolding until the edit bookkeeping lands.
#include "Mkespin.h"

namespace Mkespin {
void SaveUndo(const std::string&) {}
void RefreshViews() {}
void RecomputeAndRefresh() {}
void NewSection(const std::string&) {}
void PaintSection() {}
void InsertStrake(SectionRecord&, bool) {}
void RemoveStrake(std::vector<PanelRecord>&, int, int) {}
void DeletePanel(std::vector<PanelRecord>&, int, std::int16_t&, std::vector<CompartmentRecord>&, int) {}
void ShiftNodeRef(int, NodeRef&) {}
void DefaultArcRadius(std::vector<NodeRecord>&, int, float) {}
void DefaultTangentCircle(std::vector<NodeRecord>&, int, float) {}
} // namespace Mkespin
