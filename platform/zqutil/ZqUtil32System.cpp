/*
 * Reads lists of numbers from text lines, makes random ids in braces and finds the user's name.
 * For a list, GetValsC steps over separators, has numberLength measure the number that follows,
 * rewrites it into a form std::from_chars accepts and stores it, until the capacity is reached or
 * a word is no number. The ids come from one generator that lives as long as the process.
 */
#include "ZqUtil32.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <random>
#include <unistd.h>

namespace {
bool isSeparator(char c)
{
  return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Length of the number at the start of `text` (sign, digits with one point,
// exponent), 0 when there is none.
std::size_t numberLength(std::string_view text)
{
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    ++i;
  bool digits = false;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits)
    return 0;
  // The exponent counts when at least one digit follows it, otherwise the length ends before the
  // "e": "2e-3" has length 4, "2em" has length 1.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
      ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j]))
        ++j;
      i = j;
    }
  }
  return i;
}
} // namespace

int ZqUtil32::GetValsC(std::string_view line, double* values, int capacity)
{
  int count = 0;
  std::size_t i = 0;
  while (count < capacity) {
    // Separators in a row count as one, so "1,,2" gives two values with nothing between them.
    while (i < line.size() && isSeparator(line[i]))
      ++i;
    const std::size_t length = numberLength(line.substr(i));
    if (length == 0)
      break;
    // from_chars takes neither a "+" nor a number that starts with its point.
    std::string_view digits = line.substr(i, length);
    std::string number;
    if (digits[0] == '+' || digits[0] == '-') {
      if (digits[0] == '-')
        number += '-';
      digits.remove_prefix(1);
    }
    // At this point "-.5" has been split into "-" and ".5"; the zero makes it "-0.5".
    if (digits[0] == '.')
      number += '0';
    number.append(digits);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
      break;
    values[count++] = value;
    i += length;
    // A number glued to a word ("12abc") ends the list after it.
    if (i < line.size() && !isSeparator(line[i]))
      break;
  }
  return count;
}

std::string ZqUtil32::GenerateID()
{
  // The random number fills the low 32 bits of the seed and the process id goes into the high
  // ones.
  static std::mt19937_64 generator(std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32));
  const std::uint64_t high = generator(), low = generator();
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

std::string ZqUtil32::LoginName()
{
  if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_name)
    return user->pw_name;
  // Without an entry in the user database the environment is asked; a variable that is set but
  // empty is passed over.
  for (const char* variable : {"LOGNAME", "USER"})
    if (const char* name = std::getenv(variable); name && *name)
      return name;
  return {};
}

float ZqUtil32::GetZqUtilVersion()
{
  return 3.73f;
}
