#pragma once
// The number fields of the shared dialogs and the torsion editors: ZqInput
// boxes with their bounds, judged by the box's rule when the user enters a
// number (Enter or leaving the field): a text that is not wholly a number
// within the bounds is refused with a warning, and the field keeps its
// value. The cells of the dialogs' grids follow the same rule when their
// edit ends: a text that is not a number ("0,8", "8x") is refused with a
// warning naming the column and the row, and the cell keeps its value.

#include <optional>

class QLineEdit;
class QString;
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
// The editor of a grid cell: a line taking any text, judged when the edit
// ends (`CellNumber`).
QLineEdit* makeCellEditor(QWidget* parent);
// The number typed in the cell of `column` (its caption) and `row` (from 1)
// when the text is wholly one, of the kind's sign; otherwise nothing, after
// a warning that names the cell, the text typed and the text `kept` that the
// cell keeps.
std::optional<double> CellNumber(const QString& typed, Kind kind, const QString& column, int row, const QString& kept);
// Enter in a dialog's field: the focus goes to the next field that can take
// it, after the last one back to the first, never to a button.
void FocusNextField(QWidget& dialog, const ZqInput& from);
} // namespace NumberField
