#pragma once
// The start and the end of the section input program: the single instance,
// the command line, the library versions, the settings, the database and
// item to edit, the windows, the basic ship data and the section read, and
// the main window shown; at the end the settings written back.

#include <string>

class FM_Main;

namespace TheMain {
// The start-up on the command line (everything after the program's own
// name). False when the program is to end at once: another instance runs,
// a library is of the wrong version, or no database was chosen.
bool Main(const std::string& commandLine);
// The end, when the main window unloads: the settings written back, the
// section and its undo copy emptied, the program ended.
void ShutDown();
// The main window once Main has made it.
FM_Main* mainWindow();
// Closes and forgets the windows (a test's clean-up); nothing is written.
void CloseWindows();
} // namespace TheMain
