/*
 * Carries one settings object through a whole print command: read from the file, offered in the
 * dialog, handed to the report and written back. The dialog's tag decides between printer and
 * preview; with another tag nothing is printed, but the settings are still written.
 */
#include "PrintCommand.h"

#include "DrawSurface.h"
#include "FM_Print.h"
#include "FM_PrintScreen.h"
#include "IniCommon.h"
#include "Outils.h"
#include "PrintUtilities.h"

#include <QDialog>
#include <memory>

void PrintCommand::Preview(const QString& caption, PrintSettings& settings, const Report& report, QWidget* parent)
{
  // The window is destroyed when this function returns, so the report itself must keep it open for
  // as long as it is to be read. The target is declared later and therefore goes first, while its
  // window still exists.
  const std::unique_ptr<FM_PrintScreen> window = PrintUtilities::MakePreviewWindow(caption, parent);
  window->show();
  PrintTarget target(*window);
  report(target, settings);
}

void PrintCommand::PrintData(const Command& command, QWidget* parent)
{
  PrintSettings settings;
  IniCommon::ReadPrintData(command.settingsFile, settings);
  {
    FM_Print dialog(settings, parent);
    dialog.setObjectName(QStringLiteral("FM_Print"));
    if (!command.caption.isEmpty())
      dialog.setWindowTitle(command.caption);
    // The title function sets the end: a report with two chapters answers "Cancel" for i = 2.
    for (int i = 0;; ++i) {
      const std::string title = command.chapters(i);
      if (title == "Cancel")
        break;
      dialog.AddChapter(QString::fromStdString(title), i);
    }
    command.showModal(dialog);
    if (dialog.tag() == QStringLiteral("Ok")) {
      if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
        PrintTarget target(*printer, command.documentName);
        // When the document could not be started the report is skipped.
        if (target.documentStarted())
          command.report(target, settings);
      }
    } else if (dialog.tag() == QStringLiteral("Preview")) {
      Preview(dialog.windowTitle(), settings, command.report, parent);
    }
  }
  // The running page number goes on from here at the next report.
  IniCommon::WritePrintData(command.settingsFile, settings);
  Outils::MouseDefault();
}
