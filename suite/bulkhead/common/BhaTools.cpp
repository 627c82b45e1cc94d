#include "BhaTools.h"

#include "MHyperShared.h"

#include <cmath>

namespace {
// The arrangement's page keeps 2 cm of each dimension free.
constexpr double PageMarginCm = 2.0;
// The scale of a drawing with nothing to fit: itself a standard scale.
constexpr float NoExtentScale = 100.0f;
} // namespace

float BhaTools::FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, std::int32_t symmetry)
{
  float scale = MHyperShared::FitDrawingScale(pageWidthCm, pageHeightCm, width, height, symmetry, PageMarginCm, PageMarginCm);
  if (scale > 0.0f)
    return scale;
  // No width to scale on: the height alone sets the scale, handed over as
  // the full width of a page as wide as this one is high.
  if (std::isfinite(height) && height > 0.0f)
    scale = MHyperShared::FitDrawingScale(pageHeightCm, pageHeightCm, height, 0.0f, 1, PageMarginCm, PageMarginCm);
  return scale > 0.0f ? scale : NoExtentScale;
}
