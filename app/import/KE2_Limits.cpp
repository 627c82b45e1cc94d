#include "KE2_Limits.h"

#include "KE2_Block.h"
#include "ShownApart.h"

#include <string>

void KE2_Limits::require(double value, const KE2_Limit& limit, const char* reader, const char* parser, const char* field)
{
  const bool aboveLow = limit.lowIncluded ? value >= limit.low : value > limit.low;
  if (aboveLow && value <= limit.high)
    return;
  const std::string unit = *limit.unit != '\0' ? std::string(" ") + limit.unit : std::string();
  // The bound the value failed, and the value, with the digits that show
  // them apart: 500.0001 mm is not shown as the 500 mm it exceeds.
  const ShownApart failed = ShownApart::significant(value, aboveLow ? limit.high : limit.low);
  const std::string low = aboveLow ? ShownApart::significant(limit.low, limit.low).limit : failed.limit;
  const std::string high = aboveLow ? failed.limit : ShownApart::significant(limit.high, limit.high).limit;
  const std::string range = (limit.lowIncluded ? low + " to " : "above " + low + " up to ") + high;
  const std::string detail = std::string(field) + " " + failed.value + unit + ", allowed " + range + unit;
  KE2_Block::fail("_e_invalidField", reader, parser, detail.c_str());
}
