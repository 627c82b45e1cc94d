#pragma once
// The values of the shear-flow results the section suite shows: the picture's
// diagram, the stresses window and the rule engine's test driver read them
// here, so they show the same.

#include "RuleResultRecord.h"

#include <cstdint>

namespace GrKesp {
// One value of the shear-flow diagram: the component (0 to 12; 0 above) at
// the element's first (0) or second (1) end, times the factor.
double ShearValue(const ShearElement& element, std::int32_t component, std::int32_t end, const HullGirderResults& hullGirder, float factor);
} // namespace GrKesp
