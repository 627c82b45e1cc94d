// Septin: the bulkhead arrangement input program of the section suite.
//   Septin [/V] [/KVB] [/d] [/mil] [database.ke2 [item]]
// creates and edits the bulkhead arrangements of a database: bulkheads with
// their contour nodes and primary supporting members, drawn, plotted and
// saved as arrangement items.
#include "BhaProgram.h"
#include "FM_Main.h"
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
  program.Title = "VANDREL HULL Bha Input";
  program.Major = 2;
  program.Minor = 0;
  program.Revision = 14;
  bool ended = false;
  SuiteProgram::SetEndHandler([&ended] {
    ended = true;
    QApplication::quit();
  });

  if (!TheMain::Main(Outils::CommandLineFromArguments(argc, argv)))
    return 1;
  const int status = ended ? 0 : QApplication::exec();
  TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
