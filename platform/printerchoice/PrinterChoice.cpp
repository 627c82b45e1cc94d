#include "PrinterChoice.h"

#include "SafeFile.h"
#include "WinPrompts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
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

// The dialog's check before it accepts a print to a file, which asks its own
// question about an existing file: replaced by the one question of every
// program. False when the dialog is not built as expected: it then offers
// no print to a file at all, rather than one with another question.
bool askTheOneQuestion(QPrintDialog& dialog)
{
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* file = dialog.findChild<QLineEdit*>("filename");
  if (buttons == nullptr || file == nullptr || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
    return false;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
    // The field is enabled only while the print goes to a file.
    if (file->isEnabled() && !file->text().isEmpty()) {
      switch (WinPrompts::askReplace(file->text().toStdString(), WinPrompts::Buttons::YesNoCancel)) {
      case WinPrompts::Answer::Yes:
        break;
      case WinPrompts::Answer::No:
        return;
      default:
        dialog.reject();
        return;
      }
    }
    dialog.accept();
  });
  return true;
}
} // namespace

bool showDialog(QPrinter& printer, QWidget* parent, const std::string& proposedFile)
{
  QPrintDialog dialog(&printer, parent);
  if (!askTheOneQuestion(dialog)) {
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  } else if (!proposedFile.empty()) {
    dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(proposedFile));
  }
  return dialog.exec() == QDialog::Accepted;
}

Dialog dialogOver(QWidget* parent)
{
  return [parent](QPrinter& printer) { return showDialog(printer, parent, WinPrompts::fileBeside(documentPath(), "pdf")); };
}

bool paintWhole(QPrinter& printer, const Paint& paint)
{
  const QString file = printer.outputFileName();
  if (file.isEmpty())
    return paint(printer);
  const bool written = SafeFile::replaceBy(file.toStdString(), [&](const std::string& temporaryPath) {
    printer.setOutputFileName(QString::fromStdString(temporaryPath));
    return paint(printer);
  });
  printer.setOutputFileName(file);
  return written;
}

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
    return paintWhole(printer, paint) ? Outcome::Printed : Outcome::Failed;
  }
  const std::optional<std::string> path = pdfFile();
  if (!path)
    return Outcome::Cancelled;
  const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  printer.setOutputFileName(QString::fromStdString(*path));
  return paintWhole(printer, paint) ? Outcome::Printed : Outcome::Failed;
}

} // namespace PrinterChoice
