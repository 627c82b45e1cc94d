#pragma once
// The model-level procedures of the torsion program: a new model, the holds'
// sections brought into memory and computed with the model's rule values,
// the labels that messages give holds and beams, and the libraries the
// program checks at start. Messages go to the main window's message list
// (MHyperShared::TraceMessage).

#include <cstdint>
#include <string>
#include <vector>

struct ConfigSettings;
struct DaririvModel;

namespace Mgeneral {
struct VersionCheck;
}

namespace Daririv {
struct ProgramState;
}

namespace TorMethod {
inline constexpr const char* NewModelName = "New Model for torsion";

// The model emptied (its list of the database's sections built anew from the
// database), named "New Model for torsion" with a fresh ID; nothing computed,
// no run output, no results waiting to be saved.
void NewModel(Daririv::ProgramState& state);

// Only while the sections are not computed: every hold's section brought in
// (ComputeHold), each hold made to start where the one before it ends, the
// rule values of the waterplane coefficient and the wave parameter; then the
// sections count as computed.
void ComputeSections(Daririv::ProgramState& state);

// One hold (index from 1): its section found by ID among the database's
// sections and read from its item (a hold before it on the same item lends
// its computed section instead), then the checks of the hold and its
// transverse beams, each failure a message.
void ComputeHold(Daririv::ProgramState& state, std::int32_t hold);

// The first of holds 1 to `lastHold` whose section is item `sectionNo`; 0
// when none is, or when `lastHold` is below 1.
std::int32_t FindHoldWithSection(const DaririvModel& model, std::int16_t sectionNo, std::int32_t lastHold);

// "Hold 3", "Beam 2".
std::string HoldLabel(std::int32_t hold);
std::string BeamLabel(std::int32_t beam);

// The libraries the torsion program binds, in the order they are checked.
std::vector<Mgeneral::VersionCheck> VersionChecks();
// True when every library is of its version; otherwise the message names the
// first that is not, the program ends and false tells the caller so.
bool CheckVersions(const ConfigSettings& config);
} // namespace TorMethod
