#pragma once
// Reading one value of the settings file as the settings modules do, with a
// check: a value that is present but not of its form (a number, an integer)
// is not taken; its default is, and a warning names the file, the line, the
// key and the value.

#include "WinProfile.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SettingsValues {
// The text of the key, cut at a character 0.
std::string text(const std::string& section, const std::string& key, const std::string& defaultValue, const std::string& file);
// A number read with Val: digits, point and exponent, blanks around.
double number(const std::string& section, const std::string& key, const char* defaultText, const std::string& file);
// An integer: an optional minus sign and digits, within 16 bits.
std::int16_t integer(const std::string& section, const std::string& key, std::int16_t defaultValue, const std::string& file);

// Tells that the value written on `line` of the file is not taken.
void warnBadValue(const std::string& file, const std::string& section, const std::string& key, const std::string& value,
                  const std::string& used);

// The keys one settings procedure writes, put in the file together by
// `commit`: the file is replaced once, not once per key. A key the file
// cannot hold so that it reads back (a key beginning with "[" or ";" or
// holding "=", a section holding "]", a line break) is not written and is
// named; a file that cannot be written is told once.
class Writes
{
public:
  explicit Writes(std::string file) : myFile(std::move(file)) {}
  void write(const std::string& section, const std::string& key, const std::string& value);
  void commit();

private:
  std::string myFile;
  std::vector<WinProfile::KeyValue> myKeys;
};
} // namespace SettingsValues
