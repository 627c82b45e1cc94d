#pragma once
// The numbers of one data line of a text database, as the block readers use
// them: value k is the k-th number of the line (from 1), 0 when the line has
// fewer; at most 400 are taken. Numbers are separated by blanks or tabs and
// written with "." as the decimal point, optionally with an exponent ("E" or,
// as older writers did, "D"). A word that is no number ("12abc", "1,5", "nan")
// makes the line fail with an error naming the file and the line.
//
// Whole-number fields take the value rounded to the nearest integer, a half to
// the even neighbour; a value that does not fit the field fails, as does a
// real beyond the range of a single.

#include <array>
#include <cstdint>
#include <string>

class TextDbReader;

class TextDbValues
{
public:
  static constexpr int MaxValues = 400;

  TextDbValues(const TextDbReader& reader, const std::string& line);

  int count() const { return myCount; }
  double value(int k) const { return k >= 1 && k <= myCount ? myValues[static_cast<std::size_t>(k)] : 0.0; }
  float single(int k) const;
  std::int16_t integer(int k) const;
  std::int32_t longInteger(int k) const;
  // -1 when the value is not 0.
  std::int16_t flag(int k) const { return value(k) != 0.0 ? -1 : 0; }
  // A list index, which must lie within 1..last; `what` names it in the failure.
  int index(int k, int last, const std::string& what) const;

  // Whether a word is a number in the files' form, and its value; the rule
  // of every reader (DbItemLocator::fileNumber).
  static bool parseNumber(const std::string& word, double& value);

private:
  const TextDbReader& myReader;
  int myCount = 0;
  std::array<double, MaxValues + 1> myValues{};
};
