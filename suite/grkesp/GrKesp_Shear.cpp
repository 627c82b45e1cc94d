/*
 * Looks up one shear-flow value in an element's table, weights some components with hull girder
 * coefficients and scales the result by the caller's factor.
 */
#include "GrKesp_Shear.h"

#include <algorithm>

namespace GrKesp {

double ShearValue(const ShearElement& element, std::int32_t component, std::int32_t end, const HullGirderResults& hullGirder, float factor)
{
  // The two ends lie side by side in the table, so component 3 at end 1 reads entry 6 + 1 = 7.
  const int i = end == 1 ? 1 : 0;
  // Keeps the row index within 1 to 3: a type code of 0 reads row 1.
  const int t = std::clamp<int>(hullGirder.TypeCode, 1, 3);
  const auto E = [&](int n) { return double(element.E[static_cast<std::size_t>(n + i)]); };
  const auto coefficient = [&](int k) { return double(hullGirder.Coefficients[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)]); };
  double value;
  switch (component) {
  case 0: value = E(2); break;
  case 1: value = E(0); break;
  case 2: value = E(4); break;
  case 3: value = E(6); break;
  case 4: value = E(8); break;
  case 5: value = E(12); break;
  case 6: value = E(10); break;
  case 7: value = E(14); break;
  case 8: value = E(16); break;
  case 9: value = E(18); break;
  case 10: value = E(10) * coefficient(2); break;
  case 11: value = E(16) * coefficient(5) + E(14) * coefficient(4); break;
  case 12: value = E(18) * coefficient(8); break;
  default: value = 0.0; break;
  }
  return value * double(factor);
}

} // namespace GrKesp
