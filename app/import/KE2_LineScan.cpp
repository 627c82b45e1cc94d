#include "KE2_LineScan.h"

#include "FpUnit.h"
#include "NearestRounding.h"
#include "TextException.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace
{
bool isSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}


const char* tokenEnd(const char* p)
{
  while (*p != '\0' && !isSpace(*p))
    ++p;
  return p;
}

const char* skipDigits(const char* p, const char* end)
{
  while (p < end && KE2_LineScan::isDigit(*p))
    ++p;
  return p;
}

// A whole token [+-]digits; the magnitude must fit 32 bits.
bool parseWhole(const char* begin, const char* end, bool& negative, std::uint32_t& magnitude)
{
  negative = false;
  if (begin < end && (*begin == '+' || *begin == '-')) {
    negative = *begin == '-';
    ++begin;
  }
  if (begin == end || skipDigits(begin, end) != end)
    return false;
  std::uint64_t value = 0;
  auto [last, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || last != end || value > std::numeric_limits<std::uint32_t>::max())
    return false;
  magnitude = static_cast<std::uint32_t>(value);
  return true;
}

enum class RealToken { Number, NoNumber, TooLarge, TooSmall };

// The decimal order of magnitude of a well-formed number token that has a
// digit other than 0: 3 for "123.4", -2 for "0.001", 7 for "1e6".
long orderOfMagnitude(const char* p, const char* end)
{
  const long saturation = 1000000;
  long order = 0;
  bool significant = false;
  bool fraction = false;
  for (; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      fraction = true;
      continue;
    }
    significant = significant || (*p != '0' && *p != '+' && *p != '-');
    if (!significant && fraction)
      --order; // a zero between the point and the first significant digit
    else if (significant && !fraction && order < saturation)
      ++order; // a digit before the point
  }
  if (p == end)
    return order;
  ++p;
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-'))
    ++p;
  long exponent = 0;
  for (; p < end && exponent < saturation; ++p)
    exponent = exponent * 10 + (*p - '0');
  return negative ? order - exponent : order + exponent;
}

// A whole token [+-](digits[.digits]|.digits)[(e|E)[+-]digits], finite, and
// either 0 or of a magnitude the model computes with safely.
RealToken parseReal(const char* begin, const char* end, double& value)
{
  const char* p = begin;
  if (p < end && *p == '+')
    begin = ++p;
  else if (p < end && *p == '-')
    ++p;
  const char* intEnd = skipDigits(p, end);
  bool digits = intEnd > p;
  p = intEnd;
  if (p < end && *p == '.') {
    const char* fracEnd = skipDigits(p + 1, end);
    digits = digits || fracEnd > p + 1;
    p = fracEnd;
  }
  if (!digits)
    return RealToken::NoNumber;
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < end && (*q == '+' || *q == '-'))
      ++q;
    const char* expEnd = skipDigits(q, end);
    if (expEnd == q)
      return RealToken::NoNumber;
    p = expEnd;
  }
  if (p != end)
    return RealToken::NoNumber;
  double read = 0.0;
  {
    NearestRounding nearest;
    FpUnit::AllMasked masked; // at the ends of the range it computes with denormals
    auto [last, error] = std::from_chars(begin, end, read, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
      return orderOfMagnitude(begin, end) < 0 ? RealToken::TooSmall : RealToken::TooLarge;
    if (error != std::errc() || last != end)
      return RealToken::NoNumber;
    if (!std::isfinite(read))
      return RealToken::TooLarge;
    if (read != 0.0 && std::fabs(read) < KE2_LineScan::smallestMagnitude)
      return RealToken::TooSmall;
  }
  value = read;
  return RealToken::Number;
}

[[noreturn]] void failOnValue(const char* reader, const char* parser, int position, const char* begin, const char* end, const char* what)
{
  const std::size_t shown = 40;
  std::string token(begin, std::min<std::size_t>(static_cast<std::size_t>(end - begin), shown));
  if (static_cast<std::size_t>(end - begin) > shown)
    token += "...";
  throw TextException(std::string("_e_invalidField in ") + reader + "::" + parser + " (value " + std::to_string(position) + " \"" + token +
                      "\" " + what + ")");
}

