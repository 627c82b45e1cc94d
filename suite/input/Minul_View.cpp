// Scaffolding until the section view services land.
#include "Minul.h"

namespace Minul {
std::int32_t FindObject(float, float, int&, int&, int&, float&, float) { return 0; }
void InitSectionView(FM_Graph&) {}
void FitView(FM_Graph&, const BsdRecord&) {}
void SetScrollRanges(FM_Graph&) {}
void ResetZoom(FM_Graph&) {}
void ShowLegend(const std::string&) {}
void ShowHelpText(const std::variant<int, std::string>&) {}
void InitPanelCursor(SectionRecord&) {}
void MarkGroupStiffeners(SectionRecord&) {}
void SelectStiffener(SectionRecord&, int, bool) {}
std::string CurveTypeText(std::int32_t) { return {}; }
std::string PositionCodeText(std::int32_t) { return {}; }
std::string BracketText(std::int32_t) { return {}; }
void ReadShipState(const std::string&, SectionMainData&) {}
void CopySectionDrawing() {}
} // namespace Minul
