#pragma once
// Transverse: adding and deleting the per-panel element lists (transverse
// stiffenings, special span zones, deck loads) of a panel.

#include "SectionRecord.h"

namespace Transverse {
void AddTransStiffening(PanelRecord& panel, const SectionRecord& section);
void AddSpecialSpan(PanelRecord& panel);
void AddDeckLoad(PanelRecord& panel);
void DeleteTransStiffening(PanelRecord& panel);
void DeleteSpecialSpan(PanelRecord& panel);
void DeleteDeckLoad(PanelRecord& panel);
} // namespace Transverse
