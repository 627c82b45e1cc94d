#pragma once
// The status line and message list of a suite program's main window, as the
// shared modules use them. The texts are kept here; a program with windows
// shows them (it is told of each change).

#include "OutilsArgs.h"

#include <functional>
#include <string>
#include <vector>

namespace MHyperShared {
struct MainWindowLines
{
  std::string Status;                // the status line
  std::vector<std::string> Messages; // the message list, oldest first
};

const MainWindowLines& mainWindow();
// Called after each change of the status line or the message list.
void SetChangeHandler(std::function<void()> handler);
// Back to an empty status line and message list (a new program, a test).
void ResetMainWindow();

// Sets the status line when the text differs; an empty text clears it.
void SetStatusText(const std::string& text);
// The text followed by "..."; an empty text clears the status line.
void ShowStatusText(const std::string& text);
// Adds the text, its "¤" places filled from the arguments, as a new line of
// the message list; the number 0 clears the list.
void TraceMessage(int number, const Outils::Args& arguments = {});
void TraceMessage(const std::string& text, const Outils::Args& arguments = {});
// The value through the number format of text 801 ("###0.0##").
std::string FormatValue(float value);
} // namespace MHyperShared
