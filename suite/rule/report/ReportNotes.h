#pragma once
// The notes that say why figures of the result report read "N.C.": one line
// per cause, "N.C.: <what> not computed: <why>.", wrapped to the chapter's
// width with the lines after the first indented. Every chapter writes its
// notes through here, so that the report says "not computed" one way.

#include <string>
#include <utility>
#include <vector>

class PrintTarget;
struct PrintSettings;

namespace ReportNotes {
// What was not computed and why; a cause left empty was computed.
using Note = std::pair<std::string, std::string>;

// The text of one note.
std::string NoteText(const std::string& what, const std::string& why);

// Prints the notes whose cause is not empty from column 1, each on as many
// lines as the right edge `right` (cm) asks, after a page-break test for
// them; nothing when every cause is empty. Returns the number printed.
int PrintNotes(PrintTarget& target, PrintSettings& settings, const std::vector<Note>& notes, double right);
} // namespace ReportNotes
