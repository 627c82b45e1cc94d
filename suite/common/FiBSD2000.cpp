/*
 * Reads and writes the basic ship data as lines in a fixed order, either in a file of their own or
 * in a block ahead of the first item of a database, and turns the codes of the record into texts.
 * ReadBsdRecord and WriteBsdRecord do the real work and must mirror each other line by line; the
 * database and file functions around them find the place, take the lock and word the errors.
 * Reading fills a copy that replaces the caller's record at the end, and writing builds the whole
 * text before a file is replaced. A failure in between thus leaves the record read into, or the
 * file, as it was.
 */
#include "FiBSD2000.h"

#include "BsdKesp.h"
#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2_Internal.h"
#include "FIke2_ItemLocator.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "SuiteText.h"
#include "TextDbReader.h"
#include "TextDbWriter.h"
#include "Vbrt.h"
#include "Windows1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

// The line is matched whole, so a changed character would make existing databases look as if they
// had no block. It begins with six dashes and so passes IsBlockEnd as well.
const char* const FiBSD2000::BsdBlockHeader = "------------------ BSD ------------------";

namespace {
// Widths of the record's fixed texts, in characters of the file.
constexpr std::size_t BsdVersionWidth = 8;
constexpr std::size_t BsdIdentWidth = 30;
constexpr std::size_t BsdServiceWidth = 50;

// The bytes of a file text cut or padded with blanks to its field width.
std::string bsdFitBytes(const std::string& bytes, std::size_t width)
{
  // Copying at most the width over a field of blanks both cuts and pads: "5" in a width of 8
  // becomes "5" and seven blanks. One byte is one character here, so a cut splits none.
  std::string field(width, ' ');
  bytes.copy(field.data(), std::min(width, bytes.size()));
  return field;
}

// A record text (UTF-8) as the bytes of its fixed-width field.
std::string bsdFieldBytes(const std::string& text, std::size_t width)
{
  // Text without a file form stops the save here, while bsdFieldText hands such text back uncut
  // and leaves the refusal to this function.
  const std::optional<std::string> bytes = Windows1252::fromUtf8(text);
  if (!bytes)
    throw DatabaseError("The text \"" + text + "\" of the basic ship data holds a character that a file cannot hold; nothing was written.");
  return bsdFitBytes(*bytes, width);
}

// A record text as its field holds it: cut or padded to the width.
std::string bsdFieldText(const std::string& text, std::size_t width)
{
  const std::optional<std::string> bytes = Windows1252::fromUtf8(text);
  return bytes ? Windows1252::toUtf8(bsdFitBytes(*bytes, width)) : text;
}

// A float as C's "%.7G" writes it, with a period whatever the locale:
// 235, 0.85, 1E-05, 1.234568E+07.
std::string bsdNumber(float value)
{
  // Infinities are refused along with NaN, since neither has a form that the number reader is
  // meant to take.
  if (!std::isfinite(value))
    throw DatabaseError("The basic ship data hold a value that is not a number; nothing was written.");
  const NearestRounding nearest;
  char buffer[32];
  // to_chars writes no closing null, so the text ends at the returned pointer. The longest
  // results, such as -1.234568e+07, take 13 characters of the 32.
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, written.ptr);
  for (char& c : text)
    if (c == 'e')
      c = 'E';
  return text;
}

// Both bounds are included and follow the numbering of the record, which starts at 1: 6 and 10
// give five texts.
template <class T, std::size_t N> std::vector<std::string> bsdNumbers(const std::array<T, N>& values, std::size_t first, std::size_t last)
{
  std::vector<std::string> texts;
  for (std::size_t k = first; k <= last; ++k) {
    if constexpr (std::is_same_v<T, float>)
      texts.push_back(bsdNumber(values[k]));
    else
      texts.push_back(std::to_string(values[k]));
  }
  return texts;
}

// A word of the file as a message quotes it (UTF-8): a long one cut after
// its first 24 characters, so that a field of a thousand digits does not
// fill the message.
std::string bsdQuoted(const std::string& word)
{
  // The cut is made on the file's bytes, before the conversion, so it cannot fall inside a UTF-8
  // character.
  constexpr std::size_t Shown = 24;
  if (word.size() <= Shown)
    return Windows1252::toUtf8(word);
  std::string shown = Windows1252::toUtf8(word.substr(0, Shown));
  shown += "...";
  return shown;
}

