// KespRule2000: the section rule program of the section suite.
//   KespRule2000 [/V] [/d] [/mil] [database.ke2 [item]]
// calculates one section item of a database against the rules and shows
// its results on the section drawing and in the result windows.
#include "FM_Main.h"
#include "KespulState.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "SuitePrompts.h"
#include "TheMain.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // The files of the suite are written and read with "." for the decimal
  // point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  SuitePrompts prompts([]() -> QWidget* { return TheMain::mainWindow(); });
  WinPrompts::setHandler(&prompts);
  // The suite's programs share one version.
  SuiteProgram::State& program = SuiteProgram::state();
  program.Major = 6;
  program.Minor = 1;
  program.Revision = 207;
  bool ended = false;
  Kespul::services().EndProgram = [&ended] {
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
