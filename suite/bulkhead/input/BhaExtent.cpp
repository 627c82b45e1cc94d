#include "BhaExtent.h"

#include "BhaRecord.h"

#include <algorithm>
#include <limits>

BhaExtent::Range BhaExtent::Of(const BulkheadRecord& bulkhead, bool alongY)
{
  // Box: Y min, Z min, Z low, Y max, Z max.
  const double low = alongY ? bulkhead.Box[1] : bulkhead.Box[3];
  const double high = alongY ? bulkhead.Box[4] : bulkhead.ZHigh;
  if (!(high > low)) {
    constexpr double Largest = std::numeric_limits<float>::max();
    return {-Largest, Largest};
  }
  return {low, high};
}
