#pragma once
// What the shared modules need to know of the suite program they run in: its
// title and version, the switches it was started with, its busy and
// child-program flags, the mouse pointer and how it ends. Each program fills
// this at its start; a program with windows shows the title and pointer.

#include <cstdint>
#include <functional>
#include <string>

namespace SuiteProgram {
struct State
{
  std::string Title; // the program's title (caption of its boxes)
  int Major = 0;     // version: major, minor, revision
  int Minor = 0;
  int Revision = 0;
  bool DebugMode = false;    // started with "/d"
  bool MilitaryMode = false; // started with "/mil"
  bool KvbMode = false;      // started with "/KVB": the bulk-carrier rules' compartment data
  bool ChildRunning = false; // a program started by this one has not ended
  std::int16_t Busy = 0;     // event handlers return at once while set (-1)
  bool WaitPointer = false;  // the hourglass pointer is shown
  bool SplashShown = false;  // the splash form is shown
  float GridSpacing = 0.0f;  // spacing of the drawing grid, m; 0 for none
  // The program's main window has no message list (the shell): trace
  // messages and warnings only flag its status line.
  bool StatusLineMessages = false;
  // The bulkhead calculation program's versions of the shared modules.
  bool BulkheadCalculation = false;
};

State& state();

// The folder of the running program, absolute, without a trailing "/".
std::string ProgramFolder();

// Ends the program at once (the answer No of the error report). The
// handler may be replaced, by a test for one; the default ends the process.
void EndProgram();
void SetEndHandler(std::function<void()> handler);
} // namespace SuiteProgram
