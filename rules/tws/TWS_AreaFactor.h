#pragma once
// The factor of an area type for one element of a thin-walled section, and
// the helpers every thin-walled class uses to refuse what it cannot compute.

#include "KVB_Rules.h"

#include <cstddef>

namespace TWS_AreaFactor {
// Young's modulus that E-weighted properties are referred to, N/mm2.
constexpr double E_Ref = 206000.0;

// True for the area types 0 to 8 except 4.
bool isValid(KVB_Rules::areaType type);

// Index of the area type in the per-type caches (0 to 8); throws `invalidText`
// for a type outside the defined ones.
std::size_t slot(KVB_Rules::areaType type, const char* invalidText);

// The factor of the area type for an element of modulus E and efficiencies
// e_b, e_s. Throws `invalidText` for an undefined type and `E_maxText` when
// the type divides by E_max and E_max is not positive.
double factor(KVB_Rules::areaType type, double E, double e_b, double e_s, double E_max, const char* invalidText, const char* E_maxText);
} // namespace TWS_AreaFactor
