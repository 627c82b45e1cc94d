#include "ItemLocator.h"

#include "Windows1252.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {
constexpr std::size_t NoLine = DbItemPlace::NoLine;

// The text between blanks and tabs.
std::string stripped(const std::string& line)
{
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos)
    return std::string();
  return line.substr(start, line.find_last_not_of(" \t") + 1 - start);
}

std::string capitals(std::string text)
{
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Index of the first line at or after `i` that is no comment; the end of
// the file when there is none.
std::size_t dataLineFrom(const std::vector<std::string>& lines, std::size_t i)
{
  while (i < lines.size() && DbItemLocator::isComment(lines[i]))
    ++i;
  return i;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

// A number in the files' form: [sign] digits [. digits] [E|D [sign] digits],
// with a digit before or after the point.
std::optional<double> number(const std::string& word)
{
  std::size_t at = 0;
  std::string text;
  if (at < word.size() && (word[at] == '+' || word[at] == '-'))
    text += word[at++] == '-' ? "-" : "";
  std::size_t digits = 0;
  for (; at < word.size() && isDigit(word[at]); ++at, ++digits)
    text += word[at];
  if (at < word.size() && word[at] == '.') {
    text += word[at++];
    for (; at < word.size() && isDigit(word[at]); ++at, ++digits)
      text += word[at];
  }
  if (digits == 0)
    return std::nullopt;
  if (at < word.size() && std::string("EeDd").find(word[at]) != std::string::npos) {
    text += 'E';
    ++at;
    if (at < word.size() && (word[at] == '+' || word[at] == '-'))
      text += word[at++];
    std::size_t exponent = 0;
    for (; at < word.size() && isDigit(word[at]); ++at, ++exponent)
      text += word[at];
    if (exponent == 0)
      return std::nullopt;
  }
  if (at != word.size())
    return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The number of an item's number line: one whole number an item can have
// (item numbers are 16-bit, from 1), alone on its line.
std::optional<int> itemNumberAlone(const std::string& line)
{
  const std::string word = stripped(line);
  if (word.find_first_of(" \t") != std::string::npos)
    return std::nullopt;
  const std::optional<double> value = number(word);
  if (!value || !(*value >= 1.0 && *value <= 32767.0) || *value != std::floor(*value))
    return std::nullopt;
  return static_cast<int>(*value);
}

const char* const Mended = "; the file is damaged, and nothing is read from it or saved into it until it is mended";
} // namespace

std::vector<std::string> DbItemLocator::splitLines(const std::string& bytes, std::vector<std::size_t>* starts)
{
  std::vector<std::string> lines;
  if (starts)
    starts->clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos)
      end = bytes.size();
    if (end > start && bytes[end - 1] == '\r')
      --end;
    lines.emplace_back(bytes, start, end - start);
    if (starts)
      starts->push_back(start);
    start = next;
  }
  return lines;
}

bool DbItemLocator::isComment(const std::string& line)
{
  return !line.empty() && line[0] == '*';
}

std::optional<DbItemLocator::Kind> DbItemLocator::kindOf(const std::string& kindLine)
{
  const std::string word = stripped(kindLine);
  if (word == "BHA")
    return Bha;
  if (word == "DARIRIV")
    return Daririv;
  const std::string upper = capitals(word);
  if (upper == "SECTION" || upper == "BHA" || upper == "DARIRIV")
    return Section;
  return std::nullopt;
}

const char* DbItemLocator::kindWord(int kind)
{
  switch (kind) {
  case Bha:
    return "BHA";
  case Daririv:
    return "DARIRIV";
  default:
    return "SECTION";
  }
}

std::string DbItemLocator::quoted(const std::string& line)
{
  constexpr std::size_t Longest = 40;
  std::string text = Windows1252::toUtf8(stripped(line));
  if (text.size() > Longest) {
    std::size_t cut = Longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
      --cut; // not inside a character
    text = text.substr(0, cut) + "...";
  }
  return "\"" + text + "\"";
}

