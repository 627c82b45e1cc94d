#pragma once
// The start and end of the section rule program.

#include <string>

class FM_Main;

namespace TheMain {
// The start-up from the command line; false when the program must end at
// once (a second instance, "/KVB", a library of the wrong version, no
// database chosen).
bool Main(const std::string& commandLine);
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
// The windows closed and forgotten (after the event loop, and in tests).
void CloseWindows();
} // namespace TheMain
