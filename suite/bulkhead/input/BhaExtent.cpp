#include "BhaExtent.h"

#include "BhaRecord.h"
#include "BsdRecord.h"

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

BhaExtent::Range BhaExtent::AlongShip(const BsdRecord& bsd, double held)
{
  const double length = bsd.Sd[1] > 0.0f ? double(bsd.Sd[1]) : double(std::numeric_limits<float>::max());
  return {std::min(0.0, held), std::max(length, held)};
}
