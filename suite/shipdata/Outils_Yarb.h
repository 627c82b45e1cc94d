#pragma once
// The small tools of the basic ship data program that the suite's shared
// tools do not hold: the text and array helpers of its printouts. The list,
// entry and focus tools it uses are the shared ones (OutilsForms.h).

#include "Outils.h"
#include "OutilsForms.h"
#include "PrintUtilities.h"

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QWidget;
class PrintTarget;

namespace Outils {

// Numbers as numbers in their general form, anything else as text.
std::string VarToStr(const PrintUtilities::Value& value);
// Splits at the first blank at or after the middle (half the length, halves
// to even): the first part ends with that blank. Without such a blank the
// whole text is the first part.
void SplitAtMiddleBlank(const std::string& text, std::string& first, std::string& second);
void DrawBox(PrintTarget& target, double left, double top, double right, double bottom);

} // namespace Outils
