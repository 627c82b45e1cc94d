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
