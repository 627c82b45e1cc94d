#pragma once
// The test driver of the torsion program's global calculation: reads the
// basic ship data and a torsion model item of a database with the sections
// of its holds, runs the calculation and prints its results. C-locale
// numbers.

#include "DaririvState.h"

#include <ostream>
#include <string>
#include <vector>

namespace DaririvRunner {

struct Arguments
{
  bool Military = false; // "/mil"
  std::string Database;
  int Item = 0;
  bool Save = false;      // write the model back with its results
  std::string BulbFolder; // the bulb tables, ending with "/"; empty: beside the program
};

inline constexpr const char* Usage = "usage: DaririvRun [/mil] DB ITEM [--save]\n";

// False, with the reason in `error`, for arguments it cannot take.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error);

// The basic ship data and the model item into the state, each hold's
// section read from the database item its ID names and computed; holds on
// the same ID share the first one's. False, with the reason, for a database
// or an item that cannot be read.
bool LoadModel(const std::string& database, int item, Daririv::ProgramState& state, std::string& error);

// Per load case and station the horizontal shear force (kind 2), the total
// torque (kinds 4 + 5), the bimoment (kind 8) and the twist; then the
// constants of every converted section.
void PrintResults(const Daririv::ProgramState& state, std::ostream& out);

// The whole driver: 0 done, 1 bad arguments or input (reason in `error`), 2
// the run refused or failed (the messages in `error`).
int Execute(const Arguments& arguments, Daririv::ProgramState& state, std::ostream& out, std::string& error);
} // namespace DaririvRunner
