#pragma once
// Small rules that several result records share: guarded ratios, rounded
// requirements, envelopes of ratios and the reset of one side of a pressure
// record.

#include <initializer_list>

class SM_Tech_LoadResults_P;

namespace ResultsShared {
// value / divisor; only an exact zero divisor is refused, with the failure
// text. A not-a-number divisor goes through.
double ratio(double value, double divisor, const char* failure);

// The requirement r, taken to the nearest multiple of 0.5 when round is true.
double requirement(double r, bool round);

// The first ratio, replaced by each later one only when strictly larger.
double envelope(std::initializer_list<double> ratios);

// Zeroes the static (isStatic) or the wave pressure of the left (left) or the
// right side and clears that side's principal source; the rest stays.
void resetSide(SM_Tech_LoadResults_P& pressures, bool left, bool isStatic);

} // namespace ResultsShared
