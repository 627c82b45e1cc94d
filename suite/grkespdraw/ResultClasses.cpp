/*
 * Turns raw results into what a drawing shows: a stiffener value becomes short text, and a ratio
 * becomes a band number that then selects a legend colour.
 */
#include "ResultClasses.h"

#include "DrawingState.h"
#include "SectionDrawing.h"

#include <array>
#include <cmath>

namespace GrKesp::Drawing {

std::string StiffenerValueText(float result)
{
  // The addend settles ties upwards: 12.5 gives 13, 40.4 still gives "40", and 40.5 gives 41,
  // hence "40+".
  const double whole = std::trunc(double(result) + 0.5000000001);
  if (whole > 40.0)
    return IntegerText(40) + "+";
  return IntegerText(static_cast<int>(whole));
}

int RatioClass(float value)
{
  if (value < 0.0f)
    return -1;
  static constexpr std::array<float, 7> thresholds = {0.5f, 0.8f, 0.85f, 0.9f, 0.95f, 0.975f, 1.0f};
  int band = 0;
  // Each threshold passed adds one, so 0.9 itself falls in band 3 and 0.92 in band 4.
  for (const float threshold : thresholds)
    band += value > threshold;
  return band;
}

std::uint32_t RatioClassColour(const ViewOptions& view, float value)
{
  const int band = RatioClass(value);
  if (band < 0)
    return TableColor(view, 0);
  return band < static_cast<int>(view.Legend.size()) ? view.Legend[static_cast<std::size_t>(band)].Color : 0u;
}

std::uint32_t RatioClassColour(const ViewOptions& view, float value, bool notComputed)
{
  return notComputed ? NotComputedRatioColour : RatioClassColour(view, value);
}

} // namespace GrKesp::Drawing
