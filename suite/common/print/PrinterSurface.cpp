/*
 * Opens an installed printer by name as a drawing surface, tells from its reported colour modes
 * whether it lacks colour, and warns of a drawing that did not print.
 */
#include "PrinterSurface.h"

#include "Outils.h"
#include "PrintUtilities.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {
// Named here, before the base class takes it over, since the base is built first.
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

bool PrintsBlackAndWhite(const std::string& printer)
{
  if (printer.empty() || printer == PrintUtilities::PdfFilePrinter)
    return false;
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
  if (info.isNull())
    return false;
  const auto modes = info.supportedColorModes();
  // An empty list counts as colour; a list holding only GrayScale gives true.
  return !modes.isEmpty() && !modes.contains(QPrinter::Color);
}

void WarnDrawingNotPrinted(const std::string& why)
{
  // Restored first, so that no wait pointer stays while the box is open.
  Outils::MouseDefault();
  std::string text = "The drawing was not printed.";
  if (!why.empty()) {
    text += "\r";
    text += why;
  }
  Outils::MsgWarning(text);
}
