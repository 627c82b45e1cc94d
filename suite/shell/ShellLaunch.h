#pragma once
// Which suite program the shell starts for a command and an item kind, and
// the command line it hands it. Headless: the main window asks these.

#include <cstdint>
#include <string>

namespace ShellLaunch {
enum class Command { BasicData, Edit, Rule };

// Item kinds of the shell: section, bulkhead arrangement, torsion model.
inline constexpr int SectionKind = 0;
inline constexpr int BulkheadKind = 1;
inline constexpr int DaririvKind = 2;

// The program's file name in the program folder (the catalogue's Windows
// names without ".exe"): Yarb2000; KespIn2000, Septin, Daririv; KespRule2000
// or KVB-Rules with the KVB switch, Septrule, Daririv.
std::string ProgramFileName(Command command, int itemKind, bool kvb);
// The program folder (ending with "/") and the file name.
std::string ProgramPath(const std::string& programFolder, Command command, int itemKind, bool kvb);
// True for the bulk-carrier rules application, which reads its own command
// line ("/KVB", the database, the section).
bool IsRulesApplication(const std::string& programPath);

// "/d ", "/mil ", "/KVB " for each switch that is set, in that order.
std::string SwitchText(bool debug, bool military, bool kvb);
// The program path unquoted, a blank, the switch text, the database path in
// double quotes, and with `withItem` and an item of 1 or more a blank and
// its number. The rules application gets "/KVB", the quoted database and
// the item number, and nothing else.
std::string CommandLine(const std::string& programPath, const std::string& switchText, const std::string& database, std::int16_t item,
                        bool withItem);

// "Section", "Bulkhead" or "Daririv".
std::string ItemKindName(int itemKind);
} // namespace ShellLaunch