// The record text's lines, read one at a time: each numeric line holds
// exactly its set of values.
class BsdLineReader
{
public:
  // Holds only a reference, so the position in the text belongs to the TextDbReader: reading
  // starts wherever the caller left it, and that reader must outlive this one.
  explicit BsdLineReader(TextDbReader& in) : myIn(in) {}

  // The next line whole, whatever it holds but a marker line.
  const std::string& text(const std::string& what)
  {
    // Takes the line as it comes, without skipping comments: inside the record a line that begins
    // with a star counts as one of its lines.
    const std::string* line = myIn.readLine();
    if (!line)
      myIn.fail("the file ends where " + what + " is expected");
    if (TextDbReader::isBlockEnd(*line))
      myIn.fail("the block ends where " + what + " is expected");
    return *line;
  }

  // The values of the next line, `count` of them.
  std::vector<double> numbers(std::size_t count, const std::string& what)
  {
    const std::string& line = text(what);
    std::vector<std::string> words;
    std::size_t start = 0;
    // Blanks, tabs and commas part the words, and a run of them counts as one, so "1,,2" holds two
    // values. The minimum ends the last word at the end of the line.
    while ((start = line.find_first_not_of(" \t,", start)) != std::string::npos) {
      const std::size_t end = std::min(line.find_first_of(" \t,", start), line.size());
      words.push_back(line.substr(start, end - start));
      start = end;
    }
    // A wrong count stops the reading here; otherwise a value could be taken for its neighbour
    // without notice.
    if (words.size() != count)
      myIn.fail(what + " should be " + std::to_string(count) + (count == 1 ? " value" : " values") + ", the line holds " +
                std::to_string(words.size()));
    std::vector<double> values;
    for (const std::string& word : words) {
      const std::optional<double> value = bsdValue(word, what);
      if (!value)
        myIn.fail("a number was expected in " + what + ", not \"" + bsdQuoted(word) + "\"");
      values.push_back(*value);
    }
    return values;
  }

  // The value of a word that is wholly a number; nothing for any other
  // word. A number beyond the range of a double (a field of a thousand
  // digits) fails, naming the line.
  std::optional<double> bsdValue(const std::string& word, const std::string& what)
  {
    try {
      // The number must span the whole word, so trailing letters make the word invalid instead of
      // being dropped.
      if (Vbrt::valLength(word) != word.size())
        return std::nullopt;
      return Vbrt::val(word);
    } catch (const TextException&) {
      myIn.fail("the number \"" + bsdQuoted(word) + "\" in " + what + " is too large");
    }
  }

  template <std::size_t N> void floats(std::array<float, N>& target, std::size_t first, std::size_t last, const std::string& what)
  {
    // The line is fully read before the target is touched. Its values count from 0 while the
    // record counts from first: for 6 to 10, values[0] goes to element 6.
    const std::vector<double> values = numbers(last - first + 1, what);
    for (std::size_t k = first; k <= last; ++k)
      target[k] = single(values[k - first], what);
  }

  template <std::size_t N> void integers(std::array<std::int16_t, N>& target, std::size_t first, std::size_t last, const std::string& what)
  {
    const std::vector<double> values = numbers(last - first + 1, what);
    for (std::size_t k = first; k <= last; ++k)
      target[k] = integer(values[k - first], what);
  }

  float single(double value, const std::string& what)
  {
    // The test must precede the cast, because converting a double beyond the range of a float is
    // undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max())
      myIn.fail("a number in " + what + " is too large");
    return static_cast<float>(value);
  }

  std::int16_t integer(double value, const std::string& what)
  {
    try {
      // A value outside the 16-bit range, such as 40000, fails here and is reported with the line
      // and the name of the item.
      return Vbrt::toInteger(value);
    } catch (const TextException&) {
      myIn.fail("a number in " + what + " is too large for a whole number");
    }
  }

  // A count or index read last must lie within 0..limit: the lists it
  // counts or points into hold no more.
  void within(std::int16_t value, int limit, const std::string& what)
  {
    if (value < 0 || value > limit)
      myIn.fail(what + " is " + std::to_string(value) + ", it can only be 0 to " + std::to_string(limit));
  }

private:
  TextDbReader& myIn;
};

// Texts of the codes: text first + code for codes within first..last, the
// fallback text for any other.
std::string bsdCodeText(int code, int low, int high, int base, int other)
{
  // With bounds 1 to 5, base 410 and fallback 1002, code 3 gives text 413 and code 9 gives text
  // 1002. Where the range starts at 0, code 0 gives the base itself.
  return FiBSD2000::GetBsdText(code >= low && code <= high ? base + code : other);
}

