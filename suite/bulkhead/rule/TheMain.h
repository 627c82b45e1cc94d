#pragma once
// The start of the bulkhead calculation program Septrule: the command line
// the shell writes, the refusal of "/KVB", the library versions, the
// settings and the database, the basic ship data and the arrangement, the
// main window with its drawing and bulkhead chooser, Open when no item was
// named, and the run dialog.

#include "Mgeneral.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Septrule {
class FM_Main;
}

namespace Septrule::TheMain {

inline constexpr const char* SettingsFile = "VandrelHull.ini";
inline constexpr const char* ProgramTitle = "VANDREL HULL Bulkhead Rule";

// The command line as the shell writes it: "/d", "/mil", "/KVB" (each
// followed by a blank), the database path in quotes and the item number;
// "/V" and "/KVB" anywhere and in any case, "/d" and "/mil" before the
// path.
struct CommandLine
{
  bool SwitchV = false;
  bool Kvb = false;
  bool Debug = false;
  bool Military = false;
  std::string Database; // empty: the settings file's
  std::string ItemText;
};
CommandLine ParseCommandLine(const std::string& line);

// The item text as a 16-bit item number, rounded to the nearest integer
// (2.6 is item 3); 0 for no item (empty, not a number, out of range).
std::int16_t ItemNumber(const std::string& text);

// The libraries the program calls, in the order they are checked.
std::vector<Mgeneral::VersionCheck> VersionChecks();

// The run options at start (plating and ordinary stiffeners), the screen's
// display bits (axes and stools), the normal pointer; the program busy.
void SetDefaults();

// The start on the command line (everything after the program's name).
// False when the program is to end at once: "/KVB", a library of the
// wrong version, no database chosen.
bool Main(const std::string& commandLine);

// The main window once Main has made it.
FM_Main* mainWindow();
// Closes and forgets the windows (a test's clean-up).
void CloseWindows();

} // namespace Septrule::TheMain
