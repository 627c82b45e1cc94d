#pragma once
// The result records of a run: every panel's strake, longitudinal
// stiffener and transverse stiffener results, created fresh for each run.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <vector>

namespace KespRule::CIniKespResult {
// The result lists of every panel (0..panel count), every field 0, and
// ResultRecordsDone set; status texts "IniKespResult" and
// "IniResStrake panel " with the panel number.
void IniKespResult(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
// Panel `panel`'s strake results anew, 1..strake count, each with the ratio
// of its material's Young's modulus to the hull's.
void InitStrakeResults(const BsdRecord& bsd, const SectionRecord& section, std::vector<StrakeResult>& strakes, std::int16_t panel);
} // namespace KespRule::CIniKespResult
