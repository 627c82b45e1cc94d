#include "KE2_LineReader.h"

#include "KE2_LineScan.h"

#include <sys/stat.h>

bool KE2_LineReader::open(const std::string& fileName)
{
  close();
  myLineCount = 0;
  myFile = std::fopen(fileName.c_str(), "rb");
  struct stat status;
  if (myFile == nullptr || ::fstat(::fileno(myFile), &status) != 0 || !S_ISREG(status.st_mode)) {
    close();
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
  while (readPiece() > 0) {
    ++myLineCount;
    if (!KE2_LineScan::isBlank(myLine))
      return myLine;
  }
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
