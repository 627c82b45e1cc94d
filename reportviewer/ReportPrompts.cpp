#include "ReportPrompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>

namespace {
class QtDialogs : public ReportPrompts::Handler
{
public:
  QString openFileName(QWidget* parent, const QString& filter) override
  {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
  }
  QString saveFileName(QWidget* parent, const QString& filter) override
  {
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
  }
  QColor color(QWidget* parent, const QColor& initial) override { return QColorDialog::getColor(initial, parent); }
  bool printSetup(QWidget* parent, QPrinter& printer) override
  {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
  void warning(QWidget* parent, const QString& title, const QString& text) override { QMessageBox::warning(parent, title, text); }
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

ScriptedReportPrompts::ScriptedReportPrompts()
{
  ReportPrompts::setHandler(this);
}

ScriptedReportPrompts::~ScriptedReportPrompts()
{
  ReportPrompts::setHandler(nullptr);
}

QString ScriptedReportPrompts::openFileName(QWidget*, const QString& filter)
{
  filters << filter;
  return takeFront(openAnswers, QString());
}

QString ScriptedReportPrompts::saveFileName(QWidget*, const QString& filter)
{
  filters << filter;
  return takeFront(saveAnswers, QString());
}

QColor ScriptedReportPrompts::color(QWidget*, const QColor& initial)
{
  colorsAsked << initial;
  return takeFront(colorAnswers, QColor());
}

bool ScriptedReportPrompts::printSetup(QWidget*, QPrinter& printer)
{
  proposedFiles << printer.outputFileName();
  const std::optional<PrintAnswer> answer = takeFront(printAnswers, std::optional<PrintAnswer>());
  if (!answer)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  if (!answer->pdfFile.isEmpty())
    printer.setOutputFileName(answer->pdfFile);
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
