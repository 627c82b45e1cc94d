#pragma once
// CtrlPhg: which docked form belongs to the current object kind, showing
// it with or without the panel chooser, filling it from the section, the
// main window's command state, and the node and strake forms read back.

#include "SectionRecord.h"

#include <cstdint>

namespace CtrlPhg {
void RefreshObjectForm();
void ShowObjectForm(std::int32_t kind, bool show);
void RefreshObjectCommands();
void RefreshPanelForm();
void RefreshSpanZoneForm();
void RefreshTransverseForm();
void RefreshDeckLoadForm();
void RefreshCompartmentForm();

// The node and strake forms.
void RefreshNodeForm();
void GetNodeControls();
// Fills the strake form; with `refillList` false the strake list is kept.
void RefreshStrakeForm(bool refillList = true);
void GetStrakeControls();
// The current strake's end placed on the node.
void StrakeOnNode(const NodeRef& node);
} // namespace CtrlPhg
