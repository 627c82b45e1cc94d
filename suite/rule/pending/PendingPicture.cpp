// Placeholder definitions of the section picture, navigation and picking
// until they are written; removed by the change that writes them.
#include "Minul.h"
#include "Mkespul.h"
#include "Mouse.h"

// The navigation bodies leave the section and the results as passed, so the current selection
// stays where it was.
void Mkespul::NextStrake(SectionRecord&, KespRule::RuleRunResults&, bool) {}
void Mkespul::PreviousStrake(SectionRecord&, KespRule::RuleRunResults&, bool) {}
void Mkespul::NextStiffener(SectionRecord&, KespRule::RuleRunResults&) {}
void Mkespul::PreviousStiffener(SectionRecord&, KespRule::RuleRunResults&) {}
void Mkespul::NextTransverse(SectionRecord&, KespRule::RuleRunResults&) {}
void Mkespul::PreviousTransverse(SectionRecord&, KespRule::RuleRunResults&) {}
void Mkespul::NextSpan(SectionRecord&, KespRule::RuleRunResults&) {}
void Mkespul::PreviousSpan(SectionRecord&, KespRule::RuleRunResults&) {}
// Reports nothing found and leaves the panel number passed by reference unchanged, so a caller may
// not read it as a result.
bool Mkespul::FindPanelWithStiffResults(const KespRule::RuleRunResults&, std::int16_t&, int) { return false; }
void Mkespul::SelectStiffenerResult(const SectionRecord&, KespRule::RuleRunResults&, std::int16_t, std::int32_t) {}
// The form is not kept, which is why GetResultForm has nothing to hand back afterwards.
void Mkespul::RegisterResultForm(std::int32_t, ResultForm) {}
// Null for every index, registered or not: a caller has to test the pointer before using it.
QWidget* Mkespul::GetResultForm(std::int32_t) { return nullptr; }
void Mkespul::ShowResultForm(std::int32_t) {}
void Mkespul::RefreshResultForm() {}
void Mkespul::RefreshViews() {}
void Mkespul::ForgetResultForms() {}

void Minul::AttachSectionView(FM_Graph&) {}
void Minul::AttachPanelChooser(FM_CBPanel&) {}
void Minul::RedrawSectionView(FM_Graph&) {}
void Minul::InitSectionView(FM_Graph&, const BsdRecord&) {}
void Minul::UpdateScrollBars(FM_Graph&) {}
void Minul::ResetZoom(FM_Graph&) {}
void Minul::ShowLegend(const std::string&) {}
void Minul::ShowHelpText(const std::string&) {}
void Minul::ShowHelpText(int) {}
void Minul::CopyToClipboard() {}
// The main data keep the values they had before the call.
void Minul::ReadShipState(const std::string&, SectionMainData&) {}
void Minul::SelectStiffener(SectionRecord&, std::int16_t, bool) {}
void Minul::MarkGroupStiffeners(SectionRecord&) {}
void Minul::CheckCurrentItems(SectionRecord&, KespRule::RuleRunResults&) {}
// The hit returned is value-initialised, whatever the point, the view options or the results are.
Minul::Hit Minul::FindObject(float, float, float, const SectionRecord&, const ViewOptions&, const KespRule::RuleRunResults&, std::int32_t,
                             std::int32_t)
{
  return {};
}

void Mouse::MyMouseDown(FM_Graph&, int, int, float, float) {}
void Mouse::MyMouseMove(FM_Graph&, int, int, float, float) {}
// The tolerance is 0 for any arguments, so it does not grow or shrink with the view.
float Mouse::ClickTolerance(float, float) { return 0.0f; }
