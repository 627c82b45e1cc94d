// SeptruleRun [/mil] DB ITEM [--bulkheads 1,3] [--no-plate] [--no-stiff]
// [--renewal] [--loadcase N] [--asbuilt ITEM [--full] [--vodu]]
// [--trace DIR]: the bulkhead calculation run on an arrangement item of a
// database, every result printed. A test driver, not a program of the
// suite: the engineer runs the calculation from Septrule.

#include "BhaResultSummary.h"
#include "SeptruleRunner.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> args(argv + 1, argv + argc);
  SeptruleRunner::Arguments arguments;
  std::string error;
  if (!SeptruleRunner::Parse(args, arguments, error)) {
    std::cerr << error << "\n" << SeptruleRunner::Usage;
    return 1;
  }
  arguments.BulbFolder = VH_DATA_DIR "/";
  SuiteProgram::state().Title = "SeptruleRun";
  // Boxes go to the error stream, answered with their first button.
  WinPrompts::ConsolePrompts prompts("warning: ");
  SeptruleRunner::Run run;
  const int status = SeptruleRunner::Execute(arguments, run, error);
  if (status == 1) {
    std::cerr << error << "\n";
    return 1;
  }
  Septrule::BhaResultSummary::Print(std::cout, run.Bha, run.Results, run.Messages);
  return status;
}
