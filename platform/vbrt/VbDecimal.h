#pragma once
// A number as the runtime sees it before writing it: a sign and decimal
// digits, value = 0.d1d2...dn x 10^point. Single-precision values carry at
// most 7 significant digits, doubles 15, integers all of theirs.

#include <cstdint>
#include <string>

namespace Vbrt {
struct VbDecimal
{
  bool negative = false;
  std::string digits; // no leading or trailing zeros; empty for zero
  int point = 0;      // position of the decimal point from the first digit

  static VbDecimal fromFloat(float value);
  static VbDecimal fromDouble(double value);
  static VbDecimal fromInteger(std::int64_t value);

  bool isZero() const { return digits.empty(); }
  // Decimal exponent of the first digit (d1.d2... x 10^exponent).
  int exponent() const { return point - 1; }

  // Rounds half away from zero so that no digit is left after `decimals`
  // places behind the point (a negative count rounds to tens, hundreds...).
  void roundToDecimals(int decimals);
  // Rounds half away from zero to at most `count` significant digits.
  void roundToSignificant(int count);
};

// The runtime's plain text of a number with `precision` significant digits at
// most: fixed form, or exponent form when the exponent is below -4 or not
// below `precision`. `leadingZero` puts a 0 before the point of |value| < 1.
std::string plainText(const VbDecimal& number, int precision, bool leadingZero);
} // namespace Vbrt
