#include "FIke2_ItemLocator.h"

#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "TextDbReader.h"
#include "TextDbValues.h"

#include <cctype>
#include <cmath>

using namespace FIke2::Detail;

namespace {
constexpr std::size_t NoLine = std::string::npos;

// Index of the first line at or after `i` that is no comment; the end of
// the file when there is none.
std::size_t dataLineFrom(const TextDbReader& in, std::size_t i)
{
  while (i < in.lineCount() && TextDbReader::isComment(in.lineAt(i)))
    ++i;
  return i;
}

// The text between blanks and tabs.
std::string stripped(const std::string& line)
{
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos)
    return std::string();
  return line.substr(start, line.find_last_not_of(" \t") + 1 - start);
}

// The number of an item's number line: one whole number an item can have
// (item numbers are 16-bit, from 1), alone on its line.
std::optional<int> itemNumberAlone(const std::string& line)
{
  const std::string word = stripped(line);
  double value = 0.0;
  if (word.find_first_of(" \t") != std::string::npos || !TextDbValues::parseNumber(word, value))
    return std::nullopt;
  if (!(value >= 1.0 && value <= 32767.0) || value != std::floor(value))
    return std::nullopt;
  return static_cast<int>(value);
}

// A kind word of the file: SECTION, BHA or DARIRIV. Another case is still the
// word (such an item counts as a section); anything else is no kind.
bool isKindWord(const std::string& line)
{
  std::string word = stripped(line);
  for (char& c : word)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word == "SECTION" || word == "BHA" || word == "DARIRIV";
}

// A line of the file as a message quotes it.
std::string quotedLine(const std::string& line)
{
  constexpr std::size_t Longest = 40;
  std::string text = fileText(line);
  if (text.size() > Longest)
    text = text.substr(0, Longest) + "...";
  std::string result = "\"";
  result += text;
  result += "\"";
  return result;
}
} // namespace

ItemLocator::ItemLocator(const TextDbReader& in) : myReader(in)
{
  myFirstHeader = in.lineCount();
  // Item numbers already met, with the line of their header, to name both
  // headers of a number written twice.
  std::vector<std::size_t> headerOfNumber;
  for (std::size_t i = 0; i < in.lineCount(); ++i) {
    if (TextDbReader::isComment(in.lineAt(i)) || !isMarker(in.lineAt(i), SECTION))
      continue;
    if (myFirstHeader == in.lineCount())
      myFirstHeader = i;
    if (!myItems.empty() && myItems.back().end == in.lineCount())
      myItems.back().end = i;
    ItemPlace place;
    place.header = i;
    place.end = in.lineCount();
    place.numberLine = dataLineFrom(in, i + 1);
    if (place.numberLine == in.lineCount()) {
      place.numberLine = NoLine;
      myItems.push_back(place);
      continue;
    }
    const std::string& numberText = in.lineAt(place.numberLine);
    const std::optional<int> number = itemNumberAlone(numberText);
    if (!number) {
      damage(i, "this item header is followed by " + quotedLine(numberText) + " where its item number belongs");
      continue;
    }
    place.number = *number;
    const std::size_t kindLine = dataLineFrom(in, place.numberLine + 1);
    if (kindLine < in.lineCount()) {
      place.kindWord = in.lineAt(kindLine);
      if (!isKindWord(place.kindWord)) {
        damage(i, "this item header is followed by " + quotedLine(place.kindWord) +
                      " where its kind (SECTION, BHA or DARIRIV) belongs");
        continue;
      }
    }
    const std::size_t k = myItems.size() + 1;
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
    myItems.push_back(place);
  }
}

void ItemLocator::damage(std::size_t line, const std::string& what)
{
  if (myDamagedLine)
    return;
  myDamagedLine = line;
  myDamage = what + "; the file is damaged, and nothing is read from it or saved into it until it is mended";
}

void ItemLocator::requireUndamaged() const
{
  if (myDamagedLine)
    throw DatabaseError(myReader.path(), *myDamagedLine + 1, myDamage);
}

const ItemPlace* ItemLocator::find(int n, const std::string& kindWord, std::size_t from) const
{
  for (const ItemPlace& place : myItems)
    if (place.header >= from && place.number == n && n != 0 && (kindWord.empty() || place.kindWord == kindWord))
      return &place;
  return nullptr;
}

std::string ItemLocator::kindName(ItemKind kind)
{
  switch (kind) {
  case ItemBha:
    return "a bulkhead arrangement";
  case ItemDaririv:
    return "a torsion model";
  default:
    return "a section";
  }
}
