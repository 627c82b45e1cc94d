#pragma once
// The pieces the result windows of the program are made of: controls named
// by their name and index ("TXT_Gen_13") so that tests and the windows
// find them, value cells (framed labels, numbers right-aligned, a load case
// centred) and the value texts, formatted as a person reads them.

#include <QString>

#include <string>

class QLabel;
class QWidget;

namespace ResultLabels {
// "TXT_Gen_13" for ("TXT_Gen", 13).
QString IndexedName(const char* name, int index);
// The widget named `name`_`index`, returned for chaining.
template <class W> W* Indexed(W* widget, const char* name, int index)
{
  widget->setObjectName(IndexedName(name, index));
  return widget;
}

// A value cell: a label with a single sunken border on the window's background;
// numbers right-aligned, or centred (a load case).
QLabel* ValueCell(QWidget* parent, const char* name, int index, bool centred = false);
// A caption label named `name`_`index`.
QLabel* Caption(QWidget* parent, const QString& text, const char* name, int index);

// A value through a pattern ("#0.00"), in the round-to-nearest mode
// whatever mode the caller computes in. The run's values are Singles and
// are formatted as Singles (seven significant digits), so that 2.675 reads
// "2.68", not the rounding of its double expansion 2.67499995.
QString Formatted(float value, const char* pattern);
// "#0.00", the result windows' usual pattern.
QString Fmt(float value);

// A figure in its cell, or, where the run did not compute it (`cause` not
// empty), "N.C." with the cause as the cell's tooltip; with `show` false
// the cell is emptied. Never a red mark on a figure not computed.
void ShowFigure(QLabel* cell, const QString& text, const std::string& cause, bool show = true);
// What a cell of a figure not computed reads.
inline constexpr const char* NotComputedText = "N.C.";

// The cell found in the window by name and index (null when none).
QLabel* FindCell(const QWidget& window, const char* name, int index);
} // namespace ResultLabels
