#pragma once
// The lines of a text database file as the block readers see them: pieces
// of at most 1,023 characters (a longer line comes in several pieces, each
// counted as a line), blank lines passed over but counted, a CR before the
// LF dropped as a text-mode stream drops it, and one step back to the line
// before. The file is read whole when it is opened, as its readers read a
// database (SafeFile::readRegularFile).

#include <cstdint>
#include <cstdio>
#include <string>

class KE2_LineReader
{
public:
  KE2_LineReader() = default;
  KE2_LineReader(const KE2_LineReader&) = delete;
  KE2_LineReader& operator=(const KE2_LineReader&) = delete;
  ~KE2_LineReader() { close(); }

  // Reads a regular file whole; false when that cannot be done. The line
  // count starts again at 0.
  bool open(const std::string& fileName);
  void close();

  // The position in the file; -1 when no file is open.
  long tell() const;
  // Moves to a position counted from the start; the line count stays.
  void seek(long position);
  // The next line that is not blank, line end and leading blanks included,
  // or null at the end of the file. Remembers where it started. A line that
  // holds a NUL byte is never blank (see hasNul).
  const char* readLine();
  // Whether the last line read holds a NUL byte: its text stops there for
  // the readers, which must not take the rest as missing.
  bool hasNul() const { return myHasNul; }
  // Back to where the last readLine started, line count included.
  void unreadLine();
  // True at the end of the file, or when none is open.
  bool atEnd() const;

  std::uint32_t lineCount() const { return myLineCount; }
  void setLineCount(std::uint32_t count) { myLineCount = count; }

private:
  std::size_t readPiece();
  // The next byte, EOF at the end (which atEnd then says).
  int nextByte();

  std::string myBytes;
  std::size_t myAt = 0;
  bool myOpen = false;
  bool myAtEnd = false;
  std::uint32_t myLineCount = 0;
  char myLine[1024] = {};
  long myRememberedPosition = 0;
  std::uint32_t myRememberedLineCount = 0;
  bool myHasNul = false;
};
