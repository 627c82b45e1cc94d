// Yarb2000: the basic ship data program of the section suite.
//   Yarb2000 [/b] [/KVB] [/d] [/mil] ship.ke2|ship.bsd
// shows, edits, checks, prints and saves the basic ship data of one ship.
#include "SuiteProgram.h"
#include "TheMain.h"
#include "YarbPrompts.h"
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
  YarbPrompts prompts;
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

  std::string line;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!line.empty())
      line += ' ';
    line += argument.find(' ') == std::string::npos ? argument : "\"" + argument + "\"";
  }
  if (!TheMain::Main(line))
    return 1;
  const int status = QApplication::exec();
  TheMain::CloseWindows();
  WinPrompts::setHandler(nullptr);
  return status;
}
