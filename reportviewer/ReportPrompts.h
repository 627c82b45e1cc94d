#pragma once
// The dialogs of the report viewer that the prompt layer (platform/win)
// does not show: the colour, the print set-up, and the message that a file
// could not be written. The program shows Qt's dialogs; a test installs
// ScriptedReportPrompts, which records what was asked and answers from its
// script, so that no test waits on a modal window. The open and save file
// prompts and the question before a file is replaced go through the prompt
// layer, as in every program; its Qt windows are windowPrompts().
#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QPrinter;
class QWidget;
namespace WinPrompts {
class Handler;
}

namespace ReportPrompts {
class Handler
{
public:
  virtual ~Handler() = default;
  // An invalid colour when cancelled.
  virtual QColor color(QWidget* parent, const QColor& initial) = 0;
  // Sets up the printer (output, page range); its print to a file proposes
  // `proposedFile` (empty: none). False when cancelled.
  virtual bool printSetup(QWidget* parent, QPrinter& printer, const QString& proposedFile) = 0;
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The handler in use: Qt's dialogs unless a test installed its own.
Handler& handler();
void setHandler(Handler* handler); // nullptr puts Qt's dialogs back

// The boxes and file prompts of the prompt layer as Qt windows over the
// program's active window: what the program installs at its start.
WinPrompts::Handler& windowPrompts();
} // namespace ReportPrompts

// For tests: installed for its lifetime; answers from the queues (a
// cancelled dialog when a queue is empty) and keeps what was asked.
class ScriptedReportPrompts : public ReportPrompts::Handler
{
public:
  ScriptedReportPrompts();
  ~ScriptedReportPrompts() override;
  ScriptedReportPrompts(const ScriptedReportPrompts&) = delete;
  ScriptedReportPrompts& operator=(const ScriptedReportPrompts&) = delete;

  QColor color(QWidget* parent, const QColor& initial) override;
  bool printSetup(QWidget* parent, QPrinter& printer, const QString& proposedFile) override;
  void warning(QWidget* parent, const QString& title, const QString& text) override;

  // A print set-up answer: PDF output to the file (empty: the file the
  // set-up proposed), all pages or a range.
  struct PrintAnswer
  {
    QString pdfFile;
    int fromPage = 0; // 0 and 0: all pages
    int toPage = 0;
  };

  std::deque<QColor> colorAnswers;
  std::deque<std::optional<PrintAnswer>> printAnswers;
  QList<QColor> colorsAsked; // the colour each colour dialog started from
  QStringList warnings;      // title, a colon and the text of each warning
  QStringList proposedFiles; // the output file each print set-up proposed
  QSizeF paperMillimetres;   // the paper every set-up chooses; empty: the printer's own
};
