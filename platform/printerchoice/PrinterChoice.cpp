#include "PrinterChoice.h"

#include "WinPrompts.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace PrinterChoice {
namespace {
std::function<std::string()>& documentSource()
{
  static std::function<std::string()> source;
  return source;
}

std::function<std::vector<std::string>()>& printerList()
{
  static std::function<std::vector<std::string>()> list;
  return list;
}
} // namespace

void setDocumentSource(std::function<std::string()> source)
{
  documentSource() = std::move(source);
}

std::string documentPath()
{
  return documentSource() ? documentSource()() : std::string();
}

void setInstalledPrinters(std::function<std::vector<std::string>()> list)
{
  printerList() = std::move(list);
}

std::vector<std::string> installedPrinters()
{
  if (printerList())
    return printerList()();
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  return names;
}

bool setUp(QPrinter& printer, const Dialog& dialog)
{
  if (!installedPrinters().empty())
    return dialog && dialog(printer);
  const std::optional<std::string> path = WinPrompts::file(WinPrompts::pdfFilePrompt(documentPath()));
  if (!path || path->empty())
    return false;
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  printer.setOutputFileName(QString::fromStdString(*path));
  return true;
}

} // namespace PrinterChoice
