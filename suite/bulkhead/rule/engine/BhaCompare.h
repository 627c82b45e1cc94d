#pragma once
// Whether a reassessment is made on the same structure as its as-built
// reference: the bulkheads, their contour nodes, primary members, ordinary
// stiffeners and strakes of two arrangements compared level by level.

#include "BhaRecord.h"

#include <string>

namespace FIke2 {

// True when no difference was found. The report (lines ended by a carriage
// return) names the two arrangements and every difference of the first
// level that has any.
bool CompareBha(const BhaRecord& first, const BhaRecord& second, std::string& report);

} // namespace FIke2
