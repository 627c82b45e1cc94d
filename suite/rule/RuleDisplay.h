#pragma once
// The drawing's view of a rule run: the section picture, its colours and
// its picking read the drawing library's result record (per panel its shear
// elements and its strake, stiffener and transverse results, the neutral
// axes) and the ratios of result to rule value beside it. Both are filled
// from the engine's run record, in one place, at every refresh.

#include "RatioResults.h"
#include "RuleResultRecord.h"
#include "RuleRunRecord.h"

namespace RuleDisplay {
// Fills `drawing` and `ratios` anew from the run record of the section;
// results the run did not compute are left empty or zero, and each ratio
// of a check the run made that it could not compute carries its cause.
void Fill(const KespRule::RuleRunResults& run, const SectionRecord& section, RuleRunResults& drawing, RatioResults& ratios);
} // namespace RuleDisplay