// Converts one token for one target (the position-th value of the line);
// false when it is no value of its kind.
bool convert(const char* reader, const char* parser, int position, const char* conversion, const char* begin, const char* end,
             const KE2_LineScan::Target& target)
{
  if (std::strcmp(conversion, "lf") == 0) {
    if (target.kind() != KE2_LineScan::Target::Real)
      throw std::logic_error("KE2_LineScan: %lf needs a double");
    switch (parseReal(begin, end, *static_cast<double*>(target.value()))) {
    case RealToken::Number:
      return true;
    case RealToken::NoNumber:
      return false;
    case RealToken::TooLarge:
      failOnValue(reader, parser, position, begin, end, "is too large");
    case RealToken::TooSmall:
      failOnValue(reader, parser, position, begin, end, "is too close to zero");
    }
    return false;
  }
  bool negative = false;
  std::uint32_t magnitude = 0;
  if (!parseWhole(begin, end, negative, magnitude))
    return false;
  if (std::strcmp(conversion, "d") == 0) {
    if (target.kind() != KE2_LineScan::Target::Signed)
      throw std::logic_error("KE2_LineScan: %d needs a 32-bit integer");
    const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude > limit)
      return false;
    *static_cast<std::int32_t*>(target.value()) =
        negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
    return true;
  }
  if (std::strcmp(conversion, "lu") != 0)
    throw std::logic_error("KE2_LineScan: unknown conversion");
  if (target.kind() == KE2_LineScan::Target::Unsigned) {
    if (negative && magnitude != 0)
      throw TextException(std::string("_e_invalidField in ") + reader + "::" + parser + " (negative value in an unsigned field)");
    *static_cast<std::uint32_t*>(target.value()) = magnitude;
    return true;
  }
  if (target.kind() != KE2_LineScan::Target::Signed)
    throw std::logic_error("KE2_LineScan: %lu needs a 32-bit integer");
  // The suite's own reading of a negative "%lu" value: its 32-bit pattern.
  *static_cast<std::int32_t*>(target.value()) = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
  return true;
}
} // namespace

int KE2_LineScan::scan(const char* reader, const char* parser, const char* line, const char* format, std::initializer_list<Target> targets)
{
  const Target* target = targets.begin();
  int converted = 0;
  const char* p = line;
  for (const char* f = format; *f != '\0';) {
    if (isSpace(*f)) {
      p = skipSpace(p);
      ++f;
      continue;
    }
    if (*f != '%') {
      if (*p != *f)
        return converted;
      ++p;
      ++f;
      continue;
    }
    char conversion[3] = {0, 0, 0};
    for (int i = 0; i < 2 && f[1 + i] != '\0' && f[1 + i] != ' ' && f[1 + i] != '%'; ++i) {
      conversion[i] = f[1 + i];
      if (f[1 + i] == 'd' || f[1 + i] == 'u' || f[1 + i] == 'f')
        break;
    }
    f += 1 + std::strlen(conversion);
    if (target == targets.end())
      throw std::logic_error("KE2_LineScan: more conversions than values");
    p = skipSpace(p);
    const char* end = tokenEnd(p);
    if (p == end || !convert(reader, parser, converted + 1, conversion, p, end, *target))
      return converted;
    ++target;
    ++converted;
    p = end;
  }
  if (target != targets.end())
    throw std::logic_error("KE2_LineScan: fewer conversions than values");
  return converted;
}

const char* KE2_LineScan::skipSpace(const char* position)
{
  while (*position != '\0' && isSpace(*position))
    ++position;
  return position;
}

int KE2_LineScan::countWords(const char* line)
{
  int words = 0;
  for (const char* p = skipSpace(line); *p != '\0'; p = skipSpace(tokenEnd(p)))
    ++words;
  return words;
}

bool KE2_LineScan::isBlank(const char* position)
{
  return *skipSpace(position) == '\0';
}

const char* KE2_LineScan::readDigits(const char* position, std::uint32_t& value)
{
  const char* end = position + std::strlen(position);
  const char* last = skipDigits(position, end);
  bool negative = false;
  if (last == position || !parseWhole(position, last, negative, value))
    return nullptr;
  return last;
}
