/*
 * Parses a whole data line at construction and converts its numbers on request. A bad word
 * therefore fails the line even if its value is never asked for. The conversions go through value,
 * so a missing number is 0 to them, and they report failures through the reader, which must
 * outlive this object.
 */
#include "TextDbValues.h"

#include "ItemLocator.h"
#include "TextDbReader.h"
#include "Vbrt.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
template <class Int> Int rounded(const TextDbReader& reader, double value, int k)
{
  // The range is tested after rounding: for 16 bits 32767.4 passes as 32767, while 32767.5 becomes
  // 32768 and fails. The negated test also fails a NaN.
  const double r = Vbrt::roundHalfEven(value);
  if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
    reader.fail("value " + std::to_string(k) + " does not fit a whole-number field");
  return static_cast<Int>(r);
}
} // namespace

bool TextDbValues::parseNumber(const std::string& word, double& value)
{
  const std::optional<double> read = DbItemLocator::fileNumber(word);
  if (read)
    value = *read;
  return read.has_value();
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
    std::string fault;
    const std::optional<double> number = DbItemLocator::fileNumber(word, &fault);
    if (!number)
      reader.fail(fault);
    // Words past the limit are still checked above, but not stored.
    if (myCount < MaxValues)
      myValues[static_cast<std::size_t>(++myCount)] = *number;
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
  // A missing number gives 0 and so fails, as lists count from 1.
  const int i = integer(k);
  if (i < 1 || i > last)
    myReader.fail(what + " " + std::to_string(i) + " does not exist");
  return i;
}
