#pragma once
// Minul: the section picture's services: fitting the section into the
// picture, its scroll ranges, the colour legend, the help line, the copy of
// the drawing to the clipboard, the section state read from the host's
// ship file (panel type names are the kernel's, Maffect.h), the stiffener selection flags, the current
// items after a panel change, and the hit test of a point.

#include "RuleRunRecord.h"
#include "McontrolsForms.h"
#include "SectionRecord.h"
#include "StiffenerSelection.h"

#include <cstdint>
#include <string>

class FM_Graph;
class FM_CBPanel;
struct BsdRecord;
struct ViewOptions;

namespace Minul {
// Scroll positions are drawing coordinates times this.
inline constexpr int ScrollStepsPerUnit = Mcontrols::ScrollStepsPerMetre;

// The picture's paint, scroll bars, mouse and size handled from now on.
void AttachSectionView(FM_Graph& view);
// The panel chooser's clicks handled from now on; `PanelChosen` is the
// choice of entry `index` (panel index + 1), whether a click or the main
// window's panel commands made it.
void AttachPanelChooser(FM_CBPanel& chooser);
void PanelChosen(int index);
// The picture drawn again (nothing while the busy flag is set).
void RedrawSectionView(FM_Graph& view);
// The picture has its new size: the whole section fitted to it again (at
// equal scales across and up), unless a zoom shows a part of it; while a run
// holds the section, at the next refresh after it. Also while the controls
// are filled: the first layout of the window is a resize like any other.
void PictureResized(FM_Graph& view);

void InitSectionView(FM_Graph& view, const BsdRecord& ship);
void UpdateScrollBars(FM_Graph& view);
void ResetZoom(FM_Graph& view);
void ShowLegend(const std::string& title);
void ShowHelpText(const std::string& text);
void ShowHelpText(int catalogueNumber);
void CopyToClipboard();
// The state index and type of the section from "../../ship.ini" beside the
// database; only in the host mode ("/V").
void ReadShipState(const std::string& databasePath, SectionMainData& main);
void CheckCurrentItems(SectionRecord& section, KespRule::RuleRunResults& results);

// What lies under a point of the picture (`ObjectHitKind`).
struct Hit
{
  std::int32_t Kind = 0; // 0 nothing, 1 panel, 2 node, 3 strake, ...
  std::int16_t Panel = 0, Index = 0, Sub = 0;
  float Value = 0.0f;
};
// The hit test, from the drawing switches in force and the mouse mode; a
// pure function of its arguments.
Hit FindObject(float x, float y, float tolerance, const SectionRecord& section, const ViewOptions& view,
               const KespRule::RuleRunResults& results, std::int32_t viewKind, std::int32_t mouseMode);
} // namespace Minul
