#include "ItemLocator.h"

#include "FpUnit.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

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

} // namespace

std::optional<double> DbItemLocator::fileNumber(const std::string& word, std::string* fault)
{
  const auto refuse = [&](const std::string& why) -> std::optional<double> {
    if (fault)
      *fault = why;
    return std::nullopt;
  };
  const std::string notNumber = "a number was expected, not " + quoted(word);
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
    return refuse(notNumber);
  if (at < word.size() && std::string("EeDd").find(word[at]) != std::string::npos) {
    text += 'E';
    ++at;
    if (at < word.size() && (word[at] == '+' || word[at] == '-'))
      text += word[at++];
    std::size_t exponent = 0;
    for (; at < word.size() && isDigit(word[at]); ++at, ++exponent)
      text += word[at];
    if (exponent == 0)
      return refuse(notNumber);
  }
  if (at != word.size())
    return refuse(notNumber);
  // The value is converted and checked with every trap masked (a program
  // may read a file inside its floating-point traps). A denormal such as
  // 5e-324 is refused as no number a file holds: no program writes one, and
  // computing with it traps or loses its digits.
  const FpUnit::AllMasked masked;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range || (error == std::errc() && std::fpclassify(value) == FP_SUBNORMAL)) {
    // Near zero or huge: the decimal order of the first significant digit.
    long order = 0;
    bool significant = false, fraction = false;
    const std::size_t e = text.find('E');
    for (std::size_t k = 0; k < std::min(e, text.size()); ++k) {
      if (text[k] == '.')
        fraction = true;
      else if (isDigit(text[k]) && (significant = significant || text[k] != '0') && !fraction)
        ++order;
      else if (isDigit(text[k]) && !significant && fraction)
        --order;
    }
    if (e != std::string::npos) {
      const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10); // "E-400": digits only, no locale
      order += std::clamp(exponent, -1000000L, 1000000L);
    }
    if (order < 0)
      return refuse("the number " + quoted(word) + " is too close to zero to be read");
    return refuse("the number " + quoted(word) + " is too large to be read");
  }
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return refuse(notNumber);
  return value;
}

