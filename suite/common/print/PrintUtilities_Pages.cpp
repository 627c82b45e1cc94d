// Page breaks on the printer and in the preview, the preview's paging, and
// the printers.

#include "PrintUtilities.h"

#include "FM_PrintScreen.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "PrinterSurface.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {
// Ends the wait of the preview when the window is hidden or closed other
// than by its close button: the report then stops as after that button.
class PreviewWait : public QObject
{
public:
  PreviewWait(FM_PrintScreen& window, QEventLoop& loop) : myWindow(window), myLoop(loop) { window.installEventFilter(this); }
  ~PreviewWait() override { myWindow.removeEventFilter(this); }
  PreviewWait(const PreviewWait&) = delete;
  PreviewWait& operator=(const PreviewWait&) = delete;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == &myWindow && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
      SuiteProgram::state().Busy = 0;
      myWindow.setTag(QStringLiteral("2"));
      myLoop.quit();
    }
    return false;
  }

private:
  FM_PrintScreen& myWindow;
  QEventLoop& myLoop;
};

// The printer the reports print on when none was chosen: the system's
// default, else the PDF file.
std::string currentPrinter()
{
  std::string& name = PrintUtilities::state().CurrentPrinter;
  if (name.empty()) {
    name = QPrinterInfo::defaultPrinterName().toStdString();
    if (name.empty())
      name = PrintUtilities::PdfFilePrinter;
  }
  return name;
}
} // namespace

bool PrintUtilities::CheckPageBreak(PrintTarget& target, PrintSettings& settings, int lineCount, bool noFooter)
{
  const double bottomMargin = target.isPrinter() ? settings.BottomMargin : PreviewBottomMargin;
  if (FitsOnPage(target, bottomMargin, lineCount))
    return false;
  if (target.isPrinter()) {
    if (!noFooter)
      PrintPageFooter(target, settings);
    target.NewPage();
    state().PageTop = 0.0;
    PrintPageHeader(target, settings);
    return true;
  }
  const bool last = lineCount == EndOfDocument;
  Outils::MouseWait();
  std::vector<QImage>& store = target.PIC_Store();
  store.back() = target.PageImage();
  QCoreApplication::processEvents();
  while (WaitPreviewCommand(target, last)) {
  }
  Outils::MouseWait();
  QCoreApplication::processEvents();
  if (!last)
    store.emplace_back();
  QCoreApplication::processEvents();
  target.Cls();
  state().PageTop = 0.0;
  return true;
}

bool PrintUtilities::AtPageTop(const PrintTarget& target)
{
  // A hundredth of a millimetre covers the rounding of the positions.
  return target.CurrentY <= state().PageTop + 1e-3;
}

bool PrintUtilities::PrintCancelled(const PrintTarget& target)
{
  return !target.isPrinter() && !target.window()->isVisible();
}

bool PrintUtilities::WaitPreviewCommand(PrintTarget& target, bool last)
{
  FM_PrintScreen& window = *target.window();
  State& printing = state();
  Outils::MouseDefault();
  if (last && printing.PreviewLastPage == -1)
    printing.PreviewLastPage = printing.PreviewPage;
  // There is no page before the first: going back from it would show none.
  window.BT_Print(0).setEnabled(printing.PreviewPage > 0);
  if (printing.PreviewLastPage >= 0)
    window.BT_Print(1).setEnabled(printing.PreviewPage < printing.PreviewLastPage);
  std::int16_t& busy = SuiteProgram::state().Busy;
  window.PIC_Print().update();
  if (window.isVisible()) {
    busy = -1;
    // The report waits here, in a loop of its own, until a button of the
    // window (which clears the busy flag) or its closing ends the wait.
    QEventLoop loop;
    const PreviewWait closing(window, loop);
    std::vector<QMetaObject::Connection> buttons;
    for (int i = 0; i < window.buttonCount(); ++i)
      buttons.push_back(QObject::connect(&window.BT_Print(i), &QPushButton::clicked, &loop, [&loop] { loop.quit(); }));
    while (busy != 0) {
      window.raise();
      loop.exec();
    }
    for (const QMetaObject::Connection& button : buttons)
      QObject::disconnect(button);
  } else {
    // A window nobody sees cannot page: the document ends as if closed.
    busy = 0;
    window.setTag(QStringLiteral("2"));
  }
  const int highest = static_cast<int>(target.PIC_Store().size()) - 1;
  const QString command = window.tag();
  if (command == u"1") {
    ++printing.PreviewPage;
    target.Cls();
    if (!last && printing.PreviewPage > highest)
      return false;
  } else if (command == u"0") {
    --printing.PreviewPage;
    target.Cls();
  } else if (command == u"2") {
    window.hide();
    return false;
  } else {
    target.Cls();
  }
  if (printing.PreviewPage >= 0 && printing.PreviewPage <= highest)
    target.ShowPage(target.PIC_Store()[static_cast<std::size_t>(printing.PreviewPage)]);
  QCoreApplication::processEvents();
  return true;
}

