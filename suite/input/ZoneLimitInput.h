#pragma once
// What the zone forms (special span zones, transverse stiffenings, deck
// loads) share: the whole number typed in a limit box, whether a node number
// names a node lying on the current panel, and the current zone.

#include "SectionRecord.h"

#include <cstdint>
#include <vector>

class ZqInput;

namespace ZoneLimitInput {
// The whole number typed in a limit box (its bounds keep it within 16 bits).
std::int16_t TypedNumber(const ZqInput& box);

// The node numbered `number` when it lies on panel `panel`: a node of that
// panel, or an intersection node of another panel lying on it. `ref` then
// names the node as found; 0 and unknown numbers are never accepted.
bool NodeOnPanel(const SectionRecord& section, std::int16_t number, std::int16_t panel, NodeRef& ref);

// Element `current` of a panel's zone list of `count` elements (from 1), or
// null when none is current.
template <class Zone> Zone* CurrentZone(std::vector<Zone>& zones, std::int16_t count, std::int16_t current)
{
  if (current < 1 || current > count || static_cast<std::size_t>(current) >= zones.size())
    return nullptr;
  return &zones[static_cast<std::size_t>(current)];
}
} // namespace ZoneLimitInput
