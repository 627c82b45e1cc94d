// Kesp2000: the shell of the section suite.
//   Kesp2000 [/KVB] [/d] [/mil] [database]
// opens the database (or the one of the settings) and starts the suite
// programs on its items.
#include "KespShellState.h"
#include "MKespShellDatabase.h"
#include "FM_Main.h"
#include "Outils.h"
#include "SuitePrompts.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "ZqKespExports.h"

#include <QApplication>
#include <clocale>
#include <string>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // The files of the suite are written and read with "." for the decimal
  // point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  KespShell::ShellDialogs& dialogs = KespShell::state().Dialogs;
  dialogs.ZqKesp32Version = ZqKesp32::getzqkesp32version;
  dialogs.OpenDatabase = MKespShell::OpenDatabaseDialog;
  dialogs.ConvertOldDatabase = [](const std::string& path) { MKespShell::ConvertOldDatabase(path); };
  dialogs.ImportOldBsd = MKespShell::ImportOldBsd;
  SuitePrompts prompts([]() -> QWidget* { return TheMain::mainWindow(); });
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = KespShell::ProgramTitle;
  program.Major = 6;
  program.Minor = 1;
  program.Revision = 207;

  if (!TheMain::Main(Outils::CommandLineFromArguments(argc, argv)))
    return 1;
  const int status = QApplication::exec();
  TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
