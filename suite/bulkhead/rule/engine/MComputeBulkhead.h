#pragma once
// The section geometry module's procedures that only the bulkhead
// calculation has: compartments on the centre line, the extreme points of a
// bulkhead contour in a direction, the highest points of a bulkhead's
// compartment for the inclined-ship load cases, and the end connection
// coefficient of an ordinary stiffener.

#include "BhaRecord.h"

#include <array>
#include <cstdint>

namespace MCompute {

// The arrangement is symmetric (code 0) and the compartment's centroid lies
// on the centre line (|y| < 0.001).
bool IsCentredCompartment(const CompartmentRecord& compartment, std::int32_t symmetry);
// The outline nodes with the largest and the smallest y sin(angle) + z
// cos(angle) (the first of equal ones); both left as they are without nodes.
void ExtremePoints(const std::vector<NodeRecord>& outline, double angle, NodeRecord& highest, NodeRecord& lowest);
// The highest points of the contour in the directions of the four angles
// (c+, c-, d+, d-) into the compartment's VcoG 11..18; a centred
// compartment takes the c- and d- points mirrored for c+ and d+.
void CompartmentHighestPoints(std::int32_t symmetry, const BulkheadRecord& bulkhead, CompartmentRecord& compartment,
                              const std::array<float, 4>& angles);
// 1.0 for connection code 0, 0.9 for 1, 0 for any other.
float CoefficientByCode(std::int32_t code);

} // namespace MCompute
