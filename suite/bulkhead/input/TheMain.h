#pragma once
// The start of the bulkhead arrangement input program: the command line,
// the library versions, the settings, the database (asked for until a
// database is chosen or the prompt is cancelled), the basic ship data and
// the arrangement to edit, the windows shown; a new arrangement asked for
// when there is none to edit.

#include <string>

class FM_Main;

namespace TheMain {
inline constexpr const char* ProgramTitle = "VANDREL HULL Bha Input";

// Everything the program connects before it opens anything: the shared
// editing cycle and the program's editors of each kind. Start calls it; a
// test of an editor that runs without the main window calls it too.
void Wire();
// The program started as the shell starts it (its title and version, its
// end, its boxes; Wire; Main): what main and the tests call.
bool Start(const std::string& commandLine);
// The windows closed, the wiring dropped, the boxes given back.
void End();
// The whole run of the program: Start, the event loop, End; the status.
int Run(const std::string& commandLine);

// The start-up on the command line (everything after the program's name).
// False when the program is to end at once: a library of the wrong
// version, or no database chosen.
bool Main(const std::string& commandLine);
// The main window once Main has made it.
FM_Main* mainWindow();
// Closes and forgets the windows (a test's clean-up); nothing is written.
void CloseWindows();
} // namespace TheMain
