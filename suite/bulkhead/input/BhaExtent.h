#pragma once
// The bounds a typed position of the arrangement editors respects: the
// bulkhead's extent, measured by the geometry step (Y from its left to its
// right edge, Z from its lower stool or bottom to its upper stool or top).
// A position beyond it is refused where it is typed, never moved there.

struct BulkheadRecord;

namespace BhaExtent {
struct Range
{
  double low;
  double high;
};
// Along Y (`alongY`) or Z; before the outline is measured, any number a
// single-precision position holds.
Range Of(const BulkheadRecord& bulkhead, bool alongY);
} // namespace BhaExtent
