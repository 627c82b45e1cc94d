#pragma once
// The number fields of the shared dialogs: ZqInput boxes with bounds that
// take only what reads wholly as a number, so that a letter is refused as
// it is typed and never read as 0.

class QWidget;
class ZqInput;

namespace NumberField {
enum class Kind { Whole, Decimal, SignedDecimal };

ZqInput* make(QWidget* parent, const char* name, double minimum, double maximum, Kind kind);
// The field's number, or `unchanged` when the field holds no whole number
// (left empty, or only a sign or a point).
double value(const ZqInput& field, double unchanged);
} // namespace NumberField
