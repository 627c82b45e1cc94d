/*
 * Fills, for the right and left sides of a plating or stiffener context, the load type and draught
 * index of the compartment found there; the context's Right and Left must be set before the call.
 */
#include "CLocalCriteria.h"

namespace KespRule {

void CLocalCriteria::SetSideData(EppCalcContext& context, const SectionRecord& section)
{
  const std::int16_t sides[3] = {0, context.Right, context.Left};
  for (std::size_t k = 1; k <= 2; ++k) {
    context.Draught[k] = 1;
    context.LoadType[k] = 0;
    const int c = sides[k];
    if (c < 1 || c > section.NComp || static_cast<std::size_t>(c) >= section.Compartments.size())
      continue;
    const CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(c)];
    context.LoadType[k] = static_cast<std::int16_t>(compartment.VloaT);
    context.Draught[k] = compartment.MainDest == 1 ? 2 : 1;
  }
}

} // namespace KespRule
