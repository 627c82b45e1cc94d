// Kesp2000: the shell of the section suite.
//   Kesp2000 [/KVB] [/d] [/mil] [database]
// opens the database (or the one of the settings) and starts the suite
// programs on its items.
#include "KespShellState.h"
#include "MKespShellDatabase.h"
#include "ShellPrompts.h"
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
  ShellPrompts prompts;
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = KespShell::ProgramTitle;
  program.Major = 6;
  program.Minor = 1;
  program.Revision = 207;

  // The arguments as one line, as the shell reads its command line; one
  // that holds a blank was quoted when it was typed, and is quoted again.
  std::string line;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!line.empty())
      line += ' ';
    line += argument.find(' ') == std::string::npos ? argument : "\"" + argument + "\"";
  }
  if (!TheMain::Main(line))
    return 1;
  const int status = QApplication::exec();
  TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
