#include "KE2_LineReader.h"

#include "KE2_LineScan.h"
#include "SafeFile.h"

#include <cstring>

bool KE2_LineReader::open(const std::string& fileName)
{
  close();
  myLineCount = 0;
  // Only a regular file (a named pipe would wait for a writer, a device or
  // a folder is no database), read whole at once under its shared lock: a
  // program saving the database meanwhile is waited for, never read half
  // way, and the import holds no lock while it works.
  if (!SafeFile::readRegularFile(fileName, myBytes))
    return false;
  myOpen = true;
  return true;
}

void KE2_LineReader::close()
{
  myOpen = false;
  myBytes.clear();
  myAt = 0;
  myAtEnd = false;
}

long KE2_LineReader::tell() const
{
  return myOpen ? static_cast<long>(myAt) : -1;
}

void KE2_LineReader::seek(long position)
{
  if (!myOpen || position < 0)
    return;
  myAt = static_cast<std::size_t>(position);
  myAtEnd = false;
}

int KE2_LineReader::nextByte()
{
  if (myAt >= myBytes.size()) {
    myAtEnd = true;
    return EOF;
  }
  return static_cast<unsigned char>(myBytes[myAt++]);
}

std::size_t KE2_LineReader::readPiece()
{
  std::size_t length = 0;
  while (length < sizeof myLine - 1) {
    int c = nextByte();
    if (c == EOF)
      break;
    if (c == '\r') {
      const int next = nextByte();
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        --myAt; // the byte after a lone CR starts what follows
    }
    myLine[length++] = static_cast<char>(c);
    if (c == '\n')
      break;
  }
  myLine[length] = '\0';
  return length;
}

const char* KE2_LineReader::readLine()
{
  myRememberedPosition = tell();
  myRememberedLineCount = myLineCount;
  if (!myOpen)
    return nullptr;
  myHasNul = false;
  for (std::size_t length = readPiece(); length > 0; length = readPiece()) {
    ++myLineCount;
    myHasNul = std::memchr(myLine, '\0', length) != nullptr;
    if (myHasNul || !KE2_LineScan::isBlank(myLine))
      return myLine;
  }
  myHasNul = false;
  return nullptr;
}

void KE2_LineReader::unreadLine()
{
  seek(myRememberedPosition);
  myLineCount = myRememberedLineCount;
}

bool KE2_LineReader::atEnd() const
{
  return !myOpen || myAtEnd;
}
