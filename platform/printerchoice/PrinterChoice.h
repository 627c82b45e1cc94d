#pragma once
// Where a print of the rules application goes. With a printer installed, the
// user picks it in the print dialog; on a machine with none (the usual Linux
// workstation) the print goes to a PDF file the user names through the file
// prompt "PDF file", which proposes the document printed from with ".pdf"
// in place of its extension, beside it. The page layout is the caller's:
// only the device differs.
//
// User-interface thread only.

#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace PrinterChoice {

// The print dialog for an installed printer: shows it and answers whether it
// was accepted.
using Dialog = std::function<bool(QPrinter&)>;
// Draws the pages on the printer, its painter begun and ended inside;
// answers whether the pages were drawn.
using Paint = std::function<bool(QPrinter&)>;

// The document a PDF is proposed beside (a database): asked at each print,
// from the source the program sets at its start. None: nothing is proposed.
void setDocumentSource(std::function<std::string()> source);
std::string documentPath();

// The names of the installed printers: the system's, unless a test gives a
// list of its own (an empty function gives the system's back).
void setInstalledPrinters(std::function<std::vector<std::string>()> list);
std::vector<std::string> installedPrinters();

// The print dialog of an installed printer over `parent`. Its print to a
// file proposes `proposedFile` (empty: the dialog's own proposal) and, for a
// file that exists, asks the one question of every program
// (WinPrompts::askReplace) in place of the dialog's own: No keeps the dialog
// open for another name, Cancel closes it. Answers whether it was accepted.
bool showDialog(QPrinter& printer, QWidget* parent, const std::string& proposedFile);
// The same dialog as a Dialog, proposing the PDF beside the document
// (documentPath()).
Dialog dialogOver(QWidget* parent);

// Draws the pages with `paint` on the printer as set up. A print to a file
// goes into a temporary file beside it, which takes its name only once the
// pages are drawn: a failed print leaves an earlier file as it was and
// nothing half written.
bool paintWhole(QPrinter& printer, const Paint& paint);

enum class Outcome { Printed, Cancelled, Failed };

// One print. With a printer installed: `dialog`, then `paint` on the
// printer (paintWhole, for a print to a file the dialog chose). With none: the prompt, and for a file that exists the question
// whether to replace it; then `paint` on A4 pages, in the orientation the
// printer was given, into a temporary file beside the one named, which takes
// its name only once the pages are drawn (SafeFile): a failed print leaves
// an earlier file as it was and nothing half written. Cancelled when the
// user cancels the dialog, the prompt or the question; Failed when the
// pages could not be drawn or the file written.
Outcome print(QPrinter& printer, const Dialog& dialog, const Paint& paint);

} // namespace PrinterChoice
