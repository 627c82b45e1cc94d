#pragma once
// The renewal step of the run: the rule kernel's renewal thicknesses and
// moduli of strakes, longitudinal and transverse stiffeners, on the run
// record's results.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CRuleShared {
void ComputeRenewalLongitudinals(const SectionRecord& section, const SectionRecord& reference, const BsdRecord& bsd, RuleRunResults& run);
void ComputeRenewalTransverses(const SectionRecord& section, const SectionRecord& reference, const BsdRecord& bsd, RuleRunResults& run);
} // namespace KespRule::CRuleShared
