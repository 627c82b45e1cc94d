#pragma once
// Numbered texts as a catalogue file holds them (UTF-8):
// one line per text, its number, a tab and the text between double quotes,
// "\n" for a line feed and "\\" for a backslash inside; "#" begins a comment
// line. Reading refuses a malformed line, a number given twice and a text
// that the Windows-1252 code page cannot hold, with the file and line.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TextCatalogue
{
public:
  static TextCatalogue read(const std::string& path);

  // The catalogue file `name` in the data folder beside the library (or
  // program) that holds the code at `address`: the texts are the library's
  // own, as a Windows library holds its string table.
  static std::string besideLibrary(const void* address, const std::string& name);

  // The UTF-8 text of the number, nothing when the catalogue has none.
  std::optional<std::string> find(int number) const;

  // Text `number` as a Windows library gives it: the Windows-1252 text (cut
  // at 2999 bytes) put into `buffer` as 16-bit characters, at most
  // `capacity` of them, no terminating zero, nothing written when the
  // buffer is too small. Returns the byte count, 0 when there is no text.
  std::int32_t load(int number, char16_t* buffer, std::int32_t capacity) const;
  std::size_t size() const { return myTexts.size(); }
  const std::map<int, std::string>& texts() const { return myTexts; }

private:
  std::map<int, std::string> myTexts;
};
