#pragma once
// The suite programs' wrappers of the text catalogue of GrKesp: a text by
// number, formatted with its arguments, shown on the status line or in a
// warning box.

#include "OutilsArgs.h"

#include <cstdint>
#include <optional>
#include <string>

namespace DLL_GrKesp {
// The catalogue number a source text stands for: a text that reads whole as
// a number (blanks around it allowed), taken to the nearest whole number;
// nothing for any other text or a number beyond 32 bits.
std::optional<std::int32_t> TextNumber(const std::string& source);

// The catalogue text of the number; "Res #" and the number when the
// catalogue has none.
std::string GetResString(int number);
// The text with its "¤" places filled from the arguments, "§" made tabs and
// "²" line breaks; left-over arguments are appended after a blank each. An
// int is a catalogue number; a long or a floating-point source is a value
// and stands as its plain number text, as does a text.
std::string FormatRes(int number, const Outils::Args& arguments = {});
std::string FormatRes(long value, const Outils::Args& arguments = {});
std::string FormatRes(double value, const Outils::Args& arguments = {});
std::string FormatRes(const std::string& text, const Outils::Args& arguments = {});
// The formatted text on the main window's status line; "Status #" and the
// number when the catalogue has none. A failure on the way is ignored.
void ShowStatusRes(int number, const Outils::Args& arguments = {});
void ShowStatusRes(const std::string& text, const Outils::Args& arguments = {});
// The formatted text added to the message list (in a program without one,
// the status line flagged with it), the splash form taken away,
// and a warning box; returns when the box is closed. Any number, and a text
// that reads as a number, is a catalogue number. A failure on the way is
// ignored.
void ShowErrorRes(int number, const Outils::Args& arguments = {});
void ShowErrorRes(const std::string& text, const Outils::Args& arguments = {});
} // namespace DLL_GrKesp
