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

namespace PrinterChoice {

// The print dialog for an installed printer: shows it and answers whether it
// was accepted.
using Dialog = std::function<bool(QPrinter&)>;

// The document a PDF is proposed beside (a database): asked at each print,
// from the source the program sets at its start. None: nothing is proposed.
void setDocumentSource(std::function<std::string()> source);
std::string documentPath();

// The names of the installed printers: the system's, unless a test gives a
// list of its own (an empty function gives the system's back).
void setInstalledPrinters(std::function<std::vector<std::string>()> list);
std::vector<std::string> installedPrinters();

// Sets the printer up for one print: with a printer installed through
// `dialog`; with none as a PDF file, on A4 in the orientation the printer
// was given, named through the prompt. False when the user cancels the
// dialog or the prompt: nothing is to be printed.
bool setUp(QPrinter& printer, const Dialog& dialog);

} // namespace PrinterChoice