bool bsdExists(const std::string& path)
{
  // With the error code passed in, a path that cannot be examined counts as absent instead of
  // raising a filesystem exception.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

void bsdOpen(TextDbReader& in, const std::string& path)
{
  if (!in.open(path))
    throw DatabaseError("The file \"" + path + "\" could not be read.");
}
} // namespace

bool FiBSD2000::IsBlockEnd(const std::string& line)
{
  // Only the first six characters are compared, so a marker may go on with any text, and a line of
  // five dashes is not one.
  return line.compare(0, 6, "------") == 0;
}

bool FiBSD2000::IsCommentLine(const std::string& line)
{
  return !line.empty() && line[0] == '*';
}

const std::string& FiBSD2000::ReadDataLine(TextDbReader& in)
{
  return in.requireDataLine("a data line");
}

void FiBSD2000::WriteBsdRecord(TextDbWriter& out, BsdRecord& bsd)
{
  // This default goes into the caller's record too, and stays there even if a later value cannot
  // be written.
  if (Outils::IsZero(bsd.Sd[4]))
    bsd.Sd[4] = bsd.Sd[3];
  const BsdRecord& r = bsd;
  // Built apart, so that a value that cannot be written leaves `out` as it was.
  TextDbWriter text;
  text.line("5");
  for (std::size_t k = 1; k <= 5; ++k)
    text.raw(bsdFieldBytes(r.Ident[k], BsdIdentWidth));
  text.valuesEachWithTab(bsdNumbers(r.SdN, 1, 5));
  text.valuesEachWithTab(bsdNumbers(r.SdN, 6, 10));
  text.valuesEachWithTab(bsdNumbers(r.MaterialIndexes, 1, 6));
  for (std::size_t k = 1; k <= 30; k += 5)
    text.valuesEachWithTab(bsdNumbers(r.Sd, k, k + 4));
  for (std::size_t p = 1; p <= 10; ++p)
    text.valuesEachWithTab({bsdNumber(r.Well[1][p]), bsdNumber(r.Well[2][p])});
  // A line holds one property for all six materials, so the second index of MatProps runs over the
  // lines and the first along them.
  for (std::size_t q = 1; q <= 5; ++q) {
    std::vector<std::string> values;
    for (std::size_t m = 1; m <= 6; ++m)
      values.push_back(bsdNumber(r.MatProps[m][q]));
    text.valuesEachWithTab(values);
  }
  {
    // Works on a copy because r is const. toWrite is the counterpart of the remember call with
    // which reading replaces a 0 by 1.
    BsdRecord::From1<std::int16_t, 3> indexes = r.MatIndexes;
    for (std::size_t z = 1; z <= 3; ++z)
      indexes[z] = r.MatIndexesRead[z].toWrite(r.MatIndexes[z]);
    text.valuesEachWithTab(bsdNumbers(indexes, 1, 3));
  }
  text.valuesEachWithTab(bsdNumbers(r.ShipBehaviours, 1, 2));
  text.valuesEachWithTab(bsdNumbers(r.Aux1, 1, 2));
  for (std::size_t c = 1; c <= 2; ++c)
    text.valuesEachWithTab({bsdNumber(r.Swbm[1][c]), bsdNumber(r.Swbm[2][c]), bsdNumber(r.Swbm[3][c])});
  text.valuesEachWithTab(bsdNumbers(r.Vwbm, 1, 2));
  text.values({std::to_string(r.NbFrameGroups), std::to_string(r.FirstFrame)});
  // All 40 entries are written however few groups are in use, and the other lists do the same.
  // This keeps the number of lines fixed, so the reader needs no count to find the next item.
  for (std::size_t k = 1; k <= 40; k += 5)
    text.valuesEachWithTab(bsdNumbers(r.FrameGroupLast, k, k + 4));
  text.line(bsdNumber(r.FrameX0));
  for (std::size_t k = 1; k <= 40; k += 5)
    text.valuesEachWithTab(bsdNumbers(r.FrameSpacing, k, k + 4));
  text.values({std::to_string(r.NbCg), std::to_string(r.NbSelFrames), std::to_string(r.NbXLoc)});
  for (std::size_t k = 1; k <= 25; k += 5)
    text.valuesEachWithTab(bsdNumbers(r.SelFrames, k, k + 4));
  // Each of the two lines holds five centres with their three values side by side: Cg1, Cg2 and
  // Cg3 of the first, then of the second, 15 in all.
  for (std::size_t k = 1; k <= 10; k += 5) {
    std::vector<std::string> values;
    for (std::size_t j = k; j < k + 5; ++j)
      for (const auto* cg : {&r.Cg1, &r.Cg2, &r.Cg3})
        values.push_back(bsdNumber((*cg)[j]));
    text.valuesEachWithTab(values);
  }
  for (std::size_t k = 1; k <= 15; k += 5)
    text.valuesEachWithTab(bsdNumbers(r.XLoc, k, k + 4));
  text.line(bsdNumber(r.Modu));
  text.values({bsdNumber(r.Aux2[1][1]), bsdNumber(r.Aux2[2][1]), bsdNumber(r.Aux3[1]), bsdNumber(r.Aux3[2])});
  text.values({bsdNumber(r.Aux4[1][1]), bsdNumber(r.Aux5[1])});
  text.raw(bsdFieldBytes(r.ServiceText, BsdServiceWidth));
  text.line(bsdNumber(r.SailingFactorRead.toWrite(r.SailingFactor)));
  text.values(bsdNumbers(r.BowFlare, 1, 4));
  // The caller's writer is touched only here, after the last value has been formatted.
  out.append(text);
}

