#pragma once
// The hull girder criteria of every strake and longitudinal stiffener, and
// the admissible vertical shear forces of the section.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CHulGirdLocalCriteria {
void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
} // namespace KespRule::CHulGirdLocalCriteria
