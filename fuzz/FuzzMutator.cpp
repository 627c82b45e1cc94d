/*
 * Damages the bytes of an input file at random, in ways that range from one flipped bit to
 * thousands of added characters. Each mutator edits the string in place and finds its numbers or
 * lines afresh, because an earlier edit may have moved them. All choices are drawn from the
 * caller's FuzzRandom. The mutate function at the end picks and chains the others, so each of them
 * must cope with whatever the previous one left, an empty string included.
 */
#include "FuzzMutator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
// Bytes the import gives a meaning to, and some it should meet calmly.
constexpr unsigned char InterestingBytes[] = {0x00, 0xFF, '\r', '\n', '\t', ' ',  '-',  '+',  '.',
                                              'e',  'E',  '*',  '0',  '9',  0x80, 0xA0, 0xB0, 0xEF};

bool isNumberChar(char c)
{
  // Signs, points and exponent letters count wherever they stand, so "1-2" is one run, and so is
  // the single "e" in a word.
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

// Start and length of every run of number characters holding a digit.
std::vector<std::pair<std::size_t, std::size_t>> numberTokens(const std::string& bytes)
{
  std::vector<std::pair<std::size_t, std::size_t>> tokens;
  for (std::size_t i = 0; i < bytes.size();) {
    if (!isNumberChar(bytes[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    bool digit = false;
    while (end < bytes.size() && isNumberChar(bytes[end])) {
      digit = digit || (bytes[end] >= '0' && bytes[end] <= '9');
      ++end;
    }
    // Runs without a digit are dropped: "12.5 abc-7" gives (0, 4) and (8, 2), while the "e" of
    // "the" gives nothing.
    if (digit)
      tokens.emplace_back(i, end - i);
    i = end;
  }
  return tokens;
}

// Start of every line (just after a LF, and 0).
std::vector<std::size_t> lineStarts(const std::string& bytes)
{
  // The list is never empty, so callers may draw an index from its size even for an empty file. A
  // LF at the very end starts no further line: "a\nb\n" gives 0 and 2.
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && i + 1 < bytes.size())
      starts.push_back(i + 1);
  return starts;
}

// The range [begin, end) of line k, its line end included.
std::pair<std::size_t, std::size_t> lineRange(const std::string& bytes, const std::vector<std::size_t>& starts, std::size_t k)
{
  // The index k must be below starts.size(). The last line runs to the end of the bytes and may
  // have no line end.
  return {starts[k], k + 1 < starts.size() ? starts[k + 1] : bytes.size()};
}

std::string lineEndOf(const std::string& bytes)
{
  // A single CR LF anywhere decides for the whole file, even if its line ends are mixed.
  return bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
}

std::string numberText(double value)
{
  char text[40];
  // 17 significant digits are enough to read the same double back, and the longest such text fits
  // the 40 characters.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}
} // namespace

namespace FuzzMutator {
// The list is built once and stays alive, so the reference remains valid. Its last entries are
// malformed on purpose, to reach the paths that handle unreadable numbers.
const std::vector<std::string>& extremeNumbers()
{
  // clang-format off
  static const std::vector<std::string> values = {
      "0", "-0", "-1", "1", "0.5", "1000", "99999", "0.000001", "1e-5",
      "1e308", "-1e308", "1.7976931348623157e308", "1e309", "1e12", "1e19", "7e6", "-7e6",
      "5e-324", "2.2250738585072014e-308", "1e-310",
      "nan", "NaN", "inf", "-inf",
      "65535", "65536", "-65536", "2147483647", "2147483648", "-2147483649", "4294967295", "4294967296",
      "9223372036854775807", "18446744073709551616",
      "0x10", "1e", "--1", ".", "1.2.3", "12abc"};
  // clang-format on
  return values;
}

void flipBit(std::string& bytes, FuzzRandom& random)
{
  if (bytes.empty())
    return;
  // The exclusive or changes exactly one bit, so the byte is sure to differ afterwards.
  bytes[random.below(bytes.size())] ^= char(1u << random.below(8));
}

void setByte(std::string& bytes, FuzzRandom& random)
{
  if (bytes.empty())
    return;
  bytes[random.below(bytes.size())] = char(InterestingBytes[random.below(sizeof InterestingBytes)]);
}

void replaceNumber(std::string& bytes, FuzzRandom& random)
{
  const auto tokens = numberTokens(bytes);
  if (tokens.empty())
    return;
  const auto [at, length] = tokens[random.below(tokens.size())];
  const std::vector<std::string>& values = extremeNumbers();
  // The new text may be longer or shorter than the old, which makes the remaining token positions
  // stale; only one is used per call.
  bytes.replace(at, length, values[random.below(values.size())]);
}

void scaleNumber(std::string& bytes, FuzzRandom& random)
{
  const auto tokens = numberTokens(bytes);
  if (tokens.empty())
    return;
  const auto [at, length] = tokens[random.below(tokens.size())];
  // Only the leading part that forms a number is converted: "1-2" gives 1 and "--1" gives 0. The
  // whole token is replaced all the same.
  const double value = std::strtod(bytes.substr(at, length).c_str(), nullptr);
  static constexpr double factors[] = {-1.0, 0.5, 2.0, 0.1, 10.0, 1e3, 1e-3, 1e6};
  double scaled = value * factors[random.below(std::size(factors))];
  // Two of the four draws discard the scaled value and move the number by one instead, which suits
  // counts and indices.
  switch (random.below(4)) {
  case 0:
    scaled = value + 1.0;
    break;
  case 1:
    scaled = value - 1.0;
    break;
  default:
    break;
  }
  // Integers stay integers, so that counts and indices change by a little.
  const bool integer = bytes.substr(at, length).find_first_of(".eE") == std::string::npos;
  // The cast drops the fraction: 7 times 0.5 is written as "3", but "7.0" becomes "3.5". The 1e15
  // limit keeps the cast within the range of long long; larger or infinite values go through
  // numberText.
  bytes.replace(at, length, integer && std::abs(scaled) < 1e15 ? std::to_string(static_cast<long long>(scaled)) : numberText(scaled));
}

void deleteLine(std::string& bytes, FuzzRandom& random)
{
  const auto starts = lineStarts(bytes);
  // In an empty file the only line is the range [0, 0), so nothing is erased.
  const auto [begin, end] = lineRange(bytes, starts, random.below(starts.size()));
  bytes.erase(begin, end - begin);
}

void duplicateLines(std::string& bytes, FuzzRandom& random)
{
  const auto starts = lineStarts(bytes);
  const std::size_t first = random.below(starts.size());
  // Takes up to eight lines, cut off at the last one: with 3 lines, first 1 and a draw of 5, last
  // is min(2, 6) = 2.
  const std::size_t last = std::min(starts.size() - 1, first + random.below(8));
  const std::size_t begin = starts[first];
  const std::size_t end = lineRange(bytes, starts, last).second;
  const std::string block = bytes.substr(begin, end - begin);
  const std::size_t copies = 1 + (random.oneIn(8) ? random.below(200) : 0);
  std::string repeated;
  for (std::size_t k = 0; k < copies; ++k)
    repeated += block;
  // The copies go directly behind the block. If the block ends the file without a line end, they
  // join its last line.
  bytes.insert(end, repeated);
}

void swapLines(std::string& bytes, FuzzRandom& random)
{
  const auto starts = lineStarts(bytes);
  if (starts.size() < 2)
    return;
  const std::size_t k = random.below(starts.size() - 1);
  const auto [a1, a2] = lineRange(bytes, starts, k);
  const auto [b1, b2] = lineRange(bytes, starts, k + 1);
  const std::string first = bytes.substr(a1, a2 - a1);
  const std::string second = bytes.substr(b1, b2 - b1);
  // The two lines are adjacent, so one replacement from a1 to b2 covers both and the file keeps
  // its length.
  bytes.replace(a1, b2 - a1, second + first);
}

void insertLongLine(std::string& bytes, FuzzRandom& random)
{
  const auto starts = lineStarts(bytes);
  const std::size_t at = starts[random.below(starts.size())];
  static const char* pieces[] = {"1\t", "9", " 0 ", "x", "1e308\t", "-"};
  const std::string piece = pieces[random.below(std::size(pieces))];
  const std::size_t length = random.oneIn(4) ? 100000 + random.below(100000) : 1000 + random.below(4000);
  std::string line;
  // Whole pieces are appended, so the line can end slightly longer than the drawn length.
  while (line.size() < length)
    line += piece;
  bytes.insert(at, line + lineEndOf(bytes));
}

void insertNulBytes(std::string& bytes, FuzzRandom& random)
{
  // The position may equal the size, which appends the bytes and also makes an empty file a valid
  // target.
  bytes.insert(random.below(bytes.size() + 1), std::string(1 + random.below(4), '\0'));
}

void prependByteOrderMark(std::string& bytes, FuzzRandom&)
{
  // No check is made for a mark already there, so repeated calls stack several.
  bytes.insert(0, "\xEF\xBB\xBF");
}

void truncate(std::string& bytes, FuzzRandom& random)
{
  // The new length lies between 0 and the present size, so the file never grows here.
  bytes.resize(random.below(bytes.size() + 1));
}

void changeLineEnds(std::string& bytes, FuzzRandom& random)
{
  std::string changed;
  changed.reserve(bytes.size() + bytes.size() / 16);
  switch (random.below(3)) {
  case 0: // CR LF to LF
    // Only a CR directly before a LF is left out; a lone CR is kept.
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
        changed += bytes[i];
    break;
  case 1: // LF to CR LF, lone LF only
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Looking at the byte before keeps existing pairs intact: "a\nb\r\n" becomes "a\r\nb\r\n".
      if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
        changed += '\r';
      changed += bytes[i];
    }
    break;
  default: { // a lone CR in place of one line end
    changed = bytes;
    // The search starts at a random offset and does not wrap round, so the file stays unchanged
    // when no LF follows.
    const std::size_t lf = changed.find('\n', random.below(changed.size() + 1));
    if (lf != std::string::npos)
      changed[lf] = '\r';
  }
  }
  bytes = std::move(changed);
}

void spliceLine(std::string& bytes, FuzzRandom& random, const std::string& other)
{
  if (other.empty())
    return;
  const auto from = lineStarts(other);
  const auto [b1, b2] = lineRange(other, from, random.below(from.size()));
  const auto starts = lineStarts(bytes);
  // The donor line brings its own line end, which may differ from this file's. A last line without
  // one runs into the line it is put before.
  bytes.insert(starts[random.below(starts.size())], other.substr(b1, b2 - b1));
}

void mutate(std::string& bytes, FuzzRandom& random, const std::string& donor)
{
  // One to four mutations build on each other, so a later one can undo or cut away an earlier one.
  const std::size_t count = 1 + random.below(4);
  for (std::size_t k = 0; k < count; ++k) {
    // Number mutations come most often: they keep the file readable and
    // carry bad values deep into the calculation.
    switch (random.below(20)) {
    // The number of case labels sets the weight: 5 of 20 draws replace a number, 4 scale one, and
    // each other kind has 1.
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      replaceNumber(bytes, random);
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      scaleNumber(bytes, random);
      break;
    case 9:
      flipBit(bytes, random);
      break;
    case 10:
      setByte(bytes, random);
      break;
    case 11:
      deleteLine(bytes, random);
      break;
    case 12:
      duplicateLines(bytes, random);
      break;
    case 13:
      swapLines(bytes, random);
      break;
    case 14:
      insertLongLine(bytes, random);
      break;
    case 15:
      insertNulBytes(bytes, random);
      break;
    case 16:
      prependByteOrderMark(bytes, random);
      break;
    case 17:
      truncate(bytes, random);
      break;
    case 18:
      changeLineEnds(bytes, random);
      break;
    default:
      spliceLine(bytes, random, donor);
      break;
    }
  }
}
} // namespace FuzzMutator