std::unique_ptr<FM_PrintScreen> PrintUtilities::MakePreviewWindow(const QString& caption, QWidget* parent)
{
  auto window = std::make_unique<FM_PrintScreen>(QStringList{QStringLiteral("&Previous"), QStringLiteral("&Next"), QStringLiteral("&Close")}, parent);
  window->setWindowTitle(caption);
  return window;
}

void PrintUtilities::FillPrinterCombo(QComboBox& combo)
{
  std::int16_t& busy = SuiteProgram::state().Busy;
  const std::int16_t saved = busy;
  busy = -1;
  combo.clear();
  combo.addItems(QPrinterInfo::availablePrinterNames());
  combo.addItem(QString::fromLatin1(PdfFilePrinter));
  const int current = combo.findText(QString::fromStdString(currentPrinter()), Qt::MatchExactly);
  combo.setCurrentIndex(current >= 0 ? current : 0);
  busy = saved;
}

void PrintUtilities::SelectPrinter(const QComboBox& combo)
{
  if (combo.currentIndex() >= 0)
    state().CurrentPrinter = combo.itemText(combo.currentIndex()).toStdString();
}

std::string PrintUtilities::FileBesideDatabase(const std::string& database, const std::string& extension)
{
  if (database.empty())
    return {};
  const std::size_t slash = database.rfind('/');
  const std::size_t dot = database.rfind('.');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? database.substr(0, dot) : database;
  std::string file = stem;
  file += '.';
  file += extension;
  return file;
}

std::unique_ptr<Draw::DrawSurface> PrintUtilities::OpenPrinter()
{
  const std::string printer = currentPrinter();
  if (printer != PdfFilePrinter)
    return std::make_unique<PrinterSurface>(printer);
  WinPrompts::FilePrompt prompt;
  prompt.defaultExtension = "pdf";
  prompt.filter = "PDF file (*.pdf)|*.pdf";
  prompt.title = PdfFilePrinter;
  prompt.flags = WinPrompts::PromptToSave;
  prompt.proposedPath = FileBesideDatabase(state().DatabasePath, "pdf");
  const std::optional<std::string> path = WinPrompts::file(prompt);
  if (!path || path->empty())
    return nullptr;
  return std::make_unique<Draw::PdfSurface>(*path);
}

double PrintUtilities::UnprintableHeight()
{
  // The PDF file is printed on A4 with the PDF printer's own margins.
  QPrinter printer(QPrinter::HighResolution);
  const std::string name = currentPrinter();
  if (name == PdfFilePrinter) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
  } else {
    printer.setPrinterName(QString::fromStdString(name));
  }
  return (printer.paperRect(QPrinter::Millimeter).height() - printer.pageRect(QPrinter::Millimeter).height()) / 10.0;
}

double PrintUtilities::MinimumMargin(double unprintableHeight)
{
  return Outils::RoundTo(static_cast<float>(unprintableHeight), 1);
}

void PrintUtilities::EndReport(PrintTarget& target, PrintSettings& settings, bool withFooter)
{
  if (withFooter)
    PrintPageFooter(target, settings);
  if (target.isPrinter())
    target.EndDoc();
  else if (!PrintCancelled(target))
    CheckPageBreak(target, settings, EndOfDocument, true);
  // The preview ends with its window; its owner destroys it.
  if (FM_PrintScreen* preview = target.window())
    preview->close();
  QCoreApplication::processEvents();
  Outils::MouseDefault();
}
