#pragma once
// The ordinary stiffeners of a bulkhead may change scantling from one span
// to the next: the point of a span limit, and the profile and material that
// govern one span.

#include "BhaRecord.h"

namespace CGeoStiff {

// The point of span limit i (plus the offset along the stiffener): y =
// limit + offset, z = position for a horizontal stiffener (direction 0),
// y = position, z = limit + offset for a vertical one.
void SpanLimitPoint(int i, const SecondaryStiffRecord& stiffener, float& y, float& z, std::int32_t direction, float offset = 0.0f);
// The span's own profile when it has its own scantling, else the
// stiffener's.
ScantlingRecord SpanProfile(int i, const SecondaryStiffRecord& stiffener);
// The span's own material when it has its own scantling, else the
// stiffener's.
std::int16_t SpanMaterial(int i, const SecondaryStiffRecord& stiffener);

} // namespace CGeoStiff
