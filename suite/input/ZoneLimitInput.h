#pragma once
// What the zone forms (special span zones, transverse stiffenings) read from
// a limit box: the whole number typed, and whether a node number names a
// node lying on the current panel.

#include "SectionRecord.h"

#include <cstdint>

class ZqInput;

namespace ZoneLimitInput {
// The whole number typed in a limit box (its bounds keep it within 16 bits).
std::int16_t TypedNumber(const ZqInput& box);

// The node numbered `number` when it lies on panel `panel`: a node of that
// panel, or an intersection node of another panel lying on it. `ref` then
// names the node as found; 0 and unknown numbers are never accepted.
bool NodeOnPanel(const SectionRecord& section, std::int16_t number, std::int16_t panel, NodeRef& ref);
} // namespace ZoneLimitInput
