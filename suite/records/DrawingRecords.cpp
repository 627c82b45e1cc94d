/*
 * Converts model metres and font heights to whole logical units; the functions share no state.
 */
#include "DrawingRecords.h"

#include <cmath>

std::pair<int, int> DrawingUnits::LogicalPoint(std::int16_t unitsPerMetre, float y, float z)
{
  const float u = unitsPerMetre;
  return {static_cast<int>(std::trunc(u * y)), static_cast<int>(std::trunc(u * z))};
}

int DrawingUnits::PenWidth(std::int16_t unitsPerMetre, float length)
{
  const int width = static_cast<int>(std::trunc(float(unitsPerMetre) * length));
  // At 200 units per metre, 0.002 m gives 0.4, cut to 0, then raised to 1.
  return width < 1 && std::fabs(length) >= 0.001f ? 1 : width;
}

int DrawingUnits::CharacterUnit(double heightOfM, std::int16_t tracingReduction)
{
  // Dividing by zero below would give a value no int can hold.
  if (tracingReduction == 0)
    return 0;
  return static_cast<int>(std::trunc(std::fabs(heightOfM) / tracingReduction * 5.2));
}
