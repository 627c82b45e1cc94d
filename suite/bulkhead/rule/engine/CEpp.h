#pragma once
// The elementary plate panels (EPPs) of every strake: the existing cells of
// the strake's extent in its bulkhead's grid.

#include "BhaRecord.h"
#include "BhaResultRecord.h"

namespace Septrule::CEpp {

// Dimensions results.Bulkheads (1..n, earlier contents dropped) and gives
// every strake of every bulkhead its EPPs.
void ComputeAllEpp(const BhaRecord& bha, BhaResults& results);
void ComputeBulkheadEpp(const BulkheadRecord& bulkhead, BhaBulkheadResult& bulkheadResult, const BhaCellGrid& grid);
// The strake number of the last strake of the last band.
int StrakeCount(const BulkheadRecord& bulkhead);

} // namespace Septrule::CEpp
