// DaririvRun [/mil] DB ITEM [--save]: the global calculation of a torsion
// model item of a database, its results printed, and with --save the model
// written back with them. A test driver, not a program of the suite: the
// engineer runs the calculation from Daririv.

#include "DaririvRunner.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> args(argv + 1, argv + argc);
  DaririvRunner::Arguments arguments;
  std::string error;
  if (!DaririvRunner::Parse(args, arguments, error)) {
    std::cerr << error << "\n" << DaririvRunner::Usage;
    return 1;
  }
  arguments.BulbFolder = VH_DATA_DIR "/";
  SuiteProgram::state().Title = "DaririvRun";
  // Boxes go to the error stream, answered with their first button.
  WinPrompts::ConsolePrompts prompts("warning: ");
  Daririv::ProgramState state;
  const int status = DaririvRunner::Execute(arguments, state, std::cout, error);
  if (status != 0)
    std::cerr << error << "\n";
  return status;
}
