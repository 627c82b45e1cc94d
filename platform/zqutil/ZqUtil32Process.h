#pragma once
// The file prompt and the synchronous start of a program of ZqUtil32.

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
// window style is Windows' and has no use here.
int ShellAndWait(const std::string& commandLine, int windowStyle);
} // namespace ZqUtil32
