#include "MHyperShared.h"

#include <array>
#include <cmath>

float MHyperShared::FitDrawingScale(double pageWidthCm, double pageHeightCm, float width, float height, int symmetry, double widthMarginCm,
                                    double heightMarginCm)
{
  const double Wp = (pageWidthCm - widthMarginCm) / 100.0;
  const double Hp = (pageHeightCm - heightMarginCm) / 100.0;
  constexpr std::array<double, 7> table{100.0, 50.0, 100.0 / 3.0, 25.0, 20.0, 15.0, 0.0};
  const double w = symmetry == 1 ? width : 0.5 * width;
  // Without a usable page or a drawing there is no scale to round: the
  // drawing is fitted to the page (the decade search below would never end
  // on a ratio of 0 or below).
  const auto usable = [](double r) { return std::isfinite(r) && r > 0.0; };
  if (!(Wp > 0.0) || !(Hp > 0.0))
    return 0.0f;
  double r = w / Wp;
  for (int round = 0; round < 2; ++round) {
    if (!usable(r))
      return 0.0f;
    const double r0 = r;
    while (r <= 14.0)
      r *= 10.0;
    if (r > 100.0)
      while (r >= 100.0)
        r /= 10.0;
    std::size_t first = 0;
    while (first < table.size() && !(table[first] < r))
      ++first;
    const double chosen = table[first == 0 ? 0 : first - 1];
    const double s = r0 / r * chosen;
    // A drawing that exactly fills the usable height fits.
    if (height / s <= Hp)
      return static_cast<float>(s);
    // The scale of the height is never below it, so the second round ends.
    r = height / Hp;
  }
  return 0.0f;
}
