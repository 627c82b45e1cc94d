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
// Appends to the strake's EPPs the existing cells of columns yFirst..yLast
// and rows zFirst..zLast, bottom row first, by increasing y in a row.
void CollectStrakeEpp(BhaStrakeResult& strakeResult, const BhaCellGrid& grid, int yFirst, int yLast, int zFirst, int zLast);
// The strake number of the last strake of the last band.
int StrakeCount(const BulkheadRecord& bulkhead);

} // namespace Septrule::CEpp
