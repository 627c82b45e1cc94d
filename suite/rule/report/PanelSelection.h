#pragma once
// Which panels the local chapters of the report print: the panels flagged
// in the panel selection dialog, or, when the dialog left the selection
// empty at the detailed level, every panel that has something to print.

#include "ReportChapters.h"

#include <cstdint>
#include <vector>

struct SectionRecord;

namespace PrintManagerResult {
// Whether a panel numbered from `startPanel` on is flagged in `selection`
// (flags from index 1) and has at least one strake or, with `stiffeners`,
// at least one ordinary stiffener over its stiffener groups. False for an
// empty selection.
bool HasSelectedPanel(const SectionRecord& section, const std::vector<std::int16_t>& selection, bool stiffeners = false,
                      int startPanel = 1);

// The dialog's choice stands for every panel: nothing flagged at the
// detailed level.
bool PrintsEveryPanel(const ReportPanelChoice& choice);
// Panel `panel` has strakes, or with `stiffeners` ordinary stiffeners.
bool PanelHasElements(const SectionRecord& section, int panel, bool stiffeners);
// Whether a local chapter prints panel `panel`: flagged in the selection
// (a flagged panel without elements prints its title only), or, when the
// choice stands for every panel, having elements.
bool PanelIsPrinted(const ReportPanelChoice& choice, const SectionRecord& section, int panel, bool stiffeners);
// HasSelectedPanel over the choice: with a choice that stands for every
// panel, whether any panel from `startPanel` on has elements.
bool HasSelectedPanel(const ReportPanelChoice& choice, const SectionRecord& section, bool stiffeners = false, int startPanel = 1);
// The last panel number a chapter visits for the choice.
int LastChosenPanel(const ReportPanelChoice& choice, const SectionRecord& section);
} // namespace PrintManagerResult
