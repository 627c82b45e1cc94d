/*
 * Loads the bulb profile table of the standard chosen in the ship data. LoadBulbData turns the
 * code into a file path, and ReadBulbFile passes over comments, headings and blank lines and has
 * parseBulbRow check and convert the rest. Rows gather in a local list and reach the caller's
 * table only once the whole file has parsed. Loading appends and never clears, so a table loaded
 * twice holds its rows twice.
 */
#include "FIBulbData.h"

#include "BsdRecord.h"
#include "DatabaseError.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "TextDbReader.h"
#include "TextDbValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {
bool isBulbHeading(const std::string& line)
{
  std::string lower = line;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("bulb number") != std::string::npos;
}

bool isBulbBlank(const std::string& line)
{
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// The words of a row, as list input separates numbers: commas, blanks, tabs.
std::vector<std::string> bulbWords(const std::string& line)
{
  std::vector<std::string> words;
  std::string word;
  // A run of separators counts as one, so "10,,200" gives two words; an empty field therefore
  // shows up as a wrong word count in parseBulbRow.
  for (const char c : line) {
    if (c == ',' || c == ' ' || c == '\t' || c == '\r') {
      if (!word.empty())
        words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty())
    words.push_back(word);
  return words;
}

BulbRecord parseBulbRow(const TextDbReader& reader, const std::string& line)
{
  const std::vector<std::string> words = bulbWords(line);
  if (words.size() != 6)
    reader.fail("six numbers were expected, not " + std::to_string(words.size()));
  double values[6] = {};
  for (std::size_t k = 0; k < 6; ++k) {
    if (!TextDbValues::parseNumber(words[k], values[k]))
      reader.fail("a number was expected, not \"" + words[k] + "\"");
    // Checked before the casts below, since converting a double beyond the range of float is
    // undefined.
    if (std::fabs(values[k]) > std::numeric_limits<float>::max())
      reader.fail("the number \"" + words[k] + "\" is out of range");
  }
  // Only whole numbers that fit 16 bits pass: 12.0 is accepted, while 12.5 rounds to 12, differs
  // and is refused, as is 32768.
  const double number = std::nearbyint(values[0]);
  if (number != values[0] || number < 0.0 || number > std::numeric_limits<std::int16_t>::max())
    reader.fail("a bulb number was expected, not \"" + words[0] + "\"");
  BulbRecord row;
  row.Number = static_cast<std::int16_t>(number);
  row.H = static_cast<float>(values[1]);
  row.T = static_cast<float>(values[2]);
  row.Area = static_cast<float>(values[3]);
  row.Value4 = static_cast<float>(values[4]);
  row.Value5 = static_cast<float>(values[5]);
  return row;
}
} // namespace

std::string FIBulbData::BulbFileName(int code)
{
  switch (code) {
  case 1:
    return "BULDIN.DAT";
  case 2:
    return "BULAFN.DAT";
  case 3:
    return "BULBBS.DAT";
  case 4:
    return "BULJIS.DAT";
  default:
    return "";
  }
}

void FIBulbData::ReadBulbFile(const std::string& path, BulbTable& table)
{
  TextDbReader reader;
  if (!Outils::FileExist(path) || !reader.open(path)) {
    std::string text = "Bulb data file :\xC2\xB2";
    text += path;
    // The literal is split because a hex escape takes every hex digit that follows: joined up, the
    // d of "does" would become part of the escape.
    text += "\xC2\xB2"
            "does not exist !";
    Outils::MsgWarning(text);
    return;
  }
  // Read whole before anything reaches the table: a bad line leaves it as
  // it was, not holding half the file.
  std::vector<BulbRecord> rows;
  while (const std::string* line = reader.readLine()) {
    if (TextDbReader::isComment(*line) || isBulbHeading(*line) || isBulbBlank(*line))
      continue;
    rows.push_back(parseBulbRow(reader, *line));
  }
  // A file without rows must not create element 0, because an empty table means that no standard
  // was chosen.
  if (rows.empty())
    return;
  if (table.empty())
    table.resize(1); // the unused element 0
  table.insert(table.end(), rows.begin(), rows.end());
}

void FIBulbData::LoadBulbData(BulbTable& table, const BsdRecord& bsd, const std::string& folder)
{
  const int code = bsd.SdN[7];
  // Code 5 is a valid choice of no table, so it passes without a warning.
  if (code >= 1 && code <= 4) {
    std::string path = folder;
    path += BulbFileName(code);
    ReadBulbFile(path, table);
  } else if (code != 5) {
    Outils::MsgWarning(" Warning: no selection in Basic Ship Data for bulb plate standard !");
  }
}

void FIBulbData::LoadBulbData(BulbTable& table, const BsdRecord& bsd)
{
  std::string folder = SuiteProgram::ProgramFolder();
  folder += "/data/";
  LoadBulbData(table, bsd, folder);
}
