#pragma once
// The start of the torsion program Daririv: the command line the shell
// writes, the library versions, the settings and the database, the basic
// ship data and the torsion model, the main window with the model's
// sections computed, and a new model when none was read.

#include "ProgramCommandLine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Daririv {
class FM_Main;
}

namespace Daririv::TheMain {

inline constexpr const char* SettingsFile = "VandrelHull.ini";
inline constexpr const char* ProgramTitle = "VANDREL HULL Daririv";

// The command line as the shell writes it, and its item number.
using CommandLine = ProgramCommandLine::CommandLine;
inline CommandLine ParseCommandLine(const std::string& line) { return ProgramCommandLine::Parse(line); }
inline std::int16_t ItemNumber(const std::string& text) { return ProgramCommandLine::ItemNumber(text); }

// Everything the program connects before it opens anything: the joining of
// its windows once the main window is made (the window of each object kind,
// the drawings and what a click in one does in another). Start calls it; a
// test of a form that runs without the main window calls it too, and wires
// nothing of its own.
void Wire();
// The program started as the shell starts it: the suite's start with the
// program's identity, Wire(), then Main(commandLine). False when the
// program is to end at once.
bool Start(const std::string& commandLine);
// The windows closed, the wiring dropped, the suite's start finished.
void End();
// main's whole body: Start, the event loop, End; the process status (1 when
// the start ended the program).
int Run(const std::string& commandLine);

// The start-up steps on the command line (everything after the program's
// name). False when the program is to end at once: a library of the wrong
// version, no database chosen.
bool Main(const std::string& commandLine);

// Called by Main as soon as it has made the main window (hidden), before
// any model is read: the program joins its windows there (set by Wire).
std::function<void(FM_Main&)>& WindowsMade();

// The main window once Main has made it.
FM_Main* mainWindow();
// Closes and forgets the main window (a test's clean-up).
void CloseWindows();

} // namespace Daririv::TheMain
