#pragma once
// The lines of a new text database file, gathered in memory and then put in
// place of the database in one step: written to a temporary file in the same
// folder, flushed to disk and renamed over it. Until that rename the previous
// file stays whole, whatever happens to the program or the disk.
//
// Lines end with CR LF, or with the line end a database being rewritten has
// (setLineEnd), so that a save leaves no file with mixed line ends. Texts
// given as UTF-8 are written in Windows-1252; lines copied from another
// database keep their bytes.

#include <string>
#include <vector>

class TextDbWriter
{
public:
  // A line of Windows-1252 bytes, as read from a database.
  void raw(const std::string& bytes);
  // Bytes of another database taken whole, line ends included (a file's
  // last line may lack its own: the next line written still starts a line).
  void copied(const std::string& bytes);
  // A line of UTF-8 text; every character must exist in Windows-1252.
  void line(const std::string& text);
  // A line of values, each followed by `separator` except the last.
  void values(const std::vector<std::string>& values, const std::string& separator = "\t");
  // A line of values, each followed by a tab.
  void valuesEachWithTab(const std::vector<std::string>& values);
  // The lines of another writer, their line ends made this writer's.
  void append(const TextDbWriter& other);
  // The line end of the lines written from now on: "\r\n" or "\n".
  void setLineEnd(const std::string& lineEnd) { myLineEnd = lineEnd; }

  const std::string& contents() const { return myContents; }
  bool empty() const { return myContents.empty(); }

  // Replaces the file at `path` with the lines written; throws DatabaseError,
  // leaving the file as it was, when that cannot be done.
  void replaceFile(const std::string& path) const;

private:
  std::string myContents;
  std::string myLineEnd = "\r\n";
};

// Number forms of the data lines.
namespace TextDbNumber {
// The print form: a blank or "-", the digits, a blank (" .443 ", " 5 ", "-1 ").
std::string print(float value);
std::string print(int value);
// A flag as -1 or 0 in print form.
std::string flag(int value);
// Through the number format of catalogue text 801, "###0.0##".
std::string formatted(float value);
// Through the number format "###0.000".
std::string threeDecimals(float value);
// The general number form, without blanks ("12.5", "-3").
std::string general(float value);
} // namespace TextDbNumber