namespace {
std::optional<double> number(const std::string& word)
{
  return DbItemLocator::fileNumber(word);
}

// The number of an item's number line: one whole number an item can have
// (item numbers are 16-bit, from 1), alone on its line.
std::optional<int> itemNumberAlone(const std::string& line)
{
  const std::string word = stripped(line);
  if (word.find_first_of(" \t") != std::string::npos)
    return std::nullopt;
  const std::optional<double> value = number(word);
  const FpUnit::AllMasked masked;
  if (!value || !(*value >= 1.0 && *value <= 32767.0) || *value != std::floor(*value))
    return std::nullopt;
  return static_cast<int>(*value);
}

// The words of a line, between blanks and tabs.
std::vector<std::string> words(const std::string& line)
{
  std::vector<std::string> found;
  std::size_t at = line.find_first_not_of(" \t");
  while (at != std::string::npos) {
    const std::size_t end = line.find_first_of(" \t", at);
    found.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
  }
  return found;
}

// A count or an index as the readers take it: a number rounded to the
// nearest whole one; nothing for a word that is no number or no count.
std::optional<int> count(const std::string& word)
{
  const std::optional<double> value = number(word);
  const FpUnit::AllMasked masked;
  if (!value || !(*value > -0.5 && *value < 32767.5))
    return std::nullopt;
  // Half to even, as the readers round, whatever rounding mode the program
  // computes in (the floor and the difference are exact at these sizes).
  double whole = std::floor(*value);
  const double rest = *value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
    whole += 1.0;
  return static_cast<int>(whole);
}

// The name a block marker line gives its block ("STIFF LOC"), blanks
// between its words made one.
std::string blockName(const std::string& marker)
{
  const std::size_t first = marker.find_first_not_of('-');
  if (first == std::string::npos)
    return std::string();
  std::string name;
  for (const std::string& word : words(marker.substr(first, marker.find_last_not_of('-') + 1 - first)))
    name += (name.empty() ? "" : " ") + word;
  return name;
}

// What a section's panel holds, in the order its PANELS line's counts are
// compared.
enum PanelList : std::size_t { Nodes, Groups, Strakes, TransStiffenings, SpecialSpans, DeckLoads, PanelLists };
using PanelCounts = std::array<int, PanelLists>;
constexpr const char* PanelListNames[PanelLists] = {"nodes", "stiffener groups", "strakes", "transverse stiffenings",
                                                    "special spans", "deck loads"};
// The position of each count among the values after a PANELS line's name
// (Bending, SpanS, SpanL, Nnode, Nstigr, the panel number, NStrake, NTrans,
// NSpan, NDeckL), from 1.
constexpr int AnnouncedAt[PanelLists] = {4, 5, 7, 8, 9, 10};

// The list a line of the block counts in; nothing for a block of no panel list.
std::optional<PanelList> panelListOf(const std::string& block)
{
  if (block == "NODES")
    return Nodes;
  if (block == "STIFF LOC")
    return Groups;
  if (block == "STRAKES")
    return Strakes;
  if (block == "TRANS 2000" || block == "TRANS STIFF")
    return TransStiffenings;
  if (block == "SPECIAL SPAN")
    return SpecialSpans;
  if (block == "DECK LOAD")
    return DeckLoads;
  return std::nullopt;
}

// A transverse stiffening of TRANS 2000 is its zone line and three
// scantling lines.
constexpr std::size_t TransStiffeningLines = 4;

constexpr const char* MainMarker = "------------------ MAIN ------------------";
const char* const CutTail = " (as a crash or a full disk leaves a file); nothing is saved into the file until it is mended (the "
                            "cut item's lines removed, or the backup restored)";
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

bool DbItemLocator::isMarker(const std::string& line, const std::string& marker)
{
  // A line end left on the line (as a line reader keeps it, or a stray CR)
  // is a blank here too.
  const auto wordsOf = [](const std::string& text) {
    std::vector<std::string> found;
    std::size_t at = text.find_first_not_of(" \t\r\n");
    while (at != std::string::npos) {
      const std::size_t end = text.find_first_of(" \t\r\n", at);
      found.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? end : text.find_first_not_of(" \t\r\n", end);
    }
    return found;
  };
  // A marker begins its line, as every reader tells a block's end by its
  // first characters.
  return line.compare(0, 4, "----") == 0 && wordsOf(line) == wordsOf(marker);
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
    if (!isMarker(lines[i], ItemMarker)) {
      // A line naming the item header that is not one (another case, words
      // run on) would hide the item it begins inside the one before.
      if (stripped(lines[i]).compare(0, 4, "----") == 0 && capitals(blockName(stripped(lines[i]))) == "SECTION")
        damage(i, "this line is no item header (" + quoted(ItemMarker) + ") though it names one");
      continue;
    }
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
    if (place.numberLine == NoLine)
      place.number = static_cast<int>(std::min<std::size_t>(k, 32767)); // cut before its number: its place
    else {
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
  if (std::optional<DbFault> cut = lastItemCut())
    return cut;
  if (myItems.empty())
    return std::nullopt;
  std::optional<DbFault> cut = cutInside(myLines, myItems.back());
  if (cut && cut->badValue)
    return std::nullopt; // its reader names the value
  return cut;
}

std::optional<DbFault> DbItemLocator::lastItemCut() const
{
  if (readFault())
    return std::nullopt;
  if (const DbItemPlace* cut = cutItem()) {
    std::string what = "the file ends ";
    what += cut->numberLine == NoLine ? "after this item header" : "after this item header and its number";
    what += ", so its last item is cut (as a crash or a full disk leaves a file); nothing is saved into it until it "
            "is mended (the cut item's lines removed, or the backup restored)";
    return DbFault{cut->header + 1, what};
  }
  if (myItems.empty())
    return std::nullopt;
  const DbItemPlace& last = myItems.back();
  // Every reader needs the MAIN block (the item's name, position and ID): a
  // last item that ends before it is what a crash leaves, and an item
  // appended after it would bury it.
  bool hasMain = false;
  for (std::size_t i = last.body(); i < last.end && !hasMain; ++i)
    hasMain = isMarker(myLines[i], MainMarker);
  if (!hasMain)
    return DbFault{myLines.size(), "item " + std::to_string(last.number) + " is cut: the file ends before its MAIN block" + CutTail};
  return std::nullopt;
}

namespace {
// A value of a line that is no count: no number (named as the readers name
// it), or a number that is none of the counts or indices a file holds.
DbFault badValue(std::size_t line, const std::string& word, const std::string& what)
{
  std::string fault;
  if (!DbItemLocator::fileNumber(word, &fault))
    return DbFault{line + 1, fault, true};
  return DbFault{line + 1, DbItemLocator::quoted(word) + " is no value for " + what, true};
}
} // namespace

std::optional<DbFault> DbItemLocator::cutInside(const std::vector<std::string>& lines, const DbItemPlace& item)
{
  if (item.cut() || item.kind != Section || item.end != lines.size())
    return std::nullopt;
  std::vector<PanelCounts> announced; // by panel, from panel 1
  std::vector<PanelCounts> held;
  std::string block;
  bool groupsWritten = false;
  std::size_t transLines = 0;
  int compartmentLines = 0;
  std::size_t compartmentData = 0, blanksPending = 0;
  for (std::size_t i = item.body(); i < item.end; ++i) {
    const std::string& line = lines[i];
    if (isComment(line))
      continue;
    if (line.compare(0, 6, "------") == 0) {
      block = blockName(line);
      groupsWritten = groupsWritten || block == "STIFF LOC";
      continue;
    }
    const bool blank = line.find_first_not_of(" \t") == std::string::npos;
    if (block == "COMPARTMENTS") {
      // A compartment's name may be blank; blank lines count unless only
      // blank lines follow them.
      if (blank) {
        ++blanksPending;
      } else {
        compartmentData += blanksPending + 1;
        blanksPending = 0;
      }
      continue;
    }
    if (blank)
      continue;
    if (block == "PANELS") {
      // The counts follow the name, which ends at the first tab.
      const std::size_t tab = line.find('\t');
      const std::vector<std::string> values = words(line.substr(tab == std::string::npos ? std::min<std::size_t>(1, line.size()) : tab + 1));
      PanelCounts counts{};
      for (std::size_t k = 0; k < PanelLists; ++k)
        if (values.size() >= std::size_t(AnnouncedAt[k])) {
          const std::string& word = values[std::size_t(AnnouncedAt[k] - 1)];
          if (!count(word))
            return badValue(i, word, "the number of " + std::string(PanelListNames[k]) + " of panel " + std::to_string(announced.size() + 1));
          counts[k] = *count(word);
        }
      announced.push_back(counts);
      continue;
    }
    if (block == "COMPLINES") {
      if (compartmentLines == 0) {
        const std::string word = words(line).front();
        if (!count(word))
          return badValue(i, word, "the number of lines of each compartment");
        compartmentLines = *count(word);
      }
      continue;
    }
    const std::optional<PanelList> list = panelListOf(block);
    if (!list)
      continue;
    if (block == "TRANS 2000" && transLines++ % TransStiffeningLines != 0)
      continue; // a scantling line
    const std::string word = words(line).front();
    const std::optional<int> panel = count(word);
    if (!panel)
      return badValue(i, word, "a panel number");
    if (*panel < 1 || std::size_t(*panel) > announced.size())
      return DbFault{i + 1, "panel " + std::to_string(*panel) + " does not exist", true};
    if (held.size() < std::size_t(*panel))
      held.resize(std::size_t(*panel), PanelCounts{});
    ++held[std::size_t(*panel - 1)][*list];
  }

  std::string shortfall;
  if (transLines % TransStiffeningLines != 0) {
    shortfall = "its last transverse stiffening has " + std::to_string(transLines % TransStiffeningLines) + " of its " +
                std::to_string(TransStiffeningLines) + " lines";
  } else if (compartmentLines > 0 && compartmentData % std::size_t(compartmentLines) != 0) {
    shortfall = "its last compartment has " + std::to_string(compartmentData % std::size_t(compartmentLines)) + " of the " +
                std::to_string(compartmentLines) + " lines COMPLINES announces";
  } else {
    // The list of the block the file ends inside first: that is where it is cut.
    const std::optional<PanelList> endList = panelListOf(block);
    const auto shortOf = [&](std::size_t k) {
      for (std::size_t p = 0; p < announced.size() && shortfall.empty(); ++p) {
        const int has = p < held.size() ? held[p][k] : 0;
        if (has < announced[p][k] && (k != Groups || groupsWritten))
          shortfall = "panel " + std::to_string(p + 1) + " holds " + std::to_string(has) + " of the " +
                      std::to_string(announced[p][k]) + " " + PanelListNames[k] + " its PANELS line announces";
      }
    };
    if (endList)
      shortOf(*endList);
    for (std::size_t k = 0; k < PanelLists && shortfall.empty(); ++k)
      shortOf(k);
  }
  if (shortfall.empty())
    return std::nullopt;
  return DbFault{lines.size(), "item " + std::to_string(item.number) + " is cut: the file ends inside its " + block + " block, where " +
                                   shortfall + " (as a crash or a full disk leaves a file); it is not read as less than it holds, "
                                               "and nothing is saved into the file until it is mended (the cut item's lines "
                                               "removed, or the backup restored)"};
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