DbItemLocator::DbItemLocator(const std::vector<std::string>& lines) : myLines(lines)
{
  checkDatabaseHead();
  myFirstHeader = lines.size();
  // Item numbers already met, with the line of their header, to name both
  // headers of a number written twice.
  std::vector<std::size_t> headerOfNumber;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != ItemMarker)
      continue;
    if (myFirstHeader == lines.size())
      myFirstHeader = i;
    if (!myItems.empty() && myItems.back().end == lines.size())
      myItems.back().end = i;
    DbItemPlace place;
    place.header = i;
    place.end = lines.size();
    const std::size_t numberLine = dataLineFrom(lines, i + 1);
    if (numberLine < lines.size()) {
      const std::optional<int> n = itemNumberAlone(lines[numberLine]);
      if (!n) {
        damage(i, "this item header is followed by " + quoted(lines[numberLine]) + " where its item number belongs");
        continue;
      }
      place.numberLine = numberLine;
      place.number = *n;
      const std::size_t kindLine = dataLineFrom(lines, numberLine + 1);
      if (kindLine < lines.size()) {
        const std::optional<Kind> kind = kindOf(lines[kindLine]);
        if (!kind) {
          damage(i, "this item header is followed by " + quoted(lines[kindLine]) +
                        " where its kind (SECTION, BHA or DARIRIV) belongs");
          continue;
        }
        place.kindLine = kindLine;
        place.kind = *kind;
      }
    }
    const std::size_t k = myItems.size() + 1;
    if (place.number != 0) {
      if (headerOfNumber.size() <= static_cast<std::size_t>(place.number))
        headerOfNumber.resize(static_cast<std::size_t>(place.number) + 1, NoLine);
      std::size_t& other = headerOfNumber[static_cast<std::size_t>(place.number)];
      if (other != NoLine)
        damage(i, "this item is numbered " + std::to_string(place.number) + ", as is the item whose header is at line " +
                      std::to_string(other + 1));
      else if (static_cast<std::size_t>(place.number) != k)
        damage(i, "this item is numbered " + std::to_string(place.number) + " but it is item " + std::to_string(k) +
                      " of the file (items are numbered 1, 2, 3 ... in file order)");
      if (other == NoLine)
        other = i;
    }
    myItems.push_back(place);
  }
}

void DbItemLocator::checkDatabaseHead()
{
  const std::string marker = std::string("\"") + DatabaseMarker + "\"";
  static const std::string Bom = "\xEF\xBB\xBF";
  if (!myLines.empty() && myLines.front().compare(0, Bom.size(), Bom) == 0) {
    myNotDatabase = DbFault{1, "the file begins with a UTF-8 byte-order mark (an editor's \"UTF-8 with BOM\"), "
                               "and a database is Windows-1252 text without it; it is not read as a database, nor "
                               "written into, until it is saved again without the mark"};
    return;
  }
  const std::size_t first = dataLineFrom(myLines, 0);
  if (first == myLines.size()) {
    myNotDatabase = DbFault{1, "the file holds no database (it has no line " + marker + ")"};
    return;
  }
  // The marker in any case, with blanks around it.
  std::string head = myLines[first];
  const std::size_t start = head.find_first_not_of(' ');
  head = start == std::string::npos ? std::string() : head.substr(start, head.find_last_not_of(' ') + 1 - start);
  if (capitals(head) != DatabaseMarker)
    myNotDatabase = DbFault{first + 1, "this is no database: its first line is " + quoted(myLines[first]) + " where " +
                                           marker + " belongs"};
}

void DbItemLocator::damage(std::size_t line, const std::string& what)
{
  if (!myDamage)
    myDamage = DbFault{line + 1, what + Mended};
}

const DbItemPlace* DbItemLocator::cutItem() const
{
  return !myItems.empty() && myItems.back().cut() ? &myItems.back() : nullptr;
}

std::optional<DbFault> DbItemLocator::readFault() const
{
  if (myNotDatabase)
    return myNotDatabase;
  return myDamage;
}

std::optional<DbFault> DbItemLocator::writeFault() const
{
  if (std::optional<DbFault> fault = readFault())
    return fault;
  if (const DbItemPlace* cut = cutItem()) {
    std::string what = "the file ends ";
    what += cut->numberLine == NoLine ? "after this item header" : "after this item header and its number";
    what += ", so its last item is cut (as a crash or a full disk leaves a file); nothing is saved into it until it "
            "is mended (the cut item's lines removed, or the backup restored)";
    return DbFault{cut->header + 1, what};
  }
  return std::nullopt;
}

const DbItemPlace* DbItemLocator::find(int n, std::optional<int> kind, std::size_t from) const
{
  for (const DbItemPlace& place : myItems)
    if (!place.cut() && place.header >= from && place.number == n && n != 0 && (!kind || place.kind == *kind))
      return &place;
  return nullptr;
}

const DbItemPlace* DbItemLocator::numbered(int n) const
{
  for (const DbItemPlace& place : myItems)
    if (place.number == n && n != 0)
      return &place;
  return nullptr;
}
