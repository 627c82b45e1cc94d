#pragma once
// The shell's start-up and end: the single instance, the command line, the
// libraries' versions, the regional settings, the settings file, the splash
// form, the database argument and the main window; at the end the settings
// it changed written back and the start-up folder made current again.
//
// The program and its tests take one road in: Start wires what the shell
// connects and runs Main, End takes it all down again, Run is main's body.

#include "Mgeneral.h"
#include "SuiteStart.h"

#include <string>
#include <vector>

class FM_Main;

namespace TheMain {
// The shell's title, version and status when a shared check ends it.
SuiteStart::Identity Identity();
// Everything the shell connects before it opens anything: the database
// dialog, the conversion and the basic ship data of an old database, the
// old-database library. Start calls it; a test of a form that runs
// without the main window calls it too, and wires nothing of its own.
void Wire();
// The shell started as the desktop starts it: the suite's start with the
// shell's identity, Wire(), then Main(commandLine). False when it is to end
// at once (Main's cases).
bool Start(const std::string& commandLine);
// The windows closed, the wiring dropped, the suite's start finished.
void End();
// main's whole body: Start, the event loop, End; the process status.
int Run(const std::string& commandLine);

// The start-up on the command line (everything after the program's own
// name). False when the program is to end at once (another instance runs,
// a library is not of its version, the regional settings were not
// repaired); the settings are then neither read nor written.
bool Main(const std::string& commandLine);
// Writes the settings the shell changed, makes the start-up folder current
// and closes the windows; the event loop then ends.
void EndProgram();
// True when the numbers' regional settings suit the suite or the user had
// them repaired.
bool CheckRegionalSettings();
// The libraries of the shell, in the order they are tested.
std::vector<Mgeneral::VersionCheck> ShellChecks();
// The main window once Main has made it (nullptr before and after the run).
FM_Main* mainWindow();
// Closes the main window and the splash form without ending anything.
void CloseWindows();
} // namespace TheMain
