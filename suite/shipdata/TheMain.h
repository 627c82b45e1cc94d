#pragma once
// The start of the basic ship data program: the single instance, the
// command line, the basic ship data library's version, the record read
// from its file and the main window shown filled from it.

#include <string>

class FM_Bsd;

namespace TheMain {
// The start-up on the command line (everything after the program's own
// name). False when the program is to end at once: another instance runs,
// the library is too old, or no file could be read; nothing is written.
bool Main(const std::string& commandLine);
// The library check; false (after its warning) when the program must end.
bool CheckVersions();
// The main window once Main has made it.
FM_Bsd* mainWindow();
// Closes and forgets the main window (a test's clean-up).
void CloseWindows();
} // namespace TheMain
