// Scaffolding until the object-form controller lands.
#include "CtrlPhg.h"
#include "FM_Panel.h"
#include "Transverse.h"

FM_Panel::FM_Panel(QWidget* parent) : QWidget(parent) {}

namespace CtrlPhg {
void RefreshObjectForm() {}
void ShowObjectForm(std::int32_t, bool) {}
void RefreshObjectCommands() {}
void RefreshPanelForm() {}
void RefreshSpanZoneForm() {}
void RefreshTransverseForm() {}
void RefreshDeckLoadForm() {}
void RefreshCompartmentForm() {}
} // namespace CtrlPhg

namespace Transverse {
void AddTransStiffening(PanelRecord&, const SectionRecord&) {}
void AddSpecialSpan(PanelRecord&) {}
void AddDeckLoad(PanelRecord&) {}
void DeleteTransStiffening(PanelRecord&) {}
void DeleteSpecialSpan(PanelRecord&) {}
void DeleteDeckLoad(PanelRecord&) {}
} // namespace Transverse
