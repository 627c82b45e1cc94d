#pragma once
// The start of the bulkhead calculation program Septrule as it stands
// before its main window: the command line the shell writes, the refusal
// of "/KVB", the library versions, the settings and the database, the basic
// ship data and the arrangement; then one calculation of every bulkhead
// (plating and ordinary stiffeners, all load cases; a survey arrangement as
// a partial reassessment), its summary written beside the trace files and
// the three files opened in the report viewer.

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"
#include "Mgeneral.h"
#include "SettingsRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace Septrule::TheMain {

inline constexpr const char* SettingsFile = "VandrelHull.ini";
inline constexpr const char* ProgramTitle = "VANDREL HULL Bulkhead Rule";

// The command line as the shell writes it: "/d", "/mil", "/KVB" (each
// followed by a blank), the database path in quotes and the item number;
// "/V" and "/KVB" anywhere and in any case, "/d" and "/mil" before the
// path.
struct CommandLine
{
  bool SwitchV = false;
  bool Kvb = false;
  bool Debug = false;
  bool Military = false;
  std::string Database; // empty: the settings file's
  std::string ItemText;
};
CommandLine ParseCommandLine(const std::string& line);

// The item text as a 16-bit item number, rounded to the nearest integer
// (2.6 is item 3); 0 for no item (empty, not a number, out of range).
std::int16_t ItemNumber(const std::string& text);

// The libraries the program calls, in the order they are checked.
std::vector<Mgeneral::VersionCheck> VersionChecks();

// What the program holds for its life.
struct Program
{
  ConfigSettings Config;
  BsdRecord Bsd;
  BhaRecord Bha;     // the current arrangement
  BhaRecord AsBuilt; // the reassessment's reference: empty at start
  BhaResults Results;
  std::vector<std::string> Messages; // logged by the calculation
  std::string SummaryPath;           // written after the run, empty before
};
Program& program();

// The run options at start: plating and ordinary stiffeners.
void SetDefaults(BhaResults& results);

// The run the program makes at once: every bulkhead, plating and ordinary
// stiffeners, all load cases; an arrangement in the survey state as a
// partial reassessment (with the replacement thicknesses).
void RunAll(Program& p);

// The summary of the run in the trace files' folder; its path, empty when
// it could not be written (a box says so).
std::string WriteSummary(const Program& p);

// Starts a program detached with an argument list; false when it did not
// start. Tests put their own in its place.
using ProgramStarter = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
ProgramStarter& viewerStarter();
// The report viewer in the program's own folder.
std::string ViewerProgram();
// The summary and the two trace files in the report viewer.
void OpenReports(const Program& p);

// The whole start and run on the command line (everything after the
// program's name): 0 when the run was made and shown, 1 when the program
// ended before (a refusal, a library of the wrong version, no database, no
// arrangement).
int Main(const std::string& commandLine);

} // namespace Septrule::TheMain
