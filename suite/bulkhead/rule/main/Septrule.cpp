// Septrule: the bulkhead calculation program of the section suite.
//   Septrule [/V] [/KVB] [/d] [/mil] ["database.ke2" [item]]
// calculates a bulkhead arrangement of a database against the rules: every
// bulkhead's plating and ordinary stiffeners under all load cases, its
// results summed up beside the calculation trace files and shown in the
// report viewer. It never writes the database.
#include "SeptruleMain.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "SuitePrompts.h"

#include <QApplication>
#include <clocale>
#include <string>

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // The files of the suite are written and read with "." for the decimal
  // point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  SuitePrompts prompts([]() -> QWidget* { return nullptr; });
  WinPrompts::setHandler(&prompts);
  SuiteProgram::State& program = SuiteProgram::state();
  program.Title = Septrule::TheMain::ProgramTitle;
  program.Major = 2;
  program.Minor = 0;
  program.Revision = 14;
  // The end asked for by a shared check (a library of the wrong version)
  // comes back to Main, which then ends.
  SuiteProgram::SetEndHandler([] {});

  const int status = Septrule::TheMain::Main(Outils::CommandLineFromArguments(argc, argv));
  WinPrompts::setHandler(nullptr);
  return status;
}
