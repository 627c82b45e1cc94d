#pragma once
// The start and end of the section rule program.
//
// There is one road in: the program's main and its tests call Start, which
// wires everything the program connects and then opens its windows; End
// closes them and drops the wiring.

#include <string>

class FM_Main;

namespace TheMain {
// Everything the program connects before it opens anything: its end
// (EndProgram through SuiteStart::RequestEnd), the rule engine's host, the
// result windows of each view kind, and the records and hooks the shared
// view commands work with. Start calls it; a test of a window that runs
// without the main window calls it too, and wires nothing of its own.
void Wire();
// The program started as the shell starts it, on the command line:
// SuiteStart::Begin with its identity, Wire(), then the start-up's steps.
// False when the program must end at once (a second instance, "/KVB", a
// library of the wrong version, no database chosen).
bool Start(const std::string& commandLine);
// The windows closed and forgotten, the wiring dropped,
// SuiteStart::Finish().
void End();
// main's whole body: Start, SuiteStart::Exec, End; the process status.
int Run(const std::string& commandLine);
// The program's state at start: zoom margin, section tolerance and name,
// busy flag, item number, view kind and mouse mode.
void InitGlobals();
// The calculations and ultimate strength options the run dialog first
// offers; nothing else restores them.
void SetDefaultRunOptions();
// The program's settings written back and its section emptied; the
// program ends (`Kespul::services().EndProgram`).
void EndProgram();
// The main window, or null before start-up made it.
FM_Main* mainWindow();
} // namespace TheMain
