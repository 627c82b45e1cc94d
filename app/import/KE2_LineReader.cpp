#include "KE2_LineReader.h"

#include "KE2_LineScan.h"
#include "SafeFile.h"

#include <cstring>

#include <unistd.h>

bool KE2_LineReader::open(const std::string& fileName)
{
  close();
  myLineCount = 0;
  // Only a regular file: opening a named pipe waits for a writer, and a
  // device or a folder is no database.
  const int descriptor = SafeFile::openRegularFile(fileName);
  if (descriptor < 0)
    return false;
  if ((myFile = ::fdopen(descriptor, "rb")) == nullptr) {
    ::close(descriptor);
    return false;
  }
  return true;
}

void KE2_LineReader::close()
{
  if (myFile != nullptr)
    std::fclose(myFile);
  myFile = nullptr;
}

long KE2_LineReader::tell() const
{
  return myFile == nullptr ? -1 : std::ftell(myFile);
}

void KE2_LineReader::seek(long position)
{
  if (myFile != nullptr)
    std::fseek(myFile, position, SEEK_SET);
}

std::size_t KE2_LineReader::readPiece()
{
  std::size_t length = 0;
  while (length < sizeof myLine - 1) {
    int c = std::getc(myFile);
    if (c == EOF)
      break;
    if (c == '\r') {
      const int next = std::getc(myFile);
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        std::ungetc(next, myFile);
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
  if (myFile == nullptr)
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
  return myFile == nullptr || std::feof(myFile) != 0;
}
