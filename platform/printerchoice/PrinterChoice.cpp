#include "PrinterChoice.h"

#include "SafeFile.h"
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

// The PDF file the user names, nothing when the prompt or the question
// whether to replace an existing file is cancelled.
std::optional<std::string> pdfFile()
{
  const std::optional<std::string> path = WinPrompts::file(WinPrompts::pdfFilePrompt(documentPath()));
  if (!path || path->empty())
    return std::nullopt;
  return path;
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

Outcome print(QPrinter& printer, const Dialog& dialog, const Paint& paint)
{
  if (!installedPrinters().empty()) {
    if (!dialog || !dialog(printer))
      return Outcome::Cancelled;
    return paint(printer) ? Outcome::Printed : Outcome::Failed;
  }
  const std::optional<std::string> path = pdfFile();
  if (!path)
    return Outcome::Cancelled;
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  const bool written = SafeFile::replaceBy(*path, [&](const std::string& temporaryPath) {
    printer.setOutputFileName(QString::fromStdString(temporaryPath));
    return paint(printer);
  });
  printer.setOutputFileName(QString::fromStdString(*path));
  return written ? Outcome::Printed : Outcome::Failed;
}

} // namespace PrinterChoice
