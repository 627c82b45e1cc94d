#pragma once
// A growable text that messages are assembled in, piece by piece:
//   StdStringBuffer b; b << "Stiffener " << id << " ratio " << r;
// Pieces are appended as they are; nothing is ever interpreted as a format.

#include <string>

class StdStringBuffer
{
public:
  StdStringBuffer() = default;
  StdStringBuffer(const StdStringBuffer&) = default;
  StdStringBuffer& operator=(const StdStringBuffer&) = default;
  virtual ~StdStringBuffer() = default;

  // The assembled text; catchers read it directly.
  std::string text;
};

// A null C string appends nothing.
StdStringBuffer& operator<<(StdStringBuffer& buffer, const char* piece);
StdStringBuffer& operator<<(StdStringBuffer& buffer, const std::string& piece);
StdStringBuffer& operator<<(StdStringBuffer& buffer, int value);
StdStringBuffer& operator<<(StdStringBuffer& buffer, unsigned long value);
// The shortest decimal form that reads back as the same double ("0.1", "2",
// "1e+20", "nan", "inf"); independent of the rounding mode and the locale.
StdStringBuffer& operator<<(StdStringBuffer& buffer, double value);
