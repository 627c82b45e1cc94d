#include "KE2_Limits.h"

#include "KE2_Block.h"

#include <string>

void KE2_Limits::require(double value, const KE2_Limit& limit, const char* reader, const char* parser, const char* field)
{
  const bool aboveLow = limit.lowIncluded ? value >= limit.low : value > limit.low;
  if (aboveLow && value <= limit.high)
    return;
  const std::string unit = *limit.unit != '\0' ? std::string(" ") + limit.unit : std::string();
  const std::string range = KE2_Block::format(limit.lowIncluded ? "%g to %g" : "above %g up to %g", limit.low, limit.high);
  const std::string detail = std::string(field) + " " + KE2_Block::format("%g", value) + unit + ", allowed " + range + unit;
  KE2_Block::fail("_e_invalidField", reader, parser, detail.c_str());
}
