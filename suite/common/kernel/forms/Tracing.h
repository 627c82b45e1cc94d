#pragma once
// Tracing: the main window's caption, the title of the current view, the
// title block's default texts and the plot of the section on one printer
// page or in the preview.

#include "KernelFormsHost.h"

#include <string>

class KernelFormsHost;
struct ColourInputs;
namespace Draw {
class DrawSurface;
}

namespace Tracing {
// "<title> - <database file> - <section>[*][ - (n°<item>)]", given to the host.
std::string MainCaption(KernelFormsHost& host, const std::string& applicationTitle);
void UpdateMainCaption(KernelFormsHost& host, const std::string& applicationTitle);
// The title of the view mode (the ratio and stress views name their
// criterion and stress).
std::string ResultTitle(KernelFormsHost& host, std::int32_t mode);

// The default texts of the title block: view name, drawn elements, program
// and version, date, section name and abscissa; the ship name and the fifth
// identification text only where the block holds none.
void FillCartouche(CartoucheRecord& cartouche, const SectionRecord& section, const BsdRecord& bsd, std::int32_t mode, const ViewOptions& options);
// The title block's seven texts in the dialog's order, and back.
std::array<std::string, 7> CartoucheTexts(const CartoucheRecord& cartouche);
void SetCartoucheTexts(CartoucheRecord& cartouche, const std::array<std::string, 7>& texts);

// What the colouring reads of the program: its ship, rule results, ratios
// and ratio window, and its own panel colouring when it has one.
ColourInputs ColourInputsOf(KernelFormsHost& host);

// The standard scale 1:s of the section on the surface's page.
float PlotScale(const Draw::DrawSurface& printer, const SectionRecord& section);

enum class PlotOutcome { Cancelled, Previewed, Printed, Failed };
// The plot command: title block dialog, then the preview or the printer.
// A section without panels plots nothing (Cancelled, nothing asked).
// A failure while printing is shown and the plot is not told printed.
PlotOutcome PlotSection(KernelFormsHost& host, const std::string& caption = "");
} // namespace Tracing
