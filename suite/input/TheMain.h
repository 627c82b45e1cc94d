#pragma once
// The start and the end of the section input program: the single instance,
// the command line, the library versions, the settings, the database and
// item to edit, the windows, the basic ship data and the section read, and
// the main window shown; at the end the settings written back.
//
// There is one road in: the program's main and its tests call Start, which
// wires everything the program connects and then opens its windows; End
// closes them and drops the wiring.

#include <string>

class FM_Main;

namespace TheMain {
// Everything the program connects before it opens anything: its end
// (EndProgram through SuiteStart::RequestEnd) and the records and hooks the
// shared view commands work with. Start calls it; a test of a form that
// runs without the main window calls it too, and wires nothing of its own.
void Wire();
// The program started as the shell starts it, on the command line
// (everything after the program's own name): SuiteStart::Begin with its
// identity, Wire(), then the start-up's steps. False when the program is to
// end at once: another instance runs, a library is of the wrong version, or
// no database was chosen.
bool Start(const std::string& commandLine);
// The windows closed and forgotten (nothing is written), the wiring
// dropped, SuiteStart::Finish().
void End();
// main's whole body: Start, SuiteStart::Exec, End; the process status.
int Run(const std::string& commandLine);

// The end, when the main window unloads: the settings written back, the
// section and its undo copy emptied, the program ended.
void ShutDown();
// The main window once Start has made it.
FM_Main* mainWindow();
} // namespace TheMain
