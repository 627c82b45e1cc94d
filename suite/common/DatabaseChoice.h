#pragma once
// The database and item a suite program is started on: whether a path names
// a text database, the file prompt that asks for one until one is chosen,
// and the item number of the command line.

#include <cstdint>
#include <string>

namespace DatabaseChoice {
// The path names an existing file whose first data line is the database
// header line.
bool IsUsableDatabase(const std::string& path);
// Message 1019 and the prompt ("Select database", starting at `proposed`),
// again as long as the chosen file is not a database; the chosen database's
// absolute path, or the empty text when the prompt is cancelled.
std::string PromptForDatabase(const std::string& proposed);
// The item argument's number; anything that is not an item of a database
// (empty, not a number, 0, negative, beyond the 16-bit items) gives 0.
std::int16_t ItemArgument(const std::string& text);
} // namespace DatabaseChoice
