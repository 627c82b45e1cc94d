#include "MComputeBulkhead.h"

#include <cmath>

bool MCompute::IsCentredCompartment(const CompartmentRecord& compartment, std::int32_t symmetry)
{
  return symmetry == 0 && std::fabs(compartment.VcoG[6]) < 0.001f;
}

void MCompute::ExtremePoints(const std::vector<NodeRecord>& outline, double angle, NodeRecord& highest, NodeRecord& lowest)
{
  const double sinA = std::sin(angle), cosA = std::cos(angle);
  double top = -1e38, bottom = 1e38;
  // Only a strictly larger (smaller) value replaces the one found: the first
  // of equal nodes is kept.
  for (std::size_t n = 1; n < outline.size(); ++n) {
    const NodeRecord& node = outline[n];
    const double value = node.y * sinA + node.z * cosA;
    if (value > top) {
      top = value;
      highest = node;
    }
    if (value < bottom) {
      bottom = value;
      lowest = node;
    }
  }
}

void MCompute::CompartmentHighestPoints(std::int32_t symmetry, const BulkheadRecord& bulkhead, CompartmentRecord& compartment,
                                        const std::array<float, 4>& angles)
{
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t yIndex = 11 + 2 * i, zIndex = 12 + 2 * i;
    // Without nodes the point stays what it was.
    NodeRecord highest, lowest;
    highest.y = compartment.VcoG[yIndex];
    highest.z = compartment.VcoG[zIndex];
    ExtremePoints(bulkhead.Outline, angles[i], highest, lowest);
    compartment.VcoG[yIndex] = highest.y;
    compartment.VcoG[zIndex] = highest.z;
  }
  // A centred compartment of a symmetric arrangement takes the mirror images
  // of its c- and d- points for c+ and d+, whatever half of the contour is
  // described.
  if (IsCentredCompartment(compartment, symmetry)) {
    compartment.VcoG[11] = -compartment.VcoG[13];
    compartment.VcoG[12] = compartment.VcoG[14];
    compartment.VcoG[15] = -compartment.VcoG[17];
    compartment.VcoG[16] = compartment.VcoG[18];
  }
}

float MCompute::CoefficientByCode(std::int32_t code)
{
  if (code == 0)
    return 1.0f;
  if (code == 1)
    return 0.9f;
  return 0.0f;
}
