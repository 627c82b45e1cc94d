/*
 * Holds a text database in memory and hands out its lines through one cursor, myNext, bounded by
 * myEnd. The reading methods build on one another: readLine moves the cursor, readDataLine skips
 * comments, and the require and list forms decide what a marker line or the end means. Since the
 * cursor stands one past the last line read, it serves as that line's number from 1 in errors.
 */
#include "TextDbReader.h"

#include "DatabaseError.h"
#include "FiBSD2000.h"
#include "ItemLocator.h"
#include "SafeFile.h"

bool TextDbReader::open(const std::string& path)
{
  myPath = path;
  myBytes.clear();
  myLines.clear();
  myStarts.clear();
  myNext = 0;
  myEnd = 0;
  myCurrent = nullptr;
  // What a save killed half way left beside the database goes first.
  SafeFile::removeStaleTemporaries(path);
  if (!SafeFile::readRegularFile(path, myBytes))
    return false;
  myLines = DbItemLocator::splitLines(myBytes, &myStarts);
  myEnd = myLines.size();
  return true;
}

std::string TextDbReader::bytes(std::size_t from, std::size_t to) const
{
  // An index at or past the line count maps to the end of the file; a reversed range gives an
  // empty text.
  const auto offset = [this](std::size_t line) { return line < myStarts.size() ? myStarts[line] : myBytes.size(); };
  const std::size_t start = offset(from), end = offset(to);
  return end > start ? myBytes.substr(start, end - start) : std::string();
}

std::string TextDbReader::lineEnd() const
{
  const std::size_t end = myBytes.find('\n');
  return end != std::string::npos && (end == 0 || myBytes[end - 1] != '\r') ? "\n" : "\r\n";
}

const std::string* TextDbReader::readLine()
{
  // The pointer leads into myLines, so the next open invalidates it.
  myCurrent = atEnd() ? nullptr : &myLines[myNext++];
  return myCurrent;
}

const std::string* TextDbReader::readDataLine()
{
  while (const std::string* line = readLine())
    if (!isComment(*line))
      return line;
  return nullptr;
}

const std::string& TextDbReader::requireDataLine(const std::string& expected)
{
  const std::string* line = readDataLine();
  // A limit below the line count means an item is being read, which the message then names instead
  // of the file.
  if (!line)
    fail((myEnd < myLines.size() ? "the item ends where " : "the file ends where ") + expected + " is expected");
  return *line;
}

const std::string& TextDbReader::requireBlockLine(const std::string& expected)
{
  const std::string& line = requireDataLine(expected);
  if (isBlockEnd(line))
    fail("the block ends where " + expected + " is expected");
  return line;
}

const std::string* TextDbReader::readListLine(bool keepBlank)
{
  const std::string* line = nullptr;
  do
    line = readDataLine();
  while (line && !keepBlank && line->find_first_not_of(" \t") == std::string::npos);
  // The marker is already consumed here; current() still gives it, but is null at the end.
  return line && isBlockEnd(*line) ? nullptr : line;
}

void TextDbReader::fail(const std::string& what) const
{
  throw DatabaseError(myPath, myNext, what);
}

bool TextDbReader::isComment(const std::string& line)
{
  return FiBSD2000::IsCommentLine(line);
}

bool TextDbReader::isBlockEnd(const std::string& line)
{
  return FiBSD2000::IsBlockEnd(line);
}
