#pragma once
// The choice of a file to write, shared by Save HTML As and the saving of a
// recorded script: the save prompt, the extension added when the name lacks
// it, and the question before an existing file is replaced (Yes keeps the
// name, No asks for another, Cancel gives up with a warning).
#include "WinPrompts.h"

#include <optional>
#include <string>

namespace WSP_SaveFileChoice {
// The name with the extension (".htm") appended unless its last four
// characters are already that extension, whatever their case: "page.HTM"
// stays, "page.html" becomes "page.html.htm".
std::string withExtension(const std::string& name, const std::string& extension);

// "Overriding <name>": whether the existing file may be replaced; the
// one question of every program (WinPrompts::askReplace), with Cancel.
WinPrompts::Answer askOverride(const std::string& name);

struct Request
{
  WinPrompts::FilePrompt prompt;
  std::string extension;    // appended to a chosen name that lacks it
  std::string abortWarning; // posted when the prompt or the question is cancelled
};

// Asks for a name (the prompt, then the question when the file exists; No
// asks again). A first name, when given, is taken instead of the first
// prompt and as it stands. Nothing after the warning when cancelled.
std::optional<std::string> choose(const Request& request, const std::optional<std::string>& firstName = std::nullopt);
} // namespace WSP_SaveFileChoice
