#pragma once
// The number fields of the shared dialogs and the torsion editors: ZqInput
// boxes with their bounds, judged by the box's rule when the user enters a
// number (Enter or leaving the field): a text that is not wholly a number
// within the bounds is refused with a warning, and the field keeps its
// value. The cells of the dialogs' grids follow the same rule through the
// grid cell delegate of the controls (`GridCell.h`).

class QWidget;
class ZqInput;

namespace NumberField {
// Whole: a whole number, not negative; Decimal: not negative;
// SignedDecimal: any sign.
enum class Kind { Whole, Decimal, SignedDecimal };

ZqInput* make(QWidget* parent, const char* name, double minimum, double maximum, Kind kind);
// The field's number, or `unchanged` when it holds none (a disabled field
// left empty).
double value(const ZqInput& field, double unchanged);
// Enter in a dialog's field: the focus goes to the next field that can take
// it, after the last one back to the first, never to a button.
void FocusNextField(QWidget& dialog, const ZqInput& from);
} // namespace NumberField
