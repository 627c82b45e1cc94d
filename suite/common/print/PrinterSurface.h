#pragma once
// An installed printer as a drawing surface. (A PDF file is printed on
// Draw::PdfSurface.)

#include "PainterSurface.h"

#include <string>

class PrinterSurface : public Draw::PrinterPageSurface
{
public:
  explicit PrinterSurface(const std::string& printerName);
};

// A printer that shows two colours or fewer prints in black and white; a
// PDF file is in colour.
bool PrintsBlackAndWhite(const std::string& printer);
// A plot that did not reach the printer: "The drawing was not printed.",
// the reason on a line of its own, in a warning box; the default pointer
// back.
void WarnDrawingNotPrinted(const std::string& why);
