#pragma once
// The database and item a suite program is started on: whether a path names
// a text database, the file prompt that asks for one until one is chosen,
// and the item number of the command line.

#include <cstdint>
#include <optional>
#include <string>

namespace DatabaseChoice {
// Why a program cannot work on the path as its database: empty when no file
// is named or it does not exist; else the file, the line and the reason (no
// database, a damaged item header, no basic ship data). Nothing when it can.
std::optional<std::string> Refusal(const std::string& path);
// The path names a database a program can work on: Refusal gives nothing.
bool IsUsableDatabase(const std::string& path);
// Message 1019, and on its next line the refusal `why` when it names a file
// (file, line and reason): the box each program shows for a database it
// cannot work on.
std::string RefusalMessage(const std::optional<std::string>& why);
// Message 1019, followed by the refusal of the file when there is one, and
// the prompt ("Select database", starting at `proposed`), again as long as
// the chosen file is refused; the chosen database's absolute path, or the
// empty text when the prompt is cancelled.
std::string PromptForDatabase(const std::string& proposed);
// The database path of a command line as every program takes it: a
// relative path from the folder the program was started in (so each
// program calls this before it changes folder), a path through links kept
// as given (a save writes through the link, and the backup copies go
// beside it), "." steps dropped and a ".." step taken as the system takes
// it (after a linked folder, from the folder the link leads to). Empty for
// an empty argument.
std::string ArgumentPath(const std::string& argument);
// The item argument's number; anything that is not an item of a database
// (empty, not a number, 0, negative, beyond the 16-bit items) gives 0.
std::int16_t ItemArgument(const std::string& text);
} // namespace DatabaseChoice
