// Daririv: the torsion program of the section suite.
//   Daririv [/V] [/KVB] [/d] [/mil] ["database.ke2" [model]]
// opens a torsion model of a database (or starts a new one), computes the
// sections of its holds, runs the global torsion calculation and saves the
// model with its results.
#include "DaririvProgram.h"
#include "DaririvWindows.h"
#include "FM_Main.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "SuitePrompts.h"
#include "TheMain.h"
#include "TorControls.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // The files of the suite are written and read with "." for the decimal
  // point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  SuitePrompts prompts([]() -> QWidget* { return Daririv::TheMain::mainWindow(); });
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = Daririv::TheMain::ProgramTitle;
  program.Major = 1;
  program.Minor = 0;
  program.Revision = 0;
  // The end asked for by a shared check (a library of the wrong version, no
  // database) comes back to Main, which then ends; closing the main window
  // ends the event loop.
  bool ended = false;
  SuiteProgram::SetEndHandler([&ended] {
    ended = true;
    QApplication::quit();
  });

  Daririv::TheMain::WindowsMade() = Daririv::WireWindows;

  if (!Daririv::TheMain::Main(Outils::CommandLineFromArguments(argc, argv)))
    return 1;
  const int status = ended ? 0 : QApplication::exec();
  Daririv::TheMain::CloseWindows();
  Daririv::TorControls::SetObjectFormTable({});
  WinPrompts::setHandler(nullptr);
  return status;
}
