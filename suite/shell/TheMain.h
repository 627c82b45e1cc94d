#pragma once
// The shell's start-up and end: the single instance, the command line, the
// libraries' versions, the regional settings, the settings file, the splash
// form, the database argument and the main window; at the end the settings
// it changed written back and the start-up folder made current again.

#include "Mgeneral.h"

#include <string>
#include <vector>

class FM_Main;

namespace TheMain {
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
// Closes the main window and the splash form without ending anything (a
// test's clean-up).
void CloseWindows();
} // namespace TheMain
