#include "ReportPrompts.h"

#include "PrinterChoice.h"
#include "WinPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>

namespace {
class QtDialogs : public ReportPrompts::Handler
{
public:
  QColor color(QWidget* parent, const QColor& initial) override { return QColorDialog::getColor(initial, parent); }
  bool printSetup(QWidget* parent, QPrinter& printer, const QString& proposedFile) override
  {
    return PrinterChoice::showDialog(printer, parent, proposedFile.toStdString());
  }
  void warning(QWidget* parent, const QString& title, const QString& text) override { QMessageBox::warning(parent, title, text); }
};

QString shown(const std::string& text)
{
  return QString::fromStdString(text).replace('\r', '\n');
}

class QtWinPrompts : public WinPrompts::Handler
{
public:
  WinPrompts::Answer message(const WinPrompts::Message& box) override
  {
    using WinPrompts::Answer;
    static const QMessageBox::StandardButtons buttons[] = {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel,
                                                           QMessageBox::Yes | QMessageBox::No,
                                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Information};
    QMessageBox dialog(icons[static_cast<int>(box.icon)], shown(box.title), shown(box.text), buttons[static_cast<int>(box.buttons)],
                       QApplication::activeWindow());
    switch (dialog.exec()) {
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::OK;
    }
  }
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override
  {
    QFileDialog dialog(QApplication::activeWindow(), shown(prompt.title), QString::fromStdString(prompt.proposedPath),
                       QString::fromStdString(WinPrompts::dialogFilter(prompt.filter)));
    const bool save = (prompt.flags & WinPrompts::PromptToSave) != 0;
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QString::fromStdString(prompt.defaultExtension));
    // The prompt layer asks before an existing file is replaced, the same
    // question in every program: the dialog does not ask a second time.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    prompt.chosenFilter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
  }
};

QtDialogs qtDialogs;
ReportPrompts::Handler* current = &qtDialogs;

template <class T> T takeFront(std::deque<T>& queue, T whenEmpty)
{
  if (queue.empty())
    return whenEmpty;
  T front = queue.front();
  queue.pop_front();
  return front;
}
} // namespace

ReportPrompts::Handler& ReportPrompts::handler()
{
  return *current;
}

void ReportPrompts::setHandler(Handler* handler)
{
  current = handler ? handler : &qtDialogs;
}

WinPrompts::Handler& ReportPrompts::windowPrompts()
{
  static QtWinPrompts windows;
  return windows;
}

ScriptedReportPrompts::ScriptedReportPrompts()
{
  ReportPrompts::setHandler(this);
}

ScriptedReportPrompts::~ScriptedReportPrompts()
{
  ReportPrompts::setHandler(nullptr);
}

QColor ScriptedReportPrompts::color(QWidget*, const QColor& initial)
{
  colorsAsked << initial;
  return takeFront(colorAnswers, QColor());
}

bool ScriptedReportPrompts::printSetup(QWidget*, QPrinter& printer, const QString& proposedFile)
{
  proposedFiles << proposedFile;
  const std::optional<PrintAnswer> answer = takeFront(printAnswers, std::optional<PrintAnswer>());
  if (!answer)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(answer->pdfFile.isEmpty() ? proposedFile : answer->pdfFile);
  if (!paperMillimetres.isEmpty())
    printer.setPageSize(QPageSize(paperMillimetres, QPageSize::Millimeter));
  if (answer->fromPage > 0 || answer->toPage > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(answer->fromPage, answer->toPage);
  } else {
    printer.setPrintRange(QPrinter::AllPages);
  }
  return true;
}

void ScriptedReportPrompts::warning(QWidget*, const QString& title, const QString& text)
{
  warnings << title + ": " + text;
}
