#pragma once
// Small procedures of the main window: a record text at its width, and the
// question before a record without its main data is used.

#include <QString>
#include <string>

namespace Yarb {
// The text at a record field's width: cut, or padded with blanks.
std::string FittedText(const QString& text, std::size_t width);
// The question asked before a record without its main data is used: true
// when the user goes on.
bool ConfirmIncomplete();
} // namespace Yarb
