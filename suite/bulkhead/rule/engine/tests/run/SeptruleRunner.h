#pragma once
// The test driver of the bulkhead calculation: reads a bulkhead arrangement
// item and the basic ship data of a database, runs the calculation the
// arguments choose and prints every result. C-locale numbers.

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"

#include <ostream>
#include <string>
#include <vector>

namespace SeptruleRunner {

struct Arguments
{
  bool Military = false; // "/mil"
  std::string Database;
  int Item = 0;
  std::vector<int> Bulkheads; // the chosen ones; empty: all
  bool Plate = true;
  bool Stiffeners = true;
  bool Renewal = false;
  int LoadCase = 0; // 0 all cases, 1..4 case a..d, 5 resonance
  int AsBuilt = 0;  // the as-built item of a full reassessment, 0 none
  bool Full = false;
  bool Vodu = false;
  std::string TraceFolder; // empty: the user's temporary folder
  std::string BulbFolder;  // the bulb tables, ending with "/"; empty: beside the program
};

inline constexpr const char* Usage =
    "usage: SeptruleRun [/mil] DB ITEM [--bulkheads 1,3] [--no-plate] [--no-stiff] [--renewal] [--loadcase N]\n"
    "                   [--asbuilt ITEM [--full] [--vodu]] [--trace DIR]\n";

// False, with the reason in `error`, for arguments it cannot take.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error);

struct Run
{
  BsdRecord Bsd;
  BhaRecord Bha;
  BhaRecord AsBuilt;
  BhaResults Results;
  std::vector<std::string> Messages; // logged during the run
};

// Reads the ship and the arrangement, sets the run's options from the
// arguments (a survey arrangement as a reassessment) and runs the
// calculation. 0, 1 when the files or the arguments do not fit the
// database (the reason in `error`), 2 when a message was logged.
int Execute(const Arguments& arguments, Run& run, std::string& error);

} // namespace SeptruleRunner
