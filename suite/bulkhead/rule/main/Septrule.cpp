// Septrule: the bulkhead calculation program of the section suite.
//   Septrule [/V] [/KVB] [/d] [/mil] ["database.ke2" [item]]
// calculates a bulkhead arrangement of a database against the rules and
// shows its results in windows, on the drawing, in trace files and in a
// printed report. It never writes the database.
#include "FM_Main.h"
#include "Outils.h"
#include "SeptruleControls.h"
#include "SuiteProgram.h"
#include "SuitePrompts.h"
#include "TheMain.h"

#include <QApplication>
#include <clocale>
#include <string>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // The files of the suite are written and read with "." for the decimal
  // point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  SuitePrompts prompts([]() -> QWidget* { return Septrule::TheMain::mainWindow(); });
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = Septrule::TheMain::ProgramTitle;
  program.Major = 2;
  program.Minor = 0;
  program.Revision = 14;
  // The end asked for by a shared check (a library of the wrong version)
  // comes back to Main, which then ends; closing the main window ends the
  // event loop.
  bool ended = false;
  SuiteProgram::SetEndHandler([&ended] {
    ended = true;
    QApplication::quit();
  });
  Septrule::WireForms();

  if (!Septrule::TheMain::Main(Outils::CommandLineFromArguments(argc, argv)))
    return 1;
  const int status = ended ? 0 : QApplication::exec();
  Septrule::TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