void FiBSD2000::ReadBsdRecord(TextDbReader& in, BsdRecord& bsd)
{
  BsdLineReader read(in);
  // Starting from the caller's record and not from an empty one matters for older formats: what
  // they do not hold, such as the bow flare below format 4, keeps the value it had.
  BsdRecord r = bsd;

  const std::string& first = read.text("the format number (line 1 of the basic ship data)");
  // Both minimums turn "not found" into the end of the line, so a blank line gives an empty word
  // and the failure below instead of an index out of range. "  5, x" gives "5".
  const std::size_t start = std::min(first.find_first_not_of(" \t"), first.size());
  const std::string version = first.substr(start, std::min(first.find_first_of(" \t,", start), first.size()) - start);
  const std::optional<double> format =
      version.empty() ? std::nullopt : read.bsdValue(version, "the format number (line 1 of the basic ship data)");
  if (!format)
    in.fail("a format number was expected, not \"" + bsdQuoted(first) + "\"");
  r.Version = Windows1252::toUtf8(bsdFitBytes(version, BsdVersionWidth));

  for (std::size_t k = 1; k <= 5; ++k)
    r.Ident[k] = Windows1252::toUtf8(bsdFitBytes(read.text("identification text " + std::to_string(k)), BsdIdentWidth));

  read.integers(r.SdN, 1, 5, "the codes SdN(1) to SdN(5)");
  read.integers(r.SdN, 6, 10, "the codes SdN(6) to SdN(10)");
  // The limit is six because the record holds types and properties for six materials.
  read.within(r.SdN[9], 6, "the number of materials");
  // The switch maps a code once: 2, 4 and 5 become 4, while 3 and 6 become 5. Tests made one after
  // another could carry a 3 on from 5 to 4.
  if (*format < 3) {
    // The navigation notations were numbered otherwise before format 3.
    switch (r.SdN[2]) {
    case 2:
    case 4:
    case 5:
      r.SdN[2] = 4;
      break;
    case 3:
    case 6:
      r.SdN[2] = 5;
      break;
    default:
      break;
    }
  }
  read.floats(r.MaterialIndexes, 1, 6, "the material types");
  for (std::size_t k = 1; k <= 30; k += 5)
    read.floats(r.Sd, k, k + 4, "the main data Sd(" + std::to_string(k) + ") to Sd(" + std::to_string(k + 4) + ")");
  // The lines of the older format still hold numbers at these places, so they are read to keep the
  // position and the values are then cleared.
  if (*format < 2)
    for (std::size_t k = 11; k <= 16; ++k)
      r.Sd[k] = 0.0f;

  for (std::size_t p = 1; p <= 10; ++p) {
    const std::vector<double> values = read.numbers(2, "the hopper-well parameter " + std::to_string(p));
    for (std::size_t w = 1; w <= 2; ++w)
      r.Well[w][p] = read.single(values[w - 1], "the hopper-well parameters");
  }
  for (std::size_t q = 1; q <= 5; ++q) {
    const std::vector<double> values = read.numbers(6, "the material property " + std::to_string(q));
    for (std::size_t m = 1; m <= 6; ++m)
      r.MatProps[m][q] = read.single(values[m - 1], "the material properties");
  }
  read.integers(r.MatIndexes, 1, 3, "the materials of the zones");
  // Zero is allowed and means that no material was chosen; it is replaced further down, once the
  // whole record has been read.
  for (std::size_t z = 1; z <= 3; ++z)
    read.within(r.MatIndexes[z], 6, "the material of zone " + std::to_string(z));
  read.integers(r.ShipBehaviours, 1, 2, "the ship behaviours");
  read.floats(r.Aux1, 1, 2, "line 33 of the basic ship data");
  for (std::size_t c = 1; c <= 2; ++c) {
    const std::vector<double> values = read.numbers(3, "the still-water bending moments of condition " + std::to_string(c));
    for (std::size_t i = 1; i <= 3; ++i)
      r.Swbm[i][c] = read.single(values[i - 1], "the still-water bending moments");
  }
  read.floats(r.Vwbm, 1, 2, "the wave bending moments");

  {
    // The number of groups is limited by the 40 entries of its lists. The first frame has no such
    // limit and may be negative.
    const std::vector<double> values = read.numbers(2, "the number of frame groups and the first frame");
    r.NbFrameGroups = read.integer(values[0], "the number of frame groups");
    r.FirstFrame = read.integer(values[1], "the first frame");
    read.within(r.NbFrameGroups, 40, "the number of frame groups");
  }
  for (std::size_t k = 1; k <= 40; k += 5)
    read.integers(r.FrameGroupLast, k, k + 4, "the last frames of the frame groups");
  r.FrameX0 = read.single(read.numbers(1, "the position of frame 0")[0], "the position of frame 0");
  for (std::size_t k = 1; k <= 40; k += 5)
    read.floats(r.FrameSpacing, k, k + 4, "the frame spacings");
  {
    const std::vector<double> values = read.numbers(3, "the numbers of centres of gravity and calculation points");
    r.NbCg = read.integer(values[0], "the number of centres of gravity");
    r.NbSelFrames = read.integer(values[1], "the number of calculation frames");
    r.NbXLoc = read.integer(values[2], "the number of calculation abscissae");
    // The limits are the lengths of the lists read next, so later code can use these counts as
    // loop bounds.
    read.within(r.NbCg, 10, "the number of centres of gravity");
    read.within(r.NbSelFrames, 25, "the number of calculation frames");
    read.within(r.NbXLoc, 15, "the number of calculation abscissae");
  }
  for (std::size_t k = 1; k <= 25; k += 5)
    read.integers(r.SelFrames, k, k + 4, "the calculation frames");
  for (std::size_t k = 1; k <= 10; k += 5) {
    const std::vector<double> values = read.numbers(15, "the centres of gravity");
    // In the second line k is 6, so for j = 1 the values 3, 4 and 5 go to centre 7.
    for (std::size_t j = 0; j < 5; ++j) {
      r.Cg1[k + j] = read.single(values[3 * j], "the centres of gravity");
      r.Cg2[k + j] = read.single(values[3 * j + 1], "the centres of gravity");
      r.Cg3[k + j] = read.single(values[3 * j + 2], "the centres of gravity");
    }
  }
  for (std::size_t k = 1; k <= 15; k += 5)
    read.floats(r.XLoc, k, k + 4, "the calculation abscissae");
  r.Modu = read.single(read.numbers(1, "the proposed section modulus")[0], "the proposed section modulus");
  {
    const std::vector<double> values = read.numbers(4, "line 67 of the basic ship data");
    r.Aux2[1][1] = read.single(values[0], "line 67");
    r.Aux2[2][1] = read.single(values[1], "line 67");
    r.Aux3[1] = read.single(values[2], "line 67");
    r.Aux3[2] = read.single(values[3], "line 67");
  }
  {
    const std::vector<double> values = read.numbers(2, "line 68 of the basic ship data");
    r.Aux4[1][1] = read.single(values[0], "line 68");
    r.Aux5[1] = read.single(values[1], "line 68");
  }
  {
    // The whole line: a comma is part of the text.
    const std::string& line = read.text("the service text");
    // Leading blanks are dropped, and an opening quote counts only if a closing one follows: "A,
    // B" in quotes gives A, B without them, whatever comes after. An unmatched quote stays in the
    // text.
    std::string service = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (service.size() >= 2 && service.front() == '"') {
      const std::size_t close = service.find('"', 1);
      if (close != std::string::npos)
        service = service.substr(1, close - 1);
    }
    r.ServiceText = Windows1252::toUtf8(bsdFitBytes(service, BsdServiceWidth));
  }
  r.SailingFactor = read.single(read.numbers(1, "the sailing factor")[0], "the sailing factor");
  // A zero factor becomes 0.85 in the record, while SailingFactorRead is told both the number read
  // and its replacement for use when saving.
  if (Outils::IsZero(r.SailingFactor))
    r.SailingFactor = r.SailingFactorRead.remember(r.SailingFactor, 0.85f);
  // Older formats end with the sailing factor, so asking for this line would run into the end of
  // the block.
  if (*format >= 4)
    read.floats(r.BowFlare, 1, 4, "the bow flare parameters");

  // Zones without a material get material 1, but only if the ship has at least one; with no
  // materials the zeros stay.
  if (r.SdN[9] >= 1)
    for (std::size_t z = 1; z <= 3; ++z)
      if (r.MatIndexes[z] == 0)
        r.MatIndexes[z] = r.MatIndexesRead[z].remember(0, 1);
  bsd = r;
}

