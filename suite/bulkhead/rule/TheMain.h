#pragma once
// The start of the bulkhead calculation program Septrule: the command line
// the shell writes, the refusal of "/KVB", the library versions, the
// settings and the database, the basic ship data and the arrangement, the
// main window with its drawing and bulkhead chooser, Open when no item was
// named, and the run dialog.

#include "Mgeneral.h"
#include "ProgramCommandLine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Septrule {
class FM_Main;
}

namespace Septrule::TheMain {

inline constexpr const char* SettingsFile = "VandrelHull.ini";
inline constexpr const char* ProgramTitle = "VANDREL HULL Bulkhead Rule";

// The command line as the shell writes it, and its item number.
using CommandLine = ProgramCommandLine::CommandLine;
inline CommandLine ParseCommandLine(const std::string& line) { return ProgramCommandLine::Parse(line); }
inline std::int16_t ItemNumber(const std::string& text) { return ProgramCommandLine::ItemNumber(text); }

// The libraries the program calls, in the order they are checked.
std::vector<Mgeneral::VersionCheck> VersionChecks();

// The run options at start (plating and ordinary stiffeners), the screen's
// display bits (axes and stools), the normal pointer; the program busy.
void SetDefaults();

// Everything the program connects before it opens anything: the shared
// editing cycle and the program's result windows and dialogs. Start calls
// it; a test of a window that runs without the main window calls it too.
void Wire();
// The program started as the shell starts it (its title and version, its
// end, its boxes; Wire; Main): what main and the tests call.
bool Start(const std::string& commandLine);
// The windows closed, the boxes given back.
void End();
// The whole run of the program: Start, the event loop, End; the status.
int Run(const std::string& commandLine);

// The start on the command line (everything after the program's name).
// False when the program is to end at once: "/KVB", a library of the
// wrong version, no database chosen.
bool Main(const std::string& commandLine);

// The main window once Main has made it.
FM_Main* mainWindow();
// Closes and forgets the windows (a test's clean-up).
void CloseWindows();

} // namespace Septrule::TheMain
