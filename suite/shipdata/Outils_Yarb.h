#pragma once
// The small tools of the basic ship data program that the suite's shared
// tools do not hold: list selection by index or item data, enabling an
// input, focus order, and the text and array helpers of its printouts.

#include "PrintUtilities.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QWidget;
class PrintTarget;

namespace Outils {

// Selects item n when -1 <= n < count, otherwise clears the selection.
void SetListIndex(QComboBox& list, int n);
void SetListIndex(QListWidget& list, int n);
// The first item whose item data equals the value; -1 when none does.
int FindItemData(const QComboBox& list, int value);
int FindItemData(const QListWidget& list, int value);
void SelectItemData(QComboBox& list, int value);
void SelectItemData(QListWidget& list, int value);
// Enabled with the window colour, or disabled with its text and selection
// cleared and the button-face colour.
void EnableCombo(QWidget& control, bool enable = true);
bool CanTakeFocus(const QWidget& control);
// From the form's focused control to the next one in tab order that can
// take the focus.
void FocusNextControl(QWidget& form);

// Numbers as numbers in their general form, anything else as text.
std::string VarToStr(const PrintUtilities::Value& value);
// target(1..n + 1) = source(0..n) as 16-bit integers; target(0) unused.
void ToIntegerArray(std::vector<std::int16_t>& target, const std::vector<int>& source);
// The largest element from `first` on and its index (the first of equals);
// 0 and the index unchanged when there is none.
float MaxSingle(const std::vector<float>& values, int& index, int first = 1);
// Splits at the first blank at or after the middle (half the length, halves
// to even): the first part ends with that blank. Without such a blank the
// whole text is the first part.
void SplitAtMiddleBlank(const std::string& text, std::string& first, std::string& second);
void DrawBox(PrintTarget& target, double left, double top, double right, double bottom);

} // namespace Outils
