#pragma once
// The criteria of the transverse stiffeners.

#include "BsdRecord.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

namespace KespRule::CLocalCritTrans {
void CheckAllPanels(const BsdRecord& bsd, const SectionRecord& section, RuleRunResults& run, const BulbTable& bulbs);
} // namespace KespRule::CLocalCritTrans
