#pragma once
// The suite programs' wrappers of the text catalogue of GrKesp: a text by
// number, formatted with its arguments, shown on the status line or in a
// warning box.

#include "OutilsArgs.h"

#include <string>

namespace DLL_GrKesp {
// The catalogue text of the number; "Res #" and the number when the
// catalogue has none.
std::string GetResString(int number);
// The text (by number or as given) with its "¤" places filled from the
// arguments, "§" made tabs and "²" line breaks; left-over arguments are
// appended after a blank each.
std::string FormatRes(int number, const Outils::Args& arguments = {});
std::string FormatRes(const std::string& text, const Outils::Args& arguments = {});
// The formatted text on the main window's status line; "Status #" and the
// number when the catalogue has none.
void ShowStatusRes(int number, const Outils::Args& arguments = {});
void ShowStatusRes(const std::string& text, const Outils::Args& arguments = {});
// The formatted text added to the message list, the splash form taken away,
// and a warning box; returns when the box is closed.
void ShowErrorRes(int number, const Outils::Args& arguments = {});
void ShowErrorRes(const std::string& text, const Outils::Args& arguments = {});
} // namespace DLL_GrKesp
