#pragma once
// The body of a docked object form taller than many docks: its controls sit
// in a frameless vertical scroll area filling the form, so that they scroll
// into sight rather than being squeezed.

class QVBoxLayout;
class QWidget;

namespace DockedForm {
// Lays the scroll area (object name `scrollName`) into `form` and returns
// the layout of its content, for the form's controls.
QVBoxLayout* ScrolledContent(QWidget& form, const char* scrollName);
} // namespace DockedForm
