#include "KE2_Text.h"

#include "Windows1252.h"

std::string KE2_Text::fromWindows1252(const char* text, std::size_t length)
{
  return Windows1252::toUtf8(std::string(text, length));
}

std::string KE2_Text::fromWindows1252(const std::string& text)
{
  return Windows1252::toUtf8(text);
}