// A missing file returns silently and a file without the block only shows a warning, both leaving
// bsd unchanged. Returning without an exception therefore does not prove that ship data were read.
void FiBSD2000::ReadBsdFromDatabase(const std::string& path, BsdRecord& bsd)
{
  if (!bsdExists(path))
    return;
  TextDbReader in;
  bsdOpen(in, path);
  bool found = false;
  while (const std::string* line = in.readDataLine())
    if (*line == BsdBlockHeader) {
      found = true;
      break;
    }
  if (!found) {
    Outils::MsgWarning(path + " : not a valid Vandrel Hull file");
    return;
  }
  // Comment lines after the header have to be skipped here, since ReadBsdRecord would take them
  // for its first lines. The first other line has then been read already, so the position is put
  // back before it.
  while (!in.atEnd()) {
    const std::size_t before = in.position();
    if (!IsCommentLine(*in.readLine())) {
      in.seek(before);
      break;
    }
  }
  // A second copy lets the default for a blank first identification text reach the caller together
  // with the record.
  BsdRecord r = bsd;
  ReadBsdRecord(in, r);
  if (Outils::Trim(r.Ident[1]).empty())
    r.Ident[1] = bsdFieldText(GetBsdText(101), BsdIdentWidth);
  bsd = r;
}

// True means that no database error occurred, not that data were found: a missing file also gives
// true. After false the record is as it was before the call.
bool FiBSD2000::ReadBsdOrGoOnWithout(const std::string& path, BsdRecord& bsd, const std::string& withoutShipData)
{
  try {
    ReadBsdFromDatabase(path, bsd);
    return true;
  } catch (const DatabaseError& failure) {
    std::string text = failure.what();
    text += "\n\n";
    text += withoutShipData;
    DLL_GrKesp::ShowErrorRes(text);
    return false;
  }
}

