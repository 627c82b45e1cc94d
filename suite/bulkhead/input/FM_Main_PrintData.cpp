// The main window's "Print Data..." command: the chapters chosen in the
// print dialog, then the arrangement's input data on the printer or in the
// preview.
#include "BhaProgram.h"
#include "FM_Main.h"
#include "Outils.h"
#include "PrintCommand.h"
#include "report/PrData.h"

#include <QAction>

void FM_Main::PrintData()
{
  if (!EnterTyped())
    return;
  BhaProgram::State& state = BhaProgram::state();
  PrintCommand::Command command;
  command.settingsFile = BhaProgram::SettingsFile;
  command.caption = QString::fromStdString(Outils::CaptionToTitle(ME_PrintData->text().toStdString()));
  command.documentName = state.Bha.Name;
  command.chapters = PrData::GetChapters;
  command.report = [&state](PrintTarget& target, PrintSettings& settings) {
    PrData::ReportContext context{settings, state.Bha, state.Bsd};
    PrData::PrintInputData(target, context);
  };
  command.showModal = BhaProgram::showModal;
  PrintCommand::PrintData(command, this);
}
