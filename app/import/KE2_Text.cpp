#include "KE2_Text.h"

#include <cstdint>

namespace
{
// Code points of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
const char16_t windows1252High[32] = {
  0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t code)
{
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}
} // namespace

std::string KE2_Text::fromWindows1252(const char* text, std::size_t length)
{
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte >= 0x80 && byte < 0xA0)
      appendUtf8(out, windows1252High[byte - 0x80]);
    else
      appendUtf8(out, byte);
  }
  return out;
}

std::string KE2_Text::fromWindows1252(const std::string& text)
{
  return fromWindows1252(text.data(), text.size());
}
