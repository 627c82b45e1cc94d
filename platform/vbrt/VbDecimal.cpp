#include "VbDecimal.h"

#include "TextException.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
void requireFinite(double value)
{
  if (!std::isfinite(value))
    throw TextException("A number that is not finite cannot be written as text");
}

// Correctly rounded decimal digits of the exact binary value; std::to_chars
// does not depend on the floating-point rounding mode of the caller.
Vbrt::VbDecimal fromBinary(double value, int significant)
{
  requireFinite(value);
  Vbrt::VbDecimal number;
  number.negative = std::signbit(value) && value != 0.0;
  if (value == 0.0)
    return number;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, significant - 1);
  const std::string scientific(text, written.ptr);
  const auto e = scientific.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (scientific[i] != '.')
      number.digits += scientific[i];
  number.point = std::atoi(scientific.c_str() + e + 1) + 1;
  while (!number.digits.empty() && number.digits.back() == '0')
    number.digits.pop_back();
  return number;
}

// Drops the digits from `keep` on, rounding half away from zero.
void roundAt(Vbrt::VbDecimal& number, int keep)
{
  const int count = static_cast<int>(number.digits.size());
  if (keep >= count)
    return;
  if (keep < 0) {
    number.digits.clear();
    number.point = 0;
    return;
  }
  const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
  number.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
      number.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++number.digits[static_cast<std::size_t>(i)];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0')
    number.digits.pop_back();
  if (number.digits.empty())
    number.point = 0;
}
} // namespace

Vbrt::VbDecimal Vbrt::VbDecimal::fromFloat(float value)
{
  return fromBinary(static_cast<double>(value), 7);
}

Vbrt::VbDecimal Vbrt::VbDecimal::fromDouble(double value)
{
  return fromBinary(value, 15);
}

Vbrt::VbDecimal Vbrt::VbDecimal::fromInteger(std::int64_t value)
{
  VbDecimal number;
  number.negative = value < 0;
  // The magnitude of the most negative value does not fit its own type.
  const std::uint64_t magnitude =
      number.negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (magnitude == 0)
    return number;
  number.digits = std::to_string(magnitude);
  number.point = static_cast<int>(number.digits.size());
  while (number.digits.back() == '0')
    number.digits.pop_back();
  return number;
}

void Vbrt::VbDecimal::roundToDecimals(int decimals)
{
  roundAt(*this, point + decimals);
}

void Vbrt::VbDecimal::roundToSignificant(int count)
{
  roundAt(*this, count);
}

std::string Vbrt::plainText(const VbDecimal& number, int precision, bool leadingZero)
{
  std::string text = number.negative && !number.isZero() ? "-" : "";
  if (number.isZero())
    return "0";
  const int count = static_cast<int>(number.digits.size());
  const int exponent = number.exponent();
  if (exponent < -4 || exponent >= precision) {
    text += number.digits[0];
    if (count > 1) {
      text += '.';
      text.append(number.digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2)
      text += '0';
    text += power;
    return text;
  }
  if (number.point <= 0) {
    if (leadingZero)
      text += '0';
    text += '.';
    text.append(static_cast<std::size_t>(-number.point), '0');
    text += number.digits;
  } else if (number.point >= count) {
    text += number.digits;
    text.append(static_cast<std::size_t>(number.point - count), '0');
  } else {
    text.append(number.digits, 0, static_cast<std::size_t>(number.point));
    text += '.';
    text.append(number.digits, static_cast<std::size_t>(number.point));
  }
  return text;
}
