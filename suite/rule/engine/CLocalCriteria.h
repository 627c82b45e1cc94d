#pragma once
// The local criteria of strakes and longitudinal ordinary stiffeners:
// required thicknesses and moduli under lateral pressure and wheel loads,
// the rule minimum thicknesses, and (through the buckling checks) buckling.

#include "BsdRecord.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CLocalCriteria {
// The step "Local Criteria" of a run.
void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);

// Per side of the context (1 the right compartment, 2 the left, as the
// context lists them): the compartment's load type, and the draught index
// 2 for a ballast compartment (main destination 1), else 1; a side without
// compartment keeps load type 0 and draught 1.
void SetSideData(EppCalcContext& context, const SectionRecord& section);
} // namespace KespRule::CLocalCriteria
