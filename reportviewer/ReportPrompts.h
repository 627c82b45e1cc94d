#pragma once
// The dialogs of the report viewer: open and save file names, the colour
// and the print set-up, and the message that a file could not be written.
// The program shows Qt's dialogs; a test installs ScriptedReportPrompts,
// which records what was asked and answers from its script, so that no test
// waits on a modal window.
#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QPrinter;
class QWidget;

namespace ReportPrompts {
class Handler
{
public:
  virtual ~Handler() = default;
  // A file name, empty when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
  virtual QString saveFileName(QWidget* parent, const QString& filter) = 0;
  // An invalid colour when cancelled.
  virtual QColor color(QWidget* parent, const QColor& initial) = 0;
  // Sets up the printer (output, page range); false when cancelled.
  virtual bool printSetup(QWidget* parent, QPrinter& printer) = 0;
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The handler in use: Qt's dialogs unless a test installed its own.
Handler& handler();
void setHandler(Handler* handler); // nullptr puts Qt's dialogs back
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

  QString openFileName(QWidget* parent, const QString& filter) override;
  QString saveFileName(QWidget* parent, const QString& filter) override;
  QColor color(QWidget* parent, const QColor& initial) override;
  bool printSetup(QWidget* parent, QPrinter& printer) override;
  void warning(QWidget* parent, const QString& title, const QString& text) override;

  // A print set-up answer: PDF output to the file (empty: the file the
  // set-up proposed), all pages or a range.
  struct PrintAnswer
  {
    QString pdfFile;
    int fromPage = 0; // 0 and 0: all pages
    int toPage = 0;
  };

  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  std::deque<QColor> colorAnswers;
  std::deque<std::optional<PrintAnswer>> printAnswers;
  QStringList filters;       // of the file dialogs, in order
  QList<QColor> colorsAsked; // the colour each colour dialog started from
  QStringList warnings;      // title, a colon and the text of each warning
  QStringList proposedFiles; // the output file each print set-up proposed
  QSizeF paperMillimetres;   // the paper every set-up chooses; empty: the printer's own
};
