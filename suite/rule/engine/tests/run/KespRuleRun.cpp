// KespRuleRun [/mil] [/d] DB ITEM [--flags ...] [--ult S,M,R,gross|net]
// [--daririv ITEM] [--panel P] [--occur P] [--epp P] [--reference ITEM]
// [--vodu] [--loadcase N] [--iacs DIR]: the section rule
// engine's run on a section item of a database, its results printed. A test
// driver, not a program of the suite: the engineer runs the rules from the
// rule program's windows.

#include "KespRuleRunner.h"
#include "MHyperShared.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <clocale>
#include <iostream>


int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> args(argv + 1, argv + argc);
  KespRuleRunner::Arguments arguments;
  std::string error;
  if (!KespRuleRunner::Parse(args, arguments, error)) {
    std::cerr << error << "\n" << KespRuleRunner::Usage;
    return 1;
  }
  SuiteProgram::state().Title = "KespRuleRun";
  // Boxes go to the error stream, answered with their first button.
  WinPrompts::ConsolePrompts prompts("warning: ");
  // Status texts and message lines as the run makes them.
  std::string lastStatus;
  std::size_t messagesShown = 0;
  MHyperShared::SetChangeHandler([&] {
    const MHyperShared::MainWindowLines& lines = MHyperShared::mainWindow();
    if (!lines.Status.empty() && lines.Status != lastStatus)
      std::cerr << "status: " << lines.Status << "\n";
    lastStatus = lines.Status;
    if (lines.Messages.size() < messagesShown)
      messagesShown = 0;
    for (; messagesShown < lines.Messages.size(); ++messagesShown)
      std::cerr << "message: " << lines.Messages[messagesShown] << "\n";
  });

  KespRule::KespulGlobales globals;
  globals.DataFolder = VH_DATA_DIR "/";
  const int status = KespRuleRunner::Run(arguments, globals, error);
  if (status == 1) {
    std::cerr << error << "\n";
    MHyperShared::SetChangeHandler(nullptr);
    return 1;
  }
  KespRuleRunner::WriteDebugFiles(std::cerr, arguments, globals);
  KespRuleRunner::WriteIacsTables(std::cerr, arguments, globals);
  KespRuleRunner::PrintResults(std::cout, arguments, globals);
  MHyperShared::SetChangeHandler(nullptr);
  return status;
}
