#pragma once
// The rule kernel's steps on one section, in the order a rule run takes
// them, and the text the test driver prints of their results.

#include "BsdRecord.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <string>

namespace KernelRun {
// The section's geometry and compartments, then the rule parameters, the
// safety factors (PSF.dat of `folder`), the hull girder loads, the motions,
// the accelerations and the compartment extents.
RuleRunResults Run(BsdRecord& bsd, SectionRecord& section, const std::string& folder);
// The rule parameters, motions, safety factors, hull girder loads and
// compartment centres, one value a line, round to nearest.
std::string Report(const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run);
} // namespace KernelRun
