#pragma once
// The settings a printed or exported page of the section is drawn with:
// the printer sizes and one of the two printer colour schemes of the
// settings file, and the drawing units of the page.

#include "DrawingRecords.h"
#include "Mcontrols.h"
#include "RuleResultRecord.h"
#include "SettingsRecords.h"

#include <array>
#include <string>

namespace Draw {
class DrawSurface;
}

namespace KernelDrawing {
// Logical units per metre of every page the kernel draws.
inline constexpr std::int16_t PageUnitsPerMetre = 200;
// "B&W Printer Colors" (text 304) or "Color Printer Colors" (305).
std::string PrinterScheme(bool blackAndWhite);
// [Printer Sizes] into the options, and the page's drawing units; the
// shear-flow diagram's length factor (LabelOffset) stays the options' own,
// so that the printed diagram keeps the screen's proportions.
void ReadPrinterSizes(const std::string& settingsFile, ViewOptions& options);
// The colour table and item colours of that printer scheme.
void ReadPrinterColours(const std::string& settingsFile, ViewOptions& options, bool blackAndWhite);
// The options of the plot dialog's preview: the screen's options with the
// printer's sizes and colour scheme, the elements chosen for the view mode,
// and the panel outlines unless the strakes are drawn.
ViewOptions PlotPreviewOptions(const std::string& settingsFile, const ViewOptions& screen, const ViewSwitches& elements, std::int32_t mode);
// The captions of the fourteen element check boxes OP_View of the view
// options window and the title-block dialog, in their order.
inline constexpr std::array<const char*, 14> ViewElementCaptions{
  "Nodes", "Panel numbers", "Panel directions", "Stiffeners", "Axis", "Welding joints", "Strakes", "Strake labels", "Node numbers",
  "Compartments", "Transverse stiffening", "Extension Heigths", "Stiffener numbers", "Neutral axis"};

// The element switches of the options, as the dialogs' check boxes show them.
ViewSwitches SwitchesOf(const ViewOptions& options);
// The page on the printer as one document named after the section; false,
// with the reason, when the printer could not start or end it.
bool PrintPage(Draw::DrawSurface& printer, const SectionRecord& section, ViewOptions& options, const CartoucheRecord& cartouche,
               const RuleRunResults& results, std::string& why);
} // namespace KernelDrawing
