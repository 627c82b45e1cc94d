#include "StdStringBuffer.h"

#include <charconv>

StdStringBuffer& operator<<(StdStringBuffer& buffer, const char* piece)
{
  if (piece)
    buffer.text += piece;
  return buffer;
}

StdStringBuffer& operator<<(StdStringBuffer& buffer, const std::string& piece)
{
  buffer.text += piece;
  return buffer;
}

StdStringBuffer& operator<<(StdStringBuffer& buffer, int value)
{
  buffer.text += std::to_string(value);
  return buffer;
}

StdStringBuffer& operator<<(StdStringBuffer& buffer, unsigned long value)
{
  buffer.text += std::to_string(value);
  return buffer;
}

StdStringBuffer& operator<<(StdStringBuffer& buffer, double value)
{
  // to_chars works on the bits of the value with integer arithmetic, so the
  // application's upward rounding mode and floating-point traps leave the
  // digits alone (printf would honour the rounding mode).
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  buffer.text.append(digits, result.ptr);
  return buffer;
}
