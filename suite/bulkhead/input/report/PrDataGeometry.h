#pragma once
// What makes up the report's bulkhead and node chapters: their column
// headings, the count of circle nodes and the circle table.

#include "BhaRecord.h"
#include "PrintTarget.h"
#include "report/PrData.h"
#include "report/PrDataCells.h"

namespace PrData {
// The column heading of the bulkhead description.
void PrintBulkheadHeader(PrintTarget& target, const PrDataCells::ColumnSet& columns, double width);
// The column heading of the node table.
void PrintNodeHeader(PrintTarget& target, const PrDataCells::ColumnSet& columns, double width);
// The nodes of all bulkheads whose curve is a circle or a tangent circle.
int CountCircleNodes(const BhaRecord& bha);
// The circle table with the sketch that explains its columns beside it.
void PrintCircles(PrintTarget& target, ReportContext& context, StartHeight start = std::nullopt);
} // namespace PrData
