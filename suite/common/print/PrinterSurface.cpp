#include "PrinterSurface.h"

#include <QPrinter>

namespace {
std::unique_ptr<QPrinter> installedPrinter(const std::string& printerName)
{
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrinterName(QString::fromStdString(printerName));
  return printer;
}
} // namespace

PrinterSurface::PrinterSurface(const std::string& printerName) : Draw::PrinterPageSurface(installedPrinter(printerName))
{
}
