#pragma once
// The command line the shell starts a suite program with: "/d", "/mil",
// "/KVB" (each followed by a blank), the database path in quotes and the
// item number; "/V" and "/KVB" anywhere and in any case, "/d" and "/mil"
// before the path.

#include <cstdint>
#include <string>

namespace ProgramCommandLine {

struct CommandLine
{
  bool SwitchV = false;
  bool Kvb = false;
  bool Debug = false;
  bool Military = false;
  std::string Database; // empty: the settings file's
  std::string ItemText;
};

CommandLine Parse(const std::string& line);

// The item text as a 16-bit item number, rounded to the nearest integer
// (2.6 is item 3); 0 for no item (empty, not a number, out of 1 to 32767).
std::int16_t ItemNumber(const std::string& text);

} // namespace ProgramCommandLine
