#pragma once
// The window's small list and entry procedures: choosing a list's item by
// its data or index, and enabling an entry or list (disabled: emptied and
// greyed).

#include <QString>
#include <string>

class QComboBox;
class QWidget;

namespace Yarb {
// Selects item n when -1 <= n < count, otherwise no item.
void SetListIndex(QComboBox& list, int n);
// Selects the item carrying the value, or no item.
void SelectItemData(QComboBox& list, long value);
// Enabled with the window background; disabled: text and selection
// cleared, greyed.
void EnableCombo(QWidget& control, bool enable = true);
// The text at a record field's width: cut, or padded with blanks.
std::string FittedText(const QString& text, std::size_t width);
// The question asked before a record without its main data is used: true
// when the user goes on.
bool ConfirmIncomplete();
} // namespace Yarb
