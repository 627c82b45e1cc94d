// KespIn2000: the section input program of the section suite.
//   KespIn2000 [/V] [/KVB] [/d] [/mil] [database.ke2 [item]]
// edits one section item of a database: its panels, nodes and strakes on
// the section drawing, saved back into the database.
#include "FM_Main.h"
#include "KespInState.h"
#include "Outils.h"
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
  SuitePrompts prompts([]() -> QWidget* { return TheMain::mainWindow(); });
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = "KespIn2000";
  program.Major = 6;
  program.Minor = 1;
  program.Revision = 207;
  bool ended = false;
  Kespin::services().EndProgram = [&ended] {
    ended = true;
    QApplication::quit();
  };
  SuiteProgram::SetEndHandler([] { QApplication::exit(1); });

  if (!TheMain::Main(Outils::CommandLineFromArguments(argc, argv)))
    return 1;
  const int status = ended ? 0 : QApplication::exec();
  TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
