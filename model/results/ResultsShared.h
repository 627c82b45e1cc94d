#pragma once
// Small rules that several result records share: guarded ratios, rounded
// requirements, envelopes of ratios and the reset of one side of a pressure
// record.

#include <initializer_list>

class SM_Tech_LoadResults_P;
class SM_Tech_Scantling;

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

// Stiffener checks. Required over actual section modulus and shear area,
// refusing an exactly zero actual value.
double ratio_w_Net_Local_yield(double w_R, double w_A);
double ratio_A_Sh_Net_Local_yield(double A_R, double A_A);
// Required minimum web thickness t_R (to the nearest 0.5 mm when round is
// true) over the web of the net profile of s with the profile's corrosion
// addition t_C and no deduction on the plate.
double ratio_t_Net_min(double t_R, const SM_Tech_Scantling& s, double t_C, bool round);
} // namespace ResultsShared
