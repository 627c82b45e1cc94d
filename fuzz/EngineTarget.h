#pragma once
// One input of the fuzz driver, run as the section rule program runs a
// section item: the basic ship data and the section read from the file, the
// section's geometry and compartments computed, and the general run manager
// with every calculation of the run dialog. The suite's programs compute
// without floating-point traps, and so does this target.
//
// What is sound: the reading either succeeds or refuses the file with a text
// exception, or finds no section at the item; the run then ends, its steps
// reporting their own failures in the message list and warning boxes.
// Anything leaving the computation or the run as an exception is a finding.

#include "FuzzTarget.h"

#include <cstdint>
#include <string>

namespace EngineTarget {
FuzzTarget::Outcome run(const std::string& path, std::uint32_t item);
} // namespace EngineTarget
