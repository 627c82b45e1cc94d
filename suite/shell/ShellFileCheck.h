#pragma once
// The one check of a path the shell is given to read (a database on the
// command line or chosen to open, an old database to import from): what
// is there when it is no file the shell can read. It looks without opening,
// so that a named pipe never holds the shell waiting for a writer.

#include <string>

namespace ShellFileCheck {
// Empty when the path names a regular file the shell may read. Otherwise
// the refusal: text 1020 "File ¤ does not exist" when nothing is there;
// what is there instead ("¤ is a folder, not a file", a named pipe, a
// device); or the system's reason a file cannot be read ("File ¤ cannot be
// read: Permission denied").
std::string Refusal(const std::string& path);
// The refusal shown as the shell shows a warning (the status line flagged,
// a warning box); true when there was none.
bool Readable(const std::string& path);
} // namespace ShellFileCheck
