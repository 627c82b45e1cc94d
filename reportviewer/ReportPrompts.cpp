/*
 * Sends the viewer's colour, print set-up and warning dialogs through one replaceable handler. A
 * shared pointer starts at the object that opens Qt's dialogs. A scripted handler puts itself
 * there when constructed, records each question and answers from its queues. Its destructor puts
 * Qt's dialogs back, not the handler that was in use before it.
 */
#include "ReportPrompts.h"

#include "PrinterChoice.h"
#include "QtPrompts.h"
#include "WinPrompts.h"

#include <QApplication>
#include <QColorDialog>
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

QtDialogs qtDialogs;
// Never null, since setHandler() turns nullptr into &qtDialogs; handler() relies on that.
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
  // Built on the first call and kept until the program ends, so the reference stays valid for
  // whoever installs it.
  static QtPrompts windows;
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
  // Empty both when the queue has run out and when it holds an empty answer: either way the set-up
  // counts as cancelled and the printer is left untouched.
  const std::optional<PrintAnswer> answer = takeFront(printAnswers, std::optional<PrintAnswer>());
  if (!answer)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(answer->pdfFile.isEmpty() ? proposedFile : answer->pdfFile);
  if (!paperMillimetres.isEmpty())
    printer.setPageSize(QPageSize(paperMillimetres, QPageSize::Millimeter));
  // One bound above 0 is enough to ask for a range.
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
