#pragma once
// One whole bulkhead calculation: the model of every bulkhead (cells, plate
// panels, net scantlings), the ship's rule parameters, safety factors and
// motions, the accelerations of every compartment, then the criteria of the
// chosen bulkheads as the run's options ask; at the end the result commands
// are enabled.

#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "BsdRecord.h"

#include <string>

namespace Septrule::CManagerGeneral {

// The ship is long from this rule length (m); "/mil" lowers it.
inline constexpr float LongShipLength = 90.0f;
inline constexpr float MilitaryLongShipLength = 65.0f;

// Runs the calculation with the options in results.Run; bha receives the
// computed net values (and the rebuilt stiffeners of corrugated bulkheads);
// asBuilt is the reassessment's reference (a copy of bha otherwise).
void Compute(BsdRecord& bsd, BhaRecord& bha, BhaResults& results, const BhaRecord& asBuilt);
// Asks the host to enable the result commands of the run.
void EnableResults(const BhaRunOptions& run);

// The folder of the bulb tables, ending with "/"; empty (the default) for
// the data folder beside the running program. A test or the test driver,
// which do not run from the program's folder, set their own.
void SetBulbFolder(const std::string& folder);

// 1 for a long ship, 2 for a short one (the rule length Sd[1] against the
// limit of the program's mode).
std::int32_t PsfKindOf(const BsdRecord& bsd, bool military);

// What the result commands of the main window become after a run: the
// strake, ordinary-stiffener and renewal commands enabled exactly as given;
// the ratio command enabled when `Ratio` is set and otherwise left as it
// is; the objects button pressed at the end (0 strakes, 1 ordinary
// stiffeners, -1 none).
struct ResultCommandStates
{
  bool Strakes = false;
  bool Stiffeners = false;
  bool Renewal = false;
  bool Ratio = false;
  int Pressed = -1;

  bool operator==(const ResultCommandStates&) const = default;
};
ResultCommandStates ResultCommands(const BhaRunOptions& run);

} // namespace Septrule::CManagerGeneral
