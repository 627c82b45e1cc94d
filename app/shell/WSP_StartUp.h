#pragma once
// Start-up and shutdown of the rules application, in their fixed order.
//
// Start-up: the logger's functions (output to the message window, prompts as
// message boxes, flush on each message); the action manager, the selection
// manager and the page manager; the application object from the command
// line; the splash picture for 2.5 s; the main window, shown maximised; the
// first command as an action (the section named on the command line, else a
// new empty project); the version lines and "READY"; the event loop.
// Shutdown: the model emptied, the logger released, the main window deleted,
// the three managers released.
//
// The floating-point setting of the computations is not set here for the
// whole process: it holds inside every computation (WSP_ComputeScope.h).
#include "WSP_Program.h"

#include <string>

class QLabel;
class WSP_MainWindow;

namespace WSP_StartUp {
// "KVB-RULES - Pelk KVB - Version 1.8.0" and "Build <date>, <time>" (the
// moment the program was built, as "Dec 18 2007" and "11:51:20").
std::string versionLine();
std::string buildLine();

// The logger's output, prompt and message-in functions.
void installLoggerCallbacks();
// The prompt function: a message box with OK titled "Hint", "Information",
// "Warning", "Error" or "Fatal Error" for the types 1 to 5, nothing for
// others.
void showPrompt(int type, const char* text);

// The action manager, selection manager and page manager, in that order.
void createManagers();
void releaseManagers();

// The splash picture, centred on the screen, closed after 2500 ms.
QLabel* showSplash();

// Steps from the main window to "READY": the main window (stored as the
// program's main window, shown maximised unless told not to), the prompt
// mask, the first action, the version lines and "READY". A QString thrown
// meanwhile passes on.
WSP_MainWindow* openMainWindow(bool showMaximized = true);

// The first action: the automatic open the command line asked for (the
// request is consumed), else File New.
void startFirstAction(WSP_MainWindow& window);

// The shutdown after the event loop.
void shutDown();

// The whole program; its exit code.
int run(int argc, char** argv);
} // namespace WSP_StartUp
