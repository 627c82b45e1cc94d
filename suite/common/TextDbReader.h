#pragma once
// The lines of a text database file as its readers see them. The file is read
// whole when opened and never written. A line ends at LF, with or without a
// CR before it (as the item locator splits them); the lines keep the file's
// Windows-1252 bytes.
//
// Lines whose first character is "*" are comments. A marker line begins with
// six "-": it opens a block or an item.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

class TextDbReader
{
public:
  // Reads the file; false when it cannot be read or is no regular file.
  // Removes the temporary files that a save killed half way left beside it.
  bool open(const std::string& path);
  const std::string& path() const { return myPath; }

  // Index of the next line to read; seek returns to such an index.
  std::size_t position() const { return myNext; }
  void seek(std::size_t position) { myNext = position; }
  bool atEnd() const { return myNext >= myEnd; }
  // Reads no further than line `end` (an index): an item's reader ends with
  // its item, whatever follows it; a line missing there is missing from the
  // item.
  void limit(std::size_t end) { myEnd = std::min(end, myLines.size()); }

  // The next line, comments included; null at the end of the file.
  const std::string* readLine();
  // The next line that is not a comment; null at the end of the file.
  const std::string* readDataLine();
  // As readDataLine, but the end of the file fails, saying what was expected.
  const std::string& requireDataLine(const std::string& expected);
  // As requireDataLine, and a marker line fails too: a line of a block whose
  // lines are fixed.
  const std::string& requireBlockLine(const std::string& expected);
  // The next data line of a block of lists; null at the block's end, which
  // is a marker line (then the current line) or the end of the file. Blank
  // lines are passed over unless `keepBlank`: no writer puts one in a list,
  // and editors leave them.
  const std::string* readListLine(bool keepBlank = false);
  // The line read last; null before the first and at the end of the file.
  const std::string* current() const { return myCurrent; }

  // The number of lines, and line i (from 0) as the file holds it.
  std::size_t lineCount() const { return myLines.size(); }
  const std::vector<std::string>& lines() const { return myLines; }
  const std::string& lineAt(std::size_t i) const { return myLines[i]; }
  // The file's bytes from the start of line `from` to the start of line
  // `to` (indices from 0; lineCount() is the end of the file), line ends
  // included as the file has them: what a save copies of other items.
  std::string bytes(std::size_t from, std::size_t to) const;
  // The file's line end, that of its first line: "\n" for a file of LF
  // lines, else "\r\n".
  std::string lineEnd() const;

  // The number, from 1, of the last line read; 0 before the first.
  std::size_t lineNumber() const { return myNext; }
  // Throws a DatabaseError naming the file and the last line read.
  [[noreturn]] void fail(const std::string& what) const;

  // The reading conventions of the basic ship data module (FiBSD2000).
  static bool isComment(const std::string& line);
  // The line begins with six "-" (a block's or an item's marker).
  static bool isBlockEnd(const std::string& line);

private:
  std::string myPath;
  std::string myBytes;
  std::vector<std::string> myLines;
  std::vector<std::size_t> myStarts; // byte offset of each line
  std::size_t myNext = 0;
  std::size_t myEnd = 0; // the limit of reading
  const std::string* myCurrent = nullptr;
};
