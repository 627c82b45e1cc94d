#pragma once
// The short rule texts of the result report and of its panel selection
// dialog: part titles, column headings and symbols. In a text "~", "_" and
// "^" print the next character in the symbol font, as a subscript or as a
// superscript (the print primitives render them); "¤" stands for a value
// the caller puts in.

#include <string>

namespace KespulRes {
// The text of id 101 to 196; "UNKNOWN VANDREL HULL RULE STRING" for any
// other id.
std::string LoadRuleString(int id);
} // namespace KespulRes
