#pragma once
// The test of Mgeneral that looks at a control.

class QWidget;

namespace Mgeneral {
// True when the control's value (its user property: a text box's text, a
// check box's state ...) as text, trimmed, is empty.
bool IsBlank(const QWidget& control);
} // namespace Mgeneral
