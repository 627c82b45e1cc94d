#pragma once
// Minul: the section view's services for the section input program: the hit
// test, fitting and zooming the view, the legend of the checks window, the
// main window's hint, the current objects of a panel, the stiffener marks,
// the texts of codes, the ship state of a hosted run, the titles of the
// input report and the copy of the drawing to the clipboard.

#include "BsdRecord.h"
#include "McontrolsForms.h"
#include "SectionRecord.h"
#include "StiffenerSelection.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

class FM_Graph;

namespace Minul {
// Scroll bar positions of the section view count in 1/32 m.
inline constexpr int ScrollStepsPerMetre = Mcontrols::ScrollStepsPerMetre;
// What FindObject found under the point.
enum ObjectFound : std::int32_t {
  NothingFound = 0,
  PanelFound = 1,
  NodeFound = 2,
  StrakeFound = 3,
  CompartmentFound = 4,
  StiffenerFound = 5,
  WeldJointFound = 6,
  TransverseFound = 7,
  SpecialSpanFound = 8,
  DeckLoadFound = 9
};
// The object of the section within `tolerance` of (x, y), among those the
// drawing options show: its kind (ObjectFound), panel, index, sub-index and
// value (see the definition for each kind).
std::int32_t FindObject(float x, float y, int& panel, int& index, int& subIndex, float& value, float tolerance);
// The view fitted to the section with the program's basic ship data.
void InitSectionView(FM_Graph& view);
// The drawing extent of the section and the empty-section flag; true when
// there is an extent to draw.
bool ComputeViewExtent(const BsdRecord& bsd);
// The extent, then, when there is one, the whole section fitted into the
// picture and the scroll ranges set.
void FitView(FM_Graph& view, const BsdRecord& bsd);
// Scroll bar ranges, 32 steps per metre, from the picture's visible window.
void SetScrollRanges(FM_Graph& view);
void ResetZoom(FM_Graph& view);
// The legend of the drawing options in the checks window under the title.
void ShowLegend(const std::string& title);
// A text, or a catalogue number, in the main window's hint label.
void ShowHelpText(const std::variant<int, std::string>& text);
void InitPanelCursor(SectionRecord& section);
std::string CurveTypeText(std::int32_t curve);
std::string PositionCodeText(std::int32_t code);
std::string BracketText(std::int32_t code);
// Brackets and a soft-toe end connection exclude each other unless the user
// confirms: the Yes/No warning, true on Yes.
bool SoftToeWithBracketsConfirmed();
// In the hosted mode: the ship state from "ship.ini" two folders above the
// database's folder.
void ReadShipState(const std::string& databasePath, SectionMainData& main);
// The six page titles of the input report: program, section, file, ship,
// the title block's next text, the date.
using ReportTitles = std::array<std::string, 6>;
void BuildReportTitles(const SectionRecord& section, const BsdRecord& bsd);
const ReportTitles& reportTitles();
void CopySectionDrawing();
} // namespace Minul
