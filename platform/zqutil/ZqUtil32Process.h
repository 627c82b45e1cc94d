#pragma once
// The file prompt and the synchronous start of a program of ZqUtil32.

#include <functional>
#include <string>

namespace ZqUtil32 {
// The file prompt through the platform's prompts: `path` holds the proposed
// path and receives the chosen one (at most `capacity` - 1 characters; a
// longer one counts as cancelled rather than be cut). Non-zero when chosen.
int ZqUtilPromptForName(const std::string& defaultExtension, const std::string& filter, std::string& path, int capacity, int flags,
                        const std::string& title);

// Starts the program of the command line and returns its exit code when it
// has ended. The line is the program's path, then its arguments separated by
// blanks; a quoted argument is passed without its quotes, as one argument,
// to the program (no shell in between). An unquoted program path holding
// blanks is found as the longest run of words that names a file. Throws
// TextException("File not found") when the program cannot be started. The
// window style is Windows' and has no use here. While the program runs, the
// caller's windows keep being painted: the wait is a local event loop when
// an application runs, so a caller disables its controls before it calls.
int ShellAndWait(const std::string& commandLine, int windowStyle);

// What ShellAndWait does with a command line: by default the start and wait
// above; a test puts in its own (to record the line instead of starting a
// program), an empty one puts the default back.
using Launcher = std::function<int(const std::string& commandLine, int windowStyle)>;
void SetLauncher(Launcher launcher);

// The numbers the suite writes to its files and reads back need "." as the
// decimal point and no digit grouping: true when the numeric settings of
// the process are so. SetRegionalOK makes them so (the "C" numeric locale)
// and answers whether that took.
bool IsRegionalOK();
bool SetRegionalOK();
} // namespace ZqUtil32
