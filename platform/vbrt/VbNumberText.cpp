/*
 * Writes numbers as the runtime's print and general texts, and rounds doubles to integers. Each
 * number writer turns its value into a VbDecimal and passes it to plainText with its digit limit;
 * the print forms then get their blanks from printed. The two integer conversions round through
 * roundHalfEven first and check the range afterwards. No state is kept between calls.
 */
#include "TextException.h"
#include "VbDecimal.h"
#include "Vbrt.h"

#include <cmath>
#include <limits>

namespace {
// Integers are written with all their digits, never in exponent form.
constexpr int IntegerPrecision = std::numeric_limits<int>::max();

std::string printed(const Vbrt::VbDecimal& number, int precision)
{
  std::string text = Vbrt::plainText(number, precision, false);
  // The minus sign takes the place of the leading blank, so 5 gives " 5 " and -1 gives "-1 ".
  if (text.front() != '-')
    text.insert(text.begin(), ' ');
  text += ' ';
  return text;
}
} // namespace

std::string Vbrt::printForm(float value)
{
  return printed(VbDecimal::fromFloat(value), 7);
}

std::string Vbrt::printForm(double value)
{
  return printed(VbDecimal::fromDouble(value), 15);
}

std::string Vbrt::printForm(std::int32_t value)
{
  return printed(VbDecimal::fromInteger(value), IntegerPrecision);
}

std::string Vbrt::printForm(std::int64_t value)
{
  return printed(VbDecimal::fromInteger(value), IntegerPrecision);
}

std::string Vbrt::generalNumber(float value)
{
  return plainText(VbDecimal::fromFloat(value), 7, true);
}

std::string Vbrt::generalNumber(double value)
{
  return plainText(VbDecimal::fromDouble(value), 15, true);
}

std::string Vbrt::generalNumber(std::int32_t value)
{
  return plainText(VbDecimal::fromInteger(value), IntegerPrecision, true);
}

std::string Vbrt::generalNumber(std::int64_t value)
{
  return plainText(VbDecimal::fromInteger(value), IntegerPrecision, true);
}

double Vbrt::roundHalfEven(double value)
{
  // Infinity minus itself is NaN, which would fail both comparisons below and reach the test for
  // evenness.
  if (!std::isfinite(value))
    return value;
  // Exact arithmetic on the binary value: independent of the rounding mode.
  const double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  const double away = whole + (value < 0.0 ? -1.0 : 1.0);
  if (fraction < 0.5)
    return whole;
  if (fraction > 0.5)
    return away;
  // For -2.5, whole is -2 and even, so it is kept; for 3.5, whole is 3 and odd, so the result is
  // 4.
  return std::fmod(whole, 2.0) == 0.0 ? whole : away;
}

std::int16_t Vbrt::toInteger(double value)
{
  const double rounded = roundHalfEven(value);
  // Negating the in-range test makes NaN throw too, since it fails both comparisons; casting it
  // would be undefined.
  if (!(rounded >= -32768.0 && rounded <= 32767.0))
    throw TextException("Overflow");
  return static_cast<std::int16_t>(rounded);
}

std::int32_t Vbrt::toLong(double value)
{
  const double rounded = roundHalfEven(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
    throw TextException("Overflow");
  return static_cast<std::int32_t>(rounded);
}

std::string Vbrt::hex(std::uint32_t value)
{
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  // The body runs once even for 0, which gives "0" rather than an empty text.
  do {
    text.insert(text.begin(), digits[value & 0xFu]);
    value >>= 4;
  } while (value != 0);
  return text;
}

void Vbrt::advanceToNextPrintZone(std::string& line)
{
  // A line already at a multiple of 14 gets a whole zone more: 12 characters become 14, but 14
  // become 28.
  line.append(PrintZoneWidth - line.size() % PrintZoneWidth, ' ');
}
