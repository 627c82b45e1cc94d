#pragma once
// The start of the basic ship data program: the single instance, the
// command line, the basic ship data library's version, the record read
// from its file and the main window shown filled from it.
//
// The program and its tests take one road in: Start wires what the
// program connects and runs Main, End takes it all down again, Run is
// main's body.

#include "SuiteStart.h"

#include <string>

class FM_Bsd;

namespace TheMain {
// The program's title, version and status when a shared check ends it.
SuiteStart::Identity Identity();
// Everything the program connects before it opens anything: its end when
// the main window has closed. Start calls it; a test of a form that runs
// without the main window calls it too, and wires nothing of its own.
void Wire();
// The program started as the shell starts it: the suite's start with the
// program's identity, Wire(), then Main(commandLine). False when it is to
// end at once (Main's cases).
bool Start(const std::string& commandLine);
// The windows closed, the wiring dropped, the suite's start finished.
void End();
// main's whole body: Start, the event loop, End; the process status.
int Run(const std::string& commandLine);

// The start-up on the command line (everything after the program's own
// name). False when the program is to end at once: another instance runs,
// the library is too old, or no file could be read; nothing is written.
bool Main(const std::string& commandLine);
// The library check; false (after its warning) when the program must end.
bool CheckVersions();
// The main window once Main has made it.
FM_Bsd* mainWindow();
// Closes and forgets the main window.
void CloseWindows();
} // namespace TheMain
