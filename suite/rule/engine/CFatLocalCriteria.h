#pragma once
// The fatigue criteria of the longitudinal stiffeners.

#include "BsdRecord.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CFatLocalCriteria {
void Run(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);
} // namespace KespRule::CFatLocalCriteria
