#include "TextDbValues.h"

#include "TextDbReader.h"
#include "Vbrt.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

std::size_t digits(const std::string& word, std::size_t at)
{
  std::size_t end = at;
  while (end < word.size() && isDigit(word[end]))
    ++end;
  return end - at;
}

template <class Int> Int rounded(const TextDbReader& reader, double value, int k)
{
  const double r = Vbrt::roundHalfEven(value);
  if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
    reader.fail("value " + std::to_string(k) + " does not fit a whole-number field");
  return static_cast<Int>(r);
}
} // namespace

bool TextDbValues::parseNumber(const std::string& word, double& value)
{
  // [sign] digits [. digits] [E|D [sign] digits], with a digit before or
  // after the point.
  std::size_t at = 0;
  if (at < word.size() && (word[at] == '+' || word[at] == '-'))
    ++at;
  const std::size_t whole = digits(word, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < word.size() && word[at] == '.') {
    ++at;
    fraction = digits(word, at);
    at += fraction;
  }
  if (whole + fraction == 0)
    return false;
  std::string text = word.substr(0, at);
  if (at < word.size() && (word[at] == 'E' || word[at] == 'e' || word[at] == 'D' || word[at] == 'd')) {
    std::size_t exponent = at + 1;
    if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-'))
      ++exponent;
    const std::size_t count = digits(word, exponent);
    if (count == 0)
      return false;
    text += 'E';
    text += word.substr(at + 1, exponent + count - at - 1);
    at = exponent + count;
  }
  if (at != word.size())
    return false;
  if (text[0] == '+')
    text.erase(0, 1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

TextDbValues::TextDbValues(const TextDbReader& reader, const std::string& line) : myReader(reader)
{
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string::npos)
      break;
    std::size_t end = line.find_first_of(" \t", start);
    if (end == std::string::npos)
      end = line.size();
    const std::string word = line.substr(start, end - start);
    double number = 0.0;
    if (!parseNumber(word, number))
      reader.fail("a number was expected, not \"" + word + "\"");
    if (myCount < MaxValues)
      myValues[static_cast<std::size_t>(++myCount)] = number;
    at = end;
  }
}

float TextDbValues::single(int k) const
{
  const double v = value(k);
  if (std::fabs(v) > double(FLT_MAX))
    myReader.fail("value " + std::to_string(k) + " is beyond the range of a single-precision number");
  return static_cast<float>(v);
}

std::int16_t TextDbValues::integer(int k) const
{
  return rounded<std::int16_t>(myReader, value(k), k);
}

std::int32_t TextDbValues::longInteger(int k) const
{
  return rounded<std::int32_t>(myReader, value(k), k);
}

int TextDbValues::index(int k, int last, const std::string& what) const
{
  const int i = integer(k);
  if (i < 1 || i > last)
    myReader.fail(what + " " + std::to_string(i) + " does not exist");
  return i;
}