BsdRecord FiBSD2000::NewBsdRecord(const std::string& name)
{
  BsdRecord r;
  // The texts start as blanks of full width, the same form that reading gives them.
  r.Version = std::string(BsdVersionWidth, ' ');
  for (std::size_t k = 1; k < r.Ident.size(); ++k)
    r.Ident[k] = std::string(BsdIdentWidth, ' ');
  r.ServiceText = std::string(BsdServiceWidth, ' ');
  // The first 8 characters, not bytes: a UTF-8 character is one to four.
  std::size_t cut = 0;
  // Each pass takes one lead byte and the continuation bytes (binary 10xxxxxx) behind it. A name
  // of one "é" and nine plain letters is cut after 9 bytes, which are 8 characters.
  for (int characters = 0; cut < name.size() && characters < 8; ++characters)
    do
      ++cut;
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80);
  r.Ident[5] = bsdFieldText(name.substr(0, cut), BsdIdentWidth);
  r.Ident[1] = bsdFieldText(GetBsdText(102), BsdIdentWidth);
  r.SdN[1] = r.SdN[2] = r.SdN[3] = r.SdN[5] = 1;
  r.SdN[6] = 20;
  r.SdN[7] = 1;
  r.SdN[10] = 0;
  return r;
}

// Returns false for an empty path or a read-only file and true once the file is replaced; other
// obstacles throw.
bool FiBSD2000::WriteBsdToDatabase(const std::string& path, BsdRecord& bsd)
{
  if (path.empty())
    return false;
  // A database moved or deleted while a program had it open: its edit is
  // refused aloud, so that the program keeps it and asks about it again.
  if (!bsdExists(path))
    throw DatabaseError("The database \"" + path +
                        "\" no longer exists: it was moved, renamed or deleted since it was opened; the basic ship data were not written.");
  if (FIke2::Detail::isReadOnly(path)) {
    Outils::MsgWarning(path + " is read only!");
    return false;
  }
  // The lock is taken before the file is read and held until it has been replaced. Reading first
  // would allow another save to come between, and this one would then overwrite it with old text.
  const FIke2::Detail::DatabaseLock lock(path, "the basic ship data were not written");
  TextDbReader in;
  bsdOpen(in, path);
  // Only a whole database is written into, as every save of an item.
  const FIke2::Detail::ItemLocator located(in);
  located.requireWritable("; the basic ship data were not written");
  std::size_t block = 0;
  // The search stops at the first item, so an equal line further down inside an item is not taken
  // for the block.
  while (block < located.firstHeader() && in.lineAt(block) != BsdBlockHeader)
    ++block;
  // Without the block there is no place to put the record: the database is
  // left as it was rather than given a block it never had.
  if (block == located.firstHeader())
    throw DatabaseError(path + " : not a valid Vandrel Hull file; the basic ship data were not written.");
  // Starts one line below the header, which itself looks like a block end. The old block runs to
  // the next marker line or, without one, to the end of the file.
  std::size_t after = block + 1;
  while (after < in.lineCount() && !IsBlockEnd(in.lineAt(after)))
    ++after;
  // The block is written anew; every other byte goes as it stands, line
  // ends and a last line without its own included.
  TextDbWriter out;
  // Set before the first output, so that the new lines end like those copied around them.
  out.setLineEnd(in.lineEnd());
  out.copied(in.bytes(0, block));
  out.raw(BsdBlockHeader);
  // ReadBsdFromDatabase skips this comment line before it hands over to ReadBsdRecord.
  out.line("*");
  WriteBsdRecord(out, bsd);
  out.copied(in.bytes(after, in.lineCount()));
  // The file is replaced only after the whole text exists, so a value refused by WriteBsdRecord
  // leaves the database untouched.
  out.replaceFile(path);
  return true;
}

