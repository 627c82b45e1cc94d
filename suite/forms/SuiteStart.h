#pragma once
// The one road by which a suite program starts, runs and ends. Each
// program's start-up (its TheMain::Start) begins here and then wires its own
// hosts and windows; its main and its tests call that same start-up, so a
// test meets the program exactly as the shell starts it.
//
// What every program takes at start: the "." decimal point of the suite's
// files whatever the desktop's language, its title and version, its end (a
// shared check or the program's Quit ends the event loop, or ends the start
// before the loop runs), and the real boxes and prompts over its main window
// unless a handler already answers them (a test's script).

#include <functional>
#include <string>

class QWidget;

namespace SuiteStart {
struct Identity
{
  std::string Title;
  int Major = 0;
  int Minor = 0;
  int Revision = 0;
  // The process status when a shared check ends the program.
  int CheckEndStatus = 0;
};

// The program-wide settings above; `boxOwner` gives the window the boxes
// stand over (the main window, none while it is null).
void Begin(const Identity& identity, std::function<QWidget*()> boxOwner);

// The program asks to end with `status`: the event loop, when it runs,
// quits; a start still under way sees Ended() and the loop is never run.
void RequestEnd(int status = 0);
bool Ended();
int EndStatus();

// The event loop until the program ends (at once when it already has); the
// process status.
int Exec();

// The boxes of Begin given back (the unattended ones); an end forgotten.
void Finish();
} // namespace SuiteStart
