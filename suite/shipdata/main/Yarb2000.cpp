// Yarb2000: the basic ship data program of the section suite.
//   Yarb2000 [/b] [/KVB] [/d] [/mil] ship.ke2|ship.bsd
// shows, edits, checks, prints and saves the basic ship data of one ship.
#include "SuiteProgram.h"
#include "TheMain.h"
#include "FM_Bsd.h"
#include "Outils.h"
#include "SuitePrompts.h"
#include "YarbState.h"

#include <QApplication>
#include <clocale>
#include <string>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // The files of the suite are written and read with "." for the decimal
  // point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  SuitePrompts prompts([]() -> QWidget* { return TheMain::mainWindow(); });
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = "Yarb2000";
  program.Major = 6;
  program.Minor = 1;
  program.Revision = 207;
  Yarb::services().EndProgram = [] {
    QApplication::closeAllWindows();
    QApplication::quit();
  };

  if (!TheMain::Main(Outils::CommandLineFromArguments(argc, argv)))
    return 1;
  const int status = QApplication::exec();
  TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
