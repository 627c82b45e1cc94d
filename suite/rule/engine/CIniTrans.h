#pragma once
// The transverse stiffeners of every panel: their spans, loads and
// result records, once per run.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CIniTrans {
// Returns at once while TransverseInitDone is set; sets it when done.
void InitialiseTransverses(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run);
} // namespace KespRule::CIniTrans
