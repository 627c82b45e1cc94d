#pragma once
// FiBSD2000, the basic ship data module, as far as the shared modules use it:
// the reading conventions of the text database and the basic ship data texts.

#include <string>

struct BsdRecord;

namespace FiBSD2000 {
// The line's first six characters, trimmed, are "------" (a marker line).
bool IsBlockEnd(const std::string& line);
// The line's first character is "*".
bool IsCommentLine(const std::string& line);
// Values 1, 2, 3 and 9 of the main data are all greater than 0.
bool IsBsdComplete(const BsdRecord& bsd);
// Text n of the basic ship data text library; "Bsd #" and the number when it
// has none.
std::string GetBsdText(int n);
// Text 650 + zone for zones 1 to 3, text 650 otherwise.
std::string GetMaterialZoneText(int zone);
} // namespace FiBSD2000
