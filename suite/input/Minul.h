#pragma once
// Minul: the section view's services for the section input program: the hit
// test, fitting and zooming the view, the legend of the checks window, the
// main window's hint, the current objects of a panel, the stiffener marks,
// the texts of codes, the ship state of a hosted run, the titles of the
// input report and the copy of the drawing to the clipboard.

#include "BsdRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>
#include <variant>

class FM_Graph;

namespace Minul {
// The object of the section within `tolerance` of (x, y): its kind (0 none,
// 2 a node ...), panel, index, sub-index and value.
std::int32_t FindObject(float x, float y, int& panel, int& index, int& subIndex, float& value, float tolerance);
// Sets the empty-section flag; else the drawing window, scale and scroll bars.
void InitSectionView(FM_Graph& view);
void FitView(FM_Graph& view, const BsdRecord& bsd);
void SetScrollRanges(FM_Graph& view);
void ResetZoom(FM_Graph& view);
void ShowLegend(const std::string& title);
// A text, or a catalogue number, in the main window's hint label.
void ShowHelpText(const std::variant<int, std::string>& text);
void InitPanelCursor(SectionRecord& section);
void MarkGroupStiffeners(SectionRecord& section);
void SelectStiffener(SectionRecord& section, int k, bool secondList);
std::string CurveTypeText(std::int32_t curve);
std::string PositionCodeText(std::int32_t code);
std::string BracketText(std::int32_t code);
// In the hosted mode: the ship state from "ship.ini" two folders above the
// database's folder.
void ReadShipState(const std::string& databasePath, SectionMainData& main);
void CopySectionDrawing();
} // namespace Minul
