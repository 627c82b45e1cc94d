// The per-bulkhead preparation of its two compartments before any pressure:
// the loading condition each is taken in, the inclination of its c and d
// combination accelerations and the points of the contour highest in them.

#include "BhaPressure.h"
#include "MComputeBulkhead.h"
#include "TextException.h"

#include <array>
#include <cmath>

namespace Septrule::CPressure {
namespace {
// atan(aY / aZ), between -pi/2 and pi/2; a horizontal acceleration (aZ 0,
// which the vertical -g of every combination rules out in practice) lies
// along y.
float inclinationAngle(double aY, double aZ)
{
  if (aZ == 0.0)
    return aY == 0.0 ? 0.0f : static_cast<float>(std::copysign(std::acos(0.0), aY));
  return static_cast<float>(std::atan(aY / aZ));
}
} // namespace

void PrepareBulkheadCompartments(std::int32_t symmetry, BulkheadRecord& bulkhead, std::vector<CompartmentAccelerations>& accelerations)
{
  for (std::size_t k = 1; k < bulkhead.Compartments.size(); ++k) {
    require(k < accelerations.size(), "The accelerations of the bulkhead's compartments have not been computed.");
    CompartmentRecord& compartment = bulkhead.Compartments[k];
    CompartmentAccelerations& record = accelerations[k];
    // A ballast tank is loaded in the ballast condition.
    const int lc = compartment.MainDest == 1 ? 2 : 1;
    std::array<float, 4> angles{};
    for (int i = 0; i < 4; ++i)
      angles[static_cast<std::size_t>(i)] = inclinationAngle(record.acc(2, lc, 2 + i), record.acc(3, lc, 2 + i));
    record.Condition = static_cast<std::int16_t>(lc);
    record.Angle = angles;
    MCompute::CompartmentHighestPoints(symmetry, bulkhead, compartment, angles);
  }
}

} // namespace Septrule::CPressure
