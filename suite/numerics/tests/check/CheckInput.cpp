/*
 * Splits a text into lines of words and turns single words into checked numbers. The constructor
 * reads the stream to its end and keeps each useful line with its original number, so the stream
 * is not needed afterwards. A reader moves forward with next() and takes words by index, where 0
 * is the keyword. Faults in a line go through fail, which throws InputError with file and line.
 */
#include "CheckInput.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace HullNumCheck {
InputLines::InputLines(std::string name, std::istream& in) : name_(std::move(name))
{
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r')
      text.pop_back();
    std::istringstream words(text);
    Line line;
    line.number = number;
    for (std::string word; words >> word;)
      line.words.push_back(word);
    // The empty test must come first, since front() needs a word. It also guarantees that a stored
    // line has a keyword. A '#' after the first word is an ordinary character.
    if (line.words.empty() || line.words.front().front() == '#')
      continue;
    lines_.push_back(std::move(line));
  }
}

InputLines InputLines::fromFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw InputError(path + ": cannot be read");
  return InputLines(path, in);
}

const std::vector<std::string>& InputLines::words() const
{
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<std::string> none;
  return atEnd() ? none : lines_[current_].words;
}

int InputLines::lineNumber() const
{
  return atEnd() ? 0 : lines_[current_].number;
}

const std::string& InputLines::keyword() const
{
  static const std::string none;
  return atEnd() ? none : lines_[current_].words.front();
}

void InputLines::fail(const std::string& text) const
{
  // At the end lineNumber() is 0, so the last stored line is named instead; 0 remains only if no
  // line was stored.
  int line = lineNumber();
  if (atEnd() && !lines_.empty())
    line = lines_.back().number;
  if (atEnd())
    throw InputError(name_ + ":" + std::to_string(line) + ": " + text + " (the file ends here)");
  throw InputError(name_ + ":" + std::to_string(line) + ": " + text);
}

void InputLines::expectValues(std::size_t count) const
{
  const std::size_t given = words().empty() ? 0 : words().size() - 1;
  if (given != count)
    fail("\"" + keyword() + "\" takes " + std::to_string(count) + " value" + (count == 1 ? "" : "s") + ", " +
         std::to_string(given) + " given");
}

double InputLines::number(std::size_t index, std::string_view field) const
{
  if (index >= words().size())
    fail(std::string(field) + " is missing");
  const std::string& word = words()[index];
  double value = 0.0;
  // from_chars ignores the locale. The end test refuses "12abc", and isfinite refuses "inf" and
  // "nan", which from_chars accepts.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    fail(std::string(field) + " \"" + word + "\" is not a number");
  return value;
}

long InputLines::integer(std::size_t index, std::string_view field) const
{
  if (index >= words().size())
    fail(std::string(field) + " is missing");
  const std::string& word = words()[index];
  long value = 0;
  // Parsing "3.0" stops at the point, so it is refused, as is a value too large for long.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    fail(std::string(field) + " \"" + word + "\" is not a whole number");
  return value;
}

float InputLines::single(std::size_t index, std::string_view field) const
{
  const double value = number(index, field);
  // Tested before the cast, because converting a double beyond the float range is undefined.
  if (std::fabs(value) > std::numeric_limits<float>::max())
    fail(std::string(field) + " is too large");
  return static_cast<float>(value);
}

std::int16_t InputLines::integer16(std::size_t index, std::string_view field) const
{
  const long value = integer(index, field);
  // 40000 is refused here rather than wrapping to -25536.
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    fail(std::string(field) + " " + std::to_string(value) + " is outside -32768..32767");
  return static_cast<std::int16_t>(value);
}
} // namespace HullNumCheck
