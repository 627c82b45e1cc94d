#pragma once
// A figure and the limit it was held against, written for a message that
// refuses it: with the fewest decimals (at least the message's own) that
// show them apart when they differ, rounded to nearest. With one fixed
// decimal a web of 0.04 mm reads "0.0 mm", and a value just beyond its limit
// reads as the limit itself, so the engineer cannot see what failed.

#include "NearestRounding.h"

#include <cmath>
#include <cstdio>
#include <string>

struct ShownApart
{
  std::string value;
  std::string limit;

  // `decimals` is the least number of decimals written (0 to 15). A figure
  // that is not zero never reads as zero either (0.004 as "0.004").
  ShownApart(double figure, double bound, int decimals = 1)
  {
    const NearestRounding nearest;
    for (int d = decimals < 0 ? 0 : decimals; d <= 15; ++d) {
      value = fixed(figure, d);
      limit = fixed(bound, d);
      if ((figure == bound || value != limit) && readsAsIs(figure, value) && readsAsIs(bound, limit))
        return;
    }
    // Apart by less than 15 decimals show: every digit the numbers hold.
    value = general(figure, 17);
    limit = general(bound, 17);
  }

  // The same in the shortest form, with at least `digits` significant
  // digits ("%g": 1e+308, 500.0001 against 500).
  static ShownApart significant(double figure, double bound, int digits = 6)
  {
    const NearestRounding nearest;
    ShownApart shown;
    for (int d = digits < 1 ? 1 : digits; d <= 17; ++d) {
      shown.value = general(figure, d);
      shown.limit = general(bound, d);
      if (figure == bound || shown.value != shown.limit)
        break;
    }
    return shown;
  }

private:
  ShownApart() = default;
  static bool readsAsIs(double figure, const std::string& text)
  {
    return figure == 0.0 || !std::isfinite(figure) || text.find_first_of("123456789") != std::string::npos;
  }
  static std::string fixed(double figure, int decimals)
  {
    // A huge figure has as many digits before the point as its exponent.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, figure);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, figure);
    return text;
  }
  static std::string general(double figure, int digits)
  {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, figure);
    return text;
  }
};