// Here the record starts on the first line, with no header and no comment lines to skip. A missing
// file leaves bsd as it is, and a failure is rethrown with a general text ahead of the detail.
void FiBSD2000::LoadBsdFile(const std::string& path, BsdRecord& bsd)
{
  if (!bsdExists(path))
    return;
  try {
    TextDbReader in;
    bsdOpen(in, path);
    ReadBsdRecord(in, bsd);
  } catch (const DatabaseError& error) {
    throw DatabaseError(GetBsdText(1001) + "\n" + error.text());
  }
}

bool FiBSD2000::SaveBsdFile(const std::string& path, BsdRecord& bsd)
{
  // The read-only test applies only to an existing file, since a new one may be created.
  if (bsdExists(path) && FIke2::Detail::isReadOnly(path)) {
    Outils::MsgWarning(path + " is read only!");
    return false;
  }
  try {
    TextDbWriter out;
    WriteBsdRecord(out, bsd);
    // Taking the lock this late is enough, because nothing of the old file is read or kept.
    const FIke2::Detail::DatabaseLock lock(path);
    out.replaceFile(path);
    return true;
  } catch (const DatabaseError& error) {
    throw DatabaseError(GetBsdText(1000) + "\n" + error.text());
  }
}

bool FiBSD2000::IsHoldShipType(const BsdRecord& bsd)
{
  const int type = bsd.SdN[1];
  return type == 1 || type == 7 || type == 20 || type == 21;
}

bool FiBSD2000::IsBsdComplete(const BsdRecord& bsd)
{
  // The comparisons are strict, so a value still at 0 counts as not filled in.
  return bsd.Sd[1] > 0.0f && bsd.Sd[2] > 0.0f && bsd.Sd[3] > 0.0f && bsd.Sd[9] > 0.0f;
}

bool FiBSD2000::IsShortShip(const BsdRecord& bsd)
{
  // A length of 0 also gives true, so the answer has a meaning only once Sd[1] is filled in, which
  // IsBsdComplete tests.
  return bsd.Sd[1] < 65.0f;
}

bool FiBSD2000::IsDredger(const BsdRecord& bsd)
{
  // Code 13 is the split hopper type as well, so IsSplitHopperDredger implies this one.
  return bsd.SdN[1] == 12 || bsd.SdN[1] == 13;
}

