/*
 * Gives each gravity centre of the ship its own acceleration record, all computed from the same
 * ship motions.
 */
#include "CRuleKernel.h"

#include <algorithm>

void CRuleKernel::ComputeGravityCentreAccelerations(const BsdRecord& bsd, const ShipMotions& motions,
                                                    std::vector<CompartmentAccelerations>& accelerations)
{
  // The record holds at most ten gravity centres.
  const int count = std::min<int>(bsd.NbCg, 10);
  // Without a gravity centre the caller's list keeps its former content.
  if (count < 1)
    return;
  accelerations.assign(static_cast<std::size_t>(count) + 1, CompartmentAccelerations{});
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k)
    ComputeAccelerationsAt(bsd, bsd.Cg1[k], bsd.Cg2[k], bsd.Cg3[k], motions, accelerations[k]);
}
