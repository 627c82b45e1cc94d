#pragma once
// The print-data command of the suite programs: the print settings read
// from the settings file, the print dialog with the report's chapters, then
// the report on the printer ("Ok") or in a preview window ("Preview"), and
// the settings written back.

#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <QString>
#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace PrintCommand {
// The title of chapter i of a report; "Cancel" after its last chapter.
using ChapterTitles = std::function<std::string(int chapter)>;
// Prints the report on the target with the chosen settings.
using Report = std::function<void(PrintTarget& target, PrintSettings& settings)>;

struct Command
{
  std::string settingsFile;
  QString caption;          // of the dialog and of the preview window
  std::string documentName; // of the printer's document
  ChapterTitles chapters;
  Report report;
  std::function<void(QDialog&)> showModal;
};

void PrintData(const Command& command, QWidget* parent);
// The report drawn in a preview window titled with the caption, shown for it.
void Preview(const QString& caption, PrintSettings& settings, const Report& report, QWidget* parent);
} // namespace PrintCommand
