#pragma once
// The hull girder ultimate strength of the section through Ergon 2000.

#include "BsdRecord.h"
#include "Ergon2000.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CResult {
// Describes the section to Ergon 2000, runs it and leaves its answer in
// `result`; UltimateStrengthDone is set only when the yield moment was
// evaluated.
void ComputeUltimateStrength(const SectionRecord& section, const BsdRecord& bsd, RuleRunResults& run, const BulbTable& bulbs,
                             Ergon2000::TY_UltResult& result, const Ergon2000::TY_UltOptions& options);
} // namespace KespRule::CResult