bool FiBSD2000::IsSplitHopperDredger(const BsdRecord& bsd)
{
  return bsd.SdN[1] == 13;
}

std::string FiBSD2000::GetBsdText(int n)
{
  std::u16string buffer(3000, u'\0');
  const std::int32_t length = BsdKesp::BsdKesp_LoadBsdString(n, buffer.data(), static_cast<std::int32_t>(buffer.size()));
  // A text that cannot be loaded shows up as its number, such as "Bsd #413", so callers get
  // something to display and no exception.
  if (length <= 0) {
    std::string missing = "Bsd #";
    missing += std::to_string(n);
    return missing;
  }
  return SuiteText::toUtf8(std::u32string(buffer.begin(), buffer.begin() + length));
}

std::string FiBSD2000::GetRuleEditionText()
{
  return GetBsdText(5000);
}

std::string FiBSD2000::GetServiceText(int code)
{
  // In this mode only codes 5 and 19 have a name; others give an empty string, not the fallback
  // text used below.
  if (SuiteProgram::state().MilitaryMode) {
    if (code == 5)
      return "MIL Combat Ship";
    if (code == 19)
      return "MIL Auxiliary Ship";
    return "";
  }
  return bsdCodeText(code, 1, 21, 500, 1002);
}

std::string FiBSD2000::GetNavigationText(int code)
{
  return bsdCodeText(code, 1, 5, 410, 1002);
}

std::string FiBSD2000::GetOperatingAreaText(int code)
{
  return bsdCodeText(code, 1, 3, 450, 1002);
}

std::string FiBSD2000::GetBulbStandardText(int code)
{
  return bsdCodeText(code, 1, 5, 600, 1002);
}

std::string FiBSD2000::GetHullMaterialText(int code)
{
  return bsdCodeText(code, 1, 2, 300, 1002);
}

std::string FiBSD2000::GetMaterialTypeText(int code)
{
  // This range starts at 0, so the codes use texts 350 to 354, and the next one, 355, serves for
  // other codes.
  return bsdCodeText(code, 0, 4, 350, 355);
}

std::string FiBSD2000::GetBehaviourCodeText(int code)
{
  return bsdCodeText(code, 0, 2, 550, 1002);
}

std::string FiBSD2000::GetBehaviourText(int condition, const BsdRecord& bsd)
{
  // The condition is used as an index right after, so a wrong one has to stop here.
  require(condition >= 1 && condition <= 2, "A ship behaviour is kept for conditions 1 and 2 only.");
  return GetBehaviourCodeText(bsd.ShipBehaviours[static_cast<std::size_t>(condition)]);
}

std::string FiBSD2000::GetMaterialZoneText(int zone)
{
  // Base and fallback can be the same text, because zones start at 1: zone 2 gives 652, and 650
  // itself is left for a zone out of range.
  return bsdCodeText(zone, 1, 3, 650, 650);
}

std::string FiBSD2000::GetBulkNotationText(int code)
{
  if (code == 1)
    return "BC-B";
  if (code == 2)
    return "BC-C";
  // Not only one code but all those other than 1 and 2, zero included, end here.
  return "BC-A";
}

std::string FiBSD2000::GetWellTypeText(int code)
{
  return bsdCodeText(code, 1, 2, 200, 200);
}

std::string FiBSD2000::GetWellRowText(int row)
{
  return bsdCodeText(row, 1, 5, 150, 156);
}

// Puts the name together from a text for the type, the material's first property as a number of at
// least three digits and, for types 3 and 4, a suffix. Number 0 and numbers outside 1 to 6 get
// texts of their own before any list is indexed.
std::string FiBSD2000::GetMaterialName(int n, const BsdRecord& bsd)
{
  if (n == 0)
    return GetBsdText(250);
  if (n < 0 || n > 6)
    return GetBsdText(251);
  // The type is kept as a float, but small whole numbers are exact in it, so the equality tests
  // below hold.
  const float type = bsd.MaterialIndexes[static_cast<std::size_t>(n)];
  std::string name = GetBsdText(type == 2.0f ? 252 : type == 3.0f || type == 4.0f ? 253 : 254);
  {
    const NearestRounding nearest;
    name += Vbrt::format(bsd.MatProps[static_cast<std::size_t>(n)][1], "000");
  }
  if (type == 3.0f)
    name += GetBsdText(255);
  else if (type == 4.0f)
    name += GetBsdText(256);
  return name;
}
